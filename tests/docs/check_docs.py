#!/usr/bin/env python3
"""The reference pages against the header: every command code, name and picture they speak of.

    check_docs.py REPOSITORY

Fails when a command code of include/qvcontrols.h has no section or table row in its class's
page, when an extension message or style has no entry of its own (### NAME) in extensions.md
or an ink meter code none in inkmeter-codes.md, when a track bar command (or WM_ENABLE) has
no entry of its own (### TBC_NAME (code)) in trackbar.md or an entry lacks one of its
parameters, result, remarks and version, when a page names a QV/IMC/TBC/INK... identifier the header does not define (or gives a
code another number than the header), or when a page links a picture or page that is not there."""
import os
import re
import sys

# Names of the platform layer and its environment, not of the header.
NOT_IN_HEADER = {"QV_LIBRARY_PATH", "QvAdvanceClock"}
PREFIXES = ("IMC_", "TBC_", "IMW_", "IM_", "INK_", "INKSET_", "IDB_OVERLAY_", "TBSZ_", "TBN_",
            "IMN_", "TBSTEP_", "TBR_", "QV_", "Qv", "QVM_", "QVTBM_", "QVIMM_", "QVTBS_", "QVIMS_", "QVIM_", "TB_")


def main():
    top = sys.argv[1]
    header = open(os.path.join(top, "include", "qvcontrols.h")).read()
    defined = {}
    for m in re.finditer(r"#define\s+(\w+)(?:\(|\s+)([^\n]*)", header):
        defined[m.group(1)] = m.group(2).split("/*")[0].strip()
    for m in re.finditer(r"QV_INLINE\s+\w+\s+(\w+)\(", header):
        defined[m.group(1)] = ""
    for m in re.finditer(r"\}\s*(\w+);", header):
        defined[m.group(1)] = ""
    failures = []
    pages = {"inkmeter.md": "IMC_", "trackbar.md": "TBC_"}
    docs = os.path.join(top, "docs")
    for page in sorted(os.listdir(docs)):
        if not page.endswith(".md"):
            continue
        text = open(os.path.join(docs, page)).read()
        for name in sorted(set(re.findall(r"`([A-Za-z_][A-Za-z0-9_]*)", text))):
            if name.startswith(PREFIXES) and not name.endswith("_") and name not in defined \
                    and name not in NOT_IN_HEADER:
                failures.append("%s names %s, which qvcontrols.h does not define" % (page, name))
        # "| 14 | `IMC_SLOT_LEVEL` |" and "### TBC_SETPOS (2)": the number must be the header's.
        for code, name in re.findall(r"\|\s*(\d+)\s*\|\s*\[?`((?:IMC|TBC)_\w+)`", text) + \
                [(c, n) for n, c in re.findall(r"###\s*((?:IMC|TBC)_\w+)\s*\((\d+)\)", text)]:
            value = defined.get(name, "")
            if value.isdigit() and int(value) != int(code):
                failures.append("%s gives %s the code %s; the header says %s" % (page, name, code, value))
        for link in re.findall(r"\]\(([^)#]+)(?:#[^)]*)?\)", text):
            if "://" in link:
                continue
            if not os.path.exists(os.path.normpath(os.path.join(docs, link))):
                failures.append("%s links %s, which is not there" % (page, link))
        prefix = pages.get(page)
        if prefix:
            for name, value in defined.items():
                if name.startswith(prefix) and value.isdigit() and "`%s`" % name not in text:
                    failures.append("%s does not document %s (%s)" % (page, name, value))
    extensions = open(os.path.join(docs, "extensions.md")).read()
    entries = set(re.findall(r"^###\s+(\w+)\s*$", extensions, re.M))
    for name in defined:
        if name.startswith(("QVM_", "QVTBM_", "QVIMM_", "QVTBS_", "QVIMS_")) and \
                not name.endswith("_FIRST") and name not in entries:
            failures.append("extensions.md has no entry for %s" % name)
    codes = open(os.path.join(docs, "inkmeter-codes.md")).read()
    for name, value in defined.items():
        if name.startswith("IMC_") and value.isdigit() and "### %s (%s)" % (name, value) not in codes:
            failures.append("inkmeter-codes.md has no entry for %s (%s)" % (name, value))
    track = open(os.path.join(docs, "trackbar.md")).read()
    track_entries = {}
    for m in re.finditer(r"^###\s+(.+?)\s*$((?:\n(?!#).*)*)", track, re.M):
        track_entries[m.group(1)] = m.group(2)
    wanted = ["%s (%s)" % (name, value) for name, value in defined.items()
              if name.startswith("TBC_") and value.isdigit()] + ["WM_ENABLE"]
    for title in sorted(wanted):
        body = track_entries.get(title)
        if body is None:
            failures.append("trackbar.md has no entry for %s" % title)
            continue
        for field in ("Param", "Result", "Remarks", "Since"):
            if not re.search(r"\*\*(?:\w+)?%s\w*\*\*" % field, body, re.I):
                failures.append("trackbar.md's entry for %s gives no %s" % (title, field.lower()))
    for f in failures:
        print(f)
    print("docs: %d problems" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
