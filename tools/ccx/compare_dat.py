#!/usr/bin/env python3
"""Compares two runs' printed output (.dat) of one deck, number by number.

    tools/ccx/compare_dat.py A.dat B.dat [TOLERANCE]

Every block the solver printed (displacements, forces, stresses, ...) must
be in both, at the same times, with the same rows; each value may differ by
TOLERANCE (default 1e-5) times the largest magnitude of its block's column.
Prints the largest such difference and exits 1 when it is past TOLERANCE,
naming the block, row and column.
"""
import re
import sys

HEAD = re.compile(r"^ (.+?) for set (\S+) and time\s+(\S+)")


def blocks(path):
    out = []
    cur = None
    with open(path) as f:
        for line in f:
            m = HEAD.match(line)
            if m:
                cur = [m.group(1), m.group(2), m.group(3), []]
                out.append(cur)
                continue
            w = line.split()
            if cur is not None and w:
                try:
                    cur[3].append([float(x) for x in w])
                except ValueError:
                    cur = None
    return out


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    tol = float(sys.argv[3]) if len(sys.argv) == 4 else 1e-5
    a, b = blocks(sys.argv[1]), blocks(sys.argv[2])
    if len(a) != len(b):
        sys.exit("compare_dat: %d printed blocks against %d" % (len(a), len(b)))
    worst = (0.0, "")
    for x, y in zip(a, b):
        where = "%s of %s at %s" % (x[0], x[1], x[2])
        if x[:3] != y[:3] or len(x[3]) != len(y[3]):
            sys.exit("compare_dat: %s against %s of %s at %s" % (where, y[0], y[1], y[2]))
        cols = max((len(r) for r in x[3]), default=0)
        scale = [max((abs(r[c]) for r in x[3] + y[3] if c < len(r)), default=0.0) for c in range(cols)]
        for r, s in zip(x[3], y[3]):
            if len(r) != len(s):
                sys.exit("compare_dat: %s: a row of %d values against %d" % (where, len(r), len(s)))
            for c, (u, v) in enumerate(zip(r, s)):
                if scale[c] > 0:
                    d = abs(u - v) / scale[c]
                    if d > worst[0]:
                        worst = (d, "%s, row %s, column %d: %g against %g" % (where, " ".join("%g" % t for t in r[:2]), c + 1, u, v))
    print("largest difference %.3g of its column's largest value (%s)" % worst)
    if worst[0] > tol:
        sys.exit(1)


if __name__ == "__main__":
    main()
