"""People: the squad's unit skins and the partners, built from one set of parts (a head seen
three-quarter from the right, a torso, an arm, a leg) so that they share proportions.

Unit skins give the skeleton's pictures (one folder of parts per skin, beside the skin's
sheet picture) and the sheet picture itself, a 288 x 216 bust whose lower-left 287 x 213
is the skin's icon. Partners give a large illustration (Partners/L) and a card icon
(Partners/S) framed by rarity.
"""

import math

from . import frames
from . import palette as P
from . import svg as S
from .parts import Part

OUT = 3.4  # outline in part-box units


def o(fill, width=OUT):
    return {"fill": fill, "stroke": P.INK, "width": width}


# ---- looks --------------------------------------------------------------------------------


def look(skin=1, hair="short", hair_color="brown", gear=None, main=P.GREEN, dark=None, accent=P.GOLD, face=None,
         chest="belt", eyes="dot", gear_color=None, hands=None):
    return {"skin": P.SKIN[skin], "hair": hair, "hair_color": P.HAIR[hair_color], "gear": gear, "main": main,
            "dark": dark or P.darker(main, 0.35), "accent": accent, "face": face, "chest": chest, "eyes": eyes,
            "gear_color": gear_color or main, "hands": hands}


SKINS = {
    "SKIN_01": look(1, "short", "brown", "helmet", "#6f9a4a", gear_color="#5b7f3b", chest="pouches"),
    "SKIN_02": look(2, "short", "black", "cap", P.BLUE, gear_color=P.BLUE_DARK, chest="strap"),
    "SKIN_03": look(3, "spiky", "black", "bandana", "#4a4f5c", accent=P.RED, gear_color=P.RED, face="beard",
                    chest="strap"),
    "SKIN_04": look(0, "short", "red", "goggles", P.ORANGE, gear_color=P.STEEL_DARK, chest="pouches", face="freckles"),
    "SKIN_05": look(1, "ponytail", "blond", "headband", "#e9eef5", dark="#a9b4c4", accent=P.RED, gear_color=P.RED,
                    chest="cross"),
    "SKIN_06": look(4, "short", "black", "hood", P.TEAL, gear_color="#5e6b78", chest="belt"),
    "SKIN_07": look(2, "bald", "black", "ninja", "#3a3550", accent=P.RED, gear_color="#2b2740", chest="strap",
                    eyes="narrow"),
    "SKIN_08": look(1, "long", "brown", "pirate", "#b23a3a", accent=P.GOLD, gear_color=P.RED_DARK, face="patch",
                    chest="coat"),
    "SKIN_09": look(1, "bald", "brown", "knight", "#3f6fc8", accent=P.GOLD, gear_color=P.STEEL, chest="tabard",
                    hands=P.STEEL),
    "SKIN_10": look(1, "bald", "black", "robot", "#5f6f80", accent=P.TEAL, gear_color=P.STEEL_LIGHT, chest="robot",
                    hands=P.STEEL_LIGHT),
    "SKIN_11": look(0, "long", "white", "wizard", P.PURPLE, accent=P.YELLOW, gear_color=P.PURPLE_DARK,
                    face="long_beard", chest="robe"),
    "SKIN_12": look(2, "short", "blond", "officer", "#f1f1f4", dark="#b9bccb", accent=P.GOLD, gear_color="#f1f1f4",
                    chest="medals", hands="#f1f1f4"),
}

PARTNERS = {
    "1": look(1, "short", "brown", None, "#7a9bb8", chest="strap"),
    "2": look(0, "bun", "red", None, "#d98b3a", chest="belt", face="freckles"),
    "3": look(3, "spiky", "black", "headband", "#5a8f5a", gear_color=P.YELLOW, chest="pouches"),
    "15": look(2, "curly", "brown", "cap", "#c9a36a", gear_color="#8a5a3a", chest="strap"),
    "19": look(1, "ponytail", "blond", None, "#9c7fc2", chest="belt"),
    "4": look(4, "short", "black", "beret", P.GREEN, gear_color=P.RED_DARK, chest="medals", face="moustache"),
    "5": look(1, "long", "pink", None, "#3fa3a0", chest="coat"),
    "6": look(2, "mohawk", "green", None, "#5b5f6b", accent=P.GREEN, chest="strap", face="scar"),
    "16": look(3, "short", "grey", "goggles", "#b06d3a", gear_color=P.STEEL_DARK, chest="pouches", face="beard"),
    "7": look(0, "long", "blond", "hood", "#3c7a4a", gear_color="#2f5f3a", chest="belt"),
    "8": look(1, "short", "blue", "cap", P.BLUE, gear_color=P.BLUE_DARK, chest="strap", eyes="narrow"),
    "9": look(4, "bald", "black", "bandana", "#d05050", gear_color="#2c2c3a", chest="coat", face="beard"),
    "17": look(2, "bun", "black", None, "#e0a830", chest="medals"),
    "10": look(1, "spiky", "white", None, "#4c4f8c", accent=P.SKY, chest="robe", eyes="narrow"),
    "11": look(3, "curly", "red", "pirate", "#8a3b5a", gear_color=P.RED_DARK, chest="coat", face="patch"),
    "18": look(0, "long", "teal", "headband", "#e8e4f2", dark="#a7a2c0", gear_color=P.TEAL, chest="cross"),
    "12": look(1, "long", "white", "crown", "#7a3fb0", accent=P.GOLD, gear_color=P.GOLD, chest="robe"),
    "13": look(2, "short", "black", "knight", "#c0392b", accent=P.GOLD, gear_color=P.STEEL_LIGHT, chest="tabard",
               hands=P.STEEL),
    "14": look(0, "ponytail", "red", "wizard", "#2f7fb8", accent=P.YELLOW, gear_color="#1f4f8a", chest="robe"),
    "20": look(3, "mohawk", "blond", "officer", "#2f3040", dark="#1b1c26", accent=P.GOLD, gear_color="#2f3040",
               chest="medals", face="moustache"),
}


def fallback_look(key):
    """A look for an id the tables added after these drawings: varied by its characters."""
    n = sum(ord(c) for c in key)
    hairs = ["short", "spiky", "long", "bun", "curly", "ponytail", "mohawk"]
    colors = list(P.HAIR)
    mains = [P.GREEN, P.BLUE, P.ORANGE, P.PURPLE, P.TEAL, P.RED, "#7a9bb8"]
    return look(n % 5, hairs[n % len(hairs)], colors[n % len(colors)], None, mains[n % len(mains)])


# ---- head (box 0..100, facing right) ------------------------------------------------------


def back_hair(L):
    h = L["hair_color"]
    style = L["hair"]
    if style == "long":
        return [S.path("M20 44 Q14 84 30 96 L58 92 Q40 80 40 50 Z", **o(h))]
    if style == "ponytail":
        return [S.path("M22 40 Q2 52 8 86 Q18 70 30 62 Z", **o(h))]
    if style == "bun":
        return [S.circle(30, 22, 13, **o(h))]
    return []


def top_hair(L):
    h = L["hair_color"]
    style = L["hair"]
    if style == "bald":
        return []
    if style == "spiky":
        return [S.path("M18 54 L14 30 L26 34 L26 14 L40 26 L48 8 L56 24 L70 12 L70 28 L86 24 L80 42 Q60 30 44 34 "
                       "Q30 40 28 58 Z", **o(h))]
    if style == "mohawk":
        return [S.path("M30 30 L34 4 L44 22 L50 2 L58 22 L68 8 L68 30 Q52 22 30 30 Z", **o(h)),
                S.path("M20 52 Q18 34 30 30 Q26 42 28 56 Z", **o(h))]
    if style == "curly":
        return [S.circle(x, y, 11, **o(h)) for x, y in ((24, 44), (28, 28), (42, 20), (58, 18), (72, 24), (82, 36))] + [
            S.path("M20 48 Q24 26 52 24 Q76 24 84 40 Q66 34 48 38 Q32 42 30 58 Z", h)]
    # short, long, ponytail, bun: a cap of hair with a fringe to the right.
    return [S.path("M18 56 Q14 18 50 16 Q84 14 88 42 Q78 36 70 40 Q64 30 48 36 Q32 40 30 60 Z", **o(h))]


def eyes(L):
    e = []
    if L["eyes"] == "narrow":
        for x in (60, 77):
            e.append(S.rect(x - 5, 52, 10, 4, P.INK, 2))
        return e
    for x, y in ((60, 55), (77, 53)):
        e.append(S.ellipse(x, y, 4.2, 5.6, P.INK))
        e.append(S.circle(x + 1.4, y - 2, 1.6, P.WHITE))
    e.append(S.path("M54 44 L66 43", None, stroke=P.INK, width=2.6))
    e.append(S.path("M72 42 L83 43", None, stroke=P.INK, width=2.6))
    return e


def face_marks(L):
    face = L["face"]
    hair = L["hair_color"]
    if face == "beard":
        return [S.path("M40 62 Q44 88 64 88 Q82 86 86 66 Q76 74 64 72 Q52 74 40 62 Z", **o(hair))]
    if face == "long_beard":
        return [S.path("M40 62 Q42 100 64 104 Q86 98 86 64 Q76 74 64 72 Q52 74 40 62 Z", **o(hair))]
    if face == "moustache":
        return [S.path("M60 66 Q68 60 76 64 Q84 60 88 66 Q80 70 74 68 Q66 72 60 66 Z", **o(hair, 2.4))]
    if face == "scar":
        return [S.path("M80 40 L70 62", None, stroke=P.RED_DARK, width=2.6)]
    if face == "freckles":
        return [S.circle(x, y, 1.4, P.darker(L["skin"], 0.3)) for x, y in ((56, 64), (61, 66), (80, 63), (85, 61))]
    if face == "patch":
        return [S.path("M30 36 L88 50", None, stroke=P.INK, width=3), S.ellipse(77, 54, 8, 8, P.INK)]
    return []


def mouth(L):
    if L["gear"] in ("ninja", "robot", "knight"):
        return []
    return [S.path("M66 71 Q72 76 79 71", None, stroke=P.INK, width=2.6)]


def gear(L):
    g = L["gear"]
    c = L["gear_color"]
    a = L["accent"]
    if g == "helmet":
        return [S.path("M14 50 Q12 10 52 10 Q90 10 90 48 Z", **o(c)), S.rect(10, 42, 84, 11, rx=5, **o(P.darker(c, 0.3))),
                S.path("M28 30 Q34 18 48 16", None, stroke=P.WHITE, width=3, opacity=0.5)]
    if g == "cap":
        return [S.path("M18 42 Q18 12 52 12 Q80 12 86 34 Z", **o(c)), S.path("M74 32 L106 40 L78 46 Z", **o(P.darker(c, 0.25))),
                S.circle(52, 14, 4, **o(a, 2))]
    if g == "bandana":
        return [S.path("M18 42 Q20 18 52 18 Q82 18 88 36 L86 44 Q52 34 20 50 Z", **o(c)),
                S.path("M22 44 L6 40 L10 52 Z", **o(c)), S.path("M22 46 L4 58 L14 62 Z", **o(c)),
                S.circle(60, 28, 2.2, P.WHITE), S.circle(72, 30, 2.2, P.WHITE)]
    if g == "beret":
        return [S.path("M16 40 Q14 14 50 14 Q84 12 90 30 Q70 40 16 40 Z", **o(c)), S.circle(86, 28, 5, **o(a, 2))]
    if g == "headband":
        return [S.path("M18 40 Q52 26 88 36 L88 44 Q52 34 18 50 Z", **o(c)), S.path("M20 44 L8 52 L18 56 Z", **o(c))]
    if g == "goggles":
        return [S.path("M16 40 Q52 24 90 34", None, stroke=P.INK, width=8), S.path("M16 40 Q52 24 90 34", None,
                                                                               stroke=c, width=4),
                S.circle(58, 31, 9, **o(P.SKY)), S.circle(78, 31, 9, **o(P.SKY)),
                S.circle(56, 29, 3, P.WHITE, opacity=0.8), S.circle(76, 29, 3, P.WHITE, opacity=0.8)]
    if g == "hood":
        return [S.path("M8 74 Q4 8 50 8 Q94 8 94 54 L86 52 Q84 22 54 22 Q30 22 28 52 Q28 70 40 80 Z", **o(c)),
                S.path("M30 30 Q44 18 62 18", None, stroke=P.WHITE, width=3, opacity=0.35)]
    if g == "ninja":
        return [S.path("M14 60 Q10 12 52 12 Q92 12 90 48 L50 48 Q32 48 30 62 Z", **o(c)),
                S.path("M36 62 L90 60 Q92 84 66 88 Q42 88 36 62 Z", **o(c)),
                S.path("M18 40 L0 36 L6 48 Z", **o(L["accent"])), S.rect(14, 36, 20, 6, rx=2, **o(L["accent"], 2))]
    if g == "pirate":
        return [S.path("M18 42 Q20 14 54 14 Q84 14 90 36 L86 44 Q52 32 20 50 Z", **o(c)),
                S.path("M22 44 L4 46 L12 58 Z", **o(c)), S.circle(60, 26, 5, P.WHITE), S.circle(58, 25, 1.4, P.INK),
                S.circle(62, 25, 1.4, P.INK)]
    if g == "knight":
        return [S.path("M14 70 Q10 8 52 8 Q94 8 92 70 Q90 86 52 88 Q16 86 14 70 Z", **o(c)),
                S.rect(48, 46, 44, 8, rx=3, **o(P.INK_SOFT)), S.path("M70 58 L70 80", None, stroke=P.INK, width=3),
                S.path("M78 58 L78 78", None, stroke=P.INK, width=3), S.path("M36 10 Q40 -10 66 -6 Q52 0 50 12 Z",
                                                                              **o(L["main"])),
                S.path("M26 30 Q32 18 46 16", None, stroke=P.WHITE, width=3, opacity=0.5)]
    if g == "robot":
        return [S.rect(16, 14, 76, 72, rx=16, **o(c)), S.rect(40, 32, 50, 34, rx=8, **o(P.INK_SOFT)),
                S.rect(52, 44, 10, 8, rx=2, fill=L["accent"]), S.rect(72, 44, 10, 8, rx=2, fill=L["accent"]),
                S.rect(56, 58, 24, 3, rx=1, fill=L["accent"], opacity=0.8), S.path("M40 14 L36 -4", None, stroke=P.INK,
                                                                                    width=3),
                S.circle(36, -6, 5, **o(L["accent"], 2.4)), S.circle(20, 52, 7, **o(P.STEEL_DARK, 2.4))]
    if g == "wizard":
        return [S.path("M8 40 Q52 30 96 38 Q90 46 52 44 Q14 46 8 40 Z", **o(c)),
                S.path("M20 40 Q30 10 40 -2 Q48 -14 66 -22 Q58 -8 62 6 Q70 26 84 38 Z", **o(c)),
                S.polygon(S.star_points(54, 18, 7, 3), **o(L["accent"], 2)), S.circle(42, 32, 2.4, L["accent"])]
    if g == "crown":
        return [S.path("M24 34 L22 8 L36 22 L50 2 L64 22 L80 8 L80 34 Z", **o(P.GOLD)),
                S.rect(22, 30, 60, 8, rx=3, **o(P.GOLD_DARK)), S.circle(50, 20, 4, **o(P.RED, 2))]
    if g == "officer":
        return [S.path("M14 40 Q14 6 54 10 Q92 12 92 34 Z", **o(c)), S.rect(16, 32, 76, 10, rx=3, **o(P.GOLD)),
                S.path("M70 40 L104 44 L74 50 Z", **o(P.INK_SOFT)), S.polygon(S.star_points(56, 22, 8, 3.6), **o(P.GOLD, 2))]
    return []


def head(L):
    """The head, in a 100 x 100 box (a little more for tall hats), facing right."""
    if L["gear"] == "robot":
        return back_hair(L) + gear(L)
    e = back_hair(L)
    e.append(S.circle(29, 58, 8, **o(P.darker(L["skin"], 0.12))))
    e.append(S.circle(53, 54, 34, **o(L["skin"])))
    e.append(S.circle(82, 66, 5, P.PINK, opacity=0.35))
    e.append(S.circle(58, 68, 5, P.PINK, opacity=0.3))
    e += eyes(L) + mouth(L) + face_marks(L)
    if L["gear"] not in ("knight", "hood", "ninja", "helmet", "wizard", "officer"):
        e += top_hair(L)
    elif L["gear"] in ("hood", "wizard", "officer"):
        e += [S.path("M28 60 Q26 40 40 36 Q36 48 36 62 Z", **o(L["hair_color"]))]
    e += gear(L)
    if L["gear"] == "pirate":
        e.append(S.ellipse(77, 54, 7, 7, P.INK))
        e.append(S.path("M30 38 L90 52", None, stroke=P.INK, width=2.6))
    return e


# ---- body parts -------------------------------------------------------------------------------


def torso(L):
    """The body, in a 100 x 100 box, shoulders at the top."""
    m, d, a = L["main"], L["dark"], L["accent"]
    chest = L["chest"]
    e = []
    if chest == "medals" and L["gear"] == "officer":
        e.append(S.path("M20 18 Q4 60 10 96 L40 92 L40 30 Z", **o(P.RED_DARK)))  # cape
    if chest == "robe":
        e.append(S.path("M24 18 Q50 8 76 18 L90 96 Q50 104 10 96 Z", **o(m)))
    else:
        e.append(S.path("M22 20 Q50 6 78 20 L82 82 Q50 98 18 82 Z", **o(m)))
    e.append(S.path("M38 14 Q50 24 62 14", None, stroke=P.INK, width=OUT))
    if chest == "belt":
        e += [S.rect(18, 66, 64, 10, rx=3, **o(d)), S.rect(44, 64, 12, 14, rx=2, **o(a, 2.6))]
    elif chest == "pouches":
        e += [S.rect(18, 66, 64, 10, rx=3, **o(d)), S.rect(26, 40, 16, 14, rx=3, **o(d)), S.rect(58, 40, 16, 14, rx=3, **o(d))]
    elif chest == "strap":
        e += [S.path("M28 18 L76 76", None, stroke=P.INK, width=12), S.path("M28 18 L76 76", None, stroke=d, width=7),
              S.rect(18, 68, 64, 9, rx=3, **o(d))]
    elif chest == "cross":
        e += [S.rect(44, 32, 12, 32, rx=2, fill=a), S.rect(34, 42, 32, 12, rx=2, fill=a),
              S.rect(18, 68, 64, 9, rx=3, **o(d))]
    elif chest == "coat":
        e += [S.path("M50 20 L50 90", None, stroke=P.INK, width=OUT), S.path("M38 16 L50 44 L62 16", None, stroke=P.INK,
                                                                              width=OUT),
              S.circle(58, 52, 3, a), S.circle(58, 66, 3, a), S.rect(18, 70, 64, 8, rx=3, **o(P.LEATHER))]
    elif chest == "tabard":
        e += [S.path("M36 18 L64 18 L62 90 L38 90 Z", **o(d)), S.polygon(S.star_points(50, 46, 9, 4), **o(a, 2.4))]
    elif chest == "robot":
        e += [S.rect(30, 34, 40, 26, rx=6, **o(P.INK_SOFT)), S.circle(42, 47, 5, a), S.rect(52, 42, 12, 4, fill=a),
              S.rect(52, 50, 12, 4, fill=a)]
    elif chest == "robe":
        e += [S.path("M50 18 L50 96", None, stroke=a, width=4), S.rect(22, 58, 56, 8, rx=3, **o(a, 2.6))]
    elif chest == "medals":
        e += [S.rect(18, 68, 64, 9, rx=3, **o(P.GOLD_DARK)), S.path("M36 18 L50 40 L64 18", None, stroke=P.INK, width=OUT),
              S.circle(36, 48, 5, **o(P.GOLD, 2.4)), S.circle(50, 50, 5, **o(P.RED, 2.4)), S.circle(64, 48, 5,
                                                                                              **o(P.BLUE, 2.4)),
              S.rect(14, 14, 18, 8, rx=3, **o(P.GOLD, 2.4)), S.rect(68, 14, 18, 8, rx=3, **o(P.GOLD, 2.4))]
    e.append(S.path("M28 28 Q26 48 30 62", None, stroke=P.WHITE, width=4, opacity=0.35))
    return e


def arm(L):
    """An arm hanging down, in a 40 x 100 box: sleeve, cuff, hand."""
    hand = L["hands"] or L["skin"]
    return [S.rect(8, 2, 24, 64, rx=11, **o(L["main"])), S.rect(7, 54, 26, 12, rx=4, **o(L["dark"])),
            S.circle(20, 80, 13, **o(hand))]


def leg(L):
    """A leg, in a 40 x 100 box: trousers and a boot whose toe points right."""
    boot = P.darker(L["dark"], 0.45)
    return [S.rect(8, 0, 24, 64, rx=8, **o(L["dark"])),
            S.path("M4 58 L32 58 Q34 74 40 78 Q44 90 36 94 L6 94 Q2 94 2 88 Z", **o(boot)),
            S.rect(2, 86, 38, 8, rx=3, fill=P.INK_SOFT)]


# ---- pictures ------------------------------------------------------------------------------

# The squad unit's parts, each with the point it turns about (in its box): the skeleton
# writer places the attachments from these, so pictures and bones agree.
PARTS = {
    "head": (Part(100, 100, 0.58, 0.58, margin=0.18), (52, 88)),
    "torso": (Part(100, 100, 0.46, 0.46), (50, 88)),
    "arm": (Part(40, 100, 0.13, 0.32), (20, 6)),
    "arm_back": (Part(40, 100, 0.13, 0.32), (20, 6)),
    "leg": (Part(40, 100, 0.15, 0.36), (20, 4)),
    "leg_back": (Part(40, 100, 0.15, 0.36), (20, 4)),
}


def behind(L):
    """The look of the far arm and leg: the same outfit a shade darker."""
    far = dict(L)
    for key in ("main", "dark", "skin"):
        far[key] = P.darker(L[key], 0.22)
    if L["hands"]:
        far["hands"] = P.darker(L["hands"], 0.22)
    return far


def part_picture(name, L):
    part, _ = PARTS[name]
    draw = {"head": lambda: head(L), "torso": lambda: torso(L), "arm": lambda: arm(L), "leg": lambda: leg(L),
            "arm_back": lambda: arm(behind(L)), "leg_back": lambda: leg(behind(L))}[name]
    return part.picture(draw())


def bust(L, with_arms=True):
    """Head and torso together in a 100 x 150 box: the torso at the bottom, arms beside."""
    e = []
    if with_arms:
        e.append(S.group(arm(L), transform="translate(4 78) rotate(14 20 0) scale(0.75 0.7)"))
    e.append(S.group(torso(L), transform="translate(10 72) scale(0.8 0.78)"))
    if with_arms:
        e.append(S.group(arm(L), transform="translate(66 80) rotate(-10 20 0) scale(0.75 0.66)"))
    e.append(S.group(head(L), transform="translate(2 6) scale(0.92)"))
    return e


def skin_sheet(L, rarity):
    """The skin's sheet picture: 288 x 216, a bust over a soft rarity disc."""
    picture = S.Picture(288, 216)
    picture.add(S.circle(144, 120, 92, P.rarity(rarity), opacity=0.4))
    picture.add(S.ellipse(144, 206, 70, 8, P.SHADOW, opacity=0.2))
    picture.add(S.group(bust(L), transform="translate(79 26) scale(1.3)"))
    return picture


def face_icon(L):
    """The head alone, as the 64 x 64 text icon of a skin or a partner."""
    picture = S.Picture(64, 64, view=(-14, -14, 128, 128))
    picture.add(head(L))
    return picture


def partner_large(L, rarity):
    picture = S.Picture(400, 520)
    main = P.rarity(rarity)
    picture.add(S.rect(0, 0, 400, 520, P.darker(main, 0.55), 28))
    for i in range(12 if rarity >= 3 else 0):
        a = i * math.pi / 6
        picture.add(S.polygon([(200, 230), (200 + 420 * math.cos(a), 230 + 420 * math.sin(a)),
                               (200 + 420 * math.cos(a + 0.2), 230 + 420 * math.sin(a + 0.2))], main, opacity=0.18))
    picture.add(S.circle(200, 230, 170, main, opacity=0.45))
    picture.add(S.ellipse(200, 500, 150, 14, P.SHADOW, opacity=0.3))
    picture.add(S.group(bust(L), transform="translate(52 40) scale(3.0)"))
    picture.add(frames.card_frame(rarity, 8, 8, 384, 504, 24, 10))
    return picture


def shoulders(L, x0, x1, top, bottom):
    """Shoulders cut flat at the bottom of a card, in the outfit's colours."""
    m, d, a = L["main"], L["dark"], L["accent"]
    cx = (x0 + x1) / 2
    e = [S.path(f"M{x0} {bottom} L{x0} {top + 22} Q{x0} {top} {x0 + 26} {top} L{x1 - 26} {top} Q{x1} {top} {x1} {top + 22} "
                f"L{x1} {bottom} Z", **o(m)),
         S.path(f"M{cx - 18} {top} L{cx} {top + 20} L{cx + 18} {top}", None, stroke=P.INK, width=OUT)]
    if L["chest"] in ("strap", "belt", "pouches"):
        e.append(S.path(f"M{x0 + 14} {top + 4} L{x1 - 20} {bottom}", None, stroke=d, width=9))
    if L["chest"] in ("medals", "tabard", "robe", "cross", "coat"):
        e.append(S.circle(cx + 20, top + 24, 5, **o(a, 2.4)))
    return e


def partner_small(L, rarity):
    picture = S.Picture(160, 160, view=(-12, -12, 184, 184))
    picture.add(frames.card_back(rarity, 0, 0, 160, 160, 18))
    picture.add(shoulders(L, 30, 134, 118, 158))
    picture.add(S.group(head(L), transform="translate(22 12) scale(1.12)"))
    picture.add(frames.card_frame(rarity, 0, 0, 160, 160, 18, 6))
    return picture


def skin_look(skin_id):
    return SKINS.get(skin_id) or fallback_look(skin_id)


def partner_look(partner_id):
    return PARTNERS.get(partner_id) or fallback_look("P" + partner_id)


SKINS_FOLDER = "_OrvaneVisual/ART/Ironvale/characters/skins"


def build(out, skins, partners):
    for skin_id, rarity in skins:
        L = skin_look(skin_id)
        out.picture(f"{SKINS_FOLDER}/USKIN_{skin_id}", skin_sheet(L, rarity))
        for name in PARTS:
            out.picture(f"{SKINS_FOLDER}/USKIN_{skin_id}/{name}", part_picture(name, L))
        out.picture(f"_OrvaneVisual/ART/2D/TextIcons/TEXT_ICONS_ATLAS/UNIT_{skin_id}", face_icon(L))
    for partner_id, rarity in partners:
        L = partner_look(partner_id)
        out.picture(f"_OrvaneVisual/ART/2D/Partners/L/{partner_id}", partner_large(L, rarity))
        out.picture(f"_OrvaneVisual/ART/2D/Partners/S/{partner_id}", partner_small(L, rarity))
        out.picture(f"_OrvaneVisual/ART/2D/TextIcons/TEXT_ICONS_ATLAS/PARTNER_{partner_id}", face_icon(L))
