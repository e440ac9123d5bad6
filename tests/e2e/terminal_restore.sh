#!/usr/bin/env bash
# Every way out of the program leaves the terminal as it found it: modes,
# main screen, cursor shown, automatic wrap on. Runs the program in a
# detached 80x25 tmux session. Arguments: the build and the source folder.
set -u
build=$1
source=$(cd "$2" && pwd)
program=$(cd "$build" && pwd)/zembrook

if ! command -v tmux >/dev/null; then
    echo "tmux is not installed; skipped"
    exit 0
fi

run=$(mktemp -d)
runs=0
socket=
cp "$source"/data/zembrook.lan "$run"/
[ -f "$source"/data/zembrook.boo ] && cp "$source"/data/zembrook.boo "$run"/
# Each run has a tmux server of its own, ended when the next run starts.
end_server() { [ -n "$socket" ] && tmux -L "$socket" kill-server 2>/dev/null; }
trap 'end_server; rm -rf "$run"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

session() { tmux -L "$socket" "$@"; }
screen() { session capture-pane -p -t zb; }
pane_flags() { session display -p -t zb '#{alternate_on} #{cursor_flag} #{wrap_flag}'; }

# Polls until the command succeeds; gives up after about 20 seconds.
wait_for() {
    for _ in $(seq 200); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}
shows() { screen | grep -qF -- "$1"; }
has_file() { [ -s "$run/$1" ]; }

# The pane records the terminal modes before and after the program, and the
# program's exit status; the program keeps the shell's pid (exec).
start() {
    rm -f "$run"/before "$run"/after "$run"/status "$run"/pid
    end_server
    runs=$((runs + 1))
    socket=zembrook-restore-$$-$runs
    session new-session -d -x 80 -y 25 -s zb \
        "cd '$run' && stty -g > before; sh -c 'echo \$\$ > pid; exec \"$program\" 30'; echo \$? > status; stty -g > after; exec sleep 600"
    if ! wait_for shows "a"; then fail "$1: the program did not start"; fi
    if ! wait_for shows "$(printf '\u2593')"; then fail "$1: no board on the screen"; fi
    if screen | grep -q $'[?\x1b]'; then fail "$1: stray characters on the screen"; fi
    [ "$(pane_flags | cut -d' ' -f1)" = 1 ] || fail "$1: not on the alternate screen"
}

# After the program: status as expected, modes as before, main screen,
# cursor shown and wrap on.
expect_restored() {
    local name=$1 expected=$2
    if ! wait_for has_file after; then
        fail "$name: the program did not end"
        return
    fi
    [ "$(cat "$run"/status)" = "$expected" ] || fail "$name: exit status $(cat "$run"/status), expected $expected"
    cmp -s "$run"/before "$run"/after || fail "$name: terminal modes not restored"
    [ "$(pane_flags)" = "0 1 1" ] || fail "$name: screen flags $(pane_flags), expected 0 1 1"
}

start alt-x
session send-keys -t zb M-x
expect_restored alt-x 0

start break-quit
session send-keys -t zb C-c
wait_for shows "Type yes" || fail "break-quit: no question"
session send-keys -t zb y e s Enter
expect_restored break-quit 0

start break-continue
session send-keys -t zb C-c
wait_for shows "Type yes" || fail "break-continue: no question"
session send-keys -t zb n o Enter
sleep 0.5
has_file after && fail "break-continue: the program ended"
session send-keys -t zb M-x
expect_restored break-continue 0

start sigterm
kill -TERM "$(cat "$run"/pid)"
expect_restored sigterm 143

start suspend
session send-keys -t zb C-z
main_screen() { [ "$(pane_flags | cut -d' ' -f1)" = 0 ]; }
wait_for main_screen || fail "suspend: the main screen did not come back"
stty_now=$(session display -p -t zb '#{pane_tty}')
[ "$(stty -g < "$stty_now")" = "$(cat "$run"/before)" ] || fail "suspend: modes not restored while stopped"
kill -CONT "$(cat "$run"/pid)"
wait_for shows "$(printf '\u2593')" || fail "suspend: no repaint after continuing"
session send-keys -t zb M-x
expect_restored suspend 0

# End of input on a pipe ends the program at once with status 0.
(cd "$run" && printf 'e2e4\n' | timeout 60 "$program" 30 > /dev/null 2>&1)
status=$?
[ "$status" = 0 ] || fail "end of input: exit status $status, expected 0"

[ "$failures" = 0 ] && echo "terminal restored on every way out"
exit "$failures"
