"""Icons named by the game's data: one text icon per item key (the text-icons atlas), the
mission icons, the raid icons, the pet skill icons and the shop entries' pictures.

Every key the tables use must have a design here; an unknown key stops the generator with
its name, so that a new id in the data is drawn on purpose rather than by accident."""

import math
import re

from . import equipment
from . import glyphs as G
from . import palette as P
from . import svg as S

TEXT_ICONS = "_OrvaneVisual/ART/2D/TextIcons/TEXT_ICONS_ATLAS"
MISSIONS = "_OrvaneVisual/ART/2D/MissionsIcons/MISSIONS_ICONS_ATLAS"
RAIDS = "_OrvaneVisual/ART/2D/RaidIcons/RAID_ICONS_ATLAS"
PET_SKILLS = "_OrvaneVisual/ART/Ironvale/ui_kit/pet/skills"
SHOP = "_OrvaneVisual/ART/2D/Shop"

KEY_COLORS = {"XP": P.BLUE, "SOFT": P.GOLD, "HARD": P.PINK, "PARTS": P.STEEL, "UPGRADE": P.GREEN, "PARTNER": P.ORANGE}
RAID_COLORS = {"RAID_SOFT": P.GOLD, "RAID_XP": P.BLUE, "RAID_PARTS": P.STEEL, "RAID_UPGRADE": P.GREEN,
               "RAID_PARTNER": P.ORANGE}
PARTNER_TOKENS = {"PARTNER_1": P.rarity(1), "PARTNER_2": P.rarity(3), "PARTNER_3": P.rarity(4)}

ATTRIBUTES = {"HEALTH": G.heart, "DAMAGE": G.sword, "SPEED": G.speed, "ATTACK_SPEED": G.lightning,
              "ATTACK_RANGE": G.crosshair}

PET_SKILL_GLYPHS = {"0": G.battle_cry, "1": G.golden_touch, "2": G.blast}
# The rows of skills still to come in the pet skills window.
PET_SKILL_EMPTY = "EMPTY"


def currency(name):
    """The symbol of a big number or currency id, or None."""
    if name in ("SOFT",):
        return G.coin()
    if name == "HARD":
        return G.gem()
    if name == "PARTS":
        return G.gear_icon()
    if name == "PET_UP":
        return G.bone()
    if name == "SPHERE":
        return G.orb()
    if name == "UPGRADE":
        return G.up_arrow()
    if name == "XP":
        return G.xp()
    if name.startswith("KEY_") and name[4:] in KEY_COLORS:
        return G.key(KEY_COLORS[name[4:]])
    if name in PARTNER_TOKENS:
        return G.medal(PARTNER_TOKENS[name])
    if name == "STAR":
        return G.star(True)
    if name == "STAR_EMPTY":
        return G.star(False)
    return None


def level_target(name):
    """What an upgrade or artifact raises: "MERGE_OBJECT_LEVEL", "INCOME_MF_SOFT", ..."""
    if name == "MERGE_OBJECT_LEVEL":
        return G.pistol()
    if name == "EQUIPMENT_LEVEL":
        return G.anvil()
    if name.startswith("INCOME_MF_"):
        return currency(name[len("INCOME_MF_"):])
    if name in ATTRIBUTES:
        return ATTRIBUTES[name]()
    return None


def boost_target(name):
    if name in ("SPECIAL_SPEED",):
        return G.speed()
    if name in ("SPECIAL_ATTACK_SPEED",):
        return G.lightning()
    if name in ATTRIBUTES:
        return ATTRIBUTES[name]()
    return currency(name)


def text_icon(key):
    """The elements of one text icon (64 x 64), or None for a key without a design."""
    kind, _, name = key.partition("_")
    two = re.match(r"^(PLAYER_ATTRIBUTE|PARTNER_MF|CELL_UPGRADE|PET_SKILL|AUTO_BUY|AUTO_MERGE|AUTO_FORGE|AUTO_PET)_(.*)$", key)
    if two:
        kind, name = two.group(1), two.group(2)
    if kind == "BIGNUM":
        return currency(name)
    if kind in ("ATTRIBUTE", "PLAYER_ATTRIBUTE") and name in ATTRIBUTES:
        return ATTRIBUTES[name]()
    if kind == "CURRENCY":
        return {"AD_WATCH": G.play, "FREE": G.gift, "REAL": G.banknote}.get(name, lambda: None)()
    if kind == "EQUIPMENT":
        if name == "MERGE_OBJECT":
            return G.pistol()
        return G.equipment_kind(name) if name in equipment.KINDS else None
    if kind == "UPGRADE":
        base = level_target(name)
        return G.with_badge(base, "up") if base else None
    if kind == "ARTIFACT":
        base = level_target(name)
        return G.with_badge(base, "orb") if base else None
    if kind == "BOOST":
        base = boost_target(name)
        return G.with_badge(base, "boost") if base else None
    if kind == "INAPP":
        fixed = {"ADS_FREE": G.no_ads, "VIP": lambda: G.crown(), "AFK": G.moon, "RAID": G.raid_emblem}
        if name in fixed:
            return fixed[name]()
        if name.startswith("AUTO_"):
            base = {"BUY": G.pistol, "MERGE": G.merge_arrows, "FORGE": G.anvil, "PET": G.paw}.get(name[5:])
            return G.with_badge(base(), "auto") if base else None
        if name.startswith("BOOST_"):
            base = boost_target(name[6:])
            return G.with_badge(base, "forever") if base else None
        if name.startswith("SPECIAL_"):
            base = boost_target(name)
            return G.with_badge(base, "forever") if base else None
        return None
    if kind == "CELL_UPGRADE":
        return G.with_badge(G.cell(), "up")
    if kind == "PARTNER_MF":
        base = level_target(name)
        return G.with_badge(base, "partner") if base else None
    if kind == "PET":
        return G.paw() if name == "MAIN" else None
    if kind == "PET_SKILL":
        glyph = PET_SKILL_GLYPHS.get(name)
        return glyph() if glyph else None
    if kind == "PLAYER":
        return {"XP": G.xp, "LEVEL": G.level_badge}.get(name, lambda: None)()
    if kind == "FORGE":
        return G.anvil() if name == "LEVEL" else None
    if kind == "STAGE":
        if name == "COMMON":
            return G.flag()
        return G.portal(RAID_COLORS[name]) if name in RAID_COLORS else None
    if kind in ("AUTO_BUY", "AUTO_MERGE", "AUTO_FORGE", "AUTO_PET"):
        base = {"AUTO_BUY": G.pistol, "AUTO_MERGE": G.merge_arrows, "AUTO_FORGE": G.anvil, "AUTO_PET": G.paw}[kind]
        return G.with_badge(base(), "auto")
    return None


def icon_picture(elements, size):
    picture = S.Picture(size, size, view=(-2, -2, 68, 68))
    picture.add(elements)
    return picture


# ---- missions, raids, pet skills -------------------------------------------------------------------

MISSION_GLYPHS = {
    "M_KILL_ENEMY": (lambda: [S.group(G.crosshair(), transform="scale(1)")], P.RED),
    "M_KILL_BOSS": (lambda: G.skull(crown_on=True), P.PURPLE),
    "M_BUY_EQUIPMENT": (lambda: G.with_badge(G.pistol(), "plus"), P.TEAL),
    "M_COMPLETE_STAGES": (lambda: G.flag(), P.GREEN),
    "M_LEVEL_UP": (lambda: G.with_badge(G.level_badge(), "up"), P.BLUE),
    "M_COMPLETE_RAIDS": (lambda: G.with_badge(G.portal(P.PURPLE), "check"), P.ORANGE),
    "M_WATCH_AD": (lambda: G.play(), P.PINK),
    "M_MERGE_EQUIPMENT": (lambda: G.merge_arrows(), P.GOLD),
}


def badge_picture(elements, back, size):
    """A round coloured plate with the glyph on it."""
    picture = S.Picture(size, size, view=(-4, -4, 72, 72))
    picture.add(S.circle(32, 34, 31, P.darker(back, 0.35)), S.circle(32, 32, 31, back, stroke=P.INK, width=3.4),
                S.circle(32, 32, 25, P.lighter(back, 0.2), opacity=0.5))
    picture.add(S.group(elements, transform="translate(10 10) scale(0.69)"))
    return picture


def raid_picture(raid_id):
    color = RAID_COLORS.get(raid_id, P.PURPLE)
    reward = raid_id.split("_", 1)[1]
    glyph = currency(reward) if reward != "PARTNER" else G.medal(P.rarity(4))
    picture = S.Picture(160, 160, view=(-2, -2, 68, 68))
    picture.add(G.portal(color))
    picture.add(S.group(glyph or G.star(), transform="translate(14 20) scale(0.56)"))
    return picture


# ---- shop pictures ---------------------------------------------------------------------------

PILES = {1: [(0, 0)], 2: [(-9, 4), (9, -2)], 3: [(-12, 6), (12, 6), (0, -8)], 4: [(-14, 8), (0, 10), (14, 8), (0, -8)],
         5: [(-16, 10), (0, 12), (16, 10), (-8, -6), (8, -6)],
         6: [(-18, 12), (0, 14), (18, 12), (-9, -4), (9, -4), (0, -18)]}


def stem(entry_id):
    return re.sub(r"_?\d+$", "", entry_id)


def pile_sizes(entries):
    """How many copies each entry's picture stacks: by rank of amount among entries of the
    same stem and reward, so that bigger packs look bigger."""
    families = {}
    for entry in entries:
        reward = entry["reward"][0]
        families.setdefault((stem(entry["id"]), reward["type"], reward["id"]), []).append(entry)
    sizes = {}
    for family in families.values():
        family.sort(key=lambda e: e["reward"][0].get("amount", 0))
        for rank, entry in enumerate(family):
            if len(family) == 1:
                amount = max(1, entry["reward"][0].get("amount", 1))
                sizes[entry["id"]] = max(1, min(6, 1 + int(math.log10(amount) * 1.4)))
            else:
                sizes[entry["id"]] = 2 + round(rank * 3 / (len(family) - 1))
    return sizes


def shop_picture(entry, copies):
    reward = entry["reward"][0]
    key = f"{reward['type']}_{reward['id']}"
    glyph = text_icon(key)
    if glyph is None:
        raise KeyError(f"shop entry {entry['id']}: no picture for its reward {key}")
    picture = S.Picture(192, 192, view=(-34, -34, 132, 132))
    picture.add(S.circle(32, 36, 56, P.lighter(P.UI_PANEL_LIGHT, 0.1), opacity=0.5))
    entry_id = entry["id"]
    if "bundle" in entry_id:
        picture.add(S.group(G.bundle_box(P.PURPLE), transform="translate(-10 14) scale(1.3)"))
        picture.add(S.group(glyph, transform="translate(8 -18) scale(0.75)"))
        extra = entry["reward"][1] if len(entry["reward"]) > 1 else None
        if extra:
            extra_glyph = text_icon(f"{extra['type']}_{extra['id']}")
            if extra_glyph:
                picture.add(S.group(extra_glyph, transform="translate(46 46) scale(0.55)"))
        return picture
    if entry_id.startswith("box"):
        picture.add(S.group([S.rect(4, 26, 56, 34, rx=4, **G.o(P.WOOD)), S.path("M4 38 L60 38 M4 50 L60 50", None,
                                                                                   stroke=P.WOOD_DARK, width=3),
                             S.rect(0, 18, 64, 12, rx=3, **G.o(P.lighter(P.WOOD, 0.15)))],
                            transform="translate(-6 14) scale(1.2)"))
    size = {1: 1.3, 2: 1.15, 3: 1.05}.get(copies, 0.95)
    lift = -10 if entry_id.startswith("box") else 0
    for dx, dy in PILES[copies]:
        x = 32 + dx * 1.3 - 32 * size
        y = 32 + dy * 1.3 + lift - 32 * size
        picture.add(S.group(glyph, transform=f"translate({S.num(x)} {S.num(y)}) scale({S.num(size)})"))
    return picture


def build(out, text_keys, missions, raids, pet_skills, shop_entries):
    missing = []
    for key in text_keys:
        if re.match(r"^PARTNER_[0-9]+$", key) or key.startswith("UNIT_"):
            continue  # faces of partners and skins, drawn with the people
        elements = text_icon(key)
        if elements is None:
            missing.append(key)
            continue
        out.picture(f"{TEXT_ICONS}/{key}", icon_picture(elements, 64))
    for mission in missions:
        if mission not in MISSION_GLYPHS:
            missing.append(mission)
            continue
        glyph, back = MISSION_GLYPHS[mission]
        out.picture(f"{MISSIONS}/{mission}", badge_picture(glyph(), back, 128))
    for raid in raids:
        out.picture(f"{RAIDS}/T_Icon_{raid}", raid_picture(raid))
    for skill_type, skill_id in pet_skills:
        glyph = PET_SKILL_GLYPHS.get(skill_id)
        if glyph is None:
            missing.append(f"{skill_type}_{skill_id}")
            continue
        out.picture(f"{PET_SKILLS}/{skill_type}_{skill_id}", badge_picture(glyph(), P.UI_PANEL_LIGHT, 128))
    if pet_skills:
        out.picture(f"{PET_SKILLS}/{pet_skills[0][0]}_{PET_SKILL_EMPTY}", badge_picture(G.star(False), P.UI_PANEL, 128))
    sizes = pile_sizes(shop_entries)
    for entry in shop_entries:
        out.picture(f"{SHOP}/{entry['id']}", shop_picture(entry, sizes[entry['id']]))
    if missing:
        raise KeyError("no design for: " + ", ".join(missing))
