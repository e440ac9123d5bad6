#!/usr/bin/env bash
# Plays a match of zembrook-uci against fairymax, an xboard engine that the
# match runner talks to in its own protocol: every opening of openings.fen
# with both colours, 10 s + 0.1 s per side by default. A tool run, not a test.
#
# usage: tools/match/run_match.sh [build-dir] [out-dir] [jobs] [games]
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build_dir="$(cd "${1:-$source_dir/build}" && pwd)"
out_dir="${2:-$build_dir/match}"
jobs="${3:-4}"
games="${4:-100}"
export PATH="$PATH:/usr/games"  # where Debian installs the engines
time_control_seconds="${TIME_SECONDS:-10}"
increment_seconds="${INCREMENT_SECONDS:-0.1}"

if ! command -v fairymax >/dev/null; then
    apt-get update
    apt-get install -y fairymax
fi
fairymax_path="$(command -v fairymax)"

for tool in zembrook-uci zembrook-match; do
    [ -x "$build_dir/$tool" ] || { echo "missing $build_dir/$tool: build first" >&2; exit 1; }
done

# The engines run in a directory of their own that holds the program's data files.
run_dir="$out_dir/run"
mkdir -p "$run_dir"
cp "$source_dir"/data/zembrook.lan "$run_dir"/
[ -f "$source_dir/data/zembrook.boo" ] && cp "$source_dir/data/zembrook.boo" "$run_dir"/
# Compile the book once, before games start side by side.
(cd "$run_dir" && echo quit | "$build_dir/zembrook-uci" >/dev/null)

"$build_dir/zembrook-match" \
    --first "$build_dir/zembrook-uci" --first-name Zembrook \
    --second "$fairymax_path" --second-name Fairy-Max --second-protocol xboard \
    --dir "$run_dir" --out "$out_dir" --openings "$source_dir/tools/match/openings.fen" \
    --time "$time_control_seconds" --inc "$increment_seconds" --games "$games" -j "$jobs"
