#!/usr/bin/env bash
# Configures the source as a distribution does and as each preset does, and checks that only the presets make warnings
# errors, as a newer compiler warns of more: warnings.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# Configures a tree in the named folder, and sets errors to how many of its compile commands make warnings errors, of
# all of them: configure FOLDER ARGUMENTS...
configure() {
    local folder=$work/$1
    shift
    cmake -S "$source" -B "$folder" "$@" --log-level=WARNING >"$folder.log" 2>&1 ||
        fail "cmake $* stops: $(<"$folder.log")"
    errors=$(grep -c '"command": .* -Werror ' "$folder/compile_commands.json" || true)
    all=$(grep -c '"command": ' "$folder/compile_commands.json")
}

for arguments in "" "-DCMAKE_BUILD_TYPE=Release" "-DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr"; do
    # shellcheck disable=SC2086
    configure plain $arguments
    ((errors == 0 && all > 0)) ||
        fail "a plain build with \"$arguments\" makes warnings errors in $errors of $all commands"
    rm -rf "$work/plain"
done
mapfile -t presets < <(sed -nE 's/^ *"name": "([a-z]+)",$/\1/p' "$source/CMakePresets.json")
((${#presets[@]} > 0)) || fail "no presets in CMakePresets.json"
for preset in "${presets[@]}"; do
    configure "$preset" --preset "$preset"
    ((errors == all && all > 0)) || fail "the preset $preset makes warnings errors in $errors of $all commands"
done
echo "passed"
