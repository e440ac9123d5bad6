#!/usr/bin/env bash
# The command-word tables of the README and the manual page are the ones
# tools/command_words.sh writes from the language file.
#
# Usage: command_word_tables.sh <build dir> <source dir>
set -uo pipefail

source_dir=$(cd "$2" && pwd)
if "$source_dir/tools/command_words.sh" --check; then
    echo "PASS"
else
    echo "FAIL: the command-word tables differ from data/zembrook.lan"
    exit 1
fi
