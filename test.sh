#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: ./test.sh -R Wealth
set -euo pipefail
cd "$(dirname "$0")"

tools/scripts/install-packages.sh
cmake --preset release --log-level=WARNING
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
