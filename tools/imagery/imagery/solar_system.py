"""Radii, albedos and parents of named moons from stellarium-data's solar system file."""
from __future__ import annotations

import configparser
from functools import lru_cache

MAJOR = "/usr/share/stellarium/data/ssystem_major.ini"


@lru_cache(maxsize=None)
def bodies() -> dict[str, dict]:
    cp = configparser.ConfigParser(strict=False, interpolation=None, inline_comment_prefixes=("#",))
    cp.read(MAJOR, encoding="utf-8")
    out = {}
    for section in cp.sections():
        s = cp[section]
        try:
            out[section] = {
                "radius": float(s.get("radius", "0")),
                "albedo": float(s.get("albedo", "0.25")),
                "parent": s.get("parent", "Sun").lower(),
            }
        except ValueError:
            continue
    return out
