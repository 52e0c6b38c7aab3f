"""The game's fixed palette. Every picture takes its colours from here, so that guns, people,
creatures, icons and interface read as one game. Rarity colours come from the game's own
table (configs/rarityColors.json), so that pictures and the interface tints agree."""

import json
from pathlib import Path

INK = "#1d2230"          # every outline
INK_SOFT = "#39405a"     # inner lines
WHITE = "#ffffff"
SHADOW = "#000000"

SKIN = ["#f6d2b0", "#e9b387", "#c98a5c", "#9a6240", "#6e4429"]
HAIR = {"black": "#2a2430", "brown": "#6b4226", "blond": "#e8c15a", "red": "#c4502e", "white": "#e8e6f0",
        "blue": "#4a6fd1", "pink": "#e46aa8", "green": "#4f9a54", "grey": "#8a8f9c", "teal": "#2c9c9a"}

STEEL = "#8b96a5"
STEEL_DARK = "#4d5666"
STEEL_LIGHT = "#c4ccd6"
WOOD = "#9c6a3c"
WOOD_DARK = "#6c4524"
LEATHER = "#8a5a3a"
GOLD = "#f4b73e"
GOLD_DARK = "#b87a16"
GOLD_LIGHT = "#ffe08a"

RED = "#e5484d"
RED_DARK = "#a12c33"
ORANGE = "#f08a33"
YELLOW = "#ffd23f"
GREEN = "#4cb85c"
GREEN_DARK = "#2d7a3b"
TEAL = "#2fb7a8"
BLUE = "#3f8cf0"
BLUE_DARK = "#24549e"
SKY = "#8fd3ff"
PURPLE = "#8e5bd6"
PURPLE_DARK = "#553092"
PINK = "#f0659e"
CREAM = "#f6ecd6"

# Interface.
UI_DARK = "#232a3d"
UI_PANEL = "#2f3852"
UI_PANEL_LIGHT = "#46527a"
UI_PAPER = "#f3e7cc"
UI_PAPER_DARK = "#d9c49a"


def _rgb(color):
    color = color.lstrip("#")
    return tuple(int(color[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, int(round(c)))):02x}" for c in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def darker(color, amount=0.25):
    return mix(color, "#10131c", amount)


def lighter(color, amount=0.3):
    return mix(color, "#ffffff", amount)


def _load_rarities():
    table = Path(__file__).resolve().parents[2] / "assets" / "configs" / "rarityColors.json"
    data = json.loads(table.read_text(encoding="utf-8"))
    return [c[:7].lower() for c in data["rarityPrimaryColors"]], [c[:7].lower() for c in data["raritySecondaryColors"]]


RARITY, RARITY_DARK = _load_rarities()
RARITY_NAMES = ["COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY"]


def rarity(index):
    return RARITY[max(0, min(index, len(RARITY) - 1))]


def rarity_dark(index):
    return RARITY_DARK[max(0, min(index, len(RARITY_DARK) - 1))]


# Gun tiers: body, dark parts, grip, accent, glow (None: no glowing parts).
TIERS = [
    {"body": "#8e99a8", "dark": "#4f5868", "grip": "#9c6a3c", "accent": "#d3dae2", "glow": None},   # iron
    {"body": "#7f8f4e", "dark": "#48532c", "grip": "#c59b62", "accent": "#e3d682", "glow": None},   # field
    {"body": "#4c7fcf", "dark": "#2a4478", "grip": "#3a3d4c", "accent": "#9fdcff", "glow": None},   # cobalt
    {"body": "#8b58cc", "dark": "#4c2e78", "grip": "#2f2a3c", "accent": "#83f5bf", "glow": "#83f5bf"},  # venom
    {"body": "#eab23c", "dark": "#9c6b18", "grip": "#8c2b3e", "accent": "#fff2b0", "glow": "#fff2b0"},  # royal
    {"body": "#3c3546", "dark": "#1f1a26", "grip": "#5a2222", "accent": "#ff7a3d", "glow": "#ffd24a"},  # inferno
]
