#!/usr/bin/env bash
# Checks the layers and the formatting of the code, then builds the
# optimised and the sanitizer builds, failing on any warning, and runs every
# test in both; the optimised build's benches must search the node totals of
# the bench signature, and its unit tests must pass in one process in a
# shuffled order too. Last, the thread-sanitizer build runs the tests that
# search with several threads.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

bash tools/check_layers.sh

# Every C++ file as clang-format writes it.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZEMBROOK_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# The unit tests once more, all in one process in a shuffled order: each test
# sets up what it reads. The seed is printed, to run the same order again.
seed=$((RANDOM % 99999 + 1))
echo "unit tests in one process, shuffled with --gtest_random_seed=$seed"
(cd build/testrun && ../zembrook_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1)
bash tools/check_bench_signature.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZEMBROOK_SANITIZE=ON -DZEMBROOK_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# Only the tests and the engine they drive: the searches with helper threads,
# the shared table, and the engine protocol with several threads.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMBROOK_TSAN=ON -DZEMBROOK_WERROR=ON >/dev/null
cmake --build build-tsan -j "$jobs" --target zembrook_tests zembrook-uci
TSAN_OPTIONS="halt_on_error=1 exitcode=66" \
  ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R 'SearchThreads|TransTable|UciSession.*Thread|StrongThreads|strong_threads'
