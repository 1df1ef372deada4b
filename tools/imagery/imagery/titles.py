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


def _star_streaks(im: Image.Image, t: float, fade: float, rng_seed: int = 20261215) -> None:
    """Stars rushing out from the centre, each drawn as a short streak from where
    it was a moment ago, so the motion reads even in a single frame."""
    w, h = im.size
    rng = np.random.default_rng(rng_seed)
    n = 1400
    sx, sy, sz = rng.uniform(-1, 1, n), rng.uniform(-1, 1, n), rng.uniform(0.02, 1, n)
    warm = rng.random(n) < 0.25
    d = ImageDraw.Draw(im)
    speed = 0.55 * (1 - 0.7 * t)
    for x, y, z0, wm in zip(sx, sy, sz, warm):
        z = (z0 - t * 0.6) % 1 + 0.03
        zp = z + speed * 0.05
        px, py = w / 2 + x / z * w * 0.22, h / 2 + y / z * h * 0.22
        qx, qy = w / 2 + x / zp * w * 0.22, h / 2 + y / zp * h * 0.22
        if not (0 <= px < w and 0 <= py < h):
            continue
        b = min(1.0, 0.11 / z) * fade
        colour = (int(255 * b), int(215 * b), int(170 * b)) if wm else (int(220 * b), int(228 * b), int(255 * b))
        d.line([(qx, qy), (px, py)], fill=colour, width=max(1, int(1.6 * (0.2 / z) ** 0.5)))


def video(path: str, frames: int = 150, fps: int = 30) -> None:
    """An animated title: a star field rushing past that fades to black while the
    name draws together, then the invitation; the last second holds the card."""
    w, h = FRAME
    cmd = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{w}x{h}", "-r", str(fps), "-i", "-",
           "-f", "lavfi", "-t", "5.016", "-i", "anullsrc=r=44100:cl=stereo",
           "-map", "0:v", "-map", "1:a", "-c:v", "libx264", "-profile:v", "main", "-level", "4.2", "-pix_fmt", "yuv420p",
           "-preset", "medium", "-crf", "33", "-r", str(fps), "-threads", "1", "-c:a", "aac", "-b:a", "32k", "-ac", "2", "-ar", "44100",
           "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", "-map_metadata", "-1", path]
    proc = subprocess.Popen(cmd, stdin=subprocess.PIPE)
    for f in range(frames):
        t = f / (frames - 1)
        stars_fade = 1 - _ease((t - 0.4) / 0.3)
        base = card(title_alpha=_ease((t - 0.08) / 0.35), tracking=28 + 22 * (1 - _ease((t - 0.05) / 0.5)),
                    invitation_alpha=_ease((t - 0.55) / 0.2), rule=_ease((t - 0.3) / 0.3))
        if stars_fade > 0:
            frame = Image.new("RGB", FRAME, (0, 0, 0))
            _star_streaks(frame, t, stars_fade)
            # Lettering stays on top of the stars.
            frame = Image.composite(base, frame, base.convert("L").point(lambda v: 255 if v > 24 else 0))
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
