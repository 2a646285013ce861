#!/usr/bin/env bash
# Builds the program alone, as run.sh does, installs it into a folder and checks what the desktop reads there, then
# packs it as a .deb and checks that too: installed.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's languages, in the order of its language tables: KOR CHI_S CHI_T JPN SPA FRE GER, and English.
languages=(ko zh_CN zh_TW ja es fr de)

fail() {
    echo "FAILED: $*"
    exit 1
}

# What the build makes only for the install must come with the program too.
rm -rf "$build/packaging/velloran.6.gz" "$build/packaging/changelog.gz" "$build/packaging/icons"
cmake --build "$build" --target velloran >/dev/null || fail "the program does not build"
cmake --install "$build" --prefix "$work" >/dev/null || fail "the install stops"

# Debian's place for games, from which the game still finds its assets.
version=$("$work/games/velloran" --version) || fail "no program in games/"
[[ -f $work/share/velloran/settings.json ]] || fail "no assets"
for size in 48 64 128 256; do
    file "$work/share/icons/hicolor/${size}x$size/apps/velloran.png" | grep -q ": PNG image data, $size x $size," ||
        fail "no icon of $size pixels"
done

doc=$work/share/doc/velloran
for file in copyright changelog.gz README.md; do
    [[ -f $doc/$file ]] || fail "no $file in the documentation"
done
while read -r link; do
    [[ -e $doc/$link ]] || fail "the README links to $link, which is not installed"
done < <(grep -oE '\]\([^):]+\)' "$doc/README.md" | sed -E 's/^\]\((.*)\)$/\1/')

# The software catalogue's entry, with the desktop entry and the icon that it names.
appstreamcli validate-tree --no-net --strict "$work" || fail "the catalogue would refuse the metadata"
desktop=$work/share/applications/org.velloran.velloran.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is invalid"
metainfo=$work/share/metainfo/org.velloran.velloran.metainfo.xml
grep -q "<release version=\"${version#Velloran }\" date=\"[0-9-]*\"" "$metainfo" || fail "no release of $version"
grep -q '<content_attribute id=' "$metainfo" || fail "no content rating"

# Each language names and sums up the game the same in the menu and in the catalogue.
entry() { sed -nE "s/^$1\[$2\]=(.*)/\1/p" "$desktop"; }
element() { sed -nE "s|^ *<$1 xml:lang=\"$2\">(.*)</$1>$|\1|p" "$metainfo"; }
for language in "${languages[@]}"; do
    [[ -n $(entry Name "$language") && $(entry Name "$language") == "$(element name "$language")" ]] ||
        fail "the name in $language differs or is missing"
    [[ -n $(entry Comment "$language") && $(entry Comment "$language") == "$(element summary "$language")" ]] ||
        fail "the summary in $language differs or is missing"
    [[ -n $(entry Keywords "$language") && -n $(element keyword "$language") ]] || fail "no keywords in $language"
done

page=$work/share/man/man6/velloran.6.gz
[[ -f $page ]] || fail "no manual page"
warnings=$(MANWIDTH=80 man -l --warnings "$page" 2>&1 >"$work/page.txt") || fail "the manual page cannot be shown"
[[ -z $warnings ]] || fail "the manual page has faults: $warnings"
grep -q -- "--data-dir DIR" "$work/page.txt" || fail "the manual page is empty"
grep -q "^VELLORAN(6) " "$work/page.txt" || fail "the manual page has no heading"
# The files that it names, as the .deb puts them under /usr/share; it names their folders here too.
named=$(zcat "$page" | sed 's/\\-/-/g' | grep -oE '/usr(/local)?/share/[^ ,)]+' | sort -u)
while read -r file; do
    folder=$(sed -E 's|^/usr/share/(.*velloran)(/.*)?$|\1|' <<<"$file")
    grep -qx "/usr/local/share/$folder" <<<"$named" || fail "the manual page names $file, but not where it is here"
    [[ -e $work/share/$folder ]] || fail "the manual page names $folder, which is not installed"
done < <(grep '^/usr/share/' <<<"$named")

# The package, as Debian's own checks see it. Its warnings are for a packager to weigh; its errors are faults.
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null || fail "cpack stops"
contents=$(dpkg-deb --contents "$work"/deb/velloran_*.deb)
while read -r file; do
    grep -q " \.$file\$" <<<"$contents" || fail "the package has no $file"
done < <(grep '^/usr/share/' <<<"$named")
lintian --fail-on error "$work"/deb/velloran_*.deb 2>/dev/null ||
    fail "lintian finds errors in the package"
