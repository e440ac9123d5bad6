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
program="$build_dir/zembrook"
language_file="$source_dir/data/zembrook.lan"

SKIP=77   # ctest's skip code for this test
WAIT=15   # seconds to wait for a screen change

if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed"
    exit "$SKIP"
fi
if [ ! -x "$program" ]; then
    echo "FAIL: no program at $program"
    exit 1
fi

export LANG=C.UTF-8 LC_ALL=C.UTF-8
socket="zembrook-e2e-$$"
session="pgn-$$"
scratch=$(mktemp -d)

cleanup() {
    tmux -L "$socket" kill-server >/dev/null 2>&1
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

cp "$language_file" "$scratch/"
if [ -f "$source_dir/data/zembrook.boo" ]; then cp "$source_dir/data/zembrook.boo" "$scratch/"; fi

# --- Reading the language file and the screen --------------------------------

# Text of message n.
message() {
    sed -n "s/^0*$1:[a-z]*:{\(.*\)}\$/\1/p" "$language_file" | head -n 1
}

screen() {
    tmux -L "$socket" capture-pane -p -t "$session"
}

# length characters of a row (1-based) from a column on.
text_at() {
    local row=$1 column=$2 length=$3 line
    line=$(screen | sed -n "${row}p")
    printf '%s' "${line:column-1:length}"
}

fail() {
    echo "FAIL: $*"
    echo "---- screen ----"
    screen
    echo "----------------"
    exit 1
}

# Waits until the text stands at the row and column.
expect_at() {
    local row=$1 column=$2 text=$3
    local deadline=$((SECONDS + WAIT))
    while [ "$(text_at "$row" "$column" "${#text}")" != "$text" ]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "expected '$text' at row $row, column $column"
        sleep 0.1
    done
    echo "ok: row $row, column $column: $text"
}

type_keys() { tmux -L "$socket" send-keys -t "$session" -l "$1"; }
type_line() {
    type_keys "$1"
    tmux -L "$socket" send-keys -t "$session" Enter
}

# Piece letter of a kind, as the board shows it.
letter() {
    local letters
    letters=$(message 2)
    printf '%s' "${letters:$1:1}"
}

# Middle of the cell of a square such as e4, white at the bottom.
square_column() { echo $((5 * ($(printf '%d' "'${1:0:1}") - 97) + 3)); }
square_row() { echo $((23 - 3 * (${1:1:1} - 1))); }

expect_piece() {
    expect_at "$(square_row "$2")" "$(square_column "$2")" "$(letter "$1")"
}
expect_empty() {
    local cell
    cell=$(text_at "$(square_row "$1")" "$(square_column "$1")" 1)
    [ "$cell" != "$(letter "$2")" ] || fail "a piece is still on $1"
}

side_line() { printf '%2d:   %s' "$1" "$2"; }

# Plays a move: the piece must arrive and the move number and side change.
play() {
    local word=$1 kind=$2 square=$3 next_side=$4
    type_line "$word"
    expect_piece "$kind" "$square"
    expect_at 14 43 "$next_side"
    echo "ok: move $word accepted"
}

PAWN=1 ROOK=4 QUEEN=5 KING=6
white=$(message 118)
black=$(message 119)

# --- The game --------------------------------------------------------------------

echo "set -g status off" >"$scratch/tmux.conf"
tmux -L "$socket" -f "$scratch/tmux.conf" new-session -d -x 80 -y 25 -s "$session" -c "$scratch" \
    "'$program'; echo \"EXITED \$?\"; sleep 60" || fail "tmux did not start"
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
type_keys "$fen"
first=$((80 - 43 - ${#prompt}))
expect_at 7 43 "${fen:first:37}"
[ "$(text_at 7 1 40)" = "$board_row7" ] || fail "the FEN's echo ran onto the board"
echo "ok: the FEN's echo stays on the panel"
tmux -L "$socket" send-keys -t "$session" Enter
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
expect_empty e4 $PAWN
play a8=Q+ $QUEEN a8 "$(side_line 3 "$black")"
play Kd7 $KING d7 "$(side_line 4 "$white")"
play Qxd8+ $QUEEN d8 "$(side_line 4 "$black")"
play Kxd8 $KING d8 "$(side_line 5 "$white")"
type_line "$(message 157)"

final_fen="3k3r/8/8/8/8/4p3/8/R4RK1 w - - 0 5"
type_line "$(message 38)"
expect_at 6 43 "$final_fen"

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
expect_at 6 43 "$final_fen"
echo "ok: load reads the PGN file back to the same position"

# The record came back too: taking a move back puts the queen on d8 again.
type_line "$(message 201)"
expect_piece $QUEEN d8
expect_piece $KING d7
echo "ok: the record is the game's own"

type_line "$(message 180)"
deadline=$((SECONDS + WAIT))
until screen | grep -q "EXITED 0"; do
    [ "$SECONDS" -ge "$deadline" ] && fail "the program did not end with exit code 0"
    sleep 0.1
done
echo "PASS"
