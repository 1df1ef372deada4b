"""Resolves every picture name to its family and parameters."""
from __future__ import annotations

from . import inventory as inv

TABLES = [inv.PLANETS, inv.STARS, inv.DEEP_SKY, inv.BLACK_HOLES, inv.PHENOMENA, inv.SMALL_BODIES, inv.SPACECRAFT, inv.EXTRAS]


def moon_parents(records: list[dict]) -> dict[str, str]:
    """Parents of the moons by their place in the list, which runs by parent body."""
    moons = [r["id"] for r in records if r["category"] == "moons"]
    out, k = {}, 0
    for parent, count in inv.PARENT_COUNTS:
        for moon_id in moons[k:k + count]:
            out[moon_id] = parent
        k += count
    for moon_id in moons[k:]:
        out[moon_id] = "tno"
    return out


def recipe(name: str, record: dict | None, parents: dict[str, str]):
    for table in TABLES:
        if name in table:
            return table[name]
    if name in parents:
        from .facts import diameter_km
        family, params = inv.moon_recipe(name, parents[name], diameter_km(record["facts"]) if record else None)
        if name in inv.SMALL_PNG_MOONS:
            params = {**params, "size": (210, 240) if name == "anthe" else (320, 240)}
        elif name in inv.GREY_MOONS or (parents[name] in ("jupiter", "saturn") and name.startswith("s20")):
            params = {**params, "size": (400, 280)}
        return family, params
    raise KeyError(f"no picture recipe for {name!r}")
