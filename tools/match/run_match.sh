#!/usr/bin/env bash
# Plays a match of zembrook-uci against a reference engine with the match
# tool (tools/match/match.js, chess.js as its referee): every opening of
# openings.fen with both colours, 10 s + 0.1 s per side by default. A tool
# run, not a test. Installs chess.js (tools/match/install.sh) and the
# reference engine (Debian's package, with apt-get) when they are missing.
#
# usage: tools/match/run_match.sh [build-dir] [out-dir] [jobs] [games] [engine] [tool options...]
#   engine: fairymax (the default), hoichess, sjeng, phalanx, zembrook
#           (zembrook-uci against itself) or classic (zembrook-uci, with its
#           default strong search, against its classic search)
#   tool options go to match.js as they are, for example
#           --sprt elo0=0 elo1=5 alpha=0.05 beta=0.05
#   TIME_SECONDS and INCREMENT_SECONDS set the clock (default 10 and 0.1).
# The games go to out-dir/games.pgn, the tool's output (ending in the
# summary) to out-dir/summary.txt as well.
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build_dir="$(cd "${1:-$source_dir/build}" && pwd)"
out_dir="${2:-$build_dir/match}"
jobs="${3:-4}"
games="${4:-100}"
engine="${5:-fairymax}"
shift $(($# < 5 ? $# : 5))
export PATH="$PATH:/usr/games" # where Debian installs the engines
time_control="${TIME_SECONDS:-10}+${INCREMENT_SECONDS:-0.1}"

[ -x "$build_dir/zembrook-uci" ] || { echo "missing $build_dir/zembrook-uci: build first" >&2; exit 1; }

# The reference engine: its Debian package, and how the tool starts it.
case "$engine" in
    fairymax) package=fairymax; opponent=(cmd=fairymax proto=xboard name=Fairy-Max) ;;
    hoichess) package=hoichess; opponent=(cmd=hoichess arg=-x proto=xboard name=HoiChess) ;;
    sjeng) package=sjeng; opponent=(cmd=sjeng proto=xboard name=Sjeng) ;;
    phalanx) package=phalanx; opponent=(cmd=phalanx arg=-l- proto=xboard name=Phalanx) ;;
    zembrook) package=""; opponent=(cmd="$build_dir/zembrook-uci" name=Zembrook-2) ;;
    classic) package=""; opponent=(cmd="$build_dir/zembrook-uci" name=Zembrook-classic option.Search=classic) ;;
    *) echo "unknown engine $engine: fairymax, hoichess, sjeng, phalanx, zembrook or classic" >&2; exit 2 ;;
esac
if [ -n "$package" ] && ! command -v "$package" >/dev/null; then
    apt-get update
    apt-get install -y "$package"
fi
"$source_dir/tools/match/install.sh"

# The engines run in directories of their own; zembrook-uci's holds the
# program's data files, its book compiled once before games start side by side.
run_dir="$out_dir/run"
opponent_dir="$out_dir/run-$engine"
mkdir -p "$run_dir" "$opponent_dir"
cp "$source_dir"/data/zembrook.lan "$run_dir"/
[ -f "$source_dir/data/zembrook.boo" ] && cp "$source_dir/data/zembrook.boo" "$run_dir"/
(cd "$run_dir" && echo quit | "$build_dir/zembrook-uci" >/dev/null)
[ "$engine" = zembrook ] || [ "$engine" = classic ] && opponent_dir="$run_dir"

node "$source_dir/tools/match/match.js" \
    --engine cmd="$build_dir/zembrook-uci" name=Zembrook dir="$run_dir" \
    --engine "${opponent[@]}" dir="$opponent_dir" \
    --openings "$source_dir/tools/match/openings.fen" --pgn "$out_dir/games.pgn" \
    --tc "$time_control" --games "$games" -j "$jobs" "$@" | tee "$out_dir/summary.txt"
