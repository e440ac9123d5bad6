#!/usr/bin/env bash
# Long answers in the real program stay on their row, as the command line
# does: the file-name prompt, the board editor's prompt and the break
# question echo only what fits, and the board's cells below are untouched.
# A book line with a long title and a move that does not fit, reported on
# the status line while the book is compiled, stays off the board too.
#
# Usage: long_answers.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

prompt=$(message 121 | sed 's/ *$//')
long=$(printf 'Z%.0s' $(seq 1 66))

# The board's half of a row (columns 1 to 40).
board_row() { text_at "$1" 1 40; }
# No Z may stand on the board's half of rows 1 to 24.
expect_board_clean() {
    local row
    for row in $(seq 1 24); do
        [[ "$(board_row "$row")" == *Z* ]] && fail "$1: text ran onto the board at row $row"
    done
    echo "ok: $1: the board is untouched"
}
# The echo stops before the row's last column.
expect_last_column_blank() {
    [ -z "$(text_at "$1" 80 1 | tr -d ' ')" ] || fail "row $1 is written up to its last column"
}

# A book whose only line starts with a black move for white, under a title
# far longer than the status line.
{
    echo "!$long$long"
    echo "e7e5 e2e4 d7d5"
} >"$scratch/zembrook.boo"

start_program 40 5
expect_at 19 43 "$prompt"
expect_board_clean "the book's report"
expect_last_column_blank 6

# The file-name prompt: the answer echoes up to the row's last column but one.
type_line load
expect_at 6 43 "$(message 63 | sed 's/ *$//')"
type_text "$long"
answer_column=$((43 + $(message 63 | wc -c) - 1))
expect_at 6 "$answer_column" "${long:0:$((80 - answer_column))}"
expect_last_column_blank 6
expect_board_clean "the file name"
send_keys Enter
expect_at 6 43 "$(message 14)"
expect_board_clean "the file name refused"

# The board editor's prompt: the answer is read at column 67 of row 7.
type_line edit
expect_at 7 43 "$(message 64)"
type_text "$long"
expect_at 7 67 "${long:0:13}"
expect_last_column_blank 7
expect_board_clean "the editor's word"
send_keys Enter
type_line e
expect_at 19 43 "$prompt"
expect_board_clean "the editor left"

# The break question: the answer echoes only as far as the row goes.
send_keys C-c
expect_at 6 43 "$(message 31 | sed 's/ *$//')"
type_text "$long"
question_end=$((43 + $(message 31 | wc -c) - 1))
expect_at 6 "$question_end" "${long:0:$((80 - question_end))}"
expect_last_column_blank 6
expect_board_clean "the break answer"
send_keys Enter
type_line quit
expect_end 0 quit
echo "PASS"
