# Shared by the match tool's end-to-end scripts: installs chess.js with the
# tool's own script, or skips the test (code 77) when node is missing or npm
# cannot reach its registry. Source it after setting source_dir.

match_dir="$source_dir/tools/match"

install_match_tool_or_skip() {
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        echo "SKIP: node and npm are needed"
        exit 77
    fi
    "$match_dir/install.sh" && return 0
    if ! npm ping --loglevel=silent >/dev/null 2>&1; then
        echo "SKIP: chess.js could not be installed, the npm registry is out of reach"
        exit 77
    fi
    echo "FAIL: chess.js did not install although the npm registry answers"
    exit 1
}
