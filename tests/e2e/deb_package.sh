#!/usr/bin/env bash
# Builds the Debian package with tools/make_deb.sh, in a build directory of
# its own inside the given one and without the tests, checks its control
# fields and its files, unpacks it into a scratch root with dpkg -x and uses
# it from an empty directory: zembrook-uci plays a book move from the
# compiled book the package ships, nothing is written into the package's
# data directory, zembrook starts with its level menu (tmux), and the manual
# page of each program renders. Where lintian is installed it must report no
# error. Skipped (code 77) where dpkg-deb is missing.
#
# Usage: deb_package.sh <build dir> <source dir>
set -uo pipefail

build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"
source "$source_dir/tests/e2e/support/installed.bash"
WAIT=30   # seconds to wait for an answer or a screen

if ! command -v dpkg-deb >/dev/null 2>&1; then
    echo "SKIP: dpkg-deb is not installed"
    exit "$SKIP"
fi
unset ZEMBROOK_DATA
trap 'stop_engine; cleanup' EXIT

# --- The package -----------------------------------------------------------------

package_build="$build_dir/deb"
bash "$source_dir/tools/make_deb.sh" "$package_build" >"$scratch/make_deb.log" 2>&1 ||
    fail "tools/make_deb.sh failed: $(tail -n 30 "$scratch/make_deb.log")"
packages=("$package_build"/zembrook_*.deb)
[ "${#packages[@]}" = 1 ] && [ -f "${packages[0]}" ] || fail "not one package: ${packages[*]}"
deb=${packages[0]}
grep -q '^GTest_DIR' "$package_build/CMakeCache.txt" && fail "the package build looked for GoogleTest"
[ -e "$package_build/zembrook_tests" ] && fail "the package build built the tests"
echo "ok: built $(basename "$deb") without the tests"

version=$(sed -n 's/.*versionText\[\] = "\([^"]*\)".*/\1/p; s/.*patchText\[\] = "\([^"]*\)".*/.\1/p' \
    "$source_dir/core/version.h" | tr -d '\n')
[ "$(dpkg-deb -f "$deb" Package)" = zembrook ] || fail "package name: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section: $(dpkg-deb -f "$deb" Section)"
changelog_version=$(sed -n '1s/^zembrook (\([^)]*\)).*/\1/p' "$source_dir/doc/changelog")
[ "$changelog_version" = "$version" ] || fail "the changelog's last entry is $changelog_version, not $version"
echo "ok: zembrook $version in the games section, as the changelog says"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' | sort >"$scratch/contents"
for file in /usr/games/zembrook /usr/games/zembrook-uci /usr/games/zembrook-perft \
    /usr/share/games/zembrook/zembrook.lan /usr/share/games/zembrook/zembrook.boo \
    /usr/share/games/zembrook/zembrook.bin /usr/share/man/man6/zembrook.6.gz \
    /usr/share/man/man6/zembrook-uci.6.gz /usr/share/man/man6/zembrook-perft.6.gz \
    /usr/share/doc/zembrook/copyright /usr/share/doc/zembrook/changelog.gz; do
    grep -qx "$file" "$scratch/contents" || fail "the package lacks $file: $(cat "$scratch/contents")"
done
grep -v -e '^/usr/games' -e '^/usr/share/games' -e '^/usr/share/man' -e '^/usr/share/doc' \
    -e '^/usr$' -e '^/usr/share$' "$scratch/contents" >"$scratch/elsewhere"
[ ! -s "$scratch/elsewhere" ] || fail "the package puts files elsewhere: $(cat "$scratch/elsewhere")"
echo "ok: the programs in /usr/games, the data in /usr/share/games/zembrook, the manual in section 6"

# --- Unpacked into a scratch root --------------------------------------------------

root="$scratch/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
data_dir="$root/usr/share/games/zembrook"
mkdir "$scratch/empty"
empty_dir="$scratch/empty"
uci_program="$root/usr/games/zembrook-uci"
data_before=$(data_listing "$data_dir")

ask_engine_for_a_move ""
expect_book_move_from "$data_dir/zembrook.bin"
cmp -s "$data_dir/zembrook.bin" "$package_build/data/zembrook.bin" ||
    fail "the package's compiled book is not the one its build made"
expect_unwritten "$data_dir" "$data_before"
echo "ok: the packaged zembrook-uci plays the book move $best from the packaged compiled book"

program="$root/usr/games/zembrook"
run_dir="$empty_dir"
start_program
expect_at 2 32 "$(message 41)"
type_line 1
expect_at 23 43 "$(message 74)"
type_line quit
expect_end 0 "quit"
expect_unwritten "$data_dir" "$data_before"
[ -z "$(ls -A "$empty_dir")" ] || fail "the programs wrote into the working directory: $(ls -A "$empty_dir")"
echo "ok: the packaged zembrook starts from an empty directory, and nothing was written"

if command -v man >/dev/null 2>&1; then
    for page in zembrook zembrook-uci zembrook-perft; do
        MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/$page.6.gz" >"$scratch/man.txt" 2>"$scratch/man.err" ||
            fail "man -l $page failed: $(cat "$scratch/man.err")"
        [ ! -s "$scratch/man.err" ] || fail "man -l $page warns: $(cat "$scratch/man.err")"
        grep -q "^SEE ALSO" "$scratch/man.txt" || fail "the manual page of $page does not render"
    done
    echo "ok: the manual page renders for each program"
else
    echo "note: man is not installed, the manual page was not rendered"
fi

# --- lintian -----------------------------------------------------------------------

if command -v lintian >/dev/null 2>&1; then
    lintian --fail-on error "$deb" >"$scratch/lintian.out" 2>&1 ||
        fail "lintian reports errors: $(cat "$scratch/lintian.out")"
    grep -v 'running with root privileges' "$scratch/lintian.out" | sed 's/^/lintian: /'
    echo "ok: lintian reports no error"
else
    echo "note: lintian is not installed, the package was not checked with it"
fi
echo "PASS"
