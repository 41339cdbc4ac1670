#!/usr/bin/env python3
"""Writes a page (or a script) from its template with every /*@MARK@*/ replaced by a file's text
(the style, the scripts, the Emscripten runtime), for a .wasm file by its bytes gzipped in
base64, for a directory by the JSON object of its scene scripts by name, and by nothing for
MARK= without a path. A page with everything inside opens from file://, where Chromium
fetches nothing, as well as from any static server.

  make_page.py TEMPLATE OUT MARK=[PATH]...
"""
import base64
import gzip
import json
import sys
from pathlib import Path


def inline(text):
    # Nothing inside a <script> element may close it.
    return text.replace("</script", "<\\/script")


def main():
    template, out = Path(sys.argv[1]), Path(sys.argv[2])
    page = template.read_text()
    for arg in sys.argv[3:]:
        mark, path = arg.split("=", 1)
        path = Path(path) if path else None
        if path is None:
            text = ""
        elif path.suffix == ".wasm":
            # Gzipped (a quarter of the size), for the page to inflate with DecompressionStream.
            text = base64.b64encode(gzip.compress(path.read_bytes(), 9, mtime=0)).decode("ascii")
        elif path.is_dir():
            scenes = {p.stem: p.read_text() for p in sorted(path.glob("*.qvs"))}
            text = json.dumps(scenes).replace("</", "<\\/")
        else:
            text = inline(path.read_text())
        mark = f"/*@{mark}@*/"
        if page.count(mark) != 1:
            sys.exit(f"make_page.py: {template} must hold {mark} once")
        page = page.replace(mark, text)
    out.write_text(page)


if __name__ == "__main__":
    main()
