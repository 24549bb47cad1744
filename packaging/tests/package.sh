#!/usr/bin/env bash
# The Debian package of a release build: its name, exactly the expected files under /usr, stripped
# programs built with a distribution's hardening, the control fields (section, maintainer, the
# dependencies the shared libraries bring and the font, Qt's Wayland plugin recommended), no error
# from lintian and none of its notes on hardening.
# Usage: package.sh <build folder> <application id>
set -euo pipefail
build=$1
id=$2
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack failed"; }
deb=$out/varnok_1.0.0_amd64.deb
[ -f "$deb" ] || fail "no varnok_1.0.0_amd64.deb, but: $(ls "$out")"

diff -u <("$here/expected_files.sh" "$build/bin/Dat" "$id" | sed 's|^|./usr/|') \
    <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $NF }' | LC_ALL=C sort) ||
    fail "the package's files differ from the expected ones (- expected, + packaged)"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = varnok ] && [ "$(field Version)" = 1.0.0 ] && [ "$(field Architecture)" = amd64 ] ||
    fail "package $(field Package) $(field Version) $(field Architecture)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[[ "$(field Maintainer)" == "The Varnok developers <"*">" ]] || fail "maintainer $(field Maintainer)"
depends=$(field Depends)
for package in fonts-ipafont-gothic qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libpulse0 libsqlite3-0 libc6 libstdc++6; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends), not qt6-wayland"
[ -n "$(field Description | sed -n 2p)" ] || fail "no long description"

dpkg-deb -x "$deb" "$out/tree"
for program in varnok varnok-sim; do
    file -b "$out/tree/usr/games/$program" | grep ', stripped' >/dev/null || fail "$program is not stripped"
done

# The hardening a distribution's build flags give, read from the programs themselves: position
# independent, relocations read-only after start (full RELRO: GNU_RELRO and bound now), the stack
# protector, and the C library's checked functions wherever the compiler could check (some checked
# ones, or no unchecked one that has a checked twin).
# awk reads to the end: a reader that stops early would leave ldconfig to a broken pipe, which
# pipefail turns into a silent exit.
libc=$(ldconfig -p | awk '$1 == "libc.so.6" && /x86-64/ && !found { print $NF; found = 1 }')
checked_twins=$(readelf --dyn-syms -W "$libc" | awk '$7 != "UND" { sub(/@.*/, "", $8); print $8 }' |
    sed -n 's/^__\(.*\)_chk$/\1/p' | sort -u)
for program in varnok varnok-sim; do
    elf=$out/tree/usr/games/$program
    readelf -hW "$elf" | grep 'Type: *DYN' >/dev/null && readelf -dW "$elf" | grep 'FLAGS_1.*PIE' >/dev/null ||
        fail "$program is not position independent"
    readelf -lW "$elf" | grep GNU_RELRO >/dev/null || fail "$program has no read-only relocations (RELRO)"
    readelf -dW "$elf" | grep -E '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' >/dev/null || fail "$program is not bound now"
    imports=$(readelf --dyn-syms -W "$elf" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' | sort -u)
    grep -qx '__stack_chk_fail' <<<"$imports" || fail "$program has no stack protector"
    checked=$(grep -Ec '^__.*_chk$' <<<"$(grep -vx '__stack_chk_fail' <<<"$imports")" || true)
    unchecked=$(comm -12 <(echo "$imports") <(echo "$checked_twins") | tr '\n' ' ')
    [ "$checked" -gt 0 ] || [ -z "$unchecked" ] || fail "$program calls only unchecked functions: $unchecked"
    echo "$program: PIE, full RELRO, stack protector, $checked checked functions${unchecked:+, unchecked: $unchecked}"
done

lintian -I --pedantic --fail-on error --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 ||
    { cat "$out/lintian.log" >&2; fail "lintian reports an error"; }
if grep -E '^[EWIP]: .*hardening' "$out/lintian.log" >&2; then fail "lintian notes missing hardening"; fi
grep -E '^[EWIP]: ' "$out/lintian.log" || true # the remaining notes, for the log
echo "1 passed, 0 failed"
