#!/usr/bin/env bash
# Installs the program itself and plays it in a window of a virtual display: window.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
saves=$(realpath "$(dirname "$0")/../play/saves")
work=$(mktemp -d)
game=
desktop=
refused=
trap '[[ -z $game ]] || kill -KILL "$game"; [[ -z $refused ]] || kill -KILL "$refused" 2>/dev/null; [[ -z $desktop ]] || kill "$desktop"; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*"
    exit 1
}

# Runs a command that must fail with just one line, which holds the given words. Whoever starts the game from the menu
# sees no standard error, so where there is a display the same words are shown in a box, which waits for its button.
refuses() {
    local words=$1 output box= shown=false tries
    shift
    "$@" >"$work/refusal" 2>&1 &
    refused=$!
    for ((tries = 0; tries < 300; ++tries)); do
        kill -0 "$refused" 2>/dev/null || break
        box=$(xwininfo -root -tree | sed -nE 's/^ *(0x[0-9a-f]+) "Velloran [a-z ]+".*/\1/p')
        [[ -z $box ]] || break
        sleep 0.2
    done
    [[ -z $box ]] || { xdotool key --window "$box" Return && shown=true; }
    if wait "$refused"; then fail "not refused: $*"; fi
    refused=
    output=$(<"$work/refusal")
    [[ $output == *"$words"* && $output != *$'\n'* ]] || fail "expected \"$words\", got: $output"
    [[ $shown == "${displayed:-true}" ]] || fail "a box was expected to be ${displayed:-true}: $*"
}

# Prints a value of the save. It reads a copy, as the running game has locked its own.
stored() {
    rm -rf "$work/copy" && mkdir "$work/copy" && cp "$work"/save.db* "$work/copy"
    "$build/velloran-drive" --data-dir "$work/copy" <<<prefs | sed -nE "s/.*\"$1\":(\"([^\"]*)\"|([^,}]*)).*/\2\3/p"
}

# Waits until the save holds a value, which it must within a few seconds.
until_stored() {
    local tries
    for ((tries = 0; tries < 20; ++tries)); do
        [[ $(stored "$1") == "$2" ]] && return
        sleep 0.5
    done
    fail "$1 is $(stored "$1"), not $2"
}

size_is() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ ${WIDTH}x$HEIGHT == "$1" ]] || fail "the window is ${WIDTH}x$HEIGHT, not $1"
}

# Starts the game and waits for its window.
play() {
    SDL_AUDIODRIVER=none "$velloran" --data-dir "$work" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Velloran$')
}

# Ends the game as the desktop does when the player logs out.
end() {
    kill -TERM "$game"
    status=0
    wait "$game" || status=$?
    game=
    ((status == 0)) || fail "SIGTERM ended the game with status $status"
}

# A window manager with frames, as the player's desktop has: what the window keeps must not creep by their size.
openbox --sm-disable >/dev/null 2>&1 &
desktop=$!

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
velloran=$work/moved/games/velloran
[[ -f $work/moved/share/applications/org.velloran.velloran.desktop ]] || fail "no desktop entry"
cd /

[[ $("$velloran" --version) == Velloran\ [0-9]* ]] || fail "no version"
displayed=false refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR="$work" "$velloran" --data-dir "$work"
echo '{ oops' >"$work/broken.json"
refuses "broken.json:1" "$velloran" --data-dir "$work" --config "$work/broken.json"

"$build/velloran-drive" --data-dir "$work" <"$saves/young.txt" >/dev/null
gold=$(stored SAVE_GOLD_KEY)

play
refuses "already running" "$velloran" --data-dir "$work"

eval "$(xdotool getwindowgeometry --shell "$window")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
((WIDTH < HEIGHT && HEIGHT <= screen_height)) || fail "the window opened at ${WIDTH}x$HEIGHT"

# Clicks until the title has given way to the street and a guest has paid.
until (($(stored SAVE_GOLD_KEY) + 0 > gold)); do
    ((SECONDS < 400)) || fail "nothing was earned"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 4 / 5)) click 1
    sleep 1
done

# F11 fills the screen and Alt+Enter gives the window back; a new size and place are kept, and the full screen too.
opened=${WIDTH}x$HEIGHT
xdotool windowactivate --sync "$window" key F11
until_stored FullScreenOn 1
size_is "${screen_width}x$screen_height"
xdotool key alt+Return
until_stored FullScreenOn 0
size_is "$opened"
xdotool windowsize --sync "$window" 300 520 windowmove --sync "$window" 90 70
sleep 1
place=$(stored WindowPlace)
[[ $place == */300/520 ]] || fail "the window's place was stored as $place"
xdotool key F11
until_stored FullScreenOn 1

end
(($(stored SAVE_GOLD_KEY) + 0 > gold)) || fail "the earnings are lost"
[[ -n $(stored SAVE_QUIT_TIME_KEY) ]] || fail "the time of leaving was not stored"
[[ ! -e $work/damaged && ! -e $work/copy/damaged ]] || fail "the save is damaged"

# Twice, so that a place that creeps shows.
for run in 1 2; do
    play
    size_is "${screen_width}x$screen_height"
    xdotool windowactivate --sync "$window" key F11
    until_stored FullScreenOn 0
    size_is 300x520
    [[ $(stored WindowPlace) == "$place" ]] || fail "run $run moved the window from $place to $(stored WindowPlace)"
    xdotool key F11
    until_stored FullScreenOn 1
    end
done
