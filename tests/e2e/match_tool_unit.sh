#!/usr/bin/env bash
# The match tool's parts under node's own test runner: the SPRT and Elo
# arithmetic, the openings file, the command line, the PGN of a game, and
# games against fake engines that play illegal moves, exit, fall silent or
# overstep the clock (tools/match/test).
#
# Usage: match_tool_unit.sh <build dir> <source dir>
set -u
source_dir=$(cd "$2" && pwd)
source "$source_dir/tests/e2e/support/match_tool.bash"
install_match_tool_or_skip
cd "$match_dir" && node --test test/*.test.js
