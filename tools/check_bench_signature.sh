#!/usr/bin/env bash
# Runs the benches of a build and compares their node totals with the bench
# signature. Each total is named with the one recorded; the check fails when
# a total differs, when a bench does not run, and when the signature lacks a
# bench. A commit that changes play on purpose updates the signature.
#
# Usage: tools/check_bench_signature.sh [build dir] [signature file]
#        (build/ and bench/signature.txt of the repository by default)
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
signature=${2:-$repo/bench/signature.txt}
BENCHES="zembrook-uci-bench zembrook-uci-bench-strong zembrook-bench-fixed-depth"

[ -d "$build" ] || { echo "bench signature: no build directory $build"; exit 1; }
[ -r "$signature" ] || { echo "bench signature: cannot read $signature"; exit 1; }
build=$(cd "$build" && pwd)
signature=$(cd "$(dirname "$signature")" && pwd)/$(basename "$signature")
# The benches run in an empty directory of their own, without the data
# directory of the caller's environment: no file lying about can take part.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
unset ZEMBROOK_DATA

# The node total a bench prints, or nothing when it does not run.
bench_total() {
    case $1 in
        zembrook-uci-bench)
            "$build/zembrook-uci" bench </dev/null | sed -n 's/^Nodes searched: \([0-9][0-9]*\)$/\1/p'
            ;;
        zembrook-uci-bench-strong)
            "$build/zembrook-uci" bench strong </dev/null | sed -n 's/^Nodes searched: \([0-9][0-9]*\)$/\1/p'
            ;;
        zembrook-bench-fixed-depth)
            # One short run of the fixed-depth search only; the total is the
            # same on every run.
            "$build/zembrook-bench" --benchmark_filter='^SearchFixedDepth$' --benchmark_min_time=0.01 \
                --benchmark_format=json </dev/null |
                awk '/"nodes":/ { value = $2; sub(/,$/, "", value); printf "%.0f\n", value }'
            ;;
    esac
}

faults=0
for bench in $BENCHES; do
    recorded=$(awk -v name="$bench" '$1 == name { print $2; exit }' "$signature")
    if [ -z "$recorded" ]; then
        echo "bench signature: $signature records no total for $bench"
        faults=$((faults + 1))
        continue
    fi
    total=$(bench_total "$bench") || total=""
    if [ -z "$total" ]; then
        echo "bench signature: $bench did not run or printed no node total (build: $build)"
        faults=$((faults + 1))
    elif [ "$total" != "$recorded" ]; then
        echo "bench signature: $bench searched $total nodes, the signature records $recorded"
        faults=$((faults + 1))
    else
        echo "bench signature: $bench searched $total nodes, as recorded"
    fi
done
if [ "$faults" -gt 0 ]; then
    echo "bench signature: $faults of $(echo $BENCHES | wc -w) benches fail the check; a change of play on purpose updates $signature"
    exit 1
fi
