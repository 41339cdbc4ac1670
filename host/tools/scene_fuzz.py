#!/usr/bin/env python3
"""Writes random scene scripts: scene_fuzz.py DIR COUNT SEED.

Most lines are well formed commands with random values (positions and sizes off the parent,
any display code, any block word, keys, drags, timers, resizes); now and then a line is
garbage, so that both the parser's refusals and the player run. Used to show that no script
crashes the runner or the controls, and to compare the two targets on many more scenes
than the gallery holds.
"""
import os
import random
import sys

VALUES = [0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 26, 27, 28, 29, 30, 31, 32, 33,
          40, -1, 63, 64, 65, 66, 67, 68, 100, 130, 1000, 0x7FFFFFFF, -2147483648, 65535, 70000]
GARBAGE = ["parent", "ink m", "block 99 1", "tb t x", "key t F13", "drag t 1", "frob", "send t WM_PAINT 0 0",
           "ink t 1", "timer t 0", "resize m -1 5", "block 0 overlay", "textarea 0 0 0 0", "inkmeter m 0 0 1 1"]


def script(rnd):
    lines = ["parent %d %d%s" % (rnd.randint(20, 400), rnd.randint(20, 300), rnd.choice(["", " clipchildren"])),
             rnd.choice(["background 192 192 192", "background checker 8 192 192 192 255 255 255"]),
             "overlay qvoverlay.dll",
             "trackbar t %d %d %d %d" % (rnd.randint(-20, 150), rnd.randint(-20, 100), rnd.randint(0, 300),
                                         rnd.randint(0, 60)),
             "inkmeter m %d %d %d %d" % (rnd.randint(-20, 150), rnd.randint(-20, 100), rnd.randint(0, 300),
                                         rnd.randint(0, 200))]
    for _ in range(rnd.randint(5, 40)):
        k = rnd.randint(0, 15)
        if k == 0:
            lines.append("block %d %s" % (rnd.randint(0, 68), rnd.choice([str(rnd.choice(VALUES)), "overlay", "lib"])))
        elif k <= 3:
            lines.append("ink m %d" % rnd.choice(VALUES))
        elif k <= 6:
            lines.append("tb t %d %d" % (rnd.randint(0, 13), rnd.choice(VALUES)))
        elif k == 7:
            lines.append("key t %s%s" % (rnd.choice(["LEFT", "RIGHT", "UP", "DOWN", "HOME", "END", "PGUP", "PGDN", "65"]),
                                         rnd.choice(["", " repeat"])))
        elif k == 8:
            lines.append("keyup t %s" % rnd.choice(["LEFT", "RIGHT", "UP", "DOWN"]))
        elif k == 9:
            lines.append("timer t %d" % rnd.randint(1, 5))
        elif k == 10:
            lines.append("%s %s %d %d" % (rnd.choice(["click", "down", "up", "move"]), rnd.choice("tm"),
                                          rnd.randint(-50, 300), rnd.randint(-50, 100)))
        elif k == 11:
            lines.append("drag t %d %d %d %d %d" % (rnd.randint(-50, 300), rnd.randint(-5, 40), rnd.randint(-50, 300),
                                                    rnd.randint(-5, 40), rnd.randint(1, 9)))
        elif k == 12:
            lines.append("resize %s %d %d" % (rnd.choice("tm"), rnd.randint(0, 300), rnd.randint(0, 200)))
        elif k == 13:
            lines.append("enable %s %d" % (rnd.choice("tm"), rnd.choice([0, 1, 2])))
        elif k == 14:
            lines.append(rnd.choice(["pump", "focus t", "send t WM_KILLFOCUS 0 0", "send m WM_LBUTTONDOWN 0 0",
                                     "send t WM_CAPTURECHANGED 0 0", "destroy m", "ink m 2 null"]))
        elif rnd.random() < 0.2:
            lines.append(rnd.choice(GARBAGE))
    return "\n".join(lines) + "\n"


def main():
    out, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rnd = random.Random(seed)
    os.makedirs(out, exist_ok=True)
    for n in range(count):
        with open(os.path.join(out, "fuzz%04d.qvs" % n), "w") as f:
            f.write(script(rnd))


if __name__ == "__main__":
    main()
