#!/usr/bin/env bash
# Alt-X ends the real program at once from every prompt, not only from the
# command line: the level menu, the file name, the board editor, a number
# prompt, the piece-square view, the help screen and the break question.
# Each time the exit status is 0 and the terminal is as it was.
#
# Usage: alt_x_prompts.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

prompt=$(message 121 | sed 's/ *$//')

# Starts the program, answers the level menu, types the command and waits
# for its prompt (message n at the row and column), then sends Alt-X with
# some text typed before it.
alt_x_at() {
    local what=$1 command=$2 row=$3 column=$4 shown=$5
    start_program 30
    expect_at 19 43 "$prompt"
    if [ "$command" = break ]; then
        send_keys C-c
    else
        type_line "$command"
    fi
    expect_at "$row" "$column" "$shown"
    type_text "ab"
    send_keys M-x
    expect_end 0 "$what"
}

# The level menu comes first when no time control is given.
start_program
expect_at 2 32 "$(message 41)"
send_keys M-x
expect_end 0 "the level menu"

alt_x_at "the file name to load" load 6 43 "$(message 63 | sed 's/ *$//')"
alt_x_at "the file name to save" save 6 43 "$(message 63 | sed 's/ *$//')"
alt_x_at "the board editor" edit 7 43 "$(message 64)"
alt_x_at "the depth prompt" depth 6 43 "$(message 150 | sed 's/ *$//')"
alt_x_at "the piece-square view" piecemap 6 43 "$(message 65 | sed 's/ *$//')"
alt_x_at "the help screen" help 23 40 "$(message 73)"
alt_x_at "the break question" break 6 43 "$(message 31 | sed 's/ *$//')"
echo "PASS"
