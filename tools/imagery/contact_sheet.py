#!/usr/bin/env python3
"""Draws docs/contact-sheet.jpg: every record picture as a labelled thumbnail in
catalogue order, for looking the whole set over at once.

    python3 tools/imagery/contact_sheet.py
"""
from __future__ import annotations

import os

from generate import IMAGES, ROOT, load_catalogue
from PIL import Image, ImageDraw, ImageFont

COLUMNS = 20
THUMB = (132, 90)
LABEL = 14
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"


def main() -> None:
    ids = list(dict.fromkeys(r["id"] for r in load_catalogue()))
    rows = (len(ids) + COLUMNS - 1) // COLUMNS
    cell_w, cell_h = THUMB[0] + 4, THUMB[1] + LABEL + 4
    sheet = Image.new("RGB", (COLUMNS * cell_w, rows * cell_h), (14, 17, 22))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 11)
    for k, rid in enumerate(ids):
        im = Image.open(os.path.join(IMAGES, rid + ".jpg"))
        im.seek(0)
        im = im.convert("RGB")
        im.thumbnail(THUMB, Image.LANCZOS)
        x, y = (k % COLUMNS) * cell_w + 2, (k // COLUMNS) * cell_h + 2
        sheet.paste(im, (x + (THUMB[0] - im.width) // 2, y + (THUMB[1] - im.height) // 2))
        draw.text((x, y + THUMB[1] + 1), rid[:22], font=font, fill=(200, 205, 214))
    out = os.path.join(ROOT, "docs", "contact-sheet.jpg")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    sheet.save(out, "JPEG", quality=82, optimize=True)
    print(out, os.path.getsize(out), "bytes")


if __name__ == "__main__":
    main()
