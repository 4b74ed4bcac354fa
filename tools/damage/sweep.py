#!/usr/bin/env python3
"""Damages real saves in every way we know and starts the game on each: one table of what each kind of damage cost.

Usage: sweep.py [--seed N] [--fields SHARE] [--bases build/release] [--sweep build/sanitize] [--jobs 6]
                [--case NAME] [--family F] [--list]

The saves are made by the driver with the `--bases` build at several points of a game and kept in its folder until
that driver changes; the game that meets the damage is the `--sweep` build. docs/playtest.md says what each column
means. `--case` repeats one case and keeps its folder and logs.
"""

import argparse
import concurrent.futures
import datetime
import hashlib
import json
import os
import random
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
import cases as catalog  # noqa: E402
import verdict  # noqa: E402

HERE = Path(__file__).resolve().parent
# Each point of a game: its script, and the base it plays on from.
BASES = [("new", None), ("minutes", None), ("ninety", None), ("day3", "ninety"), ("killed", "ninety")]
FIRST_DAY = "2026-03-02 09:00:00"
DATE = "%Y-%m-%d %H:%M:%S"
TIMEOUT = 60
# A start, a few seconds of play, and a start after it.
LOOK = "boot\nstate\nrecord PlayerInfo\nrecord PlayerRecordInfo\nwait 5\nrestart 30\n" \
       "boot\nstate\nrecord PlayerInfo\nrecord PlayerRecordInfo\n"
LOOK_AGAIN = "boot\nstate\nrecord PlayerInfo\nrecord PlayerRecordInfo\n"
# What a killed game was doing: starting, then playing a busy factory that saves every few seconds.
PLAY_ON = "boot\nwait 40\n"
FAMILIES = ["fields", "records", "bytes", "cut", "replaced", "both", "store", "clock", "io", "kill"]


def run(command, folder, name, timeout=TIMEOUT, env=None, kill_after=None):
    """Runs one driver command in a process group of its own; returns (stdout, stderr, exit code, hung)."""
    out, err = folder / f"{name}.out", folder / f"{name}.err"
    with open(out, "wb") as stdout, open(err, "wb") as stderr:
        process = subprocess.Popen(command, stdout=stdout, stderr=stderr, stdin=subprocess.DEVNULL,
                                   start_new_session=True, env=env)
        hung = False
        try:
            process.wait(timeout=kill_after if kill_after else timeout)
        except subprocess.TimeoutExpired:
            hung = kill_after is None
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    return out.read_text(errors="replace"), err.read_text(errors="replace"), process.returncode, hung


def snapshot(folder):
    """Each thing in the folder, with its kind and, for a file, its bytes' digest."""
    found = {}
    for path in sorted(Path(folder).rglob("*")):
        if path.is_symlink():
            found[str(path)] = ("link", os.readlink(path))
        elif path.is_file():
            found[str(path)] = ("file", hashlib.sha256(path.read_bytes()).hexdigest())
        else:
            found[str(path)] = ("other", "")
    return found


def save_key(build):
    """The key that the build enciphers its saves with: the build setting QUELLAN_SAVE_KEY, as `make damage` passes it
    in the environment, or else from the build's cache."""
    if os.environ.get("QUELLAN_SAVE_KEY"):
        return os.environ["QUELLAN_SAVE_KEY"]
    cache = build / "CMakeCache.txt"
    for line in cache.read_text().splitlines() if cache.exists() else []:
        name, _, value = line.partition("=")
        if name.split(":")[0] == "QUELLAN_SAVE_KEY":
            return value
    sys.exit(f"{build} has no QUELLAN_SAVE_KEY setting")


def shifted(text, seconds):
    try:
        return (datetime.datetime.strptime(text, DATE) + datetime.timedelta(seconds=seconds)).strftime(DATE)
    except (ValueError, OverflowError):
        return text


class Sweep:
    def __init__(self, options):
        self.options = options
        self.bases_bin = Path(options.bases) / "bin" / "quellan-playtest"
        self.sweep_bin = Path(options.sweep) / "bin" / "quellan-playtest"
        for binary in (self.bases_bin, self.sweep_bin):
            if not binary.exists():
                sys.exit(f"{binary} is not built")
        self.store = catalog.Store(save_key(Path(options.sweep)))
        self.work = Path(options.sweep).resolve() / "damage"
        self.base_folder = Path(options.bases).resolve() / "damage-bases"
        self.bases = {}

    # ------------------------------------------------------------------------------------------------ the bases

    def make_bases(self):
        """Plays to each point once, and again whenever the driver or a script changes."""
        digest = hashlib.sha256(self.bases_bin.read_bytes()).hexdigest()
        stamps = {}
        for name, parent in BASES:
            stamps[name] = hashlib.sha256(
                (digest + (HERE / "bases" / f"{name}.play").read_text() + stamps.get(parent, "")).encode()).hexdigest()

        def make(name, parent):
            folder = self.base_folder / name
            meta = folder / "meta.json"
            if meta.exists() and json.loads(meta.read_text()).get("stamp") == stamps[name]:
                return
            shutil.rmtree(folder, ignore_errors=True)
            folder.mkdir(parents=True)
            start = FIRST_DAY
            if parent:
                shutil.copytree(self.base_folder / parent / "data", folder / "data", symlinks=True)
                start = shifted(json.loads((self.base_folder / parent / "meta.json").read_text())["end"], 60)
            command = [str(self.bases_bin), "--data-dir", str(folder / "data"), "--seed", "1", "--start", start,
                       str(HERE / "bases" / f"{name}.play")]
            _, stderr, code, _ = run(command, folder, "play", timeout=600)
            if code != 0:
                sys.exit(f"the {name} save could not be made: {' '.join(command)}\n{stderr[-2000:]}")
            meta.write_text(json.dumps({"stamp": stamps[name], "end": self.end_of(folder / "data")}))

        started = time.time()
        with concurrent.futures.ThreadPoolExecutor(3) as pool:
            list(pool.map(lambda base: make(*base), [base for base in BASES if not base[1]]))
            list(pool.map(lambda base: make(*base), [base for base in BASES if base[1]]))
        for name, _ in BASES:
            folder = self.base_folder / name
            self.bases[name] = {"data": folder / "data", "end": json.loads((folder / "meta.json").read_text())["end"],
                                "records": self.store.records(folder / "data" / catalog.MAIN)}
        print(f"the saves are ready in {time.time() - started:.0f} s", file=sys.stderr)

    def end_of(self, data):
        """The save's own time: its latest past event."""
        dates = []

        def walk(value, key=""):
            if isinstance(value, dict):
                for k, v in value.items():
                    walk(v, k)
            elif isinstance(value, list):
                for v in value:
                    walk(v, key)
            elif isinstance(value, str) and key.lower().startswith("last") and re.fullmatch(r"\d{4}-.*", value):
                dates.append(value)

        walk(self.store.records(data / catalog.MAIN))
        return max(dates)

    # ------------------------------------------------------------------------------------------------ one case

    def command(self, data, start, script, strace=None):
        command = [str(self.sweep_bin), "--data-dir", str(data), "--seed", str(self.options.seed), "--start", start,
                   "--verbose", str(script)]
        if strace:
            paths = [str(data / name) for name in (catalog.MAIN, catalog.MAIN + "-wal", catalog.MAIN + "-journal",
                                                   catalog.COPY, catalog.COPY + ".new")]
            command = ["strace", "-f", "-qq", "-o", "/dev/null", *sum((["-P", p] for p in paths), []),
                       *strace] + command
        return command

    def references(self):
        """What each save holds now, and what its good copy holds: the state at the last start."""
        def look(name, which):
            base = self.bases[name]
            folder = Path(tempfile.mkdtemp(prefix=f"{name}-{which}-", dir=self.work))
            shutil.copytree(base["data"], folder / "data", symlinks=True)
            if which == "last":
                for suffix in ("", "-wal", "-shm"):
                    (folder / "data" / (catalog.MAIN + suffix)).unlink(missing_ok=True)
                shutil.copy(folder / "data" / catalog.COPY, folder / "data" / catalog.MAIN)
            (folder / "look.play").write_text(LOOK_AGAIN)
            stdout, stderr, _, _ = run(self.command(folder / "data", shifted(base["end"], 60), folder / "look.play"),
                                       folder, "look")
            starts = verdict.parse_starts(stdout)
            if not starts or verdict.log_facts(stderr)["sanitizer"]:
                sys.exit(f"the {which} reference of the {name} save did not start cleanly: see {folder}")
            shutil.rmtree(folder)
            return verdict.progress(starts[0])

        with concurrent.futures.ThreadPoolExecutor(self.options.jobs) as pool:
            jobs = {(name, which): pool.submit(look, name, which) for name in self.bases for which in ("now", "last")}
        for (name, which), job in jobs.items():
            self.bases[name][which] = job.result()

    def play(self, case, number):
        base = self.bases[case.base]
        folder = self.work / f"{number:04d}"
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        (folder / "case.txt").write_text(case.name + "\n")
        data = folder / "data"
        shutil.copytree(base["data"], data, symlinks=True)
        (folder / "look.play").write_text(LOOK)
        (folder / "look-again.play").write_text(LOOK_AGAIN)
        (folder / "play-on.play").write_text(PLAY_ON)
        home = shifted(base["end"], 60)
        if isinstance(case.start, str):
            start = case.start
        elif case.start is None:
            start = home[:10] + " 23:59:58"
        else:
            start = shifted(home, case.start)
        quiet = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")  # the leak checker cannot work under strace
        stderrs = []

        if case.prerun:
            kind, detail = case.prerun
            if kind == "strace":
                _, stderr, _, _ = run(self.command(data, home, folder / "play-on.play", detail), folder, "killed",
                                      env=quiet)
            else:
                _, stderr, _, _ = run(self.command(data, home, folder / "play-on.play"), folder, "killed",
                                      kill_after=detail)
            stderrs.append(("killed", stderr))

        chance = random.Random(f"{self.options.seed}/{case.name}")
        case.damage(str(data), self.store, chance)

        damaged = snapshot(data)
        stdout, stderr, code, hung = run(self.command(data, start, folder / "look.play", case.strace), folder, "look",
                                         env=quiet if case.strace else None)
        stderrs.append(("look", stderr))
        starts = verdict.parse_starts(stdout)
        result = {"name": case.name, "family": case.family, "started": len(starts) >= 1, "hung": hung,
                  "folder": str(folder)}
        first = verdict.log_facts(stderr)
        result["refused"] = (not starts and not hung and not first["signals"] and not first["sanitizer"] and
                             verdict.refusal(stderr) and snapshot(data) == damaged)
        if (len(starts) < 2 or case.strace) and not hung:
            again, stderr, _, hung_again = run(self.command(data, shifted(start, 60), folder / "look-again.play"),
                                               folder, "look-again")
            stderrs.append(("look-again", stderr))
            later = verdict.parse_starts(again)
            starts = (starts[:1] if starts else []) + later if len(starts) < 2 else starts + later
            result["restarted"] = bool(later) and not hung_again
        else:
            result["restarted"] = len(starts) >= 2

        facts = [verdict.log_facts(text) for _, text in stderrs]
        result["outcomes"] = [verdict.outcome(start_) for start_ in starts]
        result["restored"] = any(verdict.restored(start_) for start_ in starts)
        # A start that stopped and said why has told the player too.
        result["said"] = result["refused"] or any(verdict.told(start_) for start_ in starts)
        result["sanitizer"] = sum((fact["sanitizer"] for fact in facts), [])
        result["crash"] = [f"signal {s} in the {which} run" for (which, _), fact in zip(stderrs, facts)
                           for s in fact["signals"] if which != "killed"]
        if hung:
            result["crash"].append(f"no answer in {TIMEOUT} s")

        now, last = base["now"], base["last"]
        if case.prerun or case.strace:
            last = now  # the session that was killed or failed started from now
        judged = [verdict.judge(verdict.progress(start_), now, last) for start_ in starts]
        lost = verdict.worst(judged)
        if not lost:
            lost = (None, []) if case.stops and result["refused"] else ("more", ["no start reached the game"])
        result["lost"], result["figures"] = lost
        if case.both and lost[0] == "more":
            result["allowed"] = True
        result["unsaid"] = lost[0] not in (None, "nothing") and not result["said"]
        result["in vain"] = case.silent and any(verdict.told(start_) for start_ in starts)
        # Where the start may rightly stop, a refusal is no failure, nor is the same refusal at the next start.
        excused = case.stops and result["refused"]
        result["failed start"] = not excused and not (result["started"] and result["restarted"])
        result["fault"] = bool(result["crash"] or result["sanitizer"] or result["failed start"] or result["in vain"] or
                               (lost[0] == "more" and not case.both))
        if not result["fault"] and not self.options.case:
            shutil.rmtree(folder, ignore_errors=True)
        return result

    # ------------------------------------------------------------------------------------------------ the table

    def report(self, results, seconds):
        rows = []
        for family in FAMILIES + ["all"]:
            mine = [r for r in results if family in ("all", r["family"])]
            if not mine:
                continue
            rows.append([family, len(mine), sum(r["started"] for r in mine), sum(r["refused"] for r in mine),
                         sum(r["restarted"] for r in mine),
                         sum(r["restored"] for r in mine), sum(r["lost"] == "nothing" for r in mine),
                         sum(r["lost"] == "last session" for r in mine), sum(r["lost"] == "more" for r in mine),
                         sum(r["unsaid"] for r in mine), sum(r.get("in vain", False) for r in mine),
                         sum(bool(r["crash"]) for r in mine), sum(bool(r["sanitizer"]) for r in mine)])
        heads = ["damage", "cases", "started", "refused", "restarted", "restored", "lost nothing", "lost last session",
                 "lost more", "unsaid", "told in vain", "crashes", "sanitizer"]
        widths = [max(len(str(row[i])) for row in rows + [heads]) for i in range(len(heads))]
        line = lambda row: "  ".join(str(v).ljust(w) if i == 0 else str(v).rjust(w)
                                     for i, (v, w) in enumerate(zip(row, widths)))
        print(f"Damage sweep, seed {self.options.seed}: {len(results)} cases in {seconds:.0f} s")
        print(line(heads))
        for row in rows:
            print(line(row))

        repeat = f"python3 tools/damage/sweep.py --seed {self.options.seed}"
        if self.options.bases != "build/release" or self.options.sweep != "build/sanitize":
            repeat += f" --bases {self.options.bases} --sweep {self.options.sweep}"

        def name(r, why):
            print(f"  {r['name']}: {why}\n    {repeat} --case {shlex.quote(r['name'])}")

        sections = [
            ("Lost more than the last session", lambda r: r["lost"] == "more" and not r.get("allowed"),
             lambda r: "below " + ", ".join(r["figures"][:4]) + (" ..." if len(r["figures"]) > 4 else "")),
            ("Told of a loss that was not", lambda r: r.get("in vain"),
             lambda r: "said " + ", ".join(o["loss"] for o in r["outcomes"])),
            ("Crashed", lambda r: r["crash"], lambda r: "; ".join(r["crash"])),
            ("Sanitizer reports", lambda r: r["sanitizer"], lambda r: r["sanitizer"][0][:160]),
            ("Did not start", lambda r: r["failed start"],
             lambda r: ("the first start was refused" if r["refused"] else
                        "the first start failed" if not r["started"] else "") +
                       (" and " if not r["started"] and not r["restarted"] else "") +
                       ("the second start failed" if not r["restarted"] else "")),
        ]
        for title, chosen, why in sections:
            picked = [r for r in results if chosen(r)]
            if picked:
                print(f"\n{title} ({len(picked)}):")
                for r in picked:
                    name(r, why(r))
        if self.options.case:
            for r in results:
                print(f"\nFolder: {r['folder']}\nLost: {r['lost']} {r['figures'][:8]}")

    def go(self):
        if not self.options.case and not self.options.list:
            shutil.rmtree(self.work, ignore_errors=True)
        self.work.mkdir(parents=True, exist_ok=True)
        self.make_bases()
        self.references()
        everything = catalog.make_cases(self.options.seed, {name: b["records"] for name, b in self.bases.items()},
                                        self.options.fields)
        chosen = [(n, c) for n, c in enumerate(everything)
                  if (not self.options.case or c.name == self.options.case) and
                  (not self.options.family or c.family == self.options.family)]
        if self.options.list:
            print("\n".join(f"{c.family}\t{c.name}" for _, c in chosen))
            return 0
        if not chosen:
            sys.exit("no case has that name")
        started = time.time()
        results = []
        with concurrent.futures.ThreadPoolExecutor(self.options.jobs) as pool:
            for n, result in enumerate(pool.map(lambda job: self.play(job[1], job[0]), chosen), 1):
                results.append(result)
                if n % 50 == 0:
                    print(f"{n} of {len(chosen)} cases in {time.time() - started:.0f} s", file=sys.stderr)
        with open(self.work / "results.jsonl", "w") as kept:
            kept.writelines(json.dumps(r) + "\n" for r in results)
        self.report(results, time.time() - started)
        return 1 if any(r["fault"] for r in results) else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--bases", default="build/release", help="the build whose driver makes the saves")
    parser.add_argument("--sweep", default="build/sanitize", help="the build that meets the damage")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--case", help="repeat one case by its name, and keep its folder")
    parser.add_argument("--family", choices=FAMILIES, help="only the cases of one kind of damage")
    parser.add_argument("--fields", type=float, default=0.35,
                        help="the share of the records' fields that get a case, 1 for every one")
    parser.add_argument("--list", action="store_true", help="name the cases, and play none")
    return Sweep(parser.parse_args()).go()


if __name__ == "__main__":
    sys.exit(main())
