#!/usr/bin/env bash
# Plays a game in standard notation with the real program in an 80x25 tmux
# window: a position typed as a FEN (its echo stays on the panel), castling
# with capitals, captures with x, en passant and a promotion with =Q in force
# mode; the FEN shown by showfen; the game written with pgn, a new game, and
# the PGN file read back by load to the same position and record.
#
# Usage: pgn_game.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"
cp "$source_dir/data/zembrook.boo" "$scratch/"

# --- The game --------------------------------------------------------------------

start_program
size=$(tmux -L "$socket" display-message -p -t "$session" '#{pane_width}x#{pane_height}')
[ "$size" = "80x25" ] || fail "the window is $size, not 80x25"

expect_at 2 32 "$(message 41)"
type_line 1
expect_at 14 43 "$(side_line 1 "$white")"

# A FEN typed at its prompt: the echo goes on in the panel's next row, not
# onto the board.
fen="r3k2r/P7/8/8/3p4/8/4P3/R3K2R w KQkq - 0 1"
type_line "$(message 43)"
prompt=$(message 45)
expect_at 6 43 "${prompt% }"
board_row7=$(text_at 7 1 40)
type_text "$fen"
first=$((80 - 43 - ${#prompt}))
expect_at 7 43 "${fen:first:37}"
[ "$(text_at 7 1 40)" = "$board_row7" ] || fail "the FEN's echo ran onto the board"
echo "ok: the FEN's echo stays on the panel"
send_keys Enter
expect_piece $PAWN a7
expect_piece $PAWN d4
expect_piece $ROOK h8
expect_at 14 43 "$(side_line 1 "$white")"

# Force mode: both sides typed here, in standard notation.
type_line "$(message 157)"
play O-O $KING g1 "$(side_line 1 "$black")"
expect_piece $ROOK f1
play O-O-O $KING c8 "$(side_line 2 "$white")"
expect_piece $ROOK d8
play e4 $PAWN e4 "$(side_line 2 "$black")"
play dxe3 $PAWN e3 "$(side_line 3 "$white")"
expect_no_piece $PAWN e4
play a8=Q+ $QUEEN a8 "$(side_line 3 "$black")"
play Kd7 $KING d7 "$(side_line 4 "$white")"
play Qxd8+ $QUEEN d8 "$(side_line 4 "$black")"
play Kxd8 $KING d8 "$(side_line 5 "$white")"
type_line "$(message 157)"

final_fen="3k3r/8/8/8/8/4p3/8/R4RK1 w - - 0 5"
type_line "$(message 38)"
expect_at 25 1 "$final_fen"

# The game written as PGN.
type_line "$(message 30)"
expect_at 6 43 "$(message 36 | sed 's/ *$//')"
type_line game.pgn
expect_at 6 43 "$(message 70)"
grep -qxF '[FEN "'"$fen"'"]' "$scratch/game.pgn" || fail "no FEN tag in the PGN file"
grep -qxF '1. O-O O-O-O 2. e4 dxe3 3. a8=Q+ Kd7 4. Qxd8+ Kxd8 *' "$scratch/game.pgn" ||
    fail "the PGN file's moves: $(cat "$scratch/game.pgn")"
echo "ok: the game is written as PGN"

# A new game, then the PGN file read back.
type_line "$(message 172)"
expect_piece $PAWN e2
expect_piece $KING e8
type_line "$(message 160)"
expect_at 6 43 "$(message 63 | sed 's/ *$//')"
type_line game.pgn
expect_piece $KING d8
expect_piece $PAWN e3
expect_piece $KING g1
type_line "$(message 38)"
expect_at 25 1 "$final_fen"
echo "ok: load reads the PGN file back to the same position"

# The record came back too: taking a move back puts the queen on d8 again.
type_line "$(message 201)"
expect_piece $QUEEN d8
expect_piece $KING d7
echo "ok: the record is the game's own"

# A FEN with its move counters and an en-passant square: showfen gives it
# back whole on one line, the capture is played, and the PGN numbers its
# moves from the FEN's move number.
counted_fen="4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 30"
type_line "$(message 43)"
type_line "$counted_fen"
expect_piece $PAWN d5
type_line "$(message 38)"
expect_at 25 1 "$counted_fen"
type_line "$(message 157)"
[ -z "$(text_at 25 1 80 | tr -d ' ')" ] || fail "the FEN stayed on the last row after the next command"
play exd6 $PAWN d6 "$(side_line 30 "$black")"
expect_no_piece $PAWN d5
play Kd7 $KING d7 "$(side_line 31 "$white")"
type_line "$(message 38)"
expect_at 25 1 "8/3k4/3P4/8/8/8/8/4K3 w - - 1 31"
type_line "$(message 30)"
type_line counted.pgn
expect_at 6 43 "$(message 70)"
grep -qxF '[FEN "'"$counted_fen"'"]' "$scratch/counted.pgn" || fail "no FEN tag: $(cat "$scratch/counted.pgn")"
grep -qxF '30. exd6 Kd7 *' "$scratch/counted.pgn" || fail "the moves of counted.pgn: $(cat "$scratch/counted.pgn")"
echo "ok: a FEN's counters and en-passant square are kept, on the screen and in the PGN"

type_line "$(message 180)"
expect_end 0 "the quit word"
echo "PASS"
