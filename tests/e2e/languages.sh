#!/usr/bin/env bash
# Plays in German and in French with the real program in an 80x25 tmux
# window: the level menu, moves typed with the language's piece letters, the
# help screen (every row where it belongs, letters outside ASCII one cell
# each), a game saved, a new game and the saved game loaded back, a game
# file of the other language refused with the game kept, and the quit word.
#
# Usage: languages.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"
cp "$source_dir/data/zembrook.boo" "$scratch/"

# Nothing but blanks from a column to the end of the row (the pane drops
# trailing blanks).
expect_blank() {
    local row=$1 column=$2
    [ -z "$(text_at "$row" "$column" 80 | tr -d ' ')" ] || fail "row $row is not blank from column $column"
}

HELP_LINES=(158 86 128 173 174 130 170 200 153 194 202 149 177 188 181 144)

# --- One game in a language ------------------------------------------------------

play_language() {
    language=$1
    local white black knight bishop
    white=$(message 118)
    black=$(message 119)
    knight=$(letter $KNIGHT)
    bishop=$(letter $BISHOP)
    rm -f "$scratch/partie.sav"

    start_program -L "$language"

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
    # Thinking on the user's time is off: the label names it, the word says off.
    expect_at 23 10 "$(message_prefix 59)$(message 93)"
    expect_at 24 10 "$(message_prefix 110)"
    send_keys Enter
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

    # The game file of the language played before is refused, and the game
    # goes on as it was.
    if [ -n "$previous_file" ]; then
        type_line "$(message 160)"
        type_line "$previous_file"
        expect_at 6 43 "$(message 236)"
        expect_piece $BISHOP c4
        expect_piece $BISHOP c5
        expect_at 14 43 "$(side_line 4 "$white")"
        echo "ok ($language): a game file of another language is refused"
    fi
    cp "$scratch/partie.sav" "$scratch/$language.sav"
    previous_file=$language.sav

    type_line "$(message 180)"
    expect_end 0 "the quit word"
}

previous_file=""
for code in deu fra; do play_language "$code"; done
echo "PASS"
