#!/usr/bin/env python3
"""Prices every purchase and grant of a ledger in time of the income of its moment, pooled over runs.

Usage: report.py LEDGER...   (the output of `quellan-playtest bench/economy.play`, one file a run)
       report.py --check-sources <LEDGER   (fails unless the report knows every source that the game names)

Prints one JSON line of figures on standard output, and the same as markdown tables on standard error.
A money price is in seconds (or minutes) of the chapter's income a minute when it was paid; so is a money reward.
"""
import json
import math
import pathlib
import sys

# What the report makes of each source of the game's (the driver's "ledger_sources" line names them all): a purchase
# of a kind, a money reward with a row of its own paid or not, production, a festival prize, or a change counted only
# in the totals. A run that names a source left out here, or lacks one named here, is refused: the game and the report
# must agree.
# First, what the figures call a purchase's kind, by its source.
KINDS = {
    "machine level": "machine level",
    "speed level": "speed level",
    "forklift": "forklift",
    "truck": "truck",
    "field": "field",
    "centre": "centre",
    "harvester": "harvester",
    "machine unlock": "unlocks",
    "building": "building",
    "chapter": "chapter",
}
# The sources that pay money: each has a row of the rewards' figures, paid or not.
REWARD_SOURCES = ("mission", "order", "doubled order", "visitor", "advert", "scarecrow", "slot machine", "helicopter",
                  "yard", "offline", "chest", "piggy bank", "vending machine")
PRODUCTION = "production"
# A festival's income target reached: no change of its own, but a line beside the change that reaches it. Its first is
# the first prize.
PRIZE = "festival prize"
# The rest: no price in time of income, and no row of their own among the rewards.
IN_TOTALS_ONLY = ("other", "festival mission", "supermarket", "workshop", "store", "village cards", "village shop",
                  "manager", "login", "guide", "reward", "activity", "feedback")
KNOWN_SOURCES = {*KINDS, *REWARD_SOURCES, PRODUCTION, PRIZE, *IN_TOTALS_ONLY}
# Shown in minutes of income rather than seconds.
IN_MINUTES = {"unlocks", "chapter"}
# The tutorial's first purchases: levels 1 to 25 of the first washer of the first chapter.
TUTORIAL_MACHINE, TUTORIAL_CHAPTER, TUTORIAL_LEVELS = 0, 0, 25
# Holding the upgrade button of a newly unlocked machine: the level that it ought not to reach.
HOLD_LEVEL = 25
# The factories' second window: these days of play, both counted.
LATER_DAYS = (3, 8)
# The days whose production is weighed against the income shown, each on its own.
PRODUCTION_DAYS = range(1, 9)
# A machine's states, as the game names them; its time while locked is left out.
LOCKED = "Locked"
MACHINE_STATES = ("Entering", "Working", "Leaving", "Fetching", "HandingIn", "Starved", "NoWorker")
FORKLIFT_GROUPS = ("yard forklifts", "washer forklifts", "warehouse forklifts")
# What pays beside the machines.
PAYERS = ("centre", "harvesters")
CURRENCY_NAMES = {"Money": "money", "Star": "order coins", "Gem": "gems", "Coupons": "coupons",
                  "ConstructionPoints": "hammers", "Honor": "honor", "VillageCoin": "village coins"}


def percentile(values, share):
    """Linear between the two nearest ranks; None for no values."""
    if not values:
        return None
    ordered = sorted(values)
    rank = share * (len(ordered) - 1)
    low = math.floor(rank)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (rank - low)


def median(values):
    return percentile(values, 0.5)


def check_sources(game):
    """Raises unless the game's sources and the report's are the same names."""
    unknown = sorted(set(game) - KNOWN_SOURCES)
    gone = sorted(KNOWN_SOURCES - set(game))
    if unknown or gone:
        raise ValueError("the game's sources and the report's differ: "
                         + "; ".join(part for part in (unknown and "the report does not know " + ", ".join(unknown),
                                                       gone and "the game has no " + ", ".join(gone)) if part))


def read_run(lines):
    """The ledger's entries (festival prizes among them), the minutes up to its first end (the first ninety) and the
    minutes in all."""
    entries, ends, sources = [], [], None
    for line in lines:
        if not line.startswith("{"):
            continue
        entry = json.loads(line)
        if "ledger_sources" in entry:
            sources = entry["ledger_sources"]
            check_sources(sources)
        elif "machines" in entry:
            entries.append(entry)
        elif entry.get("source") == "end":
            ends.append(entry["t"] / 60)
        elif "currency" in entry or entry.get("source") == PRIZE:
            if sources is None or entry["source"] not in sources:
                raise ValueError(f"a change from {entry['source']!r}, which the game's list of sources lacks")
            entries.append(entry)
    if not ends:
        raise ValueError("a ledger that never ends: the run stopped early")
    return entries, ends[0], ends[-1]


def is_tutorial(entry):
    return (entry["source"] == "machine level" and entry.get("chapter") == TUTORIAL_CHAPTER
            and entry.get("subject") == TUTORIAL_MACHINE and 1 <= entry.get("level", 0) <= TUTORIAL_LEVELS)


def seconds_of_income(entry):
    """The amount in seconds of the income of its moment; None where there was none."""
    income = entry.get("income")
    return abs(entry["change"]) / income * 60 if income else None


def is_purchase(entry):
    return entry["change"] < 0


def spread(seconds, in_minutes=False):
    unit = 60 if in_minutes else 1
    figure = lambda value: None if value is None else round_or_none(value / unit)
    return {"count": len(seconds), "median": figure(median(seconds)), "p10": figure(percentile(seconds, 0.1)),
            "p90": figure(percentile(seconds, 0.9)), "unit": "min" if in_minutes else "s"}


def money_figures(entries):
    """Purchases and grants of one kind of chapter's money."""
    purchases = [e for e in entries if is_purchase(e)]
    priced = [(e, seconds_of_income(e)) for e in purchases]
    priced = [(e, s) for e, s in priced if s is not None]
    by_kind = {}
    for entry, seconds in priced:
        by_kind.setdefault(KINDS.get(entry["source"], entry["source"]), []).append(seconds)
    counted = [s for e, s in priced if not is_tutorial(e)]
    earned = [e for e in entries if not is_purchase(e)]
    produced = sum(e["change"] for e in earned if e["source"] == "production")
    rewarded = sum(e["change"] for e in earned if e["source"] != "production")
    rewards_by_source = {}
    for entry in earned:
        if entry["source"] != "production":
            rewards_by_source[entry["source"]] = rewards_by_source.get(entry["source"], 0) + entry["change"]
    total = produced + rewarded
    all_seconds = [s for _, s in priced]
    return {
        "purchases": len(purchases),
        "unpriced": len(purchases) - len(priced),
        "median_s": round_or_none(median(all_seconds)),
        "p10_s": round_or_none(percentile(all_seconds, 0.1)),
        "p90_s": round_or_none(percentile(all_seconds, 0.9)),
        "under_1s_share": round_or_none(sum(s < 1 for s in counted) / len(counted) if counted else None, 3),
        "reward_share": round_or_none(rewarded / total if total else None, 3),
        "rewards": {source: round(amount / total, 3) for source, amount in
                    sorted(rewards_by_source.items(), key=lambda item: -item[1])} if total else {},
        "kinds": {kind: spread(seconds, kind in IN_MINUTES) for kind, seconds in sorted(by_kind.items())},
    }


def window_figures(factory):
    """What both windows tell of the factories' purchases: the kinds' medians, the share under a second and the spread."""
    figures = money_figures(factory)
    kinds = figures["kinds"]
    return {
        "level_median_s": kinds.get("machine level", {}).get("median"),
        "speed_median_s": kinds.get("speed level", {}).get("median"),
        "under_1s_share": figures["under_1s_share"],
        "p10_s": figures["p10_s"],
        "p90_s": figures["p90_s"],
        "kinds": kinds,
    }


def is_factory_money(entry):
    return entry.get("kind") == "factory" and entry.get("currency") == "Money"


def later_window(runs):
    """The factories' purchases and grants on the later days, from the whole of each run."""
    first, last = LATER_DAYS
    factory = [e for run, _, _ in runs for e in run if is_factory_money(e) and first <= e.get("day", 0) <= last]
    return {"days": list(LATER_DAYS), "purchases": sum(is_purchase(e) for e in factory), **window_figures(factory)}


def reward_figures(runs, names, kind):
    """For each source of money that is not production, what it paid in minutes of the income of its moment, from the
    whole of each run in that kind of chapter: count, median, p90 and the largest, with where it was paid."""
    paid = {source: [] for source in REWARD_SOURCES}
    for (run, _, _), name in zip(runs, names):
        for entry in run:
            if entry.get("kind") != kind or entry.get("currency") != "Money" or is_purchase(entry):
                continue
            if entry["source"] == "production":
                continue
            seconds = seconds_of_income(entry)
            paid.setdefault(entry["source"], []).append((None if seconds is None else seconds / 60, name, entry))
    figures = {}
    for source, rewards in sorted(paid.items()):
        priced = [(minutes, name, e) for minutes, name, e in rewards if minutes is not None]
        minutes = [m for m, _, _ in priced]
        largest = max(priced, key=lambda item: item[0], default=None)
        figures[source] = {
            "count": len(rewards),
            "unpriced": len(rewards) - len(priced),
            "median_min": round_or_none(median(minutes)),
            "p90_min": round_or_none(percentile(minutes, 0.9)),
            "largest_min": round_or_none(largest[0]) if largest else None,
            "largest_at": {"run": largest[1], "day": largest[2].get("day"), "chapter": largest[2]["chapter"]}
            if largest else None,
        }
    return figures


def round_or_none(value, digits=3):
    """To that many significant figures."""
    if value is None or value == 0:
        return value
    return round(value, max(0, digits - 1 - math.floor(math.log10(abs(value)))))


def longest_wait(entries, minutes):
    """The most seconds that a run went without a purchase, from its start to its end."""
    times = [0.0] + sorted(e["t"] for e in entries if is_purchase(e)) + [minutes * 60]
    return max(later - earlier for earlier, later in zip(times, times[1:]))


def report(runs, names=None):
    """The figures of `runs`, each its entries, its minutes of the first part and its minutes in all, and named as
    `names` has them (by number without). The first part gives the factories' prices; the festivals, the village and the
    held upgrade button take the whole of each run."""
    names = names or [str(number) for number in range(1, len(runs) + 1)]
    factories = [[e for e in run if "machines" in e] for run, _, _ in runs]
    runs = [([e for e in run if "machines" not in e], first, whole) for run, first, whole in runs]
    prizes = [[e for e in run if e["source"] == PRIZE] for run, _, _ in runs]
    runs = [([e for e in run if e["source"] != PRIZE], first, whole) for run, first, whole in runs]
    firsts = [([e for e in run if e["t"] <= first * 60], first) for run, first, _ in runs]
    entries = [e for run, _ in firsts for e in run]
    minutes = sum(first for _, first in firsts)
    everything = [e for run, _, _ in runs for e in run]
    factory = [e for e in entries if is_factory_money(e)]
    figures = money_figures(factory)
    first_window = window_figures(factory)
    kinds = figures["kinds"]
    kind_median = lambda kind: kinds.get(kind, {}).get("median")
    missions = [seconds_of_income(e) for e in factory if e["source"] == "mission" and not is_purchase(e)]
    missions = [s for s in missions if s is not None]
    festival = [e for e in everything if e.get("kind") == "festival" and e["currency"] == "Money"]
    village = [e for e in everything if e.get("kind") == "village" or e["currency"] in ("VillageCoin",
                                                                                       "ConstructionPoints")]
    others = {}
    for entry in entries:
        if entry["currency"] != "Money" and is_purchase(entry):
            name = CURRENCY_NAMES.get(entry["currency"], entry["currency"])
            others.setdefault(name, []).append(-entry["change"])
    return {
        "seeds": len(runs),
        "minutes": round(minutes, 1),
        "minutes_in_all": round(sum(whole for _, _, whole in runs), 1),
        "level_median_s": first_window["level_median_s"],
        "speed_median_s": first_window["speed_median_s"],
        "under_1s_share": first_window["under_1s_share"],
        "p10_s": first_window["p10_s"],
        "p90_s": first_window["p90_s"],
        "purchases_per_minute": round(sum(is_purchase(e) for e in entries) / minutes, 2) if minutes else None,
        "machine_unlock_median_min": round_or_none(median(
            [seconds_of_income(e) / 60 for e in factory if e["source"] == "machine unlock" and is_purchase(e)
             and seconds_of_income(e) is not None])),
        "next_chapter_median_min": kind_median("chapter"),
        "reward_share": figures["reward_share"],
        "mission_reward_median_min": round_or_none(median(missions) / 60 if missions else None),
        "longest_wait_s": round(max((longest_wait(run, m) for run, m in firsts), default=0.0)),
        "kinds": kinds,
        "rewards": figures["rewards"],
        "later_days": later_window(runs),
        "reward_minutes": {kind: reward_figures(runs, names, kind) for kind in ("factory", "festival")},
        "hold_levels": hold_figures(runs, names),
        "production_over_shown": production_over_shown(runs, names),
        "machine_time": machine_time(factories),
        "festival_first_prize": first_prizes(prizes, names),
        "festival_notes": money_figures(festival) if festival else None,
        "village": village_figures(village) if village else None,
        "other_currencies_spent": {name: {"count": len(amounts), "median": median(amounts)}
                                   for name, amounts in sorted(others.items())},
    }


def production_over_shown(runs, names):
    """What production paid over what the income shown promised in the same minutes of play, for each run and pooled:
    by day in the factories, and over spans of days, and by chapter. A production line carries both for the seconds
    since the one before: the money paid, and the income shown held over those seconds."""
    def ratio(lines):
        promised = sum(e["shown"] for e in lines)
        return round_or_none(sum(e["change"] for e in lines) / promised) if promised else None

    def row(keep):
        chosen = [[e for e in run if keep(e)] for run in lines_by_run]
        return {**{name: ratio(mine) for name, mine in zip(names, chosen)}, "pooled": ratio(sum(chosen, []))}

    def span(first, last, pick):
        figures = [days[str(day)] for day in range(first, last + 1)]
        return {name: round_or_none(pick([row[name] for row in figures if row[name] is not None]))
                for name in [*names, "pooled"]}

    lines_by_run = [[e for e in run if e["source"] == PRODUCTION and "shown" in e] for run, _, _ in runs]
    factory = lambda e: e.get("kind") == "factory"
    days = {str(day): row(lambda e, day=day: factory(e) and e.get("day") == day) for day in PRODUCTION_DAYS}
    # Money grows a thousandfold and more from one day to the next, so a sum over days would be the last day's: over
    # several days the figure is the median of the days', and the lowest of them.
    spans = {}
    for first, last in ((PRODUCTION_DAYS[0], PRODUCTION_DAYS[-1]), LATER_DAYS, (5, 8)):
        spans[f"{first}-{last}"] = {"median": span(first, last, median),
                                    "lowest": span(first, last, lambda values: min(values, default=None))}
    chapters = sorted({(e["kind"], e["chapter"]) for run in lines_by_run for e in run if e["kind"] != "village"})
    return {
        "runs": list(names),
        "days": days,
        "spans": spans,
        "chapters": {f"{kind} {chapter}": row(lambda e, kind=kind, chapter=chapter: (e["kind"], e["chapter"]) ==
                                                 (kind, chapter)) for kind, chapter in chapters},
    }


def scenes(factories):
    """The last line of each scene of each run: a scene's line holds its totals so far."""
    last = {}
    for number, run in enumerate(factories):
        for entry in run:
            last[(number, entry["chapter"], entry["scene"])] = entry
    return list(last.values())


def machine_row(lines):
    """One machine's figures pooled over the scenes given: cases made against those that its panel's income a minute
    and its "Each case" imply and those that reach it in a fed factory, the money paid against what its income a
    minute promised and against its part of the factory's, and the share of the time that it stood open spent in each
    state."""
    open_seconds = sum(sum(s for state, s in line["s"].items() if state != LOCKED) for line in lines)
    made = sum(line["made"] for line in lines)
    panel = sum(line["panel"] for line in lines)
    fed = sum(line["fed"] for line in lines)
    shown = sum(line["shown"] for line in lines)
    fed_shown = sum(line["fed_shown"] for line in lines)
    paid = sum(line["paid"] for line in lines)
    row = {"made": made, "lost": sum(line["lost"] for line in lines), "panel": round(panel),
           "each_case": round(sum(line["each_case"] for line in lines)), "fed": round(fed),
           "made_over_panel": round_or_none(made / panel) if panel else None,
           "made_over_fed": round_or_none(made / fed) if fed else None,
           "paid_over_shown": round_or_none(paid / shown) if shown else None,
           "paid_over_fed": round_or_none(paid / fed_shown) if fed_shown else None,
           "shown": shown, "fed_shown": fed_shown, "open_min": round_or_none(open_seconds / 60),
           "seconds_a_case": round_or_none(open_seconds / made) if made else None}
    row["time"] = {state: round_or_none(sum(line["s"].get(state, 0) for line in lines) / open_seconds)
                   if open_seconds else None for state in MACHINE_STATES}
    return row


def payer_row(payers):
    shown = sum(payer["shown"] for payer in payers)
    return {"made": sum(payer["made"] for payer in payers),
            "paid_over_shown": round_or_none(sum(payer["paid"] for payer in payers) / shown) if shown else None,
            "shown": shown}


def shares(seconds_by_state):
    total = sum(seconds_by_state.values())
    return {state: round_or_none(seconds / total) if total else None for state, seconds in seconds_by_state.items()}


def supply_row(lines):
    """The centre machine's loads and cases a minute, how often the yard stood empty or full, and where each group of
    forklifts spent its time."""
    minutes = sum(sum(line["machines"][0]["s"].values()) if line["machines"] else 0 for line in lines) / 60
    row = {"minutes": round_or_none(minutes),
           "loads_per_min": round_or_none(sum(line["supply"]["centre"]["made"] for line in lines) / minutes)
           if minutes else None,
           "cases_per_min": round_or_none(sum(line["supply"]["cases"] for line in lines) / minutes) if minutes else None,
           "yard_empty": round_or_none(sum(line["supply"]["yard"]["empty_s"] for line in lines) / minutes / 60)
           if minutes else None,
           "yard_full": round_or_none(sum(line["supply"]["yard"]["full_s"] for line in lines) / minutes / 60)
           if minutes else None}
    for group in FORKLIFT_GROUPS:
        seconds = {}
        for line in lines:
            for state, amount in line["supply"][group]["s"].items():
                seconds[state] = seconds.get(state, 0) + amount
        row[group] = shares(seconds)
    return row


def where_time_went(lines):
    """Over the scenes given: each payer's money paid over the income it showed, and the machines' time by state,
    each machine weighted by the income it showed, so that the states that cost the most money count the most. What a
    machine shows in the income is its part of the factory's, at the cases that reach it, not its panel's figure."""
    machines = [m for line in lines for m in line["machines"]]
    weighted = {state: 0.0 for state in MACHINE_STATES}
    weight = 0.0
    for machine in machines:
        open_seconds = sum(s for state, s in machine["s"].items() if state != LOCKED)
        if not open_seconds or not machine["fed_shown"]:
            continue
        weight += machine["fed_shown"]
        for state in MACHINE_STATES:
            weighted[state] += machine["fed_shown"] * machine["s"].get(state, 0) / open_seconds
    machine_shown = sum(m["fed_shown"] for m in machines)
    made = sum(m["made"] for m in machines)
    return {
        "machines": round_or_none(sum(m["paid"] for m in machines) / machine_shown) if machine_shown else None,
        "centre": payer_row([line["supply"]["centre"] for line in lines])["paid_over_shown"],
        "harvesters": payer_row([line["supply"]["harvesters"] for line in lines])["paid_over_shown"],
        "machines_made_over_panel": round_or_none(made / sum(m["panel"] for m in machines))
        if sum(m["panel"] for m in machines) else None,
        "machines_made_over_fed": round_or_none(made / sum(m["fed"] for m in machines))
        if sum(m["fed"] for m in machines) else None,
        "shown_share": {payer: round_or_none(amount / total) if total else None for payer, amount, total in (
            (payer, amount, machine_shown + sum(line["supply"][p]["shown"] for line in lines for p in PAYERS))
            for payer, amount in (("machines", machine_shown), *((p, sum(line["supply"][p]["shown"] for line in lines))
                                                                  for p in PAYERS)))},
        "time": {state: round_or_none(amount / weight) if weight else None for state, amount in weighted.items()},
    }


def machine_time(factories):
    """Where each factory's and festival's time went, pooled over the runs: by chapter, each machine and the supply;
    by day in the factories, where the income shown went."""
    last = scenes(factories)
    chapters = {}
    for line in sorted(last, key=lambda line: (line["kind"], line["chapter"])):
        chapters.setdefault(f"{line['kind']} {line['chapter']}", []).append(line)
    figures = {"chapters": {}, "days": {}}
    for where, lines in chapters.items():
        by_machine = {}
        for line in lines:
            for machine in line["machines"]:
                by_machine.setdefault((machine["id"], machine["type"], machine["line"]), []).append(machine)
        figures["chapters"][where] = {
            "machines": [{"id": key[0], "type": key[1], "line": key[2], **machine_row(rows)}
                         for key, rows in sorted(by_machine.items()) if machine_row(rows)["open_min"]],
            "supply": supply_row(lines),
            "where": where_time_went(lines),
        }
    factory = [line for line in last if line["kind"] == "factory"]
    for day in PRODUCTION_DAYS:
        if chosen := [line for line in factory if line["day"] == day]:
            figures["days"][str(day)] = where_time_went(chosen)
    return figures


def hold_figures(runs, names):
    """By kind of chapter, the income levels that holding the upgrade button of each newest machine would buy with the
    money at hand once it is unlocked, from the whole of each run."""
    figures = {}
    for kind in ("factory", "festival"):
        holds = [(name, e) for (run, _, _), name in zip(runs, names) for e in run
                 if e.get("kind") == kind and e.get("source") == "machine unlock" and e.get("newest")
                 and "hold_levels" in e]
        reach = [(name, e) for name, e in holds if e["level"] + e["hold_levels"] >= HOLD_LEVEL]
        figures[kind] = {
            "count": len(holds),
            "median_levels": median([e["hold_levels"] for _, e in holds]),
            "reach_share": round_or_none(len(reach) / len(holds) if holds else None),
            "reach": [{"run": name, "chapter": e["chapter"], "machine": e["subject"], "levels": e["hold_levels"]}
                      for name, e in reach],
        }
    return figures


def first_prizes(prizes, names):
    """For each run's prizes and each round of a festival in it, when its first prize fell: minutes from its entry, and
    minutes played in it."""
    rounds = {}
    for run, name in zip(prizes, names):
        for entry in run:
            found = rounds.setdefault((name, entry["chapter"], entry["entered"]), {})
            if entry["prize"] == 0 and not found:
                found.update(opened_min=round(entry["opened_min"], 2), played_min=round(entry["played_min"], 2))
    rows = [{"run": name, "chapter": chapter, "opened_min": found.get("opened_min"),
             "played_min": found.get("played_min")} for (name, chapter, _), found in rounds.items()]
    fallen = [row for row in rows if row["opened_min"] is not None]
    return {
        "rounds": rows,
        "opened_median_min": round_or_none(median([row["opened_min"] for row in fallen])),
        "played_median_min": round_or_none(median([row["played_min"] for row in fallen])),
    }


def village_figures(entries):
    figures = {}
    for currency in sorted({e["currency"] for e in entries}):
        mine = [e for e in entries if e["currency"] == currency]
        spent = [-e["change"] for e in mine if is_purchase(e)]
        priced = [s for s in (seconds_of_income(e) for e in mine if is_purchase(e)) if s is not None]
        figures[CURRENCY_NAMES.get(currency, currency)] = {
            "purchases": len(spent),
            "earned": sum(e["change"] for e in mine if not is_purchase(e)),
            "spent": sum(spent),
            "median_price": median(spent),
            "median_s": round_or_none(median(priced)),
            "p90_s": round_or_none(percentile(priced, 0.9)),
        }
    return figures


def kind_table(kinds):
    rows = ["| Kind | Count | Median | p10 | p90 |", "|---|---|---|---|---|"]
    for kind, row in kinds.items():
        show = lambda value: "-" if value is None else f"{value:g} {row['unit']}"
        rows.append(f"| {kind} | {row['count']} | {show(row['median'])} | {show(row['p10'])} | {show(row['p90'])} |")
    return rows


def markdown(figures):
    show = lambda value: "-" if value is None else f"{value:g}"
    lines = [f"Factories over {figures['seeds']} runs' first {show(figures['minutes'] / figures['seeds'])} minutes",
             "",
             "| Figure | Value |", "|---|---|"]
    for key in ("level_median_s", "speed_median_s", "under_1s_share", "p10_s", "p90_s", "purchases_per_minute",
                "machine_unlock_median_min", "next_chapter_median_min", "reward_share", "mission_reward_median_min",
                "longest_wait_s"):
        lines.append(f"| `{key}` | {show(figures[key])} |")
    lines += ["", "Factory purchases by kind, in time of income:", ""] + kind_table(figures["kinds"])
    lines += ["", "Money earned, by source: " + ", ".join(
        f"{source} {share:.1%}" for source, share in figures["rewards"].items()) + ", the rest production"]
    later = figures["later_days"]
    first_day, last_day = later["days"]
    lines += ["", f"Factories on days {first_day} to {last_day}, beside the first "
              f"{show(figures['minutes'] / figures['seeds'])} minutes: {later['purchases']} purchases", "",
              f"| Figure | First minutes | Days {first_day} to {last_day} |", "|---|---|---|"]
    for key in ("level_median_s", "speed_median_s", "under_1s_share", "p10_s", "p90_s"):
        lines.append(f"| `{key}` | {show(figures[key])} | {show(later[key])} |")
    lines += ["", f"Factory purchases by kind on days {first_day} to {last_day}, in time of income:", ""]
    lines += kind_table(later["kinds"])
    lines += ["", f"Money rewards in minutes of the income of their moment, from all "
              f"{show(figures['minutes_in_all'])} minutes played:", "",
              "| Chapter kind | Source | Count | Median | p90 | Largest | Largest paid |", "|---|---|---|---|---|---|---|"]
    for kind, sources in figures["reward_minutes"].items():
        for source, row in sources.items():
            at = row["largest_at"]
            where = f"{at['run']}, day {at['day']}, chapter {at['chapter']}" if at else "-"
            lines.append(f"| {kind} | {source} | {row['count']} | {show(row['median_min'])} | {show(row['p90_min'])} | "
                         f"{show(row['largest_min'])} | {where} |")
    lines += ["", f"Holding the upgrade button of a newest machine once it is unlocked, from all "
              f"{show(figures['minutes_in_all'])} minutes played:", "",
              f"| Chapter kind | Unlocks | Median levels | Reach {HOLD_LEVEL} | Those that reach it |",
              "|---|---|---|---|---|"]
    for kind, row in figures["hold_levels"].items():
        reach = ", ".join(f"{r['run']} chapter {r['chapter']} machine {r['machine']} ({r['levels']} levels)"
                          for r in row["reach"]) or "none"
        lines.append(f"| {kind} | {row['count']} | {show(row['median_levels'])} | {show(row['reach_share'])} | "
                     f"{reach} |")
    paid = figures["production_over_shown"]
    lines += ["", f"Production paid over the income shown in the same minutes of play, from all "
              f"{show(figures['minutes_in_all'])} minutes played:", "",
              "| Where | " + " | ".join(paid["runs"]) + " | pooled |", "|---|" + "---|" * (len(paid["runs"]) + 1)]
    rows = [(f"factories, day {day}", row) for day, row in paid["days"].items()]
    rows += [(f"factories, days {days}, {pick} day", row[pick]) for days, row in paid["spans"].items()
             for pick in ("median", "lowest")]
    rows += list(paid["chapters"].items())
    for where, row in rows:
        lines.append(f"| {where} | " + " | ".join(show(row[name]) for name in [*paid["runs"], "pooled"]) + " |")
    lines += machine_markdown(figures["machine_time"])
    prizes = figures["festival_first_prize"]
    if prizes["rounds"]:
        lines += ["", "The festivals' first prizes, in minutes:", "",
                  "| Run | Festival | From its entry | Played in it |", "|---|---|---|---|"]
        lines += [f"| {row['run']} | {row['chapter']} | {show(row['opened_min'])} | {show(row['played_min'])} |"
                  for row in prizes["rounds"]]
        lines.append(f"| median | | {show(prizes['opened_median_min'])} | {show(prizes['played_median_min'])} |")
    else:
        lines += ["", "The festivals' first prizes: no festival prize fell."]
    festival = figures["festival_notes"]
    if festival:
        lines += ["", f"Festival notes, from all {show(figures['minutes_in_all'])} minutes played: {festival['purchases']} purchases, median {show(festival['median_s'])} s, "
                  f"p10 {show(festival['p10_s'])} s, p90 {show(festival['p90_s'])} s, under 1 s "
                  f"{show(festival['under_1s_share'])}, rewards {show(festival['reward_share'])} of notes earned", ""]
        lines += kind_table(festival["kinds"])
    else:
        lines += ["", "Festival notes: no festival was played."]
    if figures["village"]:
        lines += ["", f"The village, from all {show(figures['minutes_in_all'])} minutes played:", "",
                  "| Village currency | Purchases | Earned | Spent | Median price | Median s | p90 s |",
                  "|---|---|---|---|---|---|---|"]
        for name, row in figures["village"].items():
            lines.append(f"| {name} | {row['purchases']} | {row['earned']:g} | {row['spent']:g} | "
                         f"{show(row['median_price'])} | {show(row['median_s'])} | {show(row['p90_s'])} |")
    else:
        lines += ["", "Village: not reached."]
    if figures["other_currencies_spent"]:
        lines += ["", "Other currencies spent: " + ", ".join(
            f"{name} {row['count']} times (median {row['median']:g})"
            for name, row in figures["other_currencies_spent"].items())]
    return "\n".join(lines)


def machine_markdown(figures):
    show = lambda value: "-" if value is None else f"{value:g}"
    percent = lambda value: "-" if value is None else f"{value:.0%}"
    states = " | ".join(MACHINE_STATES)
    lines = ["", "Where the income shown went in the factories, by day: each payer's money paid over the income it "
             "showed, the share of the income shown that each showed, and the machines' cases made over those that "
             "their panels' income a minute implies and over those that reach them in a fed factory, and their time by "
             "state weighted by the income each showed:", "",
             f"| Days | Machines | Centre | Harvesters | Shown by machines, centre, harvesters | Made over panel | "
             f"Made over fed | {states} |",
             "|---|---|---|---|---|---|---|" + "---|" * len(MACHINE_STATES)]
    for days, row in figures["days"].items():
        shown = row["shown_share"]
        lines.append(f"| {days} | {show(row['machines'])} | {show(row['centre'])} | {show(row['harvesters'])} | "
                     f"{percent(shown['machines'])}, {percent(shown['centre'])}, {percent(shown['harvesters'])} | "
                     f"{show(row['machines_made_over_panel'])} | {show(row['machines_made_over_fed'])} | "
                     + " | ".join(percent(row["time"][state]) for state in MACHINE_STATES) + " |")
    for where, chapter in figures["chapters"].items():
        supply = chapter["supply"]
        lines += ["", f"{where}: {show(supply['minutes'])} minutes in all runs; the centre machine tipped "
                  f"{show(supply['loads_per_min'])} loads and sent {show(supply['cases_per_min'])} cases a minute, "
                  f"the yard stood empty {percent(supply['yard_empty'])} and full {percent(supply['yard_full'])} of "
                  f"the time. Machines, with their open minutes, cases made, those that the income a minute and "
                  f"\"Each case\" imply and those that reach them in a fed factory, money paid over the income a "
                  f"minute and over their part of the factory's, the open seconds for each case made, and time by "
                  f"state:", "",
                  f"| Machine | Open min | Made | Lost | Panel | Each case | Fed | Made over panel | Made over fed | "
                  f"Paid over shown | Paid over fed | Seconds a case | {states} |",
                  "|---|---|---|---|---|---|---|---|---|---|---|---|" + "---|" * len(MACHINE_STATES)]
        for row in chapter["machines"]:
            lines.append(f"| {row['type']} {row['line']} ({row['id']}) | {show(row['open_min'])} | {row['made']} | "
                         f"{row['lost']} | {row['panel']} | {row['each_case']} | {row['fed']} | "
                         f"{show(row['made_over_panel'])} | {show(row['made_over_fed'])} | "
                         f"{show(row['paid_over_shown'])} | {show(row['paid_over_fed'])} | {show(row['seconds_a_case'])} | "
                         + " | ".join(percent(row["time"][state]) for state in MACHINE_STATES) + " |")
        for group in FORKLIFT_GROUPS:
            time = supply[group]
            lines.append("") if group == FORKLIFT_GROUPS[0] else None
            lines.append(f"{group.capitalize()}: " + (", ".join(f"{state} {percent(share)}" for state, share in time.items()
                                                              if share) or "none"))
    return lines


def main(paths):
    if paths[0] == "--check-sources":
        # One ledger's list of sources, from standard input.
        for line in sys.stdin:
            if line.startswith("{") and "ledger_sources" in json.loads(line):
                try:
                    check_sources(json.loads(line)["ledger_sources"])
                except ValueError as error:
                    raise SystemExit(error) from error
                return
        raise SystemExit("no list of the game's sources")
    runs = []
    for path in paths:
        with open(path, encoding="utf-8") as file:
            try:
                runs.append(read_run(file))
            except ValueError as error:
                raise SystemExit(f"{path}: {error}") from error
    figures = report(runs, [pathlib.Path(path).stem for path in paths])
    print(markdown(figures), file=sys.stderr)
    print(json.dumps(figures))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    main(sys.argv[1:])
