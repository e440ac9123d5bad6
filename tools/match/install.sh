#!/usr/bin/env bash
# Installs the match tool's one dependency, chess.js, at the version pinned in
# package-lock.json, into tools/match/node_modules. Does nothing when that
# version is there already; otherwise needs npm and its registry. Several
# callers at once wait for each other.
#
# usage: tools/match/install.sh
set -euo pipefail
match_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$match_dir"

installed_version() {
    node -p "require('./node_modules/chess.js/package.json').version" 2>/dev/null || true
}
pinned_version=$(node -p "require('./package-lock.json').packages['node_modules/chess.js'].version")

exec 9<"$match_dir"
flock 9
if [ "$(installed_version)" != "$pinned_version" ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
[ "$(installed_version)" = "$pinned_version" ] || { echo "chess.js $pinned_version did not install" >&2; exit 1; }
