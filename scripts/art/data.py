"""The ids the game's tables use, read from assets/configs, so that the pictures follow the
data: gun sprite names, forged-piece sprite names, skins, partners, environments, raids,
missions, shop entries and the item keys that texts show as inline icons."""

import json
from pathlib import Path

CONFIGS = Path(__file__).resolve().parents[2] / "assets" / "configs"

GUN_TYPES = ["GUN", "SAWN_OFF", "UZI", "GRENADE_LAUNCHER", "SHOTGUN", "RIFFLE", "DOUBLE_BARRELED", "BAZOOKA",
             "SNIPER", "MACHINE"]
GUN_TIERS = 6
FORGED_KINDS = ["FORGE_1", "FORGE_2", "FORGE_3", "FORGE_4", "FORGE_5", "FORGE_6"]
ATTRIBUTES = ["HEALTH", "DAMAGE", "SPEED", "ATTACK_SPEED", "ATTACK_RANGE"]
PET_SKINS = [str(i) for i in range(1, 10)]

# Items that no text ever shows as an icon: tutorial flags, ad-cap counters and the product
# keys that head the paid offers' reward lists.
NEVER_SHOWN_TYPES = {"HINT", "AD_WATCH"}


def table(name):
    return json.loads((CONFIGS / f"{name}.json").read_text(encoding="utf-8"))


def equipment_sprites():
    """Kind name -> list of sprite names."""
    return {entry["type"]: entry["levelsSprites"] for entry in table("equipmentSprites")["data"]}


def skins():
    return [(entry["id"], entry.get("rarity", 0)) for entry in table("units")["data"]]


def partners():
    return [(entry["id"], entry.get("rarity", 0)) for entry in table("partners")["data"]]


def environments():
    return [entry["id"] for entry in table("stageVisuals")["data"]]


def visual_templates():
    """Environment -> (enemy template addresses, boss template addresses)."""
    return {entry["id"]: (entry["unitsVisuals"], entry["bossIds"]) for entry in table("stageVisuals")["data"]}


def raids():
    return [entry["id"] for entry in table("stages")["data"] if entry["id"].startswith("RAID_")]


def missions():
    return [entry["id"] for entry in table("missions")["data"]]


def shop_entries():
    return table("shop")["data"]


def pet_skills():
    """The (type, id) of each skill in the pet row's payload."""
    for row in table("upgrades")["data"]:
        if row["id"] == "PET_MAIN":
            payload = "".join(row["payload"].split())
            return [(part.split(":")[0], part.split(":")[1]) for part in payload.split("|") if part]
    return []


def _items(node, found):
    if isinstance(node, dict):
        if isinstance(node.get("type"), str) and isinstance(node.get("id"), str):
            found.add((node["type"], node["id"]))
        for value in node.values():
            _items(value, found)
    elif isinstance(node, list):
        for value in node:
            _items(value, found)


def text_icon_keys():
    """Every item key a text can show as "<sprite name=KEY>", from the tables and the
    fixed vocabulary (big numbers, attributes, stars)."""
    found = set()
    for name in ("general", "stages", "units", "partners", "missions", "shop", "upgrades", "forge", "adCaps"):
        _items(table(name), found)
    products = {entry["items"][0]["type"] for entry in table("general").get("m_inAppPurchasesRewards", [])
                if entry.get("items")}
    keys = {f"{t}_{i}" for t, i in found if t not in NEVER_SHOWN_TYPES and t not in products}
    for row in table("upgrades")["data"]:
        keys.add(row["id"])                      # the key item of every upgradable row
        parts = row.get("payload", "").split("|")
        if len(parts) == 2 and ":" not in row["payload"]:
            keys.add(f"{parts[0]}_{parts[1]}")   # the "A|B" icon of a row
        if row["id"].startswith("BOOST_"):
            keys.add("INAPP_" + row["id"])       # the paid version of a boost
    for skill_type, skill_id in pet_skills():
        keys.add(f"{skill_type}_{skill_id}")
    for partner_id, _ in partners():
        keys.add(f"PARTNER_{partner_id}")
    for skin_id, _ in skins():
        keys.add(f"UNIT_{skin_id}")
    for kind in ["MERGE_OBJECT"] + FORGED_KINDS:
        keys.add(f"EQUIPMENT_{kind}")
    for attribute in ATTRIBUTES:
        keys.add(f"ATTRIBUTE_{attribute}")
    keys.update({"BIGNUM_STAR", "BIGNUM_STAR_EMPTY", "BIGNUM_XP", "PLAYER_XP", "PLAYER_LEVEL", "FORGE_LEVEL",
                 "CURRENCY_AD_WATCH", "AUTO_BUY_MERGE_OBJECT", "AUTO_MERGE_MERGE_OBJECT", "AUTO_FORGE_FORGE",
                 "AUTO_PET_MAIN"})
    return sorted(keys)
