"""Renders of objects no camera frames as a disc: black holes with accretion
discs, pulsars and magnetars with their fields, quasars with jets, supernova
remnant shells, comets, and fields of galaxies."""
from __future__ import annotations

import numpy as np

from .canvas import (add, blur, fbm3, glow, grid, noise2, smoothstep, space, star_field,
                     value_noise3)
from .stars import draw_star, surface_colour


def _disc_colour(r: np.ndarray, hot: float) -> np.ndarray:
    """Colour across an accretion disc: temperature falls as r^-3/4 outwards."""
    temps = hot * np.clip(r, 1, None) ** -0.75
    lt = np.log(np.clip(temps, 1500, 50000))
    from .stars import _PALETTE
    ks = np.log([k for k, _ in _PALETTE])
    cols = np.array([c for _, c in _PALETTE], np.float32)
    return np.stack([np.interp(lt, ks, cols[:, i]) for i in range(3)], -1)


def lensed_background(w: int, h: int, cx: float, cy: float, einstein: float, seed: int) -> np.ndarray:
    """A star field seen through a point mass: each pixel looks back along the
    deflected ray, so stars near the hole smear into arcs and an Einstein ring."""
    pad = 2
    src = space(w * pad, h * pad, seed, stars=1.6) + star_field(w * pad, h * pad, seed + 9, density=0.004, brightness=0.8)
    x, y = grid(w, h, cx, cy, 1.0)
    r2 = np.maximum(x * x + y * y, 1e-3)
    bx = x - einstein ** 2 * x / r2
    by = y - einstein ** 2 * y / r2
    sx = np.clip((bx + w * pad / 2).astype(int), 0, w * pad - 1)
    sy = np.clip((by + h * pad / 2).astype(int), 0, h * pad - 1)
    return src[sy, sx]


def black_hole(w: int, h: int, seed: int, *, size: float, hot: float = 9000, incline: float = 78,
               disc_outer: float = 5.5, brightness: float = 1.0, jets: float = 0.0,
               companion: tuple | None = None, dormant: bool = False, tilt: float = -8.0,
               background: np.ndarray | None = None) -> np.ndarray:
    """size: shadow radius in pixels. companion: (kelvin, radius px, (x, y)) of a
    star feeding the disc (or, for a dormant hole, just orbiting it)."""
    cx, cy = w * 0.5, h * 0.5
    img = background if background is not None else (
        lensed_background(w, h, cx, cy, size * 2.6, seed) if dormant else space(w, h, seed, stars=0.9))
    if companion:
        kelvin, rad, (sx, sy) = companion
        if not dormant:
            _stream(img, (sx, sy), (cx + size * disc_outer * 0.8, cy), rad, kelvin, seed)
        draw_star(img, (sx, sy), rad, kelvin, seed + 5, cell_scale=6, contrast=0.15)
    x, y = grid(w, h, cx, cy, size)
    t = np.radians(tilt)
    x, y = x * np.cos(t) + y * np.sin(t), -x * np.sin(t) + y * np.cos(t)
    rho = np.sqrt(x * x + y * y)
    if jets:
        for sign in (-1, 1):
            along = -sign * y
            width = 0.12 + np.clip(along, 0, None) * 0.05
            beam = np.exp(-(x / width) ** 2) * np.exp(-np.clip(along, 0, None) / 9.0) * (along > 0.6)
            knots = 0.7 + 0.6 * value_noise3(np.stack([x * 0, along * 1.2, x * 0 + sign], -1), seed)
            add(img, beam * knots * jets, (0.55, 0.75, 1.0))
            add(img, blur(beam * jets * 0.6, size * 0.4), (0.35, 0.5, 1.0))
    if dormant:
        ring = np.exp(-((rho - 1.03) / 0.025) ** 2) * 0.6 + np.exp(-((rho - 2.6) / 0.5) ** 2) * 0.04
        img *= (1 - smoothstep(0.97, 1.0, 1 / np.maximum(rho, 1e-3)))[..., None] * 0 + (rho > 1.0)[..., None]
        add(img, ring, (1.0, 0.85, 0.6))
        return img
    ci = np.cos(np.radians(incline))
    X, Y = x, y / max(ci, 0.05)
    r = np.sqrt(X * X + Y * Y)
    inner = 1.55
    profile = np.clip(1 - np.sqrt(inner / np.maximum(r, inner)), 0, 1) * (r / inner) ** -1.6
    turbulence = 0.75 + 0.5 * fbm3(np.stack([np.arctan2(Y, X) * 2, r * 1.5, np.zeros_like(r)], -1), seed, 4)
    doppler = (1 + 0.55 * (-X / np.maximum(r, 1e-3)) * np.sin(np.radians(incline))) ** 3
    disc = profile * turbulence * doppler * (r < disc_outer) * smoothstep(disc_outer, disc_outer * 0.6, r)
    colour = _disc_colour(r / inner, hot)
    far = disc * (y < 0)
    near = disc * (y >= 0)
    img += far[..., None] * colour * 2.2 * brightness
    # The far side of the disc, bent over the top and under the bottom of the hole.
    arc_r = np.maximum(inner + (rho - 1.05) * 2.8, 1e-3)
    arc = np.clip(1 - np.sqrt(inner / np.maximum(arc_r, inner)), 0, 1) * (arc_r / inner) ** -1.6
    arc *= (rho > 1.03) * smoothstep(disc_outer * 0.55, disc_outer * 0.3, arc_r)
    arc *= 0.35 + 0.65 * smoothstep(0.3, -0.9, y / np.maximum(rho, 1e-3))
    arc_doppler = (1 + 0.45 * (-x / np.maximum(rho, 1e-3))) ** 2
    img += (arc * arc_doppler)[..., None] * _disc_colour(arc_r / inner, hot) * 3.2 * brightness
    shadow = smoothstep(1.0, 0.96, rho)
    img *= (1 - shadow)[..., None]
    add(img, np.exp(-((rho - 1.03) / 0.012) ** 2) * 0.55 * brightness, (1.0, 0.85, 0.65))
    over_near = np.clip(near * 2.4 * brightness, 0, 1)
    img[:] = img * (1 - np.clip(over_near, 0, 1)[..., None] * 0.85) + near[..., None] * colour * 2.4 * brightness
    add(img, blur(disc * 0.35 * brightness, size * 0.5), (1.0, 0.75, 0.45))
    return img


def _stream(img, start, end, rad, kelvin, seed):
    """Gas pulled off a companion star, curving into the disc."""
    h, w = img.shape[:2]
    (sx, sy), (ex, ey) = start, end
    ts = np.linspace(0, 1, 200)
    mx, my = (sx + ex) / 2, min(sy, ey) - abs(ex - sx) * 0.25
    px = (1 - ts) ** 2 * sx + 2 * (1 - ts) * ts * mx + ts ** 2 * ex
    py = (1 - ts) ** 2 * sy + 2 * (1 - ts) * ts * my + ts ** 2 * ey
    layer = np.zeros((h, w), np.float32)
    for i, (x, y) in enumerate(zip(px, py)):
        xi, yi = int(x), int(y)
        if 0 <= xi < w and 0 <= yi < h:
            layer[yi, xi] += 1.0
    layer = blur(layer, rad * 0.12 + 2)
    layer /= max(layer.max(), 1e-6)
    add(img, layer * 0.7, surface_colour(kelvin) * np.array([1, 0.85, 0.8], np.float32))


def ring_image(w: int, h: int, seed: int, *, size: float, bright_angle: float = 200) -> np.ndarray:
    """The horizon-scale view of a supermassive hole as radio interferometry shows
    it: a blurred, lopsided orange ring around a dark centre."""
    img = space(w, h, seed, stars=0.3)
    x, y = grid(w, h, w / 2, h / 2, size)
    rho = np.sqrt(x * x + y * y)
    ang = np.arctan2(y, x)
    lop = 0.45 + 0.55 * (0.5 + 0.5 * np.cos(ang - np.radians(bright_angle))) ** 1.5
    clump = 0.8 + 0.4 * fbm3(np.stack([np.cos(ang) * 2, np.sin(ang) * 2, rho], -1), seed, 3)
    ring = np.exp(-((rho - 1.0) / 0.22) ** 2) * lop * clump
    ring = blur(ring, size * 0.06)
    colour = np.stack([np.clip(ring * 1.5, 0, 1), np.clip(ring * 1.5 - 0.35, 0, 1) * 0.9,
                       np.clip(ring * 1.5 - 0.85, 0, 1) * 0.8], -1)
    return img * 0.5 + colour


def neutron_star(w: int, h: int, seed: int, *, size: float, axis_tilt: float = 25, beams: float = 1.0,
                 field_lines: int = 7, field_colour=(0.45, 0.7, 1.0), beam_colour=(0.7, 0.85, 1.0),
                 flare: float = 0.0, nebula: float = 0.0, nebula_colours=((0.9, 0.35, 0.2), (0.3, 0.5, 1.0))) -> np.ndarray:
    img = space(w, h, seed, stars=0.8)
    cx, cy = w / 2, h / 2
    if nebula:
        n = noise2(w, h, w / 4, seed + 2, 6, coarse=2)
        fil = 1 - np.abs(noise2(w, h, w / 6, seed + 3, 5, coarse=2) - 0.5) * 2
        shape = glow(w, h, cx, cy, w * 0.22, 2.5)
        add(img, shape * n ** 2 * nebula * 0.7, nebula_colours[1])
        add(img, blur(shape * fil ** 12, size * 0.08) * nebula * 0.9, nebula_colours[0])
    x, y = grid(w, h, cx, cy, size)
    t = np.radians(axis_tilt)
    u, v = x * np.cos(t) + y * np.sin(t), -x * np.sin(t) + y * np.cos(t)  # v along the magnetic axis
    # Dipole field lines: r = L sin^2(theta) from the magnetic axis.
    r = np.sqrt(u * u + v * v)
    sin_t = np.abs(u) / np.maximum(r, 1e-3)
    lines = np.zeros_like(r)
    for k in range(field_lines):
        L = 2.0 * 1.45 ** k
        dist = np.abs(r - L * sin_t ** 2) / (0.02 * L ** 0.6 + 0.03)
        lines += np.exp(-dist ** 2) * (r > 1) * (0.9 - 0.07 * k)
    add(img, lines * 0.45, field_colour)
    add(img, blur(lines, size * 0.3) * 0.4, field_colour)
    if beams:
        for sign in (-1, 1):
            along = sign * v
            cone = np.exp(-(u / (0.08 + 0.14 * np.clip(along, 0, None))) ** 2) * (along > 0)
            fade = np.exp(-np.clip(along, 0, None) / 14)
            add(img, cone * fade * beams * 0.9, beam_colour)
            add(img, blur(cone * fade, size * 0.5) * beams * 0.6, beam_colour)
    if flare:
        fl = np.exp(-((u - 1.6) ** 2 + (v - 0.6) ** 2) / 0.5) * flare
        add(img, blur(fl, size * 0.3) * 1.5, (1.0, 0.6, 0.9))
    add(img, glow(w, h, cx, cy, size * 1.3, 2.2) * 0.9, beam_colour)
    core = smoothstep(1.0, 0.9, r)
    img *= (1 - core)[..., None]
    mu = np.sqrt(np.clip(1 - r * r, 0, 1))
    add(img, core * (0.75 + 0.25 * mu), (0.92, 0.96, 1.0))
    return img


def quasar(w: int, h: int, seed: int, *, size: float, jets: tuple = (1.0, 1.0), angle: float = 30,
           redshift: float = 0.0, host: float = 1.0, lensed_images: int = 1, deep_field: bool = False) -> np.ndarray:
    img = distant_galaxies(w, h, seed, count=90) if deep_field else space(w, h, seed, stars=0.6)
    cx, cy = w / 2, h / 2
    tint = np.array([1.0, 0.85 - 0.35 * redshift, 0.75 - 0.55 * redshift], np.float32)
    if host:
        x, y = grid(w, h, cx, cy, size * 4)
        a = np.radians(angle + 90)
        u, v = x * np.cos(a) + y * np.sin(a), -x * np.sin(a) + y * np.cos(a)
        add(img, np.exp(-np.sqrt(u * u + (v * 2.2) ** 2) * 3.0) * 0.45 * host, tint * np.array([1, 0.9, 0.8]))
    x, y = grid(w, h, cx, cy, size)
    a = np.radians(angle)
    along, across = x * np.cos(a) + y * np.sin(a), -x * np.sin(a) + y * np.cos(a)
    for sign, strength in zip((1, -1), jets):
        d = sign * along
        width = 0.15 + 0.03 * np.clip(d, 0, None)
        jet = np.exp(-(across / width) ** 2) * (d > 0.5) * np.exp(-np.clip(d, 0, None) / 12)
        knots = 0.5 + 1.2 * smoothstep(0.55, 0.8, value_noise3(np.stack([d * 0.9, across * 0, across * 0 + sign], -1), seed + 3))
        add(img, jet * knots * strength * 0.9, (0.55, 0.7, 1.0))
        add(img, blur(jet * strength, size * 0.6) * 0.5, (0.4, 0.5, 1.0))
        lobe = glow(w, h, cx + sign * np.cos(a) * size * 11, cy + sign * np.sin(a) * size * 11, size * 1.8, 2.5)
        add(img, lobe * strength * 0.35, (0.6, 0.4, 1.0))
    offsets = [(0, 0)] if lensed_images == 1 else [
        (np.cos(k * 2 * np.pi / lensed_images + 0.4) * size * 1.4, np.sin(k * 2 * np.pi / lensed_images + 0.4) * size * 1.4)
        for k in range(lensed_images)]
    for ox, oy in offsets:
        add(img, glow(w, h, cx + ox, cy + oy, size * 1.2, 2.0) * 0.35, tint)
        add(img, glow(w, h, cx + ox, cy + oy, size * 0.35, 2.0) * 1.2, tint)
        add(img, glow(w, h, cx + ox, cy + oy, size * 0.12, 2.0) * 2.0, (1, 1, 1))
        _spikes(img, cx + ox, cy + oy, size * 3, tint * 0.5)
    return img


def _spikes(img, cx, cy, length, colour):
    h, w = img.shape[:2]
    x, y = grid(w, h, cx, cy, 1.0)
    spike = (np.exp(-(x / 1.2) ** 2) * np.exp(-np.abs(y) / length) + np.exp(-(y / 1.2) ** 2) * np.exp(-np.abs(x) / length))
    add(img, spike * 0.8, colour)


def distant_galaxies(w: int, h: int, seed: int, count: int = 80) -> np.ndarray:
    """A deep field: many small faint galaxies of varied shape and colour."""
    img = space(w, h, seed, stars=0.25)
    r = np.random.default_rng(seed + 11)
    for _ in range(count):
        gx, gy = r.uniform(0, w), r.uniform(0, h)
        s = r.uniform(1.5, 6) * (w / 640)
        ang = r.uniform(0, np.pi)
        ell = r.uniform(0.3, 1)
        col = [(1.0, 0.8, 0.55), (0.75, 0.8, 1.0), (1.0, 0.6, 0.5), (0.9, 0.9, 0.85)][r.integers(0, 4)]
        _elliptical(img, gx, gy, s, ell, ang, np.array(col, np.float32) * r.uniform(0.25, 0.8))
    return img


def _elliptical(img, cx, cy, scale, ellipticity, angle, colour, box=6.0):
    h, w = img.shape[:2]
    rad = int(scale * box) + 2
    x0, x1 = max(int(cx) - rad, 0), min(int(cx) + rad, w)
    y0, y1 = max(int(cy) - rad, 0), min(int(cy) + rad, h)
    if x0 >= x1 or y0 >= y1:
        return
    gy, gx = np.mgrid[y0:y1, x0:x1].astype(np.float32)
    dx, dy = gx - cx, gy - cy
    u = dx * np.cos(angle) + dy * np.sin(angle)
    v = (-dx * np.sin(angle) + dy * np.cos(angle)) / ellipticity
    rr = np.sqrt(u * u + v * v) / scale
    img[y0:y1, x0:x1] += (np.exp(-rr ** 0.5 * 2.6) * 1.6)[..., None] * colour


def galaxy_cluster(w: int, h: int, seed: int, *, members: int = 60, gas: tuple | None = None,
                   dark_matter: tuple | None = None, central: float = 1.0) -> np.ndarray:
    """Yellow elliptical galaxies crowding a centre, optional hot-gas (pink) and
    mass-map (blue) overlays as composite images of clusters show them."""
    img = distant_galaxies(w, h, seed, count=70)
    r = np.random.default_rng(seed + 3)
    cx, cy = w / 2, h / 2
    add(img, glow(w, h, cx, cy, w * 0.18, 2.0) * 0.08, (1.0, 0.85, 0.6))
    for _ in range(members):
        d = abs(r.normal(0, 0.22)) * w
        a = r.uniform(0, 2 * np.pi)
        gx, gy = cx + np.cos(a) * d, cy + np.sin(a) * d * 0.75
        s = r.uniform(2, 7) * (w / 640) * (1.4 if d < w * 0.08 else 1)
        _elliptical(img, gx, gy, s, r.uniform(0.55, 1), r.uniform(0, np.pi), np.array([1.0, 0.82, 0.55], np.float32) * r.uniform(0.4, 0.9))
    if central:
        _elliptical(img, cx, cy, 12 * (w / 640) * central, 0.8, 0.4, np.array([1.0, 0.85, 0.6], np.float32), box=12)
    for overlay, colour in ((gas, (0.95, 0.35, 0.6)), (dark_matter, (0.25, 0.45, 1.0))):
        if overlay:
            for (fx, fy, fs) in overlay:
                blob = glow(w, h, fx * w, fy * h, fs * w, 2.2)
                n = noise2(w, h, w / 5, seed + int(fx * 100), 4, coarse=4)
                add(img, blob * (0.6 + 0.6 * n) * 0.45, colour)
    return img


def remnant_shell(w: int, h: int, seed: int, *, radius: float, colours=((1.0, 0.3, 0.2), (0.3, 0.8, 0.5), (0.35, 0.5, 1.0)),
                  thickness: float = 0.12, filaments: float = 1.0, lopsided: float = 0.3, bright_side: float = 0.0,
                  interior: float = 0.3) -> np.ndarray:
    """A supernova remnant as an expanding shell: shocked rim, knotty filaments,
    hotter gas inside, each in its own colour as X-ray and optical composites show."""
    img = space(w, h, seed, stars=0.9)
    cx, cy = w / 2, h / 2
    x, y = grid(w, h, cx, cy, radius)
    ang = np.arctan2(y, x)
    samples = np.linspace(-np.pi, np.pi, 2049, dtype=np.float32)
    ring = fbm3(np.stack([np.cos(samples) * 1.5, np.sin(samples) * 1.5, np.zeros_like(samples)], -1), seed, 4)
    wobble = 1 + (np.interp(ang, samples, ring) - 0.5) * 0.25
    rho = np.sqrt(x * x + y * y) / wobble
    side = 1 + lopsided * np.cos(ang - np.radians(bright_side))
    knots = noise2(w, h, radius / 3, seed + 1, 5, coarse=2)
    ridges = 1 - np.abs(noise2(w, h, radius / 4.8, seed + 2, 5, coarse=2) - 0.5) * 2
    shell = np.exp(-((rho - 1) / thickness) ** 2) * side
    add(img, blur(shell * (0.2 + knots) * 0.55, radius * 0.012), colours[0])
    wisps = blur(ridges ** 10, radius * 0.006)
    add(img, np.exp(-((rho - 0.95) / (thickness * 1.3)) ** 2) * wisps * filaments * side * 0.9, colours[1])
    add(img, smoothstep(1.0, 0.1, rho) * (0.25 + knots ** 2) * interior, colours[2])
    add(img, blur(shell, radius * 0.08) * 0.25, colours[0])
    return img


def comet(w: int, h: int, seed: int, *, coma=(0.55, 1.0, 0.7), ion: float = 1.0, dust: float = 0.8,
          angle: float = -25, size: float = 1.0, fragments: int = 0) -> np.ndarray:
    img = space(w, h, seed, stars=1.0)
    hx, hy = w * 0.68, h * 0.42
    x, y = grid(w, h, hx, hy, w * 0.01 * size)
    a = np.radians(angle)
    along = -(x * np.cos(a) + y * np.sin(a))         # away from the sun, to the lower left
    across = -x * np.sin(a) + y * np.cos(a)
    if dust:
        bend = across - 0.004 * along ** 2
        tail = np.exp(-(bend / (1.5 + along * 0.22)) ** 2) * (along > 0) * np.exp(-along / 55)
        streak = 0.8 + 0.4 * noise2(w, h, w / 30, seed, 3, coarse=2)
        add(img, tail * dust * 0.7 * streak, (1.0, 0.92, 0.78))
    if ion:
        straight = across + 0.001 * along ** 2
        rays = 0.6 + 0.8 * value_noise3(np.stack([straight * 0.6, along * 0.02, straight * 0], -1), seed + 2)
        tail = np.exp(-(straight / (0.8 + along * 0.05)) ** 2) * (along > 0) * np.exp(-along / 80)
        add(img, tail * ion * 0.8 * rays, (0.45, 0.65, 1.0))
    if fragments:
        r = np.random.default_rng(seed)
        for k in range(fragments):
            fx = w * (0.2 + 0.6 * k / fragments)
            fy = h * (0.55 - 0.2 * k / fragments) + r.normal(0, 3)
            add(img, glow(w, h, fx, fy, w * 0.006 * r.uniform(0.6, 1.4), 2.0) * 1.0, (1.0, 0.95, 0.85))
            add(img, glow(w, h, fx, fy, w * 0.02, 2.0) * 0.25, (0.9, 0.9, 1.0))
        return img
    add(img, glow(w, h, hx, hy, w * 0.05 * size, 2.0) * 0.7, coma)
    add(img, glow(w, h, hx, hy, w * 0.012 * size, 2.2) * 1.4, (1, 1, 0.95))
    return img
