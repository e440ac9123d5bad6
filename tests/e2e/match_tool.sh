#!/usr/bin/env bash
# The match tool end to end: four short games of zembrook-uci against itself
# (1 s + 0.05 s, a depth limit to keep them short), the result, Elo, SPRT and
# fault lines printed, and the PGN file read by pgn-extract without a
# warning or an error. Skipped (code 77) when chess.js or pgn-extract cannot
# be installed.
#
# Usage: match_tool.sh <build dir> <source dir>
set -u
build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/match_tool.bash"
export PATH="$PATH:/usr/games" # where Debian installs pgn-extract
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

install_match_tool_or_skip
if ! command -v pgn-extract >/dev/null; then
    apt-get install -y pgn-extract >/dev/null 2>&1 || (apt-get update && apt-get install -y pgn-extract) >/dev/null 2>&1
    command -v pgn-extract >/dev/null || { echo "SKIP: pgn-extract could not be installed"; exit 77; }
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$source_dir/data/zembrook.lan" "$source_dir/data/zembrook.boo" "$scratch/"
(cd "$scratch" && echo quit | "$build_dir/zembrook-uci" >/dev/null) # compiles the book once

out=$(node "$match_dir/match.js" \
    --engine cmd="$build_dir/zembrook-uci" name=Zembrook-A dir="$scratch" depth=3 \
    --engine cmd="$build_dir/zembrook-uci" name=Zembrook-B dir="$scratch" depth=3 \
    --openings "$match_dir/openings.fen" --tc 1+0.05 --games 4 -j 4 --max-moves 80 \
    --pgn "$scratch/games.pgn" 2>"$scratch/stderr")
code=$?
[ "$code" -eq 0 ] || fail "exit code $code: $(cat "$scratch/stderr")"
[ -s "$scratch/stderr" ] && fail "the tool wrote to stderr: $(cat "$scratch/stderr")"

[ "$(echo "$out" | grep -c '^game [1-4]: Zembrook-[AB] - Zembrook-[AB] \(1-0\|0-1\|1/2-1/2\) (')" -eq 4 ] ||
    fail "not one line for each of four games: $out"
echo "$out" | grep -qE '^Result: Zembrook-A vs Zembrook-B, 4 games at 1\+0\.05: \+[0-4] =[0-4] -[0-4], [0-9.]+/4 points \([0-9.]+%\)$' ||
    fail "no result line: $out"
echo "$out" | grep -qE '^Elo difference: (-?[0-9.]+|-?inf) \+/- ([0-9.]+|inf) \(95%\)$' || fail "no Elo line: $out"
echo "$out" | grep -qE '^SPRT elo0 0 elo1 5 alpha 0\.05 beta 0\.05: LLR -?[0-9.]+ \(-2\.94, 2\.94\), ' ||
    fail "no LLR line: $out"
# Time losses depend on the machine's load; the rest must not happen.
for engine in A B; do
    echo "$out" | grep -qE "Zembrook-$engine: illegal moves 0, time losses [0-9]+, hangs 0, crashes 0" ||
        fail "Zembrook-$engine has faults or no fault counts: $out"
done

pgn-extract -s -o "$scratch/read.pgn" -l "$scratch/pgn-extract.log" "$scratch/games.pgn"
[ -s "$scratch/pgn-extract.log" ] && fail "pgn-extract: $(cat "$scratch/pgn-extract.log")"
[ "$(grep -c '^\[Event ' "$scratch/read.pgn")" -eq 4 ] || fail "pgn-extract did not read four games"
# The check can fail: a Result tag that disagrees with the result after the moves.
awk '!done && /^\[Result "/ { $0 = ($0 == "[Result \"1-0\"]") ? "[Result \"0-1\"]" : "[Result \"1-0\"]"; done = 1 } 1' \
    "$scratch/games.pgn" >"$scratch/faulty.pgn"
pgn-extract -s -o /dev/null -l "$scratch/faulty.log" "$scratch/faulty.pgn"
[ -s "$scratch/faulty.log" ] || fail "pgn-extract reports nothing on a game with a fault"
for tag in Event Site Date Round White Black Result SetUp FEN TimeControl Termination; do
    [ "$(grep -c "^\[$tag \"" "$scratch/games.pgn")" -eq 4 ] || fail "not four $tag tags"
done

[ "$failures" -eq 0 ] && echo "match tool: all checks passed"
exit "$failures"
