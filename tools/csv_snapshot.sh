#!/usr/bin/env bash
# Writes what the demo host prints for every model-table kind of a model as
# CSV (KIND.csv, with KIND.rc holding the exit code), so two builds can be
# compared byte for byte:
#   tools/csv_snapshot.sh build/old/host/zyn-tb before
#   tools/csv_snapshot.sh build/asan/host/zyn-tb after
#   diff -r before after
set -euo pipefail
HOST=${1:?usage: csv_snapshot.sh ZYN_TB OUTDIR [MODEL]}
OUT=${2:?usage: csv_snapshot.sh ZYN_TB OUTDIR [MODEL]}
MODEL=${3:-$(dirname "$0")/../samples/tower.json}
mkdir -p "$OUT"
for k in $(seq 0 149); do
  rc=0
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$HOST" --model "$MODEL" --table "$k" --csv >"$OUT/$k.csv" 2>/dev/null || rc=$?
  echo "$rc" >"$OUT/$k.rc"
done
