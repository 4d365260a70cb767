#!/usr/bin/env python3
"""The solver's cost of one second of NTHX's record on one core.

    bench/solver/nthx_cost.py [SECONDS]   (default 0.2)
    CCX=/usr/bin/ccx bench/solver/nthx_cost.py   the same with another solver
                                                 (here Debian's packaged one)

Runs the committed samples/tower-NTHX.inp twice on one thread, with the
solver tools/ccx/build-solver.sh builds: its gravity step alone, and its
gravity step followed by the first SECONDS of the record (the first stretch
cut short). The difference of the two runs' CPU times (user and system),
over SECONDS, is the cost of a second of record. The first stretch is the
record's rise, where few members yield: the strong part, whose increments
are cut back where members yield, costs more (tools/ccx/README.md states what
the whole histories took).
"""
import os
import resource
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ENV = dict(os.environ, OMP_NUM_THREADS="1", NUMBER_OF_CPUS="1", CCX_NPROC_EQUATION_SOLVER="1",
           CCX_NPROC_RESULTS="1", CCX_NPROC_STIFFNESS="1")


def cpu_of(solver, folder, text):
    os.makedirs(folder)
    with open(os.path.join(folder, "tower.inp"), "w") as f:
        f.write(text)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(os.path.join(folder, "ccx.log"), "wb") as log:
        rc = subprocess.run([solver, "-i", "tower"], cwd=folder, stdout=log, stderr=subprocess.STDOUT, env=ENV).returncode
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if rc != 0:
        sys.exit("nthx_cost: the solver failed in %s" % folder)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 0.2
    solver = os.environ.get("CCX") or subprocess.run(
        [os.path.join(ROOT, "tools", "ccx", "build-solver.sh")], stdout=subprocess.PIPE, check=True).stdout.decode().split()[-1]
    lines = open(os.path.join(ROOT, "samples", "tower-NTHX.inp")).read().splitlines(keepends=True)
    starts = [i for i, l in enumerate(lines) if l.startswith("** ") and ", stretch " in l]
    if len(starts) < 2:
        sys.exit("nthx_cost: the deck has no chain of stretches")
    gravity = "".join(lines[:starts[0]])
    first = lines[starts[0]:starts[1]]
    step = next(i for i, l in enumerate(first) if l.startswith("*DYNAMIC"))
    w = first[step + 1].split(", ")
    w[1] = "%g" % seconds
    first[step + 1] = ", ".join(w)
    with tempfile.TemporaryDirectory() as work:
        g = cpu_of(solver, os.path.join(work, "gravity"), gravity)
        h = cpu_of(solver, os.path.join(work, "history"), gravity + "".join(first))
    print("gravity step: %.0f CPU-s; with the first %g s of the record: %.0f CPU-s" % (g, seconds, h))
    print("one second of NTHX's record: %.0f CPU-s (%.1f CPU-min)" % ((h - g) / seconds, (h - g) / seconds / 60))


if __name__ == "__main__":
    main()
