#!/usr/bin/env python3
"""Writes the gallery's index.html (scripts/demo): a table of contents by control and family,
then per scene its picture from the Linux build, the Windows build's under Wine and their
difference, at twice their size, with the script and the log.

  gallery_page.py OUT_DIR SCENES_DIR TITLE [--wine DIR [--report FILE]] [--playground URL]

OUT_DIR holds the Linux pictures and logs (NAME.png, NAME.log) and gets index.html; DIR the
Wine ones, where qvscenediff left NAME.diff.png for the scenes that differ (its report FILE
says how). Pictures are linked by paths relative to OUT_DIR.
"""
import html
import os
import re
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "web"))
import docs_entries  # noqa: E402  (the families of the display codes, by the reference page)

TOP = Path(__file__).resolve().parent.parent
SCALE = 2


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def families(scenes):
    """(control, family) -> scene names, in the order of the table of contents."""
    codes = docs_entries.ink_entries((TOP / "docs" / "inkmeter.md").read_text())["codes"]
    groups = {}
    for name in scenes:
        m = re.match(r"im(\d+)-", name)
        if m and int(m.group(1)) in codes:
            key = ("Ink meter", codes[int(m.group(1))]["heading"])
        elif name.startswith("im"):
            key = ("Ink meter", "Parents and sizes")
        elif name.startswith("tb-"):
            key = ("Track bar", "Commands, states, sizes, mouse and keys")
        elif name.startswith("res-"):
            key = ("Resources", "The library's bitmaps and the overlay pictures")
        else:
            key = ("Other", "Other scenes")
        groups.setdefault(key, []).append(name)
    order = ["Ink meter", "Track bar", "Resources", "Other"]
    # Within a control, the families of the display codes first, in the order of their codes.
    def key(kv):
        (ctl, family), members = kv
        m = re.search(r"\d+", family)
        return (order.index(ctl), int(m.group()) if m else 1000, min(map(scenes.index, members)))
    return sorted(groups.items(), key=key)


def reports(path):
    """What qvscenediff said of each scene: name -> its lines."""
    said = {}
    if path and Path(path).exists():
        for line in Path(path).read_text().splitlines():
            m = re.match(r"([\w.-]+): (.*)", line)
            if m:
                said.setdefault(m.group(1), []).append(m.group(2))
    return said


def picture(out, path, alt):
    if not path or not Path(path).exists():
        return f'<figure class="none"><figcaption>{html.escape(alt)}</figcaption><p>not rendered</p></figure>'
    size = png_size(path)
    rel = os.path.relpath(path, out)
    dims = f' width="{size[0] * SCALE}" height="{size[1] * SCALE}"' if size else ""
    return (f'<figure><figcaption>{html.escape(alt)}</figcaption>'
            f'<a href="{html.escape(rel)}"><img src="{html.escape(rel)}" alt="{html.escape(alt)}"{dims} loading="lazy"></a></figure>')


def main():
    args = sys.argv[1:]
    if len(args) < 3:
        sys.exit(__doc__)
    out, scenes_dir, title = Path(args[0]), Path(args[1]), args[2]
    opts = dict(zip(args[3::2], args[4::2]))
    wine = Path(opts["--wine"]) if "--wine" in opts else None
    said = reports(opts.get("--report"))
    playground = opts.get("--playground")
    scripts = sorted(scenes_dir.glob("*.qvs"))
    names = [s.stem for s in scripts]
    page = ["<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>QV controls gallery</title>",
            "<style>body{font-family:sans-serif;background:#eee;margin:0 1em}"
            "section{background:#fff;margin:1em 0;padding:.5em 1em}"
            ".row{display:flex;flex-wrap:wrap;gap:1em;align-items:flex-start;overflow-x:auto}"
            "figure{margin:0}figcaption{font-size:.85em;color:#444}"
            "img{image-rendering:pixelated;border:1px solid #888}"
            ".same{color:#070}.differs{color:#b00;font-weight:bold}"
            "nav ul{columns:3 22em}nav li{break-inside:avoid}pre{background:#f6f6f6;font-size:12px;overflow:auto}</style>",
            f"</head><body><h1>QV controls gallery</h1><p>{html.escape(title)}. Scripts: host/scenes/. "
            f"Pictures at {SCALE}×, each pixel a {SCALE} × {SCALE} square.</p>",
            '<p><a href="contact-sheet.png">Contact sheet</a> &middot; <a href="resources.png">Resource bitmaps</a>']
    if playground:
        page.append(f' &middot; <a href="{html.escape(playground)}"><b>Live playground</b></a> (try the controls in the browser)')
    page.append("</p>")
    errors = out / "errors.txt"
    if errors.exists() and errors.stat().st_size:
        page.append("<h2>Errors</h2><pre>" + html.escape(errors.read_text()) + "</pre>")
    groups = families(names)
    page.append('<nav aria-label="contents"><h2>Contents</h2>')
    control = None
    for (ctl, family), members in groups:
        if ctl != control:
            if control:
                page.append("</ul>")
            page.append(f"<h3>{html.escape(ctl)}</h3><ul>")
            control = ctl
        links = ", ".join(f'<a href="#{n}">{html.escape(n)}</a>' for n in members)
        page.append(f"<li><b>{html.escape(family)}</b>: {links}</li>")
    page.append("</ul></nav>")
    for (ctl, family), members in groups:
        page.append(f"<h2>{html.escape(ctl)}: {html.escape(family)}</h2>")
        for n in members:
            script = (scenes_dir / f"{n}.qvs").read_text()
            about = script.split("\n", 1)[0].lstrip("# ")
            page.append(f'<section id="{n}"><h3>{html.escape(n)}</h3><p>{html.escape(about)}</p><div class="row">')
            page.append(picture(out, out / f"{n}.png", "Linux (our platform layer)"))
            if wine:
                page.append(picture(out, wine / f"{n}.png", "Windows build under Wine"))
                diff = wine / f"{n}.diff.png"
                if diff.exists():
                    page.append(picture(out, diff, "Linux, Wine, differences in red"))
                elif (wine / f"{n}.png").exists():
                    page.append('<figure><figcaption>difference</figcaption><p class="same">identical</p></figure>')
            page.append("</div>")
            if n in said:
                page.append('<p class="differs">' + html.escape("; ".join(said[n])) + "</p>")
            if playground:
                page.append(f'<p><a href="{html.escape(playground)}#scene={n}">Play it in the playground</a></p>')
            page.append("<details><summary>script</summary><pre>" + html.escape(script) + "</pre></details>")
            log = out / f"{n}.log"
            if log.exists():
                page.append("<details><summary>log</summary><pre>" + html.escape(log.read_text()) + "</pre></details>")
            page.append("</section>")
    page.append("</body></html>")
    (out / "index.html").write_text("\n".join(page) + "\n")


if __name__ == "__main__":
    main()
