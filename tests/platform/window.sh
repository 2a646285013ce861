#!/usr/bin/env bash
# Runs the program itself in a window of a virtual display: window.sh BUILD_DIR
set -euo pipefail
build=$1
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

[[ $("$build/velloran" --version) == Velloran\ [0-9]* ]] || fail "no version"
refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR="$work" "$build/velloran" --data-dir "$work"
echo '{ oops' >"$work/broken.json"
refuses "broken.json:1" "$build/velloran" --data-dir "$work" --config "$work/broken.json"

SDL_AUDIODRIVER=none "$build/velloran" --data-dir "$work" &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Velloran$')
refuses "already running" "$build/velloran" --data-dir "$work"

eval "$(xdotool getwindowgeometry --shell "$window")"
read -r _ screen_height < <(xdotool getdisplaygeometry)
((WIDTH < HEIGHT && HEIGHT <= screen_height)) || fail "the window opened at ${WIDTH}x$HEIGHT"

kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "SIGTERM ended the game with status $status"
