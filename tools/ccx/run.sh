#!/usr/bin/env bash
# Reruns the solver on the sample building: writes one deck per time history
# (samples/tower-THX.inp, samples/tower-THY.inp; the same static cases and
# modes, each history from rest) from the generator's model, runs CalculiX
# on both (installing the Debian package calculix-ccx when ccx is missing)
# and writes the model with the solver's results to samples/tower.json and
# the tests' extract of the printed output to
# tests/fixtures/tower-extract-THX.dat and -THY.dat. The nonlinear decks
# follow: the plastic ends' probes (samples/tower-probes*.inp, their
# printed output tests/fixtures/probes*.dat), each frame's plastic stress
# (samples/tower-plastic.txt), then the pushovers and nonlinear histories
# (samples/tower-PO-X.inp ... -NTHY.inp) into samples/tower.json. The
# solver and its version go into the "Solver:" line of README.md.
#   tools/ccx/run.sh            (BUILD_DIR=build/tools by default)
#   tools/ccx/run.sh --check    reruns into a scratch folder and compares
#                               every file with the committed one, byte for
#                               byte; changes nothing
set -euo pipefail
cd "$(dirname "$0")/../.."

check=
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: tools/ccx/run.sh [--check]" >&2; exit 2 ;;
esac

if ! command -v ccx >/dev/null; then
  SUDO=
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get install -y calculix-ccx || { $SUDO apt-get update && $SUDO apt-get install -y calculix-ccx; }
fi

BUILD_DIR=${BUILD_DIR:-build/tools}
JOBS=${JOBS:-3}   # build jobs
[ -f "$BUILD_DIR/CMakeCache.txt" ] ||
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZYN_BUILD_TESTS=OFF -DZYN_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target zyn-make-sample zyn-ccx zyn-design-forces zyn-design zyn-check

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Where the outputs go: the working copy, or a scratch copy of its layout.
dest=.
[ -z "$check" ] || { dest=$work/out; mkdir -p "$dest/samples" "$dest/tests/fixtures"; }
outputs=(samples/tower-THX.inp samples/tower-THY.inp samples/tower.json
         tests/fixtures/tower-extract-THX.dat tests/fixtures/tower-extract-THY.dat
         samples/tower-PO-X.inp samples/tower-PO-Y.inp samples/tower-NTHX.inp samples/tower-NTHY.inp
         samples/tower-probes.inp samples/tower-probes-check.inp samples/tower-plastic.txt
         tests/fixtures/probes.dat tests/fixtures/probes-check.dat)

start=$SECONDS
"$BUILD_DIR/tools/zyn-make-sample" -o "$work/model.json"
# The solver on one thread, and each of its parallel parts on one, so that
# every sum is made in the same order and a rerun prints the same digits.
export OMP_NUM_THREADS=1 NUMBER_OF_CPUS=1 CCX_NPROC_EQUATION_SOLVER=1 CCX_NPROC_RESULTS=1 \
  CCX_NPROC_STIFFNESS=1
# CCX_CACHE=DIR keeps the solver's printed output and result file of each
# deck under the deck's hash, so that a change of the results steps alone reruns in
# seconds; an entry is moved into place whole, so copies that share the
# folder never read half of one.
cache=${CCX_CACHE:-}
[ -z "$cache" ] || mkdir -p "$cache"
# from_cache DIR KEY: the cached output of the deck whose hash is KEY into
# DIR; fails when the cache has none.
from_cache() {
  [ -n "$cache" ] && [ -f "$cache/$2.dat" ] && [ -f "$cache/$2.frd" ] || return 1
  cp "$cache/$2.dat" "$1/tower.dat"
  cp "$cache/$2.frd" "$1/tower.frd"
}
# to_cache DIR KEY: a run's output into the cache, the result file first:
# an entry counts once its printed output is there.
to_cache() {
  [ -n "$cache" ] || return 0
  cp "$1/tower.frd" "$cache/$2.frd.$$"
  mv "$cache/$2.frd.$$" "$cache/$2.frd"
  cp "$1/tower.dat" "$cache/$2.dat.$$"
  mv "$cache/$2.dat.$$" "$cache/$2.dat"
}
# run_deck NAME DECK: the deck into a folder of its own under $work, its
# output from the cache or from the solver in the background (its pid in
# $run_pid, empty for the cache).
run_deck() {
  local name=$1 deck=$2 key
  mkdir "$work/$name"
  cp "$deck" "$work/$name/tower.inp"
  key=$(sha256sum "$work/$name/tower.inp" | cut -c1-64)
  run_key=$key
  run_pid=
  from_cache "$work/$name" "$key" && return
  (cd "$work/$name" && exec ccx -i tower >ccx.log 2>&1) &
  run_pid=$!
}
# wait_deck NAME KEY PID: the run's end, its output into the cache.
wait_deck() {
  if [ -n "$3" ]; then
    if ! wait "$3"; then
      tail -20 "$work/$1/ccx.log"
      echo "run.sh: ccx failed on the $1 deck" >&2
      exit 1
    fi
    to_cache "$work/$1" "$2"
  fi
}
# The plastic ends' probes at sigma_y (CcxNlProbes.h), beside the
# linear runs: their overstrength sets the nonlinear decks' yield stress.
"$BUILD_DIR/tools/zyn-ccx" deck-probes "$work/model.json" -o "$dest/samples/tower-probes.inp"
run_deck probes "$dest/samples/tower-probes.inp"
probe_key=$run_key
probe_pid=$run_pid
pids=()
keys=()
for h in THX THY; do
  "$BUILD_DIR/tools/zyn-ccx" deck "$work/model.json" $h -o "$dest/samples/tower-$h.inp"
  run_deck $h "$dest/samples/tower-$h.inp"
  keys+=("$run_key")
  pids+=("$run_pid")
done
echo "running ccx on the decks not in the cache (about eight minutes)..."
wait_deck probes "$probe_key" "$probe_pid"
cp "$work/probes/tower.dat" "$dest/tests/fixtures/probes.dat"
i=0
for h in THX THY; do
  wait_deck $h "${keys[$i]}" "${pids[$i]}"
  i=$((i + 1))
done
# Each frame's plastic stress: its probes' overstrength, raised where the
# linear run's gravity would yield it; then the probes again at those
# stresses, whose ends must carry their hinges' capacity.
"$BUILD_DIR/tools/zyn-ccx" plastic-stress "$work/model.json" "$work/probes/tower.dat" "$work/THX/tower.dat" \
  -o "$dest/samples/tower-plastic.txt"
"$BUILD_DIR/tools/zyn-ccx" deck-probes "$work/model.json" "$dest/samples/tower-plastic.txt" \
  -o "$dest/samples/tower-probes-check.inp"
run_deck probes-check "$dest/samples/tower-probes-check.inp"
wait_deck probes-check "$run_key" "$run_pid"
cp "$work/probes-check/tower.dat" "$dest/tests/fixtures/probes-check.dat"
"$BUILD_DIR/tools/zyn-ccx" check-probes "$work/model.json" "$dest/samples/tower-plastic.txt" \
  "$work/probes-check/tower.dat"
# The nonlinear analyses, a deck and a run each (CcxDeckNl.h), once the
# linear runs have given their gravity and modes. A run whose increment
# does not converge stops there; its output up to that step is kept all
# the same.
nl_pids=()
nl_keys=()
nl_names=()
for c in PO-X PO-Y NTHX NTHY; do
  "$BUILD_DIR/tools/zyn-ccx" deck-nl "$work/model.json" "$c" "$work/THX/tower.dat" "$dest/samples/tower-plastic.txt" \
    -o "$dest/samples/tower-$c.inp"
  run_deck "$c" "$dest/samples/tower-$c.inp"
  nl_names+=("$c")
  nl_keys+=("$run_key")
  nl_pids+=("$run_pid")
done
echo "running ccx on the nonlinear decks not in the cache..."
i=0
for c in "${nl_names[@]}"; do
  if [ -n "${nl_pids[$i]}" ]; then
    wait "${nl_pids[$i]}" || echo "run.sh: ccx stopped early on the $c deck: $(grep -m1 -i 'error' "$work/$c/ccx.log" || true)" >&2
    echo "run.sh: the $c run ended $((SECONDS - start)) s after the start"
    [ -f "$work/$c/tower.dat" ] || { tail -20 "$work/$c/ccx.log"; echo "run.sh: no output of the $c deck" >&2; exit 1; }
    to_cache "$work/$c" "${nl_keys[$i]}"
  fi
  i=$((i + 1))
done
version=$( (ccx -v 2>/dev/null || true) | sed -n 's/.*Version *//p' | head -1)
"$BUILD_DIR/tools/zyn-ccx" results "$work/model.json" "$work/THX/tower.dat" "$work/THY/tower.dat" \
  -o "$dest/samples/tower.json" "${version:-unknown}"
# The pushovers' steps and the nonlinear histories' peaks (CcxNlResults.h).
"$BUILD_DIR/tools/zyn-ccx" results-nl "$dest/samples/tower.json" "$work/PO-X/tower.dat" "$work/PO-Y/tower.dat" \
  "$work/NTHX/tower.dat" "$work/NTHY/tower.dat"
# The design forces of the combinations, from the member forces just written.
"$BUILD_DIR/tools/zyn-design-forces" "$dest/samples/tower.json"
# The design checks of the concrete beams and wall beams, from those forces.
"$BUILD_DIR/tools/design/zyn-design" "$dest/samples/tower.json"
# The model checker's findings of the model and those results.
"$BUILD_DIR/tools/zyn-check" "$dest/samples/tower.json"
"$BUILD_DIR/tools/zyn-ccx" extract "$work/model.json" "$work/THX/tower.dat" "$work/THY/tower.dat" \
  -o "$dest/tests/fixtures/tower-extract"
echo "solver and results: $((SECONDS - start)) s"

if [ -n "$check" ]; then
  differ=0
  for f in "${outputs[@]}"; do
    if ! cmp "$dest/$f" "$f"; then
      echo "run.sh: the rerun's $f differs from the committed one" >&2
      differ=1
    fi
  done
  [ "$differ" = 0 ] || exit 1
  echo "the rerun writes the committed files byte for byte"
  exit 0
fi
sed -i "s/^Solver: .*/Solver: CalculiX ccx ${version:-unknown}/" README.md
echo "samples/tower.json: results of CalculiX ccx ${version:-unknown}"
