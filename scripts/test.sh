#!/usr/bin/env bash
# Installs what is missing, configures, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Exits non-zero on any
# failure.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tests are compiled with Clang: it reads of a precompiled header only
# what a file uses, so the platform's headers are precompiled once for every
# file (cmake/ZynHelpers.cmake), which halves the build against GCC's.
scripts/setup.sh clang-19 libclang-rt-19-dev

BUILD_DIR=${BUILD_DIR:-build/asan}
JOBS=${JOBS:-$(nproc)}

# Built for speed from scratch: line tables only (enough for the sanitizers'
# stack traces), shared layer libraries so no test executable carries its own
# copy of them, the standard headers and GoogleTest precompiled, lld to link.
# The tests are asked for by name: a build folder configured once without
# them would otherwise run test programs left from an older build.
# The platform libraries, the table files and most test programs compile in
# batches of files (cmake/ZynUnity.cmake).
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=Debug -DZYN_SANITIZE=ON -DZYN_BUILD_BENCH=OFF -DZYN_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DZYN_SHARED_LIBS=ON -DZYN_PCH=ON -DZYN_UNITY=ON >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"

# The sanitizers' defaults otherwise: a shorter allocation stack
# (malloc_context_size) measured no faster on the longest test programs,
# whose time goes to allocating and parsing rather than unwinding, and
# turning off the checks of stack use after return would buy speed with a
# check. Leaks are checked at every test program's exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS"
