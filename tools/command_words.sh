#!/usr/bin/env bash
# Writes the table of command words, one column for each language of
# data/zembrook.lan, into README.md and doc/zembrook.6, between their
# "command words begin" and "command words end" marker lines.
#
# Usage: tools/command_words.sh          rewrite both tables
#        tools/command_words.sh --check  exit 1 (showing the difference) when
#                                        a table does not match the file
set -euo pipefail
cd "$(dirname "$0")/.."

language_file=data/zembrook.lan
readme=README.md
manual=doc/zembrook.6

# The commands in the order of the table: their keyword messages and what
# they do.
ROWS='180 216|end the program
172|start a new game, with the clocks of the time control set up again
156|the computer plays the colour on move, now
162|the computer takes the other colour and moves
195|both sides change colours; the computer moves
133 203|the computer plays that colour (white, black)
135|the computer plays both sides (a key press stops it)
157|force mode on/off: the moves of both sides are entered by hand
168|show the move the computer expects
201|take back one move
184|take back two moves
169 217|the playing-level menu
151|set the search depth limit (0: the clock decides)
197|set the computer'"'"'s clock (hundredths of a second) and its moves to go, given after the word (0 keeps a value)
189|save the game to a game file
160|load a saved game, or the first game of a PGN file
30|write the game to a file as PGN
38|show the FEN of the position
43|start a game from a FEN typed at its prompt
207|load a board diagram from a position file (a new game from it)
171|write the game listing
191 154|the board editor
166|the help screen with the current settings
178|show the computer'"'"'s thinking on/off
152|thinking on your time off/on
134|opening book on/off
165|transposition table on/off
132|bell after the computer'"'"'s move on/off
183|recapture extension of the search on/off
221|draw by insufficient material on/off
182|random play among the best moves
143|set the contempt value
209|set the lazy evaluation margin
33|set the lower aspiration windows for White and Black
39|set the upper aspiration windows for White and Black
164|set the hash file'"'"'s minimum depth and move limit
185|turn the board round
186|change the shading of the squares
145|coordinates on/off
131|clear the screen and draw it again
193|draw the board again
179|the evaluation of every square
148|the score of one piece on every square
196|the speed tests of the move generators and the evaluation
129|does nothing'

# Column headings of the languages the table knows; any other shows its code.
language_name() {
    case "$1" in
        eng) echo English ;;
        deu) echo German ;;
        fra) echo French ;;
        *) echo "$1" ;;
    esac
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# "code number text" for every entry of the language file.
entries=$scratch/entries
awk '!/^!/ && length($0) > 9 {
    last = 0
    for (i = length($0); i > 9; i--) if (substr($0, i, 1) == "}") { last = i; break }
    if (last) print substr($0, 5, 3), substr($0, 1, 3) + 0, substr($0, 10, last - 10)
}' "$language_file" >"$entries"

languages=$(awk '!seen[$1]++ { print $1 }' "$entries")

# The words of one language for the message numbers, each between the given
# opening and closing marks, joined with ", ".
words() {
    local code=$1 open=$2 close=$3
    shift 3
    local n list="" word
    for n in "$@"; do
        word=$(awk -v c="$code" -v n="$n" '$1 == c && $2 == n { print $3; exit }' "$entries")
        list+="${list:+, }$open$word$close"
    done
    printf '%s' "$list"
}

markdown_table() {
    local code heading="| what it does |" rule="|---|" numbers what
    for code in $languages; do
        heading+=" $(language_name "$code") (\`$code\`) |"
        rule+="---|"
    done
    echo "<!-- command words begin: written by tools/command_words.sh from data/zembrook.lan -->"
    echo "$heading"
    echo "$rule"
    while IFS='|' read -r numbers what; do
        local row="| $what |"
        # shellcheck disable=SC2086
        for code in $languages; do row+=" $(words "$code" '`' '`' $numbers) |"; done
        echo "$row"
    done <<<"$ROWS"
    echo "<!-- command words end -->"
}

roff_table() {
    local code heading="" format="" numbers what
    for code in $languages; do
        heading+="$(language_name "$code")@"
        format+="l "
    done
    echo '.\" command words begin: written by tools/command_words.sh from data/zembrook.lan'
    echo ".na"
    echo ".nh"
    echo ".TS"
    echo "tab(@);"
    echo "${format}lx."
    echo "${heading}what it does"
    echo "_"
    while IFS='|' read -r numbers what; do
        local row=""
        # shellcheck disable=SC2086
        for code in $languages; do row+="$(words "$code" '\fB' '\fR' $numbers)@"; done
        echo "${row}T{"
        echo "$what"
        echo "T}"
    done <<<"$ROWS"
    echo ".TE"
    echo ".ad"
    echo ".hy"
    echo '.\" command words end'
}

# The file with the lines from its begin marker to its end marker replaced
# by the table.
with_table() {
    local file=$1 table=$2
    grep -q "command words begin" "$file" || { echo "$file has no command words begin marker" >&2; exit 1; }
    grep -q "command words end" "$file" || { echo "$file has no command words end marker" >&2; exit 1; }
    awk -v table="$table" '
        /command words begin/ { while ((getline line < table) > 0) print line; skipping = 1; next }
        /command words end/ { skipping = 0; next }
        !skipping { print }' "$file"
}

markdown_table >"$scratch/readme.table"
roff_table >"$scratch/manual.table"
with_table "$readme" "$scratch/readme.table" >"$scratch/README.md"
with_table "$manual" "$scratch/manual.table" >"$scratch/zembrook.6"

if [ "${1:-}" = "--check" ]; then
    status=0
    diff -u "$readme" "$scratch/README.md" || status=1
    diff -u "$manual" "$scratch/zembrook.6" || status=1
    [ "$status" -eq 0 ] || echo "The command-word tables differ from $language_file: run tools/command_words.sh" >&2
    exit "$status"
fi
cp "$scratch/README.md" "$readme"
cp "$scratch/zembrook.6" "$manual"
