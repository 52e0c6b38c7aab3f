#!/usr/bin/env python3
"""Prints how fast a new game moves through the common stages with the shipped tables.

A rough model of active play, meant for tuning assets/configs/*.json: the player buys a
gun whenever one is affordable and a cell is free, merges the two lowest equal guns once
more than six guns stand on the board, spends soft currency on gun-cell upgrades when they
are cheaper than the next gun, and spends every upgrade point on the damage upgrade. The
six best guns fire once per one-second tick (twice as slowly for cooldowns above one
second); each shot goes to the first living enemy. Every stage adds the slide to the next
one. Boosts, the forge, partners, the pet, raids and ads are left out, so real play is
somewhat faster.

    python3 scripts/balance_timeline.py [--minutes N] [--seed N]
"""

import argparse
import json
import math
import random
from pathlib import Path

CONFIGS = Path(__file__).resolve().parent.parent / "assets" / "configs"
SLIDE_SECONDS = 3.5  # the stage slide (3 s) and its delay (0.5 s) at the default walking speed
MILESTONES = (1, 5, 10, 25, 50, 75, 100, 125, 150)


def load(name):
    return json.loads((CONFIGS / name).read_text())


def curve(function, x):
    a, b, c = (float(function.get(k, 0.0)) for k in "abc")
    return (x * x) * a + b * x + c


def rounded(value):
    return int(round(value))  # Python rounds halves to even, as the game does


def power_integer(base, exponent):
    return int(base ** exponent + 1e-9)  # exact powers must not come out one short


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--minutes", type=float, default=180.0)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    general = load("general.json")
    common = next(g for g in load("stages.json")["data"] if g["id"] == "COMMON")
    attributes = {e["id"]: e for e in load("itemsAttributes.json")["data"]}
    upgrades = {r["id"]: r for r in load("upgrades.json")["data"]}
    guns = {g["id"]: g for g in load("guns.json")["data"]}
    gun_cost = load("equipment.json")["equipmentCostFunctions"][1]
    board_cells = sum(load("equipment.json")[k][1] for k in ("equipCellsAmountByEquipmentType", "inventoryCellsAmountByEquipmentType"))

    damage_curve = attributes["EQUIPMENT_MERGE_OBJECT"]["attributeLevels"][0]["attributeValueFunction"]
    cell_mf = attributes["CELL_UPGRADE_MERGE_OBJECT_ANY"]["modifierLevels"][0]["attributeValueFunction"]
    upgrade_mf = attributes["UPGRADE_DAMAGE"]["modifierLevels"][0]["attributeValueFunction"]
    cell_row = upgrades["CELL_UPGRADE_MERGE_OBJECT_ANY"]
    upgrade_row = upgrades["UPGRADE_DAMAGE"]

    def gun_damage(level):
        gun = guns[level if level <= 10 else (level % 10 or 10)]
        per_volley = sum(math.trunc(gun["damageCoefficient"] * 100) / 100 for _ in gun["shots"])
        return rounded(curve(damage_curve, level)) * per_volley / math.ceil(gun["shotCooldown"])

    def big_reward(function, stage):
        return math.trunc(function.get("a", 0)) * math.trunc(stage / function["b"] + 1)

    def stage_health(stage):
        f = common["hpFunction"]
        return math.trunc(f.get("a", 0)) * stage * power_integer(f["b"], stage) + math.trunc(f.get("c", 0))

    soft = sum(i["amount"] for i in general["initialItems"] if i["type"] == "BIGNUM" and i["id"] == "SOFT")
    board = [i["amount"] for i in general["initialItems"] if i["type"] == "EQUIPMENT" and i["id"] == "MERGE_OBJECT"]
    purchases, cells, damage_level, xp, level, points = 0, [0] * 6, 0, 0, 1, 0
    seconds, stage = 0.0, 0
    print(f"{'stage':>6} {'minutes':>8}  squad guns          cell levels      damage up  player")
    while seconds < args.minutes * 60 and stage < MILESTONES[-1]:
        units = rounded(curve(common["enemiesAmountFunction"], stage))
        health = stage_health(stage)
        enemies = [health] * units
        cycle = common["bossCycle"]
        if stage >= 2 and cycle >= 1 and (stage + 1) % cycle == 0:
            enemies.append(health * units)
        while enemies:
            while True:
                price = math.trunc(gun_cost["a"]) * purchases * power_integer(gun_cost["b"], purchases)
                cell = min(range(6), key=lambda i: cells[i])
                cell_price = rounded(curve(cell_row["costFunction"], cells[cell]))
                if len(board) < board_cells and soft >= price and price <= cell_price * 1.5:
                    soft -= price
                    purchases += 1
                    board.append(1)
                elif len(board) >= 6 and soft >= cell_price:
                    soft -= cell_price
                    if rng.random() <= max(0.05, curve(cell_row["chanceFunction"], cells[cell])):
                        cells[cell] += 1
                else:
                    break
            board.sort()
            merged = True
            while merged and len(board) > 6:
                merged = False
                for i in range(len(board) - 1):
                    if board[i] == board[i + 1]:
                        board[i:i + 2] = [board[i] + 1]
                        board.sort()
                        merged = True
                        break
            squad = sorted(board, reverse=True)[:6]
            boost = curve(upgrade_mf, damage_level)
            for slot, gun_level in enumerate(squad):
                if not enemies:
                    break
                enemies[0] -= gun_damage(gun_level) * curve(cell_mf, cells[slot]) * boost
                if enemies[0] <= 0:
                    enemies.pop(0)
                    for reward in common["enemyKilLReward"]:
                        amount = big_reward(reward["function"], stage)
                        if reward["item"]["id"] == "SOFT":
                            soft += amount
                        elif reward["item"]["id"] == "XP":
                            xp += amount
                    if xp > rounded(curve(general["playerXPLevelsFunction"], level + 1)):
                        xp, level, points = 0, level + 1, points + 1
            cost = rounded(curve(upgrade_row["costFunction"], damage_level))
            if points >= cost:
                points -= cost
                if rng.random() <= max(0.05, curve(upgrade_row["chanceFunction"], damage_level)):
                    damage_level += 1
            seconds += 1
        for reward in common["stageCompleteReward"]:
            if reward["item"]["id"] == "SOFT":
                soft += rounded(curve(reward["function"], stage))
        seconds += SLIDE_SECONDS
        stage += 1
        if stage in MILESTONES:
            print(f"{stage:>6} {seconds / 60:>8.1f}  {str(squad):<19} {str(cells):<18} {damage_level:>7}  {level:>6}")
    print(f"after {seconds / 60:.1f} minutes: stage {stage}")


if __name__ == "__main__":
    main()
