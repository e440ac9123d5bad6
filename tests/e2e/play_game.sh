#!/usr/bin/env bash
# Plays a short game with the real program in an 80x25 tmux window and
# checks the screen at the rows and columns where the program writes:
# the level menu, the board, moves in every accepted form, rejected moves
# with their messages, the computer's reply with the clocks running, the
# hint and quit.
#
# Usage: play_game.sh <build dir> <source dir>
set -uo pipefail

build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
program="$build_dir/zembrook"
language_file="$source_dir/data/zembrook.lan"

SKIP=77        # ctest's skip code for this test
WAIT=15        # seconds to wait for a screen change
REPLY_WAIT=40  # seconds to wait for the computer's move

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
session="play-$$"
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
# Text of message n up to its first conversion.
message_prefix() {
    local text
    text=$(message "$1")
    printf '%s' "${text%%\%*}"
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
    local row=$1 column=$2 text=$3 timeout=${4:-$WAIT}
    local deadline=$((SECONDS + timeout))
    while [ "$(text_at "$row" "$column" "${#text}")" != "$text" ]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "expected '$text' at row $row, column $column"
        sleep 0.1
    done
    echo "ok: row $row, column $column: $text"
}

# Types a line and Enter.
type_line() {
    tmux -L "$socket" send-keys -t "$session" -l "$1"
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

# The piece letter stands in the square's cell.
expect_piece() {
    expect_at "$(square_row "$2")" "$(square_column "$2")" "$(letter "$1")"
}

# Plays a move: the piece must arrive and the move number and side change.
play() {
    local word=$1 kind=$2 square=$3 next_side=$4
    type_line "$word"
    expect_piece "$kind" "$square"
    expect_at 14 43 "$next_side"
    echo "ok: move $word accepted"
}

# Types a word that must be refused with the message on the status line.
refuse() {
    local word=$1 shown=$2
    type_line "$word"
    expect_at 6 43 "$(message "$shown")"
    echo "ok: $word refused with message $shown"
}

PAWN=1 KNIGHT=2 BISHOP=3 KING=6
white=$(message 118)
black=$(message 119)
side_line() { printf '%2d:   %s' "$1" "$2"; }

# --- The game --------------------------------------------------------------------

echo "set -g status off" >"$scratch/tmux.conf"
tmux -L "$socket" -f "$scratch/tmux.conf" new-session -d -x 80 -y 25 -s "$session" -c "$scratch" \
    "'$program'; echo \"EXITED \$?\"; sleep 60" || fail "tmux did not start"
size=$(tmux -L "$socket" display-message -p -t "$session" '#{pane_width}x#{pane_height}')
[ "$size" = "80x25" ] || fail "the window is $size, not 80x25"

# Without a time control the program asks for the level first.
expect_at 2 32 "$(message 41)"
for i in $(seq 0 9); do expect_at $((4 + i)) 20 "$(message $((18 + i)))"; done
expect_at 17 20 "$(message_prefix 62 | sed 's/ *$//')"
type_line 1

# The board with the coordinates, the labels and the prompt.
expect_at 23 2 " $(letter 4) "
expect_at 20 23 "$(letter $PAWN)"
expect_at 24 5 "a"
expect_at 22 1 "1"
expect_at 2 43 "$(message 218)"
expect_at 23 43 "$(message 74)"
expect_at 19 43 "$(message 121 | sed 's/ *$//')"
expect_at 14 43 "$(side_line 1 "$white")"

# Force mode: both sides typed here, every form of move.
refuse e2e5 76
type_line force
play e4 $PAWN e4 "$(side_line 1 "$black")"
play e7e5 $PAWN e5 "$(side_line 2 "$white")"
play d3 $PAWN d3 "$(side_line 2 "$black")"
play Bb4 $BISHOP b4 "$(side_line 3 "$white")"
refuse Nf3 77   # the king is in check from b4
play c3 $PAWN c3 "$(side_line 3 "$black")"
play Bbc5 $BISHOP c5 "$(side_line 4 "$white")"
play Nf3 $KNIGHT f3 "$(side_line 4 "$black")"
play N8c6 $KNIGHT c6 "$(side_line 5 "$white")"
refuse Nd2 32   # both knights reach d2
play Nbd2 $KNIGHT d2 "$(side_line 5 "$black")"
play g8f6 $KNIGHT f6 "$(side_line 6 "$white")"
play Be2 $BISHOP e2 "$(side_line 6 "$black")"
play "$(message 5)" $KING g8 "$(side_line 7 "$white")"
expect_piece 4 f8
play "$(message 7)" $KING g1 "$(side_line 7 "$black")"
expect_piece 4 f1

# Force mode off: the computer answers for white with its clock running.
type_line force
type_line d6
expect_piece $PAWN d6
expect_at 17 43 "$(message_prefix 84)" "$REPLY_WAIT"
expect_at 14 43 "$(side_line 8 "$black")"
prefix=$(message_prefix 84)
reply=$(text_at 17 $((43 + ${#prefix})) 4)
[[ "$reply" =~ ^[a-h][1-8][a-h][1-8]$ ]] || fail "no move after '$prefix': '$reply'"
clock=$(text_at 23 60 6)
[[ "$clock" =~ ^[0-9]+:[0-5][0-9] ]] || fail "no clock beside white's label: '$clock'"
[[ "$clock" == 5:00* ]] && fail "white's clock did not run: '$clock'"
echo "ok: the computer moved; its clock shows $clock"

# The hint, then quit.
type_line hint
hint=$(message 198)
none=$(message 223)
deadline=$((SECONDS + WAIT))
until [ "$(text_at 6 43 "${#hint}")" = "$hint" ] || [ "$(text_at 6 43 "${#none}")" = "$none" ]; do
    [ "$SECONDS" -ge "$deadline" ] && fail "no hint on the status line"
    sleep 0.1
done
echo "ok: hint shown: $(text_at 6 43 38)"

type_line quit
deadline=$((SECONDS + WAIT))
until screen | grep -q "EXITED 0"; do
    [ "$SECONDS" -ge "$deadline" ] && fail "the program did not end with exit code 0"
    sleep 0.1
done
echo "ok: quit ends the program with exit code 0"
echo "PASS"
