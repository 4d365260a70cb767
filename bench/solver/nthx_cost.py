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
import importlib.util
import os
import resource
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# The rerun command's deck handling and solver build, used as they are.
_spec = importlib.util.spec_from_file_location("rerun", os.path.join(ROOT, "tools", "ccx", "rerun.py"))
rerun = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(rerun)
ENV = rerun.SOLVER_ENV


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
    solver = os.environ.get("CCX") or rerun.solver_path()
    with open(os.path.join(ROOT, "samples", "tower-NTHX.inp")) as f:
        gravity, first = rerun.short_history(f.read(), seconds)
    with tempfile.TemporaryDirectory() as work:
        g = cpu_of(solver, os.path.join(work, "gravity"), gravity)
        h = cpu_of(solver, os.path.join(work, "history"), gravity + first)
    print("gravity step: %.0f CPU-s; with the first %g s of the record: %.0f CPU-s" % (g, seconds, h))
    print("one second of NTHX's record: %.0f CPU-s (%.1f CPU-min)" % ((h - g) / seconds, (h - g) / seconds / 60))


if __name__ == "__main__":
    main()
