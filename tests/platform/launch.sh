#!/usr/bin/env bash
# Checks what the game and its driver say on the terminal, what the game says in its error box, and that a box ends
# with its game, on a virtual display: launch.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
velloran=$build/velloran
work=$(mktemp -d)
game=
box=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; [[ -z $box ]] || kill -KILL "$box" 2>/dev/null; rm -rf "$work"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
export SDL_AUDIODRIVER=none

fail() {
    echo "FAILED: $*"
    exit 1
}

# A command line that the game does not understand is a usage error, told on standard error alone.
for arguments in "--bogus" "--data-dir" "--config" "--data-dir $work --config" "stray"; do
    status=0
    # shellcheck disable=SC2086
    "$velloran" $arguments >"$work/out" 2>"$work/err" || status=$?
    ((status == 2)) || fail "$arguments exited with status $status"
    [[ ! -s $work/out && $(head -c 10 "$work/err") == "velloran: " ]] ||
        fail "$arguments said: $(cat "$work/out" "$work/err")"
done
"$velloran" --help 2>"$work/err" | grep -q -- "--verbose" || fail "--help does not list --verbose"
[[ ! -s $work/err ]] || fail "--help wrote to standard error"
[[ $("$velloran" --version 2>&1) == "Velloran "[0-9]* ]] || fail "--version"

# Plays until the title has shown, by when every line of the start has been logged, then quits. Prints the log.
logged() {
    local folder=$work/$1 tries
    shift
    mkdir "$folder"
    "$@" --data-dir "$folder" 2>"$folder.log" &
    game=$!
    for ((tries = 0; tries < 600; ++tries)); do
        grep -qs "analytics (started)" "$folder/cache/reports.log" && break
        kill -0 "$game" 2>/dev/null || fail "$* ended early: $(<"$folder.log")"
        sleep 0.2
    done
    kill -TERM "$game"
    wait "$game" || fail "$* did not quit cleanly: $(<"$folder.log")"
    game=
    cat "$folder.log"
}

# Each line that the start logs for information.
start_lines=("info: Conversion data: {\"status\":\"Organic\"}" "info: Conversion data: Organic Install"
    "info: Foward" "info: reverse")

quiet=$(logged quiet "$velloran")
[[ $quiet != *"info: "* ]] || fail "the game logged for information by default: $quiet"
[[ $quiet == *"warning: There is no sound device"* ]] || fail "a warning went unseen: $quiet"
verbose=$(logged verbose "$velloran" --verbose)
driven=$("$build/velloran-drive" --data-dir "$work/driven" <<<$'start\nwait 10' 2>&1 >/dev/null)
for line in "${start_lines[@]}"; do
    [[ $verbose == *"$line"* ]] || fail "--verbose did not log \"$line\": $verbose"
    [[ $driven == *"$line"* ]] || fail "the driver did not log \"$line\": $driven"
done

# The driver's start stops at a table that hides the game's own and fails its check.
mkdir -p "$work/assets/tables"
awk -F '\t' -v OFS='\t' 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == "EnchantPriceCost") at = i } NR == 4 { $at = -1 } 1' \
    "$build/assets/tables/Enchants.tsv" >"$work/assets/tables/Enchants.tsv"
expected="velloran-drive: tables/Enchants.tsv:4: EnchantPriceCost -1 is negative."
status=0
"$build/velloran-drive" --data-dir "$work/replaced" --assets "$work/assets" <<<start >"$work/out" 2>"$work/err" ||
    status=$?
[[ $status == 1 && ! -s $work/out && $(<"$work/err") == "$expected" ]] ||
    fail "the driver started on a table that fails its check: $status $(cat "$work/out" "$work/err")"

# A save held as the first copy of the game holds it.
mkdir "$work/held"
exec {lock}>"$work/held/save.lock"
flock --nonblock "$lock"

# The box of that title, if it is shown. xdotool does not match the box's name.
box_titled() {
    xwininfo -root -tree | sed -nE "s/^ *(0x[0-9a-f]+) \"$1\".*/\\1/p"
}

box_window() {
    box_titled "Velloran is already running"
}

# Starts a second copy, which tells so in a box. Finds the box's process. Whatever runs the tests may ignore hang-ups,
# as under nohup.
second_copy() {
    local tries
    env --default-signal=HUP "$velloran" --data-dir "$work/held" {lock}>&- 2>"$work/second.log" &
    game=$!
    for ((tries = 0; tries < 300; ++tries)); do
        [[ -z $(box_window) ]] || break
        kill -0 "$game" 2>/dev/null || fail "the second copy showed no box: $(<"$work/second.log")"
        sleep 0.2
    done
    [[ -n $(box_window) ]] || fail "the second copy showed no box in time"
    box=$(pgrep -P "$game") || fail "the box has no process of its own"
}

# Whether a process has ended, even if nobody has collected its status.
ended() {
    [[ ! -e /proc/$1 || $(ps -o stat= -p "$1") == Z* ]]
}

no_box() {
    [[ -z $(box_window) ]]
}

# Waits until a command succeeds, as it must within ten seconds.
until_holds() {
    local failure=$1 tries
    shift
    for ((tries = 0; tries < 50; ++tries)); do
        "$@" && return
        sleep 0.2
    done
    fail "$failure"
}

shown() {
    [[ -n $(box_titled "$1") ]]
}

# The box of a long message fits an 800-pixel screen, while standard error has the message on one line.
long="$work/a folder with a rather long name/and one more folder below it/settings.json"
"$velloran" --data-dir "$work/long" --config "$long" 2>"$work/err" &
game=$!
until_holds "a long message showed no box" shown "Velloran cannot start"
long_box=$(box_titled "Velloran cannot start")
box_width=$(xwininfo -id "$long_box" | sed -nE 's/^ *Width: *([0-9]+)/\1/p')
((box_width <= 800)) || fail "the box of a long message is $box_width pixels wide"
xdotool key --window "$long_box" Return
status=0
wait "$game" || status=$?
game=
[[ $status == 1 && $(<"$work/err") == "velloran: $long: cannot be read (No such file or directory)" ]] ||
    fail "a missing settings file ended the game with status $status: $(<"$work/err")"

second_copy
xdotool key --window "$(box_window)" Return
status=0
wait "$game" || status=$?
game=
((status == 1)) || fail "the second copy exited with status $status once its box was closed"
box=

second_copy
kill -KILL "$game"
{ wait "$game"; } 2>/dev/null || true
game=
until_holds "the box outlived a game that was killed" ended "$box"
until_holds "the box's window outlived a game that was killed" no_box
box=

# As the desktop ends it, and as a closed terminal does.
for signal in TERM HUP; do
    second_copy
    kill -"$signal" "$game"
    until_holds "SIG$signal did not end a game that shows a box" ended "$game"
    status=0
    wait "$game" || status=$?
    game=
    ((status == 128 + $(kill -l "$signal"))) ||
        fail "the game that showed a box exited with status $status on SIG$signal"
    until_holds "the box outlived a game that SIG$signal ended" ended "$box"
    until_holds "the box's window outlived a game that SIG$signal ended" no_box
    box=
done
echo "passed"
