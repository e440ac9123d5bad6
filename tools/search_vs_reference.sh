#!/usr/bin/env bash
# Compares the search speed of Zembrook with that of HoiChess 0.22 on the
# positions of bench/search_bench.cpp, each searched for the same time by
# both programs. A developer tool: never run by the tests or CI.
#
# Usage: tools/search_vs_reference.sh [build directory]   (default: build)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$source_dir/build"}
bench="$build_dir/zembrook-bench"

# The reference program, installed from the distribution if missing.
reference=$(command -v hoichess || true)
if [[ -z "$reference" && -x /usr/games/hoichess ]]; then reference=/usr/games/hoichess; fi
if [[ -z "$reference" ]]; then
    apt-get update
    apt-get install -y hoichess
    reference=$(command -v hoichess || echo /usr/games/hoichess)
fi

if [[ ! -x "$bench" ]]; then
    cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build_dir" -j4 --target zembrook-bench
fi

work=$(mktemp -d)
holder=""
cleanup() {
    if [[ -n "$holder" ]]; then kill "$holder" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Ours. The search polls the keyboard under a time limit, and a standard
# input at its end reads as a key press, so the input is held open.
mkfifo "$work/input"
sleep 100000 > "$work/input" &
holder=$!
"$bench" --benchmark_filter='^SearchFixedTime' --benchmark_format=json < "$work/input" > "$work/ours.json"
kill "$holder" 2>/dev/null || true
holder=""

json_value() { sed -n "s/.*\"$1\": *\([0-9.e+]*\).*/\1/p" "$work/ours.json" | head -n 1; }
our_nodes=$(json_value nodes)
our_nps=$(json_value nps)
seconds=$(json_value seconds_per_position)
seconds=${seconds%.*}

# Theirs: every position for the same time, book off, statistics printed.
mapfile -t positions < <(sed -n 's/^ *"\([^"]* [wb] [^"]*\)",$/\1/p' "$source_dir/bench/search_bench.cpp")
their_nodes=0
their_time=0
for fen in "${positions[@]}"; do
    report=$(printf 'book off\nforce\nsetboard %s\nst %s\ngo\nquit\n' "$fen" "$seconds" |
             "$reference" --norc --color off -v 2>&1)
    nodes=$(sed -n 's/.*nodes_total=\([0-9]*\).*/\1/p' <<<"$report" | head -n 1)
    time=$(sed -n 's/.*searchtime=\([0-9.]*\).*/\1/p' <<<"$report" | head -n 1)
    their_nodes=$((their_nodes + ${nodes:-0}))
    their_time=$(awk -v a="$their_time" -v b="${time:-0}" 'BEGIN { print a + b }')
done

awk -v positions="${#positions[@]}" -v seconds="$seconds" \
    -v on="$our_nodes" -v onps="$our_nps" -v tn="$their_nodes" -v tt="$their_time" 'BEGIN {
    tnps = tt > 0 ? tn / tt : 0
    printf "positions: %d, %d s each\n", positions, seconds
    printf "Zembrook:     %12.0f nodes  %10.0f nodes/s\n", on, onps
    printf "HoiChess 0.22 %12.0f nodes  %10.0f nodes/s\n", tn, tnps
    printf "ratio (Zembrook / HoiChess): %.2f\n", (tnps > 0 ? onps / tnps : 0)
}'
