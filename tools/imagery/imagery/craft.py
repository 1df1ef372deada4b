"""Spacecraft as technical plates in the console's own look: a dark panel with
hairline grid and amber corner marks, the craft's silhouette by its kind
(probe, telescope, lander, rover, capsule, rocket, station), and where the
mission had a destination, that body's limb rising in a corner."""
from __future__ import annotations

import math

import numpy as np
from PIL import Image, ImageDraw

from .bodies import Body, draw_body, mapped
from .canvas import AMBER, HAIRLINE, PANEL, from_pil, glow, add, to_pil

LIGHT = (201, 208, 218)
MID = (128, 137, 150)
DARK = (70, 78, 90)
SHADOW = (40, 46, 56)
FOIL = (214, 160, 72)          # gold insulation, a warm cousin of the accent
CELL = (38, 52, 84)            # solar cells
CELL_LINE = (70, 92, 140)


def plate(w: int, h: int, target: str | None, seed: int) -> np.ndarray:
    """The plate's panel: gradient, grid, corner marks, and the target body."""
    img = np.zeros((h, w, 3), np.float32)
    img[:] = np.array(PANEL, np.float32) / 255
    add(img, glow(w, h, w * 0.5, h * 0.48, w * 0.35, 2.0) * 0.06, (0.55, 0.65, 0.8))
    if target:
        tex, light = target, (-0.7, 0.4, 0.6)
        r = h * 0.95
        draw_body(img, Body(mapped(f"{tex}.png"), r, (w * 0.98, h * 1.75), light=light,
                            limb=0.2 if tex in ("jupiter", "saturn", "sun") else 0.0,
                            regolith=0.6 if tex in ("moon", "mercury") else 0.0, ambient=0.0))
        img *= 0.55
        img += np.array(PANEL, np.float32) / 255 * 0.45
    im = to_pil(img)
    d = ImageDraw.Draw(im)
    step = w // 16
    for x in range(step, w, step):
        d.line([(x, 0), (x, h)], fill=HAIRLINE, width=max(1, w // 1280))
    for y in range(h // 2 % step, h, step):
        d.line([(0, y), (w, y)], fill=HAIRLINE, width=max(1, w // 1280))
    m, L, t = w * 0.03, w * 0.05, max(2, w // 480)
    for (x, y, sx, sy) in ((m, m, 1, 1), (w - m, m, -1, 1), (m, h - m, 1, -1), (w - m, h - m, -1, -1)):
        d.line([(x, y), (x + sx * L, y)], fill=AMBER, width=t)
        d.line([(x, y), (x, y + sy * L)], fill=AMBER, width=t)
    # A range ring around the craft, as a tracking display would draw it.
    R = h * 0.42
    d.ellipse([w / 2 - R, h / 2 - R, w / 2 + R, h / 2 + R], outline=HAIRLINE, width=t)
    for k in range(36):
        a = k * math.pi / 18
        r0 = R - (w * 0.012 if k % 3 == 0 else w * 0.006)
        d.line([(w / 2 + math.cos(a) * r0, h / 2 + math.sin(a) * r0),
                (w / 2 + math.cos(a) * R, h / 2 + math.sin(a) * R)], fill=(60, 68, 82), width=t)
    return from_pil(im)


class Pen:
    """Drawing in craft units: (0, 0) is the plate centre, 1 unit = s pixels."""

    def __init__(self, im: Image.Image, s: float):
        self.d = ImageDraw.Draw(im)
        self.cx, self.cy = im.width / 2, im.height / 2
        self.s = s

    def p(self, x, y):
        return (self.cx + x * self.s, self.cy + y * self.s)

    def rect(self, x0, y0, x1, y1, fill, outline=None):
        self.d.rectangle([self.p(x0, y0), self.p(x1, y1)], fill=fill, outline=outline, width=max(1, int(self.s * 0.02)))

    def poly(self, pts, fill, outline=None):
        self.d.polygon([self.p(x, y) for x, y in pts], fill=fill, outline=outline)

    def ellipse(self, x, y, rx, ry, fill, outline=None, width=None):
        self.d.ellipse([self.p(x - rx, y - ry), self.p(x + rx, y + ry)], fill=fill, outline=outline,
                       width=width or max(1, int(self.s * 0.03)))

    def line(self, pts, fill, width=0.04):
        self.d.line([self.p(x, y) for x, y in pts], fill=fill, width=max(1, int(self.s * width)))

    def panel(self, x0, y0, x1, y1, cols=6, rows=2):
        self.rect(x0, y0, x1, y1, CELL, outline=CELL_LINE)
        for k in range(1, cols):
            x = x0 + (x1 - x0) * k / cols
            self.line([(x, y0), (x, y1)], CELL_LINE, 0.015)
        for k in range(1, rows):
            y = y0 + (y1 - y0) * k / rows
            self.line([(x0, y), (x1, y)], CELL_LINE, 0.015)

    def dish(self, x, y, r, facing=1.0):
        self.ellipse(x, y, r * 0.35, r, LIGHT, outline=MID)
        self.ellipse(x + 0.08 * r * facing, y, r * 0.22, r * 0.7, (225, 230, 236))
        self.line([(x, y), (x + r * 0.9 * facing, y)], MID, 0.03)
        self.ellipse(x + r * 0.9 * facing, y, 0.05, 0.05, DARK)


# --- the kinds ------------------------------------------------------------------

def probe(pen: Pen, o: dict):
    dish, panels, rtg, boom = o.get("dish", 1.0), o.get("panels", 0), o.get("rtg", 1), o.get("boom", 1)
    if panels:
        span = (1.6 + 0.5 * panels) * o.get("panel_scale", 1.0)
        pen.line([(-span, 0), (span, 0)], MID, 0.05)
        pen.panel(-span, -0.45, -0.8, 0.45, cols=3 + panels, rows=2)
        pen.panel(0.8, -0.45, span, 0.45, cols=3 + panels, rows=2)
    if boom:
        pen.line([(0.2, 0.3), (2.9, 1.6)], MID, 0.025)
        pen.ellipse(2.9, 1.6, 0.06, 0.06, LIGHT)
    if rtg:
        pen.line([(-0.4, 0.4), (-1.8, 1.3)], MID, 0.04)
        for k in range(3):
            t = 0.45 + k * 0.2
            pen.ellipse(-0.4 - 1.4 * t, 0.4 + 0.9 * t, 0.13, 0.1, DARK, outline=MID)
    bus = o.get("finish", FOIL)
    pen.poly([(-0.6, -0.35), (0.6, -0.35), (0.75, 0.0), (0.6, 0.45), (-0.6, 0.45), (-0.75, 0.0)], bus, outline=MID)
    pen.rect(-0.45, -0.25, 0.45, 0.35, tuple(int(c * 0.8) for c in bus))
    if dish:
        dx = o.get("dish_shift", 0.0)
        pen.ellipse(dx, -0.55 - 0.1 * dish, 1.15 * dish, 0.32 * dish, LIGHT, outline=MID)
        pen.ellipse(dx, -0.58 - 0.1 * dish, 0.8 * dish, 0.18 * dish, (226, 231, 237))
        pen.line([(dx, -0.6 - 0.1 * dish), (dx, -1.1 - 0.25 * dish)], MID, 0.03)


def telescope(pen: Pen, o: dict):
    length, radius = o.get("length", 3.2), o.get("radius", 0.6)
    x0, x1 = -length / 2, length / 2
    if o.get("wings", 1):
        pen.line([(-0.3, -1.9), (-0.3, 1.9)], MID, 0.05)
        pen.panel(-0.75, -2.3, 0.15, -radius - 0.2, cols=2, rows=5)
        pen.panel(-0.75, radius + 0.2, 0.15, 2.3, cols=2, rows=5)
    pen.rect(x0, -radius, x1, radius, LIGHT, outline=MID)
    for k in range(1, 4):
        x = x0 + length * k / 4
        pen.line([(x, -radius), (x, radius)], MID, 0.02)
    pen.rect(x0, -radius, x0 + length * 0.22, radius, MID)
    pen.ellipse(x1, 0, radius * 0.3, radius, (150, 158, 170), outline=DARK)
    if o.get("door", 1):
        pen.poly([(x1, -radius), (x1 + radius * 1.2, -radius * 1.6), (x1 + radius * 1.3, -radius * 1.35), (x1 + 0.05, -radius + 0.05)], LIGHT, outline=MID)
    if o.get("foil", 0):
        pen.rect(x0 + length * 0.22, -radius, x0 + length * 0.45, radius, FOIL)


def segmented(pen: Pen, o: dict):
    """An unfolded segmented mirror over a layered sunshield."""
    pen.poly([(-3.0, 0.9), (0.0, 0.3), (3.0, 0.9), (0.0, 1.9)], (150, 124, 160), outline=(190, 170, 200))
    for k in range(1, 5):
        f = 1 - k * 0.08
        pen.poly([(-3.0 * f, 0.9 - k * 0.06), (0.0, 0.3 - k * 0.06 + (1 - f)), (3.0 * f, 0.9 - k * 0.06), (0.0, 1.9 * f)], None, outline=(120, 100, 130))
    pen.line([(0, 0.4), (0, -0.2)], MID, 0.06)
    r = 0.42
    for q, rr in [(0, 0), (1, 0), (-1, 0), (0.5, 1), (-0.5, 1), (0.5, -1), (-0.5, -1), (1.5, 1), (-1.5, 1), (1.5, -1), (-1.5, -1), (1, -2), (-1, -2), (0, -2), (2, 0), (-2, 0)]:
        x = q * r * 1.75
        y = -1.3 + rr * r * 1.52
        pts = [(x + r * math.cos(a), y + r * math.sin(a)) for a in np.linspace(0, 2 * math.pi, 7)[:-1] + math.pi / 6]
        pen.poly(pts, FOIL, outline=(120, 84, 30))
    pen.line([(0, -1.3), (0, -2.9)], MID, 0.04)
    pen.ellipse(0, -2.9, 0.15, 0.15, LIGHT)


def sunshade_disc(pen: Pen, o: dict):
    """Spinning observatories on a round sunshade (astrometry, microwave, far infrared)."""
    pen.ellipse(0, 1.2, 2.6, 0.55, CELL, outline=CELL_LINE)
    pen.ellipse(0, 1.1, 2.2, 0.4, (48, 64, 100), outline=CELL_LINE)
    pen.rect(-0.9, -0.6, 0.9, 1.1, LIGHT, outline=MID)
    pen.rect(-0.9, -0.6, 0.9, -0.2, FOIL)
    if o.get("mirror", 0):
        pen.ellipse(0, -1.1, 1.3, 0.5, (190, 196, 206), outline=MID)
        pen.ellipse(0, -1.1, 0.9, 0.3, (226, 231, 237))
    else:
        pen.rect(-0.6, -1.8, 0.6, -0.6, MID, outline=DARK)
        pen.ellipse(0, -1.8, 0.6, 0.18, DARK)


def lander(pen: Pen, o: dict):
    for sx in (-1, 1):
        pen.line([(sx * 0.8, 0.5), (sx * 1.7, 1.7)], MID, 0.06)
        pen.line([(sx * 0.8, 0.9), (sx * 1.5, 1.5)], MID, 0.04)
        pen.ellipse(sx * 1.75, 1.75, 0.3, 0.08, LIGHT)
    pen.poly([(-1.2, -0.2), (1.2, -0.2), (1.0, 0.9), (-1.0, 0.9)], o.get("finish", FOIL), outline=MID)
    if o.get("ascent", 1):
        pen.poly([(-0.9, -0.2), (-0.7, -1.3), (0.2, -1.5), (0.9, -1.0), (0.9, -0.2)], LIGHT, outline=MID)
        pen.poly([(-0.55, -1.0), (-0.2, -1.2), (-0.1, -0.8), (-0.5, -0.7)], DARK)
        pen.line([(0.5, -1.45), (0.5, -2.0)], MID, 0.03)
    else:
        pen.ellipse(0, -0.2, 1.2, 0.35, LIGHT, outline=MID)
        pen.line([(0.4, -0.3), (0.9, -1.6)], MID, 0.04)
        pen.ellipse(0.9, -1.6, 0.35, 0.12, LIGHT)
    if o.get("panels", 0):
        pen.panel(-3.0, -0.3, -1.3, 0.4, cols=4, rows=1)
        pen.panel(1.3, -0.3, 3.0, 0.4, cols=4, rows=1)


def rover(pen: Pen, o: dict):
    n = o.get("wheels", 6)
    size = o.get("size", 1.0)
    span = 1.6 * size
    xs = np.linspace(-span, span, n // 2)
    for x in xs:
        pen.ellipse(x, 1.2 * size, 0.38 * size, 0.38 * size, DARK, outline=MID)
        pen.ellipse(x, 1.2 * size, 0.15 * size, 0.15 * size, MID)
    pen.line([(-span, 1.2 * size), (0, 0.55 * size), (span, 1.2 * size)], MID, 0.06)
    body = o.get("body", "box")
    if body == "tub":
        pen.poly([(-1.5 * size, 0.1), (1.5 * size, 0.1), (1.2 * size, 0.8 * size), (-1.2 * size, 0.8 * size)], LIGHT, outline=MID)
        pen.ellipse(0, 0.1, 1.6 * size, 0.3 * size, FOIL, outline=(150, 110, 50))
        pen.poly([(-1.6 * size, 0.05), (1.4 * size, -0.9 * size), (1.55 * size, -0.75 * size), (-1.45 * size, 0.2)], CELL, outline=CELL_LINE)
        return
    if body == "frame":
        pen.rect(-span - 0.2, 0.35 * size, span + 0.2, 0.55 * size, MID, outline=DARK)
        pen.rect(-0.9, -0.2, -0.2, 0.35 * size, LIGHT)
        pen.rect(0.1, -0.2, 0.8, 0.35 * size, LIGHT)
        pen.line([(span + 0.1, 0.35), (span + 0.3, -1.1)], MID, 0.04)
        pen.ellipse(span + 0.3, -1.25, 0.45, 0.12, LIGHT)
        return
    if o.get("deck", 1):
        pen.panel(-span - 0.3, -0.05 * size, span + 0.3, 0.2 * size, cols=6, rows=1)
    pen.rect(-1.3 * size, 0.2 * size, 1.3 * size, 0.8 * size, LIGHT, outline=MID)
    pen.rect(-1.3 * size, 0.2 * size, -0.6 * size, 0.8 * size, FOIL)
    if o.get("rtg", 0):
        pen.poly([(-1.3 * size, 0.3 * size), (-2.1 * size, -0.3 * size), (-2.3 * size, 0.0), (-1.4 * size, 0.7 * size)], DARK, outline=MID)
    if o.get("mast", 1):
        pen.line([(1.0 * size, 0.2 * size), (1.0 * size, -1.6 * size)], MID, 0.06)
        pen.rect(0.7 * size, -1.95 * size, 1.45 * size, -1.55 * size, LIGHT, outline=MID)
        pen.rect(0.85 * size, -1.85 * size, 1.0 * size, -1.65 * size, DARK)
    if o.get("arm", 1):
        pen.line([(1.3 * size, 0.5 * size), (2.1 * size, 0.1 * size), (2.4 * size, 0.8 * size)], MID, 0.05)


def capsule(pen: Pen, o: dict):
    service = o.get("service", 1.6)
    pen.poly([(-1.3, -0.75), (-0.15, -0.3), (-0.15, 0.3), (-1.3, 0.75)], LIGHT, outline=MID)   # cone, apex left
    pen.rect(-0.15, -0.78, service, 0.78, (172, 180, 192) if not o.get("foil") else FOIL, outline=MID)
    pen.poly([(service, -0.55), (service + 0.9, -0.85), (service + 0.9, 0.85), (service, 0.55)], DARK, outline=MID)
    pen.rect(-1.45, -0.1, -1.3, 0.1, MID)
    if o.get("wings", 0):
        for a in (-1, 1):
            pen.line([(service * 0.6, 0), (service * 0.6 + 0.4, a * 2.4)], MID, 0.04)
            pen.poly([(service * 0.6 - 0.3, a * 0.95), (service * 0.6 + 0.5, a * 0.95), (service * 0.6 + 0.9, a * 2.9), (service * 0.6 + 0.1, a * 2.9)], CELL, outline=CELL_LINE)
    if o.get("dish", 0):
        pen.line([(service * 0.5, 0.78), (service * 0.5 + 0.3, 1.6)], MID, 0.04)
        pen.ellipse(service * 0.5 + 0.3, 1.7, 0.28, 0.2, LIGHT, outline=MID)


def rocket(pen: Pen, o: dict):
    """A launch stack lying along the plate, nose to the left."""
    stages = o.get("stages", [(2.3, 0.42), (1.6, 0.42), (1.1, 0.33)])
    x = 3.4
    pen.poly([(x, -0.42), (x + 0.45, -0.55), (x + 0.45, 0.55), (x, 0.42)], DARK, outline=MID)
    for k, (length, r) in enumerate(stages):
        pen.rect(x - length, -r, x, r, LIGHT if k % 2 == 0 else (230, 232, 236), outline=MID)
        pen.rect(x - length, -r, x - length + 0.12, r, DARK)
        x -= length
    pen.poly([(x, -0.33), (x - 0.7, -0.2), (x - 1.1, 0), (x - 0.7, 0.2), (x, 0.33)], LIGHT, outline=MID)
    pen.line([(x - 1.1, 0), (x - 1.6, 0)], MID, 0.03)
    if o.get("boosters", 0):
        for sy in (-1, 1):
            pen.rect(0.4, sy * 0.42, 3.6, sy * 0.74, (236, 236, 236), outline=MID)
            pen.poly([(0.4, sy * 0.42), (-0.1, sy * 0.58), (0.4, sy * 0.74)], LIGHT, outline=MID)
    if o.get("orange", 0):
        pen.rect(-0.2, -0.42, 3.3, 0.42, (196, 112, 52), outline=(150, 80, 30))


def station(pen: Pen, o: dict):
    pen.rect(-3.4, -0.09, 3.4, 0.09, MID, outline=DARK)
    for x in (-3.0, -2.2, 2.2, 3.0):
        pen.panel(x - 0.32, -2.4, x + 0.32, -0.25, cols=1, rows=8)
        pen.panel(x - 0.32, 0.25, x + 0.32, 2.4, cols=1, rows=8)
    for x in (-1.2, 1.2):
        pen.rect(x - 0.35, -0.7, x + 0.35, -0.2, (160, 168, 180), outline=MID)
    pen.rect(-0.35, -0.1, 0.35, 1.6, LIGHT, outline=MID)
    pen.rect(-1.0, 0.5, 1.0, 0.95, LIGHT, outline=MID)
    pen.rect(-0.3, 1.6, 0.3, 2.3, (190, 196, 206), outline=MID)


def hopper(pen: Pen, o: dict):
    pts = [(math.cos(a) * 0.9, math.sin(a) * 0.9) for a in np.linspace(0, 2 * math.pi, 17)[:-1]]
    pen.poly(pts, CELL, outline=CELL_LINE)
    pen.ellipse(0, 0, 0.5, 0.5, FOIL)
    for a in np.linspace(0, 2 * math.pi, 9)[:-1]:
        pen.line([(math.cos(a) * 0.9, math.sin(a) * 0.9), (math.cos(a) * 1.25, math.sin(a) * 1.25)], LIGHT, 0.04)


def heat_shield(pen: Pen, o: dict):
    """Sun-facing craft: a shield in front, the bus and panels tucked behind it."""
    pen.ellipse(-1.5, 0, 0.35, 1.5, (236, 236, 232), outline=MID)
    pen.rect(-1.2, -0.5, 0.8, 0.5, FOIL, outline=(150, 110, 50))
    pen.line([(-1.2, 0), (1.7, 0)], MID, 0.04)
    pen.panel(-0.6, -1.4, 0.2, -0.6, cols=2, rows=2)
    pen.panel(-0.6, 0.6, 0.2, 1.4, cols=2, rows=2)
    pen.ellipse(1.0, -0.9, 0.3, 0.1, LIGHT)


def long_boom(pen: Pen, o: dict):
    """A polar explorer: large dish, a short body and a very long radial boom."""
    pen.line([(-3.5, 0.5), (3.5, 0.5)], MID, 0.03)
    pen.rect(-0.8, 0.1, 0.8, 0.9, FOIL, outline=(150, 110, 50))
    pen.ellipse(0, -0.4, 1.4, 0.4, LIGHT, outline=MID)
    pen.ellipse(0, -0.45, 0.9, 0.22, (226, 231, 237))
    pen.line([(0.8, 0.6), (1.9, 1.4)], MID, 0.05)
    pen.ellipse(1.9, 1.4, 0.22, 0.16, DARK, outline=MID)


KINDS = {
    "probe": probe, "telescope": telescope, "segmented": segmented, "sunshade": sunshade_disc,
    "lander": lander, "rover": rover, "capsule": capsule, "rocket": rocket, "station": station,
    "hopper": hopper, "heatshield": heat_shield, "longboom": long_boom,
}


BUS_FINISHES = [FOIL, (176, 182, 192), (58, 62, 70), (196, 150, 84)]


def spacecraft_plate(w: int, h: int, kind: str, options: dict, target: str | None, seed: int) -> np.ndarray:
    """The craft is drawn on its own layer and set on the plate at an attitude of
    its own, with a bus finish of its own, so craft of one kind differ."""
    base = to_pil(plate(w, h, target, seed))
    r = np.random.default_rng(seed)
    options = {"finish": BUS_FINISHES[int(r.integers(0, len(BUS_FINISHES)))],
               "panel_scale": float(r.uniform(0.8, 1.2)), "dish_shift": float(r.uniform(-0.3, 0.3)), **options}
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    s = h * 0.15 * options.get("scale", 1.0) * float(r.uniform(0.9, 1.05))
    KINDS[kind](Pen(layer, s), options)
    angle = options.get("attitude", float(r.uniform(-22, 22)))
    layer = layer.rotate(angle, resample=Image.BICUBIC, center=(w / 2, h / 2))
    base.paste(layer, (0, 0), layer)
    return from_pil(base)
