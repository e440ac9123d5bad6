#!/usr/bin/env bash
# The perft tool: counts, divide output, and exit code 2 with a usage line
# on stderr for bad arguments.
set -u
build="$1"
perft="$build/zembrook-perft"
start="rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Total alone on the last line.
out=$("$perft" "$start" 3) || fail "depth 3 exit code $?"
[ "$(echo "$out" | tail -n 1)" = "8902" ] || fail "depth 3 total: $out"

# Divide: one line per root move, then the total.
out=$("$perft" "$start" 2 divide) || fail "divide exit code $?"
[ "$(echo "$out" | wc -l)" -eq 21 ] || fail "divide line count"
echo "$out" | grep -qx "e2e4: 20" || fail "divide has no 'e2e4: 20'"
[ "$(echo "$out" | tail -n 1)" = "400" ] || fail "divide total"
out=$("$perft" "3r3k/4P3/8/8/8/8/8/K7 w - - 0 1" 1 divide)
echo "$out" | grep -qx "e7d8q: 1" || fail "promotion written as e7d8q"

# Bad arguments.
bad_args=(
    ""
    "$start"
    "$start|0"
    "$start|11"
    "$start|x"
    "$start|3x"
    "$start|-1"
    "$start|3|divid"
    "$start|3|divide|extra"
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1|3"
    "not a fen|1"
    "k6R/8/8/8/8/8/8/K7 w - - 0 1|1"
)
for entry in "${bad_args[@]}"; do
    IFS='|' read -r -a args <<< "$entry"
    err=$("$perft" "${args[@]}" 2>&1 >/dev/null)
    code=$?
    [ "$code" -eq 2 ] || fail "'$entry' gave exit code $code"
    echo "$err" | grep -q "usage:" || fail "'$entry' gave no usage line"
done

[ "$failures" -eq 0 ] && echo "perft tool: all checks passed"
exit "$failures"
