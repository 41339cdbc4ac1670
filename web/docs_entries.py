#!/usr/bin/env python3
"""Writes the reference entries that the playground's Docs panel shows, as JSON, from the
reference pages in docs/: per display code of the ink meter its row of the codes' table, its
entry in "The commands one by one" and the heading it stands under; per track bar command its
section; and the notes that concern every code (the key colour) or the label's codes.

  docs_entries.py DOCS_DIR OUT.json
"""
import json
import re
import sys
from pathlib import Path


def paragraphs(lines):
    """The lines as paragraphs and list items, each one line of text."""
    out, cur = [], []
    for line in lines:
        if not line.strip() or line.startswith("|") or line.startswith("!["):
            if cur:
                out.append(" ".join(cur))
            cur = []
            continue
        if line.startswith("- ") and cur:
            out.append(" ".join(cur))
            cur = []
        cur.append(line.strip())
    if cur:
        out.append(" ".join(cur))
    return out


def numbers(text):
    """The codes that "4, 21..25" names."""
    out = []
    for a, b in re.findall(r"(\d+)(?:\.\.(\d+))?", text):
        out.extend(range(int(a), int(b or a) + 1))
    return out


def section(lines, heading):
    """The lines under a heading, up to the next heading of any level."""
    start = lines.index(heading) + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("#")), len(lines))
    return lines[start:end]


def ink_entries(text):
    lines = text.split("\n")
    codes = {}
    for line in lines:
        m = re.match(r"\| ([\d.]+) \| `(IMC_\w+)`[^|]* \| ([^|]*) \| ([^|]*) \| ([^|]*) \|$", line)
        if m:
            for code in numbers(m.group(1)):
                codes[code] = {"reads": m.group(3).strip(), "changes": m.group(4).strip(),
                               "display": m.group(5).strip()}
    heading = None
    for i, line in enumerate(lines):
        if line.startswith("### "):
            heading = line[4:]
            for item in paragraphs(section(lines, line)):
                named = [numbers(b.split("`")[0]) for b in re.findall(r"\*\*([^*]+)\*\*", item)]
                for code in (c for group in named for c in group):
                    if code in codes:
                        codes[code]["heading"] = heading
                        codes[code]["entry"] = item[2:] if item.startswith("- ") else item
    label = [p for p in paragraphs(section(lines, "## The overlay pictures and the percent label"))
             if p.startswith("The percent label")]
    key = [p[2:] for p in paragraphs(section(lines, "## Painting, transparency, enabling")) if "IM_CLR_KEY" in p]
    return {"codes": codes, "label": label[0] if label else "", "key": key[0] if key else ""}


def track_entries(text):
    lines = text.split("\n")
    commands = {}
    for line in lines:
        m = re.match(r"### (TBC_\w+) \((\d+)\)$", line)
        if m:
            commands[int(m.group(2))] = {"name": m.group(1), "text": paragraphs(section(lines, line))}
    return commands


def main():
    docs, out = Path(sys.argv[1]), Path(sys.argv[2])
    entries = {"ink": ink_entries((docs / "inkmeter.md").read_text()),
               "tb": track_entries((docs / "trackbar.md").read_text())}
    if len(entries["ink"]["codes"]) < 34 or not entries["tb"] or not entries["ink"]["label"]:
        sys.exit("docs_entries.py: the reference pages no longer have the expected layout")
    out.write_text(json.dumps(entries, indent=1).replace("</", "<\\/"))


if __name__ == "__main__":
    main()
