#!/usr/bin/env python3
"""Prints the table of scripts/bench from the CSV files of both targets and the browser: the
medians in ns side by side with the server requests and GDI/USER calls per iteration under
Wine, the library's load, a live control's memory and the playground's start-up, the
benchmarks that failed (a wrong picture after the timed loop, a control that did not paint, a
visual style left on) or could not be measured (a window larger than Wine's screen), then
every goal with its two figures, its ratio, its limit and for Wine the calls of both sides,
and the line "N of M goals met". Exit status 1 when a benchmark failed."""
import csv
import sys
from pathlib import Path

# The goals: (what, (target, numerator), (target, denominator), limit). Targets: "native" is
# our platform layer, "web" the web build in Chromium (with the playground's start-up);
# "wine" stands for each Windows build under Wine (win32, and win64 under Wine64 when it ran),
# "module" for the library's load under Wine (bench_module), "memory" for the private bytes of
# a live control under Wine. A track bar paint is at height 30, a column paint and its peer of
# the size named.
WINE_GOALS = [
    ("column paint 70 x 100 / classic msctls_progress32",
     ("wine", "ColumnPaint70x100"), ("wine", "ProgressPaint70x100"), 1.0),
    ("column paint 700 x 1000 / classic progress of that size",
     ("wine", "ColumnPaint700x1000"), ("wine", "ProgressPaint700x1000"), 1.5),
    ("track bar paint 129 / classic msctls_trackbar32",
     ("wine", "TrackBarPaint129"), ("wine", "CommonTrackBarPaint129"), 0.5),
    ("track bar paint 516 / classic msctls_trackbar32",
     ("wine", "TrackBarPaint516"), ("wine", "CommonTrackBarPaint516"), 0.5),
    ("track bar paint 2000 / classic msctls_trackbar32",
     ("wine", "TrackBarPaint2000"), ("wine", "CommonTrackBarPaint2000"), 0.5),
    ("drag move (mouse move + repaint) / classic track bar's drag move",
     ("wine", "TrackBarDragMove"), ("wine", "CommonTrackBarDragMove"), 0.5),
    ("dialog of 16 meters, full repaint / 16 classic progress bars",
     ("wine", "DialogPaint16Meters"), ("wine", "DialogPaint16Progress"), 1.0),
]
NATIVE_GOALS = [
    ("native column paint 70 x 100 / memset of its 28 KB",
     ("native", "ColumnPaint70x100"), ("native", "FloorMemset70x100"), 10.0),
    ("native column paint 700 x 1000 / memset of its pixels",
     ("native", "ColumnPaint700x1000"), ("native", "FloorMemset700x1000"), 4.0),
    ("native track bar paint 129 / memset of its pixels",
     ("native", "TrackBarPaint129"), ("native", "FloorMemset129x30"), 6.0),
    ("native drag move / native full track bar paint",
     ("native", "TrackBarDragMove"), ("native", "TrackBarPaint129"), 0.5),
]
MODULE_GOALS = [
    ("library load + free / comctl32 load + InitCommonControlsEx + free",
     ("module", "LibraryLoadFree"), ("module", "CommonControlsLoadInitFree"), 0.5),
    ("private memory of a live ink meter / a classic progress bar",
     ("memory", "InkMeterPrivateBytes"), ("memory", "ProgressPrivateBytes"), 1.2),
]
OTHER_GOALS = [
    ("playground ready / blank page ready, both served, in the browser",
     ("web", "PlaygroundReady"), ("web", "BlankPageReady"), 2.0),
    ("native paint with ticks on every value of a span near 2^31 / track bar paint",
     ("native", "TrackBarPaintTicksOnEveryValueOfHugeSpan"), ("native", "TrackBarPaint129"), 2.0),
    ("paint with ticks on every value of a span near 2^31 / track bar paint",
     ("wine", "TrackBarPaintTicksOnEveryValueOfHugeSpan"), ("wine", "TrackBarPaint129"), 2.0),
    ("column paint in the browser / native column paint",
     ("web", "ColumnPaint70x100"), ("native", "ColumnPaint70x100"), 2.0),
    ("track bar paint in the browser / native track bar paint",
     ("web", "TrackBarPaint129"), ("native", "TrackBarPaint129"), 2.0),
]
ARCHS = ("win32", "win64")
UNDER = {"win32": "under Wine", "win64": "under Wine64"}
# The timed targets, their CSV files in the output directory, and where a wrong picture is left.
TARGETS = ("native", "win32", "win64", "web")
FILES = {"native": "bench_controls-native.csv", "web": "bench_controls-web.csv"}
WHERE = {"native": ("our layer", "build/bench"), "web": ("browser", "the browser's page")}
for _a in ARCHS:
    FILES[_a] = f"bench_controls-{_a}.csv"
    FILES["module-" + _a] = f"bench_module-{_a}.csv"
    WHERE[_a] = WHERE["module-" + _a] = ("Wine64" if _a == "win64" else "Wine", "build/" + _a)
# The error of a benchmark whose window does not fit on the screen (bench_controls.cpp).
OFF_SCREEN = "larger than the screen"
# Targets whose figures are not times: name,value lines, with their unit.
PLAIN = {}
for _a in ARCHS:
    PLAIN["memory-" + _a] = (f"memory-{_a}.csv", "B")


def goals(ran):
    """Every goal of the architectures that ran, in the order of the table: the Wine ones per
    architecture, then the native ones, the module's per architecture, and the others."""
    out = []
    archs = [a for a in ARCHS if a in ran]

    def per_arch(rows, a):
        target = {"wine": a, "module": "module-" + a, "memory": "memory-" + a}
        for label, (ta, na), (tb, nb), limit in rows:
            out.append((f"{label}, {UNDER[a]}", (target.get(ta, ta), na), (target.get(tb, tb), nb), limit))

    for a in archs:
        per_arch(WINE_GOALS, a)
    out.extend(NATIVE_GOALS)
    for a in archs:
        per_arch(MODULE_GOALS, a)
    for label, (ta, na), (tb, nb), limit in OTHER_GOALS:
        if ta == "wine":
            for a in archs:
                out.append((f"{label}, {UNDER[a]}", (a, na), (a, nb), limit))
        else:
            out.append((label, (ta, na), (tb, nb), limit))
    return out


def read(path):
    """Median real time in ns per benchmark name, and the error message per failed name."""
    medians, errors = {}, {}
    if not Path(path).exists():
        return medians, errors
    lines = Path(path).read_text().splitlines()
    start = next((i for i, l in enumerate(lines) if l.startswith("name,")), None)
    if start is None:
        return medians, errors
    for row in csv.DictReader(lines[start:]):
        name = row["name"]
        base = name.rsplit("_", 1)[0] if name.endswith("_median") else name
        if row.get("error_occurred") == "true":
            errors[base] = row.get("error_message") or "failed"
            continue
        if not name.endswith("_median"):
            continue
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[row["time_unit"]]
        medians[base] = float(row["real_time"]) * scale
    return medians, errors


def read_plain(path):
    """name,value lines (a header line of names is skipped)."""
    values = {}
    if Path(path).exists():
        for row in csv.reader(Path(path).read_text().splitlines()):
            if len(row) >= 2:
                try:
                    values[row[0]] = float(row[1])
                except ValueError:
                    pass
    return values


def read_calls(path):
    """Server requests, GDI and USER calls per iteration, by benchmark, from bench_calls.py."""
    calls = {}
    if Path(path).exists():
        for row in csv.DictReader(Path(path).read_text().splitlines()):
            calls[row["name"]] = (float(row["requests"]), float(row["gdi"]), float(row["user"]))
    return calls


def fmt(v):
    return "-" if v is None else f"{v:,.0f}"


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


def calls_text(calls, a, b):
    """'requests 7/10, GDI 103/0, USER 13/18' for a Wine goal, from the counts of both sides."""
    ca, cb = calls.get(a), calls.get(b)
    if ca is None and cb is None:
        return ""
    parts = []
    for i, what in enumerate(("requests", "GDI", "USER")):
        va = "-" if ca is None else f"{ca[i]:g}"
        vb = "-" if cb is None else f"{cb[i]:g}"
        parts.append(f"{what} {va}/{vb}")
    return ", ".join(parts)


def main():
    out = Path(sys.argv[1])
    med, err = {}, {}
    for target, name in FILES.items():
        med[target], err[target] = read(out / name)
    for target, (name, _) in PLAIN.items():
        med[target], err[target] = read_plain(out / name), {}
    calls = {a: read_calls(out / f"calls-{a}.csv") for a in ARCHS}
    ran = [t for t in TARGETS if med[t] or err[t] or t not in ARCHS]
    # In the programs' order (Wine's and the browser's runs report in it; Google Benchmark's
    # interleaved repetitions do not).
    names = list(dict.fromkeys(n for t in ("win32", "win64", "web", "native") for n in list(med[t]) + list(err[t])))
    print()
    print("Medians in ns per iteration (real time), every target in this run")
    wn = max([len("benchmark")] + [len(n) for n in names])
    print(f"{'benchmark':{wn}} " + " ".join(f"{WHERE[t][0]:>12}" for t in ran) +
          "   per iteration under Wine: requests, GDI, USER")
    for n in names:
        ctext = ""
        for a in ARCHS:
            c = calls[a].get(n)
            if c is not None:
                ctext += f"   {WHERE[a][0]} {c[0]:g}, {c[1]:g}, {c[2]:g}"
        print(f"{n:{wn}} " + " ".join(f"{fmt(med[t].get(n)):>12}" for t in ran) + ctext)
    print()
    for a in ARCHS:
        m = "module-" + a
        for n in list(med[m]) + list(err[m]):
            print(f"{n} {UNDER[a]}: {fmt(med[m].get(n))} ns")
    for t, (_, unit) in PLAIN.items():
        where = f" {UNDER[t.split('-')[1]]}" if t.startswith("memory-") else ""
        for n, v in med[t].items():
            print(f"{n}{where}: {fmt(v)} {unit}")

    # A window larger than Wine's headless screen (1024 x 768) cannot be timed whole there: such
    # a benchmark is reported as not measured, not as a failure.
    unmeasured = [(t, n, m) for t in FILES for n, m in err[t].items() if OFF_SCREEN in m]
    failed = [(t, n, m) for t in FILES for n, m in err[t].items() if OFF_SCREEN not in m]
    if unmeasured or failed:
        print()
        for t, n, m in unmeasured:
            print(f"not measured {n} ({WHERE[t][0]}): {m} (Wine's headless screen is 1024 x 768)")
        for t, n, m in failed:
            print(f"FAILED {n} ({WHERE[t][0]}): {m}, in {WHERE[t][1]}")

    print()
    table = goals(ran)
    wg = max(len(g[0]) for g in table)
    print(f"{'goal':{wg}} {'figure':>12} {'against':>12} {'ratio':>7} {'goal':>7}  met")
    met = 0
    for label, (ta, a), (tb, b), limit in table:
        va, vb = med[ta].get(a), med[tb].get(b)
        r = ratio(va, vb)
        ok = r is not None and r <= limit
        met += ok
        rs = "-" if r is None else f"{r:.2f}"
        ctext = calls_text(calls[ta], a, b) if ta in ARCHS else ""
        print(f"{label:{wg}} {fmt(va):>12} {fmt(vb):>12} {rs:>7} {'<= ' + format(limit, 'g'):>7}  {'yes' if ok else 'NO '}"
              + (f"  ({ctext})" if ctext else ""))
    print(f"\n{met} of {len(table)} goals met")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
