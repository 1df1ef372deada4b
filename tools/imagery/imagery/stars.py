"""Stars as glowing discs: black-body colour from the surface temperature,
limb darkening, convection cells whose scale grows with the star, and a halo."""
from __future__ import annotations

import math

import numpy as np

from .canvas import add, fbm3, glow, grid, smoothstep


def blackbody_rgb(kelvin: float) -> np.ndarray:
    """Display colour of a black body (a fit to the CIE-derived table), 0..1."""
    t = max(kelvin, 1000.0) / 100.0
    if t <= 66:
        r = 255.0
        g = 99.4708025861 * math.log(t) - 161.1195681661
        b = 0.0 if t <= 19 else 138.5177312231 * math.log(t - 10) - 305.0447927307
    else:
        r = 329.698727446 * (t - 60) ** -0.1332047592
        g = 288.1221695283 * (t - 60) ** -0.0755148492
        b = 255.0
    return np.clip(np.array([r, g, b], np.float32) / 255.0, 0, 1)


# Black-body colours balanced to a warm (about 5000 K) white point rather than
# to 6500 K, which is how pictures of stars are usually shown: the Sun reads
# yellow-white, M dwarfs orange-red, B stars blue-white.
_PALETTE = [
    (1500, (1.00, 0.22, 0.05)), (2000, (1.00, 0.33, 0.09)), (2600, (1.00, 0.43, 0.15)),
    (3200, (1.00, 0.53, 0.22)), (4000, (1.00, 0.67, 0.36)), (5000, (1.00, 0.81, 0.52)),
    (5800, (1.00, 0.89, 0.64)), (6800, (1.00, 0.96, 0.84)), (8000, (0.93, 0.95, 1.00)),
    (10000, (0.80, 0.87, 1.00)), (15000, (0.68, 0.79, 1.00)), (25000, (0.60, 0.72, 1.00)),
    (50000, (0.55, 0.68, 1.00)),
]


def surface_colour(kelvin: float) -> np.ndarray:
    ks = np.log([k for k, _ in _PALETTE])
    t = np.log(np.clip(kelvin, _PALETTE[0][0], _PALETTE[-1][0]))
    cols = np.array([c for _, c in _PALETTE], np.float32)
    return np.array([np.interp(t, ks, cols[:, i]) for i in range(3)], np.float32)


def draw_star(img: np.ndarray, centre, radius: float, kelvin: float, seed: int,
              cell_scale: float = 14.0, contrast: float = 0.18, halo: float = 1.0,
              spots: int = 0, oblate: float = 1.0, saturation: float = 1.0) -> None:
    h, w = img.shape[:2]
    col = surface_colour(kelvin)
    col = np.clip(col.mean() + (col - col.mean()) * saturation, 0, 1)
    cx, cy = centre
    # Halo first, so the disc sits on its own light.
    # A big disc needs little halo: spread over the frame it would only grey the sky.
    spread = min(1.0, 160.0 / radius)
    for size, strength in ((1.05, 0.55 * (0.4 + 0.6 * spread)), (2.2, 0.1 * spread)):
        add(img, glow(w, h, cx, cy, radius * size, 3.0) * strength * halo, col)
    if radius < 14:
        # Too small to show a surface: a point of light, as a telescope sees it.
        add(img, glow(w, h, cx, cy, radius * 0.9, 2.6) * 1.6, np.clip(col * 0.6 + 0.4, 0, 1))
        return
    x, y = grid(w, h, cx, cy, radius)
    x = x / oblate
    rho = np.sqrt(x * x + y * y)
    inside = rho < 1.02
    xs, ys = x[inside], y[inside]
    mu = np.sqrt(np.clip(1 - xs * xs - ys * ys, 0, 1))
    p = np.stack([xs, ys, mu], -1)
    cells = fbm3(p * cell_scale, seed, 4)
    fine = fbm3(p * cell_scale * 4, seed + 1, 3)
    # Dark lanes between convection cells: where a second noise field crosses its middle.
    lanes = smoothstep(0.7, 1.0, 1 - np.abs(fbm3(p * cell_scale * 1.3 + 5.0, seed + 2, 2) - 0.5) * 2)
    texture = 1 + (cells - 0.5) * 2 * contrast + (fine - 0.5) * contrast * 0.6 - lanes * contrast * 0.35
    for k in range(spots):
        rs = np.random.default_rng(seed + 50 + k)
        c = rs.normal(size=3)
        c[2] = abs(c[2]) + 0.8
        c /= np.linalg.norm(c)
        d = np.linalg.norm(p - c, axis=1)
        size = 0.02 + 0.03 * rs.random()
        # A dark umbra inside a greyer penumbra.
        texture *= (1 - 0.7 * np.exp(-(d / (size * 0.5)) ** 4)) * (1 - 0.35 * np.exp(-(d / size) ** 4))
    limb = 1 - 0.62 * (1 - mu) - 0.18 * (1 - mu) ** 2
    core = np.clip(col * 0.85 + 0.15, 0, 1)               # centre whiter, as if overexposed
    rim = col * np.array([1.0, 0.7, 0.5], np.float32)     # limb redder and dimmer
    tint = core * mu[:, None] ** 0.7 + rim * (1 - mu[:, None] ** 0.7)
    colour = np.clip(tint * (limb * texture)[:, None] * 1.4, 0, 1)
    cover = (1 - smoothstep(1 - 2.0 / radius, 1.0, rho))[inside][:, None]
    img[inside] = img[inside] * (1 - cover) + colour * cover
