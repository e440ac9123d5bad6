#!/usr/bin/env bash
# Loading in the real program never throws the game in progress away: a file
# that cannot be used leaves game, board and clocks as they were, says why on
# the status line and redraws the board. Both clocks show the time control's
# time when a game starts, also at a new game after play, and every full
# redraw (redraw, help, remove, load, the level menu) draws both clocks.
#
# Usage: loading_files.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"
# The computer's replies come from the book: this is about files and clocks,
# not about the search.
cp "$source_dir/data/zembrook.boo" "$scratch/"

prompt=$(message 121 | sed 's/ *$//')
pawn=$(message 2)
pawn=${pawn:1:1}

# The clock fields: white's at row 23, black's at row 2, from column 60.
expect_clocks() {
    expect_at 23 60 "$1"
    expect_at 2 60 "$2"
}
clock_of() { text_at "$1" 60 6 | sed 's/ *$//'; }
# While the user thinks, white's clock runs: it must show a time no later
# than the one given; black's stands at its time.
expect_running_clocks() {
    local shown
    expect_at 2 60 "$2"
    shown=$(clock_of 23)
    [[ "$shown" =~ ^[0-9]+:[0-5][0-9]$ ]] || fail "no clock beside white's label: '$shown'"
    [ "$(seconds_of "$shown")" -le "$(seconds_of "$1")" ] || fail "white's clock went back: $shown after $1"
    echo "ok: white's clock runs: $shown"
}
seconds_of() { echo $((10#${1%%:*} * 60 + 10#${1##*:})); }

# Middle of the cell of a square such as e4, white at the bottom.
square_column() { echo $((5 * ($(printf '%d' "'${1:0:1}") - 97) + 3)); }
square_row() { echo $((23 - 3 * (${1:1:1} - 1))); }
expect_pawn_on() { expect_at "$(square_row "$1")" "$(square_column "$1")" "$pawn"; }

# A command that asks for a file name, answered.
load_file() {
    type_line "$1"
    expect_at 6 43 "$(message 63 | sed 's/ *$//')"
    type_line "$2"
}

# 40 moves in 5 minutes: both clocks are full before the first move.
start_program 40 5
expect_at 19 43 "$prompt"
expect_clocks "5:00" "5:00"

# The user takes over a second on the first move, which the clock, counting
# whole seconds, must see; the computer answers.
sleep 1.2
type_line e4
expect_at 14 43 "$(side_line 2 "$white")" "$REPLY_WAIT"
white_clock=$(clock_of 23)
black_clock=$(clock_of 2)
[ "$white_clock" != "5:00" ] || fail "white's clock did not run"
echo "ok: clocks $white_clock and $black_clock after the first moves"

# Full redraws keep both clocks on the screen.
type_line redraw
expect_running_clocks "$white_clock" "$black_clock"
type_line help
expect_at 23 40 "$(message 73)"
send_keys Enter
expect_at 19 43 "$prompt"
expect_running_clocks "$white_clock" "$black_clock"

# Files that cannot be used leave the game as it is, with the reason.
type_line save
type_line game.sav
expect_at 6 43 "$(message 70)"
: >"$scratch/empty.pos"
{ echo; tail -n +2 "$scratch/game.sav"; } >"$scratch/no-players.sav"
for refused in "position game.sav 15" "position empty.pos 15" "position missing.pos 14" \
    "load no-players.sav 16" "load empty.pos 16" "load missing.sav 14"; do
    set -- $refused
    load_file "$1" "$2"
    expect_at 6 43 "$(message "$3")"
    expect_pawn_on e4
    expect_at 14 43 "$(side_line 2 "$white")"
    expect_running_clocks "$white_clock" "$black_clock"
    echo "ok: $1 $2 refused with message $3, the game kept"
done

# The game goes on where it was: a second move and its answer.
type_line d4
expect_at 14 43 "$(side_line 3 "$white")" "$REPLY_WAIT"
type_line save
type_line game2.sav
expect_at 6 43 "$(message 70)"
[ "$(saved_moves game2.sav | wc -l)" = 4 ] || fail "the game lost moves: $(saved_moves game2.sav)"
echo "ok: the game went on with its four moves"

# remove takes two moves back; the clocks stay drawn.
white_clock=$(clock_of 23)
black_clock=$(clock_of 2)
type_line remove
expect_at 14 43 "$(side_line 2 "$white")"
expect_running_clocks "$white_clock" "$black_clock"

# A usable position file is loaded: a new game from its board, fresh clocks.
{
    echo "$(message 206) kings and a pawn"
    echo
    echo
    echo ". . . . k . . ."
    for rank in 7 6 5 4 3; do echo ". . . . . . . ."; done
    echo ". . . . P . . ."
    echo ". . . . K . . ."
} >"$scratch/kings.pos"
load_file position kings.pos
expect_pawn_on e2
expect_at 14 43 "$(side_line 1 "$white")"
expect_clocks "5:00" "5:00"

# Loading the saved game brings its board and its clocks back.
load_file load game2.sav
expect_pawn_on d4
expect_at 14 43 "$(side_line 3 "$white")"
[ "$(clock_of 23)" != "5:00" ] || fail "the loaded game's clock is not shown"
echo "ok: the saved game loaded with its clocks"

# A new game after play: both clocks full again.
type_line new
expect_at 14 43 "$(side_line 1 "$white")"
expect_clocks "5:00" "5:00"

# The level menu sets the clocks; the board comes back with both shown.
type_line level
expect_at 2 32 "$(message 41)"
type_line 3
expect_at 19 43 "$prompt"
expect_clocks "30:00" "30:00"

type_line quit
expect_end 0 quit
echo "PASS"
