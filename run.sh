#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/scripts/install-packages.sh"
cmake -S "$root" --preset release --log-level=WARNING
cmake --build "$root/build" --target velloran
exec "$root/build/velloran" "$@"
