#!/usr/bin/env bash
# Every way out of the program leaves the terminal as it found it: modes,
# main screen, cursor shown, automatic wrap on. Runs the program in a
# detached 80x25 tmux session.
#
# Usage: terminal_restore.sh <build dir> <source dir>
set -uo pipefail
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/session.bash"
cp "$source_dir/data/zembrook.boo" "$scratch/"

prompt=$(message 121 | sed 's/ *$//')
question=$(message 31 | sed 's/ *$//')
dark_shade=$(printf '\u2593')

on_alternate_screen() {
    [ "$(tmux -L "$socket" display -p -t "$session" '#{alternate_on}')" = 1 ]
}
on_main_screen() { ! on_alternate_screen; }
shows_board() { screen | grep -qF "$dark_shade"; }

# Waits until the command succeeds.
wait_until() {
    local what=$1 deadline=$((SECONDS + WAIT))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && fail "$what"
        sleep 0.1
    done
}

# Starts the program with 30 seconds a move: the board and the prompt on the
# alternate screen, and nothing stray on it.
start() {
    start_program 30
    expect_at 19 43 "$prompt"
    shows_board || fail "$1: no board on the screen"
    screen | grep -q $'[?\x1b]' && fail "$1: stray characters on the screen"
    on_alternate_screen || fail "$1: not on the alternate screen"
}

start alt-x
send_keys M-x
expect_end 0 alt-x

start break-quit
send_keys C-c
expect_at 6 43 "$question"
type_line "$(message 210)"
expect_end 0 break-quit

start break-continue
send_keys C-c
expect_at 6 43 "$question"
type_line no
# The echo of a key at the prompt shows the program reading on after the answer.
type_text x
expect_at 19 43 "$(message 121)x"
[ -s "$scratch/after" ] && fail "break-continue: the program ended"
send_keys M-x
expect_end 0 break-continue

start sigterm
kill -TERM "$(cat "$scratch/pid")"
expect_end 143 sigterm

# Stopped, the program gives the terminal back as it was; continued, it
# draws its screen again.
start suspend
send_keys C-z
wait_until "suspend: the main screen did not come back" on_main_screen
pane_tty=$(tmux -L "$socket" display -p -t "$session" '#{pane_tty}')
[ "$(stty -g <"$pane_tty")" = "$(cat "$scratch/before")" ] || fail "suspend: modes not restored while stopped"
echo "ok: suspend: the terminal is restored while the program is stopped"
kill -CONT "$(cat "$scratch/pid")"
wait_until "suspend: no repaint after continuing" on_alternate_screen
wait_until "suspend: no board after continuing" shows_board
send_keys M-x
expect_end 0 suspend

# End of input on a pipe ends the program at once with status 0.
(cd "$scratch" && printf 'e2e4\n' | timeout 60 "$program" 30 >/dev/null 2>&1)
status=$?
[ "$status" = 0 ] || fail "end of input: exit status $status, expected 0"
echo "ok: end of input ends the program with status 0"
echo "PASS"
