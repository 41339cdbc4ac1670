#!/usr/bin/env python3
"""Writes the playground as one HTML file: the page's template with its style, its script, the
Emscripten runtime with the WebAssembly inside it, and the gallery's scene scripts, so that the
page opens from file:// (where Chromium fetches nothing) as well as from any static server.

  make_page.py TEMPLATE STYLE SCRIPT RUNTIME SCENE_DIR OUT
"""
import json
import sys
from pathlib import Path


def inline(text):
    # Nothing inside a <script> element may close it.
    return text.replace("</script", "<\\/script")


def main():
    template, style, script, runtime, scene_dir, out = (Path(a) for a in sys.argv[1:7])
    scenes = {p.stem: p.read_text() for p in sorted(scene_dir.glob("*.qvs"))}
    page = template.read_text()
    for mark, text in (("/*@QV_STYLE@*/", style.read_text()),
                       ("/*@QV_SCENES@*/", json.dumps(scenes).replace("</", "<\\/")),
                       ("/*@QV_RUNTIME@*/", inline(runtime.read_text())),
                       ("/*@QV_PAGE@*/", inline(script.read_text()))):
        if page.count(mark) != 1:
            sys.exit(f"make_page.py: {template} must hold {mark} once")
        page = page.replace(mark, text)
    out.write_text(page)


if __name__ == "__main__":
    main()
