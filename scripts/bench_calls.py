#!/usr/bin/env python3
"""Counts, from one trace of a benchmark program run with --benchmark_count_calls=N under Wine
(its +relay channel and a wineserver started with -d1 writing to the same file), what each
benchmark's timed loop asks of Wine per iteration: the server requests of the benchmark's
thread, and the GDI and USER calls that the controls' own modules make (qvlib.dll and the
common controls' comctl32.dll: calls from the host program and Wine's internal calls are not
the control's). Writes CSV lines "name,requests,gdi,user".
   bench_calls.py TRACE OUT.csv"""
import re
import sys

CONTROL_MODULES = ("qvlib.dll", "comctl32.dll")
REQUEST = re.compile(r"^([0-9a-f]{4}): [a-z_]+\( ")
CALL = re.compile(r"^([0-9a-f]{4}):Call (gdi32|user32)\.\w+\(.*\) ret=([0-9a-f]+)$", re.I)


def main():
    trace, out = sys.argv[1], sys.argv[2]
    modules, ranges = [], []
    rows = []
    name = tid = None
    n = req = gdi = user = 0
    with open(trace, errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("qv-module "):
                _, base, size, path = line.split(" ", 3)
                modules.append((int(base, 16), int(size, 16), path.lower().replace("\\", "/").rsplit("/", 1)[-1]))
                continue
            if line.startswith("qv-calls-begin "):
                _, name, count, tid = line.split()
                n, req, gdi, user = int(count), 0, 0, 0
                ranges = [(b, b + s) for b, s, m in modules if m in CONTROL_MODULES]
                modules = []
                continue
            if name is None:
                continue
            if line.startswith("qv-calls-end "):
                rows.append((name, req / n, gdi / n, user / n))
                name = None
                continue
            m = REQUEST.match(line)
            if m and m.group(1) == tid and ") = " not in line:
                req += 1
                continue
            m = CALL.match(line)
            if m and m.group(1) == tid:
                ret = int(m.group(3), 16)
                if any(lo <= ret < hi for lo, hi in ranges):
                    if m.group(2).lower() == "gdi32":
                        gdi += 1
                    else:
                        user += 1
    with open(out, "w") as f:
        f.write("name,requests,gdi,user\n")
        for r in rows:
            f.write("%s,%g,%g,%g\n" % r)


if __name__ == "__main__":
    main()
