"""Forged pieces: six kinds (helmet, armour, gloves, boots, ring, amulet), each with one
picture per sprite name. A sprite index names a rarity step and a design within it: index 0
and 1..5 are COMMON, 6..10 UNCOMMON and so on (five designs a step). The rarity colours the
metal; higher rarities add a trim band, a gem, golden studs and last a halo with wings.

Pictures are 256 x 256, drawn in a 100 x 100 box, transparent around the piece.
"""

from . import palette as P
from . import svg as S

OUT = 3.2  # outline width in box units

GEMS = [P.RED, P.TEAL, P.BLUE, P.PINK, P.YELLOW]


def look(index):
    """(rarity, design) of a sprite index."""
    if index <= 0:
        return 0, 0
    return min((index - 1) // 5, 4), (index - 1) % 5


def colors(rarity, design):
    main = P.rarity(rarity)
    if rarity == 0:
        main = P.STEEL
    return {
        "main": main,
        "dark": P.darker(P.rarity_dark(rarity) if rarity else P.STEEL_DARK, 0.05),
        "light": P.lighter(main, 0.45),
        "trim": P.GOLD if rarity >= 3 else P.lighter(main, 0.25),
        "gem": GEMS[design % len(GEMS)],
        "leather": P.LEATHER,
    }


def o(fill):
    return {"stroke": P.INK, "width": OUT, "fill": fill}


def gem(x, y, r, color):
    return [S.polygon([(x, y - r), (x + r, y), (x, y + r), (x - r, y)], color, stroke=P.INK, width=OUT * 0.8),
            S.polygon([(x, y - r * 0.6), (x + r * 0.45, y - r * 0.1), (x - r * 0.1, y + r * 0.1)], P.WHITE, opacity=0.6)]


def studs(points, c):
    return [S.circle(x, y, 2.6, c["trim"], stroke=P.INK, width=OUT * 0.55) for x, y in points]


def shine(d):
    return S.path(d, None, stroke=P.WHITE, width=3.2, opacity=0.55)


# ---- kinds: each returns (elements, gem spot, stud spots) -----------------------------------


def helmet(c, v):
    e = []
    if v == 4:  # crest
        e.append(S.path("M38 24 Q50 2 70 10 Q62 18 60 30 Z", c["gem"], stroke=P.INK, width=OUT))
    if v == 3:  # horns
        e.append(S.path("M24 48 Q8 36 12 14 Q22 32 34 38 Z", P.CREAM, stroke=P.INK, width=OUT))
        e.append(S.path("M76 48 Q92 36 88 14 Q78 32 66 38 Z", P.CREAM, stroke=P.INK, width=OUT))
    e.append(S.path("M18 62 Q18 22 50 22 Q82 22 82 62 Z", **o(c["main"])))
    e.append(S.rect(12, 58, 76, 12, rx=5, **o(c["dark"])))
    if v == 1:
        e.append(S.rect(46, 50, 8, 30, rx=3, **o(c["dark"])))
    if v == 2:
        e.append(S.rect(26, 42, 48, 10, rx=4, **o(P.INK_SOFT)))
    e.append(shine("M30 40 Q34 30 44 28"))
    return e, (50, 34), [(22, 64), (78, 64)]


def armour(c, v):
    e = []
    if v in (2, 3, 4):  # shoulder plates
        for x in (14, 86):
            e.append(S.ellipse(x, 30, 14, 11, **o(c["dark"])))
            if v == 3:
                e.append(S.polygon([(x - 6, 22), (x, 8), (x + 6, 22)], P.CREAM, stroke=P.INK, width=OUT))
    e.append(S.path("M22 22 L40 16 Q50 24 60 16 L78 22 L80 56 Q78 84 50 90 Q22 84 20 56 Z", **o(c["main"])))
    if v >= 1:
        e.append(S.rect(22, 64, 56, 9, rx=3, **o(c["leather"])))
        e.append(S.rect(45, 62, 10, 13, rx=2, **o(c["trim"])))
    if v == 4:
        e.append(S.path("M30 30 L70 30 L66 52 L34 52 Z", **o(c["dark"])))
    e.append(shine("M30 30 Q30 46 34 56"))
    return e, (50, 42), [(30, 24), (70, 24), (50, 84)]


def gloves(c, v):
    e = [S.rect(26, 62, 42, 24, rx=6, **o(c["leather"] if v < 2 else c["dark"]))]
    if v == 4:
        e += [S.polygon([(x, 66), (x + 5, 56), (x + 10, 66)], P.CREAM, stroke=P.INK, width=OUT * 0.8) for x in (28, 42, 56)]
    e.append(S.path("M24 66 L22 34 Q22 26 30 26 Q36 26 36 34 L36 22 Q36 14 44 14 Q51 14 51 22 L52 18 Q52 11 60 11 "
                    "Q67 12 67 20 L68 30 Q68 24 75 24 Q82 25 81 33 L78 66 Z", **o(c["main"])))
    e.append(S.path("M22 44 Q14 40 12 50 Q12 58 24 60", **o(c["main"])))
    if v >= 2:
        for x in (29, 44, 59, 74):
            e.append(S.rect(x - 6, 30, 12, 9, rx=3, **o(c["dark"])))
    if v == 3:
        e += [S.polygon([(x - 4, 20), (x, 4), (x + 4, 20)], P.CREAM, stroke=P.INK, width=OUT * 0.8) for x in (44, 60, 75)]
    e.append(shine("M40 46 Q42 56 50 58"))
    return e, (47, 74), [(32, 74), (62, 74)]


def boots(c, v):
    e = []
    if v == 3:  # wing
        e.append(S.path("M30 30 Q4 20 6 4 Q18 14 34 16 Q16 10 22 0 Q32 12 40 16 Z", P.WHITE, stroke=P.INK, width=OUT))
    top = 14 if v >= 1 else 40
    e.append(S.path(f"M30 {top} L60 {top} L62 62 L86 70 Q92 74 90 86 L26 86 Q22 86 24 78 Z", **o(c["main"])))
    e.append(S.rect(22, 80, 70, 10, rx=4, **o(c["dark"])))
    e.append(S.rect(28, top - 2, 36, 10, rx=3, **o(c["dark"] if v >= 2 else c["leather"])))
    if v >= 2:
        e.append(S.path(f"M34 {top + 12} L58 {top + 12} L56 58 L36 58 Z", **o(c["light"])))
    if v == 4:
        e += [S.polygon([(x, top + 10), (x + 4, top + 2), (x + 8, top + 10)], P.CREAM, stroke=P.INK, width=OUT * 0.8)
              for x in (33, 43, 53)]
    e.append(shine(f"M36 {top + 14} Q36 44 40 56"))
    return e, (46, 36 if v >= 1 else 56), [(30, 85), (84, 85)]


def ring(c, v):
    e = [S.circle(50, 58, 28, None, stroke=P.INK, width=OUT * 2 + 10),
         S.circle(50, 58, 28, None, stroke=c["main"], width=10),
         S.path("M30 48 Q36 36 48 32", None, stroke=P.WHITE, width=3, opacity=0.6)]
    if v == 0:
        return e, None, [(22, 58), (78, 58)]
    if v == 4:
        e.append(S.path("M28 34 L34 14 L42 26 L50 10 L58 26 L66 14 L72 34 Z", **o(c["trim"])))
        e += gem(38, 26, 5, c["gem"]) + gem(62, 26, 5, c["gem"])
        return e, (50, 22), [(22, 58), (78, 58)]
    size = {1: 7, 2: 13, 3: 12}[v]
    e.append(S.rect(42, 22, 16, 12, rx=3, **o(c["trim"])))
    if v == 3:
        e.append(S.rect(50 - size, 24 - size, size * 2, size * 2, rx=3, **o(c["gem"])))
        return e, None, [(22, 58), (78, 58)]
    e.append(S.circle(50, 24, size, **o(c["gem"])))
    e.append(S.circle(50 - size * 0.35, 24 - size * 0.35, size * 0.3, P.WHITE, opacity=0.7))
    return e, None, [(22, 58), (78, 58)]


def amulet(c, v):
    e = [S.path("M24 10 Q50 52 76 10", None, stroke=P.INK, width=OUT * 2 + 4),
         S.path("M24 10 Q50 52 76 10", None, stroke=c["trim"], width=4)]
    cx, cy = 50, 64
    if v == 0:
        e.append(S.circle(cx, cy, 20, **o(c["main"])))
    elif v == 1:
        e.append(S.path("M50 38 Q72 64 64 78 Q50 92 36 78 Q28 64 50 38 Z", **o(c["main"])))
    elif v == 2:
        e.append(S.polygon([(50, 38), (72, 64), (50 ,90), (28, 64)], **o(c["main"])))
    elif v == 3:
        e.append(S.polygon(S.star_points(cx, cy, 26, 12), **o(c["main"])))
    else:
        e.append(S.polygon(S.star_points(cx, cy, 28, 20, count=12), **o(c["trim"])))
        e.append(S.circle(cx, cy, 18, **o(c["main"])))
    e.append(S.rect(44, 36, 12, 8, rx=3, **o(c["dark"])))
    return e, (cx, cy), []


KINDS = {"FORGE_1": helmet, "FORGE_2": armour, "FORGE_3": gloves, "FORGE_4": boots, "FORGE_5": ring,
         "FORGE_6": amulet}


def piece(kind, index, size=256):
    """The picture of one sprite index of a kind."""
    rarity, design = look(index)
    c = colors(rarity, design)
    body, gem_spot, stud_spots = KINDS[kind](c, design)
    box = []
    if rarity >= 4:
        box.append(S.circle(50, 52, 48, P.rarity(4), opacity=0.22))
        for flip in (1, -1):
            box.append(S.group([S.path("M14 56 Q-2 44 2 24 Q8 38 18 42 Q6 30 12 16 Q20 34 26 40 Z", P.GOLD_LIGHT,
                                       stroke=P.INK, width=OUT)],
                               transform=f"translate({50 - 50 * flip} 0) scale({flip} 1)" if flip < 0 else None))
    box.append(S.ellipse(50, 94, 30, 4, P.SHADOW, opacity=0.2))
    box += body
    if rarity >= 1 and gem_spot and kind not in ("FORGE_5",):
        band_y = gem_spot[1]
        if kind in ("FORGE_1", "FORGE_2", "FORGE_4"):
            box.append(S.rect(gem_spot[0] - 16, band_y - 3, 32, 6, rx=2, fill=c["trim"], stroke=P.INK, width=OUT * 0.6))
    if rarity >= 2 and gem_spot:
        box += gem(gem_spot[0], gem_spot[1], 7 if kind != "FORGE_6" else 9, c["gem"])
    if rarity >= 3:
        box += studs(stud_spots, c)
    picture = S.Picture(size, size, view=(-4, -4, 108, 108))
    picture.add(box)
    return picture


def kind_icon(kind, size=128):
    """One picture per kind for kind labels and empty cells: the piece in plain steel."""
    return piece(kind, 0, size)


def build(out, sprite_names):
    for kind, names in sprite_names.items():
        for index, name in enumerate(names):
            out.picture(f"_OrvaneVisual/ART/2D/EQUIPMENT/ICONS/{kind}/{name}", piece(kind, index))
        out.picture(f"_OrvaneVisual/ART/2D/EQUIPMENT/TYPES/{kind}", kind_icon(kind))
