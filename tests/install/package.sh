#!/usr/bin/env bash
# Builds the Debian package from a build folder with CPack and checks it: its
# file name, its contents, and a Depends that names the package of every
# shared library its programs and modules load, plus what they open at run
# time without linking it.
#   package.sh BUILD_FOLDER OUTPUT_FOLDER VERSION
set -euo pipefail
build=${1:?usage: package.sh BUILD_FOLDER OUTPUT_FOLDER VERSION}
out=${2:?}
version=${3:?}
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
deb=$out/kesora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb; built: $(ls "$out")"

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in usr/bin/kesora usr/bin/kesora-cast usr/lib/kesora/libkesora_sequencer.so \
            usr/lib/kesora/libkesora_sound.so usr/lib/kesora/libkesora_cups.so usr/lib/kesora/kesora-tune-renderer \
            usr/share/kesora/M_S1.mid usr/share/kesora/音１.wav usr/share/man/man1/kesora-cast.1.gz \
            usr/share/icons/hicolor/48x48/apps/kesora.png usr/share/doc/kesora/copyright \
            usr/share/doc/kesora/changelog.gz; do
  grep -qxF "./$file" <<<"$contents" || fail "$file is not in the package"
done

changelog_top=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/kesora/changelog.gz | zcat | head -n1)
[[ "$changelog_top" == "kesora ($version) "* ]] || fail "the changelog's last entry is not $version: $changelog_top"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names_in_depends=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g; s/:.*//')
needs() { grep -qxF "$1" <<<"$names_in_depends" || fail "Depends lacks $1 ($2)"; }

# The package that ships a file, found under the name it was shipped with:
# the path itself, where a symbolic link leads, either with or without /usr.
owner_of() {
  local resolved path
  resolved=$(readlink -f "$1")
  for path in "$1" "$resolved" "${1#/usr}" "${resolved#/usr}" "/usr$1" "/usr$resolved"; do
    dpkg-query -S "$path" 2>/dev/null | head -n1 | cut -d: -f1 | grep . && return 0
  done
  fail "no installed package ships $1"
}

# The libraries an ELF file names itself (not those they pull in), as paths.
direct_libraries() {
  local needed
  needed=$(objdump -p "$1" | awk '$1 == "NEEDED" { print $2 }')
  ldd "$1" | awk -v needed="$needed" 'BEGIN { split(needed, n, "\n"); for (i in n) want[n[i]] = 1 }
                                      $2 == "=>" && ($1 in want) { print $3 }'
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
while read -r elf; do
  while read -r library; do
    needs "$(owner_of "$library")" "$library, loaded by ${elf#"$root"}"
  done < <(direct_libraries "$elf")
done < <(find "$root" -type f \( -name '*.so' -o -perm -u+x \) -exec sh -c 'file -b "$1" | grep -q ^ELF' _ {} \; -print)

# Opened at run time, never linked: the SQLite driver, Qt's Japanese buttons,
# the fonts and the soundfont.
for file in /usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/qt6/plugins/sqldrivers/libqsqlite.so \
            /usr/share/qt6/translations/qtbase_ja.qm \
            /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf \
            /usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf; do
  needs "$(owner_of "$file")" "$file"
done
grep -qE '(^|, )timgm6mb-soundfont( \||,|$)' <<<"$depends" || fail "Depends lacks the soundfont"
echo PASS
