#!/usr/bin/env python3
"""The reference pages' pictures as scene scripts for qvscene: one small scene per picture.

    docs/pictures/make_pictures.py OUTDIR

writes OUTDIR/NAME.qvs for every picture NAME.png of docs/pictures. scripts/demo --docs plays
them and copies the pictures here (host/README.md describes the scene grammar)."""
import os
import sys

GREY = "background 192 192 192"
CHECKER = "background checker 8 192 192 192 255 255 255"
SCENES = {}


def meter(name, lines, cx=48, cy=72, background=GREY):
    SCENES[name] = ["parent %d %d" % (cx + 8, cy + 8), background, "overlay qvoverlay.dll",
                    "inkmeter m 4 4 %d %d" % (cx, cy), "block clear"] + lines


def track(name, lines, cy=30):
    SCENES[name] = ["parent 137 %d" % (cy + 8), GREY, "trackbar t 4 4 129 %d" % cy,
                    "tb t 0 0x000A0000", "tb t 4 1"] + lines


# Black column (level in word 1).
BLACK = ["block 0 1 overlay", "ink m 0"]
meter("im-00", BLACK)
meter("im-01", BLACK + ["block 1 60", "ink m 1"])
meter("im-02", BLACK + ["ink m 2 null"])
meter("im-03", BLACK + ["ink m 3 null"])
meter("im-19", BLACK + ["block 1 60", "block 67 1 1", "ink m 19"])
meter("im-blank", ["ink m 4 null"])

# Ink sets: set 5 (cyan, yellow, black, magenta in words 2 to 5), set 2 a pair (words 2, 5).
SET5 = ["block 0 5 overlay", "ink m 5", "block 2 70 55 40 85"]
meter("im-05", ["block 0 4 overlay", "ink m 5"])
meter("im-06", SET5 + ["ink m 6"])
meter("im-07", ["block 0 2 overlay", "ink m 5", "block 2 12 0 0 30", "ink m 7"])
meter("im-08", ["block 0 4 overlay", "ink m 5", "ink m 8 null"])
meter("im-20", SET5 + ["block 67 1 0", "ink m 20"])

# One ink in its colour: ink number n in word 0, its level in word n.
meter("im-09", ["block 0 3 overlay", "ink m 9"])
meter("im-10", ["block 0 3 overlay", "ink m 9", "block 3 60", "ink m 10"])
meter("im-11", ["block 0 2 overlay", "ink m 9", "block 2 10", "ink m 11"])
meter("im-12", ["block 0 3 overlay", "ink m 9", "ink m 12 null"])

# Slot: cyan in slot 2; words 64 to 68: module, slot, height, align bottom, control ID.
def slot(height=100, bottom=0):
    return ["block 0 2", "block 64 overlay 2 %d %d -1" % (height, bottom), "ink m 13"]


meter("im-13", slot())
meter("im-14", slot() + ["block 2 60", "ink m 14"])
meter("im-14-short", slot(60, 1) + ["block 2 60", "ink m 14"])
meter("im-15", slot() + ["block 2 10", "block 67 1", "ink m 15"])
meter("im-16", slot() + ["ink m 16 null"])
meter("im-18", slot() + ["block 2 60", "block 67 1 0", "ink m 18"])
meter("im-26", ["block 0 rgb:255,255,224", "ink m 26"] + slot() + ["block 2 60", "ink m 14"])

# Tank: the slot commands.
def tank():
    return ["block 0 2", "block 64 overlay 2 100 0 -1", "ink m 28"]


meter("im-28", tank())
meter("im-29", tank() + ["block 2 60", "ink m 29"])
meter("im-30", tank() + ["block 2 10", "block 67 1", "ink m 30"])
meter("im-31", tank() + ["ink m 31 null"])
meter("im-32", tank() + ["block 2 60", "block 67 1 0", "ink m 32"])
meter("im-33", tank() + ["block 2 60", "block 67 0 0", "ink m 33"])

# Every ink set, side by side.
sets = ["parent %d 80" % (7 * 52 + 4), GREY]
for i, s in enumerate(range(2, 9)):
    sets += ["inkmeter s%d %d 4 48 72" % (s, 4 + 52 * i), "block clear", "block 0 %d" % s,
             "ink s%d 5" % s, "block 2 80 60 70 50 90 65", "ink s%d 6" % s]
SCENES["im-sets"] = sets

# Transparent over a checked parent, and opaque after code 26.
SCENES["im-transparent"] = (
    ["parent 108 80", CHECKER, "inkmeter a 4 4 48 72", "inkmeter b 56 4 48 72"]
    + ["block clear", "block 0 3", "ink a 9", "block 3 60", "ink a 10"]
    + ["block clear", "block 0 rgb:255,255,200", "ink b 26", "block 0 3", "ink b 9",
       "block 3 60", "ink b 10"])
meter("im-disabled", ["block 0 3", "ink m 9", "block 3 60", "ink m 10", "enable m 0"])

# Track bar: range 0 to 10 with ticks; value 4 is column 54 in a 129-pixel bar.
track("tb-large", ["tb t 2 4"])
track("tb-focus", ["tb t 2 4", "focus t"])
track("tb-pressed", ["tb t 2 4", "down t 54 10"])
track("tb-disabled", ["tb t 2 4", "enable t 0"])
track("tb-small", ["tb t 2 4"], cy=20)
track("tb-mark", ["tb t 6 2", "tb t 5 7", "tb t 2 3"])


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_pictures.py OUTDIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, lines in sorted(SCENES.items()):
        with open(os.path.join(out, name + ".qvs"), "w") as f:
            f.write("# %s.png of docs/pictures (docs/pictures/make_pictures.py)\n" % name)
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
