# Shared by the end-to-end scripts: the real program in an 80x25 tmux window
# of its own (a tmux server for every start), run in a scratch directory
# with the language file, and the screen read back at the rows and
# columns where the program writes. Source it after setting build_dir and
# source_dir. Without tmux the script is skipped (code 77) when it first
# starts the program; what it checked before stands.
#
# A script may set, before starting the program:
#   program      the program to run (the built zembrook by default)
#   run_dir      its working directory (the scratch directory by default)
#   program_env  settings for its environment, such as "ZEMBROOK_DATA='dir'"
#   language     the language code whose messages are read (the first
#                language of the language file by default)

SKIP=77        # ctest's skip code
WAIT=15        # seconds to wait for a screen change
REPLY_WAIT=40  # seconds to wait for the computer's move

program="$build_dir/zembrook"
language_file="$source_dir/data/zembrook.lan"
run_dir=""
program_env=""
language=""

export LANG=C.UTF-8 LC_ALL=C.UTF-8
socket=""  # a tmux server of its own for every start of the program
starts=0
session="zb"
scratch=$(mktemp -d)
cp "$language_file" "$scratch/"
echo "set -g status off" >"$scratch/tmux.conf"

end_session() { [ -z "$socket" ] || tmux -L "$socket" kill-server >/dev/null 2>&1; }
cleanup() {
    end_session
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Starts the program with the given arguments in a fresh window. The scratch
# directory keeps the terminal modes from before and after the program, its
# exit status and its process id (status, before, after, pid). The server of
# the last start is ended; the new one has a socket of its own, so that it
# never meets the old one shutting down.
start_program() {
    if ! command -v tmux >/dev/null 2>&1; then
        echo "SKIP: tmux is not installed"
        exit "$SKIP"
    fi
    end_session
    starts=$((starts + 1))
    socket="zembrook-e2e-$(basename "$0" .sh)-$$-$starts"
    rm -f "$scratch/status" "$scratch/before" "$scratch/after" "$scratch/pid"
    [ -x "$program" ] || fail "no program at $program"
    local args="" arg
    for arg in "$@"; do args="$args '$arg'"; done
    tmux -L "$socket" -f "$scratch/tmux.conf" new-session -d -x 80 -y 25 -s "$session" -c "${run_dir:-$scratch}" \
        "stty -g > '$scratch/before'; env $program_env sh -c 'echo \$\$ > \"\$0\"; exec \"\$@\"' '$scratch/pid' '$program'$args; echo \$? > '$scratch/status'; stty -g > '$scratch/after'; exec sleep 600" ||
        fail "tmux did not start"
}

screen() { [ -z "$socket" ] || tmux -L "$socket" capture-pane -p -t "$session"; }

# length characters of a row (1-based) from a column on.
text_at() {
    local row=$1 column=$2 length=$3 line
    line=$(screen | sed -n "${row}p")
    printf '%s' "${line:column-1:length}"
}

fail() {
    echo "FAIL${language:+ ($language)}: $*"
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
    echo "ok${language:+ ($language)}: row $row, column $column: $text"
}

# Waits until the rest of the row from the column holds the text and nothing
# after it.
expect_row_rest() {
    local deadline=$((SECONDS + WAIT))
    until [ "$(text_at "$1" "$2" 80)" = "$3" ]; do
        [ "$SECONDS" -ge "$deadline" ] && fail "$4: row $1 reads '$(text_at "$1" "$2" 80)' from column $2, not '$3'"
        sleep 0.1
    done
    echo "ok: $4: row $1 reads '$3'"
}

# Types text without Enter, or a line with it.
type_text() { tmux -L "$socket" send-keys -t "$session" -l "$1"; }
type_line() {
    type_text "$1"
    tmux -L "$socket" send-keys -t "$session" Enter
}
send_keys() { tmux -L "$socket" send-keys -t "$session" "$@"; }

# Text of message n of the language file in the language read (without the
# \n that ends some texts) as a line, and the part before its first conversion.
message() {
    local text
    text=$(sed -n "s/^0*$1:${language:-[a-z]*}:{\(.*\)}\$/\1/p" "$language_file" | head -n 1)
    printf '%s\n' "${text%\\n}"
}
message_prefix() {
    local text
    text=$(message "$1")
    printf '%s' "${text%%\%*}"
}

white=$(message 118)
black=$(message 119)
# The panel's row 14: the move number and the colour on move.
side_line() { printf '%2d:   %s' "$1" "$2"; }

# --- The board, white at the bottom ------------------------------------------

PAWN=1 KNIGHT=2 BISHOP=3 ROOK=4 QUEEN=5 KING=6

# Piece letter of a kind, as the board shows it and as moves are typed.
letter() {
    local letters
    letters=$(message 2)
    printf '%s' "${letters:$1:1}"
}

# Middle of the cell of a square such as e4.
square_column() { echo $((5 * ($(printf '%d' "'${1:0:1}") - 97) + 3)); }
square_row() { echo $((23 - 3 * (${1:1:1} - 1))); }

# The piece of the kind stands on the square, or (the screen drawn already)
# does not.
expect_piece() {
    expect_at "$(square_row "$2")" "$(square_column "$2")" "$(letter "$1")"
}
expect_no_piece() {
    local shown
    shown=$(text_at "$(square_row "$2")" "$(square_column "$2")" 1)
    [ "$shown" != "$(letter "$1")" ] || fail "a piece is still on $2"
}

# Plays a move: the piece must arrive and the move number and side change.
play() {
    local word=$1 kind=$2 square=$3 next_side=$4
    type_line "$word"
    expect_piece "$kind" "$square"
    expect_at 14 43 "$next_side"
    echo "ok${language:+ ($language)}: move $word accepted"
}

# --- The end of the program --------------------------------------------------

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
    echo "ok${language:+ ($language)}: $what: exit status $expected, terminal restored"
}

# The move lines of a saved game file (after its 17 header lines).
saved_moves() { tail -n +18 "$scratch/$1"; }
