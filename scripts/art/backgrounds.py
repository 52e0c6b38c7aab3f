"""Stage backgrounds: for each environment four layers that repeat seamlessly from left to
right, so that a scrolling texture offset moves them endlessly: the sky (drifts on its
own), a far silhouette, the scenery of the place and the ground the units stand on.

Layers are 1200 pixels wide at 100 pixels a world unit. backgrounds.json beside them says,
per environment, each layer's picture, where its bottom edge sits relative to the line the
units walk on (world units, up positive), its scroll speed (texture widths per stage moved)
and its drawing order."""

import json
import math
import random

from . import palette as P
from . import svg as S
from . import themes

FOLDER = "_OrvaneVisual/ART/Environment"
W = 1200

LAYERS = [
    # name, height (pixels), bottom above the walking line (units), scroll speed, order
    ("sky", 1100, -1.0, 0.02, 0),
    ("far", 480, 0.0, 0.08, 1),
    ("mid", 420, -0.2, 0.2, 2),
    ("ground", 320, -3.0, 0.5, 3),
]


def wrapped(elements_at, x, width):
    """Draws a piece at x, and again one width over when it crosses an edge."""
    out = elements_at(x)
    if x - width < 0:
        out += elements_at(x + W)
    if x + width > W:
        out += elements_at(x - W)
    return out


def band_path(height, base, amplitude, periods, rng, sharp=False):
    """A closed silhouette across the whole width whose top repeats at the edges."""
    phases = [rng.uniform(0, math.tau) for _ in range(3)]
    points = []
    steps = 60
    for i in range(steps + 1):
        x = W * i / steps
        t = math.tau * x / W
        y = base - amplitude * (0.6 * math.sin(periods * t + phases[0]) + 0.3 * math.sin(periods * 2 * t + phases[1])
                                + 0.1 * math.sin(periods * 5 * t + phases[2]))
        if sharp:
            y = base - amplitude * abs(math.sin(periods * t * 0.5 + phases[0])) * 1.2
        points.append((x, y))
    d = f"M0 {height} " + " ".join(f"L{S.num(x)} {S.num(y)}" for x, y in points) + f" L{W} {height} Z"
    return d


# ---- scenery pieces (standing on y = base) ----------------------------------------------------
# Scenery is outlined in a dark shade of its own colour rather than the ink of the
# characters, so that the units and enemies in front of it stand out.


def edge(color):
    return P.darker(color, 0.45)



def tree_round(x, base, s, c):
    return [S.rect(x - 8 * s, base - 60 * s, 16 * s, 60 * s, P.WOOD_DARK, 3, stroke=edge(c), width=4),
            S.circle(x, base - 80 * s, 42 * s, c, stroke=edge(c), width=4),
            S.circle(x - 26 * s, base - 62 * s, 26 * s, c, stroke=edge(c), width=4),
            S.circle(x + 26 * s, base - 64 * s, 28 * s, c, stroke=edge(c), width=4),
            S.circle(x - 10 * s, base - 94 * s, 14 * s, P.lighter(c, 0.2))]


def pine(x, base, s, c, snow=False):
    e = [S.rect(x - 7 * s, base - 24 * s, 14 * s, 24 * s, P.WOOD_DARK, 2, stroke=edge(c), width=4)]
    for i, (w, y) in enumerate(((46, 20), (36, 56), (26, 88))):
        e.append(S.polygon([(x - w * s, base - y * s), (x, base - (y + 58) * s), (x + w * s, base - y * s)], c,
                           stroke=edge(c), width=4))
        if snow:
            e.append(S.polygon([(x - w * 0.45 * s, base - (y + 32) * s), (x, base - (y + 58) * s),
                                (x + w * 0.45 * s, base - (y + 32) * s)], P.WHITE))
    return e


def palm(x, base, s, c):
    e = [S.path(f"M{x} {base} Q{x + 10 * s} {base - 60 * s} {x + 26 * s} {base - 120 * s}", None, stroke=edge(c),
                width=18 * s + 6),
         S.path(f"M{x} {base} Q{x + 10 * s} {base - 60 * s} {x + 26 * s} {base - 120 * s}", None, stroke=P.WOOD,
                width=18 * s)]
    tx, ty = x + 26 * s, base - 120 * s
    for angle in (-160, -120, -60, -20, 20):
        a = math.radians(angle)
        ex, ey = tx + 70 * s * math.cos(a), ty + 70 * s * math.sin(a) + 30 * s
        e.append(S.path(f"M{S.num(tx)} {S.num(ty)} Q{S.num((tx + ex) / 2)} {S.num(ty - 30 * s)} {S.num(ex)} {S.num(ey)} "
                        f"Q{S.num((tx + ex) / 2)} {S.num(ty - 10 * s)} {S.num(tx)} {S.num(ty)} Z", c, stroke=edge(c),
                        width=4))
    return e


def cactus(x, base, s, c):
    return [S.rect(x - 14 * s, base - 110 * s, 28 * s, 110 * s, c, 14 * s, stroke=edge(c), width=4),
            S.path(f"M{x - 14 * s} {base - 50 * s} L{x - 34 * s} {base - 50 * s} L{x - 34 * s} {base - 80 * s}", None,
                   stroke=edge(c), width=20 * s + 6),
            S.path(f"M{x - 14 * s} {base - 50 * s} L{x - 34 * s} {base - 50 * s} L{x - 34 * s} {base - 80 * s}", None,
                   stroke=c, width=20 * s),
            S.path(f"M{x + 14 * s} {base - 70 * s} L{x + 32 * s} {base - 70 * s} L{x + 32 * s} {base - 96 * s}", None,
                   stroke=edge(c), width=18 * s + 6),
            S.path(f"M{x + 14 * s} {base - 70 * s} L{x + 32 * s} {base - 70 * s} L{x + 32 * s} {base - 96 * s}", None,
                   stroke=c, width=18 * s)]


def pillar(x, base, s, c, broken=False):
    h = (90 if broken else 150) * s
    e = [S.rect(x - 18 * s, base - h, 36 * s, h, c, 2, stroke=edge(c), width=4),
         S.rect(x - 26 * s, base - h - 14 * s, 52 * s, 14 * s, P.lighter(c, 0.15), 2, stroke=edge(c), width=4),
         S.rect(x - 26 * s, base - 12 * s, 52 * s, 12 * s, P.darker(c, 0.1), 2, stroke=edge(c), width=4)]
    for i in (-8, 0, 8):
        e.append(S.path(f"M{x + i * s} {base - h + 4} L{x + i * s} {base - 14 * s}", None, stroke=P.darker(c, 0.2),
                        width=3))
    return e


def tower(x, base, s, c):
    return [S.rect(x - 24 * s, base - 180 * s, 48 * s, 180 * s, c, 4, stroke=edge(c), width=4),
            S.polygon([(x - 32 * s, base - 180 * s), (x, base - 250 * s), (x + 32 * s, base - 180 * s)], P.TEAL,
                      stroke=edge(c), width=4),
            S.rect(x - 8 * s, base - 150 * s, 16 * s, 24 * s, P.GOLD_LIGHT, 8 * s, stroke=edge(c), width=3),
            S.rect(x - 8 * s, base - 90 * s, 16 * s, 24 * s, P.GOLD_LIGHT, 8 * s, stroke=edge(c), width=3)]


def spike(x, base, s, c):
    return [S.polygon([(x - 26 * s, base), (x - 4 * s, base - 140 * s), (x + 24 * s, base)], c, stroke=edge(c), width=4),
            S.polygon([(x - 4 * s, base - 140 * s), (x + 4 * s, base - 60 * s), (x + 24 * s, base)], P.lighter(c, 0.3))]


def stalagmite(x, base, s, c):
    return [S.polygon([(x - 30 * s, base), (x - 6 * s, base - 120 * s), (x + 6 * s, base - 116 * s), (x + 30 * s, base)],
                      c, stroke=edge(c), width=4),
            S.polygon([(x + 8 * s, base - 40 * s), (x + 14 * s, base - 70 * s), (x + 22 * s, base - 40 * s)], P.PURPLE,
                      stroke=edge(c), width=3)]


def volcano(x, base, s, c):
    return [S.polygon([(x - 160 * s, base), (x - 40 * s, base - 200 * s), (x + 40 * s, base - 200 * s), (x + 160 * s, base)],
                      c, stroke=edge(c), width=4),
            S.path(f"M{x - 40 * s} {base - 200 * s} Q{x - 30 * s} {base - 150 * s} {x - 50 * s} {base - 100 * s} "
                   f"L{x - 30 * s} {base - 100 * s} Q{x} {base - 160 * s} {x + 40 * s} {base - 200 * s} Z", P.ORANGE),
            S.circle(x, base - 230 * s, 26 * s, "#5a4a50", opacity=0.7), S.circle(x + 30 * s, base - 270 * s, 34 * s,
                                                                                   "#5a4a50", opacity=0.5)]


def glow_tree(x, base, s, c):
    return [S.path(f"M{x - 10 * s} {base} Q{x - 4 * s} {base - 80 * s} {x - 30 * s} {base - 130 * s} M{x} {base - 70 * s} "
                   f"Q{x + 20 * s} {base - 110 * s} {x + 40 * s} {base - 120 * s}", None, stroke=edge(c), width=16 * s + 6),
            S.path(f"M{x - 10 * s} {base} Q{x - 4 * s} {base - 80 * s} {x - 30 * s} {base - 130 * s} M{x} {base - 70 * s} "
                   f"Q{x + 20 * s} {base - 110 * s} {x + 40 * s} {base - 120 * s}", None, stroke="#3a2a4a", width=16 * s),
            S.circle(x - 30 * s, base - 140 * s, 20 * s, "#6affd8", opacity=0.85),
            S.circle(x + 40 * s, base - 128 * s, 16 * s, "#b58cff", opacity=0.85),
            S.circle(x - 30 * s, base - 140 * s, 34 * s, "#6affd8", opacity=0.2)]


def mesa(x, base, s, c):
    return [S.polygon([(x - 150 * s, base), (x - 110 * s, base - 160 * s), (x + 100 * s, base - 160 * s), (x + 140 * s, base)],
                      c, stroke=edge(c), width=4),
            S.path(f"M{x - 120 * s} {base - 110 * s} L{x + 118 * s} {base - 110 * s} M{x - 132 * s} {base - 60 * s} "
                   f"L{x + 126 * s} {base - 60 * s}", None, stroke=P.darker(c, 0.2), width=6)]


def arch(x, base, s, c):
    return [S.path(f"M{x - 80 * s} {base} L{x - 80 * s} {base - 130 * s} Q{x} {base - 210 * s} {x + 80 * s} {base - 130 * s} "
                   f"L{x + 80 * s} {base} L{x + 46 * s} {base} L{x + 46 * s} {base - 120 * s} Q{x} {base - 170 * s} "
                   f"{x - 46 * s} {base - 120 * s} L{x - 46 * s} {base} Z", c, stroke=edge(c), width=4),
            S.path(f"M{x - 80 * s} {base - 130 * s} Q{x - 60 * s} {base - 160 * s} {x - 30 * s} {base - 170 * s}", None,
                   stroke=P.GREEN, width=10, opacity=0.8)]


def dead_tree(x, base, s, c):
    d = (f"M{x} {base} L{x - 4 * s} {base - 90 * s} L{x - 40 * s} {base - 130 * s} M{x - 3 * s} {base - 70 * s} "
         f"L{x + 36 * s} {base - 110 * s} L{x + 50 * s} {base - 108 * s} M{x - 22 * s} {base - 110 * s} L{x - 20 * s} "
         f"{base - 146 * s}")
    return [S.path(d, None, stroke=edge(c), width=16 * s + 6), S.path(d, None, stroke=c, width=16 * s)]


def vine(x, base, s, c):
    e = [S.path(f"M{x} {base} Q{x - 30 * s} {base - 80 * s} {x + 10 * s} {base - 160 * s} Q{x + 40 * s} {base - 220 * s} "
                f"{x} {base - 260 * s}", None, stroke=edge(c), width=14 * s + 6),
         S.path(f"M{x} {base} Q{x - 30 * s} {base - 80 * s} {x + 10 * s} {base - 160 * s} Q{x + 40 * s} {base - 220 * s} "
                f"{x} {base - 260 * s}", None, stroke=c, width=14 * s)]
    for i, (dx, dy) in enumerate(((-18, 60), (14, 130), (22, 200), (-6, 240))):
        e.append(S.ellipse(x + dx * s, base - dy * s, 16 * s, 9 * s, P.lighter(c, 0.15), stroke=edge(c), width=3))
        if i % 2 == 0:
            e.append(S.circle(x + dx * s + 14 * s, base - dy * s - 8 * s, 8 * s, "#ff6aa8", stroke=edge(c), width=3))
    return e


def hill(x, base, s, c):
    return [S.ellipse(x, base, 150 * s, 80 * s, c, stroke=edge(c), width=4),
            S.ellipse(x - 40 * s, base - 40 * s, 40 * s, 14 * s, P.lighter(c, 0.2), opacity=0.6)]


SCENERY = {
    "round_trees": (tree_round, 5, 0.9), "palms": (palm, 4, 1.0), "stalagmites": (stalagmite, 6, 1.0),
    "cacti": (cactus, 4, 0.9), "pillars": (pillar, 5, 1.0), "towers": (tower, 4, 0.8), "ice_spikes": (spike, 6, 1.0),
    "volcano": (volcano, 2, 1.0), "glow_trees": (glow_tree, 5, 1.0), "hills": (hill, 4, 1.0), "mesas": (mesa, 3, 0.9),
    "arches": (arch, 3, 1.0), "dead_trees": (dead_tree, 5, 1.0), "vines": (vine, 6, 0.9), "pines": (pine, 6, 1.0),
}


# ---- layers ------------------------------------------------------------------------------------


def sky_layer(name, t, rng):
    height = 1100
    top, horizon = t["sky"]
    e = []
    bands = 6
    for i in range(bands):
        e.append(S.rect(0, height * i / bands, W, height / bands + 1, P.mix(top, horizon, i / (bands - 1))))
    dark = name in ("Cave", "Lava", "MysteriousForest")
    if name == "Cave":
        for i in range(10):
            x = (i + 0.5) * W / 10 + rng.uniform(-30, 30)
            depth = rng.uniform(120, 260)
            e += wrapped(lambda px: [S.polygon([(px - 40, 0), (px, depth), (px + 40, 0)], "#3a3458",
                                               stroke=edge("#3a3458"), width=4)], x, 40)
    elif dark:
        for i in range(40):
            x, y = rng.uniform(0, W), rng.uniform(0, height * 0.7)
            color = P.ORANGE if name == "Lava" else P.WHITE
            e.append(S.circle(x, y, rng.uniform(2, 5), color, opacity=0.7))
        e.append(S.circle(W * 0.72, 260, 70, P.mix(horizon, P.WHITE, 0.5), opacity=0.85))
    else:
        e.append(S.circle(W * 0.78, 240, 80, P.mix(P.YELLOW, P.WHITE, 0.4), opacity=0.95))
        e.append(S.circle(W * 0.78, 240, 110, P.WHITE, opacity=0.25))
    for i in range(5 if not dark else 0):
        x = (i + 0.3) * W / 5 + rng.uniform(-40, 40)
        y = rng.uniform(140, 560)
        s = rng.uniform(0.7, 1.2)
        color = P.WHITE if name != "Swamp" else "#dfe6d8"
        e += wrapped(lambda px: [S.ellipse(px, y, 70 * s, 26 * s, color, opacity=0.9),
                                 S.circle(px - 26 * s, y - 16 * s, 26 * s, color, opacity=0.9),
                                 S.circle(px + 18 * s, y - 22 * s, 32 * s, color, opacity=0.9)], x, 100 * s)
    return height, e


def far_layer(name, t, rng):
    height = 480
    c = t["far"]
    sharp = name in ("IceField", "Cave", "Lava", "RedRock", "WinterForest")
    e = [S.path(band_path(height, 240, 140, 3, rng, sharp), c, stroke=P.darker(c, 0.15), width=4),
         S.path(band_path(height, 340, 60, 4, rng), P.darker(c, 0.08))]
    if name in ("ElfCity", "DesertRuins", "Ruins"):
        for i in range(6):
            x = (i + 0.5) * W / 6
            h = rng.uniform(100, 220)
            e += wrapped(lambda px: [S.rect(px - 22, 340 - h, 44, h + 140, P.darker(c, 0.12)),
                                     S.polygon([(px - 30, 340 - h), (px, 300 - h), (px + 30, 340 - h)], P.darker(c, 0.12))],
                         x, 30)
    return height, e


def mid_layer(name, t, rng):
    height = 420
    c = t["mid"]
    base = 400
    draw, count, size = SCENERY[t["scenery"]]
    e = [S.path(band_path(height, 330, 24, 2, rng), P.darker(c, 0.1))]
    spots = [(i + rng.uniform(0.2, 0.8)) * W / count for i in range(count)]
    for x in spots:
        s = 1.5 * size * rng.uniform(0.85, 1.15)
        if draw is pine:
            e += wrapped(lambda px: pine(px, base, s, c, snow=name == "WinterForest"), x, 60 * s)
        elif draw in (volcano, mesa, hill, arch):
            e += wrapped(lambda px: draw(px, base, s, c), x, 170 * s)
        else:
            e += wrapped(lambda px: draw(px, base, s, c), x, 80 * s)
    return height, e


def ground_layer(name, t, rng):
    height = 320
    top, earth = t["ground"]
    e = [S.rect(0, 40, W, height - 40, earth), S.path(band_path(80, 30, 10, 6, rng), top),
         S.rect(0, 60, W, 20, top)]
    for i in range(24):
        x = rng.uniform(0, W)
        y = rng.uniform(110, height - 20)
        r = rng.uniform(8, 20)
        e += wrapped(lambda px: [S.ellipse(px, y, r * 1.6, r, P.darker(earth, 0.12), opacity=0.8)], x, r * 2)
    for i in range(16):
        x = rng.uniform(0, W)
        e += wrapped(lambda px: [S.path(f"M{px - 10} 70 L{px - 4} 48 L{px} 66 L{px + 6} 44 L{px + 10} 70 Z",
                                        P.darker(top, 0.15))], x, 12)
    e.append(S.path(band_path(80, 30, 10, 6, random.Random(7)), None, stroke=P.darker(top, 0.3), width=4, opacity=0.5))
    return height, e


def environment(name):
    t = themes.theme(name)
    rng = random.Random(name)
    layers = {}
    for layer, make in (("sky", sky_layer), ("far", far_layer), ("mid", mid_layer), ("ground", ground_layer)):
        height, elements = make(name, t, rng)
        picture = S.Picture(W, height)
        picture.add(elements)
        layers[layer] = picture
    return layers


def build(out, environments):
    table = {}
    for name in environments:
        layers = environment(name)
        entry = []
        for layer, height, bottom, speed, order in LAYERS:
            out.picture(f"{FOLDER}/{name}/{layer}", layers[layer])
            entry.append({"layer": layer, "sprite": f"Assets/{FOLDER}/{name}/{layer}.png", "width": W / 100,
                          "height": height / 100, "bottom": bottom, "scrollSpeed": speed, "order": order})
        table[name] = entry
    out.file(f"{FOLDER}/backgrounds.json", json.dumps(table, indent=1) + "\n")
