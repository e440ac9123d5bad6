#!/usr/bin/env bash
# Plays a short game with the real program in an 80x25 tmux window and
# checks the screen at the rows and columns where the program writes:
# the level menu, the board, line editing, moves in every accepted form,
# rejected moves with their messages, the computer's reply with the clocks
# running, the hint, the help screen and quit.
#
# Usage: play_game.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"
cp "$source_dir/data/zembrook.boo" "$scratch/"

# Types a word that must be refused with the message on the status line.
refuse() {
    local word=$1 shown=$2
    type_line "$word"
    expect_at 6 43 "$(message "$shown")"
    echo "ok: $word refused with message $shown"
}

# --- The game --------------------------------------------------------------------

start_program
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

refuse e2e5 76
# The hint of a new game; then a line too long for the row, which must not
# be echoed onto the board below it.
type_line hint
expect_at 6 43 "$(message 198)e2e3"
below=$(text_at 20 1 40)
refuse "$(printf 'x%.0s' $(seq 1 60))" 76
[ "$(text_at 20 1 40)" = "$below" ] || fail "a long line ran onto the board"
echo "ok: a long line stays on its row"

# Force mode: both sides typed here, every form of move; Backspace mends a typo.
type_line force
type_text "e2e5"
send_keys BSpace
play 4 $PAWN e4 "$(side_line 1 "$black")"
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
# With 150 moves to go in its five minutes it thinks about a second, enough
# for the clock, which counts whole seconds, to run.
type_line force
type_line "setclock 0 150"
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

# The help screen waits for Enter, then the board comes back.
type_line help
expect_at 23 40 "$(message 73)"
send_keys Enter
expect_piece 4 a1
echo "ok: help screen shown and left"

type_line quit
expect_end 0 "quit"
echo "PASS"
