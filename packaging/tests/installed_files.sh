#!/usr/bin/env bash
# An install under the default prefix, into a temporary DESTDIR: exactly the expected files, icons of
# their folder's size, man pages and changelog compressed without name or time, the desktop entry,
# the metainfo and the man pages accepted by Debian's own checks, the entry and the metainfo in
# English and Japanese, and the simulator's usage pointing to its installed manual page.
# Usage: installed_files.sh <build folder> <application id>
set -euo pipefail
build=$1
id=$2
here=$(cd "$(dirname "$0")" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" >/dev/null
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
root=$stage$prefix
[ -d "$root" ] || fail "nothing installed under $prefix"

diff -u <("$here/expected_files.sh" "$build/bin/Dat" "$id") <(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort) ||
    fail "the installed files differ from the expected ones (- expected, + installed)"
[ -x "$root/games/varnok" ] && [ -x "$root/games/varnok-sim" ] || fail "the programs are not executable"

for n in 16 22 24 32 48 64 128 256; do
    size=$(identify -format '%wx%h' "$root/share/icons/hicolor/${n}x$n/apps/$id.png")
    [ "$size" = "${n}x$n" ] || fail "the ${n}x$n icon is $size"
done

# gzip -n: no file name (flag byte 3 is 0) and no time stamp (bytes 4 to 7 are 0).
for file in share/man/man6/varnok.6.gz share/man/man6/varnok-sim.6.gz share/doc/varnok/changelog.gz; do
    header=$(od -An -tx1 -j3 -N5 "$root/$file" | tr -d ' \n')
    [ "$header" = 0000000000 ] || fail "$file carries a name or a time stamp in its gzip header ($header)"
done

out=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --strict "$root/share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate: $out"
# Both languages: the entry's names and the metainfo's texts in English with Japanese beside them, and
# the menu's second action starting the game in English.
entry=$root/share/applications/$id.desktop
for key in Name GenericName Comment Keywords; do
    grep -q "^$key=[ -~]*$" "$entry" && grep -q "^$key\[ja\]=" "$entry" || fail "the entry's $key is not in English and Japanese"
done
grep -qx 'Actions=English;' "$entry" || fail "the entry lists no action English"
[ "$(sed -n '/^\[Desktop Action English\]$/,/^\[/s/^Exec=//p' "$entry")" = "varnok --language en" ] ||
    fail "the action English does not start the game with --language en"
grep -q '<summary xml:lang="ja">' "$root/share/metainfo/$id.metainfo.xml" || fail "the metainfo has no Japanese summary"
for page in varnok varnok-sim; do
    err=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
    [ -z "$err" ] || fail "man $page: $err"
done
# The usage sends the reader to a manual page that the install holds, and that page has the trace.
page=$("$root/games/varnok-sim" --help | grep -o 'man 6 [a-z-]*' | cut -d' ' -f3)
[ -n "$page" ] && [ -f "$root/share/man/man6/$page.6.gz" ] ||
    fail "varnok-sim --help names no installed manual page: $("$root/games/varnok-sim" --help | tail -n 1)"
zgrep -q '^\.SH THE TRACE' "$root/share/man/man6/$page.6.gz" || fail "man 6 $page does not describe the trace"
echo "1 passed, 0 failed"
