#!/usr/bin/env bash
# The board in colour with the real program in an 80x25 tmux window: the
# colour word (in every language) and the -C option turn the board's cells
# to colours (background colours for the squares, letter colours for the
# men, read with the escapes tmux keeps), the shading comes back with the
# word, and NO_COLOR or a dumb terminal keeps the shading, as the help
# screen and the status line say.
#
# Usage: board_colours.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

ESC=$'\e'
LIGHT=$'\u2591'
DARK=$'\u2593'

# A row of the screen with the escapes of its colours, from the row's start.
row_escapes() { tmux -L "$socket" capture-pane -p -e -N -S $(($1 - 1)) -E $(($1 - 1)) -t "$session"; }

# The 40 columns of the board on a row, as text.
board_text() { text_at "$1" 1 40; }

# Waits until the board shows colours: green and brown squares on rank 8's
# row of men, black letters there, bright white letters on rank 1's, and no
# shade left on the board.
expect_colours() {
    local what=$1 deadline=$((SECONDS + WAIT)) row
    until [[ $(row_escapes 2) == *"$ESC[42m"* && $(row_escapes 2) == *"$ESC[43m"* &&
        $(row_escapes 2) == *"$ESC[30m"* && $(row_escapes 2) != *"$ESC[97m"* &&
        $(row_escapes 23) == *"$ESC[97m"* ]]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "$what: the board is not in colour"
        sleep 0.1
    done
    for row in $(seq 1 24); do
        [[ $(board_text "$row") != *"$LIGHT"* && $(board_text "$row") != *"$DARK"* ]] ||
            fail "$what: a shade is left on row $row"
    done
    expect_piece $ROOK a8
    expect_piece $KING e1
    echo "ok${language:+ ($language)}: $what: the board is in colour"
}

# Waits until the board is shaded, with no colour escape in its rows.
expect_shaded() {
    local what=$1 deadline=$((SECONDS + WAIT)) row
    until [[ $(board_text 1) == *"$LIGHT"* && $(board_text 1) == *"$DARK"* ]]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "$what: the board is not shaded"
        sleep 0.1
    done
    for row in 1 2 23 24; do
        [[ $(row_escapes "$row") != *"$ESC[4"[0-7]m* && $(row_escapes "$row") != *"$ESC[97m"* ]] ||
            fail "$what: row $row has colours: $(row_escapes "$row" | cat -v)"
    done
    expect_piece $ROOK a8
    echo "ok${language:+ ($language)}: $what: the board is shaded"
}

# The help screen's last row with the setting, then back to the board.
expect_help_setting() {
    local setting=$1 line
    line=$(message 230)
    type_line "$(message 166)"
    expect_at 25 10 "${line/\%s/$setting}"
    send_keys Enter
    expect_at 19 43 "$(message 121 | sed 's/ *$//')"
}

quit_program() {
    type_line "$(message 180)"
    expect_end 0 "$1"
}

# NO_COLOR may come from the caller's environment; empty, it asks nothing.
program_env="NO_COLOR="

# Shaded by default; the word turns the colours on, a new game keeps them,
# the word turns them off again.
start_program 5
expect_shaded "at start"
expect_help_setting "$(message 93)"
type_line "$(message 231)"
expect_colours "the colour word"
type_line "$(message 172)"
expect_colours "a new game"
expect_help_setting "$(message 92)"
expect_colours "after the help screen"
type_line "$(message 231)"
expect_shaded "the colour word again"
quit_program "colours off"

# The option: in colour from the start.
start_program -C 5
expect_colours "the -C option"
quit_program "the -C option"

# NO_COLOR or a dumb terminal: the shading stays, the help screen says why,
# and so does the status line for the word.
for setting in "NO_COLOR=1" "TERM=dumb"; do
    program_env=$setting
    start_program -C 5
    expect_shaded "$setting with -C"
    expect_help_setting "$(message 233)"
    type_line "$(message 231)"
    expect_at 6 43 "$(message 232)"
    expect_shaded "$setting with the colour word"
    quit_program "$setting"
done

# The word of every other language.
program_env="NO_COLOR="
for language in deu fra; do
    start_program -L "$language" 5
    expect_shaded "at start"
    type_line "$(message 231)"
    expect_colours "the colour word $(message 231)"
    quit_program "the colour word"
done
echo "PASS"
