"""The image-credit table of the console, written as a TypeScript module. Ids,
names, licences and article pages are fixed content; the author of each row is
taken from what the generator actually ships for that id, so the credit stays
true when a picture's source changes."""
from __future__ import annotations

import os
from urllib.parse import quote

from . import inventory as inv
from .attribution import TEXTURE_CREDITS
from .photos import credits as photo_credits
from .plan import recipe

# (id, name, licence, encyclopedia article)
ROWS = [
    ("borisov", "2I/Borisov", "Public domain", "2I/Borisov"),
    ("40eridanib", "40 Eridani B", "CC BY-SA 3.0", "40 Eridani"),
    ("61cygni", "61 Cygni", "CC BY-SA 3.0", "61 Cygni"),
    ("akatsuki", "Akatsuki", "CC BY-SA 4.0", "Akatsuki (spacecraft)"),
    ("aldebaran", "Aldebaran", "CC BY-SA 3.0", "Aldebaran"),
    ("alnilam", "Alnilam", "CC BY-SA 3.0", "Alnilam"),
    ("antares", "Antares", "CC BY-SA 3.0", "Antares"),
    ("arcturus", "Arcturus", "CC BY 3.0", "Arcturus"),
    ("barnardsstar", "Barnard's Star", "Public domain", "Barnard's Star"),
    ("canopus", "Canopus", "Public domain", "Canopus"),
    ("cassini", "Cassini-Huygens", "Public domain", "Cassini–Huygens"),
    ("catseyenebula", "Cat's Eye Nebula", "CC BY 4.0", "Cat's Eye Nebula"),
    ("cobe", "COBE", "Public domain", "Cosmic Background Explorer"),
    ("swifttuttle", "Comet Swift-Tuttle", "Public domain", "Comet Swift–Tuttle"),
    ("dawn", "Dawn", "Public domain", "Dawn (spacecraft)"),
    ("deneb", "Deneb", "CC BY-SA 3.0", "Deneb"),
    ("gacrux", "Gacrux", "CC BY-SA 4.0", "Gacrux"),
    ("galileo", "Galileo", "Public domain", "Galileo (spacecraft)"),
    ("gj1214b", "GJ 1214b", "CC BY-SA 3.0", "GJ 1214 b"),
    ("hayabusa", "Hayabusa", "Public domain", "Hayabusa"),
    ("hipparcos", "Hipparcos", "CC BY-SA 3.0", "Hipparcos"),
    ("oumuamua", "\u02bbOumuamua", "Public domain", "\u02bbOumuamua"),
    ("integral", "INTEGRAL", "Public domain", "INTEGRAL"),
    ("juice", "JUICE", "CC BY-SA 3.0 igo", "Jupiter Icy Moons Explorer"),
    ("kapteynsstar", "Kapteyn's Star", "Public domain", "Kapteyn's Star"),
    ("lasuperba", "La Superba", "CC BY-SA 3.0", "Y Canum Venaticorum"),
    ("luhman16", "Luhman 16", "CC BY-SA 4.0", "Luhman 16"),
    ("messenger", "MESSENGER", "Public domain", "MESSENGER"),
    ("mira", "Mira", "CC BY 4.0", "Mira"),
    ("mucephei", "Mu Cephei", "CC BY-SA 3.0", "Mu Cephei"),
    ("romanspacetelescope", "Nancy Grace Roman Space Telescope", "Public domain", "Nancy Grace Roman Space Telescope"),
    ("swift", "Neil Gehrels Swift Observatory", "Public domain", "Neil Gehrels Swift Observatory"),
    ("nmlcygni", "NML Cygni", "CC BY 4.0", "NML Cygni"),
    ("parkersolarprobe", "Parker Solar Probe", "Public domain", "Parker Solar Probe"),
    ("pioneer11", "Pioneer 11", "Public domain", "Pioneer 11"),
    ("pollux", "Pollux", "CC BY-SA 3.0", "Pollux (star)"),
    ("procyona", "Procyon A", "Public domain", "Procyon"),
    ("procyonb", "Procyon B", "Public domain", "Procyon"),
    ("r136a1", "R136a1", "CC BY 4.0", "R136a1"),
    ("rhocassiopeiae", "Rho Cassiopeiae", "CC BY-SA 3.0", "Rho Cassiopeiae"),
    ("rigel", "Rigel", "CC BY-SA 3.0", "Rigel"),
    ("rosat", "ROSAT", "Public domain", "ROSAT"),
    ("siriusb", "Sirius B", "CC BY-SA 3.0", "Sirius"),
    ("spektrrg", "Spektr-RG", "CC BY 3.0 de", "Spektr-RG"),
    ("stardust", "Stardust", "Public domain", "Stardust (spacecraft)"),
    ("tauceti", "Tau Ceti", "CC BY-SA 3.0", "Tau Ceti"),
    ("teide1", "Teide 1", "CC BY-SA 4.0", "Teide 1"),
    ("tess", "TESS", "Public domain", "Transiting Exoplanet Survey Satellite"),
    ("uyscuti", "UY Scuti", "CC BY-SA 3.0", "UY Scuti"),
    ("vanmaanensstar", "Van Maanen's Star", "CC BY-SA 4.0", "Van Maanen's Star"),
    ("vycanismajoris", "VY Canis Majoris", "CC BY-SA 3.0", "VY Canis Majoris"),
    ("wise0855", "WISE 0855\u22120714", "CC BY-SA 4.0", "WISE 0855\u22120714"),
]


def author_of(name: str, by_id: dict, parents: dict) -> str:
    """Who made the picture that ships under this id, in a line."""
    source = inv.SAME_AS.get(name, name)
    family, params = recipe(source, by_id.get(source), parents)
    if family == "photo":
        c = photo_credits().get(params["file"], {})
        return f"{c.get('author') or 'Stellarium deep-sky set'} (photograph via Stellarium)"
    if family == "sky":
        return "Astrolume render from the Yale Bright Star Catalogue"
    maps = [m for m in (params.get("texture"), (params.get("target") + ".png") if params.get("target") else None) if m]
    if maps:
        return "Astrolume render; surface map: " + TEXTURE_CREDITS.get(maps[0], "Stellarium")
    return "Astrolume render from the catalogue's data"


def page_of(article: str) -> str:
    return "https://en.wikipedia.org/wiki/" + quote(article.replace(" ", "_"), safe="_()'/")


def ts_string(value: str) -> str:
    """A single-quoted TypeScript string literal; non-ASCII stays as UTF-8."""
    return "'" + value.replace("\\", "\\\\").replace("'", "\\'") + "'"


def write_credits_module(path: str, by_id: dict, parents: dict) -> None:
    lines = [
        "// Written by tools/imagery/generate.py from the pictures it ships: edit the",
        "// table there (tools/imagery/imagery/credits.py), not here.",
        "",
        "/** One entry of the image-credit list. */",
        "export interface CreditRow {",
        "  id: string;",
        "  name: string;",
        "  author: string;",
        "  license: string;",
        "  page: string;",
        "}",
        "",
        "/** The image credits, in the order the credit view lists them. */",
        "export const IMAGE_CREDITS: readonly CreditRow[] = Object.freeze([",
    ]
    for rid, name, licence, article in ROWS:
        row = {"id": rid, "name": name, "author": author_of(rid, by_id, parents), "license": licence, "page": page_of(article)}
        lines.append("  {")
        for key, value in row.items():
            lines.append(f"    {key}: {ts_string(value)},")
        lines.append("  },")
    lines += ["]);", ""]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
