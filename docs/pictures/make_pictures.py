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
                    "tb t TBC_SETRANGE 0x000A0000", "tb t TBC_SETTICKS 1"] + lines


# Black column (level in word 1).
BLACK = ["block IMW_SELECTOR INK_BLACK overlay", "ink m IMC_BLACK_SETUP"]
meter("im-00", BLACK)
meter("im-01", BLACK + ["block IMW_BLACK 60", "ink m IMC_BLACK_LEVEL"])
meter("im-02", BLACK + ["ink m IMC_BLACK_LOW null"])
meter("im-03", BLACK + ["ink m IMC_BLACK_EMPTY null"])
meter("im-19", BLACK + ["block IMW_BLACK 60", "block IMW_OPTION1 1 1", "ink m IMC_BLACK_OVERLAY"])
meter("im-blank", ["ink m IMC_BLANK4 null"])

# Ink sets: set 5 (cyan, yellow, black, magenta in words 2 to 5), set 2 a pair (words 2, 5).
SET5 = ["block IMW_SELECTOR INKSET_CYKM overlay", "ink m IMC_COLOR_SETUP", "block 2 70 55 40 85"]
meter("im-05", ["block IMW_SELECTOR INKSET_CMY overlay", "ink m IMC_COLOR_SETUP"])
meter("im-06", SET5 + ["ink m IMC_COLOR_LEVELS"])
meter("im-07", ["block IMW_SELECTOR INKSET_CYAN_PAIR overlay", "ink m IMC_COLOR_SETUP", "block 2 12 0 0 30", "ink m IMC_COLOR_LOW"])
meter("im-08", ["block IMW_SELECTOR INKSET_CMY overlay", "ink m IMC_COLOR_SETUP", "ink m IMC_COLOR_EMPTY null"])
meter("im-20", SET5 + ["block IMW_OPTION1 1 0", "ink m IMC_COLOR_OVERLAY"])

# One ink in its colour: ink number n in word 0, its level in word n.
meter("im-09", ["block IMW_SELECTOR INK_MAGENTA overlay", "ink m IMC_INK_SETUP"])
meter("im-10", ["block IMW_SELECTOR INK_MAGENTA overlay", "ink m IMC_INK_SETUP", "block 3 60", "ink m IMC_INK_LEVEL"])
meter("im-11", ["block IMW_SELECTOR INK_CYAN overlay", "ink m IMC_INK_SETUP", "block 2 10", "ink m IMC_INK_LOW"])
meter("im-12", ["block IMW_SELECTOR INK_MAGENTA overlay", "ink m IMC_INK_SETUP", "ink m IMC_INK_EMPTY null"])

# Slot: cyan in slot 2; words 64 to 68: module, slot, height, align bottom, control ID.
def slot(height=100, bottom=0):
    return ["block IMW_SELECTOR INK_CYAN", "block IMW_MODULE overlay 2 %d %d -1" % (height, bottom), "ink m IMC_SLOT_SETUP"]


meter("im-13", slot())
meter("im-14", slot() + ["block 2 60", "ink m IMC_SLOT_LEVEL"])
meter("im-14-short", slot(60, 1) + ["block 2 60", "ink m IMC_SLOT_LEVEL"])
meter("im-15", slot() + ["block 2 10", "block IMW_OPTION1 1", "ink m IMC_SLOT_LOW"])
meter("im-16", slot() + ["ink m IMC_SLOT_EMPTY null"])
meter("im-18", slot() + ["block 2 60", "block IMW_OPTION1 1 0", "ink m IMC_SLOT_OVERLAY"])
meter("im-26", ["block IMW_BACKCOLOR rgb:255,255,224", "ink m IMC_SET_BACKCOLOR"] + slot() + ["block 2 60", "ink m IMC_SLOT_LEVEL"])

# Tank: the slot commands.
def tank():
    return ["block IMW_SELECTOR INK_CYAN", "block IMW_MODULE overlay 2 100 0 -1", "ink m IMC_TANK_SETUP"]


meter("im-28", tank())
meter("im-29", tank() + ["block 2 60", "ink m IMC_TANK_LEVEL"])
meter("im-30", tank() + ["block 2 10", "block IMW_OPTION1 1", "ink m IMC_TANK_LOW"])
meter("im-31", tank() + ["ink m IMC_TANK_EMPTY null"])
meter("im-32", tank() + ["block 2 60", "block IMW_OPTION1 1 0", "ink m IMC_TANK_OVERLAY"])
meter("im-33", tank() + ["block 2 60", "block IMW_OPTION1 0 0", "ink m IMC_TANK_FLAT"])

# Every ink set, side by side.
sets = ["parent %d 80" % (7 * 52 + 4), GREY]
for i, s in enumerate(range(2, 9)):
    sets += ["inkmeter s%d %d 4 48 72" % (s, 4 + 52 * i), "block clear", "block IMW_SELECTOR %d" % s,
             "ink s%d IMC_COLOR_SETUP" % s, "block 2 80 60 70 50 90 65", "ink s%d IMC_COLOR_LEVELS" % s]
SCENES["im-sets"] = sets

# Transparent over a checked parent, and opaque after code 26.
SCENES["im-transparent"] = (
    ["parent 108 80", CHECKER, "inkmeter a 4 4 48 72", "inkmeter b 56 4 48 72"]
    + ["block clear", "block IMW_SELECTOR INK_MAGENTA", "ink a IMC_INK_SETUP", "block 3 60", "ink a IMC_INK_LEVEL"]
    + ["block clear", "block IMW_BACKCOLOR rgb:255,255,200", "ink b IMC_SET_BACKCOLOR", "block IMW_SELECTOR INK_MAGENTA", "ink b IMC_INK_SETUP",
       "block 3 60", "ink b IMC_INK_LEVEL"])
meter("im-disabled", ["block IMW_SELECTOR INK_MAGENTA", "ink m IMC_INK_SETUP", "block 3 60", "ink m IMC_INK_LEVEL", "enable m 0"])

# Track bar: range 0 to 10 with ticks; value 4 is column 54 in a 129-pixel bar.
track("tb-large", ["tb t TBC_SETPOS 4"])
track("tb-focus", ["tb t TBC_SETPOS 4", "focus t"])
track("tb-pressed", ["tb t TBC_SETPOS 4", "down t 54 10"])
track("tb-disabled", ["tb t TBC_SETPOS 4", "enable t 0"])
track("tb-small", ["tb t TBC_SETPOS 4"], cy=20)
track("tb-mark", ["tb t TBC_SETTICKFREQ 2", "tb t TBC_SETMARK 7", "tb t TBC_SETPOS 3"])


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
