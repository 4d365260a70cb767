#!/usr/bin/env bash
# Reruns the solver on the sample building: writes the deck
# samples/tower.inp from the generator's model, runs CalculiX (installing
# the Debian package calculix-ccx when ccx is missing) and writes the model
# with the solver's results to samples/tower.json. The solver and its
# version go into the "Solver:" line of README.md.
#   tools/ccx/run.sh            (BUILD_DIR=build/tools by default)
set -euo pipefail
cd "$(dirname "$0")/../.."

if ! command -v ccx >/dev/null; then
  SUDO=
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get install -y calculix-ccx || { $SUDO apt-get update && $SUDO apt-get install -y calculix-ccx; }
fi

BUILD_DIR=${BUILD_DIR:-build/tools}
JOBS=${JOBS:-3}   # build jobs; the solver runs on one thread so that its results repeat exactly
[ -f "$BUILD_DIR/CMakeCache.txt" ] ||
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZYN_BUILD_TESTS=OFF -DZYN_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target zyn-make-sample zyn-ccx

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$BUILD_DIR/tools/zyn-make-sample" -o "$work/model.json"
"$BUILD_DIR/tools/zyn-ccx" deck "$work/model.json" -o samples/tower.inp
cp samples/tower.inp "$work/tower.inp"
echo "running ccx (about a minute)..."
if ! (cd "$work" && OMP_NUM_THREADS=1 ccx -i tower >ccx.log 2>&1); then
  tail -20 "$work/ccx.log"
  echo "run.sh: ccx failed" >&2
  exit 1
fi
version=$( (ccx -v 2>/dev/null || true) | sed -n 's/.*Version *//p' | head -1)
"$BUILD_DIR/tools/zyn-ccx" results "$work/model.json" "$work/tower.dat" -o samples/tower.json "${version:-unknown}"
sed -i "s/^Solver: .*/Solver: CalculiX ccx ${version:-unknown}/" README.md
echo "samples/tower.json: results of CalculiX ccx ${version:-unknown}"
