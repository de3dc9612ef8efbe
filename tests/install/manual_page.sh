#!/usr/bin/env bash
# The installed manual page of kesora-cast against the program's own --help and
# --version: the same version, the same options with the same values, and a
# page man renders without complaint.
#   manual_page.sh PREFIX
set -euo pipefail
prefix=${1:?usage: manual_page.sh PREFIX}
fail() { echo "FAIL: $*" >&2; exit 1; }

cast=$prefix/bin/kesora-cast
page=$prefix/share/man/man1/kesora-cast.1.gz
[ -f "$page" ] || fail "no manual page $page"
export LC_ALL=C.UTF-8 MANWIDTH=80

warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot render $page"
[ -z "$warnings" ] || fail "man warns about $page: $warnings"
# Plain text, one line: line breaks of the page do not matter below.
shown=$(man -l "$page" 2>/dev/null | col -bx | tr -s ' \n' '  ')

version=$("$cast" --version) || fail "kesora-cast --version failed"
[[ "$version" =~ ^kesora-cast\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
grep -qF "$version" <<<"$shown" || fail "the page does not name '$version'"

help=$("$cast" --help) || fail "kesora-cast --help failed"
options_in() { grep -oE '(^|[^[:alnum:]-])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u; }
help_options=$(options_in <<<"$help")
page_options=$(options_in <<<"$shown")
[ "$help_options" = "$page_options" ] ||
  fail "options differ between --help and the page: $(diff <(echo "$help_options") <(echo "$page_options") | grep '^[<>]' | tr '\n' ' ')"
# Each option of the usage lines with the values it takes, e.g. "--entry-day current|previous|instant".
while read -r pair; do
  grep -qF -- "$pair" <<<"$shown" || fail "the page does not show '$pair' as --help does"
done < <(sed -n '1,/^$/p' <<<"$help" | grep -oE -- '--[a-z-]+ [^][ -][^][ ]*')
echo PASS
