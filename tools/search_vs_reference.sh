#!/usr/bin/env bash
# Compares the search speed of Zembrook with that of HoiChess 0.22 on the
# positions of the fixed-time benchmark of bench/search_bench.cpp (the
# fixed-depth list of search/bench_positions.h), each searched for the same
# time by both programs. The two run at the same time on two cores, so the load of a
# shared machine weighs on both alike; each round gives a ratio and the
# median of the rounds is the figure. A developer tool: never run by the
# tests or CI.
#
# Usage: tools/search_vs_reference.sh [build directory] [rounds]
#        (defaults: build, 3)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$source_dir/build"}
rounds=${2:-3}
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

# Two different cores when the machine has them.
pin() {
    local core=$1
    shift
    if command -v taskset >/dev/null && (($(nproc) > 1)); then taskset -c "$core" "$@"; else "$@"; fi
}

# Ours. The search polls the keyboard under a time limit, and a standard
# input at its end reads as a key press, so the input is held open.
run_ours() {
    mkfifo "$work/input"
    sleep 100000 > "$work/input" &
    holder=$!
    pin 0 "$bench" --benchmark_filter='^SearchFixedTime' --benchmark_format=json < "$work/input" > "$work/ours.json"
    kill "$holder" 2>/dev/null || true
    holder=""
    rm -f "$work/input"
}

json_value() { sed -n "s/.*\"$1\": *\([0-9.e+]*\).*/\1/p" "$work/ours.json" | head -n 1; }
seconds=$(sed -n 's/^constexpr [a-z0-9_]* BENCH_SECONDS_PER_POSITION = \([0-9]*\);.*/\1/p' "$source_dir/bench/search_bench.cpp")
mapfile -t positions < <(sed -n '/FIXED_DEPTH_BENCH_POSITIONS\[\] = {/,/^};/ s/^ *"\([^"]* [wb] [^"]*\)",$/\1/p' \
    "$source_dir/search/bench_positions.h")

# Theirs: every position for the same time, book off, statistics printed.
# Prints total nodes and total search time.
run_theirs() {
    local nodes_sum=0 time_sum=0 fen report nodes time
    for fen in "${positions[@]}"; do
        report=$(printf 'book off\nforce\nsetboard %s\nst %s\ngo\nquit\n' "$fen" "$seconds" |
                 pin 1 "$reference" --norc --color off -v 2>&1)
        nodes=$(sed -n 's/.*nodes_total=\([0-9]*\).*/\1/p' <<<"$report" | head -n 1)
        time=$(sed -n 's/.*searchtime=\([0-9.]*\).*/\1/p' <<<"$report" | head -n 1)
        nodes_sum=$((nodes_sum + ${nodes:-0}))
        time_sum=$(awk -v a="$time_sum" -v b="${time:-0}" 'BEGIN { print a + b }')
    done
    echo "$nodes_sum $time_sum"
}

printf 'positions: %d, %s s each, %d rounds\n' "${#positions[@]}" "$seconds" "$rounds"
ratios=()
for ((round = 1; round <= rounds; round++)); do
    run_ours &
    ours=$!
    read -r their_nodes their_time < <(run_theirs)
    wait "$ours"
    line=$(awk -v on="$(json_value nps)" -v tn="$their_nodes" -v tt="$their_time" -v r="$round" 'BEGIN {
        tnps = tt > 0 ? tn / tt : 0
        printf "round %d: Zembrook %10.0f nodes/s, HoiChess 0.22 %10.0f nodes/s, ratio %.3f\n", r, on, tnps,
               (tnps > 0 ? on / tnps : 0)
    }')
    echo "$line"
    ratio=${line##* }
    ratios+=("$ratio")
done
median=$(printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }')
echo "ratio (Zembrook / HoiChess), median of $rounds rounds: $median"
