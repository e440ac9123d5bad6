#!/usr/bin/env bash
# Builds the Debian package zembrook_<version>_<architecture>.deb: an
# optimised build without the tests, in the games layout (the programs in
# /usr/games, the data in /usr/share/games/zembrook, the manual page in
# section 6), with Debian's hardening flags where dpkg-buildflags is
# installed, packed by cpack. The package's name is printed last.
#
# Usage: tools/make_deb.sh [build dir]   (build-deb/ of the repository by default)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build-deb}
jobs=$(nproc 2>/dev/null || echo 2)
if [ "$jobs" -gt 8 ]; then jobs=8; fi

# Debian builds its programs position-independent and hardened.
flags=()
if command -v dpkg-buildflags >/dev/null 2>&1; then
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    flags+=("-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)")
    flags+=("-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")
fi

mkdir -p "$build"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZEMBROOK_TESTS=OFF -DZEMBROOK_PIE=ON \
    -DZEMBROOK_INSTALL_BIN_DIR=games -DZEMBROOK_INSTALL_DATA_DIR=share/games/zembrook \
    -DZEMBROOK_INSTALL_MAN_DIR=share/man/man6 -DZEMBROOK_INSTALL_DOC_DIR=share/doc/zembrook \
    "${flags[@]}" >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j "$jobs"
rm -f "$build"/zembrook_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log"; exit 1; }
ls "$build"/zembrook_*.deb
