#!/usr/bin/env bash
# The desktop entry, the icon and the AppStream metainfo of an installed
# prefix: both validators accept them, the entry starts the installed program
# by name, and the icon it names is in the hicolor theme at every size and as
# a scalable drawing.
#   desktop_files.sh PREFIX APP_ID VERSION
set -euo pipefail
prefix=${1:?usage: desktop_files.sh PREFIX APP_ID VERSION}
app_id=${2:?}
version=${3:?}
fail() { echo "FAIL: $*" >&2; exit 1; }

entry=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$entry" ] || fail "no desktop entry $entry"
[ -f "$metainfo" ] || fail "no metainfo $metainfo"

desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"

key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Name)" = Kesora ] || fail "Name is '$(key Name)'"
[ "$(key Exec)" = kesora ] || fail "Exec is '$(key Exec)'"
[ "$(key Icon)" = kesora ] || fail "Icon is '$(key Icon)'"
for localised in 'Name\[ja\]' 'Comment\[ja\]'; do
  # Japanese text: at least one character from the kana or CJK blocks.
  key "$localised" | grep -qP '[\x{3040}-\x{30ff}\x{4e00}-\x{9fff}]' || fail "$localised is not Japanese: '$(key "$localised")'"
done
[ -x "$prefix/bin/$(key Exec)" ] || fail "Exec names no installed program"
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$(key Icon).png
  [ -f "$icon" ] || fail "no icon $icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is $(identify -format '%wx%h' "$icon")"
done

scalable=$prefix/share/icons/hicolor/scalable/apps/$(key Icon).svg
[ -f "$scalable" ] || fail "no icon $scalable"
grep -q '^<svg xmlns="http://www.w3.org/2000/svg".* viewBox="0 0 256 256"' "$scalable" || fail "$scalable is no SVG drawing"

grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name the release $version"
grep -q '<p xml:lang="ja">' "$metainfo" || fail "the metainfo has no Japanese description"
echo PASS
