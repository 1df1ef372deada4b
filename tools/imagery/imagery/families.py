"""One function per family of picture. Each takes the picture's parameters and
the record's facts and returns the finished picture at its output size."""
from __future__ import annotations

import math

import numpy as np
from PIL import Image

from . import facts as fact
from .bodies import Body, banded, draw_body, draw_rings, mapped, ring_profile, rocky, sample_equirect, texture
from .canvas import (SUPERSAMPLE, add, blur, dots, fbm3, glow, grid, noise2, reduce, rng, seed_of, smoothstep,
                     space, star_field, to_pil)
from .charts import chart
from .craft import spacecraft_plate
from .phenomena import (black_hole, comet, distant_galaxies, galaxy_cluster, neutron_star, quasar,
                        remnant_shell, ring_image, _elliptical)
from .photos import galactic_panorama, photo
from .stars import draw_star, surface_colour

W, H = 640, 440


def _size(p):
    w, h = p.get("size", (W, H))
    return w, h, w * SUPERSAMPLE, h * SUPERSAMPLE


# --- planets, moons, small bodies ------------------------------------------------

def _surface(p, seed):
    if "texture" in p:
        return mapped(p["texture"], relief=p.get("relief", 0.0), gain=p.get("gain", 1.0))
    if "bands" in p:
        return banded(seed, p["bands"], turbulence=p.get("turbulence", 0.25), bands=p.get("band_count", 9), storms=p.get("storms", 0))
    base = p.get("colour", (0.6, 0.58, 0.55))
    dark = p.get("dark", tuple(c * 0.45 for c in base))
    return rocky(seed, base, dark, craters=p.get("craters", 35), crater_size=p.get("crater_size", 0.16),
                 mottling=p.get("mottling", 0.5), frequency=p.get("frequency", 2.5))


def body(name, p, facts):
    """A world seen whole: surface map or procedural ground, lit from one side."""
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    img = space(sw, sh, seed, stars=p.get("stars", 0.8))
    if p.get("sun"):
        kx, ky, kr, kt = p["sun"]
        draw_star(img, (kx * sw, ky * sh), kr * sh, kt, seed + 1, cell_scale=8, contrast=0.1)
    if p.get("parent"):
        tex, px, py, pr = p["parent"]
        parent = {"texture": tex} if tex.endswith(".png") else p["parent_params"]
        pbody = Body(_surface(parent, seed + 3), pr * sh, (px * sw, py * sh), light=p.get("light", (-0.6, 0.35, 0.72)),
                     limb=0.35, ambient=0.0, tilt=20 if p.get("parent_rings") else 0)
        if p.get("parent_rings"):
            prof = ring_profile("saturn_rings_radial.png")
            draw_rings(img, pbody.centre, pbody.radius, prof, 1.24, 2.27, 20, 0, pbody.light, front=False, gain=2.0)
            draw_body(img, pbody)
            draw_rings(img, pbody.centre, pbody.radius, prof, 1.24, 2.27, 20, 0, pbody.light, front=True, gain=2.0)
        else:
            draw_body(img, pbody)
        img *= 0.8
    r = p.get("radius", 0.4) * sh
    c = (sw * p.get("x", 0.5), sh * p.get("y", 0.5))
    glow_colour = p.get("glow")
    if glow_colour:
        add(img, glow(sw, sh, c[0], c[1], r * 1.15, 3.0) * 0.5, glow_colour)
    bodyspec = Body(
        _surface(p, seed), r, c, light=p.get("light", (-0.6, 0.35, 0.72)), tilt=p.get("tilt", 12), spin=p.get("spin", 0),
        roll=p.get("roll", 0), limb=p.get("limb", 0.0), regolith=p.get("regolith", 0.0), bump=p.get("bump", 0.0),
        atmosphere=p.get("atmosphere"), lumps=p.get("lumps", 0.0), stretch=p.get("stretch", (1.0, 1.0)), seed=seed,
        ambient=p.get("ambient", 0.015), night=_night(p.get("night"), seed))
    if p.get("rings"):
        prof, inner, outer, opening, gain = p["rings"]
        profile = ring_profile(prof)
        draw_rings(img, c, r, profile, inner, outer, opening, p.get("roll", 0), bodyspec.light, front=False, gain=gain)
        draw_body(img, bodyspec)
        draw_rings(img, c, r, profile, inner, outer, opening, p.get("roll", 0), bodyspec.light, front=True, gain=gain)
    else:
        draw_body(img, bodyspec)
    if p.get("clouds"):
        _clouds(img, bodyspec, p["clouds"], seed)
    if p.get("companion_body"):
        q = dict(p["companion_body"])
        cb = Body(_surface(q, seed + 9), q["radius"] * sh, (q["x"] * sw, q["y"] * sh), light=bodyspec.light,
                  regolith=q.get("regolith", 0.6), bump=q.get("bump", 1.0), lumps=q.get("lumps", 0.1), seed=seed + 9)
        draw_body(img, cb)
    for k, (tx, ty, tr) in enumerate(p.get("transits", [])):
        add(img, glow(sw, sh, tx * sw, ty * sh, tr * sh * 1.1, 8) * -2, (1, 1, 1))
        img[:] = np.clip(img, 0, None)
    return reduce(img, w, h)


def _night(kind, seed):
    if kind == "lava":
        def lava(pts, albedo):
            cracks = 1 - np.abs(fbm3(pts * 4, seed + 21, 5) - 0.5) * 2
            return (smoothstep(0.86, 0.97, cracks) * 1.3)[:, None] * np.array([1.0, 0.42, 0.08], np.float32)
        return lava
    if kind == "ember":
        def ember(pts, albedo):
            return np.full((len(pts), 3), 0.0, np.float32) + np.array([0.22, 0.05, 0.02], np.float32)
        return ember
    return None


def _clouds(img, b: Body, density, seed):
    """A second, whiter shell of cloud over the surface just drawn: from a cloud
    map where one is named, else swirling procedural cloud of the given density."""
    if isinstance(density, str):
        cloud_map = texture(density)

        def surface(pts):
            return np.ones((len(pts), 3), np.float32), sample_equirect(cloud_map, pts).mean(1) * 1.1
    else:
        def surface(pts):
            n = fbm3(pts * np.array([3, 6, 3], np.float32), seed + 40, 6)
            return np.ones((len(pts), 3), np.float32), smoothstep(0.52 - density * 0.15, 0.75, n)
    h, w = img.shape[:2]
    before = img.copy()
    drift = 0 if isinstance(density, str) else 40
    cloud_b = Body(surface, b.radius, b.centre, light=b.light, tilt=b.tilt, spin=b.spin + drift, roll=b.roll, seed=b.seed, ambient=0.0)
    # Render the cloud shading, then blend it by its own alpha.
    shade = np.zeros_like(img)
    draw_body(shade, cloud_b)
    alpha_b = Body(lambda pts: (np.repeat(surface(pts)[1][:, None], 3, 1), np.zeros(len(pts), np.float32)),
                   b.radius, b.centre, light=(0, 0, 1), tilt=b.tilt, spin=b.spin + drift, roll=b.roll, seed=b.seed, ambient=0.0)
    alpha = np.zeros_like(img)
    draw_body(alpha, alpha_b)
    a = np.clip(alpha[..., :1] * 1.3, 0, 0.9)
    img[:] = before * (1 - a) + shade * a


def pair(name, p, facts):
    """Two bodies side by side: binary worlds or a contact pair."""
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    img = space(sw, sh, seed)
    for k, q in enumerate(p["bodies"]):
        draw_body(img, Body(_surface(q, seed + k), q["radius"] * sh, (q["x"] * sw, q["y"] * sh),
                            regolith=q.get("regolith", 0.6), bump=q.get("bump", 1.0), lumps=q.get("lumps", 0.06),
                            stretch=q.get("stretch", (1, 1)), seed=seed + k, tilt=10))
    return reduce(img, w, h)


def moonlets(name, p, facts):
    """Saturn's rings seen from just above: bands of ring particles and a propeller."""
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    img = space(sw, sh, seed, stars=0.4)
    profile = ring_profile("saturn_rings_radial.png")
    x, y = grid(sw, sh, sw / 2, -sh * 1.4, sh)
    r = np.sqrt(x * x + y * y)
    t = np.clip((r - 1.45) / 1.1, 0, 0.999)
    rgba = profile[(t * (len(profile) - 1)).astype(int)]
    grain = 0.85 + 0.3 * noise2(sw, sh, 3, seed, 2)
    img[:] = img * (1 - rgba[..., 3:] ) + rgba[..., :3] * 1.9 * rgba[..., 3:] * grain[..., None]
    px, py = sw * 0.55, sh * 0.55
    gx, gy = grid(sw, sh, px, py, sh * 0.03)
    wake = np.exp(-((gy - 0.25 * np.tanh(gx / 3) * 3) ** 2) / 0.6) * np.exp(-np.abs(gx) / 6)
    img *= (1 - np.clip(wake * 0.8, 0, 0.8))[..., None]
    add(img, glow(sw, sh, px, py, sh * 0.008, 3.0), (1.0, 0.95, 0.85))
    return reduce(img, w, h)


# --- stars --------------------------------------------------------------------------

def star_radius_fraction(solar: float) -> float:
    """Disc size in the frame grows with the logarithm of the real size, so a white
    dwarf is a bright bead and a hypergiant fills the picture."""
    return min(0.62, 0.1 + 0.08 * math.log10(max(solar, 0.004) / 0.005))


def star(name, p, facts):
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    kelvin = fact.kelvin(facts) or p["kelvin"]
    solar = fact.solar_diameters(facts) or p["solar"]
    img = space(sw, sh, seed, stars=0.7)
    if p.get("nebula"):
        _bipolar(img, seed, p["nebula"], sh * 0.42)
    r = star_radius_fraction(solar) * sh * p.get("scale", 1.0)
    giant = solar > 20
    cells = 3.5 if giant else (9 if solar > 2 else 18)
    contrast = 0.32 if giant else 0.12
    if p.get("cluster"):
        r2 = rng(name, "cluster")
        for _ in range(p["cluster"]):
            draw_star(img, (r2.uniform(0.05, 0.95) * sw, r2.uniform(0.05, 0.95) * sh), r2.uniform(4, 12) * SUPERSAMPLE,
                      r2.choice([30000, 25000, 18000, 9000]), seed, cell_scale=5, contrast=0.05, halo=1.5)
    if p.get("companion"):
        ck, cr, cx, cy = p["companion"]
        draw_star(img, (cx * sw, cy * sh), star_radius_fraction(cr) * sh, ck, seed + 7, cell_scale=10, contrast=0.1)
    draw_star(img, (sw * p.get("x", 0.5), sh * p.get("y", 0.5)), r, kelvin, seed, cell_scale=cells, contrast=contrast,
              spots=p.get("spots", 2 if kelvin < 4200 and not giant else 0), oblate=p.get("oblate", 1.0),
              saturation=p.get("saturation", 1.0))
    if p.get("prominences"):
        _prominences(img, seed, sw * p.get("x", 0.5), sh * p.get("y", 0.5), r)
    if p.get("disc"):
        _debris_ring(img, seed, sw / 2, sh / 2, r * p["disc"])
    for tx, ty, tr in p.get("transits", []):
        d = np.sqrt(((grid(sw, sh, tx * sw, ty * sh, tr * sh))[0]) ** 2 + (grid(sw, sh, tx * sw, ty * sh, tr * sh)[1]) ** 2)
        img *= smoothstep(0.9, 1.05, d)[..., None]
    return reduce(img, w, h)


def _bipolar(img, seed, colour, size):
    h, w = img.shape[:2]
    x, y = grid(w, h, w / 2, h / 2, size)
    a = np.radians(-35)
    u, v = x * np.cos(a) + y * np.sin(a), -x * np.sin(a) + y * np.cos(a)
    lobes = np.exp(-((np.abs(u) - 0.55) ** 2) / 0.09 - (v ** 2) / (0.05 + 0.25 * np.abs(u)))
    tex = 0.6 + 0.8 * noise2(w, h, size * 0.2, seed, 5, coarse=2)
    add(img, lobes * tex * 0.9, colour)


def _prominences(img, seed, cx, cy, radius):
    """Loops of hot gas standing off the limb, glowing red as in hydrogen-alpha."""
    h, w = img.shape[:2]
    x, y = grid(w, h, cx, cy, radius)
    rho = np.sqrt(x * x + y * y)
    ang = np.arctan2(y, x)
    r = np.random.default_rng(seed + 31)
    layer = np.zeros((h, w), np.float32)
    wisps = noise2(w, h, radius * 0.05, seed + 32, 4, coarse=2)
    for centre in r.uniform(-np.pi, np.pi, 5):
        width = r.uniform(0.04, 0.09)
        height = r.uniform(0.03, 0.07)
        d = np.angle(np.exp(1j * (ang - centre))) / width       # -1..1 across the plume's foot
        top = 1 + height * np.sqrt(np.clip(1 - d * d, 0, 1))
        layer += smoothstep(top, top - height * 0.8, rho) * (np.abs(d) < 1) * (rho > 0.995)
    layer = blur(layer * (0.4 + wisps), radius * 0.004)
    add(img, layer * 0.7, (1.0, 0.32, 0.18))


def _debris_ring(img, seed, cx, cy, radius):
    h, w = img.shape[:2]
    x, y = grid(w, h, cx, cy, radius)
    rr = np.sqrt(x * x + (y / 0.35) ** 2)
    ring = np.exp(-((rr - 1) / 0.12) ** 2) * (0.6 + 0.6 * noise2(w, h, radius * 0.1, seed, 4, coarse=2))
    front = y > 0
    add(img, ring * (0.5 + 0.5 * front) * 0.45, (1.0, 0.8, 0.6))


def brown_dwarf(name, p, facts):
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    img = space(sw, sh, seed, stars=0.7)
    if p.get("primary"):
        kt, kx, ky, kr = p["primary"]
        draw_star(img, (kx * sw, ky * sh), kr * sh, kt, seed + 2, cell_scale=10, contrast=0.1)
    for k, (x, y, r) in enumerate(p.get("discs", [(0.5, 0.5, 0.36)])):
        c = (x * sw, y * sh)
        add(img, glow(sw, sh, c[0], c[1], r * sh * 1.1, 3.0) * 0.45 * p.get("heat", 1.0), p["glow"])
        draw_body(img, Body(banded(seed + k, p["bands"], turbulence=0.3, bands=p.get("band_count", 7)), r * sh, c,
                            light=(-0.5, 0.3, 0.8), limb=0.5, ambient=0.25, tilt=8))
    return reduce(img, w, h)


def brown_dwarf_frames(name, p, facts):
    """Two views a few hours apart, the cloud bands having moved on."""
    frames = []
    for k in range(2):
        q = dict(p)
        w, h, sw, sh = _size(q)
        seed = seed_of(name)
        img = space(sw, sh, seed, stars=0.6)
        c = (sw / 2, sh / 2)
        add(img, glow(sw, sh, c[0], c[1], 0.36 * sh * 1.1, 3.0) * (0.3 + 0.25 * k), p["glow"])
        draw_body(img, Body(banded(seed, p["bands"], turbulence=0.35, bands=7), 0.36 * sh, c, light=(-0.5, 0.3, 0.8),
                            limb=0.5, ambient=0.3 + 0.15 * k, spin=70 * k, tilt=8))
        frames.append(reduce(img, w, h))
    return frames


def sky(name, p, facts):
    w, h, sw, sh = _size(p)
    img = chart(sw, sh, p["constellation"], seed_of(name), figure=p.get("figure", True), highlight=tuple(p.get("highlight", ())),
                photographic=p.get("photographic", False), zoom=p.get("zoom", 1.0), centre=p.get("centre"),
                limit=p.get("limit", 5.0))
    return reduce(img, w, h)


# --- photographs ---------------------------------------------------------------------

def photograph(name, p, facts):
    img, w, h = photo(p["file"], zoom=p.get("zoom", 1.0), centre=p.get("centre", (0.5, 0.5)),
                      black=p.get("black", 0.0), gain=p.get("gain", 1.0), gamma=p.get("gamma", 1.0),
                      max_width=p.get("max_width", 760), aspect=p.get("aspect", 760 / 520))
    return to_pil(img)


def milky_way(name, p, facts):
    w, h = p.get("size", (760, 320))
    img = galactic_panorama(w, h, p.get("half_l", 50), p.get("half_b", 21))
    img = np.clip((img - 0.05) * p.get("gain", 1.35), 0, 1) ** 0.95
    return to_pil(img)


# --- phenomena ---------------------------------------------------------------------

def hole(name, p, facts):
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    if p.get("ring"):
        img = ring_image(sw, sh, seed, size=sh * 0.3, bright_angle=p.get("bright_angle", 100))
    else:
        comp = p.get("companion")
        if comp:
            kt, kr, kx, ky = comp
            comp = (kt, kr * sh, (kx * sw, ky * sh))
        # Viewing angle and tilt differ per hole unless the table fixes them.
        r = rng(name, "view")
        img = black_hole(sw, sh, seed, size=sh * p.get("shadow", float(r.uniform(0.1, 0.13))), hot=p.get("hot", 9000),
                         incline=p.get("incline", float(r.uniform(66, 84))), disc_outer=p.get("disc", 5.5),
                         jets=p.get("jets", 0.0), companion=comp, dormant=p.get("dormant", False),
                         tilt=p.get("tilt", float(r.uniform(-16, 16))), brightness=p.get("brightness", 1.0))
    return reduce(img, w, h)


def pulsar(name, p, facts):
    w, h, sw, sh = _size(p)
    img = neutron_star(sw, sh, seed_of(name), size=sh * p.get("core", 0.035), axis_tilt=p.get("tilt", 25), beams=p.get("beams", 1.0),
                       field_lines=p.get("lines", 7), field_colour=p.get("field", (0.45, 0.7, 1.0)),
                       beam_colour=p.get("beam", (0.7, 0.85, 1.0)), flare=p.get("flare", 0.0), nebula=p.get("nebula", 0.0))
    return reduce(img, w, h)


def quasar_(name, p, facts):
    w, h, sw, sh = _size(p)
    img = quasar(sw, sh, seed_of(name), size=sh * p.get("core", 0.05), jets=p.get("jets", (1, 1)), angle=p.get("angle", 30),
                 redshift=p.get("redshift", 0), host=p.get("host", 1.0), lensed_images=p.get("images", 1),
                 deep_field=p.get("deep", False))
    return reduce(img, w, h)


def shell(name, p, facts):
    w, h, sw, sh = _size(p)
    img = remnant_shell(sw, sh, seed_of(name), radius=sh * p.get("radius", 0.38), colours=p.get("colours", ((1.0, 0.3, 0.2), (0.3, 0.8, 0.5), (0.35, 0.5, 1.0))),
                        thickness=p.get("thickness", 0.12), lopsided=p.get("lopsided", 0.3), bright_side=p.get("bright_side", 0),
                        interior=p.get("interior", 0.3), filaments=p.get("filaments", 1.0))
    return reduce(img, w, h)


def rings_1987a(name, p, facts):
    """The remnant of 1987A: a necklace of hot spots and two faint outer loops."""
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    img = space(sw, sh, seed, stars=0.9)
    x, y = grid(sw, sh, sw / 2, sh / 2, sh * 0.2)
    a = np.radians(-10)
    u, v = x * np.cos(a) + y * np.sin(a), -x * np.sin(a) + y * np.cos(a)
    for dy, scale, strength in ((0, 1.0, 1.0), (-0.9, 2.2, 0.35), (0.9, 2.2, 0.35)):
        rr = np.sqrt((u / scale) ** 2 + ((v - dy * 1.1) / (0.42 * scale)) ** 2)
        ring = np.exp(-((rr - 1) / 0.05) ** 2) * strength
        add(img, ring * 0.6, (1.0, 0.45, 0.4))
    ang = np.arctan2(v / 0.42, u)
    spots = np.exp(-((np.sqrt(u ** 2 + (v / 0.42) ** 2) - 1) / 0.07) ** 2) * (0.5 + 0.5 * np.cos(ang * 14)) ** 8
    add(img, spots * 1.6, (1.0, 0.9, 0.75))
    add(img, glow(sw, sh, sw / 2, sh / 2, sh * 0.05, 2.2) * 0.8, (0.9, 0.4, 0.5))
    add(img, glow(sw, sh, sw * 0.2, sh * 0.25, sh * 0.01, 2.2) * 1.2, (0.85, 0.9, 1.0))
    add(img, glow(sw, sh, sw * 0.78, sh * 0.7, sh * 0.008, 2.2) * 1.0, (0.85, 0.9, 1.0))
    return reduce(img, w, h)


def bipolar_nebula(name, p, facts):
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    img = space(sw, sh, seed, stars=0.7)
    _bipolar(img, seed, p.get("colour", (0.45, 0.6, 1.0)), sh * 0.5)
    add(img, glow(sw, sh, sw / 2, sh / 2, sh * 0.015, 2.2) * 1.5, (1.0, 0.95, 0.9))
    return reduce(img, w, h)


def comet_(name, p, facts):
    w, h, sw, sh = _size(p)
    img = comet(sw, sh, seed_of(name), coma=p.get("coma", (0.55, 1.0, 0.7)), ion=p.get("ion", 1.0), dust=p.get("dust", 0.8),
                angle=p.get("angle", -25), size=p.get("scale", 1.0), fragments=p.get("fragments", 0))
    return reduce(img, w, h)


def cluster_of_galaxies(name, p, facts):
    w, h, sw, sh = _size(p)
    img = galaxy_cluster(sw, sh, seed_of(name), members=p.get("members", 60), gas=p.get("gas"), dark_matter=p.get("dark"),
                         central=p.get("central", 1.0))
    return reduce(img, w, h)


def galaxy(name, p, facts):
    """An elliptical or spiral galaxy built from its light profile."""
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    img = space(sw, sh, seed, stars=0.6)
    kind = p.get("kind", "elliptical")
    if kind == "elliptical":
        # Globular clusters swarm around a giant elliptical.
        r = rng(name, "gc")
        d = np.abs(r.normal(0, 0.16, 260)) * sw
        a = r.uniform(0, 2 * np.pi, 260)
        dots(img, sw / 2 + np.cos(a) * d, sh / 2 + np.sin(a) * d * 0.8, SUPERSAMPLE * 0.8, (1, 0.9, 0.75), r.uniform(0.3, 0.8, 260))
        x, y = grid(sw, sh, sw / 2, sh / 2, sh * 0.12)
        u, v = x * 0.96 + y * 0.28, (-x * 0.28 + y * 0.96) / 0.85
        add(img, np.exp(-np.sqrt(u * u + v * v) ** 0.5 * 2.2) * 2.2, (1.0, 0.86, 0.65))
        if p.get("jet"):
            x, y = grid(sw, sh, sw / 2, sh / 2, sh)
            a = np.radians(-20)
            along, across = x * np.cos(a) + y * np.sin(a), -x * np.sin(a) + y * np.cos(a)
            jet = np.exp(-(across / 0.008) ** 2) * (along > 0) * (along < 0.28) * (0.5 + 0.8 * noise2(sw, sh, sh * 0.02, seed, 3, coarse=2))
            add(img, jet * 1.2, (0.55, 0.75, 1.0))
            add(img, blur(jet, 6) * 0.8, (0.4, 0.6, 1.0))
    else:
        x, y = grid(sw, sh, sw / 2, sh / 2, sh * 0.32)
        a = np.radians(p.get("angle", 20))
        u, v = x * np.cos(a) + y * np.sin(a), (-x * np.sin(a) + y * np.cos(a)) / p.get("incline", 0.6)
        r = np.sqrt(u * u + v * v)
        th = np.arctan2(v, u)
        bar = p.get("bar", 0.0)
        arms = 0.5 + 0.5 * np.cos(2 * (th - 1.8 * np.log(np.maximum(r, 0.05)) * 1.6))
        disc = np.exp(-r * 2.2) * (0.35 + 0.9 * arms ** 3) * (0.6 + 0.8 * noise2(sw, sh, sh * 0.05, seed, 5, coarse=2))
        add(img, disc * 1.1, (0.62, 0.72, 1.0))
        add(img, np.exp(-r * 6) * 1.2, (1.0, 0.85, 0.6))
        if bar:
            add(img, np.exp(-(u / 0.45) ** 2 - (v / 0.08) ** 2) * bar, (1.0, 0.85, 0.65))
        dust = smoothstep(0.6, 0.9, arms) * np.exp(-r * 1.5) * 0.5 * smoothstep(0.1, 0.3, r)
        img *= (1 - dust)[..., None]
    return reduce(img, w, h)


def deep_field(name, p, facts):
    """A compact red source among faint distant galaxies."""
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    img = distant_galaxies(sw, sh, seed, count=140)
    add(img, glow(sw, sh, sw / 2, sh / 2, sh * 0.03, 2.2) * 1.4, p.get("colour", (1.0, 0.35, 0.25)))
    add(img, glow(sw, sh, sw / 2, sh / 2, sh * 0.1, 2.0) * 0.25, p.get("colour", (1.0, 0.35, 0.25)))
    return reduce(img, w, h)


def craft(name, p, facts):
    w, h, sw, sh = _size(p)
    img = spacecraft_plate(sw, sh, p["kind"], p.get("opts", {}), p.get("target"), seed_of(name))
    return reduce(img, w, h)


def nebula_field(name, p, facts):
    """The star-forming region around a star: glowing gas, dark lanes, young stars."""
    w, h, sw, sh = _size(p)
    seed = seed_of(name)
    img = space(sw, sh, seed, stars=1.0)
    n = noise2(sw, sh, sw / 3, seed, 6, coarse=2)
    lanes = noise2(sw, sh, sw / 5, seed + 5, 5, coarse=2)
    add(img, smoothstep(0.35, 0.8, n) * 0.8, p.get("colour", (0.9, 0.3, 0.35)))
    img *= (1 - smoothstep(0.55, 0.75, lanes) * 0.8)[..., None]
    return img


FAMILIES = {
    "body": body, "pair": pair, "moonlets": moonlets, "star": star, "brown_dwarf": brown_dwarf,
    "brown_dwarf_frames": brown_dwarf_frames, "sky": sky, "photo": photograph, "milky_way": milky_way, "hole": hole, "pulsar": pulsar,
    "quasar": quasar_, "shell": shell, "sn1987a": rings_1987a, "bipolar": bipolar_nebula, "comet": comet_,
    "galaxy_cluster": cluster_of_galaxies, "galaxy": galaxy, "deep_field": deep_field, "craft": craft,
}
