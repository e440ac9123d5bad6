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
message_names=core/messages.h
readme=README.md
manual=doc/zembrook.6

# The commands in the order of the table: their keyword messages (by their
# names in core/messages.h) and what they do.
ROWS='MSG_KEYWORD_QUIT MSG_KEYWORD_EXIT|end the program
MSG_KEYWORD_NEW|start a new game, with the clocks of the time control set up again
MSG_KEYWORD_GO|the computer plays the colour on move, now
MSG_KEYWORD_CHANGE|the computer takes the other colour and moves
MSG_KEYWORD_SWITCH|both sides change colours; the computer moves
MSG_KEYWORD_WHITE MSG_KEYWORD_BLACK|the computer plays that colour (white, black)
MSG_KEYWORD_BOTH|the computer plays both sides (a key press stops it)
MSG_KEYWORD_FORCE|force mode on/off: the moves of both sides are entered by hand
MSG_KEYWORD_HINT|show the move the computer expects
MSG_KEYWORD_UNDO|take back one move
MSG_KEYWORD_REMOVE|take back two moves
MSG_KEYWORD_LEVEL MSG_KEYWORD_MENU|the playing-level menu
MSG_KEYWORD_DEPTH|set the search depth limit (0: the clock decides)
MSG_KEYWORD_SET_CLOCK|set the computer'"'"'s clock (hundredths of a second) and its moves to go, given after the word (0 keeps a value)
MSG_KEYWORD_SAVE|save the game to a game file
MSG_KEYWORD_LOAD|load a saved game, or the first game of a PGN file
MSG_KEYWORD_PGN|add the game to the end of a PGN file
MSG_KEYWORD_SHOW_FEN|show the FEN of the position on the last row
MSG_KEYWORD_SET_FEN|start a game from a FEN typed at its prompt
MSG_KEYWORD_POSITION|load a board diagram from a position file (a new game from it)
MSG_KEYWORD_LIST|write the game listing
MSG_KEYWORD_EDIT MSG_KEYWORD_SETUP|the board editor
MSG_KEYWORD_HELP|the help screen with the current settings
MSG_KEYWORD_SHOW_THINKING|show the computer'"'"'s thinking on/off
MSG_KEYWORD_EASY|thinking on your time off/on
MSG_KEYWORD_BOOK|opening book on/off
MSG_KEYWORD_HASH|transposition table on/off
MSG_KEYWORD_BEEP|bell after the computer'"'"'s move on/off
MSG_KEYWORD_RECAPTURE|recapture extension of the search on/off
MSG_KEYWORD_STRONG|the strong search on/off (off: the classic search, the default)
MSG_KEYWORD_DRAW_CHECK|draw by insufficient material on/off
MSG_KEYWORD_RANDOM|random play among the best moves
MSG_KEYWORD_CONTEMPT|set the contempt value
MSG_KEYWORD_MARGIN|set the lazy evaluation margin
MSG_KEYWORD_ALPHA|set the lower aspiration windows for White and Black
MSG_KEYWORD_BETA|set the upper aspiration windows for White and Black
MSG_KEYWORD_HASH_FILE|set the hash file'"'"'s minimum depth and move limit
MSG_KEYWORD_REVERSE|turn the board round
MSG_KEYWORD_SHADE|change the shading of the squares
MSG_KEYWORD_COLORS|the board in colour on/off (the shading stays where NO_COLOR is set or TERM is dumb or unset)
MSG_KEYWORD_COORDINATES|coordinates on/off
MSG_KEYWORD_REDRAW|clear the screen and draw it again
MSG_KEYWORD_REFRESH|draw the board again
MSG_KEYWORD_SCORES|the evaluation of every square
MSG_KEYWORD_PIECE_MAP|the score of one piece on every square
MSG_KEYWORD_SPEED|the speed tests of the move generators and the evaluation
MSG_KEYWORD_SKIP|does nothing'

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

# "name number" for every message name of core/messages.h.
names=$scratch/names
awk '$1 ~ /^MSG_/ && $2 == "=" { sub(",", "", $3); print $1, $3 }' "$message_names" >"$names"

# The words of one language for the named messages, each between the given
# opening and closing marks, joined with ", ".
words() {
    local code=$1 open=$2 close=$3
    shift 3
    local name n list="" word
    for name in "$@"; do
        n=$(awk -v name="$name" '$1 == name { print $2; exit }' "$names")
        [ -n "$n" ] || { echo "$message_names names no $name" >&2; exit 1; }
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
