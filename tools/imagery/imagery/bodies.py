"""Lit spheres and lumpy small bodies: surface maps or procedural ground seen in
orthographic projection, with a soft terminator, limb darkening, relief from a
height field, optional atmosphere and rings."""
from __future__ import annotations

from dataclasses import dataclass, field
from functools import lru_cache
from typing import Callable, Optional

import numpy as np
from PIL import Image

from .canvas import bilinear_wrapped, fbm3, grid, smoothstep, resize

TEXTURES = "/usr/share/stellarium/textures"

Surface = Callable[[np.ndarray], tuple[np.ndarray, np.ndarray]]
"""Maps body-frame unit vectors (n, 3) to (albedo rgb (n, 3), height (n,))."""


@lru_cache(maxsize=None)
def texture(name: str) -> np.ndarray:
    im = Image.open(f"{TEXTURES}/{name}")
    return np.asarray(im.convert("RGB"), np.float32) / 255.0


def sample_equirect(tex: np.ndarray, p: np.ndarray) -> np.ndarray:
    """Bilinear lookup of an equirectangular map at body-frame unit vectors."""
    h, w = tex.shape[:2]
    lon = np.arctan2(p[:, 0], p[:, 2])
    lat = np.arcsin(np.clip(p[:, 1], -1, 1))
    u = ((lon / (2 * np.pi) + 0.5) % 1.0) * w - 0.5
    v = np.clip((0.5 - lat / np.pi) * h - 0.5, 0, h - 1.001)
    return bilinear_wrapped(tex, u, v)


def mapped(name: str, relief: float = 0.0, gain: float = 1.0) -> Surface:
    """A surface from a surface map; its brightness doubles as a faint height field."""
    tex = texture(name)

    def surface(p):
        rgb = np.clip(sample_equirect(tex, p) * gain, 0, 1)
        return rgb, rgb.mean(1) * relief

    return surface


def rocky(seed: int, base, dark, craters: int = 40, crater_size: float = 0.18,
          mottling: float = 0.5, relief: float = 1.0, frequency: float = 2.5) -> Surface:
    """Procedural cratered ground: fractal albedo between two colours, bowls with raised rims."""
    r = np.random.default_rng(seed)
    centres = r.normal(size=(craters, 3))
    centres /= np.linalg.norm(centres, axis=1, keepdims=True)
    sizes = crater_size * r.power(0.35, craters) ** 2 + 0.015
    base = np.asarray(base, np.float32)
    dark = np.asarray(dark, np.float32)

    def surface(p):
        n = fbm3(p * frequency, seed, 5)
        fine = fbm3(p * frequency * 6, seed + 7, 2)
        height = (n - 0.5) * 0.6 + (fine - 0.5) * 0.25
        tone = np.clip(0.5 + (n - 0.5) * 2.2 * mottling + (fine - 0.5) * 0.5, 0, 1)
        for c, s in zip(centres, sizes):
            # Only points within reach of the rim are touched: most of the
            # sphere is far from any one crater.
            near = np.nonzero(p @ c > np.cos(min(s * 1.6, np.pi)))[0]
            if not len(near):
                continue
            d = np.arccos(np.clip(p[near] @ c, -1, 1)) / s
            bowl = np.where(d < 1, d * d - 1, 0) * 0.9
            rim = np.exp(-((d - 1) ** 2) / 0.03) * 0.35
            height[near] += (bowl + rim) * s * 4
            tone[near] += np.where(d < 0.9, -0.06, 0) + rim * 0.25
        tone = np.clip(tone, 0, 1)[:, None]
        rgb = dark + (base - dark) * tone
        return rgb, height * relief

    return surface


def banded(seed: int, colours, turbulence: float = 0.25, bands: float = 9.0, storms: int = 0) -> Surface:
    """Gas giant or brown dwarf: latitude bands of given colours, sheared by noise."""
    cols = np.asarray(colours, np.float32)
    r = np.random.default_rng(seed)
    storm_pos = r.normal(size=(storms, 3))
    storm_pos[:, 1] *= 0.3
    storm_pos /= np.linalg.norm(storm_pos, axis=1, keepdims=True)

    def surface(p):
        warp = fbm3(p * np.array([3, 12, 3], np.float32), seed, 5) - 0.5
        lat = p[:, 1] + warp * turbulence
        t = (np.sin(lat * bands * np.pi / 2) * 0.5 + 0.5) * (len(cols) - 1)
        fine = fbm3(p * np.array([6, 30, 6], np.float32), seed + 3, 4) - 0.5
        t = np.clip(t + fine * 0.8, 0, len(cols) - 1.001)
        i = np.floor(t).astype(int)
        f = (t - i)[:, None]
        rgb = cols[i] * (1 - f) + cols[i + 1] * f
        for s in storm_pos:
            d = np.linalg.norm((p - s) * np.array([1, 2.2, 1], np.float32), axis=1)
            rgb = rgb * (1 - np.exp(-(d / 0.08) ** 2)[:, None] * 0.35) + np.exp(-(d / 0.06) ** 2)[:, None] * np.array([0.35, 0.2, 0.12], np.float32)
        return np.clip(rgb, 0, 1), np.zeros(len(p), np.float32)

    return surface


@dataclass
class Body:
    surface: Surface
    radius: float                      # pixels
    centre: tuple[float, float]
    light: tuple[float, float, float] = (-0.6, 0.35, 0.72)   # towards the light, view frame
    tilt: float = 0.0                  # degrees the pole leans towards the viewer
    spin: float = 0.0                  # degrees of longitude turned to face the viewer
    roll: float = 0.0                  # degrees the pole leans sideways in the image
    limb: float = 0.0                  # limb darkening exponent (gas giants, stars)
    regolith: float = 0.0              # 0 Lambert, 1 Lommel-Seeliger (airless dust)
    bump: float = 0.0                  # strength of relief shading
    atmosphere: Optional[tuple] = None # (rgb, thickness as a fraction of the radius)
    lumps: float = 0.0                 # outline irregularity of a small body
    stretch: tuple[float, float] = (1.0, 1.0)
    seed: int = 0
    ambient: float = 0.015
    night: Optional[Callable] = None   # optional emission on the dark side (city lights, lava)


def _rotation(tilt: float, spin: float, roll: float) -> np.ndarray:
    t, s, r = np.radians([tilt, spin, roll])
    rx = np.array([[1, 0, 0], [0, np.cos(t), -np.sin(t)], [0, np.sin(t), np.cos(t)]])
    ry = np.array([[np.cos(s), 0, np.sin(s)], [0, 1, 0], [-np.sin(s), 0, np.cos(s)]])
    rz = np.array([[np.cos(r), -np.sin(r), 0], [np.sin(r), np.cos(r), 0], [0, 0, 1]])
    return (rz @ rx @ ry).astype(np.float32)


def draw_body(img: np.ndarray, b: Body) -> np.ndarray:
    """Composites the body over img in place; returns its coverage mask."""
    h, w = img.shape[:2]
    x, y = grid(w, h, b.centre[0], b.centre[1], b.radius)
    y = -y
    x = x / b.stretch[0]
    y = y / b.stretch[1]
    rho = np.sqrt(x * x + y * y)
    if b.lumps:
        # The outline's wobble depends on the angle alone: sample it once around
        # the circle and look it up, rather than evaluating noise per pixel.
        samples = np.linspace(-np.pi, np.pi, 2049, dtype=np.float32)
        ring = np.stack([np.cos(samples) * 1.3, np.sin(samples) * 1.3, np.full_like(samples, 0.5)], -1)
        wobble = 1 + (fbm3(ring, b.seed + 99, 4) - 0.5) * 2 * b.lumps
        edge = np.interp(np.arctan2(y, x), samples, wobble).astype(np.float32)
        rho = rho / edge
        x = x / edge
        y = y / edge
    aa = 1.5 / b.radius
    cover = 1 - smoothstep(1 - aa, 1 + aa * 0.5, rho)
    inside = rho < 1 + aa
    xs, ys = x[inside], y[inside]
    zs = np.sqrt(np.clip(1 - xs * xs - ys * ys, 0, 1))
    n_view = np.stack([xs, ys, zs], -1).astype(np.float32)
    rot = _rotation(b.tilt, b.spin, b.roll)
    n_body = n_view @ rot          # view -> body frame (rot is orthonormal)
    n_body /= np.linalg.norm(n_body, axis=1, keepdims=True) + 1e-9
    albedo, height = b.surface(n_body)

    normal = n_view
    if b.bump:
        hmap = np.zeros((h, w), np.float32)
        hmap[inside] = height
        gy, gx = np.gradient(hmap * b.radius * b.bump / 40.0)
        nrm = n_view.copy()
        nrm[:, 0] -= gx[inside]
        nrm[:, 1] += gy[inside]
        normal = nrm / np.linalg.norm(nrm, axis=1, keepdims=True)

    L = np.asarray(b.light, np.float32)
    L = L / np.linalg.norm(L)
    cos_i = normal @ L
    mu = np.clip(zs, 1e-3, 1)
    lambert = np.clip(cos_i, 0, None)
    if b.regolith:
        ls = 2 * lambert / (lambert + mu)
        shade = lambert * (1 - b.regolith) + np.clip(ls, 0, 1.4) * 0.75 * b.regolith
    else:
        shade = lambert
    # Soften the terminator a little: a real one is a gradient, not a cut.
    shade = shade * smoothstep(-0.02, 0.18, n_view @ L) + 0.0
    if b.limb:
        shade = shade * mu ** b.limb
    colour = albedo * (shade[:, None] + b.ambient)
    if b.night is not None:
        dark = 1 - smoothstep(-0.1, 0.1, n_view @ L)
        colour = colour + b.night(n_body, albedo) * dark[:, None]
    if b.atmosphere:
        rgb, thick = b.atmosphere
        lit = smoothstep(-0.25, 0.4, n_view @ L)
        colour = colour + np.asarray(rgb, np.float32) * ((1 - mu) ** 3 * lit * 0.8)[:, None]

    layer = np.zeros_like(img)
    layer[inside] = colour
    a = cover[..., None]
    img *= 1 - a
    img += layer * a
    if b.atmosphere:
        rgb, thick = b.atmosphere
        nx, ny = x / np.maximum(rho, 1e-6), y / np.maximum(rho, 1e-6)
        lit = smoothstep(-0.3, 0.5, nx * L[0] + ny * L[1] + 0.2 * L[2])
        halo = np.exp(-np.clip(rho - 1, 0, None) / thick) * (rho >= 1 - aa) * lit
        img += halo[..., None] * np.asarray(rgb, np.float32) * 0.7
    return cover


def draw_rings(img: np.ndarray, centre, radius: float, profile: np.ndarray, inner: float, outer: float,
               opening: float, roll: float, light, front: bool, gain: float = 1.6) -> None:
    """Planetary rings from a radial colour+alpha profile (n, 4). Drawn in two passes,
    the half behind the planet before it and the near half after it, so the planet
    hides one and the other crosses it."""
    h, w = img.shape[:2]
    x, y = grid(w, h, centre[0], centre[1], radius)
    y = -y
    rr = np.radians(roll)
    xr = x * np.cos(rr) + y * np.sin(rr)
    yr = -x * np.sin(rr) + y * np.cos(rr)
    B = np.radians(opening)
    # Point on the ring plane under this pixel: the plane contains the x axis and
    # tips by B towards the viewer.
    depth = yr / np.sin(B)
    z = depth * np.cos(B) * -1.0
    radial = np.sqrt(xr * xr + depth * depth)
    t = (radial - inner) / (outer - inner)
    on = (t >= 0) & (t <= 1)
    idx = np.clip((t * (len(profile) - 1)).astype(int), 0, len(profile) - 1)
    rgba = profile[idx]
    alpha = rgba[..., 3] * on
    in_front = z > 0
    alpha = alpha * (in_front if front else ~in_front)
    if not front:
        planet = xr * xr + yr * yr < 1
        alpha = alpha * ~planet
    # Shadow of the planet on the rings.
    L = np.asarray(light, np.float32)
    L /= np.linalg.norm(L)
    px = np.stack([xr, depth * np.cos(B) * 0 + yr, z], -1)
    along = px @ L
    perp = np.linalg.norm(px - along[..., None] * L, axis=-1)
    shadow = np.where((along < 0) & (perp < 1), 0.15, 1.0)
    colour = rgba[..., :3] * gain * shadow[..., None]
    a = np.clip(alpha, 0, 1)[..., None]
    img *= 1 - a
    img += colour * a


def ring_profile(name: str) -> np.ndarray:
    im = Image.open(f"{TEXTURES}/{name}").convert("RGBA")
    return np.asarray(im, np.float32)[0] / 255.0
