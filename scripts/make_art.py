#!/usr/bin/env python3
"""Writes the game's art (SVG pictures and skeleton files) into assets/.

Everything is drawn here from flat shapes in one fixed palette (scripts/art/palette.py);
the ids come from the game's tables in assets/configs, so that every gun, forged piece,
skin, partner, enemy, environment, raid, mission, shop entry and text icon the data names
has its picture. The output is committed, so building the game needs no generator; run it
again after changing a table or a drawing, then look at the result with
scripts/contact_sheet.

    python3 scripts/make_art.py [assets folder]

The folders the generator owns are emptied first, so a picture that is no longer drawn
does not linger. Python 3 standard library only.
"""

import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from art import (backgrounds, creatures, data, equipment, guns, icons, people, skeletons,  # noqa: E402
                 ui, vfx)
from art.svg import Output  # noqa: E402

# Every folder below is written by this script alone.
OWNED = [
    "_OrvaneVisual/ART/Ironvale",
    "_OrvaneVisual/ART/2D",
    "_OrvaneVisual/ART/Enemies",
    "_OrvaneVisual/ART/Pet",
    "_OrvaneVisual/ART/Effects",
    "_OrvaneVisual/ART/Environment",
    "_OrvaneVisual/Skeletons/Units",
    "_OrvaneVisual/Skeletons/Effects",
]


def main(argv):
    root = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[1] / "assets"
    for folder in OWNED:
        shutil.rmtree(root / folder, ignore_errors=True)
    out = Output(root)

    guns.build(out, data.equipment_sprites()["MERGE_OBJECT"])
    equipment.build(out, {kind: names for kind, names in data.equipment_sprites().items() if kind != "MERGE_OBJECT"})
    people.build(out, data.skins(), data.partners())
    creatures.build(out, data.visual_templates())
    icons.build(out, data.text_icon_keys(), data.missions(), data.raids(), data.pet_skills(), data.shop_entries())
    ui.build(out)
    backgrounds.build(out, data.environments())
    vfx.build(out)
    skeletons.build(out, data.skins(), data.visual_templates())

    print(f"{len(out.written)} files written under {root}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
