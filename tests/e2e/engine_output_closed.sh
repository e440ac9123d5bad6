#!/usr/bin/env bash
# An interface that closes the engine's output while it searches ends the
# engine cleanly: exit code 0 with one thread or several, never an abort.
#
# Usage: engine_output_closed.sh <build dir> <source dir>
set -u
engine="$1/zembrook-uci"
failures=0

for threads in 1 4; do
    for search in "go infinite" "go depth 30"; do
        # head reads the first lines and closes the pipe; the engine's next
        # info line then fails to go out.
        (printf 'setoption name Threads value %s\nposition startpos\n%s\n' "$threads" "$search"; sleep 2) |
            "$engine" 2>/dev/null | head -n 2 >/dev/null
        code=${PIPESTATUS[1]}
        if [ "$code" -ne 0 ]; then
            echo "FAIL: Threads $threads, $search: exit code $code"
            failures=$((failures + 1))
        fi
    done
done

[ "$failures" -eq 0 ] && echo "engine output closed: all checks passed"
exit "$failures"
