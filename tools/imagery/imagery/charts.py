"""Star charts and wide star fields drawn from the Yale Bright Star Catalogue
and the constellation figures that ship with xplanet: real positions and
magnitudes, gnomonic projection, north up and east to the left as the sky is seen."""
from __future__ import annotations

import math
import re
from functools import lru_cache

import numpy as np
from PIL import Image, ImageDraw

from .canvas import AMBER, HAIRLINE, BACKDROP, add, from_pil, glow, noise2, smoothstep, to_pil
from .stars import surface_colour

BSC = "/usr/share/xplanet/stars/BSC"
FIGURES = "/usr/share/xplanet/arcs/constellations"

# The catalogue file carries no colours; these bright stars that the pictures
# feature get their surface temperature (kelvin) by Harvard Revised number.
KNOWN_TEMPERATURES = {
    2061: 3600, 1713: 12100, 1903: 27000, 1790: 22000, 1852: 29500, 1948: 29000, 2004: 26000,
    1457: 3900, 7924: 8500, 8085: 4500, 8086: 4000, 7949: 4700, 7796: 5800, 7417: 4400,
    1409: 4800, 1411: 4900, 1373: 4900, 1346: 4900, 1910: 24000, 1791: 14000,
}


@lru_cache(maxsize=None)
def catalogue() -> np.ndarray:
    """Rows of (ra_hours, dec_degrees, magnitude, hr_number)."""
    rows = []
    with open(BSC, encoding="latin-1") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            dec, ra, mag = line.split()[:3]
            tail = line.rsplit('"', 1)[-1].split()
            rows.append((float(ra), float(dec), float(mag), int(tail[0]) if tail else 0))
    return np.array(rows, np.float64)


@lru_cache(maxsize=None)
def figures() -> dict[str, list[tuple[float, float, float, float]]]:
    """Segments (ra1, dec1, ra2, dec2) by constellation abbreviation. The file's
    comments name stars either by designation ("Cyg Delta-18") or by proper name
    ("Deneb"); a segment named only by proper names joins the constellation that
    already holds one of its end points."""
    out: dict[str, list] = {}
    unnamed = []
    with open(FIGURES, encoding="latin-1") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            data, _, comment = line.partition("#")
            d1, r1, d2, r2 = map(float, data.split()[:4])
            found = [a for a in re.findall(r"\b([A-Z][A-Za-z]{2})\b", comment) if a in _ABBREVIATIONS]
            if found:
                out.setdefault(found[0], []).append((r1, d1, r2, d2))
            else:
                unnamed.append((r1, d1, r2, d2))
    for _ in range(3):                      # chains of named-only segments need a few passes
        left = []
        for seg in unnamed:
            ends = {(seg[0], seg[1]), (seg[2], seg[3])}
            home = next((k for k, segs in out.items()
                         if any((s[0], s[1]) in ends or (s[2], s[3]) in ends for s in segs)), None)
            (out[home].append(seg) if home else left.append(seg))
        unnamed = left
    return out


_ABBREVIATIONS = set("""And Ant Aps Aql Aqr Ara Ari Aur Boo CMa CMi CVn Cae Cam Cap Car Cas Cen Cep Cet
Cha Cir Cnc Col Com CrA CrB Crt Cru Crv Cyg Del Dor Dra Equ Eri For Gem Gru Her Hor Hya Hyi Ind LMi Lac
Leo Lep Lib Lup Lyn Lyr Men Mic Mon Mus Nor Oct Oph Ori Pav Peg Per Phe Pic PsA Psc Pup Pyx Ret Scl Sco
Sct Ser Sex Sge Sgr Tau Tel TrA Tri Tuc UMa UMi Vel Vir Vol Vul""".split())


def _unit(ra_h, dec_d):
    ra, dec = np.radians(np.asarray(ra_h) * 15), np.radians(dec_d)
    return np.stack([np.cos(dec) * np.cos(ra), np.cos(dec) * np.sin(ra), np.sin(dec)], -1)


class Projection:
    """Gnomonic projection about a centre, north up, east (increasing RA) left."""

    def __init__(self, centre_ra: float, centre_dec: float):
        c = _unit(centre_ra, centre_dec)
        self.c = c
        north = np.array([0, 0, 1.0]) - c * c[2]
        self.north = north / np.linalg.norm(north)
        self.east = np.cross(self.north, c) * -1
        self.east = np.cross(c, self.north) if False else np.cross(self.north, c)

    def __call__(self, ra, dec):
        v = _unit(ra, dec)
        d = v @ self.c
        x = (v @ self.east) / np.maximum(d, 1e-6)
        y = (v @ self.north) / np.maximum(d, 1e-6)
        return -x, -y, d > 0.2


def _fit(points_x, points_y, w, h, margin):
    x0, x1, y0, y1 = min(points_x), max(points_x), min(points_y), max(points_y)
    scale = min((w * (1 - 2 * margin)) / max(x1 - x0, 1e-6), (h * (1 - 2 * margin)) / max(y1 - y0, 1e-6))
    ox = w / 2 - (x0 + x1) / 2 * scale
    oy = h / 2 - (y0 + y1) / 2 * scale
    return scale, ox, oy


def _field_centre(segments):
    pts = np.array([[a, b] for s in segments for a, b in ((s[0], s[1]), (s[2], s[3]))])
    v = _unit(pts[:, 0], pts[:, 1]).mean(0)
    v /= np.linalg.norm(v)
    return math.degrees(math.atan2(v[1], v[0])) / 15 % 24, math.degrees(math.asin(v[2]))


def _draw_stars(img, xs, ys, mags, temps, unit, limit, photographic):
    h, w = img.shape[:2]
    for x, y, m, t in sorted(zip(xs, ys, mags, temps), key=lambda r: -r[2]):
        if m > limit or not (-20 < x < w + 20 and -20 < y < h + 20):
            continue
        flux = 10 ** (-0.4 * (m - limit))
        r = unit * (0.7 + 0.75 * math.log10(flux + 1) * 2.2)
        col = surface_colour(t) if photographic else np.array([0.93, 0.95, 1.0], np.float32) * 0.6 + surface_colour(t) * 0.4
        x0, x1, y0, y1 = int(max(x - r * 8, 0)), int(min(x + r * 8 + 1, w)), int(max(y - r * 8, 0)), int(min(y + r * 8 + 1, h))
        if x0 >= x1 or y0 >= y1:
            continue
        gy, gx = np.mgrid[y0:y1, x0:x1].astype(np.float32)
        d2 = ((gx - x) ** 2 + (gy - y) ** 2) / (r * r)
        core = np.exp(-d2 * 1.2)
        halo = 1 / (1 + d2 * 2.5) * (0.25 if photographic else 0.12) * min(flux / 40, 1.5)
        img[y0:y1, x0:x1] += (core + halo)[..., None] * col


def chart(w: int, h: int, constellation: str, seed: int, *, figure: bool = True, highlight: tuple = (),
          photographic: bool = False, margin: float = 0.14, limit: float = 6.0, zoom: float = 1.0,
          centre: tuple | None = None) -> np.ndarray:
    segments = figures()[constellation]
    cra, cdec = centre or _field_centre(segments)
    proj = Projection(cra, cdec)
    sx = []
    sy = []
    for s in segments:
        for ra, dec in ((s[0], s[1]), (s[2], s[3])):
            x, y, _ = proj(ra, dec)
            sx.append(float(x))
            sy.append(float(y))
    scale, ox, oy = _fit(sx, sy, w, h, margin)
    scale *= zoom
    if centre:
        ox, oy = w / 2, h / 2
    else:
        ox = w / 2 - (w / 2 - ox) * zoom
        oy = h / 2 - (h / 2 - oy) * zoom
    img = np.zeros((h, w, 3), np.float32)
    img[:] = np.array(BACKDROP, np.float32) / 255
    if photographic:
        n = noise2(w, h, w / 2.5, seed, 5, coarse=4)
        add(img, smoothstep(0.3, 0.9, n) * 0.07, (0.55, 0.6, 0.8))
    cat = catalogue()
    x, y, vis = proj(cat[:, 0], cat[:, 1])
    px, py = x * scale + ox, y * scale + oy
    keep = vis & (px > -30) & (px < w + 30) & (py > -30) & (py < h + 30)
    temps = [KNOWN_TEMPERATURES.get(int(n), 7500 if not photographic else 6800) for n in cat[keep, 3]]
    im = to_pil(img)
    d = ImageDraw.Draw(im)
    lw = max(1, w // 640)
    if not photographic:
        # Hairline grid of right ascension and declination.
        for dec in np.arange(-85, 90, 5):
            pts = [proj(ra, dec) for ra in np.linspace(0, 24, 400)]
            line = [(float(a) * scale + ox, float(b) * scale + oy) for a, b, v in pts if v]
            _polyline(d, line, HAIRLINE, lw, w, h)
        for ra in np.arange(0, 24, 1 / 3):
            pts = [proj(ra, dec) for dec in np.linspace(-89, 89, 300)]
            line = [(float(a) * scale + ox, float(b) * scale + oy) for a, b, v in pts if v]
            _polyline(d, line, HAIRLINE, lw, w, h)
    if figure:
        for s in segments:
            a = proj(s[0], s[1])
            b = proj(s[2], s[3])
            d.line([(float(a[0]) * scale + ox, float(a[1]) * scale + oy), (float(b[0]) * scale + ox, float(b[1]) * scale + oy)],
                   fill=(110, 72, 34) if photographic else (226, 140, 56), width=lw * (2 if photographic else 3))
    img = from_pil(im)
    _draw_stars(img, px[keep], py[keep], cat[keep, 2], temps, w / 640 * 1.6, limit, photographic)
    for hr in highlight:
        row = cat[cat[:, 3] == hr]
        if len(row):
            hx, hy, _ = proj(row[0, 0], row[0, 1])
            im = to_pil(img)
            d = ImageDraw.Draw(im)
            cx, cy, r = float(hx) * scale + ox, float(hy) * scale + oy, w * 0.028
            d.ellipse([cx - r, cy - r, cx + r, cy + r], outline=AMBER, width=lw * 2)
            img = from_pil(im)
    return img


def _polyline(d, pts, colour, width, w, h):
    run = []
    for p in pts:
        if -w < p[0] < 2 * w and -h < p[1] < 2 * h:
            run.append(p)
        else:
            if len(run) > 1:
                d.line(run, fill=colour, width=width)
            run = []
    if len(run) > 1:
        d.line(run, fill=colour, width=width)
