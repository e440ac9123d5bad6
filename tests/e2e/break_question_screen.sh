#!/usr/bin/env bash
# The break question in the real program, answered no, leaves the screen as
# it was: the level menu's row, the file-name prompt with the name typed so
# far (which then goes on), and the board editor's row come back. The FEN
# shown on the last row stays through the question, until the next command.
#
# Usage: break_question_screen.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

question=$(message 31 | sed 's/ *$//')

# Ctrl-C, the question on the status line, the answer no.
answer_no() {
    send_keys C-c
    expect_at 6 43 "$question"
    type_line no
}

# Waits until the cursor stands at the row and column (1-based).
expect_cursor() {
    local expected="$(($2 - 1)),$(($1 - 1))" deadline=$((SECONDS + WAIT))
    until [ "$(tmux -L "$socket" display -p -t "$session" '#{cursor_x},#{cursor_y}')" = "$expected" ]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "$3: the cursor is not back at row $1, column $2"
        sleep 0.1
    done
    echo "ok: $3: the cursor is back at row $1, column $2"
}

start_program
level=$(message 20)
expect_at 6 20 "$level"
answer_no
expect_row_rest 6 20 "$level" "the level menu"
level_prompt=$(message_prefix 62)
expect_cursor 17 $((20 + ${#level_prompt})) "the level menu"
type_line 1

# The FEN stands whole on the last row.
start_fen="rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
type_line showfen
expect_at 25 1 "$start_fen"
answer_no
expect_row_rest 25 1 "$start_fen" "the FEN"
type_line e2e5
expect_at 6 43 "$(message 76)"
expect_row_rest 25 1 "" "the next command took the FEN away"

# The file-name prompt with a name begun.
type_line save
prompt=$(message 63)
expect_at 6 43 "${prompt% }"
type_text abc
expect_at 6 43 "${prompt}abc"
answer_no
expect_row_rest 6 43 "${prompt}abc" "the file-name prompt"
expect_cursor 6 $((43 + ${#prompt} + 3)) "the file-name prompt"
type_line def
expect_at 6 43 "$(message 70)"
[ -s "$scratch/abcdef" ] || fail "the game was not saved as abcdef"
echo "ok: the name typed before and after the question named the file"

# The board editor's row of the colour being placed.
type_line edit
placing=$(printf "$(message 60)" "$white")
expect_at 6 43 "$placing"
answer_no
expect_row_rest 6 43 "$placing" "the board editor"
expect_cursor 7 67 "the board editor"
type_line e
expect_at 19 43 "$(message 121 | sed 's/ *$//')"

type_line quit
expect_end 0 quit
echo "PASS"
