#!/usr/bin/env bash
# Perft speed against a reference engine (Sjeng 11.2, Debian package sjeng):
# both count the start position to the same depth on one core in the same
# run, and the rates (nodes/second) and their ratio are printed.
# A benchmark for developers; no test or CI run calls it.
#
#   tools/perft_vs_reference.sh [build-dir] [depth]   (defaults: build, 6)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
depth=${2:-6}
start_fen="rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
perft="$build/zembrook-perft"

if [ ! -x "$perft" ]; then
    echo "no $perft: build first (cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build)" >&2
    exit 1
fi

sjeng=$(command -v sjeng || true)
[ -z "$sjeng" ] && [ -x /usr/games/sjeng ] && sjeng=/usr/games/sjeng
if [ -z "$sjeng" ]; then
    apt-get update
    apt-get install -y sjeng
    sjeng=/usr/games/sjeng
fi

# One core for both, when taskset is there.
pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", a / b }'; }

# Sjeng reads commands from standard input; its perft prints
# "Raw nodes for depth N: COUNT" and "Time : SECONDS".
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
t0=$(now)
(cd "$scratch" && printf 'perft %d\nquit\n' "$depth" | "${pin[@]}" "$sjeng" >"$scratch/sjeng.out" 2>&1)
t1=$(now)
sjeng_nodes=$(sed -n 's/.*Raw nodes for depth [0-9]*: \([0-9]*\).*/\1/p' "$scratch/sjeng.out" | head -n 1)
sjeng_time=$(sed -n 's/^Time : \([0-9.]*\).*/\1/p' "$scratch/sjeng.out" | head -n 1)
sjeng_wall=$(elapsed "$t0" "$t1")

t0=$(now)
own_nodes=$("${pin[@]}" "$perft" "$start_fen" "$depth" | tail -n 1)
t1=$(now)
own_time=$(elapsed "$t0" "$t1")

if [ -z "$sjeng_nodes" ] || [ -z "$sjeng_time" ]; then
    echo "could not read the reference's perft output:" >&2
    cat "$scratch/sjeng.out" >&2
    exit 1
fi
[ "$sjeng_nodes" = "$own_nodes" ] || echo "warning: node counts differ ($sjeng_nodes vs $own_nodes)" >&2

# The reference's own time leaves out its start-up (hash allocation); ours
# is the whole run, table set-up included.
sjeng_rate=$(ratio "$sjeng_nodes" "$sjeng_time")
own_rate=$(ratio "$own_nodes" "$own_time")
printf 'depth %d, %s nodes\n' "$depth" "$own_nodes"
printf 'sjeng:          %8.3f s (own timer; %.3f s wall)  %12.0f nodes/s\n' "$sjeng_time" "$sjeng_wall" "$sjeng_rate"
printf 'zembrook-perft: %8.3f s (wall)                     %12.0f nodes/s\n' "$own_time" "$own_rate"
printf 'ratio zembrook/sjeng: %.2f\n' "$(ratio "$own_rate" "$sjeng_rate")"
