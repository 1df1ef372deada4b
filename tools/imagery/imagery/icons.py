"""The application icon: the console's logo glyph, an amber ring with vertical
hatching, on the dark panel colour, drawn once large and reduced to each size."""
from __future__ import annotations

import os

from PIL import Image, ImageDraw

from .canvas import AMBER, PANEL

MASTER = 1024


def master() -> Image.Image:
    s = MASTER
    im = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([0, 0, s - 1, s - 1], radius=s * 0.2, fill=PANEL + (255,))
    c, r, ring = s / 2, s * 0.34, s * 0.06
    hatch = Image.new("L", (s, s), 0)
    hd = ImageDraw.Draw(hatch)
    step = s * 0.075
    x = c - r
    while x < c + r:
        hd.rectangle([x + step * 0.3, 0, x + step * 0.3 + s * 0.028, s], fill=255)
        x += step
    disc = Image.new("L", (s, s), 0)
    ImageDraw.Draw(disc).ellipse([c - r + ring, c - r + ring, c + r - ring, c + r - ring], fill=255)
    from PIL import ImageChops
    amber = Image.new("RGBA", (s, s), AMBER + (255,))
    im.paste(amber, (0, 0), ImageChops.multiply(hatch, disc).point(lambda v: v * 200 // 255))
    d.ellipse([c - r, c - r, c + r, c + r], outline=AMBER + (255,), width=int(ring))
    return im


def write_icons(folder: str) -> list[str]:
    os.makedirs(folder, exist_ok=True)
    big = master()
    paths = []
    for name, size in (("32x32.png", 32), ("128x128.png", 128), ("128x128@2x.png", 256)):
        path = os.path.join(folder, name)
        big.resize((size, size), Image.LANCZOS).save(path, "PNG", optimize=True)
        paths.append(path)
    ico = os.path.join(folder, "icon.ico")
    big.resize((256, 256), Image.LANCZOS).save(ico, "ICO", sizes=[(16, 16), (32, 32), (48, 48), (64, 64), (128, 128), (256, 256)])
    icns = os.path.join(folder, "icon.icns")
    big.save(icns, "ICNS")
    return paths + [ico, icns]
