"""What every picture is: for each of the 555 names, the family that draws it and
that family's parameters, plus the names that share one picture's bytes and the
file format each picture is stored in.

Facts from the catalogue (temperatures, sizes) take precedence inside the
families; the numbers here are what a picture falls back on.
"""
from __future__ import annotations

from .canvas import rng
from .solar_system import bodies

# --- shared pictures: the second name gets the first one's bytes ---------------------

SAME_AS = {
    "alphacentaurib": "alphacentauria", "rigel": "alnilam", "61cygni": "deneb", "procyonb": "procyona",
    "ross128": "wolf359", "gliese581": "k2141b", "55cancrie": "k2141b", "s2011j2": "leda",
    "s2007s2": "s2011j1", "s2003j3": "s2003j10", "suttungr": "surtur", "s20141301": "s20141302",
    "s20031301": "s20141302",
    "stars": "sun", "planets": "earth", "dwarfplanets": "pluto", "protoplanet": "vesta", "supernovae": "crab",
    "comets": "hale-bopp", "lunar": "apolllrv", "other": "nebulae",
}

# --- formats -----------------------------------------------------------------------

CONSTELLATION_CHARTS = {
    "aries": "Ari", "taurus": "Tau", "gemini": "Gem", "cancer": "Cnc", "leo": "Leo", "libra": "Lib",
    "scorpius": "Sco", "sagittarius": "Sgr", "capricorn": "Cap", "aquarius": "Aqr", "pisces": "Psc",
    "orionconst": "Ori", "ursamajor": "UMa", "cassiopeia": "Cas", "ursaminor": "UMi",
}
SMALL_PNG_MOONS = ["anthe", "methone", "pallene", "aegaeon", "polydeuces", "daphnis", "pan", "atlas", "telesto",
                   "calypso", "helene", "cupid", "mab", "perdita", "francisco", "margaret", "ferdinand", "trinculo",
                   "setebos", "stephano", "prospero", "s2009s1"]
GREY_MOONS = ["s2003j12", "s2003j16", "s2003j18", "s2003j19", "s2003j23", "s2003j4"]

FORMATS: dict[str, str] = {}
FORMATS.update({k: "png" for k in CONSTELLATION_CHARTS})
FORMATS.update({k: "png" for k in SMALL_PNG_MOONS})
FORMATS.update({"mars": "png", "zodiac": "png", "nonzodiac": "png"})
FORMATS.update({k: "jpeg-grey" for k in GREY_MOONS})
FORMATS.update({"nebulae": "jpeg-progressive", "milkyway": "jpeg-progressive"})
FORMATS.update({"earth": "webp", "betelgeuse": "webp", "terrestrial": "webp"})
FORMATS.update({"wise0855": "gif"})


def format_of(name: str) -> str:
    return FORMATS.get(SAME_AS.get(name, name), "jpeg")


# --- helpers to keep the table short --------------------------------------------

LIGHT = (-0.6, 0.35, 0.72)
GOLD_FOIL = (214, 160, 72)   # the lunar module's descent stage


def tex(name, **kw):
    p = {"texture": f"{name}.png", "radius": 0.42}
    p.update(kw)
    return ("body", p)


def rock(colour, **kw):
    p = {"colour": colour, "regolith": 0.6, "bump": 1.2, "radius": 0.4, "craters": 30}
    p.update(kw)
    return ("body", p)


def star(kelvin, solar, **kw):
    p = {"kelvin": kelvin, "solar": solar}
    p.update(kw)
    return ("star", p)


def photo(file, **kw):
    p = {"file": file}
    p.update(kw)
    return ("photo", p)


def craft(kind, target=None, **opts):
    return ("craft", {"kind": kind, "target": target, "opts": opts})


def hole(**kw):
    return ("hole", kw)


# --- planets ---------------------------------------------------------------------

PLANETS = {
    "mercury": tex("mercury", regolith=0.7, relief=0.6, bump=0.6),
    "venus": tex("venus", atmosphere=((1.0, 0.85, 0.55), 0.04), limb=0.25),
    "earth": tex("earth_cmap", clouds="earth-clouds.png", atmosphere=((0.45, 0.65, 1.0), 0.035), spin=200, tilt=18, size=(760, 520)),
    "mars": tex("mars", atmosphere=((0.95, 0.6, 0.45), 0.02), spin=40),
    "jupiter": tex("jupiter", limb=0.35, tilt=3),
    "saturn": tex("saturn", limb=0.3, tilt=22, radius=0.25, rings=("saturn_rings_radial.png", 1.24, 2.27, 22, 2.0)),
    "uranus": tex("uranus", limb=0.3, radius=0.34, rings=("uranus_rings.png", 1.6, 2.0, 60, 1.3), roll=80, gain=1.1),
    "neptune": tex("neptune", limb=0.35, radius=0.38, atmosphere=((0.4, 0.55, 1.0), 0.03)),
    "pluto": tex("pluto", regolith=0.5, relief=0.4, bump=0.5, spin=180, size=(760, 520)),
    "ceres": tex("ceres", regolith=0.7, relief=0.5, bump=0.8),
    "eris": tex("eris", regolith=0.4),
    "makemake": rock((0.86, 0.68, 0.55), craters=8, mottling=0.35, bump=0.4),
    "quaoar": rock((0.62, 0.42, 0.34), craters=14),
    "orcus": rock((0.62, 0.62, 0.64), craters=18),
    "gonggong": tex("2007OR10", regolith=0.4),
    "sedna": tex("sedna", regolith=0.4),
    "salacia": rock((0.42, 0.4, 0.4), craters=20),
    "varuna": rock((0.66, 0.5, 0.4), stretch=(1.45, 0.85), lumps=0.05, craters=18),
    "ixion": rock((0.64, 0.46, 0.36), craters=16),
    "2002ms4": rock((0.5, 0.48, 0.47), craters=25),
    "2003az84": rock((0.58, 0.56, 0.54), craters=20),
    "2004gv9": rock((0.6, 0.5, 0.44), craters=18),
    "2002aw197": rock((0.68, 0.44, 0.34), craters=14),
    "2013fy27": rock((0.56, 0.52, 0.5), craters=18),
    "varda": rock((0.7, 0.55, 0.45), craters=16),
    "huya": rock((0.66, 0.5, 0.42), craters=14),
    "chaos": rock((0.7, 0.45, 0.36), craters=14),
    "teharonhiawako": ("pair", {"bodies": [
        {"colour": (0.66, 0.48, 0.4), "radius": 0.22, "x": 0.38, "y": 0.48, "lumps": 0.08},
        {"colour": (0.6, 0.46, 0.4), "radius": 0.15, "x": 0.72, "y": 0.56, "lumps": 0.1}]}),
    "vesta": tex("vesta", regolith=0.7, relief=1.2, bump=1.0, lumps=0.06, stretch=(1.08, 0.95)),
    "pallas": rock((0.55, 0.55, 0.58), lumps=0.07, stretch=(1.1, 0.95), craters=45),
    # Ocean worlds: deep water, swirling cloud, a blue limb.
    "kepler22b": ("body", {"colour": (0.12, 0.3, 0.62), "dark": (0.03, 0.1, 0.3), "craters": 0, "mottling": 0.6,
                           "clouds": 0.7, "atmosphere": ((0.45, 0.65, 1.0), 0.04), "radius": 0.4}),
    "gj1214b": ("body", {"colour": (0.55, 0.68, 0.72), "dark": (0.3, 0.42, 0.5), "craters": 0, "mottling": 0.3,
                         "clouds": 0.9, "atmosphere": ((0.7, 0.85, 0.95), 0.08), "radius": 0.38,
                         "sun": (0.06, 0.12, 0.08, 3250)}),
    "proximab": ("body", {"colour": (0.15, 0.3, 0.5), "dark": (0.35, 0.2, 0.15), "craters": 0, "mottling": 0.9,
                          "clouds": 0.5, "atmosphere": ((0.8, 0.55, 0.45), 0.04), "radius": 0.36,
                          "sun": (0.92, 0.18, 0.12, 3042), "light": (0.75, 0.45, 0.5)}),
    "trappist1e": ("body", {"colour": (0.2, 0.35, 0.55), "dark": (0.45, 0.32, 0.25), "craters": 0, "mottling": 1.0,
                            "clouds": 0.4, "atmosphere": ((0.7, 0.6, 0.7), 0.035), "radius": 0.34,
                            "sun": (0.1, 0.85, 0.1, 2566), "light": (-0.7, -0.4, 0.55)}),
    # Lava worlds: black crust, glowing fissures on the night side and under the crust.
    "wasp12b": ("body", {"bands": [(0.55, 0.2, 0.08), (0.85, 0.45, 0.18), (0.95, 0.62, 0.3), (0.7, 0.3, 0.12)],
                         "stretch": (1.25, 0.95), "limb": 0.4, "glow": (1.0, 0.45, 0.15), "radius": 0.34,
                         "sun": (1.02, 0.5, 0.35, 6300), "light": (0.95, 0.05, 0.3), "night": "ember"}),
    "k2141b": ("body", {"colour": (0.3, 0.24, 0.2), "dark": (0.08, 0.06, 0.05), "craters": 6, "night": "lava",
                        "glow": (1.0, 0.35, 0.1), "radius": 0.34, "sun": (0.0, 0.0, 0.25, 4400), "light": (-0.75, -0.5, 0.3)}),
    "lhs3844b": ("body", {"colour": (0.32, 0.28, 0.26), "dark": (0.1, 0.09, 0.08), "craters": 25, "night": "lava",
                          "radius": 0.36, "sun": (1.0, 0.1, 0.15, 3036), "light": (0.8, 0.5, 0.3), "regolith": 0.5, "bump": 1.0}),
    "toi849b": ("body", {"colour": (0.4, 0.3, 0.25), "dark": (0.12, 0.08, 0.06), "craters": 10, "night": "lava",
                         "glow": (1.0, 0.4, 0.1), "radius": 0.4, "light": (0.7, 0.3, 0.6)}),
    "corot7b": ("body", {"colour": (0.36, 0.3, 0.26), "dark": (0.1, 0.07, 0.05), "craters": 12, "night": "lava",
                         "radius": 0.36, "sun": (-0.02, 0.9, 0.25, 5250), "light": (-0.6, -0.6, 0.45)}),
    "kepler10b": ("body", {"colour": (0.35, 0.32, 0.3), "dark": (0.12, 0.1, 0.09), "craters": 20, "night": "lava",
                           "radius": 0.36, "light": (-0.3, 0.6, 0.5), "bump": 1.0}),
    "psrj17191438b": ("body", {"colour": (0.22, 0.23, 0.26), "dark": (0.05, 0.05, 0.07), "craters": 4, "mottling": 0.8,
                               "atmosphere": ((0.5, 0.6, 1.0), 0.02), "radius": 0.34, "light": (0.5, 0.5, 0.6)}),
    "corot2b": ("body", {"colour": (0.45, 0.32, 0.28), "dark": (0.15, 0.08, 0.06), "craters": 14, "night": "lava",
                         "radius": 0.38, "sun": (0.95, 0.85, 0.22, 5600), "light": (0.6, -0.55, 0.45), "bump": 1.0}),
    "sitters68": ("body", {"bands": [(0.1, 0.1, 0.16), (0.16, 0.14, 0.22), (0.08, 0.08, 0.12)], "limb": 0.2,
                           "radius": 0.38, "light": (0.1, 0.95, 0.1), "ambient": 0.12, "stars": 1.2,
                           "atmosphere": ((0.35, 0.25, 0.6), 0.03)}),
}

# --- stars ----------------------------------------------------------------------

STARS = {
    "sun": star(5772, 1.0, spots=7, size=(1440, 810), scale=1.45, prominences=True, saturation=1.5),
    "betelgeuse": star(3600, 764, oblate=1.04, size=(760, 520)),
    "stephenson": star(3200, 2150, y=0.62),
    "polaris": star(6000, 46, companion=(6900, 1.4, 0.86, 0.22)),
    "antares": star(3660, 680, companion=(18500, 5.2, 0.88, 0.2)),
    "uyscuti": star(3365, 909, x=0.42),
    "vycanismajoris": star(3490, 1420, nebula=(0.6, 0.25, 0.15), scale=0.5),
    "alnilam": ("sky", {"constellation": "Ori", "figure": True, "photographic": True, "highlight": (1903, 1713), "limit": 6.2}),
    "deneb": ("sky", {"constellation": "Cyg", "figure": True, "photographic": True, "highlight": (7924, 8085), "limit": 6.2}),
    "aldebaran": star(3900, 45),
    "arcturus": star(4290, 25),
    "canopus": star(7400, 71),
    "pollux": star(4600, 9),
    "mira": star(3000, 350, oblate=1.15, x=0.42, scale=0.8, companion=(10000, 0.1, 0.86, 0.25)),
    "etacarinae": star(36000, 240, nebula=(1.0, 0.55, 0.3), scale=0.3),
    "rhocassiopeiae": star(6000, 636),
    "pistolstar": star(11800, 306, nebula=(0.9, 0.35, 0.45), scale=0.45),
    "r136a1": star(46000, 40, cluster=30, scale=0.7),
    "mucephei": star(3750, 1260, x=0.58, y=0.56),
    "nmlcygni": star(3250, 1640, nebula=(0.7, 0.25, 0.2), scale=0.5),
    "gacrux": star(3400, 84),
    "lasuperba": star(2650, 250),
    "westerlund126": star(3400, 1530, nebula=(0.75, 0.3, 0.2), scale=0.55),
    "proxima": star(3042, 0.154, spots=3),
    "sirius": star(9940, 1.71, companion=(25000, 0.008, 0.8, 0.3)),
    "alphacentauria": star(5790, 1.22, x=0.4, companion=(5260, 0.86, 0.78, 0.62)),
    "barnardsstar": star(3134, 0.196),
    "wolf359": star(2800, 0.16, spots=4),
    "siriusb": star(25000, 0.008, companion=(9940, 1.71, 0.12, 0.18)),
    "procyona": star(6530, 2.05, x=0.42, companion=(7740, 0.012, 0.8, 0.35)),
    "tauceti": star(5344, 0.79, disc=2.2),
    "epsiloneridani": star(5084, 0.74, disc=2.6),
    "vanmaanensstar": star(6220, 0.011),
    "luhman16": ("brown_dwarf", {"bands": [(0.55, 0.2, 0.12), (0.75, 0.35, 0.18), (0.45, 0.15, 0.1), (0.65, 0.28, 0.15)],
                                 "glow": (0.9, 0.3, 0.1), "discs": [(0.36, 0.5, 0.27), (0.72, 0.5, 0.23)]}),
    "wise0855": ("brown_dwarf_frames", {"bands": [(0.22, 0.08, 0.1), (0.35, 0.12, 0.14), (0.15, 0.05, 0.08), (0.28, 0.1, 0.12)],
                                        "glow": (0.55, 0.1, 0.12), "size": (480, 330)}),
    "teide1": ("brown_dwarf", {"bands": [(0.75, 0.25, 0.12), (0.9, 0.38, 0.16), (0.6, 0.18, 0.1)], "glow": (1.0, 0.3, 0.1),
                               "cluster": True}),
    "trappist1": star(2566, 0.12, transits=[(0.36, 0.52, 0.02), (0.6, 0.46, 0.022)]),
    "kapteynsstar": star(3570, 0.29),
    "40eridanib": star(16500, 0.014, companion=(3100, 0.3, 0.84, 0.26)),
    "gliese229b": ("brown_dwarf", {"bands": [(0.45, 0.16, 0.3), (0.6, 0.24, 0.38), (0.35, 0.12, 0.25)], "glow": (0.6, 0.15, 0.35),
                                   "primary": (3700, 0.1, 0.15, 0.12), "discs": [(0.55, 0.55, 0.3)]}),
}

# --- galaxies, clusters, nebulae, remnants: photographs where the data package has one ---

DEEP_SKY = {
    "milkyway": ("milky_way", {}),
    "andromeda": photo("m31.png", zoom=1.15),
    "blackeye": photo("m64.png", zoom=1.2),
    "whirlpool": photo("m51-vasey.png", zoom=1.3, centre=(0.5, 0.45)),
    "pinwheel": photo("m101-vasey.png", zoom=1.05),
    "m87": ("galaxy", {"kind": "elliptical", "jet": True}),
    "cigar": photo("m82-vasey.png", zoom=1.6),
    "sombrero": photo("m104.png", zoom=1.3),
    "centaurus": photo("n5128.png", zoom=1.15),
    "virgo": photo("virgo_cluster.png", zoom=2.2, centre=(0.5, 0.5)),
    "coma": photo("coma_cluster.png", zoom=1.6),
    "pleiades": photo("pleiades.png", zoom=1.1),
    "orioncluster": photo("m42.png", zoom=2.6, centre=(0.52, 0.45)),
    "hercules": photo("m13.png", zoom=1.5),
    "hyades": ("sky", {"constellation": "Tau", "figure": False, "photographic": True, "zoom": 2.4, "centre": (4.45, 16.5), "limit": 7}),
    "omegacentauri": photo("n5139.png", zoom=1.2),
    "beehive": photo("m44.png", zoom=1.1),
    "47tucanae": photo("n104.png", zoom=4.5, gain=1.2),
    "doublecluster": photo("n869-884spano.png", zoom=1.1, gain=1.8, black=0.04),
    "ringnebula": photo("m57dumont.png", zoom=1.5),
    "catseyenebula": photo("n6543.png", zoom=3.0, centre=(0.47, 0.47)),
    "veilnebula": photo("n6960.png", zoom=1.1),
    "rosettenebula": photo("n2244.png", zoom=1.05),
    "flamenebula": photo("ic434.png", zoom=2.4, centre=(0.52, 0.2)),
    "horsehead": photo("ic434.png", zoom=1.7, centre=(0.5, 0.5)),
    "orion": photo("m42.png", zoom=1.25, centre=(0.5, 0.45)),
    "crab": photo("m1dumont.png", zoom=1.35),
    "eagle": photo("m16.png", zoom=1.4),
    "carina": photo("etaCarinae.png", zoom=1.1),
    "helix": photo("n7293.png", zoom=1.1),
    "sn2004dj": photo("n2403-vasey.png", zoom=1.3),
    "boomerangnebula": ("bipolar", {"colour": (0.45, 0.6, 1.0)}),
    "bullet": ("galaxy_cluster", {"gas": [(0.38, 0.5, 0.09), (0.6, 0.52, 0.07)], "dark": [(0.3, 0.5, 0.08), (0.72, 0.5, 0.07)]}),
    "phoenix": hole(shadow=0.07, hot=7000, jets=0.9, disc=6.0, incline=74),
    "elgordo": ("galaxy_cluster", {"gas": [(0.45, 0.45, 0.16)], "dark": [(0.3, 0.4, 0.1), (0.65, 0.55, 0.1)], "members": 80}),
    "sagittariuscluster": ("galaxy_cluster", {"members": 45, "gas": [(0.5, 0.5, 0.2)]}),
}

# --- black holes -------------------------------------------------------------------

BLACK_HOLES = {
    "cygnus": hole(companion=(31000, 0.09, 0.84, 0.22), hot=14000),
    "gaia": hole(dormant=True, shadow=0.1, companion=(5850, 0.05, 0.8, 0.24)),
    "unicorn": hole(dormant=True, shadow=0.085, companion=(4500, 0.09, 0.76, 0.3)),
    "annihilator": hole(jets=0.8, hot=20000, companion=(25000, 0.05, 0.85, 0.75)),
    "gaiabh3": hole(dormant=True, shadow=0.11, companion=(5200, 0.05, 0.2, 0.25)),
    "cygnusx3": hole(companion=(60000, 0.06, 0.82, 0.3), hot=25000, jets=0.6),
    "lmcx1": hole(companion=(33000, 0.08, 0.15, 0.25), hot=16000),
    "lmcx3": hole(companion=(15000, 0.06, 0.85, 0.7), hot=14000, tilt=6),
    "m33x7": hole(companion=(35000, 0.1, 0.18, 0.75), hot=15000, tilt=10),
    "gaiabh2": hole(dormant=True, shadow=0.095, companion=(4600, 0.08, 0.78, 0.72)),
    "a062000": hole(companion=(4200, 0.05, 0.82, 0.24), hot=10000),
    "v404cygni": hole(companion=(4300, 0.07, 0.2, 0.22), hot=11000, jets=0.5),
    "groj0422": hole(companion=(3500, 0.04, 0.82, 0.72), hot=9000),
    "groj1655": hole(companion=(6300, 0.06, 0.8, 0.2), hot=12000, jets=0.6),
    "grs1915": hole(jets=1.2, hot=16000, companion=(4800, 0.05, 0.82, 0.76)),
    "gx3394": hole(hot=13000, jets=0.4, tilt=12),
    "xtej1650": hole(companion=(4500, 0.05, 0.2, 0.75), hot=11000),
    "xtej1118": hole(companion=(4000, 0.04, 0.84, 0.25), hot=8000, incline=70),
    "xtej1550": hole(jets=0.7, hot=12000, companion=(4500, 0.05, 0.15, 0.22)),
    "4u1543": hole(companion=(9000, 0.06, 0.82, 0.24), hot=12000),
    "grs1124": hole(companion=(4500, 0.05, 0.8, 0.7), hot=10000, tilt=-14),
    "grs1009": hole(companion=(5000, 0.05, 0.2, 0.72), hot=10000),
    "gs2000": hole(companion=(4500, 0.05, 0.82, 0.28), hot=9500, tilt=4),
    "sagittariusa": hole(ring=True, bright_angle=110),
    "gargantua": hole(shadow=0.12, hot=5500, disc=7.0, incline=84, tilt=0, brightness=1.3),
    "messier87": hole(ring=True, bright_angle=80),
    "ton618": hole(shadow=0.08, hot=8000, jets=1.2, disc=7, brightness=1.4),
    "abell2744qso1": ("deep_field", {"colour": (1.0, 0.3, 0.2)}),
}

# --- other phenomena ------------------------------------------------------------------

PHENOMENA = {
    "crabpulsar": ("pulsar", {"nebula": 1.0, "tilt": 30}),
    "vela": ("pulsar", {"nebula": 0.7, "tilt": -20, "lines": 6}),
    "psrb0943": ("pulsar", {"tilt": 15, "lines": 8, "beams": 1.2}),
    "psrj1748": ("pulsar", {"tilt": 40, "lines": 5, "beams": 1.4, "core": 0.03}),
    "sgr1806": ("pulsar", {"lines": 12, "field": (0.85, 0.4, 1.0), "beam": (0.9, 0.7, 1.0), "beams": 0.25, "flare": 1.4}),
    "sgr1900": ("pulsar", {"lines": 11, "field": (0.8, 0.35, 1.0), "beam": (0.85, 0.7, 1.0), "beams": 0.2, "flare": 1.0, "tilt": -30}),
    "sgr0525": ("pulsar", {"lines": 10, "field": (0.95, 0.45, 0.85), "beam": (1.0, 0.75, 0.95), "beams": 0.2, "flare": 0.8, "tilt": 50}),
    "4u0142": ("pulsar", {"lines": 10, "field": (0.7, 0.45, 1.0), "beam": (0.8, 0.75, 1.0), "beams": 0.3, "tilt": 10}),
    "sn1987a": ("sn1987a", {}),
    "sn1054": photo("m1dumont.png", zoom=1.1, centre=(0.5, 0.5)),  # its remnant is the Crab Nebula
    "tycho": ("shell", {"colours": ((0.95, 0.35, 0.25), (1.0, 0.85, 0.35), (0.3, 0.55, 1.0)), "lopsided": 0.25, "bright_side": 200}),
    "sn1006": ("shell", {"colours": ((0.55, 0.75, 1.0), (0.9, 0.95, 1.0), (0.9, 0.35, 0.3)), "lopsided": 0.85, "bright_side": 45, "interior": 0.15}),
    "kepler": ("shell", {"colours": ((0.9, 0.4, 0.3), (0.55, 0.6, 0.45), (0.4, 0.5, 0.9)), "lopsided": 0.6, "bright_side": 270}),
    "3c273": ("quasar", {"jets": (1.0, 0.0), "angle": 40}),
    "3c147": ("quasar", {"jets": (0.6, 0.5), "angle": -20, "core": 0.04}),
    "j0529": ("quasar", {"jets": (0.3, 0.3), "redshift": 0.6, "deep": True, "host": 0.5}),
    "oj287": ("quasar", {"jets": (0.9, 0.2), "angle": 75}),
    "apm08279": ("quasar", {"jets": (0.0, 0.0), "images": 3, "redshift": 0.5, "deep": True, "host": 0.0, "core": 0.035}),
    "ulas1120": ("quasar", {"jets": (0.0, 0.0), "redshift": 0.8, "deep": True, "host": 0.3, "core": 0.04}),
    "uhz1": ("quasar", {"jets": (0.0, 0.0), "redshift": 0.9, "deep": True, "host": 0.6, "core": 0.03}),
    "virgo_const": None,
}
del PHENOMENA["virgo_const"]
PHENOMENA.update({k: ("sky", {"constellation": v}) for k, v in CONSTELLATION_CHARTS.items()})

# --- comets and asteroids ----------------------------------------------------------

SMALL_BODIES = {
    "apophis": rock((0.55, 0.5, 0.46), lumps=0.1, stretch=(1.5, 0.85), craters=20, radius=0.34),
    "bennu": ("body", {"texture": "bennu.png", "regolith": 0.7, "bump": 1.0, "relief": 1.0, "radius": 0.38, "stretch": (1.05, 0.95), "lumps": 0.03}),
    "psyche": rock((0.62, 0.63, 0.66), dark=(0.3, 0.3, 0.33), lumps=0.08, stretch=(1.3, 0.9), craters=25, radius=0.36),
    "borisov": ("comet", {"coma": (0.75, 0.8, 1.0), "ion": 0.2, "dust": 0.5, "scale": 0.8}),
    "oumuamua": rock((0.55, 0.38, 0.3), dark=(0.25, 0.15, 0.12), stretch=(2.6, 0.5), lumps=0.05, craters=6, radius=0.17, roll=-18),
    "lovejoy": ("comet", {"coma": (0.45, 1.0, 0.6), "ion": 1.3, "dust": 0.3, "angle": -35}),
    "swifttuttle": ("comet", {"coma": (0.7, 0.95, 0.8), "ion": 0.8, "dust": 1.0, "angle": -15}),
    "halley": ("comet", {"coma": (0.9, 0.95, 1.0), "ion": 0.9, "dust": 1.0, "angle": -28}),
    "hale-bopp": ("comet", {"coma": (0.95, 0.95, 0.9), "ion": 1.3, "dust": 1.3, "angle": -30, "scale": 1.3}),
    "shoemaker-levy": ("comet", {"fragments": 21, "ion": 0, "dust": 0}),
    "hyakutake": ("comet", {"coma": (0.5, 1.0, 0.75), "ion": 1.6, "dust": 0.4, "angle": -12}),
    "churyumov-gerasimenko": ("pair", {"bodies": [
        {"colour": (0.36, 0.35, 0.34), "radius": 0.26, "x": 0.42, "y": 0.55, "lumps": 0.12, "stretch": (1.2, 0.95)},
        {"colour": (0.36, 0.35, 0.34), "radius": 0.18, "x": 0.62, "y": 0.36, "lumps": 0.12}]}),
}

# --- moons ---------------------------------------------------------------------------

MOON_TEXTURES = {"amalthea", "ariel", "callisto", "charon", "deimos", "dione", "enceladus", "epimetheus", "europa",
                 "ganymede", "hyperion", "iapetus", "io", "janus", "mimas", "miranda", "nereid", "oberon", "phobos",
                 "phoebe", "prometheus", "proteus", "rhea", "tethys", "titan", "titania", "triton", "umbriel",
                 "bianca", "dysnomia"}
PARENT_COUNTS = [("jupiter", 69), ("mars", 2), ("earth", 1), ("saturn", 65), ("uranus", 29), ("neptune", 17),
                 ("pluto", 5), ("haumea", 2), ("makemake", 1), ("eris", 1), ("asteroid", 8)]
PARENT_COLOURS = {
    "jupiter": (0.46, 0.4, 0.35), "saturn": (0.5, 0.46, 0.43), "uranus": (0.42, 0.41, 0.42), "neptune": (0.52, 0.5, 0.5),
    "pluto": (0.72, 0.72, 0.72), "haumea": (0.82, 0.82, 0.84), "makemake": (0.5, 0.48, 0.48), "eris": (0.55, 0.55, 0.56),
    "asteroid": (0.55, 0.52, 0.48), "tno": (0.55, 0.46, 0.42), "mars": (0.5, 0.45, 0.4), "earth": (0.6, 0.6, 0.6),
}
ICY_INNER_SATURN = {"pan", "daphnis", "atlas", "pandora", "aegaeon", "methone", "anthe", "pallene", "telesto", "calypso",
                    "helene", "polydeuces"}
PARENT_TEXTURES = {"jupiter": "jupiter.png", "saturn": "saturn.png", "uranus": "uranus.png", "neptune": "neptune.png",
                   "pluto": "pluto.png", "eris": "eris.png", "haumea": "haumea.png"}


def moon_recipe(moon_id: str, parent: str, diameter_km: float | None):
    """A moon by its parent and size: big moons round, small ones lumpy and
    stretched; the parent, where it is a planet, hangs dim in a corner."""
    r = rng(moon_id, "moon")
    known = bodies().get(moon_id)
    radius_km = (diameter_km / 2) if diameter_km else (known["radius"] if known else 2.5 + r.random() * 3)
    import math
    frac = min(0.42, max(0.2, 0.14 + 0.075 * math.log10(max(radius_km, 1))))
    p: dict = {"radius": frac, "regolith": 0.65, "bump": 1.3, "tilt": float(r.uniform(-10, 25)), "spin": float(r.uniform(0, 360))}
    if moon_id == "moon":
        p.update({"texture": "moon.png", "regolith": 0.8, "relief": 0.8, "bump": 0.6, "radius": 0.42, "spin": 0, "tilt": 0})
        return ("body", p)
    if moon_id in MOON_TEXTURES:
        p.update({"texture": f"{moon_id}.png", "relief": 0.6, "bump": 0.6, "radius": max(frac, 0.34)})
        if moon_id == "titan":
            p.update({"atmosphere": ((1.0, 0.65, 0.3), 0.06), "regolith": 0.0, "bump": 0, "limb": 0.3})
        if moon_id == "io":
            p.update({"regolith": 0.3})
    else:
        colour = PARENT_COLOURS.get(parent, PARENT_COLOURS["tno"])
        if moon_id in ICY_INNER_SATURN:
            colour = (0.86, 0.84, 0.8)
        # Brightness varies from moon to moon more than hue does.
        shift = r.uniform(-0.08, 0.08) + r.uniform(-0.02, 0.02, 3)
        colour = tuple(float(min(max(c + s, 0.05), 0.95)) for c, s in zip(colour, shift))
        p.update({"colour": colour, "craters": int(20 + r.integers(0, 40)), "crater_size": float(r.uniform(0.1, 0.22))})
    if radius_km < 150:
        p.update({"lumps": float(0.08 + 0.08 * r.random()), "stretch": (float(1.15 + 0.4 * r.random()), float(0.85 + 0.1 * r.random()))})
    elif radius_km < 400:
        p.update({"lumps": 0.03})
    if moon_id in ("pan", "atlas", "daphnis"):
        p.update({"stretch": (1.45, 0.8), "lumps": 0.05})
    # Light from a side chosen per moon, so a page of moons is not one picture
    # repeated; the parent sits on the lit side, where the light comes from.
    side = 1 if r.random() < 0.5 else -1
    p["light"] = (0.62 * side, float(r.uniform(-0.2, 0.5)), 0.7)
    if parent in PARENT_TEXTURES:
        view = r.random()
        if view < 0.45:
            # The parent's limb fills a corner behind the moon.
            p["parent"] = (PARENT_TEXTURES[parent], 0.5 + 0.62 * side, float(r.choice([-0.3, 1.3])), float(r.uniform(0.75, 1.0)))
        elif view < 0.85:
            # The parent whole, small and far behind.
            p["parent"] = (PARENT_TEXTURES[parent], 0.5 + 0.36 * side, float(r.uniform(0.2, 0.35)), float(r.uniform(0.1, 0.15)))
            if parent == "saturn":
                p["parent_rings"] = True
            p["x"] = 0.5 - 0.08 * side
    p["radius"] = max(p["radius"], 0.24)
    if "colour" in p:
        p["colour"] = tuple(min(c * 1.25, 0.95) for c in p["colour"])
    if parent == "asteroid" and moon_id != "dactyl":
        # The asteroid it circles, large and close, in a lower corner.
        p["companion_body"] = {"colour": (0.55, 0.53, 0.5), "radius": 0.42, "x": 0.5 + 0.5 * side, "y": 0.92,
                               "lumps": 0.05, "craters": 40}
        p["x"] = 0.5 - 0.1 * side
        p["y"] = 0.42
    if parent == "asteroid" and moon_id == "dactyl":
        p["parent"] = ("ida.png", 1.05, 0.95, 0.6)
        p["light"] = (0.62, 0.3, 0.7)
    return ("body", p)


# --- spacecraft ------------------------------------------------------------------------

SPACECRAFT = {
    "voyager1": craft("probe", "jupiter", dish=1.6), "voyager2": craft("probe", "neptune", dish=1.6),
    "apollo1": craft("capsule", None, service=0.2), "apollo4": craft("rocket", None, scale=1.05),
    "apollo5": craft("lander", "moon", finish=GOLD_FOIL), "apollo6": craft("rocket", None, scale=1.05),
    "apollo7": craft("capsule", "earthmap"), "apollo8": craft("capsule", "moon"),
    "apollo9": craft("lander", "earthmap", finish=GOLD_FOIL), "apollo10": craft("capsule", "moon", dish=1),
    "apollo11": craft("lander", "moon", finish=GOLD_FOIL), "apollo12": craft("lander", "moon", finish=GOLD_FOIL),
    "apollo13": craft("capsule", "moon", dish=1), "apollo14": craft("lander", "moon", finish=GOLD_FOIL),
    "apollo15": craft("rover", "moon", body="frame", wheels=4, size=1.1), "apollo16": craft("lander", "moon", finish=GOLD_FOIL),
    "apollo17": craft("rover", "moon", body="frame", wheels=4, size=1.1),
    "artemis1": craft("capsule", "moon", wings=1, foil=0), "artemis2": craft("capsule", "moon", wings=1),
    "artemis3": craft("rocket", "moon", boosters=1, orange=1, stages=[(3.0, 0.42), (0.9, 0.33)]),
    "artemis4": craft("station", "moon", scale=0.8), "artemis5": craft("capsule", "moon", wings=1, dish=1),
    "hubble": craft("telescope", "earthmap"), "jwst": craft("segmented"), "chandra": craft("telescope", None, length=5.0, radius=0.45),
    "euclid": craft("telescope", None, wings=0, foil=1, length=2.6), "nicer": craft("station", "earthmap", scale=0.8),
    "kepler": None, "tess": craft("telescope", "earthmap", length=1.8, radius=0.8, door=0),
    "spitzer": craft("telescope", None, length=2.8, radius=0.55, wings=0, foil=1),
    "gaia": None, "fermi": craft("probe", "earthmap", panels=2, dish=0, rtg=0, boom=0),
    "herschel": craft("sunshade", None, mirror=1), "planck": craft("sunshade", None),
    "wise": craft("telescope", "earthmap", length=2.0, radius=0.55), "comptongro": craft("probe", "earthmap", panels=2, dish=0.6, rtg=0),
    "xmmnewton": craft("telescope", None, length=5.5, radius=0.5), "hipparcos": craft("sunshade", None),
    "swift": craft("telescope", "earthmap", length=2.6), "nustar": craft("telescope", None, length=5.6, radius=0.3, wings=1),
    "galex": craft("telescope", "earthmap", length=1.8, radius=0.6), "iras": craft("telescope", "earthmap", length=2.2, radius=0.7, foil=1),
    "cobe": craft("sunshade", "earthmap"), "wmap": craft("sunshade", None, mirror=1),
    "soho": craft("probe", "sun", panels=2, dish=0.5, rtg=0, boom=0), "sdo": craft("probe", "sun", panels=2, dish=0.6, rtg=0, boom=0),
    "parkersolarprobe": craft("heatshield", "sun"), "romanspacetelescope": craft("telescope", None, length=2.6, radius=0.75),
    "integral": craft("telescope", "earthmap", length=2.4, radius=0.65), "rosat": craft("telescope", "earthmap", length=3.0, radius=0.55),
    "spektrrg": craft("telescope", None, length=2.2, radius=0.7, door=0), "hinode": craft("telescope", "sun", length=2.4, radius=0.5),
    "einsteinobservatory": craft("telescope", "earthmap", length=3.2, radius=0.6, wings=0),
    "cassini": craft("probe", "saturn", dish=1.4), "galileo": craft("probe", "jupiter", dish=1.2),
    "newhorizons": craft("probe", "pluto", dish=1.1, boom=0), "juno": craft("probe", "jupiter", panels=3, rtg=0, dish=0.8),
    "pioneer10": craft("probe", "jupiter", dish=1.3), "pioneer11": craft("probe", "saturn", dish=1.3),
    "mariner4": craft("probe", "mars", panels=1, rtg=0, dish=0.6), "mariner10": craft("probe", "mercury", panels=1, rtg=0, dish=0.6),
    "magellan": craft("probe", "venus", panels=1, rtg=0, dish=1.5), "messenger": craft("heatshield", "mercury"),
    "dawn": craft("probe", "vesta", panels=3, rtg=0, dish=0.9, boom=0), "rosetta": craft("probe", None, panels=3, rtg=0, dish=1.0),
    "viking1": craft("lander", "mars", ascent=0), "osirisrex": craft("probe", "bennu", panels=1, rtg=0, dish=0.9),
    "hayabusa": craft("probe", None, panels=2, rtg=0, dish=0.7, boom=0), "hayabusa2": craft("probe", None, panels=2, rtg=0, dish=0.8, boom=0),
    "lucy": craft("probe", None, panels=2, rtg=0, dish=1.1, boom=0), "bepicolombo": craft("probe", "mercury", panels=3, rtg=0, dish=0.7),
    "juice": craft("probe", "ganymede", panels=3, rtg=0, dish=1.0), "akatsuki": craft("probe", "venus", panels=1, rtg=0, dish=0.7, boom=0),
    "nearshoemaker": craft("probe", "eros", panels=2, rtg=0, dish=0.8, boom=0), "ulysses": craft("longboom", "sun"),
    "stardust": craft("probe", None, panels=1, rtg=0, dish=0.6), "iss": craft("station", "earthmap"),
    "sojourner": craft("rover", "mars", size=0.7, mast=0, arm=0), "spirit": craft("rover", "mars"),
    "opportunity": craft("rover", "mars"), "curiosity": craft("rover", "mars", rtg=1, deck=0, size=1.1),
    "perseverance": craft("rover", "mars", rtg=1, deck=0, size=1.1), "zhurong": craft("rover", "mars", size=0.95),
    "lunokhod1": craft("rover", "moon", body="tub", wheels=8), "lunokhod2": craft("rover", "moon", body="tub", wheels=8),
    "apolllrv": craft("rover", "moon", body="frame", wheels=4, size=1.1), "yutu": craft("rover", "moon", size=0.9),
    "yutu2": craft("rover", "moon", size=0.9), "pragyan": craft("rover", "moon", size=0.8, arm=0),
    "lev1": craft("hopper", "moon"), "minerva2": craft("hopper", None),
}
del SPACECRAFT["kepler"], SPACECRAFT["gaia"]   # their pictures are those of the supernova and the black hole

# --- the 57 pictures of sections and sub-classes ---------------------------------------

EXTRAS = {
    "active": ("quasar", {"jets": (1.0, 0.8), "angle": 60, "size": (760, 520)}),
    "apollo": craft("rocket", None, scale=1.05), "artemis": craft("rocket", "moon", boosters=1, orange=1, stages=[(3.0, 0.42), (0.9, 0.33)]),
    "asteroidrovers": craft("hopper", "bennu"), "asteroids": rock((0.55, 0.52, 0.5), lumps=0.12, stretch=(1.4, 0.85), craters=50),
    "background": ("sky", {"constellation": "Cyg", "figure": False, "photographic": True, "zoom": 1.6, "size": (225, 225), "limit": 7}),
    "barred": ("galaxy", {"kind": "spiral", "bar": 0.8, "incline": 0.7}),
    "blackholes": hole(shadow=0.11, hot=8000, disc=6.5, size=(760, 520)),
    "carbon": PLANETS["psrj17191438b"], "chthonian": PLANETS["corot2b"],
    "clusters": photo("m13.png", zoom=1.0, max_width=1024), "constellations": ("sky", {"constellation": "Ori", "size": (1024, 700)}),
    "dwarf": star(3300, 0.3, spots=3), "elliptical": ("galaxy", {"kind": "elliptical"}),
    "exoplanet": PLANETS["kepler22b"], "galaxies": photo("m31.png", zoom=1.0, max_width=1024),
    "galaxyclusters": photo("coma_cluster.png", zoom=1.0, max_width=1024), "gasgiants": tex("jupiter", limb=0.35, radius=0.45, spin=120),
    "icegiants": tex("neptune", limb=0.35, radius=0.45, spin=90), "intermediate-mass": hole(shadow=0.08, hot=11000, companion=(20000, 0.04, 0.2, 0.2)),
    "irregular": photo("n4449.png", zoom=1.2), "kepler452b": ("body", {"colour": (0.35, 0.45, 0.3), "dark": (0.1, 0.2, 0.35), "craters": 0, "mottling": 1.0, "clouds": 0.6, "atmosphere": ((0.5, 0.65, 1.0), 0.04), "radius": 0.4}),
    "lava": PLANETS["toi849b"], "lenticular": photo("n3115.png", zoom=1.2),
    "magnetars": PHENOMENA["sgr1806"], "marsrovers": craft("rover", "mars", rtg=1, deck=0, size=1.2),
    "micro-primordial": hole(dormant=True, shadow=0.04), "moonrovers": craft("rover", "moon", body="tub", wheels=8),
    "moons": ("body", {"texture": "moon.png", "regolith": 0.8, "relief": 0.8, "bump": 0.6, "radius": 0.42, "spin": 180, "size": (1024, 700)}),
    "nebulae": photo("m42.png", zoom=1.0, max_width=1024, aspect=1024 / 737),
    "nonzodiac": ("sky", {"constellation": "UMa", "size": (1024, 700)}),
    "ocean": PLANETS["kepler22b"][:1] + ({**PLANETS["kepler22b"][1], "spin": 120},),
    "primary": star(5800, 1.1),
    "pulsars": PHENOMENA["crabpulsar"][:1] + ({**PHENOMENA["crabpulsar"][1], "tilt": -15},),
    "quasars": ("quasar", {"jets": (1.0, 1.0), "angle": 10}),
    "rogue": PLANETS["sitters68"][:1] + ({**PLANETS["sitters68"][1], "spin": 90},),
    "rovers": craft("rover", "mars"), "smaller": rock((0.6, 0.58, 0.55), lumps=0.14, stretch=(1.3, 0.9)),
    "spacecrafts": craft("probe", "saturn", dish=1.5), "spiral": photo("m51-vasey.png", zoom=1.0, max_width=1024),
    "starclusters": photo("pleiades.png", zoom=1.0, max_width=1024), "stellar-mass": hole(companion=(28000, 0.08, 0.82, 0.25), size=(760, 520)),
    "supermassive": hole(shadow=0.09, hot=6500, jets=1.0, disc=7.0, size=(760, 520)), "telescopes": craft("telescope", "earthmap"),
    "terrestrial": ("terrestrial_row", {}), "unbarred": photo("m64.png", zoom=1.0), "voyagers": craft("probe", None, dish=1.8),
    "zodiac": ("sky", {"constellation": "Sco", "size": (1024, 700)}), "splash": ("splash", {}),
}

# The pictures of sections and sub-classes (and the title card and backdrop):
# those in EXTRAS are drawn, the rest are copies listed in SAME_AS.
OTHER_NAMES = tuple(sorted(set(EXTRAS) | {k for k in SAME_AS if k in {
    "stars", "planets", "dwarfplanets", "protoplanet", "supernovae", "comets", "lunar", "other"}}))
