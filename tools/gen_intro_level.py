#!/usr/bin/env python3
"""Writes the main-menu level: data/levels/Intro_001.json (a gap between two cliffs, a car that
drives across to its flag) and data/Solutions/Intro_001_solution.txt (the truss bridge the menu runs
behind it, as a stored solution: the bridge save JSON in plain Base64).

Run from the repository root: python3 tools/gen_intro_level.py
"""
import base64
import json
import os

GAP = 8.0          # metres between the cliff edges
DECK_STEP = 2.0    # road pieces of 2 m
TRUSS_HEIGHT = 1.5

LEVEL_ANCHORS = [(1, (0.0, 0.0)), (2, (GAP, 0.0))]


def level():
    return {
        "description": "Main Menu",
        "theme": 0,
        "themeSet": True,
        "unbreakable": False,
        "hydroController": False,
        "resources": {"budget": 0, "numRoads": 99, "numSegments": 99, "numSegmentsStrong": 99,
                      "numPistons": 0, "numRopes": 0, "numCablesStrong": 0},
        "anchors": [{"id": i, "pos": {"x": x, "y": y}} for i, (x, y) in LEVEL_ANCHORS],
        "terrains": [
            {"layoutName": None, "terrainType": 0, "index": 0, "middleWidth": 4, "points": None,
             "pos": {"x": 0.0, "y": 0.0}},
            {"layoutName": None, "terrainType": 1, "index": 0, "middleWidth": 4, "points": None,
             "pos": {"x": GAP, "y": 0.0}},
        ],
        "vehicleEvents": [
            {"vehicleType": 0, "pos": {"x": -7.0, "y": 0.5}, "group": 0, "targetGroup": 1,
             "speedMultiplier": 1.0, "flipped": False, "rotation": 0.0, "weightMultiplier": 1.0,
             "delay": 0.5, "orderCheckpoints": False},
        ],
        "shipEvents": [], "airplaneEvents": [], "pistonEvents": [], "retriggerEvents": [],
        # Out of the car's way: behind its start and beyond its flag.
        "scenery": [
            {"sceneryType": 1, "pos": {"x": -11.0, "y": 0.0}, "size": {"x": 1.0, "y": 1.0}},
            {"sceneryType": 2, "pos": {"x": GAP + 9.0, "y": 0.0}, "size": {"x": 1.0, "y": 1.0}},
        ],
        "targetFlags": [{"pos": {"x": GAP + 6.0, "y": 0.0}, "id": 1}],
        "checkpoints": [], "customShapes": [],
        "workshopID": 0,
        "saveFiles": [],
        "nodeSystem": None,
    }


def number(v):
    return ("%.7G" % v) if v != int(v) else str(int(v))


def bridge():
    """A Warren truss over the gap: a deck of roads and a top chord of wood with diagonals. Ids run
    from 1 over the level's anchors, the new anchors and then the pieces, as the bridge writer numbers
    them; anchors name no other anchor (0)."""
    anchors = dict(LEVEL_ANCHORS)
    fixed = set(anchors)
    next_id = max(anchors) + 1
    steps = int(GAP / DECK_STEP)
    deck = [LEVEL_ANCHORS[0][0]]
    for i in range(1, steps):
        anchors[next_id] = (i * DECK_STEP, 0.0)
        deck.append(next_id)
        next_id += 1
    deck.append(LEVEL_ANCHORS[1][0])
    top = []
    for i in range(steps):
        anchors[next_id] = (i * DECK_STEP + DECK_STEP / 2, TRUSS_HEIGHT)
        top.append(next_id)
        next_id += 1
    objects = [(0, x, y, aid, 0, 0, aid in fixed) for aid, (x, y) in anchors.items()]

    def piece(kind, a, b):
        nonlocal next_id
        (ax, ay), (bx, by) = anchors[a], anchors[b]
        objects.append((kind, (ax + bx) / 2, (ay + by) / 2, next_id, a, b, False))
        next_id += 1

    for a, b in zip(deck, deck[1:]):
        piece(1, a, b)  # road
    for i, t in enumerate(top):
        piece(2, deck[i], t)      # wood diagonal up
        piece(2, t, deck[i + 1])  # and down
    for a, b in zip(top, top[1:]):
        piece(2, a, b)  # top chord
    parts = []
    for kind, x, y, oid, a, b, kinematic in objects:
        parts.append("{\"type\":%d,\"x\":%s,\"y\":%s,\"id\":%d,\"anchorAID\":%d,\"anchorBID\":%d,"
                     "\"splitForDrawBridge\":0,\"rate\":0%s}" %
                     (kind, number(x), number(y), oid, a, b, ",\"isKinematic\":true" if kinematic else ""))
    return "{\"DisplayName\":\"\",\"Objects\":[" + ",".join(parts) + "]}"


def write(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    write("data/levels/Intro_001.json", json.dumps(level(), separators=(",", ":")))
    write("data/Solutions/Intro_001_solution.txt", base64.b64encode(bridge().encode("utf-8")).decode("ascii"))


if __name__ == "__main__":
    main()
