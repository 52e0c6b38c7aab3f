"""Guns: ten types with their own silhouettes, six tiers with their own materials and extras.

Every gun is drawn side on, muzzle to the right, in "gun units" with the grip at the
origin (y down). Parts carry a role (body, dark, grip, accent, glow) that the tier colours.
Tiers add, in order: a stripe, a sight, a glowing line, golden trim and fins, so that a
higher tier of the same type reads as the same gun made grander.

Two pictures per gun: the board icon (512 x 512, fitted, tier pips in a corner) and the
gun a unit holds (grip at the picture's centre, pointing right, at the unit's scale).
"""

import math

from . import palette as P
from . import svg as S

# ---- parts --------------------------------------------------------------------------------


def R(x, y, w, h, role, rx=1.5):
    return ("rect", (x, y, w, h, rx), role)


def G(points, role):
    return ("poly", points, role)


def C(x, y, r, role):
    return ("circle", (x, y, r), role)


def grip(x=0.0, slant=4.0, length=16.0, width=10.0, role="grip"):
    return G([(x - width * 0.5, -4), (x + width * 0.5, -4), (x + width * 0.5 - slant, length),
              (x - width * 0.5 - slant, length)], role)


def guard(x=2.0, y=-4.0):
    return ("path", f"M{S.num(x)} {S.num(y)} q0 8 8 8 h4", "dark_line")


# Each type: parts, then anchors for the tier extras: a stripe rectangle, the top of the
# body where a sight sits, a glow line and the place of the fins.
def gun_pistol():
    parts = [grip(0, 3, 16, 11), R(-8, -17, 50, 11, "body", 2.5), R(-6, -7, 34, 5, "dark"), R(40, -15, 5, 7, "dark", 1),
             guard(3, -3)]
    return parts, {"stripe": (14, -17, 6, 11), "sight": (30, -17), "glow": (-4, -12, 40), "fin": (-8, -17)}


def gun_sawn_off():
    parts = [G([(-12, -6), (-1, -6), (-8, 14), (-20, 14)], "grip"), R(-12, -18, 16, 15, "dark", 2),
             R(2, -18, 46, 6, "body", 1.5), R(2, -12, 46, 6, "body", 1.5), R(10, -6, 22, 6, "grip", 2), guard(-6, -4)]
    return parts, {"stripe": (36, -18, 5, 12), "sight": (40, -18), "glow": (6, -13, 40), "fin": (-12, -18)}


def gun_uzi():
    parts = [S_stock(-14, -14, -30, -4), grip(0, 2, 16, 10), R(13, -4, 8, 24, "dark", 1.5), R(-14, -19, 46, 15, "body", 2),
             R(32, -14, 12, 6, "dark", 1), guard(4, -4)]
    return parts, {"stripe": (-6, -19, 6, 15), "sight": (20, -19), "glow": (-10, -11, 40), "fin": (-14, -19)}


def S_stock(x1, y1, x2, y2):
    return ("path", f"M{S.num(x1)} {S.num(y1)} L{S.num(x2)} {S.num(y1 + 2)} L{S.num(x2)} {S.num(y2)} L{S.num(x1)} {S.num(y2)}",
            "dark_line")


def gun_grenade_launcher():
    parts = [G([(-10, -18), (-36, -13), (-36, 1), (-10, -5)], "grip"), grip(0, 3, 16, 11), R(6, -24, 44, 16, "body", 4),
             R(48, -26, 8, 20, "dark", 2), C(2, -8, 13, "dark"), C(2, -8, 5.5, "accent"), guard(5, -2)]
    return parts, {"stripe": (26, -24, 6, 16), "sight": (16, -24), "glow": (10, -16, 36), "fin": (-36, -13)}


def gun_shotgun():
    parts = [G([(-16, -17), (-52, -12), (-54, 3), (-16, -6)], "grip"), grip(-4, 3, 15, 10), R(-16, -20, 26, 14, "body", 2),
             R(8, -20, 74, 6, "dark", 1.5), R(12, -14, 58, 6, "body", 1.5), R(30, -16, 24, 10, "grip", 3), guard(-2, -5)]
    return parts, {"stripe": (-12, -20, 5, 14), "sight": (62, -20), "glow": (12, -12, 56), "fin": (-52, -12)}


def gun_riffle():
    parts = [G([(-16, -18), (-46, -16), (-46, -2), (-16, -8)], "body"), G([(4, -6), (14, -6), (19, 14), (10, 16)], "dark"),
             grip(-4, 3, 15, 10), R(-18, -21, 52, 13, "body", 2), R(18, -21, 24, 11, "dark", 2), R(40, -17, 28, 5, "dark", 1),
             guard(-2, -6)]
    return parts, {"stripe": (-12, -21, 6, 13), "sight": (2, -21), "glow": (-14, -13, 50), "fin": (-46, -16)}


def gun_double_barreled():
    parts = [G([(-10, -17), (-56, -10), (-58, 7), (-10, -4)], "grip"), grip(-4, 3, 14, 10), R(-12, -20, 16, 16, "dark", 2),
             R(2, -20, 80, 6, "body", 1.5), R(2, -14, 80, 6, "body", 1.5), R(6, -8, 32, 6, "grip", 2), guard(-4, -4)]
    return parts, {"stripe": (60, -20, 5, 12), "sight": (70, -20), "glow": (6, -15, 70), "fin": (-56, -10)}


def gun_bazooka():
    parts = [grip(-14, 2, 12, 9), grip(20, 2, 12, 9), R(-44, -27, 102, 20, "body", 5),
             G([(56, -30), (70, -34), (70, -1), (56, -5)], "dark"), G([(-44, -29), (-56, -33), (-56, 0), (-44, -4)], "dark"),
             R(-6, -34, 14, 8, "dark", 2)]
    return parts, {"stripe": (28, -27, 8, 20), "sight": (-30, -27), "glow": (-38, -17, 90), "fin": (-56, -33)}


def gun_sniper():
    parts = [G([(-16, -16), (-58, -13), (-60, 3), (-44, 3), (-16, -7)], "body"), grip(-2, 3, 15, 10),
             R(-18, -19, 50, 12, "body", 2), R(30, -16, 66, 4, "dark", 1), R(92, -18, 8, 8, "dark", 1),
             R(-8, -33, 36, 10, "dark", 4), R(-12, -35, 6, 14, "dark", 2), R(24, -35, 6, 14, "dark", 2), guard(0, -6)]
    return parts, {"stripe": (-14, -19, 5, 12), "sight": (50, -16), "glow": (-14, -12, 44), "fin": (-58, -13)}


def gun_machine():
    parts = [G([(-22, -20), (-40, -16), (-40, 0), (-22, -4)], "dark"), grip(-10, 2, 14, 10), R(-6, 0, 24, 18, "grip", 2),
             R(30, -23, 52, 5, "dark", 1.5), R(30, -17, 52, 5, "dark", 1.5), R(30, -11, 52, 5, "dark", 1.5),
             R(62, -26, 8, 23, "body", 2), R(-24, -28, 56, 28, "body", 4), R(-8, -36, 24, 6, "dark", 3)]
    return parts, {"stripe": (4, -28, 6, 28), "sight": (40, -23), "glow": (-20, -14, 48), "fin": (-40, -16)}


TYPES = {
    "GUN": gun_pistol, "SAWN_OFF": gun_sawn_off, "UZI": gun_uzi, "GRENADE_LAUNCHER": gun_grenade_launcher,
    "SHOTGUN": gun_shotgun, "RIFFLE": gun_riffle, "DOUBLE_BARRELED": gun_double_barreled, "BAZOOKA": gun_bazooka,
    "SNIPER": gun_sniper, "MACHINE": gun_machine,
}


def tier_extras(anchors, tier):
    """Parts a tier adds on top of the type's own (tier is 1..6)."""
    extra = []
    sx, sy, sw, sh = anchors["stripe"]
    if tier >= 2:
        extra.append(R(sx, sy, sw, sh, "accent", 0.5))
    if tier >= 3:
        x, y = anchors["sight"]
        extra.append(R(x - 5, y - 6, 10, 6, "dark", 1.5))
        extra.append(R(x - 2, y - 4, 4, 2.5, "accent", 0.5))
    if tier >= 4:
        gx, gy, gw = anchors["glow"]
        extra.append(R(gx, gy - 1.2, gw, 2.4, "glow", 1.2))
    if tier >= 5:
        gx, gy, gw = anchors["glow"]
        for i in range(4):
            extra.append(C(gx + gw * (0.15 + 0.23 * i), gy + 5, 1.6, "trim"))
    if tier >= 6:
        fx, fy = anchors["fin"]
        extra.append(G([(fx + 2, fy), (fx - 6, fy - 11), (fx + 8, fy - 3)], "glow"))
        extra.append(G([(fx + 10, fy), (fx + 6, fy - 12), (fx + 18, fy - 2)], "glow"))
    return extra


def parts_of(type_name, tier):
    parts, anchors = TYPES[type_name]()
    return parts + tier_extras(anchors, tier)


def corner_points(parts):
    points = []
    for kind, data, _ in parts:
        if kind == "rect":
            x, y, w, h, _ = data
            points += [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
        elif kind == "poly":
            points += list(data)
        elif kind == "circle":
            x, y, r = data
            points += [(x - r, y), (x + r, y), (x, y - r), (x, y + r)]
    return points


def bounds(parts, degrees=0.0):
    """The box of the parts after turning them by a_degrees about the grip."""
    a = math.radians(degrees)
    turned = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in corner_points(parts)]
    xs = [p[0] for p in turned]
    ys = [p[1] for p in turned]
    return min(xs), min(ys), max(xs), max(ys)


def render(parts, tier, outline):
    colors = dict(P.TIERS[tier - 1])
    colors["trim"] = P.GOLD_LIGHT if tier >= 5 else colors["accent"]
    colors["glow"] = colors["glow"] or colors["accent"]
    out = []
    for kind, data, role in parts:
        if role == "dark_line":
            out.append(S.path(data, None, stroke=colors["dark"], width=outline * 1.3))
            continue
        fill = colors[role]
        style = {"stroke": P.INK, "width": outline}
        if kind == "rect":
            x, y, w, h, rx = data
            out.append(S.rect(x, y, w, h, fill, rx, **style))
        elif kind == "poly":
            out.append(S.polygon(data, fill, **style))
        elif kind == "circle":
            out.append(S.circle(*data, fill, **style))
        elif kind == "path":
            out.append(S.path(data, fill, **style))
    # A light edge along the top of the body parts gives the flat shapes some volume.
    for kind, data, role in parts:
        if kind == "rect" and role == "body" and data[2] > 14:
            x, y, w, h, rx = data
            out.append(S.rect(x + 2, y + 1.6, w - 4, max(1.2, h * 0.18), P.WHITE, 0.8, opacity=0.35))
    return out


def tier_pips(tier, x, y, size):
    colors = P.TIERS[tier - 1]
    pips = []
    for i in range(tier):
        cx = x + i * size * 1.15
        pips.append(S.polygon([(cx, y - size * 0.5), (cx + size * 0.5, y), (cx, y + size * 0.5), (cx - size * 0.5, y)],
                              colors["glow"] or colors["accent"], stroke=P.INK, width=size * 0.18))
    return pips


# Board icons lean up to the right, so that long and short guns fill their cells alike.
ICON_TILT = -24.0


def icon(type_name, tier):
    """The board icon: 512 x 512, the gun fitted across it, tier pips below."""
    parts = parts_of(type_name, tier)
    x0, y0, x1, y1 = bounds(parts, ICON_TILT)
    size = 512
    scale = min(420.0 / (x1 - x0), 330.0 / (y1 - y0))
    outline = 11.0 / scale
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    picture = S.Picture(size, size)
    glow = P.TIERS[tier - 1]["glow"]
    if glow:
        picture.add(S.circle(256, 240, 200, glow, opacity=0.16), S.circle(256, 240, 140, glow, opacity=0.14))
    picture.add(S.ellipse(256, 240 + (y1 - cy) * scale + 18, (x1 - x0) * scale * 0.36, 16, P.SHADOW, opacity=0.22))
    picture.add(S.group(render(parts, tier, outline),
                        transform=f"{S.translate(256, 240)} {S.scale(scale)} {S.translate(-cx, -cy)} {S.rotate(ICON_TILT)}"))
    picture.add(tier_pips(tier, 40, 476, 30))
    return picture


# Held guns: 1 gun unit is this many world units; the pictures have the 100 pixels a world
# unit of every world sprite, so that they show at their size without scaling.
HELD_UNITS_PER_GUN_UNIT = 0.0075
HELD_PIXELS_PER_UNIT = 100.0


def held(type_name, tier):
    """The gun a unit holds: grip at the centre, pointing right, sized for the unit."""
    parts = parts_of(type_name, tier)
    x0, y0, x1, y1 = bounds(parts)
    pad = 3.0
    half_w = max(abs(x0), abs(x1)) + pad
    half_h = max(abs(y0), abs(y1)) + pad
    pixels = HELD_UNITS_PER_GUN_UNIT * HELD_PIXELS_PER_UNIT
    picture = S.Picture(half_w * 2 * pixels, half_h * 2 * pixels, view=(-half_w, -half_h, half_w * 2, half_h * 2))
    picture.add(render(parts, tier, 2.4))
    return picture


def build(out, names):
    """Writes the icon of every sprite name and the held gun of every type and tier."""
    for name in sorted(set(names)):
        type_name, tier = name.rsplit("_", 1)
        out.picture(f"_OrvaneVisual/ART/Ironvale/weapon_guns/512x512/{name}", icon(type_name, int(tier)))
    for type_name in TYPES:
        for tier in range(1, 7):
            out.picture(f"_OrvaneVisual/ART/Ironvale/weapon_guns/for_characters/{type_name}_{tier}", held(type_name, tier))
