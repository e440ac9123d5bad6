#!/usr/bin/env bash
# The computer's thinking on the panel with the real program in an 80x25
# tmux window, with the classic search and with the strong one (switched to
# by its command word, and chosen with -S): the depth with its marker, the
# score, the best line from the move played, the nodes searched and the
# move tree's use fill the same rows in the same form; the strong search's
# depth stands also while the thinking is not shown.
#
# Usage: strong_thinking.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

# A message as an anchored pattern of the row it fills: its numbers any
# numbers, its character conversion the marker pattern given.
message_pattern() {
    local text
    text=$(message "$1" | sed 's/ *$//; s/[][\.*^$()+?{}|]/\\&/g')
    text=${text//%ld/-?[0-9]+}
    text=${text//%d/-?[0-9]+}
    printf '^%s$' "${text//%c/${2:-}}"
}

row_text() { text_at "$1" 43 38 | sed 's/ *$//'; }

expect_row_matches() {
    local row=$1 pattern=$2 what=$3
    [[ "$(row_text "$row")" =~ $pattern ]] || fail "$what: row $row reads '$(row_text "$row")'"
    echo "ok: $what: row $row reads '$(row_text "$row")'"
}

# The computer plays the colour on move; waits for the other colour's
# number on row 14 and gives the move the computer played.
computer_moves() {
    local next_side=$1
    type_line "$(message 156)"
    expect_at 14 43 "$next_side" "$REPLY_WAIT"
    local prefix
    prefix=$(message_prefix 84)
    played=$(text_at 17 $((43 + ${#prefix})) 4)
    [[ "$played" =~ ^[a-h][1-8][a-h][1-8]$ ]] || fail "no move after '$prefix': '$played'"
}

# The thinking rows after the computer's move: the depth with a marker of
# the pattern, the score, the line from the move played, the nodes, and the
# move tree's use with the classic search (the strong one keeps its move
# lists outside the tree, and the row stays empty).
expect_thinking() {
    local what=$1 marker=$2 tree_use=$3
    expect_row_matches 4 "$(message_pattern 53 "$marker")" "$what: depth"
    expect_row_matches 5 "$(message_pattern 104)" "$what: score"
    expect_row_matches 8 "^ $played( +[a-h][1-8][a-h][1-8])*$" "$what: the best line"
    expect_row_matches 21 "$(message_pattern 90)" "$what: nodes"
    [[ "$(row_text 21)" =~ ^0[^0-9] ]] && fail "$what: no nodes counted: '$(row_text 21)'"
    expect_row_matches 22 "$tree_use" "$what: the move tree's use"
}

# --- The classic search, then the strong one switched to ------------------------
# One second a move, no book (none in the directory), the thinking shown.

start_program 1
expect_at 14 43 "$(side_line 1 "$white")"
type_line "$(message 178)"
computer_moves "$(side_line 1 "$black")"
expect_thinking "the classic search" "[ .+&-]" "$(message_pattern 81)"

type_line "$(message 242)"
computer_moves "$(side_line 2 "$white")"
expect_thinking "the strong search switched to" "\\." "^$"

type_line "$(message 180)"
expect_end 0 "quit"

# --- The strong search from the command line -----------------------------------
# Without the thinking shown, its depth stands and the rest of the panel
# stays empty, as with the classic search; then shown.

start_program -S 1
expect_at 14 43 "$(side_line 1 "$white")"
computer_moves "$(side_line 1 "$black")"
expect_row_matches 4 "$(message_pattern 53 "\\.")" "-S, the thinking not shown: depth"
for row in 5 8 21 22; do expect_row_matches "$row" "^$" "-S, the thinking not shown"; done

type_line "$(message 178)"
computer_moves "$(side_line 2 "$white")"
expect_thinking "-S" "\\." "^$"

type_line "$(message 180)"
expect_end 0 "quit"
echo "PASS"
