#!/usr/bin/env bash
# Installs the programs into a scratch prefix, moves the installed tree, and
# uses it from an empty directory: zembrook-uci plays a book move from the
# compiled book installed beside the text book (or says that it has none),
# and nothing is written into the installed data directory; zembrook starts
# with its level menu (tmux); ZEMBROOK_DATA pointing at a changed copy of the
# data is used instead, and there a compiled book is written, the same bytes
# as the installed one for the same text book; a program without any data
# names the places it searched; and the manual page renders and names every
# command word of the English language file.
#
# Usage: install.sh <build dir> <source dir>
set -uo pipefail

build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"
source "$source_dir/tests/e2e/support/installed.bash"
WAIT=30   # seconds to wait for an answer or a screen

unset ZEMBROOK_DATA
trap 'stop_engine; cleanup' EXIT

# --- The install ---------------------------------------------------------------

cmake --install "$build_dir" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$scratch/install.log")"
for file in bin/zembrook bin/zembrook-uci bin/zembrook-perft share/zembrook/zembrook.lan \
    share/zembrook/zembrook.boo share/zembrook/zembrook.bin share/man/man6/zembrook.6.gz \
    share/man/man6/zembrook-uci.6.gz share/man/man6/zembrook-perft.6.gz \
    share/doc/zembrook/copyright share/doc/zembrook/changelog.gz; do
    [ -f "$scratch/prefix/$file" ] || fail "the install lacks $file"
done
for name in zembrook zembrook-uci zembrook-perft; do
    [ -x "$scratch/prefix/bin/$name" ] || fail "bin/$name is not executable"
done
echo "ok: installed the programs, the data files and the manual page"

# The installed tree still works after it is moved.
mv "$scratch/prefix" "$scratch/moved"
installed="$scratch/moved"
data_dir="$installed/share/zembrook"
mkdir "$scratch/empty"
empty_dir="$scratch/empty"
uci_program="$installed/bin/zembrook-uci"
data_before=$(data_listing "$data_dir")

# --- zembrook-uci ------------------------------------------------------------------

ask_engine_for_a_move ""
expect_book_move_from "$data_dir/zembrook.bin"
expect_unwritten "$data_dir" "$data_before"
echo "ok: zembrook-uci plays the book move $best from the installed compiled book"

# The installed text book edited after the install is compiled again, in
# memory only.
touch "$data_dir/zembrook.boo"
data_before=$(data_listing "$data_dir")
ask_engine_for_a_move ""
expect_book_move_from "$data_dir/zembrook.boo"
expect_unwritten "$data_dir" "$data_before"
echo "ok: a newer installed text book is compiled again, and nothing is written beside it"

# The compiler of the build makes the very book the programs make at run time.
same="$scratch/same"
mkdir "$same"
cp "$source_dir/data/zembrook.boo" "$same/"
ask_engine_for_a_move "$same"
expect_book_move_from "$same/zembrook.boo"
cmp -s "$same/zembrook.bin" "$build_dir/data/zembrook.bin" ||
    fail "the compiled book written at run time differs from the one made at build time"
echo "ok: the book compiled at run time is the one compiled at build time"

# A changed copy of the data: a book with one opening the installed book lacks,
# and a level menu title of its own.
copy="$scratch/copy"
mkdir "$copy"
sed "s/^041:eng:{.*}\$/041:eng:{Levels from the copied data}/" "$language_file" >"$copy/zembrook.lan"
printf '!Van Geet opening\nb1c3 d7d5 e2e4 d5e4 c3e4 e7e5\n' >"$copy/zembrook.boo"

ask_engine_for_a_move "$copy"
grep -qx "info string opening book $copy/zembrook.boo" "$scratch/uci.out" ||
    fail "ZEMBROOK_DATA's book is not named: $(cat "$scratch/uci.out")"
grep -qx "bestmove b1c3.*" "$scratch/uci.out" || fail "not the copy's book move: $(cat "$scratch/uci.out")"
[ -f "$copy/zembrook.bin" ] || fail "no compiled book beside the copy's text book"
echo "ok: with ZEMBROOK_DATA zembrook-uci plays from the copy's book"

# --- Programs without data --------------------------------------------------------------

mkdir -p "$scratch/lonely/bin"
cp "$installed/bin/zembrook" "$installed/bin/zembrook-uci" "$scratch/lonely/bin/"

ask_engine_for_a_move "" "$scratch/lonely/bin/zembrook-uci"
grep -qx "info string no opening book: neither zembrook.bin nor zembrook.boo found" "$scratch/uci.out" ||
    fail "no info string saying there is no book: $(cat "$scratch/uci.out")"
grep -q '^info depth' "$scratch/uci.out" || fail "without a book the engine did not search"
echo "ok: without a book zembrook-uci says so and searches"

[ -z "$(ls -A "$scratch/empty")" ] || fail "the programs wrote into the working directory: $(ls -A "$scratch/empty")"
echo "ok: nothing was written to the working directory"

(cd "$scratch/empty" && "$scratch/lonely/bin/zembrook" >"$scratch/lonely.out" 2>"$scratch/lonely.err" </dev/null)
code=$?
[ "$code" = 1 ] || fail "exit code $code without a language file"
[ "$(cat "$scratch/lonely.out")" = "NO LANGFILE" ] || fail "stdout: $(cat "$scratch/lonely.out")"
grep -qF "  $scratch/lonely/share/zembrook (" "$scratch/lonely.err" ||
    fail "the installed data directory is not named: $(cat "$scratch/lonely.err")"
echo "ok: without data the program says NO LANGFILE and names the places searched"

# --- The manual page ------------------------------------------------------------------

if command -v man >/dev/null 2>&1; then
    MANWIDTH=80 man --warnings -l "$installed/share/man/man6/zembrook.6.gz" >"$scratch/man.txt" 2>"$scratch/man.err" ||
        fail "man -l failed: $(cat "$scratch/man.err")"
    [ ! -s "$scratch/man.err" ] || fail "man -l warns: $(cat "$scratch/man.err")"
    grep -q "ZEMBROOK_DATA" "$scratch/man.txt" || fail "the manual page does not render"
    keywords=$(sed -n '/^! Command keywords/,/^! /s/^[0-9]*:eng:{\(.*\)}$/\1/p' "$language_file")
    [ -n "$keywords" ] || fail "no command words found in the language file"
    for word in $keywords; do
        grep -qw -- "$word" "$scratch/man.txt" || fail "the manual page lacks the command word $word"
    done
    echo "ok: man -l renders the manual page with every command word"
else
    echo "note: man is not installed, the manual page was not rendered"
fi

# --- zembrook in the terminal ------------------------------------------------------------

# The installed zembrook, started in the empty directory.
program="$installed/bin/zembrook"
run_dir="$scratch/empty"

start_program
expect_at 2 32 "$(message 41)"
type_line 1
expect_at 23 43 "$(message 74)"
type_line quit
expect_end 0 "quit"
echo "ok: the installed zembrook starts from an empty directory"

program_env="ZEMBROOK_DATA='$copy'"
start_program
expect_at 2 32 "Levels from the copied data"
type_line 1
expect_at 23 43 "$(message 74)"
type_line quit
expect_end 0 "quit"
echo "ok: with ZEMBROOK_DATA zembrook uses the copied language file"

[ -z "$(ls -A "$scratch/empty")" ] || fail "zembrook wrote into the working directory: $(ls -A "$scratch/empty")"
expect_unwritten "$data_dir" "$data_before"
echo "ok: nothing was written into the installed data directory"
echo "PASS"
