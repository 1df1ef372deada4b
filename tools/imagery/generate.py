#!/usr/bin/env python3
"""Generates every picture under page/images/, the loading video under
page/videos/, and the application icons, from the installed data packages and
the catalogue's own facts. Run from anywhere:

    python3 tools/imagery/generate.py            # everything
    python3 tools/imagery/generate.py earth io   # only these pictures (and their copies)

Requires Debian's python3-pil and python3-numpy (tools/imagery/install-deps.sh).
The outputs are committed; building the program never runs this.
"""
from __future__ import annotations

import json
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

try:
    import numpy  # noqa: F401
    from PIL import Image  # noqa: F401
except ImportError:
    # A Python from a version manager may shadow the system one that has the
    # Debian packages; hand over to it rather than fail.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    raise

sys.path.insert(0, HERE)

from multiprocessing import Pool  # noqa: E402

from imagery import inventory as inv  # noqa: E402
from imagery.attribution import write_attribution  # noqa: E402
from imagery.credits import write_credits_module  # noqa: E402
from imagery.encode import encode  # noqa: E402
from imagery.families import FAMILIES  # noqa: E402
from imagery.icons import write_icons  # noqa: E402
from imagery.plan import moon_parents, recipe  # noqa: E402
from imagery.titles import splash, terrestrial_row, video  # noqa: E402

FAMILIES = {**FAMILIES, "splash": splash, "terrestrial_row": terrestrial_row}
IMAGES = os.path.join(ROOT, "page", "images")
VIDEOS = os.path.join(ROOT, "page", "videos")


def load_catalogue() -> list[dict]:
    bundle = subprocess.run(
        ["npx", "--no-install", "esbuild", "tools/imagery/dump-catalog.ts", "--bundle", "--platform=node", "--format=esm",
         "--log-level=warning"], cwd=ROOT, check=True, capture_output=True)
    out = subprocess.run(["node", "--input-type=module"], input=bundle.stdout, cwd=ROOT, check=True, capture_output=True)
    return json.loads(out.stdout)


def render_one(job):
    name, family, params, facts = job
    picture = FAMILIES[family](name, params, facts)
    data = encode(picture, inv.format_of(name))
    with open(os.path.join(IMAGES, name + ".jpg"), "wb") as f:
        f.write(data)
    return name, len(data)


def main(only: list[str]) -> None:
    started = time.time()
    records = load_catalogue()
    by_id = {}
    for r in records:
        by_id.setdefault(r["id"], r)
    names = list(by_id) + list(inv.OTHER_NAMES)
    assert len(set(names)) == 555, f"expected 555 picture names, have {len(set(names))}"
    parents = moon_parents(records)
    os.makedirs(IMAGES, exist_ok=True)
    os.makedirs(VIDEOS, exist_ok=True)
    wanted = set(only) if only else set(names)
    originals = [n for n in names if n not in inv.SAME_AS and (n in wanted or any(inv.SAME_AS.get(o) == n for o in wanted))]
    jobs = []
    for name in originals:
        family, params = recipe(name, by_id.get(name), parents)
        jobs.append((name, family, params, by_id[name]["facts"] if name in by_id else []))
    with Pool(os.cpu_count() or 1) as pool:
        for k, (name, size) in enumerate(pool.imap_unordered(render_one, jobs, chunksize=1)):
            print(f"[{k + 1}/{len(jobs)}] {name} {size} B", flush=True)
    for copy, source in inv.SAME_AS.items():
        if copy in wanted or source in wanted:
            with open(os.path.join(IMAGES, source + ".jpg"), "rb") as f:
                data = f.read()
            with open(os.path.join(IMAGES, copy + ".jpg"), "wb") as f:
                f.write(data)
    if not only:
        video(os.path.join(VIDEOS, "loading.mp4"))
        write_icons(os.path.join(ROOT, "icons"))
    # Both follow from the recipes alone, so they are cheap to keep current.
    write_attribution(os.path.join(ROOT, "docs", "IMAGE-ATTRIBUTION.md"), names, by_id, parents)
    write_credits_module(os.path.join(ROOT, "page", "catalog", "credits.ts"), by_id, parents)
    print(f"done in {time.time() - started:.0f} s")


if __name__ == "__main__":
    main(sys.argv[1:])
