"""Photographs from stellarium-data's deep-sky set, cropped and graded for the
record view, with the credit the package records for each."""
from __future__ import annotations

import re
from functools import lru_cache

import numpy as np
from PIL import Image

from .canvas import from_pil

NEBULAE = "/usr/share/stellarium/nebulae/default"


@lru_cache(maxsize=None)
def credits() -> dict[str, dict]:
    """imageUrl -> {"author", "url"} from textures.json, read leniently: the file
    is JavaScript-like (trailing commas, mixed key case) rather than strict JSON."""
    text = open(f"{NEBULAE}/textures.json", encoding="utf-8").read()
    out = {}
    for block in text.split('"imageCredits"')[1:]:
        url = re.search(r'"imageUrl"\s*:\s*"([^"]+)"', block)
        author = re.search(r'"[Ss]hort"\s*:\s*"([^"]*)"', block)
        info = re.search(r'"infoUrl"\s*:\s*"([^"]*)"', block.split("}")[0])
        if url:
            out[url.group(1)] = {"author": author.group(1) if author else "", "url": info.group(1) if info else ""}
    return out


def photo(name: str, *, zoom: float = 1.0, centre=(0.5, 0.5), aspect: float = 760 / 520,
          max_width: int = 760, min_width: int = 520, black: float = 0.0, gain: float = 1.0,
          gamma: float = 1.0) -> tuple[np.ndarray, int, int]:
    """A crop of the named photograph at the record view's proportions; returns
    the float picture at its natural size (never upscaled past min_width)."""
    im = Image.open(f"{NEBULAE}/{name}").convert("RGB")
    sw, sh = im.size
    cw = sw / zoom
    ch = cw / aspect
    if ch > sh / zoom * 1.0:
        ch = sh / zoom
        cw = ch * aspect
    cx, cy = centre[0] * sw, centre[1] * sh
    x0 = min(max(cx - cw / 2, 0), sw - cw)
    y0 = min(max(cy - ch / 2, 0), sh - ch)
    crop = im.crop((round(x0), round(y0), round(x0 + cw), round(y0 + ch)))
    out_w = int(min(max(cw, min_width), max_width))
    out_h = int(round(out_w / aspect))
    crop = crop.resize((out_w, out_h), Image.LANCZOS)
    img = from_pil(crop)
    if black or gain != 1 or gamma != 1:
        img = np.clip((img - black) / (1 - black) * gain, 0, 1) ** gamma
    return img, out_w, out_h
