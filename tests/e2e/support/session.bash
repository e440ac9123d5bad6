# Shared by the end-to-end scripts: the real program in an 80x25 tmux window
# of its own (a tmux server per script and process), run in a scratch
# directory with the language file, and the screen read back at the rows and
# columns where the program writes. Source it after setting build_dir and
# source_dir; it skips the script (code 77) when tmux is missing.

SKIP=77        # ctest's skip code
WAIT=15        # seconds to wait for a screen change
REPLY_WAIT=40  # seconds to wait for the computer's move

if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed"
    exit "$SKIP"
fi
program="$build_dir/zembrook"
language_file="$source_dir/data/zembrook.lan"
if [ ! -x "$program" ]; then
    echo "FAIL: no program at $program"
    exit 1
fi

export LANG=C.UTF-8 LC_ALL=C.UTF-8
socket="zembrook-e2e-$(basename "$0" .sh)-$$"
session="zb"
scratch=$(mktemp -d)
cp "$language_file" "$scratch/"
echo "set -g status off" >"$scratch/tmux.conf"

end_session() { tmux -L "$socket" kill-server >/dev/null 2>&1; }
cleanup() {
    end_session
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Starts the program with the given arguments in a fresh window; the pane
# keeps the exit status and the terminal modes from before and after.
start_program() {
    end_session
    rm -f "$scratch/status" "$scratch/before" "$scratch/after"
    local args="" arg
    for arg in "$@"; do args="$args '$arg'"; done
    tmux -L "$socket" -f "$scratch/tmux.conf" new-session -d -x 80 -y 25 -s "$session" -c "$scratch" \
        "stty -g > before; '$program'$args; echo \$? > status; stty -g > after; exec sleep 600" ||
        fail "tmux did not start"
}

screen() { tmux -L "$socket" capture-pane -p -t "$session"; }

# length characters of a row (1-based) from a column on.
text_at() {
    local row=$1 column=$2 length=$3 line
    line=$(screen | sed -n "${row}p")
    printf '%s' "${line:column-1:length}"
}

fail() {
    echo "FAIL: $*"
    echo "---- screen ----"
    screen
    echo "----------------"
    exit 1
}

# Waits until the text stands at the row and column.
expect_at() {
    local row=$1 column=$2 text=$3 timeout=${4:-$WAIT}
    local deadline=$((SECONDS + timeout))
    while [ "$(text_at "$row" "$column" "${#text}")" != "$text" ]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "expected '$text' at row $row, column $column"
        sleep 0.1
    done
    echo "ok: row $row, column $column: $text"
}

# Types text without Enter, or a line with it.
type_text() { tmux -L "$socket" send-keys -t "$session" -l "$1"; }
type_line() {
    type_text "$1"
    tmux -L "$socket" send-keys -t "$session" Enter
}
send_keys() { tmux -L "$socket" send-keys -t "$session" "$@"; }

# Text of message n of the language file, and the part before its first conversion.
message() { sed -n "s/^0*$1:[a-z]*:{\(.*\)}\$/\1/p" "$language_file" | head -n 1; }
message_prefix() {
    local text
    text=$(message "$1")
    printf '%s' "${text%%\%*}"
}

white=$(message 118)
black=$(message 119)
# The panel's row 14: the move number and the colour on move.
side_line() { printf '%2d:   %s' "$1" "$2"; }

# Waits for the program to end with the status; the terminal must be back as
# it was: the same modes, the main screen, the cursor shown, wrap on.
expect_end() {
    local expected=$1 what=$2 deadline=$((SECONDS + WAIT))
    until [ -s "$scratch/after" ]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "$what: the program did not end"
        sleep 0.1
    done
    [ "$(cat "$scratch/status")" = "$expected" ] || fail "$what: exit status $(cat "$scratch/status"), expected $expected"
    cmp -s "$scratch/before" "$scratch/after" || fail "$what: terminal modes not restored"
    local flags
    flags=$(tmux -L "$socket" display -p -t "$session" '#{alternate_on} #{cursor_flag} #{wrap_flag}')
    [ "$flags" = "0 1 1" ] || fail "$what: screen flags $flags, expected 0 1 1"
    echo "ok: $what: exit status $expected, terminal restored"
}

# The move lines of a saved game file (after its 17 header lines).
saved_moves() { tail -n +18 "$scratch/$1"; }
