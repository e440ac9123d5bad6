#!/usr/bin/env bash
# The break key at the prompt after the computer has moved: the first Ctrl-C
# asks whether to quit, also while the computer thinks on the user's time.
# Answered no, the next one asks again, and the quit word ends the program
# with the terminal restored.
#
# Usage: break_after_computer_move.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

question=$(message 31 | sed 's/ *$//')

# One second a move and no book, so that the computer searches; it plays
# white. -a: it thinks on the user's time once it has moved.
for options in "" "-a"; do
    start_program $options 1
    expect_at 14 43 "$(side_line 1 "$white")"
    type_line white
    expect_at 14 43 "$(side_line 1 "$black")" "$REPLY_WAIT"
    echo "ok ($options): the computer moved"

    send_keys C-c
    expect_at 6 43 "$question"
    echo "ok ($options): the first break after the computer's move asks"
    type_line no
    expect_row_rest 6 43 "" "the question answered no"

    send_keys C-c
    expect_at 6 43 "$question"
    type_line "$(message 210)"
    expect_end 0 "the quit word"
done
echo "PASS"
