#!/usr/bin/env bash
# Installs the program itself and plays it in a window of a virtual display: window.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
saves=$(realpath "$(dirname "$0")/../play/saves")
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*"
    exit 1
}

# Runs a command that must fail with just one line, which holds the given words.
refuses() {
    local words=$1 output
    shift
    if output=$("$@" 2>&1); then fail "not refused: $*"; fi
    [[ $output == *"$words"* && $output != *$'\n'* ]] || fail "expected \"$words\", got: $output"
}

# Prints a text of the save. It reads a copy, as the running game has locked its own.
stored() {
    rm -rf "$work/copy" && mkdir "$work/copy" && cp "$work"/save.db* "$work/copy"
    "$build/velloran-drive" --data-dir "$work/copy" <<<prefs | sed -nE "s/.*\"$1\":\"([^\"]*)\".*/\1/p"
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
velloran=$work/moved/bin/velloran
[[ -f $work/moved/share/applications/org.velloran.velloran.desktop ]] || fail "no desktop entry"
cd /

[[ $("$velloran" --version) == Velloran\ [0-9]* ]] || fail "no version"
refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR="$work" "$velloran" --data-dir "$work"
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
