#!/usr/bin/env bash
# The keyboard and the clock with the real program in an 80x25 tmux window:
# the clock of the side on move runs on the screen while the user thinks,
# without disturbing the line being typed, and the key that stops the
# computer's play of both sides is not left at the start of the next line.
#
# Usage: keys_and_clock.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"

cursor() { tmux -L "$socket" display -p -t "$session" '#{cursor_x} #{cursor_y}'; }

start_program 40 5
expect_at 14 43 "$(side_line 1 "$white")"
prompt=$(message 121)

# Half a move typed; the user's clock (white's, beside the bottom label)
# runs down from 5:00 while the line waits, and the cursor stays after it.
type_text "e2"
expect_at 19 43 "${prompt}e2"
typed_at=$(cursor)
expect_at 23 60 "4:5" 10
[ "$(cursor)" = "$typed_at" ] || fail "the running clock moved the cursor: $(cursor), was $typed_at"
[ "$(text_at 19 43 $((${#prompt} + 2)))" = "${prompt}e2" ] || fail "the running clock disturbed the typed line"
echo "ok: the user's clock runs on the screen ($(text_at 23 60 4)), the typed line untouched"
type_line "e4"
expect_piece $PAWN e4
echo "ok: the line typed around the clock's ticks is the move e2e4"

# The computer plays both sides until a key stops it; that key is not the
# start of the next line.
expect_at 17 43 "$(message_prefix 84)" "$REPLY_WAIT"
type_line "$(message 135)"
# White's move is played; the key comes while the computer searches for Black.
expect_at 14 43 "$(side_line 2 "$black")" "$REPLY_WAIT"
type_text "x"
deadline=$((SECONDS + REPLY_WAIT))
# The user is on move again, with an empty line.
while [ "$(text_at 19 43 40 | sed 's/ *$//')" != "${prompt% }" ] || [ "$(text_at 14 43 17)" != "$(side_line 3 "$white")" ]; do
    [ "$SECONDS" -ge "$deadline" ] && fail "the prompt did not come back empty after the key stopped both sides"
    sleep 0.1
done
type_line "$(message 168)"
hint=$(message 198)
none=$(message 223)
deadline=$((SECONDS + WAIT))
until [ "$(text_at 6 43 "${#hint}")" = "$hint" ] || [ "$(text_at 6 43 "${#none}")" = "$none" ]; do
    [ "$SECONDS" -ge "$deadline" ] && fail "the hint command was not taken: the stopping key stayed in the line"
    sleep 0.1
done
echo "ok: the key that stopped both sides is not in the next line"

type_line "$(message 180)"
expect_end 0 "quit"
echo "PASS"
