#!/usr/bin/env bash
# The commands that hand the turn to the computer (go, change, switch, white,
# black, both, and force mode ending) in the real program: the computer
# always plays the colour on move, the panel names the colour on move and
# who plays which, and the saved game never has a side moving twice.
#
# Usage: color_commands.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

computer=$(message 218)
user=$(message 74)
prompt=$(message 121 | sed 's/ *$//')

# The labels beside the board: white's at row 23, black's at row 2.
expect_labels() {
    local white_label=$1 black_label=$2
    expect_at 23 43 "$(printf '%-17s' "$white_label")"
    expect_at 2 43 "$(printf '%-17s' "$black_label")"
}

# Saves the game under the name and checks its number of moves; the moves
# given as ranks (1-2 for white's first moves, 7-8 for black's) must start
# there: "w" for a white move, "b" for a black one, "-" for any.
expect_saved() {
    local name=$1 count=$2 colors=$3 i line rank
    type_line save
    type_line "$name"
    expect_at 6 43 "$(message 70)"
    [ "$(saved_moves "$name" | wc -l)" = "$count" ] || fail "$name holds $(saved_moves "$name" | wc -l) moves, not $count"
    for ((i = 0; i < ${#colors}; i++)); do
        line=$(saved_moves "$name" | sed -n "$((i + 1))p")
        rank=${line:1:1}
        case "${colors:i:1}" in
        w) [[ "$rank" == [12] ]] || fail "move $((i + 1)) of $name is no white move: $line" ;;
        b) [[ "$rank" == [78] ]] || fail "move $((i + 1)) of $name is no black move: $line" ;;
        esac
    done
    echo "ok: $name: $count moves by the right colours ($colors)"
}

new_game() {
    type_line new
    expect_at 14 43 "$(side_line 1 "$white")"
    expect_labels "$user" "$computer"
}

# Sets the search's depth limit (34: none below the program's own).
set_depth() {
    type_line depth
    expect_at 6 43 "$(message 150 | sed 's/ *$//')"
    type_line "$1"
    expect_at 19 43 "$prompt"
}

# One second per move, no opening book: every computer move is searched, to
# a depth of 3 until the last test, so that no search takes long.
start_program 1
expect_at 19 43 "$prompt"
expect_at 14 43 "$(side_line 1 "$white")"
set_depth 3

# go at the start: the computer takes white, which is on move.
type_line go
expect_at 14 43 "$(side_line 1 "$black")" "$REPLY_WAIT"
expect_labels "$computer" "$user"
expect_saved go.sav 1 w

# Force mode ended with black on move: go plays black's move, not a second white one.
new_game
type_line force
type_line e2e4
expect_at 14 43 "$(side_line 1 "$black")"
type_line force
type_line go
expect_at 14 43 "$(side_line 2 "$white")" "$REPLY_WAIT"
expect_labels "$user" "$computer"
expect_saved force-go.sav 2 wb

# white with white on move after force-mode moves: the computer moves at once.
new_game
type_line force
type_line e4
type_line e5
expect_at 14 43 "$(side_line 2 "$white")"
type_line force
type_line white
expect_at 14 43 "$(side_line 2 "$black")" "$REPLY_WAIT"
expect_labels "$computer" "$user"
expect_saved force-white.sav 3 wbw

# black with white on move: the user goes on with white, the computer answers.
new_game
type_line black
# The echo of the next move shows the program reading the user's line again,
# after whatever black did: the computer did not move.
type_text e4
expect_at 19 43 "$(message 121)e4"
expect_at 14 43 "$(side_line 1 "$white")"
send_keys Enter
expect_at 14 43 "$(side_line 2 "$white")" "$REPLY_WAIT"
expect_saved black.sav 2 wb

# change with white on move: the computer takes white and moves.
type_line change
expect_at 14 43 "$(side_line 2 "$black")" "$REPLY_WAIT"
expect_labels "$computer" "$user"
expect_saved change.sav 3 wb-

# switch at the start: the computer takes white and moves.
new_game
type_line switch
expect_at 14 43 "$(side_line 1 "$black")" "$REPLY_WAIT"
expect_labels "$computer" "$user"
expect_saved switch.sav 1 w

# both, stopped by a key during its first search, which shows its first
# depth and then has its second to run: the user is on move after the
# computer's moves for both colours, and the panel names the colour.
set_depth 34
new_game
expect_row_rest 4 43 "" "the thinking panel of the new game"
type_line both
expect_at 4 43 "$(message_prefix 53)"
send_keys Enter
expect_at 19 43 "$prompt" "$REPLY_WAIT"
type_line save
type_line both.sav
expect_at 6 43 "$(message 70)"
plies=$(saved_moves both.sav | wc -l)
[ "$plies" -ge 2 ] || fail "both played $plies moves"
on_move=$white
[ $((plies % 2)) = 1 ] && on_move=$black
expect_at 14 43 "$(side_line $((plies / 2 + 1)) "$on_move")"
expect_saved both.sav "$plies" wb

type_line quit
expect_end 0 quit
echo "PASS"
