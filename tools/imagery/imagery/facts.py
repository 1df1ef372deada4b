"""Numbers read from a record's key facts, where the article gives them; the
pictures fall back to their own table for records whose text says nothing usable."""
from __future__ import annotations

import re


def _fact(facts: list[dict], *labels: str) -> str | None:
    for fact in facts:
        for label in labels:
            if fact.get("label", "").lower() == label.lower():
                return fact.get("value", "")
    return None


def _number(text: str) -> float | None:
    m = re.search(r"(\d[\d,]*(?:\.\d+)?)", text)
    return float(m.group(1).replace(",", "")) if m else None


def kelvin(facts: list[dict]) -> float | None:
    """Surface temperature in kelvin from a value such as "3,042K" or "5,500 °C"."""
    text = _fact(facts, "Surface temperature", "Average surface temperature", "Temperature")
    if not text:
        return None
    value = _number(text)
    if value is None:
        return None
    if "°C" in text or "° C" in text:
        return value + 273.15
    if "K" in text:
        return value
    return None


def diameter_km(facts: list[dict]) -> float | None:
    """Diameter in kilometres from values such as "43 km" or "1,188 km (a third of ...)"."""
    text = _fact(facts, "Diameter", "Nucleus diameter", "Size")
    if not text or "km" not in text:
        return None
    value = _number(text)
    if value is None:
        return None
    return value


def solar_diameters(facts: list[dict]) -> float | None:
    """A star's size in Suns from "(15% of the Sun)" or "764 times the Sun"."""
    text = _fact(facts, "Diameter", "Radius")
    if not text:
        return None
    pct = re.search(r"(\d[\d,]*(?:\.\d+)?)\s*%\s*of the Sun", text)
    if pct:
        return float(pct.group(1).replace(",", "")) / 100
    times = re.search(r"(\d[\d,]*(?:\.\d+)?)\s*(?:x|×|times)\s*(?:the\s*)?(?:Sun|solar)", text, re.I)
    if times:
        return float(times.group(1).replace(",", ""))
    return None
