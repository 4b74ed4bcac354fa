"""What one run of the game on a damaged save came to: its starts, its progress, what it said and how it ended."""

import json
import math
import re

SANITIZER = re.compile(r"runtime error:|ERROR: AddressSanitizer|ERROR: LeakSanitizer|SUMMARY: UndefinedBehaviorSanitizer")
SIGNAL = re.compile(r"the game died of signal (\d+)")


def parse_starts(stdout):
    """Each start that reached the game, in order: its `state` line and the records printed after it."""
    starts = []
    for line in stdout.splitlines():
        if not line.startswith("{"):
            continue
        try:
            value = json.loads(line)
        except ValueError:
            continue
        if isinstance(value, dict) and "panels" in value and "chapter" in value:
            starts.append({"state": value, "records": []})
        elif starts:
            starts[-1]["records"].append(value)
    return starts


def outcome(start):
    """What the start did to the save, as the game tells the player: its `start` in the `state` line."""
    told = start["state"].get("start") or {}
    return {"loss": told.get("loss", "None"), "copy": told.get("copy", "None"), "mended": told.get("mended", [])}


def told(start):
    """Whether the start told the player that it could not give back all of the save."""
    return outcome(start)["loss"] != "None"


def restored(start):
    return outcome(start)["loss"] == "Restored"


def log_facts(stderr):
    """Read from standard error: whether the game crashed or a sanitizer spoke."""
    return {
        "signals": [int(number) for number in SIGNAL.findall(stderr)],
        "sanitizer": [line.strip() for line in stderr.splitlines() if SANITIZER.search(line)][:3],
    }


def refusal(stderr):
    """Whether the game stopped on purpose, saying why: a message of its own, and no step of the script that failed."""
    told = [line for line in stderr.splitlines()
            if line.strip() and not line.startswith(("[Info]", "[Warning]", "strace:"))]
    return bool(told) and not any("failed at" in line or SIGNAL.search(line) for line in told)


def number(value):
    """A saved figure as a number, or 0 when damage left it something else."""
    if isinstance(value, bool):
        return int(value)
    if isinstance(value, (int, float)) and not (isinstance(value, float) and math.isnan(value)):
        return value
    if isinstance(value, str):
        try:
            return int(value)
        except ValueError:
            return 0
    return 0


def magnitude(money):
    """Money to its order of magnitude: a session's earnings move it little, a loss of the game a lot."""
    amount = number(money)
    return int(math.log10(amount)) if amount >= 1 else 0


def progress(start):
    """The figures a player never expects to go down, by name: chapters, levels, managers, gems, money, guides."""
    state = start["state"]
    records = start["records"]
    player = records[0] if len(records) > 0 and isinstance(records[0], dict) else {}
    figures = {"chapter": number(state.get("chapter")), "gems": number(player.get("gem"))}
    for guide in state.get("passed") or []:
        figures[f"guide {guide}"] = 1
    chapters = player.get("chapters")
    for c, chapter in enumerate(chapters if isinstance(chapters, list) else []):
        if not isinstance(chapter, dict):
            continue
        figures[f"chapter {c} unlocked"] = number(chapter.get("isUnlocked"))
        figures[f"chapter {c} money"] = magnitude(chapter.get("money"))
        for part in ("machines", "step1Forklifts", "step2Forklifts", "step5Forklifts", "step6Forklifts",
                     "quellanFields", "transportTrucks"):
            rows = chapter.get(part)
            for r, row in enumerate(rows if isinstance(rows, list) else []):
                if not isinstance(row, dict):
                    continue
                for field in ("lv", "speedLv", "isUnlocked"):
                    if field in row:
                        figures[f"chapter {c} {part} {r} {field}"] = number(row[field])
                harvester = row.get("harvester")
                if isinstance(harvester, dict):
                    figures[f"chapter {c} {part} {r} harvester"] = number(harvester.get("lv"))
        centre = chapter.get("centerMachineInfo")
        if isinstance(centre, dict):
            for field in ("incomeLv", "caseNumLv"):
                figures[f"chapter {c} centre {field}"] = number(centre.get(field))
    managers = player.get("managers")
    for manager in managers if isinstance(managers, list) else []:
        if isinstance(manager, dict):
            figures[f"manager {manager.get('id')}"] = number(manager.get("lv"))
    for place in ("supermarketInfo", "workShopInfo"):
        if isinstance(player.get(place), dict):
            figures[f"{place} unlocked"] = number(player[place].get("IsUnlocked"))
    return figures


# The game's own mark that every lesson is passed, which it also writes when a guide's record was lost.
EVERY_GUIDE = "guide 9999"


def judge(reached, now, last):
    """'nothing' when every figure is at least now's, 'last session' when each is at least the lower of now's and the
    last session's, else 'more'; with the figures that fell below."""
    if reached.get(EVERY_GUIDE):
        reached = dict(reached, **{name: 1 for name in {**now, **last} if name.startswith("guide ")})
    below_now = [name for name, value in now.items() if reached.get(name, 0) < value]
    if not below_now:
        return "nothing", []
    below_last = [name for name in below_now if reached.get(name, 0) < min(now[name], last.get(name, 0))]
    return ("last session", below_now) if not below_last else ("more", below_last)


WORSE = {"nothing": 0, "last session": 1, "more": 2}


def worst(verdicts):
    return max(verdicts, key=lambda verdict: WORSE[verdict[0]]) if verdicts else None
