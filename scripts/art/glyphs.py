"""The game's small symbols, each drawn in a 64 x 64 box with a thick outline so that it reads
at 24 pixels inside a line of text: currencies, keys, attributes, offers and the little
badges that mark an upgrade, an artifact, a boost or an automatic feature."""

from . import equipment
from . import guns
from . import palette as P
from . import svg as S

OUT = 3.6


def o(fill, width=OUT):
    return {"fill": fill, "stroke": P.INK, "width": width}


def shine(d, width=3.0):
    return S.path(d, None, stroke=P.WHITE, width=width, opacity=0.6)


def coin(c=P.GOLD):
    return [S.circle(32, 33, 25, **o(P.darker(c, 0.2))), S.circle(30, 31, 23, **o(c)),
            S.circle(30, 31, 15, None, stroke=P.darker(c, 0.25), width=3),
            S.polygon(S.star_points(30, 31, 9, 4), P.lighter(c, 0.45), stroke=P.darker(c, 0.3), width=1.6),
            shine("M16 24 Q20 14 30 12")]


def gem(c=P.PINK):
    return [S.polygon([(16, 10), (48, 10), (60, 24), (32, 58), (4, 24)], **o(c)),
            S.polygon([(4, 24), (60, 24), (48, 10), (16, 10)], P.lighter(c, 0.3)),
            S.polygon([(16, 10), (48, 10), (60, 24), (32, 58), (4, 24)], None, stroke=P.INK, width=OUT),
            S.path("M4 24 L60 24 M22 24 L32 56 L42 24 M16 10 L22 24 L32 10 L42 24 L48 10", None,
                   stroke=P.darker(c, 0.3), width=2),
            S.polygon([(14, 20), (20, 13), (24, 20)], P.WHITE, opacity=0.8)]


def gear_icon(c=P.STEEL):
    return [S.polygon(S.gear_points(32, 32, 28, 20, 8), **o(c)), S.circle(32, 32, 9, **o(P.darker(c, 0.35))),
            shine("M14 26 Q18 16 28 12")]


def bone():
    c = P.CREAM
    return [S.group([S.circle(14, 22, 9, **o(c)), S.circle(14, 40, 9, **o(c)), S.circle(50, 22, 9, **o(c)),
                     S.circle(50, 40, 9, **o(c)), S.rect(12, 24, 40, 14, rx=3, fill=c),
                     S.path("M18 24 L46 24 M18 38 L46 38", None, stroke=P.INK, width=OUT)],
                    transform="rotate(-30 32 32)")]


def orb(c=P.PURPLE):
    return [S.circle(32, 32, 26, **o(c)), S.path("M14 36 Q22 20 36 26 Q48 32 50 20", None, stroke=P.lighter(c, 0.4),
                                                width=4),
            S.circle(32, 32, 14, P.lighter(c, 0.25), opacity=0.5), S.circle(22, 20, 6, P.WHITE, opacity=0.8)]


def up_arrow(c=P.GREEN):
    return [S.circle(32, 32, 27, **o(c)), S.polygon([(32, 10), (52, 32), (40, 32), (40, 52), (24, 52), (24, 32),
                                                      (12, 32)], P.WHITE, stroke=P.INK, width=3)]


def xp():
    return [S.circle(32, 32, 27, **o(P.BLUE)), S.polygon(S.star_points(32, 33, 20, 8), **o(P.YELLOW, 3)),
            shine("M14 24 Q18 14 28 10")]


def key(c):
    return [S.circle(20, 22, 15, **o(c)), S.circle(20, 22, 6, P.INK_SOFT),
            S.path("M30 32 L56 58", None, stroke=P.INK, width=12),
            S.path("M30 32 L56 58", None, stroke=c, width=6),
            S.path("M44 46 L38 52 M52 54 L46 60", None, stroke=P.INK, width=5),
            shine("M10 16 Q14 8 22 8")]


def medal(c, person=True):
    return [S.polygon([(18, 4), (30, 4), (36, 26), (24, 26)], **o(P.RED)), S.polygon([(46, 4), (34, 4), (28, 26), (40, 26)],
                                                                                   **o(P.BLUE)),
            S.circle(32, 40, 21, **o(c)), S.circle(32, 40, 15, P.lighter(c, 0.3))] + (
        [S.circle(32, 35, 6, P.darker(c, 0.45)), S.path("M21 52 Q22 42 32 42 Q42 42 43 52 Z", P.darker(c, 0.45))]
        if person else [])


def star(full=True):
    if full:
        return [S.polygon(S.star_points(32, 34, 29, 13), **o(P.YELLOW)), shine("M20 24 L28 22")]
    return [S.polygon(S.star_points(32, 34, 29, 13), **o("#5a6075")), S.polygon(S.star_points(32, 35, 17, 8), "#3c4156")]


def heart():
    return [S.path("M32 56 Q4 36 8 20 Q12 6 24 8 Q30 10 32 18 Q34 10 40 8 Q52 6 56 20 Q60 36 32 56 Z", **o(P.RED)),
            shine("M14 20 Q16 14 22 13")]


def sword():
    return [S.group([S.polygon([(28, 4), (36, 4), (36, 40), (32, 46), (28, 40)], **o(P.STEEL_LIGHT)),
                     S.rect(16, 40, 32, 7, rx=3, **o(P.GOLD)), S.rect(28, 46, 8, 12, rx=2, **o(P.WOOD)),
                     S.circle(32, 60, 4, **o(P.GOLD, 2.4)), S.path("M32 8 L32 38", None, stroke=P.WHITE, width=2,
                                                                   opacity=0.8)],
                    transform="rotate(40 32 32)")]


def speed():
    return [S.path("M6 16 L24 32 L6 48 L16 48 L34 32 L16 16 Z", **o(P.GREEN)),
            S.path("M28 16 L46 32 L28 48 L38 48 L56 32 L38 16 Z", **o(P.lighter(P.GREEN, 0.25)))]


def lightning():
    return [S.polygon([(38, 2), (12, 36), (28, 36), (22, 62), (52, 24), (34, 24), (44, 2)], **o(P.YELLOW)),
            shine("M36 8 L22 30", 2.4)]


def crosshair():
    return [S.circle(32, 32, 24, None, stroke=P.INK, width=12), S.circle(32, 32, 24, None, stroke=P.RED, width=6),
            S.path("M32 2 L32 20 M32 44 L32 62 M2 32 L20 32 M44 32 L62 32", None, stroke=P.INK, width=9),
            S.path("M32 4 L32 20 M32 44 L32 60 M4 32 L20 32 M44 32 L60 32", None, stroke=P.WHITE, width=4),
            S.circle(32, 32, 5, **o(P.RED, 2.4))]


def play(c=P.RED):
    return [S.rect(4, 10, 56, 44, rx=12, **o(c)), S.polygon([(26, 20), (44, 32), (26, 44)], P.WHITE, stroke=P.INK,
                                                              width=2.4),
            shine("M12 18 L22 16")]


def no_ads():
    return play("#8a8fa0") + [S.circle(32, 32, 26, None, stroke=P.INK, width=11),
                              S.circle(32, 32, 26, None, stroke=P.RED, width=6),
                              S.path("M14 14 L50 50", None, stroke=P.INK, width=11),
                              S.path("M14 14 L50 50", None, stroke=P.RED, width=6)]


def gift():
    return [S.rect(8, 26, 48, 32, rx=4, **o(P.RED)), S.rect(4, 18, 56, 12, rx=3, **o(P.lighter(P.RED, 0.15))),
            S.rect(27, 18, 10, 40, fill=P.YELLOW, stroke=P.INK, width=2.4),
            S.path("M32 18 Q18 2 12 10 Q10 18 32 18 Q46 2 52 10 Q54 18 32 18 Z", **o(P.YELLOW, 3))]


def banknote():
    return [S.group([S.rect(4, 16, 56, 32, rx=4, **o(P.GREEN)),
                     S.rect(10, 22, 44, 20, None, 3, stroke=P.lighter(P.GREEN, 0.4), width=2.4),
                     S.circle(32, 32, 8, **o(P.lighter(P.GREEN, 0.3), 2.4))], transform="rotate(-12 32 32)")]


def crown(c=P.GOLD, jewel=P.PURPLE):
    return [S.path("M6 50 L4 16 L20 30 L32 8 L44 30 L60 16 L58 50 Z", **o(c)), S.rect(6, 44, 52, 12, rx=3, **o(P.darker(c, 0.2))),
            S.circle(32, 36, 6, **o(jewel, 2.4)), S.circle(4, 16, 4, **o(jewel, 2)), S.circle(60, 16, 4, **o(jewel, 2)),
            S.circle(32, 8, 4, **o(jewel, 2))]


def moon():
    return [S.path("M40 6 Q14 8 12 34 Q14 58 40 58 Q54 56 60 46 Q34 50 30 30 Q30 14 40 6 Z", **o(P.YELLOW)),
            S.polygon(S.star_points(48, 18, 8, 3.4), P.WHITE, stroke=P.INK, width=2),
            S.polygon(S.star_points(54, 34, 5, 2.2), P.WHITE, stroke=P.INK, width=1.6)]


def shield(c=P.BLUE):
    return [S.path("M32 4 L56 12 Q58 40 32 60 Q6 40 8 12 Z", **o(c)),
            S.path("M32 12 L48 18 Q48 38 32 50 Z", P.lighter(c, 0.25))]


def raid_emblem():
    return shield(P.PURPLE) + [S.group(key(P.GOLD), transform="translate(14 14) scale(0.55)")]


def loop_arrows(c=P.BLUE):
    return [S.circle(32, 32, 27, **o(c)), S.path(S.arc_path(32, 32, 15, 200, 340), None, stroke=P.WHITE, width=6),
            S.path(S.arc_path(32, 32, 15, 20, 160), None, stroke=P.WHITE, width=6),
            S.polygon([(44, 20), (52, 30), (40, 32)], P.WHITE), S.polygon([(20, 44), (12, 34), (24, 32)], P.WHITE)]


def flame(c=P.ORANGE):
    return [S.path("M32 60 Q8 56 12 34 Q16 42 22 40 Q18 20 34 4 Q34 20 44 24 Q46 16 50 14 Q60 36 50 52 Q44 60 32 60 Z",
                   **o(c)),
            S.path("M32 56 Q20 52 24 40 Q28 44 32 42 Q30 30 38 24 Q40 36 46 40 Q46 54 32 56 Z", P.YELLOW)]


def anvil():
    return [S.path("M4 16 L60 16 Q60 24 50 26 L42 28 L42 36 Q42 42 48 44 L52 56 L12 56 L16 44 Q22 42 22 36 L22 28 "
                   "L14 26 Q4 24 4 16 Z", **o(P.STEEL_DARK)), S.path("M8 18 L56 18", None, stroke=P.STEEL_LIGHT, width=3)]


def level_badge():
    return [S.path("M32 4 L56 12 Q58 40 32 60 Q6 40 8 12 Z", **o(P.TEAL)),
            S.path("M18 34 L32 22 L46 34", None, stroke=P.INK, width=11), S.path("M18 34 L32 22 L46 34", None,
                                                                                   stroke=P.WHITE, width=6),
            S.path("M18 46 L32 34 L46 46", None, stroke=P.INK, width=11), S.path("M18 46 L32 34 L46 46", None,
                                                                                   stroke=P.YELLOW, width=6)]


def flag(c=P.RED):
    return [S.rect(10, 4, 7, 56, rx=3, **o(P.WOOD)), S.path("M17 8 Q32 2 40 10 Q48 16 58 10 L58 36 Q48 42 40 36 Q30 28 17 34 Z",
                                                            **o(c)),
            S.circle(13.5, 6, 5, **o(P.GOLD, 2.4))]


def portal(c):
    return [S.path("M8 60 L8 30 Q8 6 32 6 Q56 6 56 30 L56 60 Z", **o("#8a8070")),
            S.path("M16 60 L16 32 Q16 14 32 14 Q48 14 48 32 L48 60 Z", **o(c)),
            S.path(S.arc_path(32, 38, 10, 180, 450), None, stroke=P.lighter(c, 0.5), width=3),
            S.rect(4, 56, 56, 6, rx=2, **o("#6a6050", 2.4))]


def paw(c=P.ORANGE):
    return [S.ellipse(32, 42, 16, 14, **o(c))] + [S.ellipse(x, y, 7, 8.5, **o(c)) for x, y in
                                                  ((12, 26), (24, 14), (40, 14), (52, 26))]


def pistol():
    parts = guns.parts_of("GUN", 1)
    x0, y0, x1, y1 = guns.bounds(parts, -20)
    s = min(56 / (x1 - x0), 50 / (y1 - y0))
    return [S.group(guns.render(parts, 1, OUT / s), transform=f"translate(32 32) scale({S.num(s)}) "
                    f"translate({S.num(-(x0 + x1) / 2)} {S.num(-(y0 + y1) / 2)}) rotate(-20)")]


def equipment_kind(kind):
    rarity_index = 0
    body, _, _ = equipment.KINDS[kind](equipment.colors(rarity_index, 0), 0)
    return [S.group(body, transform="translate(-2 -2) scale(0.68)")]


def cell():
    return [S.rect(4, 4, 56, 56, rx=10, **o(P.UI_PANEL_LIGHT)), S.rect(10, 10, 44, 44, P.UI_PANEL, 7),
            S.group(pistol(), transform="translate(8 8) scale(0.75)")]


def merge_arrows():
    return [S.path("M8 14 L26 32 L8 50", None, stroke=P.INK, width=12), S.path("M56 14 L38 32 L56 50", None,
                                                                                stroke=P.INK, width=12),
            S.path("M8 14 L26 32 L8 50", None, stroke=P.YELLOW, width=6),
            S.path("M56 14 L38 32 L56 50", None, stroke=P.YELLOW, width=6),
            S.polygon(S.star_points(32, 32, 10, 4), P.WHITE, stroke=P.INK, width=2)]


def skull(crown_on=False):
    e = [S.path("M10 30 Q10 6 32 6 Q54 6 54 30 Q54 42 46 46 L46 56 L18 56 L18 46 Q10 42 10 30 Z", **o(P.CREAM)),
         S.circle(23, 30, 7, P.INK), S.circle(41, 30, 7, P.INK), S.polygon([(32, 38), (28, 44), (36, 44)], P.INK),
         S.path("M26 56 L26 50 M32 56 L32 50 M38 56 L38 50", None, stroke=P.INK, width=2.4)]
    if crown_on:
        e = [S.group(e, transform="translate(4 10) scale(0.88)"),
             S.group(crown(), transform="translate(14 -2) scale(0.56)")]
    return e


def check():
    return [S.circle(32, 32, 27, **o(P.GREEN)), S.path("M18 32 L28 42 L46 22", None, stroke=P.INK, width=11),
            S.path("M18 32 L28 42 L46 22", None, stroke=P.WHITE, width=6)]


def plus(c=P.GREEN):
    return [S.circle(32, 32, 27, **o(c)), S.path("M32 16 L32 48 M16 32 L48 32", None, stroke=P.INK, width=12),
            S.path("M32 16 L32 48 M16 32 L48 32", None, stroke=P.WHITE, width=6)]


def battle_cry():
    return [S.polygon(S.star_points(32, 32, 30, 18, count=9), **o(P.RED)),
            S.group(sword(), transform="translate(12 12) scale(0.62)")]


def golden_touch():
    return [S.circle(32, 32, 28, P.YELLOW, opacity=0.35)] + [S.group(coin(), transform="translate(8 8) scale(0.75)")] + \
        [S.polygon(S.star_points(x, y, 8, 3, count=4), P.WHITE, stroke=P.INK, width=1.8) for x, y in ((12, 14), (54, 46))]


def blast():
    return [S.polygon(S.star_points(32, 32, 30, 16, count=10), **o(P.ORANGE)),
            S.polygon(S.star_points(32, 32, 18, 10, count=10, start=-72), P.YELLOW), S.circle(32, 32, 7, P.WHITE)]


def bundle_box(c):
    return [S.rect(6, 22, 52, 36, rx=5, **o(c)), S.rect(2, 14, 60, 14, rx=4, **o(P.lighter(c, 0.2))),
            S.rect(27, 14, 10, 44, fill=P.GOLD, stroke=P.INK, width=2.4)]


# ---- badges (small, lower right) ---------------------------------------------------------------

BADGES = {"up": lambda: up_arrow(), "orb": lambda: orb(), "boost": lambda: flame(), "auto": lambda: loop_arrows(),
          "plus": lambda: plus(), "partner": lambda: medal(P.rarity(2), person=True), "check": lambda: check(),
          "forever": lambda: crown()}


def with_badge(base, badge):
    return [S.group(base, transform="translate(0 0) scale(0.86)"),
            S.group(BADGES[badge](), transform="translate(30 30) scale(0.53)")]
