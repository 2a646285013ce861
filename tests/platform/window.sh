#!/usr/bin/env bash
# Installs the program itself and plays it in a window of a virtual display: window.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
saves=$(realpath "$(dirname "$0")/../play/saves")
work=$(mktemp -d)
game=
refused=
trap '[[ -z $game ]] || kill -KILL "$game"; [[ -z $refused ]] || kill -KILL "$refused" 2>/dev/null; rm -rf "$work"' EXIT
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
        box=$(xwininfo -root -tree | sed -nE 's/^ *(0x[0-9a-f]+) "Velloran has stopped".*/\1/p')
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

# Prints a text of the save. It reads a copy, as the running game has locked its own.
stored() {
    rm -rf "$work/copy" && mkdir "$work/copy" && cp "$work"/save.db* "$work/copy"
    "$build/velloran-drive" --data-dir "$work/copy" <<<prefs | sed -nE "s/.*\"$1\":\"([^\"]*)\".*/\1/p"
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
velloran=$work/moved/bin/velloran
[[ -f $work/moved/share/applications/velloran.desktop ]] || fail "no desktop entry"
cd /

[[ $("$velloran" --version) == Velloran\ [0-9]* ]] || fail "no version"
displayed=false refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR="$work" "$velloran" --data-dir "$work"
echo '{ oops' >"$work/broken.json"
refuses "broken.json:1" "$velloran" --data-dir "$work" --config "$work/broken.json"

"$build/velloran-drive" --data-dir "$work" <"$saves/young.txt" >/dev/null
gold=$(stored SAVE_GOLD_KEY)

SDL_AUDIODRIVER=none "$velloran" --data-dir "$work" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Velloran$')
refuses "already running" "$velloran" --data-dir "$work"

eval "$(xdotool getwindowgeometry --shell "$window")"
read -r _ screen_height < <(xdotool getdisplaygeometry)
((WIDTH < HEIGHT && HEIGHT <= screen_height)) || fail "the window opened at ${WIDTH}x$HEIGHT"

# Clicks until the title has given way to the street and a guest has paid.
until (($(stored SAVE_GOLD_KEY) + 0 > gold)); do
    ((SECONDS < 400)) || fail "nothing was earned"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 4 / 5)) click 1
    sleep 1
done

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "SIGTERM ended the game with status $status"

(($(stored SAVE_GOLD_KEY) + 0 > gold)) || fail "the earnings are lost"
[[ -n $(stored SAVE_QUIT_TIME_KEY) ]] || fail "the time of leaving was not stored"
[[ ! -e $work/damaged && ! -e $work/copy/damaged ]] || fail "the save is damaged"
