#!/usr/bin/env bash
# Installs the program itself and plays it in a window of a virtual display: window.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
saves=$(realpath "$(dirname "$0")/../play/saves")
work=$(mktemp -d)
data=$work
game=
desktop=
refused=
screen=
screen_desktop=
clean_up() {
    [[ -z $game ]] || kill -KILL "$game"
    [[ -z $refused ]] || kill -KILL "$refused" 2>/dev/null
    [[ -z $desktop ]] || kill "$desktop"
    [[ -z $screen_desktop ]] || kill "$screen_desktop"
    [[ -z $screen ]] || kill "$screen"
    rm -rf "$work"
}
trap clean_up EXIT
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
    rm -rf "$work/copy" && mkdir "$work/copy" && cp "$data"/save.db* "$work/copy"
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

# Sets place to the window's stored place, which must be of that size: stored_place 300x520
stored_place() {
    sleep 1
    place=$(stored WindowPlace)
    [[ $place == */${1/x//} ]] || fail "the window's place was stored as $place, not of $1"
}

size_is() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ ${WIDTH}x$HEIGHT == "$1" ]] || fail "the window is ${WIDTH}x$HEIGHT, not $1"
}

# Starts the game and waits for its window. Whatever runs the tests may ignore hang-ups, as under nohup.
play() {
    SDL_AUDIODRIVER=none env --default-signal=HUP "$velloran" --data-dir "$data" &
    game=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Velloran$')
}

# Ends the game as the desktop does when the player logs out, or with another signal that asks it to: end [SIGNAL]
end() {
    local signal=${1:-TERM}
    kill -"$signal" "$game"
    status=0
    wait "$game" || status=$?
    game=
    ((status == 0)) || fail "SIG$signal ended the game with status $status"
}

# A window manager with frames, as the player's desktop has: what the window keeps must not creep by their size.
openbox --sm-disable >/dev/null 2>&1 &
desktop=$!

# Moves to a display of its own of that size, with a window manager of its own: own_screen 1920x1080
own_screen() {
    local tries
    [[ -z $screen_desktop ]] || kill "$screen_desktop"
    [[ -z $screen ]] || kill "$screen"
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
    screen=$!
    for ((tries = 0; tries < 100; ++tries)); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    export DISPLAY=:$(<"$work/display")
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    [[ ${screen_width}x$screen_height == "$1" ]] || fail "no display of $1"
    openbox --sm-disable >/dev/null 2>&1 &
    screen_desktop=$!
    for ((tries = 0; tries < 100; ++tries)); do
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window && return
        sleep 0.1
    done
    fail "no window manager on $1"
}

# Sets x, y, width and height to the window's inside on the screen, and left, right, top and bottom to its borders.
measure() {
    eval "$(xwininfo -id "$window" | sed -nE 's/^ *Absolute upper-left X: *(-?[0-9]+)/x=\1/p
        s/^ *Absolute upper-left Y: *(-?[0-9]+)/y=\1/p
        s/^ *Width: *([0-9]+)/width=\1/p; s/^ *Height: *([0-9]+)/height=\1/p')"
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed -E 's/.*= //; s/,//g')
}

# The whole window, title bar and all, is on the screen.
on_screen() {
    measure
    ((x - left >= 0 && y - top >= 0 && x + width + right <= screen_width && y + height + bottom <= screen_height)) ||
        fail "the window's frame stands out of the screen, at $((x - left)),$((y - top)) to" \
            "$((x + width + right)),$((y + height + bottom))"
}

maximised() {
    [[ $(xprop -id "$window" _NET_WM_STATE) == *_NET_WM_STATE_MAXIMIZED_VERT*_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# As a player maximises the window or gives it back its size: a double click on its title bar.
toggle_maximised() {
    measure
    xdotool mousemove $((x + width / 2)) $((y - top / 2))
    sleep 0.3
    xdotool click --repeat 2 --delay 100 1
}

# Clicks through the title and the story until a new player's first play has begun.
begin_first_play() {
    local tries
    for ((tries = 0; tries < 200; ++tries)); do
        [[ $(stored SAVE_FIRST_ENTER_GAME_KEY) == 1 ]] && return
        eval "$(xdotool getwindowgeometry --shell "$window")"
        xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
        sleep 1
    done
    fail "the first play did not begin"
}

# Leaves a first play before its tutorial ends, which wipes what the play has stored.
leave_first_play() {
    end
    [[ -z $(stored SAVE_FIRST_ENTER_GAME_KEY) ]] || fail "the unfinished first play was not wiped"
}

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

# Z and X zoom the street after a click on the interface, as the wheel does: Settings, then Escape. A zoom moves most of
# the window's pixels, far more than a second of the street's own life does.
picture() {
    import -window "$window" "$work/$1.png"
}
changed() {
    { compare -metric AE -fuzz 10% "$work/$1.png" "$work/$2.png" null: 2>&1 || true; } | awk '{ printf "%.0f", $1 }'
}
zooms() {
    local idle moved
    picture before
    sleep 1
    picture still
    xdotool keydown "$1"
    sleep 1
    xdotool keyup "$1"
    sleep 0.5
    picture after
    idle=$(changed before still)
    moved=$(changed still after)
    echo "$1: $moved pixels changed, $idle at rest"
    ((moved > 4 * idle && moved > WIDTH * HEIGHT / 4)) ||
        fail "$1 did not zoom after a click on the interface: $moved pixels changed, $idle at rest"
}
xdotool mousemove --window "$window" $((WIDTH * 89 / 100)) $((HEIGHT * 95 / 100)) click 1
sleep 1
xdotool key Escape
sleep 1
zooms z
zooms x

# F11 fills the screen and Alt+Enter gives the window back; a new size and place are kept, and the full screen too.
opened=${WIDTH}x$HEIGHT
xdotool windowactivate --sync "$window" key F11
until_stored FullScreenOn 1
size_is "${screen_width}x$screen_height"
xdotool key alt+Return
until_stored FullScreenOn 0
size_is "$opened"
xdotool windowsize --sync "$window" 300 520 windowmove --sync "$window" 90 70
stored_place 300x520
xdotool key F11
until_stored FullScreenOn 1

# As closing the terminal that it was started from ends it.
left=$(stored SAVE_QUIT_TIME_KEY)
end HUP
(($(stored SAVE_GOLD_KEY) + 0 > gold)) || fail "the earnings are lost"
[[ -n $(stored SAVE_QUIT_TIME_KEY) && $(stored SAVE_QUIT_TIME_KEY) != "$left" ]] ||
    fail "the time of leaving was not stored"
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

# A new player who leaves before the tutorial ends plays it again, but the window stays as it was: here on a large
# screen, and then on a smaller one, where it must fit with its title bar.
data=$work/new
mkdir "$data"
own_screen 1920x1080
play
begin_first_play
xdotool windowmove --sync "$window" 1000 40
stored_place 560x994
leave_first_play
[[ $(stored WindowPlace) == "$place" ]] || fail "leaving the first play moved the window to $(stored WindowPlace)"

own_screen 1280x720
play
on_screen
((width == 560 && y + height + bottom == screen_height)) || fail "the window was not made to fit: ${width}x$height"

# Maximised and on the full screen, through another first play left; then back out of both, to the size from before.
begin_first_play
xdotool windowsize --sync "$window" 300 520
stored_place 300x520
toggle_maximised
until_stored MaximisedOn 1
maximised || fail "the window was not maximised"
# SDL forgets that a window is maximised when it comes back from being minimised.
xdotool windowminimize --sync "$window"
xdotool windowactivate --sync "$window"
sleep 1
xdotool key F11
until_stored FullScreenOn 1
leave_first_play

play
size_is "${screen_width}x$screen_height"
xdotool windowactivate --sync "$window" key F11
until_stored FullScreenOn 0
sleep 1
maximised || fail "the window left the full screen unmaximised"
[[ $(stored MaximisedOn) == 1 ]] || fail "the maximised window was stored as not maximised"
toggle_maximised
until_stored MaximisedOn 0
size_is 300x520
on_screen
[[ $(stored WindowPlace) == "$place" ]] || fail "the window came back to $(stored WindowPlace), not $place"

# The desktop knows how small it can be made.
[[ $(xprop -id "$window" WM_NORMAL_HINTS) == *"minimum size: 180 by 320"* ]] || fail "the desktop has no minimum size"
xdotool windowsize "$window" 60 40
sleep 1
size_is 180x320
end

# A save of a release that knew nothing of maximised windows opens where it was left.
data=$work/old
"$build/velloran-drive" --data-dir "$data" <<<$'set WindowPlace text 200/100/300/520\nset FullScreenOn int 0' >/dev/null
play
measure
[[ "$x $y ${width}x$height" == "200 100 300x520" ]] || fail "an old save opened at $x,$y ${width}x$height"
maximised && fail "an old save opened maximised"
end
