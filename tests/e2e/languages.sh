#!/usr/bin/env bash
# Plays in German and in French with the real program in an 80x25 tmux
# window: the level menu, moves typed with the language's piece letters, the
# help screen (every row where it belongs, letters outside ASCII one cell
# each), a game saved, a new game and the saved game loaded back, and the
# quit word.
#
# Usage: languages.sh <build dir> <source dir>
set -uo pipefail

build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
program="$build_dir/zembrook"
language_file="$source_dir/data/zembrook.lan"

SKIP=77   # ctest's skip code for this test
WAIT=15   # seconds to wait for a screen change

if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed"
    exit "$SKIP"
fi
if [ ! -x "$program" ]; then
    echo "FAIL: no program at $program"
    exit 1
fi

# A UTF-8 locale, so that the shell counts characters, as the screen does.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
socket="zembrook-languages-$$"
scratch=$(mktemp -d)

cleanup() {
    tmux -L "$socket" kill-server >/dev/null 2>&1
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

cp "$language_file" "$scratch/"
if [ -f "$source_dir/data/zembrook.boo" ]; then cp "$source_dir/data/zembrook.boo" "$scratch/"; fi

language=""   # the language being played
session=""

# --- Reading the language file and the screen --------------------------------

# Text of message n in the language being played, without a final line feed.
message() {
    local text
    text=$(sed -n "s/^0*$1:$language:{\(.*\)}\$/\1/p" "$language_file" | head -n 1)
    printf '%s' "${text%\\n}"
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
    echo "FAIL ($language): $*"
    echo "---- screen ----"
    screen
    echo "----------------"
    exit 1
}

# Waits until the text stands at the row and column.
expect_at() {
    local row=$1 column=$2 text=$3
    local deadline=$((SECONDS + WAIT))
    while [ "$(text_at "$row" "$column" "${#text}")" != "$text" ]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "expected '$text' at row $row, column $column"
        sleep 0.1
    done
    echo "ok ($language): row $row, column $column: $text"
}

type_line() {
    tmux -L "$socket" send-keys -t "$session" -l "$1"
    tmux -L "$socket" send-keys -t "$session" Enter
}

# Piece letter of a kind, as the board shows it and as moves are typed.
letter() {
    local letters
    letters=$(message 2)
    printf '%s' "${letters:$1:1}"
}

# Middle of the cell of a square such as e4, white at the bottom.
square_column() { echo $((5 * ($(printf '%d' "'${1:0:1}") - 97) + 3)); }
square_row() { echo $((23 - 3 * (${1:1:1} - 1))); }

expect_piece() {
    expect_at "$(square_row "$2")" "$(square_column "$2")" "$(letter "$1")"
}
# The square shows no piece of the kind (the screen has been redrawn already).
expect_no_piece() {
    local shown
    shown=$(text_at "$(square_row "$2")" "$(square_column "$2")" 1)
    [ "$shown" != "$(letter "$1")" ] || fail "a piece is still on $2"
}
# Nothing but blanks from a column to the end of the row (the pane drops
# trailing blanks).
expect_blank() {
    local row=$1 column=$2
    [ -z "$(text_at "$row" "$column" 80 | tr -d ' ')" ] || fail "row $row is not blank from column $column"
}

side_line() { printf '%2d:   %s' "$1" "$2"; }

# Plays a move: the piece must arrive and the side to move change.
play() {
    local word=$1 kind=$2 square=$3 next_side=$4
    type_line "$word"
    expect_piece "$kind" "$square"
    expect_at 14 43 "$next_side"
}

PAWN=1 KNIGHT=2 BISHOP=3 ROOK=4
HELP_LINES=(158 86 128 173 174 130 170 200 153 194 202 149 177 188 181 144)

# --- One game in a language ------------------------------------------------------

play_language() {
    language=$1
    session="play-$language-$$"
    local white black knight bishop
    white=$(message 118)
    black=$(message 119)
    knight=$(letter $KNIGHT)
    bishop=$(letter $BISHOP)
    rm -f "$scratch/partie.sav"

    tmux -L "$socket" -f "$scratch/tmux.conf" new-session -d -x 80 -y 25 -s "$session" -c "$scratch" \
        "'$program' -L $language; echo \"EXITED \$?\"; sleep 60" || fail "tmux did not start"

    # The level menu, then the board of a new game.
    expect_at 2 32 "$(message 41)"
    for i in $(seq 0 9); do expect_at $((4 + i)) 20 "$(message $((18 + i)))"; done
    expect_at 17 20 "$(message_prefix 62 | sed 's/ *$//')"
    type_line 1
    expect_at 2 43 "$(message 218)"
    expect_at 23 43 "$(message 74)"
    expect_at 14 43 "$(side_line 1 "$white")"
    expect_piece $KNIGHT g1
    expect_piece $ROOK a8

    # Both sides typed by hand, with the language's piece letters.
    type_line "$(message 157)"
    play e4 $PAWN e4 "$(side_line 1 "$black")"
    play e5 $PAWN e5 "$(side_line 2 "$white")"
    play "${knight}f3" $KNIGHT f3 "$(side_line 2 "$black")"
    play "${knight}c6" $KNIGHT c6 "$(side_line 3 "$white")"
    play "${bishop}c4" $BISHOP c4 "$(side_line 3 "$black")"
    play "${bishop}c5" $BISHOP c5 "$(side_line 4 "$white")"
    echo "ok ($language): moves typed with the letters $(message 2)"

    # The help screen: every line on its own row from the left edge, and the
    # settings at their columns after the letters outside ASCII.
    type_line "$(message 166)"
    expect_at 1 1 "$(message 40)"
    expect_at 2 1 "$(printf -- '-%.0s' $(seq 1 64))"
    expect_blank 2 65
    # A line feed inside a help text starts the next row.
    local row=3 n line
    for n in "${HELP_LINES[@]}"; do
        while IFS= read -r line; do
            expect_at $row 1 "$line"
            row=$((row + 1))
        done < <(printf '%s\n' "$(message_prefix "$n")" | sed 's/\\n/\n/g')
    done
    for ((; row <= 19; row++)); do expect_blank $row 1; done
    expect_at 20 1 "         $(message_prefix 47)$black"
    expect_at 21 1 "         $(message_prefix 97)$white"
    expect_at 20 40 "$(message_prefix 52)"
    expect_at 21 40 "$(message_prefix 100)"
    expect_at 22 40 "$(message_prefix 112)"
    expect_at 23 40 "$(message 73)"
    expect_at 24 10 "$(message_prefix 110)"
    tmux -L "$socket" send-keys -t "$session" Enter
    expect_piece $BISHOP c4
    echo "ok ($language): the help screen fits its rows"

    # Saved, replaced by a new game, loaded back.
    type_line "$(message 189)"
    expect_at 6 43 "$(message 63 | sed 's/ *$//')"
    type_line partie.sav
    expect_at 6 43 "$(message 70)"
    type_line "$(message 172)"
    expect_piece $BISHOP f1
    expect_no_piece $BISHOP c4
    expect_at 14 43 "$(side_line 1 "$white")"
    type_line "$(message 160)"
    expect_at 6 43 "$(message 63 | sed 's/ *$//')"
    type_line partie.sav
    expect_piece $BISHOP c4
    expect_piece $BISHOP c5
    expect_piece $KNIGHT f3
    expect_no_piece $BISHOP f1
    echo "ok ($language): a saved game loads back"

    # The game file names the players in the language's words.
    local players first_line
    players=$(message 37)
    players=${players/\%s/$(message 141)}
    players=${players/\%s/$(message 74)}
    players=${players%%\%d*}
    first_line=$(head -n 1 "$scratch/partie.sav")
    [[ "$first_line" == "$players"* ]] || fail "the game file begins '$first_line', not '$players'"
    echo "ok ($language): the game file reads '$first_line'"

    type_line "$(message 180)"
    local deadline=$((SECONDS + WAIT))
    until screen | grep -q "EXITED 0"; do
        [ "$SECONDS" -ge "$deadline" ] && fail "the quit word did not end the program"
        sleep 0.1
    done
    echo "ok ($language): the quit word ends the program"
}

echo "set -g status off" >"$scratch/tmux.conf"
for code in deu fra; do play_language "$code"; done
echo "PASS"
