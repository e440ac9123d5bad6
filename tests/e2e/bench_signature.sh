#!/usr/bin/env bash
# tools/check_bench_signature.sh against stand-in bench programs: it passes
# when every total is the recorded one, and fails, naming the bench and
# both totals, when one differs, when a bench does not run and when the
# signature lacks a bench. The repository's signature names every bench.
#
# Usage: bench_signature.sh <build dir> <source dir>
set -uo pipefail

source_dir=$(cd "$2" && pwd)
check="$source_dir/tools/check_bench_signature.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

for bench in zembrook-uci-bench zembrook-uci-bench-strong zembrook-bench-fixed-depth; do
    grep -Eq "^$bench [0-9]+$" "$source_dir/bench/signature.txt" ||
        fail "bench/signature.txt records no total for $bench"
done
echo "ok: the repository's signature records every bench"

# Stand-ins that print what the real programs print, with the totals in
# the files uci.total, strong.total and fixed.total (an empty file: the
# program fails).
stubs="$scratch/build"
mkdir -p "$stubs"
cat >"$stubs/zembrook-uci" <<STUB
#!/usr/bin/env bash
case "\$*" in
    bench) total=\$(cat "$scratch/uci.total") ;;
    "bench strong") total=\$(cat "$scratch/strong.total") ;;
    *) exit 2 ;;
esac
[ -n "\$total" ] || exit 1
echo "info string bench position 1 nodes 12"
echo "Nodes searched: \$total"
echo "Nodes per second: 1000"
STUB
cat >"$stubs/zembrook-bench" <<STUB
#!/usr/bin/env bash
# Only the fixed-depth search may run: the fixed-time one takes half a minute.
case " \$* " in *" --benchmark_filter=^SearchFixedDepth\$ "*) ;; *) exit 2 ;; esac
total=\$(cat "$scratch/fixed.total")
[ -n "\$total" ] || exit 1
printf '{\n  "benchmarks": [\n    {\n      "name": "SearchFixedDepth",\n'
printf '      "allocations": 0.0000000000000000e+00,\n      "nodes": %s,\n' "\$total"
printf '      "nps": 2.5e+06\n    }\n  ]\n}\n'
STUB
chmod +x "$stubs/zembrook-uci" "$stubs/zembrook-bench"

signature="$scratch/signature.txt"
printf '# a comment\nzembrook-uci-bench 5289048\nzembrook-uci-bench-strong 4728131\nzembrook-bench-fixed-depth 1663838\n' >"$signature"
echo 4728131 >"$scratch/strong.total"

# Each case: the two totals the programs print, the outcome, and a line the
# output must hold.
cases='5289048|1.6638380000000000e+06|pass|zembrook-bench-fixed-depth searched 1663838 nodes, as recorded
5289049|1.6638380000000000e+06|fail|zembrook-uci-bench searched 5289049 nodes, the signature records 5289048
5289048|1.6638390000000000e+06|fail|zembrook-bench-fixed-depth searched 1663839 nodes, the signature records 1663838
|1.6638380000000000e+06|fail|zembrook-uci-bench did not run or printed no node total
5289048||fail|zembrook-bench-fixed-depth did not run or printed no node total'

while IFS='|' read -r uci fixed expected line; do
    echo "$uci" >"$scratch/uci.total"
    echo "$fixed" >"$scratch/fixed.total"
    if bash "$check" "$stubs" "$signature" >"$scratch/output"; then outcome=pass; else outcome=fail; fi
    [ "$outcome" = "$expected" ] || fail "totals '$uci' and '$fixed': $outcome, expected $expected: $(cat "$scratch/output")"
    grep -qF "$line" "$scratch/output" || fail "totals '$uci' and '$fixed': no line '$line' in: $(cat "$scratch/output")"
    if [ "$expected" = fail ]; then
        # Only the bench at fault is named as such.
        [ "$(grep -c 'the signature records\|did not run' "$scratch/output")" -eq 1 ] ||
            fail "totals '$uci' and '$fixed': not exactly one bench at fault: $(cat "$scratch/output")"
    fi
    echo "ok: totals '$uci' and '$fixed': $outcome"
done <<<"$cases"

# The strong search's bench is checked as well.
echo 5289048 >"$scratch/uci.total"
echo 1.6638380000000000e+06 >"$scratch/fixed.total"
echo 4728132 >"$scratch/strong.total"
bash "$check" "$stubs" "$signature" >"$scratch/output" && fail "a strong bench total that differs passes"
grep -qF "zembrook-uci-bench-strong searched 4728132 nodes, the signature records 4728131" "$scratch/output" ||
    fail "the strong bench is not named: $(cat "$scratch/output")"
echo 4728131 >"$scratch/strong.total"
echo "ok: a strong bench total that differs fails"

# A signature without one of the benches fails, naming it.
echo 5289048 >"$scratch/uci.total"
echo 1.6638380000000000e+06 >"$scratch/fixed.total"
grep -v fixed-depth "$signature" >"$scratch/partial.txt"
bash "$check" "$stubs" "$scratch/partial.txt" >"$scratch/output" && fail "a signature without the fixed-depth bench passes"
grep -q "records no total for zembrook-bench-fixed-depth" "$scratch/output" ||
    fail "the missing bench is not named: $(cat "$scratch/output")"
echo "ok: a signature without a bench fails"
echo "PASS"
