"""Writing pictures byte-for-byte reproducibly: fixed encoder settings and no
metadata beyond what each format requires."""
from __future__ import annotations

import io

from PIL import Image


def encode(image, fmt: str) -> bytes:
    buf = io.BytesIO()
    if fmt == "gif":
        frames = [f.convert("RGB") for f in image]
        palette_src = Image.new("RGB", (frames[0].width, frames[0].height * len(frames)))
        for k, f in enumerate(frames):
            palette_src.paste(f, (0, k * f.height))
        palette = palette_src.quantize(colors=128, method=Image.Quantize.MEDIANCUT)
        quant = [f.quantize(palette=palette, dither=Image.Dither.NONE) for f in frames]
        quant[0].save(buf, "GIF", save_all=True, append_images=quant[1:], loop=0, duration=1200, disposal=1, optimize=False)
        return buf.getvalue()
    im = image.convert("RGB")
    if fmt == "jpeg":
        im.save(buf, "JPEG", quality=80, optimize=True, subsampling=2)
    elif fmt == "jpeg-grey":
        im.convert("L").save(buf, "JPEG", quality=80, optimize=True)
    elif fmt == "jpeg-progressive":
        im.save(buf, "JPEG", quality=82, optimize=True, progressive=True, subsampling=2)
    elif fmt == "png":
        q = im.quantize(colors=128, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG)
        q.save(buf, "PNG", optimize=True)
    elif fmt == "webp":
        im.save(buf, "WEBP", quality=80, method=6)
    else:
        raise ValueError(f"unknown picture format {fmt}")
    return buf.getvalue()
