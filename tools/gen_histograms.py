#!/usr/bin/env python3
"""Writes data/testhistograms.json, the bundled budget histograms the level-complete panel shows.

For every campaign level of the catalogue (src/levels/LevelManager.cpp; tutorials, the sandbox and
the other entries have no histograms) it writes ten bins of bridges that broke and ten of bridges
that held. The bins run from half the level's budget to the budget plus the 50 percent allowance,
a tenth of the budget each, so the upper half lies above the budget. The budget comes from the
level's file data/levels/<name>.json when there is one; a level without a file (or with an
unlimited budget) gets a stand-in budget from its world and position. The counts are made up,
shaped like a spread of players, and the same on every run. Run it again whenever level files are
added or their budgets change:

    python3 tools/gen_histograms.py
"""
import hashlib
import json
import math
import os
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / "src" / "levels" / "LevelManager.cpp"
LEVELS = ROOT / "data" / "levels"
OUT = ROOT / "data" / "testhistograms.json"

# The one-letter world codes of the catalogue table, in world order; T (tutorial) is left out.
WORLDS = {"A": 1, "D": 2, "S": 3, "N": 4, "F": 5, "Z": 6, "R": 7, "X": 8}
ROW = re.compile(r'^\s*\{"([^"]+)",\s*([A-Z]),\s*(?:Sc|Js),')
BINS = 10


def campaign_levels():
    """(name, world, index within the world) of each campaign row, in catalogue order."""
    rows, counts = [], {}
    for line in CATALOGUE.read_text(encoding="utf-8").splitlines():
        m = ROW.match(line)
        if not m or m.group(2) not in WORLDS:
            continue
        world = WORLDS[m.group(2)]
        counts[world] = counts.get(world, 0) + 1
        rows.append((m.group(1), world, counts[world]))
    return rows


def file_budget(name):
    path = LEVELS / (name + ".json")
    if not path.is_file():
        return None
    try:
        budget = json.loads(path.read_text(encoding="utf-8")).get("resources", {}).get("budget", 0)
    except (ValueError, AttributeError) as e:
        print(f"warning: {path.name} unreadable ({e}); using a stand-in budget", file=sys.stderr)
        return None
    return budget if isinstance(budget, int) and budget > 0 else None


def stand_in_budget(world, index):
    return 5000 + 1500 * (world - 1) + 250 * index


def seeded(name, salt):
    """A fraction in [0, 1) that depends only on the level name and the salt."""
    digest = hashlib.md5(f"{name}/{salt}".encode("utf-8")).digest()
    return int.from_bytes(digest[:4], "big") / 2**32


def bins(name, budget, kind, peak, spread, players):
    low = budget * 0.5
    step = budget / BINS
    out = []
    for i in range(BINS):
        centre = (low + (i + 0.5) * step) / budget
        shape = math.exp(-0.5 * ((centre - peak) / spread) ** 2)
        noise = 0.8 + 0.4 * seeded(name, f"{kind}{i}")
        out.append({
            "bin_start": round(low + i * step),
            "bin_end": round(low + (i + 1) * step),
            "amount": int(players * shape * noise),
        })
    return out


def main() -> int:
    rows = campaign_levels()
    if not rows:
        print("error: no campaign levels found in the catalogue", file=sys.stderr)
        return 1
    broke, held = [], []
    from_files = 0
    for name, world, index in rows:
        budget = file_budget(name)
        if budget is None:
            budget = stand_in_budget(world, index)
        else:
            from_files += 1
        players = 200 + int(400 * seeded(name, "players"))
        held.append({"level": name, "budget": bins(name, budget, "held", 0.85, 0.16, players)})
        broke.append({"level": name, "budget": bins(name, budget, "broke", 0.7, 0.2, players // 3)})

    lines = ["["]
    for k, entries in enumerate((broke, held)):
        lines.append("  [")
        lines.extend("    " + json.dumps(e, separators=(",", ":")) + ("," if j + 1 < len(entries) else "")
                     for j, e in enumerate(entries))
        lines.append("  ]" + ("," if k == 0 else ""))
    lines.append("]")
    tmp = OUT.with_suffix(".json.tmp")
    tmp.write_text("\n".join(lines) + "\n", encoding="utf-8")
    os.replace(tmp, OUT)
    print(f"{OUT.relative_to(ROOT)}: {len(rows)} levels, {from_files} budgets from level files")
    return 0


if __name__ == "__main__":
    sys.exit(main())
