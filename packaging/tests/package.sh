#!/usr/bin/env bash
# The Debian package of a release build: its name, exactly the expected files under /usr, stripped
# programs, the control fields (section, maintainer, the dependencies the shared libraries bring and
# the font), and no error from lintian.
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
for package in fonts-ipafont-gothic libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done
[ -n "$(field Description | sed -n 2p)" ] || fail "no long description"

dpkg-deb -x "$deb" "$out/tree"
for program in varnok varnok-sim; do
    file -b "$out/tree/usr/games/$program" | grep -q ', stripped' || fail "$program is not stripped"
done

lintian --fail-on error --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 ||
    { cat "$out/lintian.log" >&2; fail "lintian reports an error"; }
grep -E '^[EWI]: ' "$out/lintian.log" || true # the remaining notes, for the log
echo "1 passed, 0 failed"
