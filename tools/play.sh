#!/usr/bin/env bash
# Builds the program and starts a game in the terminal, in the run/ folder
# that holds the data files and whatever the program writes.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target zembrook
mkdir -p run
cp data/zembrook.lan run/
if [ -f data/zembrook.boo ]; then cp data/zembrook.boo run/; fi
cd run
exec ../build/zembrook "$@"
