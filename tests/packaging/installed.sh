#!/usr/bin/env bash
# Installs the program into a folder and checks what the desktop reads there: installed.sh BUILD_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

cmake --install "$1" --prefix "$work" >/dev/null

# The software catalogue's entry, with the desktop entry and the icon that it names.
appstreamcli validate-tree --no-net --strict "$work" || fail "the catalogue would refuse the metadata"

page=$work/share/man/man6/velloran.6.gz
[[ -f $page ]] || fail "no manual page"
warnings=$(MANWIDTH=80 man -l --warnings "$page" 2>&1 >"$work/page.txt") || fail "the manual page cannot be shown"
[[ -z $warnings ]] || fail "the manual page has faults: $warnings"
grep -q -- "--data-dir DIR" "$work/page.txt" || fail "the manual page is empty"
grep -q "^VELLORAN(6) " "$work/page.txt" || fail "the manual page has no heading"
