# Shared by the scripts that try an installed tree: zembrook-uci asked for a
# move from an empty directory, the check that it played from a given book,
# and a listing of a data directory to show that nothing was written there.
# Source it after session.bash, and set before use:
#   uci_program  the installed zembrook-uci
#   empty_dir    the empty working directory to run it in

# The book's first moves, not those marked as mistakes.
book_first_moves=$(awk 'previous ~ /^!/ && $0 !~ /^[!;]/ {print $1} {previous = $0}' \
    "$source_dir/data/zembrook.boo" | grep -v '?' | sort -u)

stop_engine() { if [ -n "${engine_pid:-}" ]; then kill "$engine_pid" 2>/dev/null; fi; }

# Runs zembrook-uci (uci_program, or the program given) in empty_dir with the
# given ZEMBROOK_DATA (or none), asks for a move from the start position and
# keeps every line up to bestmove in $scratch/uci.out.
ask_engine_for_a_move() {
    local data=$1 program=${2:-$uci_program}
    coproc ENGINE {
        cd "$empty_dir" || exit 1
        if [ -n "$data" ]; then export ZEMBROOK_DATA="$data"; fi
        exec "$program"
    }
    engine_pid=$ENGINE_PID
    printf 'uci\nisready\nposition startpos\ngo depth 3\n' >&"${ENGINE[1]}"
    : >"$scratch/uci.out"
    local line
    while IFS= read -r -t "$WAIT" line <&"${ENGINE[0]}"; do
        printf '%s\n' "$line" >>"$scratch/uci.out"
        [[ "$line" == bestmove* ]] && break
    done
    printf 'quit\n' >&"${ENGINE[1]}"
    wait "$engine_pid" 2>/dev/null
    engine_pid=
    grep -q '^bestmove ' "$scratch/uci.out" || fail "no bestmove: $(cat "$scratch/uci.out")"
}

# Checks that the last answer named the book file and played one of the
# book's first moves without searching; the move is kept in $best.
expect_book_move_from() {
    local book=$1
    grep -qx "info string opening book $book" "$scratch/uci.out" ||
        fail "no info string naming the book $book: $(cat "$scratch/uci.out")"
    best=$(sed -n 's/^bestmove \([a-h1-8]*\).*/\1/p' "$scratch/uci.out")
    grep -qx "$best" <<<"$book_first_moves" || fail "bestmove $best is not a book move"
    if grep -q '^info depth' "$scratch/uci.out"; then fail "the engine searched instead of playing from its book"; fi
}

# Every file of the directory with its size and modification time.
data_listing() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
# Fails when the directory's listing is not the one given.
expect_unwritten() {
    local now
    now=$(data_listing "$1")
    [ "$now" = "$2" ] || fail "the data directory $1 was written: $now"
}
