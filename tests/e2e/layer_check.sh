#!/usr/bin/env bash
# tools/check_layers.sh passes the program's own tree, and on small trees of
# its own it fails exactly for an include that goes up a layer, naming the
# file, the line and the include.
#
# Usage: layer_check.sh <build dir> <source dir>
set -uo pipefail

source_dir=$(cd "$2" && pwd)
check="$source_dir/tools/check_layers.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

"$check" >"$scratch/output" || fail "the program's tree: $(cat "$scratch/output")"
echo "ok: the program's tree keeps its layers"

# Each case: a file, the include it holds, and whether the check must pass.
cases='board/move.cpp|board/move.h|pass
board/move.cpp|core/game_state.h|pass
platform/keys.cpp|core/game_state.h|fail
board/move.cpp|search/search.h|fail
book/book.cpp|search/search.h|fail
search/select.cpp|book/book.h|pass
display/panel.cpp|ui/commands.h|fail
driver/main.cpp|uci/engine.h|fail
driver/main.cpp|tools/match/game_rules.h|fail
tools/match/match.cpp|uci/position.h|pass
tests/board/move_test.cpp|driver/program.h|pass
ui/notes.cpp|gtest/gtest.h|pass'

while IFS='|' read -r file include expected; do
    tree="$scratch/tree"
    rm -rf "$tree"
    mkdir -p "$tree/$(dirname "$file")"
    printf '// a file\n#include "%s"\n' "$include" >"$tree/$file"
    if "$check" "$tree" >"$scratch/output"; then outcome=pass; else outcome=fail; fi
    [ "$outcome" = "$expected" ] || fail "$file including $include: $outcome, expected $expected"
    if [ "$expected" = fail ]; then
        grep -q "^$file:2: includes $include" "$scratch/output" ||
            fail "$file including $include: the fault is not named: $(cat "$scratch/output")"
    fi
    echo "ok: $file including $include: $outcome"
done <<<"$cases"
echo "PASS"
