#!/usr/bin/env bash
# The engine when the interface closes a pipe: a closed output during a
# search ends it cleanly (exit code 0 with one thread or several, never an
# abort); a closed input ends every search as stop does, each still answered
# with a legal move, and the commands sent before the end are carried out.
#
# Usage: engine_pipe_ends.sh <build dir> <source dir>
set -u
engine="$1/zembrook-uci"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for threads in 1 4; do
    for search in "go infinite" "go depth 30"; do
        # head reads the first lines and closes the pipe; the engine's next
        # info line then fails to go out.
        (printf 'setoption name Threads value %s\nposition startpos\n%s\n' "$threads" "$search"; sleep 2) |
            "$engine" 2>/dev/null | head -n 2 >/dev/null
        code=${PIPESTATUS[1]}
        [ "$code" -eq 0 ] || fail "output closed, Threads $threads, $search: exit code $code"
    done
done

for threads in 1 4; do
    out=$(printf 'setoption name Threads value %s\nposition startpos\ngo depth 30\nposition startpos moves e2e4\ngo infinite\ngo ponder\ngo perft 8\nd\n' "$threads" |
        timeout 20 "$engine" 2>/dev/null)
    code=$?
    [ "$code" -eq 0 ] || fail "input closed, Threads $threads: exit code $code"
    moves=$(echo "$out" | grep -c '^bestmove [a-h][1-8][a-h][1-8]')
    [ "$moves" -eq 3 ] || fail "input closed, Threads $threads: $moves of 3 searches answered"
    echo "$out" | grep -q '^info string perft stopped' || fail "input closed, Threads $threads: perft not stopped"
    echo "$out" | grep -qx 'Fen: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1' ||
        fail "input closed, Threads $threads: the last command was not carried out"
done

[ "$failures" -eq 0 ] && echo "engine pipe ends: all checks passed"
exit "$failures"
