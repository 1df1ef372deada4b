"""Float image buffers, noise and the small drawing primitives every render shares.

Images are float32 arrays of shape (h, w, 3) in linear-ish 0..1 display space;
renders draw at SUPERSAMPLE times the target size and are reduced at the end,
which is the only anti-aliasing they get.
"""
from __future__ import annotations

import hashlib

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

SUPERSAMPLE = 2

PANEL = (0x0E, 0x11, 0x16)
BACKDROP = (0x0A, 0x0C, 0x0F)
HAIRLINE = (0x1F, 0x25, 0x30)
AMBER = (0xFF, 0x9E, 0x3D)


def seed_of(*parts: object) -> int:
    """A stable seed from any text: Python's own hash() is salted per process."""
    digest = hashlib.sha256("|".join(map(str, parts)).encode("utf-8")).digest()
    return int.from_bytes(digest[:8], "little")


def rng(*parts: object) -> np.random.Generator:
    return np.random.default_rng(seed_of(*parts))


def blank(w: int, h: int, colour=(0, 0, 0)) -> np.ndarray:
    img = np.zeros((h, w, 3), np.float32)
    img[:] = np.asarray(colour, np.float32) / (255.0 if max(colour) > 1 else 1.0)
    return img


def grid(w: int, h: int, cx: float, cy: float, scale: float):
    """Pixel-centre coordinates relative to (cx, cy), divided by scale."""
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    return (xs + 0.5 - cx) / scale, (ys + 0.5 - cy) / scale


def smoothstep(e0: float, e1: float, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


def to_pil(img: np.ndarray) -> Image.Image:
    return Image.fromarray((np.clip(img, 0, 1) * 255 + 0.5).astype(np.uint8), "RGB")


def from_pil(im: Image.Image) -> np.ndarray:
    return np.asarray(im.convert("RGB"), np.float32) / 255.0


def reduce(img: np.ndarray, w: int, h: int) -> Image.Image:
    """The supersampled float buffer as a target-size 8-bit picture."""
    return to_pil(img).resize((w, h), Image.LANCZOS)


def add(img: np.ndarray, layer: np.ndarray, colour) -> None:
    """Adds light: layer (h, w) intensity times an RGB colour in 0..1."""
    img += layer[..., None] * np.asarray(colour, np.float32)


def over(img: np.ndarray, alpha: np.ndarray, colour) -> None:
    """Paints an opaque colour (or an (h, w, 3) image) through an alpha mask."""
    a = np.clip(alpha, 0, 1)[..., None]
    img *= 1 - a
    img += a * (np.asarray(colour, np.float32) if np.ndim(colour) == 1 or isinstance(colour, tuple) else colour)


def glow(w: int, h: int, cx: float, cy: float, radius: float, power: float = 2.0) -> np.ndarray:
    """A soft radial falloff 1 / (1 + (r / radius)^power)."""
    x, y = grid(w, h, cx, cy, radius)
    return 1.0 / (1.0 + (x * x + y * y) ** (power / 2))


# --- value noise on 3-D points, so maps on spheres have no seams ---------------

_PERM_SIZE = 1 << 16


def _lattice(seed: int) -> np.ndarray:
    return np.random.default_rng(seed).random(_PERM_SIZE, dtype=np.float32)


_LATTICES: dict[int, np.ndarray] = {}


def value_noise3(p: np.ndarray, seed: int) -> np.ndarray:
    """Smooth noise in 0..1 at points p (..., 3)."""
    table = _LATTICES.setdefault(seed, _lattice(seed))
    fl = np.floor(p)
    f = p - fl
    i = fl.astype(np.int32)
    u = f * f * (3 - 2 * f)
    out = 0
    for dx in (0, 1):
        for dy in (0, 1):
            for dz in (0, 1):
                h = ((i[..., 0] + dx) * np.int32(73856093)) ^ ((i[..., 1] + dy) * np.int32(19349663)) ^ ((i[..., 2] + dz) * np.int32(83492791))
                v = table[h & (_PERM_SIZE - 1)]
                wx = u[..., 0] if dx else 1 - u[..., 0]
                wy = u[..., 1] if dy else 1 - u[..., 1]
                wz = u[..., 2] if dz else 1 - u[..., 2]
                out = out + v * wx * wy * wz
    return out


def fbm3(p: np.ndarray, seed: int, octaves: int = 5, lacunarity: float = 2.0, gain: float = 0.5) -> np.ndarray:
    """Fractal sum of value noise, normalised to about 0..1."""
    total = np.zeros(p.shape[:-1], np.float32)
    amp, norm = 1.0, 0.0
    q = p.astype(np.float32)
    for o in range(octaves):
        total += amp * value_noise3(q, seed + o * 1013)
        norm += amp
        amp *= gain
        q = q * lacunarity + 17.17
    return total / norm


def noise2(w: int, h: int, scale: float, seed: int, octaves: int = 5, coarse: int = 1) -> np.ndarray:
    """Fractal noise over an image plane (a slice of the 3-D field); coarse > 1
    evaluates it on a grid that many times smaller and scales it up, for soft layers."""
    cw, ch = max(w // coarse, 2), max(h // coarse, 2)
    x, y = grid(cw, ch, 0, 0, scale / coarse)
    p = np.stack([x, y, np.full_like(x, 0.37)], -1)
    n = fbm3(p, seed, octaves)
    return n if coarse == 1 else resize(n, w, h)


def bilinear_wrapped(tex: np.ndarray, u: np.ndarray, v: np.ndarray) -> np.ndarray:
    """Bilinear lookup of an (h, w, 3) map at pixel coordinates, wrapping around
    horizontally (longitude) and clamped vertically; u and v may have any shape."""
    h, w = tex.shape[:2]
    u0, v0 = np.floor(u).astype(int), np.floor(v).astype(int)
    fu, fv = (u - u0)[..., None], (v - v0)[..., None]
    u0 %= w
    u1 = (u0 + 1) % w
    v1 = np.minimum(v0 + 1, h - 1)
    top = tex[v0, u0] * (1 - fu) + tex[v0, u1] * fu
    bottom = tex[v1, u0] * (1 - fu) + tex[v1, u1] * fu
    return top * (1 - fv) + bottom * fv


def resize(layer: np.ndarray, w: int, h: int) -> np.ndarray:
    """Bicubic resize of an (h, w) float layer."""
    im = Image.fromarray(layer.astype(np.float32), "F").resize((w, h), Image.BICUBIC)
    return np.asarray(im, np.float32)


# --- star fields ----------------------------------------------------------------

def star_field(w: int, h: int, seed: int, density: float = 0.0009, brightness: float = 1.0) -> np.ndarray:
    """Scattered point stars of varied brightness and tint, as additive light."""
    r = np.random.default_rng(seed)
    n = int(w * h * density / (SUPERSAMPLE * SUPERSAMPLE))
    layer = np.zeros((h, w, 3), np.float32)
    xs = r.uniform(0, w, n)
    ys = r.uniform(0, h, n)
    mags = r.power(0.25, n)  # most stars faint
    tints = np.array([[1.0, 0.82, 0.65], [1.0, 0.95, 0.88], [0.85, 0.9, 1.0], [1.0, 1.0, 1.0]], np.float32)
    tint = tints[r.integers(0, len(tints), n)]
    for x, y, m, t in zip(xs, ys, mags, tint):
        cut = gaussian_spot(x, y, SUPERSAMPLE * (0.45 + 1.1 * m ** 3), w, h)
        if cut is None:
            continue
        area, spot = cut
        layer[area] += spot[..., None] * t * (0.15 + 0.85 * m ** 2) * brightness
    return layer


def gaussian_spot(x: float, y: float, sigma: float, w: int, h: int):
    """A Gaussian spot cut to its 3-sigma neighbourhood inside a (h, w) canvas:
    the canvas slice it covers and its weights, or None when it falls outside."""
    rad = int(sigma * 3) + 1
    x0, x1 = max(int(x) - rad, 0), min(int(x) + rad + 1, w)
    y0, y1 = max(int(y) - rad, 0), min(int(y) + rad + 1, h)
    if x0 >= x1 or y0 >= y1:
        return None
    gy, gx = np.mgrid[y0:y1, x0:x1]
    spot = np.exp(-((gx - x) ** 2 + (gy - y) ** 2) / (2 * sigma * sigma)).astype(np.float32)
    return (slice(y0, y1), slice(x0, x1)), spot


def dots(img: np.ndarray, xs, ys, sigma: float, colour, strengths) -> None:
    """Adds small Gaussian spots, each touching only its own neighbourhood."""
    h, w = img.shape[:2]
    colour = np.asarray(colour, np.float32)
    for x, y, a in zip(xs, ys, strengths):
        cut = gaussian_spot(x, y, sigma, w, h)
        if cut is None:
            continue
        area, spot = cut
        img[area] += spot[..., None] * colour * a


def space(w: int, h: int, seed: int, stars: float = 1.0, haze=(0.02, 0.025, 0.04)) -> np.ndarray:
    """The common backdrop: near-black with a faint cool haze and sparse stars."""
    img = blank(w, h, BACKDROP)
    n = noise2(w, h, w / 3.0, seed, 4, coarse=8)
    add(img, smoothstep(0.35, 0.8, n) * 0.8, haze)
    if stars:
        img += star_field(w, h, seed + 1, brightness=stars)
    return img


# --- vector drawing on a supersampled PIL canvas -------------------------------

def mask_canvas(w: int, h: int):
    im = Image.new("L", (w, h), 0)
    return im, ImageDraw.Draw(im)


def mask_array(im: Image.Image, blur: float = 0.0) -> np.ndarray:
    if blur:
        im = im.filter(ImageFilter.GaussianBlur(blur))
    return np.asarray(im, np.float32) / 255.0


def _box(a: np.ndarray, r: int, axis: int) -> np.ndarray:
    """Running mean of width 2r+1 along one axis, edges clamped."""
    pad = [(0, 0)] * a.ndim
    pad[axis] = (r + 1, r)
    c = np.cumsum(np.pad(a, pad, mode="edge"), axis=axis, dtype=np.float64)
    hi = np.take(c, np.arange(2 * r + 1, c.shape[axis]), axis=axis)
    lo = np.take(c, np.arange(0, c.shape[axis] - 2 * r - 1), axis=axis)
    return ((hi - lo) / (2 * r + 1)).astype(np.float32)


def blur(layer: np.ndarray, sigma: float) -> np.ndarray:
    """Near-Gaussian blur of an (h, w) or (h, w, c) float layer: three box passes per axis."""
    r = max(int(round(np.sqrt(12 * sigma * sigma / 3 + 1) / 2 - 0.5)), 1)
    out = layer.astype(np.float32)
    for axis in (0, 1):
        for _ in range(3):
            out = _box(out, r, axis)
    return out
