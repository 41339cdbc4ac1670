#!/usr/bin/env python3
"""Prints the table of scripts/bench from the CSV files of both targets and the browser: the
medians in ns side by side, the benchmarks that failed (a wrong picture after the timed loop, a control
that did not paint, a visual style left on), then every goal with its two figures, its ratio
and its limit, and the line "N of M goals met". Exit status 1 when a benchmark failed."""
import csv
import sys
from pathlib import Path

# The goals: (what, (target, numerator), (target, denominator), limit). Targets: "native" is
# our platform layer, "win32" the Windows build under Wine, "web" the web build in Chromium.
GOALS = [
    ("column paint / classic msctls_progress32 paint, under Wine",
     ("win32", "InkMeterPaint14Column"), ("win32", "ProgressFullPaint"), 1.5),
    ("track bar paint / classic msctls_trackbar32 paint, under Wine",
     ("win32", "TrackBarFullPaint"), ("win32", "CommonTrackBarFullPaint"), 0.6),
    ("drag (pressed thumb) paint / classic msctls_trackbar32 paint, under Wine",
     ("win32", "TrackBarDragMove"), ("win32", "CommonTrackBarFullPaint"), 0.8),
    ("native column paint / 70 x 100 keyed floor",
     ("native", "InkMeterPaint14Column"), ("native", "FloorKeyed70x100"), 8.0),
    ("native track bar paint / 129 x 30 opaque floor",
     ("native", "TrackBarFullPaint"), ("native", "FloorOpaque129x30"), 6.0),
    ("native drag paint / native track bar paint",
     ("native", "TrackBarDragMove"), ("native", "TrackBarFullPaint"), 1.5),
    ("native paint with ticks on every value of a span near 2^31 / track bar paint",
     ("native", "TrackBarPaintTicksOnEveryValueOfHugeSpan"), ("native", "TrackBarFullPaint"), 2.0),
    ("paint with ticks on every value of a span near 2^31 / track bar paint, under Wine",
     ("win32", "TrackBarPaintTicksOnEveryValueOfHugeSpan"), ("win32", "TrackBarFullPaint"), 2.0),
    ("column paint in the browser / native column paint",
     ("web", "InkMeterPaint14Column"), ("native", "InkMeterPaint14Column"), 2.0),
    ("track bar paint in the browser / native track bar paint",
     ("web", "TrackBarFullPaint"), ("native", "TrackBarFullPaint"), 2.0),
    ("playground ready / blank page ready, both served, in the browser",
     ("web", "PlaygroundReady"), ("web", "BlankPageReady"), 2.0),
]
TARGETS = ("native", "win32", "web")
WHERE = {"native": ("our layer", "build/bench"), "win32": ("Wine", "build/win32"),
         "web": ("browser", "the browser's page")}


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
        base = name.split("_")[0]
        if row.get("error_occurred") == "true":
            errors[base] = row.get("error_message") or "failed"
            continue
        if not name.endswith("_median"):
            continue
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[row["time_unit"]]
        medians[base] = float(row["real_time"]) * scale
    return medians, errors


def fmt(v):
    return "-" if v is None else f"{v:,.0f}"


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


def main():
    out = Path(sys.argv[1])
    med, err = {}, {}
    for target in TARGETS:
        med[target], err[target] = read(out / f"bench_controls-{target}.csv")
    names = list(dict.fromkeys(n for t in TARGETS for n in list(med[t]) + list(err[t])))
    print()
    print("Medians in ns per iteration (real time), every target in this run")
    wn = max([len("benchmark")] + [len(n) for n in names])
    print(f"{'benchmark':{wn}} " + " ".join(f"{WHERE[t][0]:>12}" for t in TARGETS))
    for n in names:
        print(f"{n:{wn}} " + " ".join(f"{fmt(med[t].get(n)):>12}" for t in TARGETS))

    failed = [(t, n, m) for t in TARGETS for n, m in err[t].items()]
    if failed:
        print()
        for t, n, m in failed:
            print(f"FAILED {n} ({WHERE[t][0]}): {m}, in {WHERE[t][1]}")

    print()
    wg = max(len(g[0]) for g in GOALS)
    print(f"{'goal':{wg}} {'figure':>10} {'against':>10} {'ratio':>7} {'goal':>7}  met")
    met = 0
    for label, (ta, a), (tb, b), limit in GOALS:
        va, vb = med[ta].get(a), med[tb].get(b)
        r = ratio(va, vb)
        ok = r is not None and r <= limit
        met += ok
        rs = "-" if r is None else f"{r:.2f}"
        print(f"{label:{wg}} {fmt(va):>10} {fmt(vb):>10} {rs:>7} {'<= ' + format(limit, 'g'):>7}  {'yes' if ok else 'NO'}")
    print(f"\n{met} of {len(GOALS)} goals met")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
