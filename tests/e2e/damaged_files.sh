#!/usr/bin/env bash
# Damaged files in the real program: a compiled book that cannot be read is
# named on the status line at start and the program plays on without it; a
# game file cut after a move line or with a move changed, and a PGN file cut
# in its tags or holding tags only, are refused with their message and the
# game in progress is kept.
#
# Usage: damaged_files.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

# A command that asks for a file name, answered.
load_file() {
    type_line "$1"
    expect_at 6 43 "$(message 63 | sed 's/ *$//')"
    type_line "$2"
}

# A damaged compiled book in the first data place; the installed book serves.
echo "junk" >"$scratch/zembrook.bin"
start_program 40 5
expect_at 6 43 "$(printf "$(message 226)" zembrook.bin)"
type_line e4
expect_at 14 43 "$(side_line 2 "$white")" "$REPLY_WAIT"
expect_piece "$PAWN" e4
echo "ok: the book was named and the game goes on"

type_line save
type_line game.sav
expect_at 6 43 "$(message 70)"
[ "$(saved_moves game.sav | wc -l)" = 2 ] || fail "the saved game has not two moves: $(saved_moves game.sav)"
head -n -1 "$scratch/game.sav" >"$scratch/cut.sav"
sed '18s/^e2e4/e2e3/' "$scratch/game.sav" >"$scratch/changed.sav"
printf '[' >"$scratch/bracket.pgn"
printf '[Event "club night"]\n[Site "here"]\n' >"$scratch/tags.pgn"
for refused in "cut.sav 16" "changed.sav 16" "bracket.pgn 57" "tags.pgn 16"; do
    set -- $refused
    load_file load "$1"
    expect_at 6 43 "$(message "$2")"
    expect_piece "$PAWN" e4
    expect_at 14 43 "$(side_line 2 "$white")"
    echo "ok: $1 refused with message $2, the game kept"
done

# The game goes on where it was, and the whole file still loads.
type_line d4
expect_at 14 43 "$(side_line 3 "$white")" "$REPLY_WAIT"
load_file load game.sav
expect_at 14 43 "$(side_line 2 "$white")"
expect_no_piece "$PAWN" d4
echo "ok: the whole game file loads"
