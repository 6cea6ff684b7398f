#!/usr/bin/env python3
"""Writes the campaign's level assets from levels.py: assets/StoryMode/Level0..15.json,
assets/CheckPointMode/Level0..15.json and both modes' level tables (Levels.json).

    scripts/levels/make_levels.py            # writes them all
    scripts/levels/make_levels.py --report   # also prints each level's route and timings

The timings of TIMES (the autopilot's flight in the first plane, from the level flight tests)
set the timed levels' limits and the burn rate of the levels whose fuel runs down."""

import json
import math
import os
import sys

from campaign import SPAWN, LevelBuilder, write_level
from levels import FUEL, KM, PLANS, RESCUE, SKY, STORM_SKY, STORY, mirrored

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Seconds of game time the autopilot takes from the spawn to the finish in the first plane
# (the slowest; mode 1's second level flies the cargo twin), by mode and level, as the level
# route tests print them ("flight MODE LEVEL SECONDS"); the estimate from the route's length
# where none is known.
TIMES = {
    (1, 0): 67.1, (1, 1): 92.6, (1, 2): 77.8, (1, 3): 83.8, (1, 4): 89.5, (1, 5): 95.5,
    (1, 6): 101.4, (1, 7): 108.7, (1, 8): 114.2, (1, 9): 126.0, (1, 10): 137.9, (1, 11): 149.2,
    (1, 12): 160.9, (1, 13): 172.7, (1, 14): 184.4, (1, 15): 203.0,
    (2, 0): 67.1, (2, 1): 71.6, (2, 2): 77.8, (2, 3): 83.8, (2, 4): 89.5, (2, 5): 95.5,
    (2, 6): 101.5, (2, 7): 108.6, (2, 8): 114.3, (2, 9): 126.0, (2, 10): 137.9, (2, 11): 149.2,
    (2, 12): 161.0, (2, 13): 172.7, (2, 14): 184.5, (2, 15): 202.9,
}

FUEL_FAILURE = 8500.0
DEADLINE_MARGIN = 1.25  # the time allowed over a good flight's
ENDURANCE_MARGIN = 1.4  # the tank over the longest stretch between fuel stops


def flight_time(mode, index, length):
    return TIMES.get((mode, index), length / 165.0 + 7.0)


def fitted_builder(design, ops, km, cols):
    """The plan's last straight stretched so that the route is `km` long."""
    def build(extra):
        o = list(ops)
        o[-1] = ("s", max(o[-1][1] + extra, 150.0), o[-1][2])
        s = dict(design, plan=o, columns=cols)
        b = LevelBuilder(s)
        b.route()
        return b
    lo, hi = -6000.0, 6000.0
    for _ in range(50):
        mid = (lo + hi) / 2
        if build(mid).route_length() < km * 1000:
            lo = mid
        else:
            hi = mid
    extra = round(lo)
    o = list(ops)
    o[-1] = ("s", max(o[-1][1] + extra, 150.0), o[-1][2])
    return dict(design, plan=o, columns=cols)


def fuel_fractions(b):
    design = b.design
    if "fuelBetween" in design:
        first, second = design["fuelBetween"]
        rings = [s for s, o in b.markers if o["type"] == "checkpoint"]
        return [(rings[first - 1] + rings[second - 1]) * 0.5 / b.plan.length] + \
            design.get("fuel", [])
    return design.get("fuel", [])


def build_level(mode, index, design):
    cols, ops = PLANS[index]
    if mode == 2:
        ops = mirrored(ops)
    design = dict(design)
    design.setdefault("spacing", 650)
    design = fitted_builder(design, ops, KM[index], cols)
    # First the route alone, to place what depends on where its rings fall.
    probe = LevelBuilder(design)
    probe.route()
    design["fuel"] = fuel_fractions(probe)
    b = LevelBuilder(design)
    b.route()
    length = b.route_length()
    seconds = flight_time(mode, index, length)
    rules = {}
    if design.get("deadline"):
        limit = math.ceil(seconds * DEADLINE_MARGIN / 5.0) * 5
        b.add({"type": "deadline", "name": "TimeLimit", "seconds": limit, "finish": "Finish"})
        rules["deadline"] = limit
    if design.get("fuelburn"):
        speed = length / seconds
        lead = 1840.0  # spawn to the first ring
        stops = sorted(f * b.plan.length + lead for f in design["fuel"])
        marks = [0.0] + stops + [length]
        gap = max(b - a for a, b in zip(marks, marks[1:])) / speed
        endurance = gap * ENDURANCE_MARGIN
        rate = round((FUEL[index] - FUEL_FAILURE) / endurance)
        b.add({"type": "fuelburn", "name": "FuelUse", "rate": rate, "finish": "Finish"})
        rules["fuelburn"] = rate
        rules["endurance"] = endurance
    level = b.build()
    return b, level, length, seconds, rules


def record(mode, index, design, length, rules):
    env = design["env"]
    sky = STORM_SKY[env] if design.get("rainy") else SKY[env]
    r = {"Objectives": design["objective"].format(km=KM[index]),
         "SpawnPoint": {"position": list(SPAWN), "rotation": [0, 0, 0]},
         "race": 5.0 if (mode, index) == (1, 1) else 11.5,
         "isRewardBase": True,
         "coinReward": (500 + 100 * index) if mode == 1 else (600 + 110 * index),
         "gemReward": 1 + index // 4,
         "skyBox": sky}
    if "deadline" in rules:
        r.update({"isTimeBased": True, "Minutes": 0, "Seconds": 0})
    if design.get("rainy"):
        r["rainyLevel"] = True
    if design.get("burning"):
        r["burningEngine"] = True
    r[{"green": "greenLevel", "desert": "desertLevel", "city": "cityLevels",
       "snow": "snowLevel"}[env]] = True
    if design.get("military_music"):
        r["millaterySounds"] = True
    if design.get("passenger_music"):
        r["passengerSounds"] = True
    opening = design.get("opening", [])
    for key, value in zip(["StartCutSceneDuration", "StartCutSceneDuration2"], opening):
        r[key] = value
    closing = design.get("closing", [])
    for key, value in zip(["CompleteCutSceneDuration", "CompleteCutSceneDuration2"], closing):
        r[key] = value
    return r


def write_tables(story_records, rescue_records):
    story = {"playableLevels": len(story_records), "totalFeul": FUEL,
             "targetDistance": KM, "passengerNotice": [1, 2], "craftOffer": [3],
             "levels": story_records}
    rescue = {"levels": rescue_records}
    for path, table in (("assets/StoryMode/Levels.json", story),
                        ("assets/CheckPointMode/Levels.json", rescue)):
        with open(os.path.join(ROOT, path), "w") as f:
            f.write(json.dumps(table, indent=1) + "\n")


def main():
    report = "--report" in sys.argv
    records = {1: [], 2: []}
    for mode, designs, folder in ((1, STORY, "StoryMode"), (2, RESCUE, "CheckPointMode")):
        for index, design in enumerate(designs):
            b, level, length, seconds, rules = build_level(mode, index, design)
            write_level(os.path.join(ROOT, "assets", folder, f"Level{index}.json"), level)
            records[mode].append(record(mode, index, design, length, rules))
            if report:
                fx, _, fz = b.finish_pos
                print(f"mode {mode} level {index:2} {design['name']:22} {length / 1000:6.2f} km "
                      f"{b.ring_count:3} rings  ~{seconds:5.0f} s  finish ({fx:.0f}, {fz:.0f}) "
                      f"{rules}" + (f" village {b.village}" if hasattr(b, "village") else ""))
    write_tables(records[1], records[2])


if __name__ == "__main__":
    main()
