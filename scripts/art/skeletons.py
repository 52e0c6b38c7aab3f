"""Skeleton files in the engine's format (platform/engine/skeleton/skeleton_data.h): bones,
slots, skins and the animations the game plays by name.

- Units/UnitVisual_Skins.json, the squad unit: one skin per unit skin id. Its pictures come
  from the sheet "characters/skins/USKIN_<first skin>.png[<part>]", so that swapping the
  sheet for another skin's "USKIN_<id>.png" swaps every part. For each gun animation
  prefix ("empty", "pistol", "rifle", "heavy") it has "<prefix>_idle", "_move" and
  "_attack"; and "hit" and "death". The gun sits on the bone "gun".
- Units/<visual template name>.json for every enemy and boss visual of the stage visuals
  (enemies keep the prefix "empty"): "empty_idle", "empty_move", "empty_attack", "hit",
  "death".
- Units/Pet.json: skins "1" to "9", animations "idle" and "move".
- Effects/ForgeHammer.json: "idle" and "hit" (the event "strike" where the hammer lands).
- Effects/UIVFX_Merge.json: "merge", drawn in white so that a tint colours it.
"""

import json

from . import creatures, data, people, vfx

SKELETONS = "_OrvaneVisual/Skeletons"
SKINS_ADDRESS = "Assets/_OrvaneVisual/ART/Ironvale/characters/skins"
SHADOW = "Assets/_OrvaneVisual/ART/Effects/shadow.png"


# ---- writing ----------------------------------------------------------------------------------


def r4(value):
    return round(float(value), 4)


def bones_json(bones):
    out = []
    for name, parent, x, y, rotation in bones:
        bone = {"name": name}
        if parent:
            bone["parent"] = parent
        for key, value in (("x", x), ("y", y), ("rotation", rotation)):
            if value:
                bone[key] = r4(value)
        out.append(bone)
    return out


def attachment(sprite, part, pivot):
    x, y = part.centre_from(*pivot)
    w, h = part.attachment_size()
    item = {"sprite": sprite, "width": w, "height": h}
    if x:
        item["x"] = x
    if y:
        item["y"] = y
    return item


def rotate(*keys):
    return [{"time": r4(t), "value": r4(v)} for t, v in keys]


def move(*keys):
    return [{"time": r4(t), "x": r4(x), "y": r4(y)} for t, x, y in keys]


def scale(*keys):
    return [{"time": r4(t), "x": r4(x), "y": r4(y)} for t, x, y in keys]


def fade(slots, start, end, until=None):
    """Colour keys that hold every slot opaque until a_start and clear at a_end."""
    keys = [{"time": 0, "color": "ffffffff"}, {"time": r4(start), "color": "ffffffff"},
            {"time": r4(end), "color": "ffffff00"}]
    return {slot: {"color": keys} for slot in slots if slot != until}


def write(out, relative, skeleton):
    out.file(f"{SKELETONS}/{relative}.json", json.dumps(skeleton, indent=1) + "\n")


def rig_skeleton(parts, bones, slots, sprite_of, skins=None):
    """bones, slots and the default skin of a rig; sprite_of(part name) gives the address."""
    default = {}
    for slot, _, part_name in slots:
        part, pivot = parts[part_name]
        default[slot] = {part_name: attachment(sprite_of(part_name), part, pivot)}
    skeleton = {"bones": bones_json(bones),
                "slots": [{"name": slot, "bone": bone, "attachment": part_name} for slot, bone, part_name in slots],
                "skins": {"default": default}}
    for name, sprite in (skins or {}).items():
        skeleton["skins"][name] = {slot: {part_name: attachment(sprite(part_name), *parts[part_name])}
                                   for slot, _, part_name in slots if part_name != "shadow"}
    return skeleton


# ---- the squad unit ------------------------------------------------------------------------------

UNIT_BONES = [("root", None, 0, 0, 0), ("hip", "root", 0, 0.33, 0), ("torso", "hip", 0, 0, 0),
              ("head", "torso", 0, 0.31, 0), ("shoulder_back", "torso", -0.11, 0.27, -8),
              ("shoulder_front", "torso", 0.11, 0.27, 8), ("gun", "shoulder_front", 0, -0.25, -8),
              ("leg_back", "hip", -0.07, 0.01, 0), ("leg_front", "hip", 0.07, 0.01, 0)]
UNIT_SLOTS = [("shadow", "root", "shadow"), ("arm_back", "shoulder_back", "arm_back"),
              ("leg_back", "leg_back", "leg_back"), ("leg_front", "leg_front", "leg"), ("torso", "torso", "torso"),
              ("head", "head", "head"), ("arm_front", "shoulder_front", "arm")]

# How each gun prefix holds its arms: added to the setup rotation of (front, back) shoulder.
UNIT_POSES = {"empty": (0, 0), "pistol": (80, 30), "rifle": (70, 95), "heavy": (48, 100)}


def unit_animations():
    anims = {}
    for prefix, (front, back) in UNIT_POSES.items():
        armed = prefix != "empty"
        kick = 18 if prefix == "heavy" else 12
        anims[f"{prefix}_idle"] = {"bones": {
            "torso": {"scale": scale((0, 1, 1), (0.6, 1, 1.035), (1.2, 1, 1))},
            "head": {"rotate": rotate((0, 0), (0.6, -3), (1.2, 0))},
            "shoulder_front": {"rotate": rotate((0, front), (0.6, front + 3), (1.2, front))},
            "shoulder_back": {"rotate": rotate((0, back), (0.6, back - 3), (1.2, back))}}}
        swing = 4 if armed else 22
        anims[f"{prefix}_move"] = {"bones": {
            "leg_front": {"rotate": rotate((0, 26), (0.25, -26), (0.5, 26))},
            "leg_back": {"rotate": rotate((0, -26), (0.25, 26), (0.5, -26))},
            "hip": {"translate": move((0, 0, 0), (0.125, 0, 0.04), (0.25, 0, 0), (0.375, 0, 0.04), (0.5, 0, 0))},
            "torso": {"rotate": rotate((0, -5), (0.5, -5))},
            "shoulder_front": {"rotate": rotate((0, front - swing), (0.25, front + swing), (0.5, front - swing))},
            "shoulder_back": {"rotate": rotate((0, back + swing), (0.25, back - swing), (0.5, back + swing))}}}
        anims[f"{prefix}_attack"] = {"bones": {
            "shoulder_front": {"rotate": rotate((0, front), (0.05, front + kick), (0.3, front))},
            "shoulder_back": {"rotate": rotate((0, back), (0.05, back + kick / 2), (0.3, back))},
            "torso": {"rotate": rotate((0, 0), (0.05, 4), (0.3, 0))}}}
    anims["hit"] = {"bones": {
        "torso": {"rotate": rotate((0, 0), (0.08, 12), (0.25, 0))},
        "head": {"rotate": rotate((0, 0), (0.08, 10), (0.25, 0))},
        "hip": {"translate": move((0, 0, 0), (0.08, -0.04, 0), (0.25, 0, 0))}}}
    anims["death"] = {"bones": {
        "hip": {"rotate": rotate((0, 0), (0.35, 80), (0.9, 80)),
                "translate": move((0, 0, 0), (0.35, -0.05, -0.16), (0.9, -0.05, -0.16))},
        "head": {"rotate": rotate((0, 0), (0.35, 12), (0.9, 12))}},
        "slots": fade([s for s, _, _ in UNIT_SLOTS], 0.5, 0.9)}
    return anims


def unit_skeleton(skins):
    first = skins[0][0]
    parts = {name: entry for name, entry in people.PARTS.items()}
    parts["shadow"] = vfx.SHADOW_PART

    def sheet(skin_id):
        return lambda part_name: SHADOW if part_name == "shadow" else f"{SKINS_ADDRESS}/USKIN_{skin_id}.png[{part_name}]"

    skeleton = rig_skeleton(parts, UNIT_BONES, UNIT_SLOTS, sheet(first),
                            {skin_id: sheet(skin_id) for skin_id, _ in skins})
    skeleton["animations"] = unit_animations()
    return skeleton


# ---- enemies and bosses ------------------------------------------------------------------------


def enemy_animations(kind, slots):
    names = [s for s, _, _ in slots]
    if kind == "blob":
        return {
            "empty_idle": {"bones": {"body": {"scale": scale((0, 1, 1), (0.5, 1.06, 0.94), (1.0, 1, 1))},
                                     "top": {"rotate": rotate((0, 0), (0.5, 8), (1.0, 0))}}},
            "empty_move": {"bones": {"body": {"translate": move((0, 0, 0), (0.3, 0, 0.18), (0.6, 0, 0)),
                                              "scale": scale((0, 1.12, 0.88), (0.15, 0.92, 1.1), (0.45, 0.95, 1.05),
                                                             (0.6, 1.12, 0.88))},
                                     "top": {"rotate": rotate((0, -6), (0.3, 10), (0.6, -6))}}},
            "empty_attack": {"bones": {"body": {"translate": move((0, 0, 0), (0.15, -0.12, 0.04), (0.4, 0, 0))}}},
            "hit": {"bones": {"body": {"scale": scale((0, 1, 1), (0.08, 1.15, 0.85), (0.25, 1, 1)),
                                       "translate": move((0, 0, 0), (0.08, 0.05, 0), (0.25, 0, 0))}}},
            "death": {"bones": {"body": {"scale": scale((0, 1, 1), (0.4, 1.4, 0.25), (0.7, 1.5, 0.2))},
                                "top": {"translate": move((0, 0, 0), (0.4, 0.1, 0.2), (0.7, 0.2, -0.3))}},
                      "slots": fade(names, 0.35, 0.7)},
        }
    if kind == "flyer":
        return {
            "empty_idle": {"bones": {"wing": {"rotate": rotate((0, 0), (0.3, -35), (0.6, 0))},
                                     "wing_back": {"rotate": rotate((0, 0), (0.3, -30), (0.6, 0))},
                                     "body": {"translate": move((0, 0, 0), (0.3, 0, 0.05), (0.6, 0, 0))}}},
            "empty_move": {"bones": {"wing": {"rotate": rotate((0, 10), (0.15, -40), (0.3, 10))},
                                     "wing_back": {"rotate": rotate((0, 10), (0.15, -36), (0.3, 10))},
                                     "body": {"rotate": rotate((0, 6), (0.3, 6)),
                                              "translate": move((0, 0, 0), (0.15, 0, 0.04), (0.3, 0, 0))}}},
            "empty_attack": {"bones": {"body": {"translate": move((0, 0, 0), (0.15, -0.15, -0.08), (0.4, 0, 0))}}},
            "hit": {"bones": {"body": {"rotate": rotate((0, 0), (0.08, -14), (0.25, 0)),
                                       "translate": move((0, 0, 0), (0.08, 0.05, 0.03), (0.25, 0, 0))}}},
            "death": {"bones": {"body": {"rotate": rotate((0, 0), (0.7, -120)),
                                         "translate": move((0, 0, 0), (0.7, 0.1, -0.62))},
                                "wing": {"rotate": rotate((0, 0), (0.35, 40))}},
                      "slots": fade(names, 0.45, 0.8)},
        }
    big = kind == "brute"
    bob = 0.06 if big else 0.04
    step = 0.8 if big else 0.5
    lift = 1.6 if big else 1.0
    return {
        "empty_idle": {"bones": {"body": {"scale": scale((0, 1, 1), (0.7 * lift, 1.02, 1.04), (1.4 * lift, 1, 1))},
                                 "arm": {"rotate": rotate((0, 0), (0.7 * lift, -6), (1.4 * lift, 0))},
                                 "arm_back": {"rotate": rotate((0, 0), (0.7 * lift, 6), (1.4 * lift, 0))}}},
        "empty_move": {"bones": {
            "leg": {"rotate": rotate((0, -24), (step / 2, 24), (step, -24))},
            "leg_back": {"rotate": rotate((0, 24), (step / 2, -24), (step, 24))},
            "hip": {"translate": move((0, 0, 0), (step / 4, 0, bob), (step / 2, 0, 0), (step * 3 / 4, 0, bob), (step, 0, 0))},
            "body": {"rotate": rotate((0, 5), (step, 5))},
            "arm": {"rotate": rotate((0, 20), (step / 2, -20), (step, 20))},
            "arm_back": {"rotate": rotate((0, -20), (step / 2, 20), (step, -20))}}},
        "empty_attack": {"bones": {"arm": {"rotate": rotate((0, 0), (0.15, -110), (0.3, 30), (0.5, 0))},
                                   "body": {"rotate": rotate((0, 0), (0.15, -6), (0.3, 8), (0.5, 0))}}},
        "hit": {"bones": {"body": {"rotate": rotate((0, 0), (0.08, -10), (0.25, 0))},
                          "hip": {"translate": move((0, 0, 0), (0.08, 0.05 * lift, 0), (0.25, 0, 0))}}},
        "death": {"bones": {"hip": {"rotate": rotate((0, 0), (0.4, -80), (0.9, -80)),
                                    "translate": move((0, 0, 0), (0.4, 0.06 * lift, -0.12 * lift),
                                                      (0.9, 0.06 * lift, -0.12 * lift))}},
                  "slots": fade(names, 0.55, 0.95)},
    }


def enemy_skeleton(name):
    kind, parts, bones, slots, folder = creatures.enemy_rig(name)
    skeleton = rig_skeleton(parts, bones, slots, lambda part_name: f"Assets/{folder}/{part_name}.png")
    skeleton["animations"] = enemy_animations(kind, slots)
    return skeleton


# ---- pet -------------------------------------------------------------------------------------------


def pet_skeleton():
    parts, bones, slots = creatures.pet_rig()

    def skin(name):
        return lambda part_name: f"Assets/{creatures.PET_FOLDER}/{name}/{part_name}.png"

    skeleton = rig_skeleton(parts, bones, slots, skin(data.PET_SKINS[0]), {name: skin(name) for name in data.PET_SKINS})
    skeleton["animations"] = {
        "idle": {"bones": {"body": {"translate": move((0, 0, 0), (0.5, 0, 0.06), (1.0, 0, 0))},
                           "wing": {"rotate": rotate((0, 0), (0.25, 22), (0.5, 0), (0.75, 22), (1.0, 0))},
                           "wing_back": {"rotate": rotate((0, 0), (0.25, 18), (0.5, 0), (0.75, 18), (1.0, 0))},
                           "tail": {"rotate": rotate((0, 0), (0.5, -10), (1.0, 0))}}},
        "move": {"bones": {"body": {"rotate": rotate((0, -6), (0.4, -6)),
                                    "translate": move((0, 0, 0), (0.2, 0, 0.04), (0.4, 0, 0))},
                           "wing": {"rotate": rotate((0, -5), (0.1, 35), (0.2, -5), (0.3, 35), (0.4, -5))},
                           "wing_back": {"rotate": rotate((0, -5), (0.1, 30), (0.2, -5), (0.3, 30), (0.4, -5))},
                           "tail": {"rotate": rotate((0, 6), (0.2, -8), (0.4, 6))}}},
    }
    return skeleton


# ---- effects ----------------------------------------------------------------------------------


def forge_hammer_skeleton():
    parts, bones, slots = vfx.hammer_rig()
    skeleton = rig_skeleton(parts, bones, slots, lambda part_name: f"Assets/{vfx.EFFECTS_FOLDER}/forge/{part_name}.png")
    for slot in skeleton["slots"]:
        if slot["name"] == "spark":
            del slot["attachment"]  # shown only while the hammer lands
    skeleton["events"] = {"strike": {}}
    # Bone keys add to the setup turn of the hammer (raised, -35 degrees): +39 lands it.
    skeleton["animations"] = {
        "idle": {"bones": {"hammer": {"rotate": rotate((0, 0), (0.8, -5), (1.6, 0))}}},
        "hit": {"bones": {"hammer": {"rotate": rotate((0, 0), (0.22, -27), (0.34, 39), (0.42, 35), (0.7, 0))},
                          "anvil": {"scale": scale((0, 1, 1), (0.34, 1, 1), (0.4, 1.04, 0.95), (0.5, 1, 1))},
                          "spark": {"scale": scale((0, 0.6, 0.6), (0.34, 0.6, 0.6), (0.5, 1.4, 1.4))}},
                "slots": {"spark": {"attachment": [{"time": 0, "name": None}, {"time": 0.34, "name": "spark"},
                                                   {"time": 0.52, "name": None}],
                                    "color": [{"time": 0, "color": "ffffffff"}, {"time": 0.4, "color": "ffffffff"},
                                              {"time": 0.52, "color": "ffffff00"}]}},
                "events": [{"time": 0.34, "name": "strike"}]},
    }
    return skeleton


def merge_skeleton():
    parts, bones, slots = vfx.merge_rig()
    skeleton = rig_skeleton(parts, bones, slots, lambda part_name: f"Assets/{vfx.EFFECTS_FOLDER}/merge/{part_name}.png")
    sparkles = {}
    for i, (dx, dy) in enumerate(((0.75, 0.55), (-0.7, 0.6), (0.6, -0.65), (-0.65, -0.5))):
        sparkles[f"sparkle_{i + 1}"] = {"translate": move((0, 0, 0), (0.5, dx, dy)),
                                        "scale": scale((0, 0.4, 0.4), (0.15, 1.2, 1.2), (0.5, 0.6, 0.6))}
    skeleton["animations"] = {
        "merge": {"duration": 0.6, "bones": dict({
            "ring": {"scale": scale((0, 0.2, 0.2), (0.45, 1.25, 1.25))},
            "burst": {"rotate": rotate((0, 0), (0.6, -50)), "scale": scale((0, 0.3, 0.3), (0.15, 1.1, 1.1), (0.6, 0.85, 0.85))},
        }, **sparkles), "slots": fade([s for s, _, _ in slots], 0.25, 0.6)},
    }
    return skeleton


def build(out, skins, visual_templates):
    write(out, "Units/UnitVisual_Skins", unit_skeleton(skins))
    for enemies, bosses in visual_templates.values():
        for address in enemies + bosses:
            name = creatures.template_name(address)
            write(out, f"Units/{name}", enemy_skeleton(name))
    write(out, "Units/Pet", pet_skeleton())
    write(out, "Effects/ForgeHammer", forge_hammer_skeleton())
    write(out, "Effects/UIVFX_Merge", merge_skeleton())
