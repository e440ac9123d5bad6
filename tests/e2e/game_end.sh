#!/usr/bin/env bash
# The end of a game with the real program in an 80x25 tmux window, in every
# language: a draw reached by the user's move or by the computer's, and a
# mate typed in force mode, end the game with its reason on the game-end row
# and the status line; the program stays, refuses further moves, and the
# game can still be saved and taken back; quit then ends it.
#
# Usage: game_end.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

# The game-end row is blank: the game goes on.
expect_no_end() {
    [ -z "$(text_at 24 43 38 | tr -d ' ')" ] || fail "the game-end row is not blank"
}

# Starts a game from a FEN typed at the setfen prompt.
set_fen() {
    type_line "$(message 43)"
    expect_at 6 43 "$(message 45 | sed 's/ *$//')"
    type_line "$1"
    expect_at 14 43 "$(side_line "$2" "$3")"
    expect_no_end
}

# The game's end stands on the game-end row and on the status line, and the
# program is still running.
expect_game_end() {
    local text=$1
    expect_at 24 43 "$text" "$REPLY_WAIT"
    expect_at 6 43 "$text"
    [ -e "$scratch/status" ] && fail "the program ended at the game's end"
    echo "ok ($language): the game ends with '$text' and the program waits"
}

draw_text() { message 56 | sed "s/%s/$(message "$1")/"; }

refuse_move() {
    type_line "$1"
    expect_at 6 43 "$(message 76)"
    echo "ok ($language): $1 refused after the game's end"
}

for language in eng deu fra; do
    white=$(message 118)
    black=$(message 119)
    king=$(letter $KING)
    queen=$(letter $QUEEN)
    rook=$(letter $ROOK)
    rm -f "$scratch/end.sav"
    start_program -L "$language" 40 5
    expect_at 14 43 "$(side_line 1 "$white")"

    # The user's move stalemates the computer.
    set_fen "k7/8/1K6/8/8/8/8/2Q5 w - - 0 1" 1 "$white"
    type_line "${queen}c7"
    expect_piece $QUEEN c7
    expect_game_end "$(draw_text 87)"
    refuse_move "${king}b5"
    # The game is saved after its end, then the last move is taken back and
    # play goes on.
    type_line "$(message 189)"
    expect_at 6 43 "$(message 63 | sed 's/ *$//')"
    type_line end.sav
    expect_at 6 43 "$(message 70)"
    [ -s "$scratch/end.sav" ] || fail "no game file written after the game's end"
    type_line "$(message 201)"
    expect_piece $QUEEN c1
    expect_at 14 43 "$(side_line 1 "$white")"
    expect_no_end
    type_line "${queen}c7"
    expect_game_end "$(draw_text 87)"

    # The user's capture leaves bare kings.
    set_fen "8/8/8/4k3/8/8/1q6/K7 w - - 0 1" 1 "$white"
    type_line "${king}xb2"
    expect_piece $KING b2
    expect_game_end "$(draw_text 88)"
    refuse_move "${king}c2"

    # The computer's only move takes the last rook.
    set_fen "k7/8/8/8/8/8/1R6/K7 w - - 0 1" 1 "$white"
    type_line "${rook}b7"
    expect_piece $KING b7
    expect_game_end "$(draw_text 88)"
    refuse_move "${king}a2"

    # A mate typed in force mode is announced as in play.
    set_fen "k7/8/1K6/8/8/8/8/2Q5 w - - 0 1" 1 "$white"
    type_line "$(message 157)"
    type_line "${queen}c8"
    expect_piece $QUEEN c8
    expect_game_end "$(message 95)"
    refuse_move "${king}b7"

    type_line "$(message 180)"
    expect_end 0 "quit after the game's end"
done
echo "PASS"
