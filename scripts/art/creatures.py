"""Enemies, bosses and the pet.

Every environment has three enemy kinds and a boss, all in its colours and wearing its
motif (themes.py): 1 a hopping blob, 2 a walking imp with a club, 3 a winged flyer, and the
boss a big horned brute with a crown. They face left, toward the squad. The pet is a small
winged companion that grows with its level through nine skins.

Each creature is a rig: its parts (pictures with the point they turn about) and its bones
and slots; skeletons.py writes the skeleton files from the rigs and the animations.
"""

from . import data
from . import palette as P
from . import svg as S
from . import themes
from .parts import Part

OUT = 3.4


def o(fill, width=OUT):
    return {"fill": fill, "stroke": P.INK, "width": width}


# ---- shared faces and motifs ------------------------------------------------------------------


def eyes_left(x, y, iris, size=1.0, angry=True):
    """Two eyes looking left, the nearer one larger."""
    e = []
    for ex, ey, r in ((x, y, 9 * size), (x + 20 * size, y - 2 * size, 7.5 * size)):
        e.append(S.ellipse(ex, ey, r, r * 1.15, **o(P.WHITE, 2.6)))
        e.append(S.circle(ex - r * 0.3, ey + r * 0.1, r * 0.55, iris))
        e.append(S.circle(ex - r * 0.3, ey + r * 0.1, r * 0.28, P.INK))
        e.append(S.circle(ex - r * 0.05, ey - r * 0.3, r * 0.2, P.WHITE))
    if angry:
        e.append(S.path(f"M{x - 10 * size} {y - 14 * size} L{x + 8 * size} {y - 9 * size}", None, stroke=P.INK,
                        width=3.2))
        e.append(S.path(f"M{x + 14 * size} {y - 12 * size} L{x + 28 * size} {y - 15 * size}", None, stroke=P.INK,
                        width=3.2))
    return e


def fangs(x, y, size=1.0):
    return [S.path(f"M{x} {y} Q{x + 10 * size} {y + 6 * size} {x + 20 * size} {y}", None, stroke=P.INK, width=3),
            S.polygon([(x + 3 * size, y + 1), (x + 6 * size, y + 7 * size), (x + 8 * size, y + 2)], P.WHITE,
                      stroke=P.INK, width=1.6)]


def motif(kind, c):
    """The environment's motif in a 60 x 50 box, standing on (30, 50)."""
    k = c
    if kind == "sprout":
        return [S.path("M30 50 Q30 30 32 18", None, stroke=P.INK, width=7), S.path("M30 50 Q30 30 32 18", None,
                                                                                     stroke=P.GREEN_DARK, width=3.5),
                S.path("M32 22 Q10 4 4 20 Q18 30 32 22 Z", **o(k)), S.path("M32 20 Q50 0 58 16 Q44 28 32 20 Z", **o(k))]
    if kind == "starfish":
        return [S.polygon(S.star_points(30, 28, 24, 10), **o(k)), S.circle(30, 28, 4, P.lighter(k, 0.4))]
    if kind == "crystals":
        return [S.polygon([(16, 50), (8, 22), (20, 14), (26, 50)], **o(P.darker(k, 0.15))),
                S.polygon([(24, 50), (28, 6), (40, 0), (40, 50)], **o(k)),
                S.polygon([(38, 50), (46, 20), (56, 26), (50, 50)], **o(P.lighter(k, 0.2))),
                S.path("M31 12 L33 40", None, stroke=P.WHITE, width=3, opacity=0.6)]
    if kind == "spikes":
        return [S.rect(14, 20, 32, 32, rx=14, **o(k))] + [
            S.path(f"M{x} {y} l{dx} {dy}", None, stroke=P.INK, width=2.4) for x, y, dx, dy in
            ((16, 28, -8, -4), (14, 40, -9, 0), (44, 28, 8, -4), (46, 40, 9, 0), (30, 20, 0, -9))]
    if kind == "headdress":
        return [S.path("M8 50 L16 14 Q30 4 44 14 L52 50 Z", **o(P.GOLD))] + [
            S.path(f"M{12 + i * 9} 50 L{19 + i * 6} 16", None, stroke=k, width=4) for i in range(5)] + [
            S.path("M8 50 L16 14 Q30 4 44 14 L52 50 Z", None, stroke=P.INK, width=OUT)]
    if kind == "gem":
        return [S.rect(4, 38, 52, 10, rx=4, **o(k)), S.polygon([(30, 10), (42, 26), (30, 44), (18, 26)], **o(P.TEAL)),
                S.polygon([(30, 14), (36, 24), (28, 28)], P.WHITE, opacity=0.6)]
    if kind == "ice":
        return [S.polygon([(12, 50), (6, 20), (22, 40)], **o(k)), S.polygon([(20, 50), (30, 0), (40, 50)], **o(k)),
                S.polygon([(38, 50), (54, 18), (50, 50)], **o(k)), S.path("M30 10 L32 40", None, stroke=P.WHITE,
                                                                        width=3, opacity=0.8)]
    if kind == "flame":
        return [S.path("M30 50 Q6 46 12 26 Q16 34 22 32 Q18 12 32 0 Q32 16 42 20 Q44 10 48 8 Q58 30 48 44 Q42 50 30 50 Z",
                       **o(k)),
                S.path("M30 48 Q18 44 22 34 Q26 38 30 36 Q28 24 36 18 Q38 30 44 34 Q44 46 30 48 Z", P.YELLOW)]
    if kind == "antlers":
        return [S.path("M24 50 Q20 30 8 22 M16 28 L4 30 M12 24 L10 10", None, stroke=P.INK, width=8),
                S.path("M36 50 Q40 30 52 22 M44 28 L56 30 M48 24 L50 10", None, stroke=P.INK, width=8),
                S.path("M24 50 Q20 30 8 22 M16 28 L4 30 M12 24 L10 10", None, stroke=k, width=4),
                S.path("M36 50 Q40 30 52 22 M44 28 L56 30 M48 24 L50 10", None, stroke=k, width=4)]
    if kind == "horns":
        return [S.path("M20 50 Q4 40 6 14 Q14 32 28 38 Z", **o(k)), S.path("M40 50 Q56 40 54 14 Q46 32 32 38 Z", **o(k))]
    if kind == "rocks":
        return [S.polygon([(4, 50), (10, 28), (24, 24), (26, 50)], **o(P.darker(k, 0.1))),
                S.polygon([(20, 50), (26, 14), (40, 10), (44, 50)], **o(k)),
                S.polygon([(40, 50), (46, 30), (56, 32), (58, 50)], **o(P.lighter(k, 0.15)))]
    if kind == "moss":
        return [S.path("M4 50 Q4 24 30 22 Q56 22 56 50 Z", **o(k)), S.circle(18, 32, 4, P.YELLOW),
                S.circle(40, 30, 4, P.PINK), S.circle(30, 40, 3, P.WHITE)]
    if kind == "eyestalks":
        e = []
        for x, tip in ((18, 12), (42, 8)):
            e += [S.path(f"M{x} 50 Q{x - 2} 30 {x} {tip + 8}", None, stroke=P.INK, width=9),
                  S.path(f"M{x} 50 Q{x - 2} 30 {x} {tip + 8}", None, stroke=k, width=5),
                  S.circle(x, tip, 9, **o(P.WHITE, 2.6)), S.circle(x - 2, tip, 4, P.INK)]
        return e
    if kind == "flower":
        petals = [S.circle(30 + 14 * dx, 26 + 14 * dy, 10, **o(k)) for dx, dy in
                  ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))]
        return [S.path("M30 50 L30 34", None, stroke=P.GREEN_DARK, width=5)] + petals + [S.circle(30, 26, 8, **o(P.YELLOW))]
    if kind == "snowcap":
        return [S.path("M2 50 Q0 30 20 30 Q24 16 38 20 Q58 22 58 50 Z", **o(k)), S.circle(38, 12, 8, **o(P.RED))]
    return []


# ---- enemy kinds (box coordinates, facing left) --------------------------------------------------

BLOB = {"body": (Part(100, 90, 0.74, 0.66), (50, 88)), "top": (Part(60, 50, 0.34, 0.28), (30, 48)),
        "shadow": (Part(100, 30, 0.8, 0.24), (50, 15))}
IMP = {"body": (Part(100, 100, 0.62, 0.62), (50, 90)), "top": (Part(60, 50, 0.3, 0.25), (30, 48)),
       "arm": (Part(30, 60, 0.12, 0.25), (15, 6)), "arm_back": (Part(30, 60, 0.12, 0.25), (15, 6)),
       "leg": (Part(30, 40, 0.15, 0.2), (15, 4)), "leg_back": (Part(30, 40, 0.15, 0.2), (15, 4)),
       "club": (Part(40, 90, 0.16, 0.36), (20, 78)), "shadow": (Part(100, 30, 0.7, 0.2), (50, 15))}
FLYER = {"body": (Part(100, 90, 0.58, 0.52), (50, 45)), "top": (Part(60, 50, 0.28, 0.23), (30, 48)),
         "wing": (Part(90, 70, 0.5, 0.39), (10, 60)), "wing_back": (Part(90, 70, 0.5, 0.39), (10, 60)),
         "shadow": (Part(100, 30, 0.5, 0.15), (50, 15))}


def shadow():
    return [S.ellipse(50, 15, 48, 13, P.SHADOW, opacity=0.25)]


def blob_body(t):
    body, belly = t["body"], t["belly"]
    return [S.path("M8 86 Q2 40 40 16 Q52 8 64 16 Q98 40 92 86 Z", **o(body)),
            S.path("M22 86 Q22 56 46 50 Q74 50 78 86 Z", belly, opacity=0.8),
            S.path("M26 34 Q34 22 46 18", None, stroke=P.WHITE, width=4, opacity=0.5)] + eyes_left(30, 44, t["eye"]) + \
        fangs(26, 66)


def imp_body(t):
    body, belly = t["body"], t["belly"]
    return [S.ellipse(84, 44, 10, 14, **o(P.darker(body, 0.15))),
            S.path("M14 58 Q10 14 50 10 Q90 12 88 60 Q86 92 50 92 Q16 92 14 58 Z", **o(body)),
            S.ellipse(50, 72, 24, 18, belly, opacity=0.85),
            S.path("M24 36 Q30 22 44 18", None, stroke=P.WHITE, width=4, opacity=0.5)] + eyes_left(28, 42, t["eye"]) + \
        fangs(22, 62)


def imp_arm(t, far=False):
    c = P.darker(t["body"], 0.25 if far else 0.05)
    return [S.rect(6, 2, 18, 40, rx=9, **o(c)), S.circle(15, 46, 11, **o(P.darker(c, 0.1)))]


def imp_leg(t, far=False):
    c = P.darker(t["body"], 0.3 if far else 0.12)
    return [S.rect(7, 0, 16, 26, rx=7, **o(c)), S.path("M2 24 L26 24 Q28 38 20 38 L0 38 Q-2 30 2 24 Z", **o(P.darker(c, 0.2)))]


def club(t):
    return [S.path("M16 86 L14 40 Q8 20 14 6 Q22 -2 30 6 Q36 20 26 40 L24 86 Z", **o(P.WOOD)),
            S.circle(18, 18, 3, P.WOOD_DARK), S.circle(26, 28, 3, P.WOOD_DARK)]


def flyer_body(t):
    body, belly = t["body"], t["belly"]
    return [S.path("M92 48 L100 40 L100 58 Z", **o(P.darker(body, 0.2))),
            S.ellipse(52, 46, 40, 34, **o(body)), S.ellipse(56, 60, 22, 14, belly, opacity=0.85),
            S.path("M24 34 Q30 20 46 16", None, stroke=P.WHITE, width=4, opacity=0.5)] + \
        eyes_left(28, 42, t["eye"], 0.9) + fangs(20, 62, 0.8)


def flyer_wing(t, far=False):
    c = P.darker(t["top_color"] if t["top"] in ("flower", "antlers", "gem") else t["body"], 0.35 if far else 0.15)
    return [S.path("M8 60 Q20 6 84 2 Q70 18 76 26 Q60 26 62 40 Q46 38 44 52 Q26 48 8 60 Z", **o(c)),
            S.path("M14 54 Q32 22 74 8", None, stroke=P.lighter(c, 0.35), width=3, opacity=0.7)]


# ---- bosses ------------------------------------------------------------------------------------

BRUTE = {"body": (Part(100, 100, 1.3, 1.3), (50, 90)), "top": (Part(60, 50, 0.46, 0.38), (30, 48)),
         "crown": (Part(60, 40, 0.5, 0.33), (30, 38)),
         "arm": (Part(40, 70, 0.4, 0.7), (20, 6)), "arm_back": (Part(40, 70, 0.4, 0.7), (20, 6)),
         "leg": (Part(40, 40, 0.36, 0.36), (20, 4)), "leg_back": (Part(40, 40, 0.36, 0.36), (20, 4)),
         "shadow": (Part(100, 30, 1.5, 0.4), (50, 15))}


def brute_body(t):
    body, belly = t["body"], t["belly"]
    dark = P.darker(body, 0.3)
    return [S.path("M10 60 Q6 10 50 8 Q94 10 90 60 Q88 94 50 94 Q12 94 10 60 Z", **o(body)),
            S.path("M26 56 Q50 46 74 56 L70 86 Q50 94 30 86 Z", **o(belly)),
            S.path("M30 66 L70 66 M32 76 L68 76", None, stroke=P.darker(belly, 0.25), width=3),
            S.path("M12 40 Q4 20 14 6 Q18 22 28 28 Z", **o(P.CREAM)),
            S.path("M80 30 Q90 14 84 2 Q76 16 68 22 Z", **o(P.darker(P.CREAM, 0.2))),
            S.path("M22 36 Q28 20 42 16", None, stroke=P.WHITE, width=4, opacity=0.5),
            S.rect(50, 20, 40, 8, rx=3, fill=dark, opacity=0.4)] + eyes_left(26, 38, t["eye"], 0.9) + \
        [S.path("M14 54 Q26 62 40 54", None, stroke=P.INK, width=3.2),
         S.polygon([(18, 55), (21, 63), (24, 56)], P.WHITE, stroke=P.INK, width=1.6),
         S.polygon([(32, 56), (35, 64), (38, 55)], P.WHITE, stroke=P.INK, width=1.6)]


def brute_arm(t, far=False):
    c = P.darker(t["body"], 0.25 if far else 0.05)
    return [S.rect(8, 2, 24, 44, rx=12, **o(c)), S.rect(4, 38, 32, 10, rx=4, **o(P.STEEL_DARK)),
            S.circle(20, 56, 16, **o(P.darker(c, 0.1))), S.path("M10 52 L30 52 M10 60 L30 60", None, stroke=P.INK,
                                                                    width=2.4)]


def brute_leg(t, far=False):
    c = P.darker(t["body"], 0.3 if far else 0.12)
    return [S.rect(8, 0, 24, 24, rx=9, **o(c)), S.path("M2 22 L36 22 Q40 38 30 38 L0 38 Q-2 30 2 22 Z",
                                                       **o(P.darker(c, 0.25)))]


def crown():
    return [S.path("M6 38 L2 8 L18 20 L30 2 L42 20 L58 8 L54 38 Z", **o(P.GOLD)), S.rect(6, 30, 48, 8, rx=3, **o(P.GOLD_DARK)),
            S.circle(30, 20, 5, **o(P.RED, 2.4)), S.circle(14, 28, 3, P.TEAL), S.circle(46, 28, 3, P.TEAL)]


# ---- rigs -------------------------------------------------------------------------------------
# A rig: parts {name: (Part, pivot)}, bones [(name, parent, x, y, rotation)] and slots
# [(slot, bone, part)] in drawing order (back to front).


def rig_blob():
    bones = [("root", None, 0, 0, 0), ("body", "root", 0, 0.02, 0), ("top", "body", 0.05, 0.62, -8)]
    slots = [("shadow", "root", "shadow"), ("body", "body", "body"), ("top", "top", "top")]
    return BLOB, bones, slots


def rig_imp():
    bones = [("root", None, 0, 0, 0), ("hip", "root", 0, 0.2, 0), ("body", "hip", 0, 0, 0),
             ("top", "body", 0.02, 0.56, 0), ("arm_back", "body", 0.2, 0.3, 10), ("arm", "body", -0.16, 0.28, -10),
             ("club", "arm", 0, -0.21, 40), ("leg_back", "hip", 0.1, 0.02, 0), ("leg", "hip", -0.1, 0.02, 0)]
    slots = [("shadow", "root", "shadow"), ("arm_back", "arm_back", "arm_back"), ("leg_back", "leg_back", "leg_back"),
             ("leg", "leg", "leg"), ("body", "body", "body"), ("top", "top", "top"), ("club", "club", "club"),
             ("arm", "arm", "arm")]
    return IMP, bones, slots


def rig_flyer():
    bones = [("root", None, 0, 0, 0), ("body", "root", 0, 0.72, 0), ("top", "body", -0.03, 0.24, 0),
             ("wing_back", "body", 0.1, 0.1, 12), ("wing", "body", 0.06, 0.04, 0)]
    slots = [("shadow", "root", "shadow"), ("wing_back", "wing_back", "wing_back"), ("body", "body", "body"),
             ("top", "top", "top"), ("wing", "wing", "wing")]
    return FLYER, bones, slots


def rig_brute():
    bones = [("root", None, 0, 0, 0), ("hip", "root", 0, 0.34, 0), ("body", "hip", 0, 0, 0),
             ("top", "body", 0.36, 1.0, 24), ("crown", "body", -0.02, 1.12, -4), ("arm_back", "body", 0.5, 0.72, 10),
             ("arm", "body", -0.46, 0.68, -12), ("leg_back", "hip", 0.24, 0.02, 0), ("leg", "hip", -0.24, 0.02, 0)]
    slots = [("shadow", "root", "shadow"), ("arm_back", "arm_back", "arm_back"), ("leg_back", "leg_back", "leg_back"),
             ("leg", "leg", "leg"), ("body", "body", "body"), ("top", "top", "top"), ("crown", "crown", "crown"),
             ("arm", "arm", "arm")]
    return BRUTE, bones, slots


KINDS = {"1": ("blob", rig_blob), "2": ("imp", rig_imp), "3": ("flyer", rig_flyer)}


def enemy_drawings(kind, t):
    top = motif(t["top"], t["top_color"])
    if kind == "blob":
        return {"body": blob_body(t), "top": top, "shadow": shadow()}
    if kind == "imp":
        return {"body": imp_body(t), "top": top, "arm": imp_arm(t), "arm_back": imp_arm(t, True), "leg": imp_leg(t),
                "leg_back": imp_leg(t, True), "club": club(t), "shadow": shadow()}
    if kind == "flyer":
        return {"body": flyer_body(t), "top": top, "wing": flyer_wing(t), "wing_back": flyer_wing(t, True),
                "shadow": shadow()}
    return {"body": brute_body(t), "top": top, "crown": crown(), "arm": brute_arm(t), "arm_back": brute_arm(t, True),
            "leg": brute_leg(t), "leg_back": brute_leg(t, True), "shadow": shadow()}


def template_name(address):
    """"Assets/.../Units/Enemy_Forest_1.prefab" -> "Enemy_Forest_1"."""
    return address.rsplit("/", 1)[-1].rsplit(".", 1)[0]


def visual_kind(name):
    """The kind of a visual template: ("boss", env) or (kind, env)."""
    parts = name.split("_")
    if parts[0] == "Boss":
        return "brute", "_".join(parts[1:])
    env = "_".join(parts[1:-1])
    return KINDS.get(parts[-1], KINDS["1"])[0], env


RIGS = {"blob": rig_blob, "imp": rig_imp, "flyer": rig_flyer, "brute": rig_brute}

ENEMIES_FOLDER = "_OrvaneVisual/ART/Enemies"


def enemy_rig(name):
    """(kind, parts, bones, slots, picture folder) of a visual template name."""
    kind, _ = visual_kind(name)
    parts, bones, slots = RIGS[kind]()
    return kind, parts, bones, slots, f"{ENEMIES_FOLDER}/{name}"


# ---- pet ----------------------------------------------------------------------------------------
# Nine skins by level: a hatchling (1-3), a winged youngster (4-6), a crowned elder (7-9);
# each step a new colour.

PET_COLORS = ["#ffb347", "#7fd36a", "#6ab8ff", "#ff7aa8", "#b58cff", "#4fd1c5", "#ff6a4a", "#f4c542", "#e8f0ff"]

PET = {"body": (Part(100, 90, 0.42, 0.38), (50, 45)), "head": (Part(100, 100, 0.4, 0.4), (50, 80)),
       "wing": (Part(80, 60, 0.32, 0.24), (70, 54)), "wing_back": (Part(80, 60, 0.32, 0.24), (70, 54)),
       "tail": (Part(60, 40, 0.26, 0.17), (56, 20)), "shadow": (Part(100, 30, 0.4, 0.12), (50, 15))}


def pet_drawings(skin):
    level = int(skin)
    c = PET_COLORS[(level - 1) % len(PET_COLORS)]
    belly = P.lighter(c, 0.55)
    stage = (level - 1) // 3  # 0 hatchling, 1 youngster, 2 elder
    head = [S.path("M22 34 L14 6 L38 24 Z", **o(c)), S.path("M62 24 L80 4 L80 34 Z", **o(c)),
            S.circle(50, 52, 34, **o(c)), S.ellipse(40, 66, 16, 12, belly),
            S.circle(62, 48, 7, P.INK), S.circle(64, 45, 2.6, P.WHITE), S.circle(36, 48, 6, P.INK), S.circle(38, 45, 2.2,
                                                                                                         P.WHITE),
            S.path("M42 68 Q48 74 56 68", None, stroke=P.INK, width=3), S.circle(72, 62, 5, P.PINK, opacity=0.5)]
    if stage >= 1:
        head += [S.path("M36 22 Q40 6 50 2 Q48 14 52 20 Z", **o(P.CREAM))]
    if stage >= 2:
        head += [S.path("M30 24 L28 4 L40 14 L50 0 L60 14 L72 4 L70 24 Z", **o(P.GOLD)), S.circle(50, 14, 4, P.RED)]
    body = [S.ellipse(50, 48, 40, 34, **o(c)), S.ellipse(54, 56, 24, 20, belly)]
    if level % 3 == 0:
        body.append(S.path("M20 36 Q50 20 80 36", None, stroke=P.lighter(c, 0.3), width=5))
    wing_size = 0.55 + 0.15 * stage
    wing_color = P.lighter(c, 0.3) if stage == 0 else P.darker(c, 0.15)
    wing = [S.group([S.path("M70 54 Q60 6 8 4 Q20 16 16 26 Q30 26 30 36 Q42 34 44 46 Q56 44 70 54 Z", **o(wing_color))],
                    transform=f"translate(70 54) scale({wing_size + 0.45}) translate(-70 -54)")]
    wing_back = [S.group([S.path("M70 54 Q60 6 8 4 Q20 16 16 26 Q30 26 30 36 Q42 34 44 46 Q56 44 70 54 Z",
                                 **o(P.darker(wing_color, 0.2)))],
                         transform=f"translate(70 54) scale({wing_size + 0.45}) translate(-70 -54)")]
    tail = [S.path("M56 20 Q30 34 6 14 Q18 30 4 36 Q34 44 58 28 Z", **o(c))]
    if stage >= 1:
        tail.append(S.polygon([(4, 36), (0, 24), (12, 30)], **o(P.CREAM)))
    return {"body": body, "head": head, "wing": wing, "wing_back": wing_back, "tail": tail, "shadow": shadow()}


def pet_rig():
    bones = [("root", None, 0, 0, 0), ("body", "root", 0, 0.5, 0), ("head", "body", 0.06, 0.1, 0),
             ("tail", "body", -0.18, -0.04, 0), ("wing_back", "body", 0.0, 0.08, -10), ("wing", "body", -0.04, 0.04, 0)]
    slots = [("shadow", "root", "shadow"), ("wing_back", "wing_back", "wing_back"), ("tail", "tail", "tail"),
             ("body", "body", "body"), ("head", "head", "head"), ("wing", "wing", "wing")]
    return PET, bones, slots


PET_FOLDER = "_OrvaneVisual/ART/Pet"


def build(out, visual_templates):
    for env, (enemies, bosses) in visual_templates.items():
        t = themes.theme(env)
        for address in enemies + bosses:
            name = template_name(address)
            kind, parts, _, _, folder = enemy_rig(name)
            drawings = enemy_drawings(kind, t)
            for part_name, (part, _) in parts.items():
                out.picture(f"{folder}/{part_name}", part.picture(drawings[part_name]))
    for skin in data.PET_SKINS:
        drawings = pet_drawings(skin)
        for part_name, (part, _) in PET.items():
            out.picture(f"{PET_FOLDER}/{skin}/{part_name}", part.picture(drawings[part_name]))
