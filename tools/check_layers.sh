#!/usr/bin/env bash
# Checks that the program's folders keep their layers: a folder includes
# only itself and the folders below it. Every include that goes up a layer
# is named with its file and line, and the check fails.
#
# Usage: tools/check_layers.sh [tree]   (the repository by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The layers, bottom to top.
LAYERS="platform core board eval book search strong display ui driver uci tools bench tests"

declare -A layer_of
level=0
for folder in $LAYERS; do
    layer_of[$folder]=$level
    level=$((level + 1))
done

folders=()
for folder in $LAYERS; do
    if [ -d "$folder" ]; then folders+=("$folder"); fi
done

files=0
faults=0
while IFS= read -r -d '' file; do
    files=$((files + 1))
    from=${file%%/*}
    while IFS= read -r entry; do
        line=${entry%%:*}
        [[ $entry =~ \"([^\"]+)\" ]] || continue
        include=${BASH_REMATCH[1]}
        to=${include%%/*}
        [ -n "${layer_of[$to]+set}" ] || continue  # not one of the program's folders
        if [ "${layer_of[$to]}" -gt "${layer_of[$from]}" ]; then
            echo "$file:$line: includes $include, but $to/ is above $from/"
            faults=$((faults + 1))
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$file" || true)
done < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "$faults" -gt 0 ]; then
    echo "layers: $faults includes go up a layer (order, bottom to top: $LAYERS)"
    exit 1
fi
echo "layers: $files files, every include stays in its layer or goes below"
