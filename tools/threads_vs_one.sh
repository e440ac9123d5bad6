#!/usr/bin/env bash
# Measures what the helper threads of zembrook-uci give: the bench positions
# searched to the same depth with 1, 2 and 4 threads (time and nodes per
# second), then a match of some threads (4 by default) against 1 thread with
# the match tool (tools/match/match.js; tools/match/install.sh installs its
# chess.js), one game at a time so that the threads have their cores. A tool
# run by hand, not a test; other work on the machine shows in the figures,
# so the load is printed too. JOBS (default 1) plays that many games at once,
# for a machine with cores to spare for every thread of each game.
#
# usage: tools/threads_vs_one.sh [build-dir] [depth] [games] [out-dir] [threads] [search]
#   depth: bench depth (default 7; 0 skips the bench)
#   games: match games at TIME_SECONDS + INCREMENT_SECONDS (default 10 + 0.1;
#          default 200 games; 0 skips the match)
#   threads: threads of the first engine in the match (default 4, at most 256)
#   search: the search both engines use, classic (the default) or strong;
#           the bench is that search's too
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:-$source_dir/build}" && pwd)"
depth="${2:-7}"
games="${3:-200}"
out_dir="${4:-$build_dir/threads-match}"
threads="${5:-4}"
search="${6:-classic}"
time_control_seconds="${TIME_SECONDS:-10}"
increment_seconds="${INCREMENT_SECONDS:-0.1}"
jobs="${JOBS:-1}"

for number in "$depth" "$games" "$threads" "$jobs"; do
    [[ "$number" =~ ^[0-9]+$ ]] || { echo "not a number: $number" >&2; exit 1; }
done
[ "$threads" -ge 1 ] && [ "$threads" -le 256 ] || { echo "threads: 1 to 256" >&2; exit 1; }
case "$search" in
    classic) bench_command="bench $depth" ;;
    strong) bench_command="bench strong $depth" ;;
    *) echo "search: classic or strong" >&2; exit 1 ;;
esac

[ -x "$build_dir/zembrook-uci" ] || { echo "missing $build_dir/zembrook-uci: build first" >&2; exit 1; }

now_ms() { date +%s%3N; }

if [ "$depth" -gt 0 ]; then
    echo "load: $(uptime)"
    for bench_threads in 1 2 4; do
        start=$(now_ms)
        result=$(printf 'setoption name Threads value %s\n%s\nquit\n' "$bench_threads" "$bench_command" |
            "$build_dir/zembrook-uci" | grep -E '^Nodes (searched|per second)' | tr '\n' ' ')
        echo "$search search, threads $bench_threads depth $depth: $(( $(now_ms) - start )) ms, $result"
    done
    echo "load: $(uptime)"
fi

if [ "$games" -gt 0 ]; then
    # The engines run in a directory of their own that holds the data files.
    run_dir="$out_dir/run"
    mkdir -p "$run_dir"
    cp "$source_dir"/data/zembrook.lan "$run_dir"/
    [ -f "$source_dir/data/zembrook.boo" ] && cp "$source_dir/data/zembrook.boo" "$run_dir"/
    (cd "$run_dir" && echo quit | "$build_dir/zembrook-uci" >/dev/null)  # compiles the book once
    echo "load: $(uptime)"
    "$source_dir/tools/match/install.sh"
    node "$source_dir/tools/match/match.js" \
        --engine cmd="$build_dir/zembrook-uci" name=Zembrook-$threads-threads option.Threads=$threads option.Search=$search dir="$run_dir" \
        --engine cmd="$build_dir/zembrook-uci" name=Zembrook-1-thread option.Threads=1 option.Search=$search dir="$run_dir" \
        --openings "$source_dir/tools/match/openings.fen" --pgn "$out_dir/games.pgn" \
        --tc "$time_control_seconds+$increment_seconds" --games "$games" -j "$jobs" | tee "$out_dir/summary.txt"
    echo "load: $(uptime)"
fi
