#!/usr/bin/env python3
"""Writes the gallery's scene scripts (host/scenes/*.qvs) from the tables below.

The scripts are the reviewable result and are kept in the repository; run this again after
changing a table (it rewrites every generated script and removes generated ones that are
gone). Grammar of the scripts: host/README.md.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = "background checker 8 192 192 192 255 255 255"
LEVELS = (0, 5, 50, 100)
INKS = range(1, 15)
SETS = range(2, 9)
SET_LEVELS = {  # per ink-set code: distinct levels for each of its bars (words 2 to 7)
    2: (80, 60, 70, 40, 90, 10), 3: (80, 60, 70, 40, 90, 10), 4: (90, 60, 30, 80, 50, 20),
    5: (90, 70, 50, 30, 80, 60), 6: (90, 70, 50, 30, 80, 60), 7: (95, 80, 65, 50, 35, 20),
    8: (90, 70, 50, 30, 80, 60),
}

scenes = {}


def scene(name, about, lines):
    assert name not in scenes, name
    scenes[name] = "# " + about + "\n" + "\n".join(lines) + "\n"


class Row:
    """Ink meters side by side in one parent, each with its own command lines."""

    def __init__(self, cx=70, cy=100, gap=10, background=CHECKER, clip=False):
        self.cx, self.cy, self.gap, self.background, self.clip = cx, cy, gap, background, clip
        self.meters = []
        self.overlay = False

    def add(self, comment, lines):
        self.meters.append((comment, lines))
        if any(" overlay" in l for l in lines):
            self.overlay = True

    def lines(self):
        n = len(self.meters)
        out = ["parent %d %d%s" % (self.gap + n * (self.cx + self.gap), self.cy + 2 * self.gap,
                                  " clipchildren" if self.clip else "")]
        if self.background:
            out.append(self.background)
        if self.overlay:
            out.append("overlay qvoverlay.dll")
        if self.clip:
            # The parent paints its whole background before the meters exist: a parent that
            # clips its children never paints under them again.
            out.append("pump")
        for i, (comment, lines) in enumerate(self.meters):
            name = "m%d" % (i + 1)
            out.append("")
            out.append("# %s: %s" % (name, comment))
            out.append("inkmeter %s %d %d %d %d" % (name, self.gap + i * (self.cx + self.gap), self.gap,
                                                   self.cx, self.cy))
            out += [l.replace("$", name) for l in lines]
        return out


def opaque(colour):
    return ["block 0 %s" % colour, "ink $ 26"]


# ---- single black column: codes 0 to 3 and 19 ----
def black(level, module="0"):
    return ["block clear", "block 0 1 %s" % module, "ink $ 0", "block 1 %d" % level, "ink $ 1"]


r = Row()
r.add("setup only (code 0), level 0", ["block 0 1 0", "ink $ 0"])
for lv in LEVELS:
    r.add("level %d" % lv, black(lv))
r.add("level 130 is clamped to 100", black(130))
r.add("level -5 is clamped to 0", black(-5))
scene("im01-black-levels", "Codes 0 and 1: the black column at levels 0, 5, 50, 100 and clamped, over a checked parent", r.lines())

r = Row(background="background 0 128 128")
for lv in LEVELS:
    r.add("level %d on white" % lv, opaque("rgb:255,255,255") + black(lv))
r.add("level 50 on light yellow", opaque("rgb:255,255,224") + black(50))
scene("im01-black-opaque", "Code 26 then the black column: opaque backgrounds over a teal parent", r.lines())

r = Row()
r.add("enabled, level 50", black(50))
r.add("WM_ENABLE 0 after level 50: greyed, levels emptied", black(50) + ["enable $ 0"])
r.add("WM_ENABLE 0 then 1: enabled, levels stay 0", black(50) + ["enable $ 0", "enable $ 1"])
r.add("WM_ENABLE 2 counts as enabled", black(50) + ["enable $ 2"])
r.add("disabled, opaque white", opaque("rgb:255,255,255") + black(50) + ["enable $ 0"])
r.add("disabled, then code 1 enables again", black(50) + ["enable $ 0", "block 1 70", "ink $ 1"])
scene("im01-black-disabled", "The black column enabled and disabled", r.lines())

r = Row()
for lv in (50, 5):
    r.add("code 2 (low, level 5) after level %d" % lv, black(lv, "overlay") + ["ink $ 2 null"])
r.add("code 3 (empty, level 0)", black(50, "overlay") + ["ink $ 3 null"])
r.add("code 2 without overlay module", black(50) + ["ink $ 2 null"])
r.add("code 2, disabled afterwards: no overlay", black(50, "overlay") + ["ink $ 2 null", "enable $ 0"])
scene("im02-black-low-empty", "Codes 2 and 3: the black column with the low and empty overlays", r.lines())
r = Row(cx=40, cy=60)
r.add("low, small control", black(50, "overlay") + ["ink $ 2 null"])
r.add("empty, small control", black(50, "overlay") + ["ink $ 3 null"])
scene("im02-black-low-small", "Codes 2 and 3 in a small control: a smaller overlay candidate", r.lines())

r = Row()
for on, empty, lv, what in ((0, 0, 50, "overlay off"), (1, 0, 5, "low overlay"), (1, 1, 0, "empty overlay"),
                            (2, 0, 30, "on = 2, low"), (2, 1, 30, "on = 2, empty")):
    r.add("code 19, %s, level %d" % (what, lv),
          ["block clear", "block 0 1 overlay", "ink $ 0", "block 1 %d" % lv, "block 67 %d %d" % (on, empty),
           "ink $ 19"])
scene("im19-black-overlay", "Code 19: the checkered black column with the host's overlay switch", r.lines())
r = Row(background="background 0 128 128")
for colour in ("rgb:255,255,255", "rgb:0,0,0", "rgb:255,255,224"):
    r.add("code 19 on opaque %s" % colour,
          opaque(colour) + ["block clear", "block 0 1 overlay", "ink $ 0", "block 1 60", "ink $ 19"])
scene("im19-black-overlay-opaque", "Code 19 on opaque white, black (light grey outline) and yellow", r.lines())


# ---- background-only codes ----
r = Row()
for code in (4, 17, 21, 22, 23, 24, 25, 27, 40, -1):
    r.add("level 50, then code %d: background only" % code, black(50) + ["ink $ %d null" % code])
scene("im04-background-only", "Codes that draw only the background (4, 17, 21 to 25, 27, 40, -1): transparent", r.lines())
r = Row(background="background 0 128 128")
r.add("code 26 alone: blank in the host's colour", ["block 0 rgb:255,255,255", "ink $ 26"])
r.add("code 26 yellow", ["block 0 rgb:255,255,0", "ink $ 26"])
r.add("code 26, then code 4", ["block 0 rgb:255,200,200", "ink $ 26", "ink $ 4 null"])
r.add("code 26 with 0x808000 (the key colour)", ["block 0 0x808000", "ink $ 26"])
scene("im26-back-colour", "Code 26: the host's background colour, painted opaque", r.lines())


# ---- ink sets: codes 5 to 8 and 20 ----
def colour_setup(s, module="0"):
    return ["block clear", "block 0 %d %s" % (s, module), "ink $ 5"]


def colour_levels(s, levels, code=6):
    return ["block 2 %s" % " ".join(str(v) for v in levels), "ink $ %d" % code]


r = Row()
for s in SETS:
    r.add("set %d after setup (code 5)" % s, colour_setup(s))
r.add("set 0: no bar", colour_setup(0))
r.add("set 9: outside the table", colour_setup(9) + colour_levels(9, (50,) * 6))
scene("im05-color-setup", "Code 5 for every ink-set code: the multi-bar gauge empty", r.lines())

for s in SETS:
    r = Row()
    for lv in LEVELS:
        r.add("set %d, every bar at %d" % (s, lv), colour_setup(s) + colour_levels(s, (lv,) * 6))
    r.add("set %d, distinct levels" % s, colour_setup(s) + colour_levels(s, SET_LEVELS[s]))
    scene("im06-color-set%d" % s, "Code 6, ink set %d: levels 0, 5, 50, 100 and distinct levels per bar" % s, r.lines())

r = Row(background="background 0 128 128")
for s in SETS:
    r.add("set %d on white" % s, opaque("rgb:255,255,255") + colour_setup(s) + colour_levels(s, SET_LEVELS[s]))
scene("im06-color-opaque", "Code 6 for every ink set on an opaque white background", r.lines())
r = Row()
for s in SETS:
    r.add("set %d disabled" % s, colour_setup(s) + colour_levels(s, SET_LEVELS[s]) + ["enable $ 0"])
scene("im06-color-disabled", "Code 6 for every ink set, then WM_ENABLE 0", r.lines())

r = Row()
for s in SETS:
    r.add("set %d low (code 7)" % s, colour_setup(s, "overlay") + colour_levels(s, (5, 40, 30, 5, 20, 5), 7))
scene("im07-color-low", "Code 7 for every ink set: low overlay; sets 2 and 3 copy the levels and show the label", r.lines())
r = Row()
for s in SETS:
    r.add("set %d empty (code 8)" % s, colour_setup(s, "overlay") + colour_levels(s, SET_LEVELS[s]) + ["ink $ 8 null"])
scene("im08-color-empty", "Code 8 for every ink set: levels 0 and the empty overlay", r.lines())

for on, empty, what in ((1, 0, "low"), (1, 1, "empty"), (0, 0, "off")):
    r = Row()
    for s in SETS:
        r.add("set %d, code 20, overlay %s" % (s, what),
              colour_setup(s, "overlay") + ["block 67 %d %d" % (on, empty)] + colour_levels(s, SET_LEVELS[s], 20))
    scene("im20-color-overlay-%s" % what, "Code 20 (checkered ink sets), overlay %s" % what, r.lines())


# ---- one ink by number: codes 9 to 12 ----
def ink_setup(ink, module="0"):
    return ["block clear", "block 0 %d %s" % (ink, module), "ink $ 9"]


def ink_level(ink, level, code=10):
    return ["block %d %d" % (ink, level), "ink $ %d" % code]


r = Row(cx=50)
for ink in INKS:
    r.add("ink %d after setup (code 9)" % ink, ink_setup(ink))
scene("im09-ink-setup", "Code 9 for every ink number: empty columns", r.lines())
for lv in LEVELS:
    r = Row(cx=50)
    for ink in INKS:
        r.add("ink %d at %d" % (ink, lv), ink_setup(ink) + ink_level(ink, lv))
    scene("im10-ink-level%d" % lv, "Code 10 for every ink number at level %d" % lv, r.lines())
r = Row(cx=50, background="background 0 128 128")
for ink in INKS:
    r.add("ink %d, opaque white" % ink, opaque("rgb:255,255,255") + ink_setup(ink) + ink_level(ink, 60))
scene("im10-ink-opaque", "Code 10 for every ink number at 60, opaque white", r.lines())
r = Row(cx=50)
for ink in INKS:
    r.add("ink %d disabled" % ink, ink_setup(ink) + ink_level(ink, 60) + ["enable $ 0"])
scene("im10-ink-disabled", "Code 10 for every ink number, then WM_ENABLE 0", r.lines())

r = Row()
for lv in LEVELS:
    r.add("ink 3 low (code 11) at %d" % lv, ink_setup(3, "overlay") + ink_level(3, lv, 11))
r.add("ink 3 low, label hidden by code 17 before", ink_setup(3, "overlay") + ["ink $ 17 null"] + ink_level(3, 5, 11))
scene("im11-ink-low", "Code 11: the low overlay and the percent label at levels 0, 5, 50, 100", r.lines())
r = Row(cx=50)
for ink in INKS:
    r.add("ink %d low" % ink, ink_setup(ink, "overlay") + ink_level(ink, 5, 11))
scene("im11-ink-low-inks", "Code 11 for every ink number at level 5", r.lines())
r = Row(cx=50)
for ink in INKS:
    r.add("ink %d empty (code 12)" % ink, ink_setup(ink, "overlay") + ink_level(ink, 50) + ["ink $ 12 null"])
scene("im12-ink-empty", "Code 12 for every ink number: empty overlay", r.lines())


# ---- one slot, scaled column: codes 13 to 18 ----
def slot_setup(ink, slot, height, bottom=0, ctl_id=-1, module="overlay"):
    return ["block clear", "block 0 %d" % ink, "block 64 %s %d %d %d %d" % (module, slot, height, bottom, ctl_id),
            "ink $ 13"]


def slot_level(slot, level, code=14, opt1=None, opt2=None):
    out = ["block %d %d" % (slot, level)]
    if opt1 is not None:
        out.append("block 67 %d" % opt1)
    if opt2 is not None:
        out.append("block 68 %d" % opt2)
    return out + ["ink $ %d" % code]


r = Row()
for h in (100, 80, 50, 30):
    r.add("height %d%%, level 40" % h, slot_setup(3, 3, h, module="0") + slot_level(3, 40))
for h in (80, 50):
    r.add("height %d%%, at the bottom, level 40" % h, slot_setup(3, 3, h, 1, module="0") + slot_level(3, 40))
scene("im14-slot-heights", "Codes 13 and 14: the scaled column at several heights, top and bottom aligned", r.lines())
r = Row()
for lv in LEVELS:
    r.add("80%% high, level %d" % lv, slot_setup(13, 13, 80, module="0") + slot_level(13, lv))
r.add("opaque white, level 50", opaque("rgb:255,255,255") + slot_setup(13, 13, 80, module="0") + slot_level(13, 50))
r.add("level 50, disabled", slot_setup(13, 13, 80, module="0") + slot_level(13, 50) + ["enable $ 0"])
scene("im14-slot-levels", "Code 14, ink 13 in slot 13, 80% high: levels 0, 5, 50, 100, opaque, disabled", r.lines())
r = Row(cx=50)
for ink in INKS:
    r.add("ink %d in slot %d at 60" % (ink, ink), slot_setup(ink, ink, 80, module="0") + slot_level(ink, 60))
scene("im14-slot-inks", "Code 14 for every ink number, 80% high, level 60", r.lines())
r = Row()
r.add("slot 20 holds the level: not clamped, not shown", slot_setup(4, 20, 100, module="0") + slot_level(20, 150))
r.add("setup with slot 0 clears the selector", slot_setup(3, 0, 100, module="0") + slot_level(0, 0))
r.add("level 40 then disabled", slot_setup(3, 3, 100, module="0") + slot_level(3, 40) + ["enable $ 0"])
scene("im14-slot-edges", "Codes 13 and 14 at the edges: a slot beyond the levels, slot 0, disabled", r.lines())

r = Row()
r.add("code 15, full height, level 5", slot_setup(3, 3, 100) + slot_level(3, 5, 15, 1))
r.add("code 15, 40% high, level 100", slot_setup(3, 3, 40) + slot_level(3, 100, 15, 1))
r.add("code 15, 60% high at the bottom, level 0", slot_setup(3, 3, 60, 1) + slot_level(3, 0, 15, 1))
r.add("code 15 with word 67 = 0: no label", slot_setup(3, 3, 100) + slot_level(3, 5, 15, 0))
r.add("code 16 (empty), 40% high", slot_setup(3, 3, 40) + slot_level(3, 50) + ["ink $ 16 null"])
r.add("code 16, full height", slot_setup(3, 3, 100) + slot_level(3, 50) + ["ink $ 16 null"])
scene("im15-slot-low-empty", "Codes 15 and 16: overlays and labels of the scaled column", r.lines())
r = Row()
for on, empty, what in ((0, 0, "off"), (1, 0, "low"), (1, 1, "empty"), (2, 0, "on = 2")):
    r.add("code 18, overlay %s" % what, slot_setup(3, 3, 100) + slot_level(3, 40, 18, on, empty))
r.add("ink 1 under code 18", slot_setup(1, 1, 100) + slot_level(1, 40, 18, 0, 0))
r.add("ink 1 under code 18 after code 27 (grey black)",
      slot_setup(1, 1, 100) + ["ink $ 27 null"] + slot_level(1, 40, 18, 0, 0))
scene("im18-slot-overlay", "Code 18: the checkered scaled column, the overlay switch, and code 27", r.lines())

r = Row()
r.add("control ID 42: a click sends WM_COMMAND", slot_setup(3, 3, 100, 0, 42, "0") + slot_level(3, 40) + ["click $ 10 10"])
r.add("control ID 0x12345: the low 16 bits", slot_setup(3, 3, 100, 0, 0x12345, "0") + slot_level(3, 40) + ["click $ 10 10"])
r.add("no control ID: a click sends nothing", black(40) + ["click $ 10 10"])
scene("im13-click", "Code 13's control ID: a left click notifies the parent", r.lines())


# ---- single tank: codes 28 to 33 ----
def tank_setup(ink, slot, module="overlay"):
    return ["block clear", "block 0 %d" % ink, "block 64 %s %d 100 0 -1" % (module, slot), "ink $ 28"]


r = Row()
r.add("code 28 setup, level 0", tank_setup(3, 3, "0"))
for lv in LEVELS:
    r.add("code 29 at %d" % lv, tank_setup(3, 3, "0") + slot_level(3, lv, 29))
scene("im29-tank-levels", "Codes 28 and 29: the tank empty after setup and at levels 0, 5, 50, 100", r.lines())
r = Row(cx=50)
for ink in INKS:
    r.add("ink %d at 60" % ink, tank_setup(ink, ink, "0") + slot_level(ink, 60, 29))
scene("im29-tank-inks", "Code 29 for every ink number at 60", r.lines())
r = Row(background="background 0 128 128")
r.add("opaque white, 60", opaque("rgb:255,255,255") + tank_setup(3, 3, "0") + slot_level(3, 60, 29))
r.add("disabled", tank_setup(3, 3, "0") + slot_level(3, 60, 29) + ["enable $ 0"])
r.add("disabled, opaque", opaque("rgb:255,255,255") + tank_setup(3, 3, "0") + slot_level(3, 60, 29) + ["enable $ 0"])
scene("im29-tank-opaque-disabled", "Code 29 opaque and disabled", r.lines())
r = Row()
for lv in (0, 5, 50, 100):
    r.add("code 30 (low) at %d" % lv, tank_setup(3, 3) + slot_level(3, lv, 30, 1))
r.add("code 30, label off (word 67 = 0)", tank_setup(3, 3) + slot_level(3, 5, 30, 0))
r.add("code 31 (empty)", tank_setup(3, 3) + slot_level(3, 50, 29) + ["ink $ 31"])
scene("im30-tank-low-empty", "Codes 30 and 31: the tank with its overlays and label", r.lines())
r = Row()
for code in (32, 33):
    for on, empty, what in ((0, 0, "off"), (1, 0, "low"), (1, 1, "empty"), (2, 1, "on = 2")):
        r.add("code %d, overlay %s" % (code, what), tank_setup(3, 3) + slot_level(3, 40, code, on, empty))
r.add("code 33 disabled", tank_setup(3, 3) + slot_level(3, 40, 33, 0, 0) + ["enable $ 0"])
scene("im32-tank-veil-flat", "Codes 32 (checker veil) and 33 (flat box) with the overlay switch", r.lines())


# ---- painting through the parent ----
r = Row(clip=True)
r.add("level 30, painted, then level 80 under WS_CLIPCHILDREN: not repainted",
      black(30) + ["pump", "block 1 80", "ink $ 1"])
r.add("opaque: repaints itself", opaque("rgb:255,255,255") + black(30) + ["pump", "block 1 80", "ink $ 1"])
scene("im-clipchildren", "A parent with WS_CLIPCHILDREN: a transparent meter misses its repaint, an opaque one not", r.lines())
r = Row()
r.add("created 70 x 100, then made 60 x 60", black(60) + ["pump", "resize $ 60 60"])
r.add("created 70 x 100, then made 70 x 100 again", black(60) + ["pump", "resize $ 70 100"])
scene("im-resize", "A resized meter keeps the gauge geometry of its creation", r.lines())


# ---- the track bar ----
def tb_scene(name, about, bars, cx=129, gap=8):
    """bars: (comment, height, lines); one under the other."""
    y = gap
    out = ["parent %d %d" % (cx + 2 * gap, gap + sum(h + gap for _, h, _ in bars)), "background 192 192 192"]
    for i, (comment, h, lines) in enumerate(bars):
        name_ = "t%d" % (i + 1)
        out += ["", "# %s: %s (height %d)" % (name_, comment, h), "trackbar %s %d %d %d %d" % (name_, gap, y, cx, h)]
        out += [l.replace("$", name_) for l in lines]
        y += h + gap
    scene(name, about, out)


def tb_range(lo, hi, pos):
    return ["tb $ 0 0x%08X" % ((hi << 16) | lo), "tb $ 2 %d" % pos]


LARGE, SMALL = 30, 20
for size, h in (("large", LARGE), ("small", SMALL)):
    tb_scene("tb-%s-positions" % size, "Track bar, %s size set: range ends and middle" % size, [
        ("new control: range 0..1, position 0", h, []),
        ("0..10 at 0", h, tb_range(0, 10, 0)),
        ("0..10 at 5", h, tb_range(0, 10, 5)),
        ("0..10 at 10", h, tb_range(0, 10, 10)),
        ("0..100 at 37", h, tb_range(0, 100, 37)),
        ("0..1000 at 500 (more values than pixels)", h, tb_range(0, 1000, 500)),
        ("20..30 at 25", h, tb_range(20, 30, 25)),
    ])
    tb_scene("tb-%s-ticks" % size, "Track bar, %s size set: ticks and the mark" % size, [
        ("ticks every value", h, ["tb $ 4 1"] + tb_range(0, 10, 3)),
        ("ticks every 5", h, ["tb $ 4 1", "tb $ 6 5"] + tb_range(0, 20, 3)),
        ("bTicks 2: no ticks", h, ["tb $ 4 2"] + tb_range(0, 10, 3)),
        ("mark at 7", h, ["tb $ 5 7"] + tb_range(0, 10, 3)),
        ("mark at 0: not drawn", h, ["tb $ 5 0"] + tb_range(0, 10, 3)),
        ("mark outside the range: refused", h, ["tb $ 0 0x000A0000", "tb $ 5 11", "tb $ 2 3"]),
        ("ticks every 2 and mark at 5", h, ["tb $ 4 1", "tb $ 6 2", "tb $ 5 5"] + tb_range(0, 10, 8)),
    ])
    thumb_x, thumb_y = (12, 10) if h == LARGE else (7, 8)
    tb_scene("tb-%s-states" % size, "Track bar, %s size set: focus, pressed and disabled thumbs" % size, [
        ("plain", h, tb_range(0, 10, 0)),
        ("focus", h, tb_range(0, 10, 0) + ["focus $"]),
        ("pressed: button down on the thumb", h, tb_range(0, 10, 0) + ["down $ %d %d" % (thumb_x, thumb_y)]),
        ("pressed and released", h, tb_range(0, 10, 0) + ["down $ %d %d" % (thumb_x, thumb_y),
                                                           "up $ %d %d" % (thumb_x, thumb_y)]),
        ("disabled", h, tb_range(0, 10, 4) + ["enable $ 0"]),
        ("disabled, enabled again", h, tb_range(0, 10, 4) + ["enable $ 0", "enable $ 1"]),
    ])
tb_scene("tb-heights", "Track bar size sets by client height: 23 and more large, 22 and less small", [
    ("height 40", 40, tb_range(0, 10, 5)),
    ("height 23", 23, tb_range(0, 10, 5)),
    ("height 22", 22, tb_range(0, 10, 5)),
    ("height 16", 16, tb_range(0, 10, 5)),
])
tb_scene("tb-commands", "Track bar commands and their results; TBC_STEP notifies, TBC_SETPOS does not", [
    ("set and read", LARGE, ["tb $ 0 0x000A0000", "tb $ 3", "tb $ 2 4", "tb $ 3", "tb $ 9",
                             "tb $ 2 11", "tb $ 3", "tb $ 2 -1", "tb $ 3", "tb $ 10 5", "tb $ 12 5", "tb $ 3"]),
    ("steps", LARGE, tb_range(0, 10, 0) + ["tb $ 7 0", "tb $ 7 1", "tb $ 7 1", "tb $ 7 2", "tb $ 3",
                                           "tb $ 2 10", "tb $ 7 1", "tb $ 7 0", "tb $ 3"]),
    ("offset range 100..110", LARGE, tb_range(100, 110, 105) + ["tb $ 3", "tb $ 5 104", "tb $ 5 99", "tb $ 7 1"]),
    ("range change keeps the relative position", LARGE, tb_range(0, 10, 6) + ["tb $ 0 0x00140005", "tb $ 3"]),
    ("maximum 70000: 16-bit notification field", LARGE,
     ["tb $ 8 70000", "tb $ 2 69999", "tb $ 7 1", "tb $ 3", "tb $ 9"]),
    ("alternative notification", LARGE, tb_range(0, 10, 4) + ["tb $ 11", "tb $ 7 1", "tb $ 7 0"]),
])
tb_scene("tb-keys", "Track bar keys: arrows with the control's own repeat, page keys, Home and End", [
    ("right arrow held: step, repeat starts the timer, 3 ticks, release", LARGE,
     tb_range(0, 20, 5) + ["focus $", "key $ RIGHT", "key $ RIGHT repeat", "timer $ 3", "key $ RIGHT repeat",
                           "keyup $ RIGHT", "tb $ 3"]),
    ("right held, then left: the timer steps left; releasing right keeps it", LARGE,
     tb_range(0, 20, 10) + ["focus $", "key $ RIGHT", "key $ RIGHT repeat", "timer $ 1", "key $ LEFT",
                            "timer $ 2", "keyup $ RIGHT", "timer $ 1", "keyup $ LEFT", "tb $ 3"]),
    ("a repeat without a first key-down is ignored", LARGE,
     tb_range(0, 20, 10) + ["focus $", "key $ LEFT repeat", "keyup $ LEFT", "tb $ 3"]),
    ("page keys, Home, End with page size 4", LARGE,
     tb_range(0, 20, 10) + ["tb $ 1 4", "focus $", "key $ PGDN", "key $ PGDN repeat", "key $ PGUP",
                            "key $ HOME", "key $ END", "key $ END", "tb $ 3"]),
    ("keys on the small set", SMALL, tb_range(0, 10, 5) + ["focus $", "key $ LEFT", "keyup $ LEFT", "key $ UP",
                                                           "keyup $ UP", "key $ DOWN", "keyup $ DOWN"]),
])
tb_scene("tb-mouse", "Track bar mouse: drag the thumb (beyond both ends), page by clicking the channel", [
    ("drag from 0 to the middle", LARGE, tb_range(0, 10, 0) + ["drag $ 12 10 64 10 4", "tb $ 3"]),
    ("drag beyond the right end and back to the left end", LARGE,
     tb_range(0, 10, 0) + ["down $ 12 10", "move $ 200 10", "move $ -30 40", "move $ 40 10", "up $ 40 10", "tb $ 3"]),
    ("click right of the thumb: one page toward the maximum", LARGE,
     tb_range(0, 10, 2) + ["tb $ 1 3", "click $ 100 10", "click $ 100 10", "tb $ 3"]),
    ("click left of the thumb: one page toward the minimum", LARGE,
     tb_range(0, 10, 8) + ["tb $ 1 3", "click $ 20 10", "tb $ 3"]),
    ("drag on the small set", SMALL, tb_range(0, 10, 0) + ["drag $ 7 8 70 8 3", "tb $ 3"]),
])
tb_scene("tb-focus-even-width", "The focus rectangle on an even client width (the phase of its dots)", [
    ("width 128, focus", LARGE, ["focus $"]),
], cx=128)
tb_scene("tb-resize", "A resized track bar keeps the geometry of its creation", [
    ("created 129 x 30, then 90 x 30", LARGE, tb_range(0, 10, 10) + ["pump", "resize $ 90 30"]),
    ("created 129 x 30, then 129 x 20", LARGE, tb_range(0, 10, 5) + ["pump", "resize $ 129 20"]),
])


# ---- resources: the library's 136 bitmaps and the overlay module's pictures ----
LIBRARY_BITMAPS = [int(i) for i in (
    "2, 3, 4, 5, 6, 10, 11, 12, 2362, 2630, 2631, 2632, 2633, 2634, 2635, 2636, 2637, 2638, 2639, 2640, 2641, 2642, 2643, 2644, 2645, 2646, 2647, 2648, 2649, 2650, 2651, 2652, 2653, 2654, 2655, 2656, 2657, 2658, 2659, 2660, 2661, 2662, 2663, 2664, 2665, 2900, 2901, 2902, 2903, 2904, 2905, 2906, 2907, 2908, 2909, 2910, 2911, 2912, 2913, 2914, 3100, 3101, 3106, 3111, 3116, 3200, 3201, 3206, 3211, 3216, 3300, 3301, 3306, 3311, 3316, 3400, 3401, 3406, 3411, 3416, 3500, 3501, 3506, 3511, 3516, 3600, 3601, 3606, 3611, 3616, 3700, 3701, 5040, 5280, 5281, 5282, 5283, 5284, 5285, 5286, 5287, 5288, 5289, 5290, 5291, 5292, 5293, 5294, 5295, 5297, 5298, 5725, 5726, 5910, 5911, 5912, 5913, 5914, 5915, 5916, 5917, 5918, 5919, 5920, 5921, 5922, 5923, 5924, 5925, 6000, 6001, 6002, 6003, 6100, 6101, 6102").split(", ")]
SMALL = [i for i in LIBRARY_BITMAPS if not (2654 <= i <= 2665 or 3100 <= i <= 3716 or 5281 <= i <= 5286
                                            or i in (2362, 5293, 5294, 5297, 6000, 6001, 6002, 6003))]
LARGE_ = [i for i in LIBRARY_BITMAPS if i not in SMALL]
scene("res-bitmaps-small", "The library's small bitmaps (%d of 136), in identifier order" % len(SMALL),
      ["parent 1000 190", "background 255 255 255"] + ["bitmap lib %d" % i for i in SMALL])
half = len(LARGE_) // 2
for part, ids, cy in (("1", LARGE_[:half], 320), ("2", LARGE_[half:], 660)):
    scene("res-bitmaps-large%s" % part, "The library's large bitmaps, part %s (%d of 136), in identifier order"
          % (part, len(ids)), ["parent 1000 %d" % cy, "background 255 255 255"] + ["bitmap lib %d" % i for i in ids])
scene("res-overlay-bitmaps", "The overlay module's pictures and masks 15000 to 15015",
      ["parent 400 200", "background 192 192 192", "overlay qvoverlay.dll"] +
      ["bitmap overlay %d" % i for i in range(15000, 15016)])


def main():
    for old in os.listdir(HERE):
        if old.endswith(".qvs") and old[:-4] not in scenes:
            with open(os.path.join(HERE, old)) as f:
                if f.readline().startswith("# "):
                    os.remove(os.path.join(HERE, old))
    for name, text in sorted(scenes.items()):
        with open(os.path.join(HERE, name + ".qvs"), "w") as f:
            f.write(text)
    print("%d scenes in %s" % (len(scenes), HERE))


if __name__ == "__main__":
    sys.exit(main())
