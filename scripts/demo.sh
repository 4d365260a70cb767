#!/usr/bin/env bash
# Builds the release host (JOBS build jobs, as scripts/test.sh takes them)
# and shows the sample building's tables.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

BUILD_DIR=${BUILD_DIR:-build/release}
JOBS=${JOBS:-$(nproc)}
# The sample generator is built too: zyn-make-sample writes larger towers.
echo "Building the demo host and zyn-make-sample (log: $BUILD_DIR/build.log) ..."
mkdir -p "$BUILD_DIR"
if ! { cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZYN_BUILD_TESTS=OFF &&
       cmake --build "$BUILD_DIR" -j "$JOBS" --target zyn-tb zyn-make-sample; } >"$BUILD_DIR/build.log" 2>&1; then
  cat "$BUILD_DIR/build.log"
  exit 1
fi

HOST="$BUILD_DIR/host/zyn-tb"
if [ -f samples/tower.json ] && "$HOST" --list >/dev/null 2>&1; then
  # Kind 0 is the empty view; show the nodes unless TABLE names a kind.
  "$HOST" --model samples/tower.json --table "${TABLE:-1}" "$@"
else
  "$HOST" --help
fi
