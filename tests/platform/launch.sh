#!/usr/bin/env bash
# Checks what the program says on its terminal: launch.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
velloran=$build/velloran
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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
"$velloran" --help 2>"$work/err" | grep -q -- "--data-dir" || fail "--help does not list --data-dir"
[[ ! -s $work/err ]] || fail "--help wrote to standard error"
[[ $("$velloran" --version 2>&1) == "Velloran "[0-9]* ]] || fail "--version"

echo "passed"
