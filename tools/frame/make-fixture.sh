#!/usr/bin/env bash
# Remakes the frame engine's solver fixture, tests/fixtures/frame/tower3.*:
# a small tower (3 stories over a basement, 3 x 2 bays, the generator's core
# of walls), its linear solver deck and the solver's printed answers, so that
# the engine's elastic answers (static displacements, periods) can be held
# against an independent solver's. Tests never run this script, nor the
# solver: they read the files it leaves. Run it by hand after a change of the
# generator or of the deck writer, and commit what changes:
#
#   tools/frame/make-fixture.sh            (BUILD=<build folder>, CCX=<solver>)
#
# What it does, every step deterministic, so a rerun writes the same bytes:
# 1. builds zyn-make-sample and zyn-ccx (a Release build in build/fixture
#    unless BUILD names another) and writes the tower:
#    zyn-make-sample --stories 3 --bays-x 3 --bays-y 2;
# 2. tower3.json: that model less the records the linear deck does not model,
#    so that the engine and the solver analyse the same building: rigid floor
#    links (rigd), span directions (sdir), end releases (frls), rigid end
#    zones (offs), stiffness factors (frsf, wssf, sflt, sfmd, sfwb), wall
#    releases (srls), surface springs (sspt), earth and water pressures
#    (sprs, wprs), general links (nlnk) with their property changes (cglp),
#    initial member forces (inmf, some of which name those links) and wall
#    openings (awop). Whole arrays are cut from the generator's text, which
#    stays as the model writer writes it; no results (the generator writes
#    none). The deck is the same with or without those records: the script
#    says so, or says that it is not;
# 3. tower3.inp: `zyn-ccx deck tower3.json`: one linear static step per
#    solved load case (DL, LL, WX, WY, EX, EY, EV, TU, TD and the support
#    settlement SET; the civil-defence cases are not solved) and a frequency
#    step of 12 modes;
# 4. runs Debian's CalculiX (package calculix-ccx, version 2.20) on it with
#    every parallel part on one thread;
# 5. tower3.dat: the printed output cut to the model nodes' displacements
#    of every static step (times 1 to 10, in the deck's step order) and the
#    eigenvalue output (eigenvalues, participation factors, effective modal
#    masses, the total mass and each mode's shape at the model nodes). Cut:
#    the support forces (NSUP) and the walls' section prints. CcxReadDat
#    (tools/ccx/CcxResults.h) reads it.
#
# The printed nodes are the model's node numbers (pont "no"), translations
# only (the solver prints no rotations); mode shapes are normalised to unit
# modal mass. Needs cmake, ninja, python3 and ccx on the path.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD:-$ROOT/build/fixture}
CCX=${CCX:-ccx}
OUT=$ROOT/tests/fixtures/frame
NAME=tower3

fail() { echo "make-fixture: $*" >&2; exit 1; }

command -v "$CCX" >/dev/null || fail "no solver '$CCX' (apt-get install calculix-ccx)"
version=$({ "$CCX" -v 2>&1 || true; } | sed -n 's/.*Version \([0-9.]*\).*/\1/p' | head -n 1)
[ "$version" = "2.20" ] || fail "$CCX is version '${version:-unknown}'; the fixture's digits are ccx 2.20's"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$OUT"

# A command's output shown only when it fails.
quiet() { "$@" >"$work/quiet.log" 2>&1 || { cat "$work/quiet.log" >&2; fail "failed: $*"; }; }

if [ ! -f "$BUILD/build.ninja" ]; then
  quiet cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZYN_BUILD_TESTS=OFF -DZYN_BUILD_BENCH=OFF
fi
quiet cmake --build "$BUILD" --target zyn-make-sample zyn-ccx -j4

quiet "$BUILD/tools/zyn-make-sample" --stories 3 --bays-x 3 --bays-y 2 -o "$work/raw.json"

# The trim: whole top-level arrays cut line by line from the writer's text
# (a top-level key a line, "]" closing each array), checked against the
# parsed model less those keys.
python3 - "$work/raw.json" "$work/$NAME.json" <<'EOF'
import json, sys
DROP = ["rigd", "sdir", "frls", "offs", "frsf", "wssf", "sflt", "sfmd", "sfwb", "srls", "sspt",
        "sprs", "wprs", "nlnk", "cglp", "inmf", "awop", "results"]
src, dst = sys.argv[1], sys.argv[2]
text = open(src, encoding="utf-8").read()
model = json.loads(text)
if not any(m["type"] == 202 for m in model["memb"]):
    sys.exit("trim: the tower has no wall")
lines = text.split("\n")
out, removed, i = [], {}, 0
while i < len(lines):
    line = lines[i]
    key = line[2:line.index('":')] if line.startswith(' "') and '":' in line else None
    if key not in DROP:
        out.append(line)
        i += 1
        continue
    j = i
    if line.rstrip().endswith("["):
        while not lines[j].startswith(" ]"):
            j += 1
    removed[key] = len(model[key])
    if not lines[j].rstrip().endswith(","):   # the last key: the one before it loses its comma
        out[-1] = out[-1].rstrip().rstrip(",")
    i = j + 1
trimmed = "\n".join(out)
if json.loads(trimmed) != {k: v for k, v in model.items() if k not in DROP}:
    sys.exit("trim: the cut text is not the model less the removed records")
open(dst, "w", encoding="utf-8").write(trimmed)
print("removed: " + ", ".join(f"{k} {removed[k]}" for k in DROP if k in removed))
EOF

"$BUILD/tools/zyn-ccx" deck "$work/$NAME.json" -o "$work/$NAME.inp"
"$BUILD/tools/zyn-ccx" deck "$work/raw.json" -o "$work/raw.inp"
if cmp -s "$work/$NAME.inp" "$work/raw.inp"; then
  echo "the deck is the same with or without the removed records"
else
  echo "note: the removed records change the deck (the deck writer now reads some of them)"
fi

mkdir "$work/run"
cp "$work/$NAME.inp" "$work/run/"
(cd "$work/run" && env OMP_NUM_THREADS=1 NUMBER_OF_CPUS=1 CCX_NPROC_EQUATION_SOLVER=1 CCX_NPROC_RESULTS=1 \
  CCX_NPROC_STIFFNESS=1 "$CCX" -i "$NAME" >log.txt 2>&1) && grep -q "Job finished" "$work/run/log.txt" ||
  { tail -n 20 "$work/run/log.txt" >&2; fail "the solver failed (its log above)"; }

# The cut: the printed output in blocks, each from its heading to the next;
# the model nodes' displacements and the eigenvalue output kept.
python3 - "$work/run/$NAME.dat" "$work/$NAME.dat" <<'EOF'
import re, sys
src, dst = sys.argv[1], sys.argv[2]
heading = re.compile(r"^ (displacements|forces|statistics|stresses|total) .*for (surface )?set (\S+) and time|"
                     r"^\s+E I G E N V A L U E   (O U T P U T|\s*N U M B E R)")
keep, cut, on = [], {}, True
for line in open(src, encoding="ascii").read().split("\n"):
    m = heading.match(line)
    if m:
        on = not m.group(1) or (m.group(1), m.group(3)) == ("displacements", "NMODEL")
        if not on:
            what = "support forces" if m.group(3) == "NSUP" else m.group(1) + " of " + m.group(3)
            if m.group(1) == "statistics":
                what = "wall section prints"
            cut[what] = cut.get(what, 0) + 1
    if on:
        keep.append(line)
open(dst, "w", encoding="ascii").write("\n".join(keep))
print("cut: " + ", ".join(f"{n} blocks of {w}" for w, n in sorted(cut.items())))
freq = [float(l.split()[3]) for l in keep if re.match(r"^\s+\d+\s+\S+E[+-]\d+\s+\S+E[+-]\d+\s+\S+E[+-]\d+\s+\S+$", l)]
print("first periods (s): " + ", ".join(f"{1 / f:.6f}" for f in freq[:3]))
EOF

for f in json inp dat; do cp "$work/$NAME.$f" "$OUT/$NAME.$f"; done
ls -l "$OUT"/$NAME.*
