#!/usr/bin/env python3
"""Prints the benchmark table of scripts/bench from the CSV files of both targets: the
medians in ns side by side, the ratio of our layer to Wine's GDI, and the goals."""
import csv
import sys
from pathlib import Path


def medians(path):
    """Median real time in ns per benchmark name from a Google Benchmark CSV file."""
    result = {}
    lines = Path(path).read_text().splitlines()
    start = next((i for i, l in enumerate(lines) if l.startswith("name,")), None)
    if start is None:
        return result
    for row in csv.DictReader(lines[start:]):
        name = row["name"]
        if not name.endswith("_median") or row.get("error_occurred") == "true":
            continue
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[row["time_unit"]]
        result[name[: -len("_median")]] = float(row["real_time"]) * scale
    return result


def fmt(v):
    return "-" if v is None else f"{v:,.0f}"


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


def main():
    out = Path(sys.argv[1])
    nat = medians(out / "bench_controls-native.csv")
    win = medians(out / "bench_controls-win32.csv")
    names = list(dict.fromkeys(list(nat) + list(win)))
    print()
    print("Medians in ns per iteration (real time), both targets in this run")
    print(f"{'benchmark':32} {'our layer':>12} {'Wine GDI':>12} {'ours/Wine':>10}")
    for n in names:
        r = ratio(nat.get(n), win.get(n))
        print(f"{n:32} {fmt(nat.get(n)):>12} {fmt(win.get(n)):>12} {'-' if r is None else f'{r:.3f}':>10}")

    goals = []
    # (1) our layer against Wine's GDI, the same control code: every paint at most 0.2x.
    for n in names:
        if (n.startswith("InkMeterPaint") or n.startswith("TrackBar")) and "Command" not in n:
            goals.append((f"{n}: ours / Wine", nat.get(n), win.get(n), 0.2))
    # (2) under Wine, against the common controls.
    goals.append(("TrackBarFullPaint / msctls_trackbar32 (Wine)", win.get("TrackBarFullPaint"),
                  win.get("CommonTrackBarFullPaint"), 1.0))
    goals.append(("InkMeterPaint14Column / msctls_progress32 (Wine)", win.get("InkMeterPaint14Column"),
                  win.get("ProgressFullPaint"), 1.0))
    # (3) ticks on every value of a span near 2^31 against a plain track bar paint: at most 2x.
    for label, tab in (("ours", nat), ("Wine", win)):
        goals.append((f"TrackBarPaintTicksOnEveryValueOfHugeSpan / TrackBarFullPaint ({label})",
                      tab.get("TrackBarPaintTicksOnEveryValueOfHugeSpan"), tab.get("TrackBarFullPaint"), 2.0))
    # (4) against the floor, on our layer.
    floor = nat.get("Floor70x100")
    goals.append(("InkMeterPaint14Column / floor (ours)", nat.get("InkMeterPaint14Column"), floor, 10.0))
    goals.append(("InkMeterPaint15OverlayLabel / floor (ours)", nat.get("InkMeterPaint15OverlayLabel"), floor, 30.0))
    goals.append(("TrackBarDragMove / floor (ours)", nat.get("TrackBarDragMove"), floor, 5.0))

    print()
    print(f"{'goal':52} {'figure':>12} {'against':>12} {'ratio':>8} {'goal':>6}  met")
    met = 0
    for label, a, b, limit in goals:
        r = ratio(a, b)
        ok = r is not None and r <= limit
        met += ok
        rs = "-" if r is None else f"{r:.3f}"
        print(f"{label:52} {fmt(a):>12} {fmt(b):>12} {rs:>8} {limit:>6.1f}  {'yes' if ok else 'NO'}")
    print(f"\n{met} of {len(goals)} goals met")
    # Wine's own figures against the floor, for comparison.
    wf = win.get("Floor70x100")
    for n in ("InkMeterPaint14Column", "InkMeterPaint15OverlayLabel", "TrackBarDragMove"):
        r = ratio(win.get(n), wf)
        if r is not None:
            print(f"  (under Wine: {n} / floor = {r:.1f})")


if __name__ == "__main__":
    main()
