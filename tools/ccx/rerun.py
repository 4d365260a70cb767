#!/usr/bin/env python3
"""Reruns the solver on the sample building, end to end, and resumes.

    tools/ccx/rerun.py                 every deck, then every tool after them
    tools/ccx/rerun.py --check         the same into a scratch copy of the outputs;
                                       fails unless each is the committed file

The decks are written from the generator's model (zyn-make-sample, zyn-ccx);
decks that do not depend on each other run side by side, as many at once as
there are cores (JOBS=N sets it), each on one thread so that a rerun writes
the same bytes. The solver is CalculiX ccx 2.20 as Debian's package
calculix-ccx installs it (SOLVER). Work is kept in a folder outside the repository (ZYN_RERUN_DIR,
by default ~/.cache/zyn-ccx/rerun): every run under the hash of its deck and
of the solver, so a deck that has not changed is not run again, and each
nonlinear history as a chain of stretches (CcxNlSettings::kStretchSteps),
each kept with the solver's restart record when it ends (under the hash of
the deck up to its end, so that a change to a later stretch keeps the
earlier ones). Started again
after it was ended, the command continues each history from its last
finished stretch. Progress (each deck, the record time or load reached,
elapsed and an estimate) goes to standard output every PROGRESS seconds
(default 60).

UNTIL=HH:MM (or seconds since the epoch) ends the histories at that time:
no stretch starts after it, and a stretch still running then is ended and
run again from its start the next time. The tools then run on the finished
stretches, as on a history that stopped there; the command says so and how
far each history got. Run again without UNTIL to continue them.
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


def deadline(text):
    """UNTIL as seconds since the epoch; None for none."""
    if not text:
        return None
    if ":" in text:
        h, m = (int(x) for x in text.split(":"))
        now = time.localtime()
        t = time.mktime((now.tm_year, now.tm_mon, now.tm_mday, h, m, 0, 0, 0, -1))
        return t if t > time.time() - 12 * 3600 else t + 24 * 3600
    return float(text)


UNTIL = deadline(os.environ.get("UNTIL"))

# The solver as Debian's package installs it.
SOLVER = "/usr/bin/ccx"
# The solver on one thread, and each of its parallel parts on one, so that
# every sum is made in the same order and a rerun prints the same digits.
SOLVER_ENV = dict(os.environ, OMP_NUM_THREADS="1", NUMBER_OF_CPUS="1", CCX_NPROC_EQUATION_SOLVER="1",
                  CCX_NPROC_RESULTS="1", CCX_NPROC_STIFFNESS="1")

# Where a stretch of a history starts in its deck (CcxDeck::WriteNl).
STRETCH_MARK = ", stretch "
# The time the gravity step of a nonlinear deck ends at: the histories'
# record and the pushovers' load factor start there.
GRAVITY_END = 1.0


def fail(why):
    print("rerun: " + why, file=sys.stderr, flush=True)
    sys.exit(1)


def tool(*args, quiet=False):
    """One of the project's tools, by its path under the build folder."""
    cmd = [os.path.join(BUILD, "tools", args[0])] + list(args[1:])
    r = subprocess.run(cmd, stdout=subprocess.PIPE if quiet else None)
    if r.returncode != 0:
        fail("%s failed (exit %d)" % (" ".join(cmd), r.returncode))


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


class Progress:
    """What every running deck has reached, printed now and then."""

    def __init__(self):
        self.lock = threading.Lock()
        self.runs = {}   # name -> [folder, started, total, unit, label, base]
        self.start = self.printed = time.time()
        self.runner = None
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.loop, daemon=True)
        self.thread.start()

    def begin(self, name, folder, total, unit, label="", base=0.0):
        """base: what the run starts from (a stretch's first record time)."""
        with self.lock:
            self.runs[name] = [folder, time.time(), total, unit, label, base]

    def end(self, name):
        with self.lock:
            self.runs.pop(name, None)

    @staticmethod
    def reached(folder):
        """The solver's total time at its last finished increment (.sta)."""
        try:
            with open(os.path.join(folder, "tower.sta")) as f:
                lines = f.read().splitlines()
        except OSError:
            return None
        for line in reversed(lines):
            w = line.split()
            if len(w) == 7 and not w[2].endswith("U"):
                try:
                    return float(w[4])
                except ValueError:
                    return None
        return None

    def line(self):
        now = time.time()
        parts = []
        with self.lock:
            for name, (folder, started, total, unit, label, base) in sorted(self.runs.items()):
                t = self.reached(folder)
                text = "%s%s" % (name, label)
                if t is not None and total:
                    done = max(0.0, t - GRAVITY_END) if unit != "step" else t
                    text += " %s %.3g of %.3g" % (unit, done, total)
                el = now - started
                text += ", %s" % clock(el)
                if t is not None and total and unit != "step":
                    done = max(0.0, t - GRAVITY_END)
                    if done > base:
                        text += ", about %s left" % clock(el * (total - done) / (done - base))
                parts.append(text)
        return "[%s] %s" % (clock(now - self.start), "; ".join(parts) if parts else "tools")

    def loop(self):
        while not self.stop.wait(min(PROGRESS, 10)):
            if UNTIL is not None and time.time() >= UNTIL:
                self.runner.end_chains()
            if time.time() - self.printed >= PROGRESS:
                self.printed = time.time()
                print(self.line(), flush=True)


def clock(s):
    s = int(s)
    return "%dh%02dm" % (s // 3600, s // 60 % 60) if s >= 3600 else "%dm%02ds" % (s // 60, s % 60)


class Runner:
    """Solver runs kept by the hash of their deck and of the solver."""

    def __init__(self, solver, progress):
        self.solver = solver
        self.solver_id = file_sha(solver)
        self.progress = progress
        progress.runner = self
        self.slots = threading.Semaphore(JOBS)
        self.procs = set()
        self.chain_procs = set()   # the histories' stretches, which UNTIL ends
        self.ended = set()         # those UNTIL ended
        self.partials = []         # the histories UNTIL ended, as far as they got
        self.lock = threading.Lock()

    def folder(self, key):
        return os.path.join(WORK, "runs", key)

    def chain_folder(self, text):
        return self.folder(sha(self.solver_id, "stretches", text))

    def solve(self, folder, deck_text, name, total, unit, label="", rin=None, base=0.0, chain=False):
        """One solver run of deck_text in folder (emptied first); the
        folder holds tower.dat and tower.frd after. False when the solver
        stopped early (its output up to there is kept); None when UNTIL
        ended it (a stretch of a history, chain)."""
        if os.path.isdir(folder):
            shutil.rmtree(folder)
        os.makedirs(folder)
        put(os.path.join(folder, "tower.inp"), deck_text)
        if rin:
            shutil.copyfile(rin, os.path.join(folder, "tower.rin"))
        with self.slots:
            self.progress.begin(name, folder, total, unit, label, base)
            with open(os.path.join(folder, "ccx.log"), "wb") as log:
                p = subprocess.Popen([self.solver, "-i", "tower"], cwd=folder, stdout=log, stderr=subprocess.STDOUT,
                                     env=SOLVER_ENV)
                with self.lock:
                    self.procs.add(p)
                    if chain:
                        self.chain_procs.add(p)
                rc = p.wait()
                with self.lock:
                    self.procs.discard(p)
                    ended = p in self.ended
                    self.chain_procs.discard(p)
            self.progress.end(name)
        if ended:
            return None
        if not os.path.exists(os.path.join(folder, "tower.dat")):
            fail("the %s run printed nothing; see %s" % (name, os.path.join(folder, "ccx.log")))
        return rc == 0

    def run(self, name, deck, total=0, unit="step"):
        """The output folder of one deck (path), run unless it is kept."""
        with open(deck, "rb") as f:
            text = f.read()
        key = sha(self.solver_id, text)
        out = self.folder(key)
        if os.path.exists(os.path.join(out, "done")):
            print("%s: kept from an earlier run" % name, flush=True)
            return out
        t0 = time.time()
        ok = self.solve(out + ".run", text, name, total, unit)
        if not ok and total == 0:
            fail("ccx failed on the %s deck; see %s" % (name, os.path.join(out + ".run", "ccx.log")))
        if not ok:
            print("%s: the solver stopped early; its output up to there is kept" % name, flush=True)
        if os.path.isdir(out):
            shutil.rmtree(out)
        os.replace(out + ".run", out)
        put(os.path.join(out, "done"), "%s %s\n" % (name, "complete" if ok else "stopped"))
        print("%s: ran in %s" % (name, clock(time.time() - t0)), flush=True)
        return out

    def stretch_folders(self, pieces):
        """Where each stretch is kept: under the hash of the solver and of
        the deck up to the end of that stretch, so that a change to a later
        stretch keeps the ones before it."""
        return [self.folder(sha(self.solver_id, "stretch", *pieces[:k])) for k in range(1, len(pieces) + 1)]

    def run_chain(self, name, deck, record):
        """A history deck as its chain of stretches: piece 1 the deck up to
        the end of its first stretch, piece k the restart record of piece
        k - 1 and stretch k. Each piece is kept when it ends; the joined
        output (tower.dat, tower.frd) is the folder returned."""
        with open(deck, "rb") as f:
            text = f.read().decode()
        out = self.chain_folder(text)
        if os.path.exists(os.path.join(out, "done")):
            print("%s: kept from an earlier run" % name, flush=True)
            return out
        pieces = chain_pieces(text)
        folders = self.stretch_folders(pieces)
        os.makedirs(out, exist_ok=True)
        stopped = False
        for k, piece in enumerate(pieces, 1):
            folder = folders[k - 1]
            if os.path.exists(os.path.join(folder, "done")):
                stopped = open(os.path.join(folder, "done")).read().startswith("stopped")
                if stopped:
                    break
                continue
            if UNTIL is not None and time.time() >= UNTIL:
                return self.partial(name, out, folders[:k - 1], len(pieces), record)
            rin = os.path.join(folders[k - 2], "tower.rout") if k > 1 else None
            if rin and not os.path.exists(rin):
                fail("%s: stretch %d has no restart record to continue from" % (name, k - 1))
            t0 = time.time()
            ok = self.solve(folder + ".run", piece, name, record, "record s", " stretch %d/%d" % (k, len(pieces)),
                            rin, piece_start(piece), chain=True)
            if ok is None:
                shutil.rmtree(folder + ".run", ignore_errors=True)
                return self.partial(name, out, folders[:k - 1], len(pieces), record)
            if os.path.isdir(folder):
                shutil.rmtree(folder)
            os.replace(folder + ".run", folder)
            put(os.path.join(folder, "done"), "%s\n" % ("complete" if ok else "stopped"))
            print("%s: stretch %d of %d ran in %s" % (name, k, len(pieces), clock(time.time() - t0)), flush=True)
            if not ok:
                print("%s: the solver stopped early in stretch %d; the output up to there is kept" % (name, k),
                      flush=True)
                stopped = True
                break
        dat, frd = join_pieces(folders)
        put(os.path.join(out, "tower.dat"), dat)
        put(os.path.join(out, "tower.frd"), frd)
        put(os.path.join(out, "done"), "%s %s\n" % (name, "stopped" if stopped else "complete"))
        return out

    def end_chains(self):
        """UNTIL has come: the running stretches are ended."""
        with self.lock:
            for p in self.chain_procs:
                if p not in self.ended:
                    self.ended.add(p)
                    p.terminate()

    def partial(self, name, out, finished, n, record):
        """The finished stretches of a history that UNTIL ended, joined in
        a folder of their own; the chain stays open to continue."""
        folder = os.path.join(out, "partial")
        os.makedirs(folder, exist_ok=True)
        done = len(finished)
        dat, frd = join_pieces(finished)
        put(os.path.join(folder, "tower.dat"), dat)
        put(os.path.join(folder, "tower.frd"), frd)
        reached = record * done / n if n else 0.0
        print("%s: ended at %g s of its %g s (%d of %d stretches); run again to continue" % (name, reached, record, done,
                                                                                           n), flush=True)
        self.partials.append("%s %g of %g s" % (name, reached, record))
        return folder

    def kill(self):
        with self.lock:
            for p in self.procs:
                p.terminate()


def chain_pieces(text):
    """The decks of a history's stretches (see run_chain)."""
    lines = text.splitlines(keepends=True)
    starts = [i for i, l in enumerate(lines) if l.startswith("** ") and STRETCH_MARK in l]
    if not starts:
        return [text]
    pieces = ["".join(lines[:starts[1] if len(starts) > 1 else len(lines)])]
    for k in range(1, len(starts)):
        end = starts[k + 1] if k + 1 < len(starts) else len(lines)
        # The record the solver wrote at the end of step k + 1 (the gravity
        # step is step 1).
        pieces.append("*RESTART, READ, STEP=%d\n" % (k + 1) + "".join(lines[starts[k]:end]))
    return pieces


def piece_start(piece):
    """The record time a stretch starts at, as its heading states it."""
    for line in piece.splitlines():
        if line.startswith("** ") and STRETCH_MARK in line and " to " in line:
            return float(line.rsplit("(", 1)[1].split()[0])
    return 0.0


def join_pieces(folders):
    """The printed output of the stretches one after another, and their
    result files as one: the first whole but its end mark, the others from
    their first step on (their headings repeat the model), their block and
    output counters carried on from the stretches before, as one run
    straight through numbers them."""
    dat, frd = [], []
    blocks = outputs = 0   # the last block and output counters written
    for k, folder in enumerate(folders, 1):
        if not os.path.exists(os.path.join(folder, "done")):
            break
        with open(os.path.join(folder, "tower.dat"), "rb") as f:
            dat.append(f.read())
        try:
            with open(os.path.join(folder, "tower.frd"), "rb") as f:
                lines = f.read().splitlines(keepends=True)
        except OSError:
            lines = []
        if k > 1:
            first = next((i for i, l in enumerate(lines) if l.startswith(b"    1PSTEP")), len(lines))
            lines = lines[first:]
        last_blocks, last_outputs = blocks, outputs
        for line in lines:
            if line.startswith(b" 9999"):
                continue
            if line.startswith(b"    1PSTEP"):
                blocks = last_blocks + int(line[24:36])
                line = line[:24] + b"%12d" % blocks + line[36:]
            elif line.startswith(b"  100CL"):
                outputs = last_outputs + int(line[58:63])
                line = line[:7] + b"%5d" % (100 + outputs) + line[12:58] + b"%5d" % outputs + line[63:]
            frd.append(line)
        if open(os.path.join(folder, "done")).read().startswith("stopped"):
            break
    frd.append(b" 9999\n")
    return b"".join(dat), b"".join(frd)


def build(targets):
    subprocess.run([os.path.join(ROOT, "scripts", "setup.sh"), "calculix-ccx"], check=True)
    if not os.path.exists(os.path.join(BUILD, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DZYN_BUILD_TESTS=OFF", "-DZYN_BUILD_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j", str(min(JOBS, 4)), "--target"] + targets, check=True,
                   stdout=subprocess.DEVNULL)


def solver_version(solver):
    r = subprocess.run([solver, "-v"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    for line in r.stdout.decode(errors="replace").splitlines():
        if "Version" in line:
            return line.split("Version", 1)[1].strip()
    return "unknown"


def in_parallel(*calls):
    """Each call on a thread of its own; their results in order."""
    results = [None] * len(calls)
    errors = []

    def go(i, c):
        try:
            results[i] = c()
        except SystemExit as e:
            errors.append(e)
        except Exception as e:   # a failed step is reported, not swallowed
            errors.append(e)

    threads = [threading.Thread(target=go, args=(i, c)) for i, c in enumerate(calls)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if errors:
        raise errors[0]
    return results


NL_CASES = [("PO-X", False), ("PO-Y", False), ("NTHX", True), ("NTHY", True)]
OUTPUTS = ["samples/tower.inp", "samples/tower.json", "tests/fixtures/tower-extract-THX.dat",
           "tests/fixtures/tower-extract-THY.dat", "samples/tower-PO-X.inp", "samples/tower-PO-Y.inp",
           "samples/tower-NTHX.inp", "samples/tower-NTHY.inp", "samples/tower-probes.inp",
           "samples/tower-probes-check.inp", "samples/tower-plastic.txt", "tests/fixtures/probes.dat",
           "tests/fixtures/probes-check.dat"]
TARGETS = ["zyn-make-sample", "zyn-ccx", "zyn-design-forces", "zyn-design", "zyn-check"]


def rerun(dest, runner, work):
    start = time.time()
    model = os.path.join(work, "model.json")
    tool("zyn-make-sample", "-o", model)
    S = lambda p: os.path.join(dest, p)
    tool("zyn-ccx", "deck-probes", model, "-o", S("samples/tower-probes.inp"))
    tool("zyn-ccx", "deck", model, "-o", S("samples/tower.inp"))
    probes, linear = in_parallel(lambda: runner.run("probes", S("samples/tower-probes.inp")),
                                 lambda: runner.run("linear", S("samples/tower.inp")))
    shutil.copyfile(os.path.join(probes, "tower.dat"), S("tests/fixtures/probes.dat"))
    lin_dat = os.path.join(linear, "tower.dat")
    # Each frame's plastic stress: its probes' overstrength, raised where the
    # linear run's gravity would yield it; then the probes again at those
    # stresses, whose ends must carry their hinges' capacity.
    tool("zyn-ccx", "plastic-stress", model, os.path.join(probes, "tower.dat"), lin_dat, "-o",
         S("samples/tower-plastic.txt"))
    tool("zyn-ccx", "deck-probes", model, S("samples/tower-plastic.txt"), "-o", S("samples/tower-probes-check.inp"))
    decks = []
    for name, _ in NL_CASES:
        tool("zyn-ccx", "deck-nl", model, name, lin_dat, S("samples/tower-plastic.txt"), "-o",
             S("samples/tower-%s.inp" % name))
        decks.append(S("samples/tower-%s.inp" % name))
    record = nl_record(decks[2])
    calls = [lambda: runner.run("probes-check", S("samples/tower-probes-check.inp"))]
    for (name, chained), deck in zip(NL_CASES, decks):
        if chained:
            calls.append(lambda name=name, deck=deck: runner.run_chain(name, deck, record))
        else:
            calls.append(lambda name=name, deck=deck: runner.run(name, deck, 1.0, "load"))
    check, *nl = in_parallel(*calls)
    shutil.copyfile(os.path.join(check, "tower.dat"), S("tests/fixtures/probes-check.dat"))
    tool("zyn-ccx", "check-probes", model, S("samples/tower-plastic.txt"), os.path.join(check, "tower.dat"))
    version = solver_version(runner.solver)
    print("results...", flush=True)
    tool("zyn-ccx", "results", model, lin_dat, "-o", S("samples/tower.json"), version)
    tool("zyn-ccx", "results-nl", S("samples/tower.json"), *[os.path.join(f, "tower.dat") for f in nl])
    tool("zyn-design-forces", S("samples/tower.json"))
    tool("design/zyn-design", S("samples/tower.json"))
    tool("zyn-check", S("samples/tower.json"))
    tool("zyn-ccx", "extract", model, lin_dat, "-o", S("tests/fixtures/tower-extract"))
    print("solver and results: %s" % clock(time.time() - start), flush=True)
    return version


def nl_record(deck):
    """The record length of a history deck: the end of its last stretch."""
    end = 0.0
    with open(deck) as f:
        for line in f:
            if line.startswith("** ") and STRETCH_MARK in line and " to " in line:
                end = max(end, float(line.rsplit(" to ", 1)[1].split()[0]))
    return end


def main():
    args = sys.argv[1:]
    if args not in ([], ["--check"]):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    build(TARGETS)
    if not os.path.exists(SOLVER):
        fail("%s is missing: Debian's package calculix-ccx installs it" % SOLVER)
    os.makedirs(WORK, exist_ok=True)
    progress = Progress()
    runner = Runner(SOLVER, progress)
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
        if runner.partials:
            print("histories ended by UNTIL, their results as far as they got: " + "; ".join(runner.partials))
        readme = os.path.join(ROOT, "README.md")
        text = open(readme).read().splitlines(keepends=True)
        text = [("Solver: CalculiX ccx %s\n" % version) if l.startswith("Solver: ") else l for l in text]
        put(readme, "".join(text))
        print("samples/tower.json: results of CalculiX ccx %s" % version)
    except KeyboardInterrupt:
        runner.kill()
        fail("ended; started again, the command continues from what each run finished")
    finally:
        progress.stop.set()


if __name__ == "__main__":
    main()
