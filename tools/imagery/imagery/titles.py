"""The title card, the loading video that ends on it, and the four-planet banner."""
from __future__ import annotations

import subprocess

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .bodies import Body, draw_body, mapped
from .canvas import AMBER, SUPERSAMPLE, reduce, space, star_field, to_pil

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_LIGHT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf"
FONT_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
FRAME = (1420, 1080)
TITLE = "ASTROLUME"
INVITATION = "CLICK TO CONTINUE"


def _spaced(draw, text, font, centre_x, y, tracking, fill):
    widths = [draw.textlength(ch, font=font) for ch in text]
    total = sum(widths) + tracking * (len(text) - 1)
    x = centre_x - total / 2
    for ch, cw in zip(text, widths):
        draw.text((x, y), ch, font=font, fill=fill)
        x += cw + tracking


def card(title_alpha=1.0, tracking=28.0, invitation_alpha=1.0, rule=1.0) -> Image.Image:
    """The title card: the product name in white on black, the invitation below."""
    w, h = FRAME
    im = Image.new("RGB", FRAME, (0, 0, 0))
    d = ImageDraw.Draw(im)
    title = ImageFont.truetype(FONT_BOLD, 150)
    small = ImageFont.truetype(FONT_MONO, 30)
    v = int(255 * title_alpha)
    _spaced(d, TITLE, title, w / 2, h / 2 - 130, tracking, (v, v, v))
    if rule:
        half = 260 * rule
        d.line([(w / 2 - half, h / 2 + 70), (w / 2 + half, h / 2 + 70)], fill=tuple(int(c * 0.8 * rule) for c in AMBER), width=2)
    iv = int(200 * invitation_alpha)
    _spaced(d, INVITATION, small, w / 2, h / 2 + 110, 9, (iv, iv, iv))
    return im


def splash(name, p, facts):
    return card()


def _ease(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def video(path: str, frames: int = 150, fps: int = 30) -> None:
    """An animated title: a star field rushing past that fades to black while the
    name draws together, then the invitation; the last second holds the card."""
    w, h = FRAME
    rng = np.random.default_rng(20261215)
    n = 900
    sx, sy, sz = rng.uniform(-1, 1, n), rng.uniform(-1, 1, n), rng.uniform(0.05, 1, n)
    cmd = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{w}x{h}", "-r", str(fps), "-i", "-",
           "-f", "lavfi", "-t", f"{frames / fps:.3f}", "-i", "anullsrc=r=44100:cl=stereo",
           "-map", "0:v", "-map", "1:a", "-c:v", "libx264", "-profile:v", "main", "-level", "4.2", "-pix_fmt", "yuv420p",
           "-preset", "medium", "-crf", "30", "-r", str(fps), "-threads", "1", "-c:a", "aac", "-b:a", "32k", "-ac", "2", "-ar", "44100",
           "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1", "-shortest", path]
    proc = subprocess.Popen(cmd, stdin=subprocess.PIPE)
    for f in range(frames):
        t = f / (frames - 1)
        stars_fade = 1 - _ease((t - 0.45) / 0.35)
        base = card(title_alpha=_ease((t - 0.15) / 0.35), tracking=28 + 90 * (1 - _ease((t - 0.1) / 0.5)),
                    invitation_alpha=_ease((t - 0.6) / 0.2), rule=_ease((t - 0.35) / 0.3))
        if stars_fade > 0:
            im = base.copy()
            d = ImageDraw.Draw(im)
            depth = sz - t * 0.6
            for x, y, z in zip(sx, sy, depth):
                zz = z % 1 + 0.02
                px, py = w / 2 + x / zz * w * 0.25, h / 2 + y / zz * h * 0.25
                if 0 <= px < w and 0 <= py < h:
                    b = int(255 * min(1, 0.12 / zz) * stars_fade)
                    r = max(1, int(2.2 * (0.25 / zz) ** 0.5))
                    d.ellipse([px - r, py - r, px + r, py + r], fill=(b, b, int(b * 0.95)))
            frame = Image.composite(base, im, base.convert("L").point(lambda v: 255 if v > 40 else 0))
        else:
            frame = base
        proc.stdin.write(frame.tobytes())
    proc.stdin.close()
    if proc.wait() != 0:
        raise RuntimeError("ffmpeg failed to encode the loading video")


def terrestrial_row(name, p, facts):
    """The four rocky planets side by side, each from its surface map."""
    w, h = 760, 300
    sw, sh = w * SUPERSAMPLE, h * SUPERSAMPLE
    img = space(sw, sh, 7, stars=0.6)
    specs = [("mercury.png", 0.38, 0.7), ("venus.png", 0.95, 0.0), ("earth_cmap.png", 1.0, 0.0), ("mars.png", 0.53, 0.0)]
    for k, (tex, size, reg) in enumerate(specs):
        r = sh * 0.36 * (0.55 + 0.45 * size)
        draw_body(img, Body(mapped(tex), r, (sw * (0.14 + 0.24 * k), sh / 2), regolith=reg, tilt=10))
    return reduce(img, w, h)
