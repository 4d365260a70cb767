#!/usr/bin/env python3
"""Reruns the sample building end to end.

    tools/ccx/rerun.py          the analyses, then every tool after them
    tools/ccx/rerun.py --check  the same into a scratch copy of the outputs;
                                fails unless each is the committed file

The model is the generator's (zyn-make-sample). Its linear deck (zyn-ccx
deck: the static cases and the modes) runs on CalculiX ccx 2.20, Debian's
package calculix-ccx; its pushovers PO-X, PO-Y and nonlinear histories
NTHX, NTHY on the frame engine (zyn-frame). The five run side by side, the
linear deck first, as many at once as there are cores (JOBS=N), each on one
thread so that a rerun writes the same bytes. Each is kept in a folder
outside the repository (ZYN_RERUN_DIR, by default ~/.cache/zyn-ccx/rerun)
under the hash of its input and of the program that runs it, so that an
analysis whose input and program have not changed is not run again. Each
analysis and each tool prints its time when it ends; every PROGRESS
seconds (default 60) the command prints what is running.
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.join(ROOT, os.environ.get("BUILD_DIR", "build/tools"))
WORK = os.environ.get("ZYN_RERUN_DIR") or os.path.join(
    os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "zyn-ccx", "rerun")
JOBS = int(os.environ.get("JOBS") or os.cpu_count() or 1)
PROGRESS = float(os.environ.get("PROGRESS") or 60)

# The solver as Debian's package installs it.
SOLVER = "/usr/bin/ccx"
# Every program on one thread, and each of the solver's parallel parts on
# one, so that every sum is made in the same order and a rerun prints the
# same digits.
ONE_THREAD = dict(os.environ, OMP_NUM_THREADS="1", NUMBER_OF_CPUS="1", CCX_NPROC_EQUATION_SOLVER="1",
                  CCX_NPROC_RESULTS="1", CCX_NPROC_STIFFNESS="1")

# The nonlinear cases in the order results-nl reads them: name, analysis,
# direction.
NL_CASES = [("PO-X", "pushover", "X"), ("PO-Y", "pushover", "Y"), ("NTHX", "history", "X"),
            ("NTHY", "history", "Y")]
OUTPUTS = ["samples/tower.inp", "samples/tower.json", "tests/fixtures/tower-extract-THX.dat",
           "tests/fixtures/tower-extract-THY.dat"]
TARGETS = ["zyn-make-sample", "zyn-ccx", "zyn-frame", "zyn-design-forces", "zyn-design", "zyn-check"]


def fail(why):
    print("rerun: " + why, file=sys.stderr, flush=True)
    sys.exit(1)


def clock(s):
    s = int(s)
    return "%dh%02dm" % (s // 3600, s // 60 % 60) if s >= 3600 else "%dm%02ds" % (s // 60, s % 60)


def program(name):
    return os.path.join(BUILD, "tools", name)


def tool(*args):
    """One of the project's tools, by its path under the build folder."""
    cmd = [program(args[0])] + list(args[1:])
    t0 = time.time()
    r = subprocess.run(cmd)
    if r.returncode != 0:
        fail("%s failed (exit %d)" % (" ".join(cmd), r.returncode))
    name = " ".join(args[:2]) if args[0] == "zyn-ccx" else args[0]
    print("%s: %s" % (name, clock(time.time() - t0)), flush=True)


def sha(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else p.encode())
        h.update(b"\0")
    return h.hexdigest()


def file_sha(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def put(path, data):
    """A file replaced whole: written beside it, then renamed over it."""
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())
    os.replace(tmp, path)


class Runner:
    """Analyses side by side, JOBS at a time, each kept under a hash of its
    input and program; every PROGRESS seconds the running ones are printed."""

    def __init__(self):
        self.slots = threading.Semaphore(JOBS)
        self.lock = threading.Lock()
        self.procs = {}   # process -> (name, started)
        self.start = time.time()
        self.stop = threading.Event()
        threading.Thread(target=self.report, daemon=True).start()

    def report(self):
        while not self.stop.wait(PROGRESS):
            now = time.time()
            with self.lock:
                running = sorted("%s %s" % (n, clock(now - t)) for n, t in self.procs.values())
            print("[%s] %s" % (clock(now - self.start), "; ".join(running) or "tools"), flush=True)

    def run(self, name, cmd, key, inputs=None, echo=False):
        """The folder of one analysis: cmd run in it, its output and log
        (`log`) there, unless the folder under key is kept from an earlier
        run. inputs: file name -> bytes, put there first. echo: print the
        log's lines (what the engine says of where an analysis stopped)."""
        out = os.path.join(WORK, "runs", key)
        log = os.path.join(out, "log")
        if os.path.exists(os.path.join(out, "done")):
            print("%s: kept from an earlier run" % name, flush=True)
        else:
            work = out + ".run"
            if os.path.isdir(work):
                shutil.rmtree(work)
            os.makedirs(work)
            for f, data in (inputs or {}).items():
                put(os.path.join(work, f), data)
            with self.slots:
                t0 = time.time()
                with open(os.path.join(work, "log"), "wb") as f:
                    p = subprocess.Popen(cmd, cwd=work, stdout=f, stderr=subprocess.STDOUT, env=ONE_THREAD)
                    with self.lock:
                        self.procs[p] = (name, t0)
                    rc = p.wait()
                    with self.lock:
                        del self.procs[p]
            if rc != 0:
                fail("%s failed (exit %d); see %s" % (name, rc, os.path.join(work, "log")))
            if os.path.isdir(out):
                shutil.rmtree(out)
            os.replace(work, out)
            put(os.path.join(out, "done"), "%s\n" % name)
            print("%s: ran in %s" % (name, clock(time.time() - t0)), flush=True)
        if echo:
            with open(log, errors="replace") as f:
                for line in f.read().splitlines():
                    print("%s: %s" % (name, line), flush=True)
        return out

    def kill(self):
        with self.lock:
            for p in self.procs:
                p.terminate()


def in_parallel(*calls):
    """Each call on a thread of its own, started in order; their results in
    order."""
    results = [None] * len(calls)
    errors = []

    def go(i, c):
        try:
            results[i] = c()
        except BaseException as e:   # a failed step is reported, not swallowed
            errors.append(e)

    threads = [threading.Thread(target=go, args=(i, c)) for i, c in enumerate(calls)]
    for t in threads:
        t.start()
        time.sleep(0.1)   # the slots go in the order the calls are given
    for t in threads:
        t.join()
    if errors:
        raise errors[0]
    return results


def build(targets):
    subprocess.run([os.path.join(ROOT, "scripts", "setup.sh"), "calculix-ccx"], check=True)
    if not os.path.exists(os.path.join(BUILD, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DZYN_BUILD_TESTS=OFF", "-DZYN_BUILD_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j", str(min(JOBS, 4)), "--target"] + targets, check=True,
                   stdout=subprocess.DEVNULL)


def solver_version():
    r = subprocess.run([SOLVER, "-v"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    for line in r.stdout.decode(errors="replace").splitlines():
        if "Version" in line:
            return line.split("Version", 1)[1].strip()
    return "unknown"


def rerun(dest, runner, work):
    start = time.time()
    model = os.path.join(work, "model.json")
    tool("zyn-make-sample", "-o", model)
    S = lambda p: os.path.join(dest, p)
    tool("zyn-ccx", "deck", model, "-o", S("samples/tower.inp"))
    with open(S("samples/tower.inp"), "rb") as f:
        deck = f.read()
    with open(model, "rb") as f:
        model_id = sha(f.read())
    solver_id, frame_id = file_sha(SOLVER), file_sha(program("frame/zyn-frame"))

    def linear():
        out = runner.run("linear", [SOLVER, "-i", "tower"], sha(solver_id, deck), {"tower.inp": deck})
        if not os.path.exists(os.path.join(out, "tower.dat")):
            fail("the linear run printed nothing; see %s" % os.path.join(out, "log"))
        return os.path.join(out, "tower.dat")

    def engine(name, analysis, direction):
        cmd = [program("frame/zyn-frame"), model, analysis, direction, "-o", "out.txt"]
        out = runner.run(name, cmd, sha(frame_id, model_id, analysis, direction), echo=True)
        return os.path.join(out, "out.txt")

    lin_dat, *nl = in_parallel(linear, *[lambda c=c: engine(*c) for c in NL_CASES])
    print("analyses: %s" % clock(time.time() - start), flush=True)
    version = solver_version()
    tool("zyn-ccx", "results", model, lin_dat, "-o", S("samples/tower.json"), version)
    tool("zyn-ccx", "results-nl", S("samples/tower.json"), *nl)
    tool("zyn-design-forces", S("samples/tower.json"))
    tool("design/zyn-design", S("samples/tower.json"))
    tool("zyn-check", S("samples/tower.json"))
    tool("zyn-ccx", "extract", model, lin_dat, "-o", S("tests/fixtures/tower-extract"))
    print("analyses and results: %s" % clock(time.time() - start), flush=True)
    return version


def main():
    args = sys.argv[1:]
    if args not in ([], ["--check"]):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    build(TARGETS)
    if not os.path.exists(SOLVER):
        fail("%s is missing: Debian's package calculix-ccx installs it" % SOLVER)
    os.makedirs(WORK, exist_ok=True)
    runner = Runner()
    try:
        work = tempfile.mkdtemp(dir=WORK, prefix="work.")
        try:
            if args == ["--check"]:
                dest = os.path.join(work, "out")
                for d in ("samples", "tests/fixtures"):
                    os.makedirs(os.path.join(dest, d))
                rerun(dest, runner, work)
                differ = [f for f in OUTPUTS
                          if open(os.path.join(dest, f), "rb").read() != open(os.path.join(ROOT, f), "rb").read()]
                for f in differ:
                    print("rerun: the rerun's %s differs from the committed one" % f, file=sys.stderr)
                if differ:
                    sys.exit(1)
                print("the rerun writes the committed files byte for byte")
                return
            version = rerun(ROOT, runner, work)
        finally:
            shutil.rmtree(work, ignore_errors=True)
        readme = os.path.join(ROOT, "README.md")
        text = open(readme).read().splitlines(keepends=True)
        text = [("Solver: CalculiX ccx %s\n" % version) if l.startswith("Solver: ") else l for l in text]
        put(readme, "".join(text))
        print("samples/tower.json (%d bytes): the linear results of CalculiX ccx %s, the nonlinear ones of zyn-frame"
              % (os.path.getsize(os.path.join(ROOT, "samples/tower.json")), version))
    except KeyboardInterrupt:
        runner.kill()
        fail("ended; started again, the command keeps every analysis that finished")
    finally:
        runner.stop.set()


if __name__ == "__main__":
    main()
