#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the game and its tools. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/../.."

# Clang cannot read the compiler's precompiled headers, so it is handed the commands without them.
commands=$(mktemp -d)
trap 'rm -r "$commands"' EXIT
sed -E 's/-Winvalid-pch -include [^ ]+//' build/compile_commands.json >"$commands/compile_commands.json"

(($#)) || set -- src tools
find "$@" -name '*.cpp' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy --quiet -p "$commands" --extra-arg=-Wno-everything
