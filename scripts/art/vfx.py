"""Effects: projectiles, muzzle flash, explosion, hit and death puffs, heal and upgrade
sparkles, the flying wasp of the bonus event, the unit shadow, and the parts of the two
effect skeletons (the forge hammer and the merge burst).

Pictures that an effect tints (the merge burst, the puffs) are drawn in white and light
greys, so that the tint gives them their colour."""

from . import palette as P
from . import svg as S
from .parts import Part

EFFECTS_FOLDER = "_OrvaneVisual/ART/Effects"
OUT = 3.2


def o(fill, width=OUT):
    return {"fill": fill, "stroke": P.INK, "width": width}


SHADOW_PART = (Part(100, 30, 0.62, 0.18), (50, 15))


def shadow():
    return SHADOW_PART[0].picture([S.ellipse(50, 15, 48, 13, P.SHADOW, opacity=0.28)])


def picture(size_w, size_h, elements, view=None):
    p = S.Picture(size_w, size_h, view=view)
    p.add(elements)
    return p


# ---- projectiles and hits (pointing right) ---------------------------------------------------


def bullet():
    return picture(40, 16, [S.path("M2 8 L10 3 L30 3 Q38 8 30 13 L10 13 Z", **o(P.YELLOW, 2)),
                            S.rect(6, 5, 16, 2.5, P.WHITE, 1, opacity=0.8)])


def grenade():
    return picture(36, 36, [S.circle(18, 20, 13, **o("#5a7a3a", 2.6)), S.rect(12, 3, 12, 7, rx=2, **o(P.STEEL_DARK, 2.4)),
                            S.path("M10 20 L26 20 M18 12 L18 28", None, stroke=P.darker("#5a7a3a", 0.3), width=2),
                            S.circle(13, 15, 3, P.WHITE, opacity=0.5)])


def rocket():
    return picture(64, 24, [S.path("M2 6 L-0 0 L12 6 Z", **o(P.RED, 2)), S.path("M2 18 L0 24 L12 18 Z", **o(P.RED, 2)),
                            S.path("M6 6 L46 6 Q62 12 46 18 L6 18 Z", **o(P.STEEL_LIGHT, 2.4)),
                            S.rect(30, 6, 6, 12, fill=P.RED), S.path("M6 6 L46 6 Q62 12 46 18 L6 18 Z", None,
                                                                      stroke=P.INK, width=2.4)],
                   view=(-2, -2, 66, 28))


def muzzle_flash():
    return picture(64, 48, [S.polygon(S.star_points(30, 24, 24, 9, count=7, start=0), **o(P.ORANGE, 2.4)),
                            S.polygon(S.star_points(30, 24, 14, 6, count=7, start=0), P.YELLOW),
                            S.circle(30, 24, 5, P.WHITE)])


def explosion():
    return picture(160, 160, [S.polygon(S.star_points(80, 80, 76, 46, count=10), **o(P.ORANGE, 4)),
                              S.polygon(S.star_points(80, 80, 52, 30, count=10, start=-72), P.YELLOW),
                              S.circle(80, 80, 22, P.WHITE, opacity=0.9)] +
                   [S.circle(x, y, r, "#5a5560", stroke=P.INK, width=3) for x, y, r in ((30, 40, 12), (128, 48, 10),
                                                                                         (120, 130, 13))])


def pet_blast():
    """The pet's explosion: a wide burst with a ring of shock across the battlefield."""
    return picture(480, 320, [S.circle(240, 160, 150, P.ORANGE, opacity=0.35),
                              S.polygon(S.star_points(240, 160, 150, 92, count=14), **o(P.ORANGE, 5)),
                              S.polygon(S.star_points(240, 160, 104, 60, count=14, start=-64), P.YELLOW),
                              S.circle(240, 160, 46, P.WHITE, opacity=0.9)] +
                   [S.polygon(S.star_points(x, y, 22, 8, count=4), P.YELLOW, stroke=P.INK, width=2.4)
                    for x, y in ((56, 70), (420, 92), (90, 262), (400, 250))])


def hit_spark():
    return picture(64, 64, [S.polygon(S.star_points(32, 32, 30, 8, count=4, start=-45), P.WHITE),
                            S.polygon(S.star_points(32, 32, 20, 6, count=4, start=0), P.WHITE, opacity=0.7)])


def death_puff():
    return picture(96, 96, [S.circle(x, y, r, "#e8e8f0", stroke="#9a9aaa", width=3) for x, y, r in
                            ((34, 58, 22), (60, 56, 24), (48, 36, 22), (70, 36, 14), (26, 36, 12))])


def heal():
    return picture(64, 64, [S.rect(24, 8, 16, 48, rx=4, **o(P.GREEN, 3)), S.rect(8, 24, 48, 16, rx=4, **o(P.GREEN, 3)),
                            S.rect(26, 26, 12, 12, fill=P.GREEN), S.rect(27, 12, 4, 10, P.WHITE, 2, opacity=0.6)])


def upgrade_sparkle():
    return picture(64, 64, [S.polygon(S.star_points(32, 32, 30, 10, count=4), **o(P.GOLD_LIGHT, 2.4)),
                            S.polygon(S.star_points(32, 32, 14, 5, count=4, start=-45), P.WHITE)])


def wasp():
    """The bonus event's wasp, facing left; its button flips it for flights the other way."""
    wings = [S.ellipse(70, 26, 30, 16, P.SKY, stroke=P.INK, width=3, opacity=0.85),
             S.ellipse(92, 30, 24, 13, P.lighter(P.SKY, 0.3), stroke=P.INK, width=3, opacity=0.85)]
    abdomen = [S.polygon([(124, 62), (140, 66), (124, 72)], **o(P.INK_SOFT, 2.4)),
               S.ellipse(96, 64, 32, 22, P.YELLOW)] + [
        S.ellipse(x, 64, 5, 19, P.INK) for x in (84, 98, 112)] + [S.ellipse(96, 64, 32, 22, None, stroke=P.INK, width=3.4)]
    head = [S.path("M44 46 Q36 24 26 20", None, stroke=P.INK, width=3.4),
            S.path("M52 44 Q50 22 42 14", None, stroke=P.INK, width=3.4),
            S.circle(26, 20, 4, P.INK), S.circle(42, 14, 4, P.INK),
            S.ellipse(62, 62, 14, 12, **o(P.YELLOW, 3)),
            S.circle(44, 60, 17, **o(P.YELLOW, 3.4)), S.circle(38, 56, 7, P.INK), S.circle(36, 53, 2.4, P.WHITE),
            S.path("M30 68 Q36 72 42 68", None, stroke=P.INK, width=2.6)]
    return picture(210, 150, wings + abdomen + head, view=(0, 0, 144, 103))


def curtain():
    return picture(8, 8, [S.rect(0, 0, 8, 8, "#000000")])


# ---- forge hammer ----------------------------------------------------------------------------

# The anvil stands on the root; the hammer turns about the end of its handle, and at a turn
# of about 4 degrees its head lands on the middle of the anvil, where the spark shows.
HAMMER = {"anvil": (Part(100, 60, 2.2, 1.3), (50, 56)), "hammer": (Part(100, 40, 1.9, 0.76), (94, 20)),
          "spark": (Part(100, 100, 1.1, 1.1), (50, 50)), "glow": (Part(100, 40, 2.8, 1.0), (50, 20))}


def hammer_rig():
    bones = [("root", None, 0, 0, 0), ("glow", "root", 0, 1.05, 0), ("anvil", "root", 0, 0, 0),
             ("hammer", "root", 1.38, 1.58, -35), ("spark", "root", 0.05, 1.2, 0)]
    slots = [("glow", "glow", "glow"), ("anvil", "anvil", "anvil"), ("hammer", "hammer", "hammer"),
             ("spark", "spark", "spark")]
    return HAMMER, bones, slots


def hammer_drawings():
    anvil = [S.path("M4 4 L96 4 Q96 14 84 16 L66 18 L66 30 Q66 38 76 42 L82 56 L18 56 L24 42 Q34 38 34 30 L34 18 "
                    "L16 16 Q4 14 4 4 Z", **o(P.STEEL_DARK)),
             S.path("M8 6 L90 6", None, stroke=P.STEEL_LIGHT, width=3),
             S.rect(26, 48, 48, 8, rx=2, **o(P.darker(P.STEEL_DARK, 0.3)))]
    hammer = [S.rect(40, 14, 58, 12, rx=5, **o(P.WOOD)), S.rect(86, 12, 12, 16, rx=3, **o(P.LEATHER)),
              S.rect(4, 2, 40, 36, rx=5, **o(P.STEEL)), S.rect(2, 6, 6, 28, rx=2, **o(P.STEEL_DARK)),
              S.rect(10, 6, 26, 6, rx=2, fill=P.STEEL_LIGHT)]
    spark = [S.polygon(S.star_points(50, 50, 48, 14, count=8), **o(P.YELLOW, 3)),
             S.polygon(S.star_points(50, 50, 26, 8, count=8, start=-67.5), P.WHITE)]
    glow = [S.ellipse(50, 20, 50, 18, P.ORANGE, opacity=0.35), S.ellipse(50, 20, 34, 10, P.YELLOW, opacity=0.35)]
    return {"anvil": anvil, "hammer": hammer, "spark": spark, "glow": glow}


# ---- merge burst (white, tinted by the merged item's rarity) ----------------------------------

MERGE = {"ring": (Part(100, 100, 1.6, 1.6), (50, 50)), "burst": (Part(100, 100, 1.8, 1.8), (50, 50)),
         "sparkle": (Part(40, 40, 0.34, 0.34), (20, 20))}


def merge_rig():
    bones = [("root", None, 0, 0, 0), ("burst", "root", 0, 0, 0), ("ring", "root", 0, 0, 0)] + [
        (f"sparkle_{i}", "root", 0, 0, 0) for i in range(1, 5)]
    slots = [("burst", "burst", "burst"), ("ring", "ring", "ring")] + [
        (f"sparkle_{i}", f"sparkle_{i}", "sparkle") for i in range(1, 5)]
    return MERGE, bones, slots


def merge_drawings():
    ring = [S.circle(50, 50, 44, None, stroke="#d8d8e0", width=10), S.circle(50, 50, 44, None, stroke=P.WHITE, width=5)]
    burst = [S.polygon(S.star_points(50, 50, 50, 18, count=12), P.WHITE, opacity=0.85),
             S.circle(50, 50, 20, P.WHITE)]
    sparkle = [S.polygon(S.star_points(20, 20, 19, 5, count=4), P.WHITE, stroke="#c8c8d4", width=2)]
    return {"ring": ring, "burst": burst, "sparkle": sparkle}


def build(out):
    out.picture(f"{EFFECTS_FOLDER}/shadow", shadow())
    # Projectiles and pooled effects are named by their pool tags.
    for name, make in (("P_BULLET", bullet), ("P_GRENADE", grenade), ("P_ROCKET", rocket), ("P_EXPLOSION", explosion),
                       ("PET_SKILL_2_EXPLOSION", pet_blast),
                       ("VFX_Hit", hit_spark), ("VFX_Death", death_puff), ("VFX_Upgrade", upgrade_sparkle),
                       ("muzzle_flash", muzzle_flash), ("heal", heal), ("wasp", wasp), ("curtain", curtain)):
        out.picture(f"{EFFECTS_FOLDER}/{name}", make())
    for folder, parts, drawings in (("forge", HAMMER, hammer_drawings()), ("merge", MERGE, merge_drawings())):
        for name, (part, _) in parts.items():
            out.picture(f"{EFFECTS_FOLDER}/{folder}/{name}", part.picture(drawings[name]))
