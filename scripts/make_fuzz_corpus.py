#!/usr/bin/env python3
"""Makes the seed corpora of the fuzz targets (fuzz/corpus/<target>/) from the real files:
the configuration tables and the language file of the assets, and the stored records of a
game played headless for a while by the given program.

    scripts/make_fuzz_corpus.py build/debug/app/orvane

Stored records are scrambled again with the fixed key the record decoder target uses."""

import base64
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "fuzz", "corpus")
ASSETS = os.path.join(ROOT, "assets")
# The install key of fuzz/stored_record_fuzz.cpp and the cipher key's fixed piece.
FUZZ_KEY = b"3f2a9c1e-5b7d-4e8f-a0c6-d9b4e2f71a35q7Rv2LmX9tB"
PIECE = b"q7Rv2LmX9tB"
# The order of fuzz/config_tables_fuzz.cpp's table list.
TABLES = ["rarityColors.json", "general.json", "itemsAttributes.json", "stages.json", "stageVisuals.json",
          "equipment.json", "equipmentSprites.json", "upgrades.json", "missions.json", "effects.json", "shop.json",
          "adCaps.json", "forge.json", "partners.json", "units.json", "superMerge.json", "guns.json"]
# The selector bytes of fuzz/record_readers_fuzz.cpp.
READERS = {"MAIN_ITEM_STORE": 0, "MAIN_BIGNUM_STORE": 1, "CELLS": 2, "SQUAD_DATA": 3, "BOOSTS": 4, "MISSIONS": 5,
           "FORGE_ITEM_FOR_SALE": 6}
# The stored forms of records that a short game stores only once the player acts.
FORMS = {
    "SQUAD_DATA": '{"activeUnits":["SKIN_02","SKIN_01","SKIN_05"]}',
    "MISSIONS": '{"startTime":"2024-05-06T07:08:09Z","endTime":"2024-05-07T07:08:09.5Z","activeMissions":['
                '{"id":"M_KILL_BOSS","state":1,"progress":{"x":3,"y":3},"reward":{"type":"BIGNUM","id":"SOFT",'
                '"amount":250,"max":0,"TypeIDPair":"BIGNUM_SOFT"}},{"id":"M_WATCH_AD","state":2,'
                '"progress":{"x":1,"y":1},"reward":null}]}',
    "BOOSTS_RUNNING": '{"data":[{"item":{"type":"BOOST","id":"SOFT","amount":1,"max":0,"TypeIDPair":"BOOST_SOFT"},'
                      '"startTime":"2024-03-06T13:00:00Z","endTime":"2024-03-06T14:00:00Z","remainedTime":3600.0,'
                      '"remainedTimePersent":1.0}]}',
}
# Install campaign names of the forms the attribution hands over.
CAMPAIGNS = ["promo_ICD_120_60_90_ROFS_netA_netB_ROFE", "ICD_1", "ICD_5_60", "summer_sale", "ICD_5_-1_90",
             "ICD_99999999999999999999_1_1", "ROFS__netA___ROFE", "ROFE_netA_ROFS", ""]


# String literals of the code that hold label markup.
MARKUP = re.compile(r'"((?:[^"\\\n]|\\.)*<(?:sprite|color|/color|size|b>)(?:[^"\\\n]|\\.)*)"')


def xor(data, key):
    return bytes(b ^ key[i % len(key)] for i, b in enumerate(data))


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def played_records(game):
    data = tempfile.mkdtemp(prefix="orvane-corpus-")
    try:
        subprocess.run([game, "--headless", "--seconds", "240", "--data-dir", data, "--seed", "3"], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=dict(os.environ, ORVANE_ASSETS=ASSETS))
        with sqlite3.connect(os.path.join(data, "prefs.sqlite")) as db:
            rows = dict(db.execute("SELECT key, value FROM prefs").fetchall())
    finally:
        shutil.rmtree(data)
    key = rows["Ferrule_UserKey"].encode() + PIECE
    records = {}
    for name, value in rows.items():
        if name.endswith("_cr"):
            records[name[:-3]] = xor(base64.b64decode(value), key)
    return records, rows


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for target in ("stored_record", "record_readers", "config_tables", "locale", "rich_text", "campaign"):
        shutil.rmtree(os.path.join(CORPUS, target), ignore_errors=True)

    records, rows = played_records(sys.argv[1])
    for name, form in FORMS.items():
        records.setdefault(name, form.encode())
    for name, plain in sorted(records.items()):
        write("stored_record", name, base64.b64encode(xor(plain, FUZZ_KEY)))
        text = plain.decode()
        selector = READERS.get(name.split("_RUNNING")[0], 13 if text.startswith('"') else 14)
        write("record_readers", name, bytes([selector]) + plain)
    if "VISITED_TIME" in rows:
        write("record_readers", "VISITED_TIME", bytes([12]) + rows["VISITED_TIME"].encode())
    if "LAST_ACTIVE_TIME" in rows:
        write("stored_record", "LAST_ACTIVE_TIME", rows["LAST_ACTIVE_TIME"].encode())

    for index, table in enumerate(TABLES):
        with open(os.path.join(ASSETS, "configs", table), "rb") as source:
            write("config_tables", table, bytes([index]) + source.read())

    locale_file = os.path.join(ASSETS, "text", "Locale_EN.json")
    with open(locale_file, "rb") as source:
        write("locale", "Locale_EN.json", source.read())
    # Label texts with markup: those of the language file, and those the code builds and
    # its tests expect.
    marked = set()
    with open(locale_file, encoding="utf-8") as source:
        marked.update(e["localeString"] for e in json.load(source)["data"] if "<" in e["localeString"])
    for layer in ("platform", "framework", "game", "publisher", "app"):
        for folder, _, files in os.walk(os.path.join(ROOT, layer)):
            for file in files:
                if file.endswith(".cpp"):
                    with open(os.path.join(folder, file), encoding="utf-8") as source:
                        marked.update(MARKUP.findall(source.read()))
    for index, text in enumerate(sorted(marked)):
        write("rich_text", f"markup_{index:03d}", text.encode())

    for index, campaign in enumerate(CAMPAIGNS):
        write("campaign", f"campaign_{index}", campaign.encode())
    return 0


if __name__ == "__main__":
    sys.exit(main())
