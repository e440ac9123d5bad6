#!/usr/bin/env bash
# The engine when the interface closes a pipe: a closed output during a
# search ends it cleanly and at once while its input stays open (exit code 0
# with one thread or several, never an abort or a hang); a closed input ends every search as stop does, each still answered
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

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
END_WAIT=10  # seconds the engine may take to end once its output is closed

# The engine with its input held open, and head reading its first two lines
# and closing the pipe: the engine's next line fails to go out, and only that
# can end it. Gives the engine's exit code; 137 when it was still running
# after END_WAIT seconds and had to be killed.
exit_code_after_output_closed() {
    local threads=$1 search=$2 input="$scratch/input"
    rm -f "$input" "$scratch/code"
    mkfifo "$input"
    { timeout -s KILL "$END_WAIT" "$engine" <"$input" 2>/dev/null; echo $? >"$scratch/code"; } |
        head -n 2 >/dev/null &
    exec 3>"$input"
    printf 'setoption name OwnBook value false\nsetoption name Threads value %s\nposition startpos\n%s\n' \
        "$threads" "$search" >&3
    wait
    exec 3>&-
    cat "$scratch/code"
}

for threads in 1 4; do
    for search in "go infinite" "go depth 30"; do
        code=$(exit_code_after_output_closed "$threads" "$search")
        [ "$code" -eq 0 ] || fail "output closed, input open, Threads $threads, $search: exit code $code (137: it did not end)"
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
