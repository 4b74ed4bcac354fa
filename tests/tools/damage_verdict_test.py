import json
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "damage"))
import cases  # noqa: E402
import verdict  # noqa: E402


def state(chapter=1, passed=(5, 8), gems=30):
    return json.dumps({"panels": ["MainPanel"], "guide": -1, "passed": list(passed), "chapter": chapter,
                       "money": "100", "gems": gems})


def player(levels=(3, 0), unlocked=(True, True), money=("5000", "20"), managers=((0, 2),), gem=30):
    chapters = [{"id": c, "money": money[c], "isUnlocked": unlocked[c],
                 "machines": [{"lv": levels[c], "speedLv": 1, "isUnlocked": True}],
                 "quellanFields": [{"isUnlocked": True, "harvester": {"lv": 2}}],
                 "centerMachineInfo": {"incomeLv": 1, "caseNumLv": 1}} for c in range(len(levels))]
    return json.dumps({"gem": gem, "chapters": chapters,
                       "managers": [{"id": i, "lv": lv} for i, lv in managers]})


def start(**changes):
    keys = {"chapter", "passed", "gems"}
    output = state(**{k: v for k, v in changes.items() if k in keys}) + "\n"
    output += player(**{k: v for k, v in changes.items() if k not in keys}) + "\n" + '{"GuidePass":[]}\n'
    return verdict.parse_starts(output)[0]


class Starts(unittest.TestCase):
    def test_each_state_line_opens_a_start_with_the_records_after_it(self):
        output = "\n".join(["day 1, minute 3: machine 1", state(), player(), '{"GuidePass":[5]}', "not json {",
                            state(chapter=2), player(gem=7)])
        starts = verdict.parse_starts(output)
        self.assertEqual([s["state"]["chapter"] for s in starts], [1, 2])
        self.assertEqual([len(s["records"]) for s in starts], [2, 1])
        self.assertEqual(starts[1]["records"][0]["gem"], 7)

    def test_a_run_that_never_started_has_no_start(self):
        self.assertEqual(verdict.parse_starts("boot failed\n"), [])


class Log(unittest.TestCase):
    def test_reads_a_crash_and_a_sanitizer(self):
        stderr = "\n".join([
            "[Warning] PlayerInfo was restored from the last good copy",
            "src/player/PlayerRecord.cpp:88:31: runtime error: signed integer overflow",
            "the game died of signal 11",
        ])
        facts = verdict.log_facts(stderr)
        self.assertEqual(facts["signals"], [11])
        self.assertEqual(len(facts["sanitizer"]), 1)
        self.assertEqual(verdict.log_facts("[Info] InitedChapter!\n"), {"signals": [], "sanitizer": []})


class Outcome(unittest.TestCase):
    def run_of(self, told):
        line = json.loads(state())
        if told is not None:
            line["start"] = told
        return verdict.parse_starts(json.dumps(line) + "\n" + player() + "\n")[0]

    def test_what_the_start_told_is_read_from_its_state_and_not_its_log(self):
        for name, told, is_told, is_restored in [
            ("a clean start", {"loss": "None", "copy": "None", "mended": []}, False, False),
            ("a part put back", {"loss": "Restored", "copy": "DayOld", "mended": ["PlayerInfo"]}, True, True),
            ("the latest saves missing", {"loss": "LatestSaves", "copy": "None", "mended": []}, True, False),
            ("the whole game lost", {"loss": "Afresh", "copy": "None", "mended": ["PlayerInfo"]}, True, False),
            ("a driver that does not say", None, False, False),
        ]:
            with self.subTest(name):
                start_ = self.run_of(told)
                self.assertEqual((verdict.told(start_), verdict.restored(start_)), (is_told, is_restored))
        self.assertEqual(verdict.outcome(self.run_of({"loss": "Restored", "copy": "Newest", "mended": ["ShopInfo"]})),
                         {"loss": "Restored", "copy": "Newest", "mended": ["ShopInfo"]})


class Refusal(unittest.TestCase):
    def test_only_a_message_of_the_games_own_is_a_refusal(self):
        pipe = "/data/preferences.sqlite3 is a named pipe, where the game keeps its save. Move it away"
        for stderr, refused in [
            (f"[Info] The analytics service has started\n{pipe}\n", True),
            ("[Warning] RewardedAd Loaded\nboot\n    failed at 30.0 s: the HUD never came\n", False),
            ("[Info] InitedChapter!\nthe game died of signal 6\n", False),
            ("[Info] InitedChapter!\n[Warning] RewardedAd Loaded\n", False),
        ]:
            with self.subTest(stderr.splitlines()[-1]):
                self.assertEqual(verdict.refusal(stderr), refused)


class Judge(unittest.TestCase):
    now = verdict.progress(start(levels=(9, 4), passed=(5, 8, 10), money=("80000", "300")))
    last = verdict.progress(start(levels=(9, 2), passed=(5, 8), money=("900000", "20")))

    def test_losses_are_weighed_against_now_and_the_last_session(self):
        for name, reached, lost in [
            ("as now", dict(levels=(9, 4), passed=(5, 8, 10), money=("80000", "300")), "nothing"),
            ("more than now", dict(levels=(12, 4), passed=(5, 8, 10, 13), money=("800000", "300"), gem=99),
             "nothing"),
            ("the good copy", dict(levels=(9, 2), passed=(5, 8), money=("900000", "20")), "last session"),
            ("money spent since", dict(levels=(9, 4), passed=(5, 8, 10), money=("9000", "300")), "more"),
            ("a new game", dict(levels=(0, 0), unlocked=(True, False), passed=(), money=("100", "0"),
                                managers=()), "more"),
            ("one machine lower than both", dict(levels=(8, 4), passed=(5, 8, 10), money=("80000", "300")), "more"),
            ("a guide forgotten", dict(levels=(9, 4), passed=(8, 10), money=("80000", "300")), "more"),
            ("every guide passed at once", dict(levels=(9, 4), passed=(9999,), money=("80000", "300")), "nothing"),
        ]:
            with self.subTest(name):
                self.assertEqual(verdict.judge(verdict.progress(start(**reached)), self.now, self.last)[0], lost)

    def test_names_the_figures_that_fell(self):
        lost, figures = verdict.judge(verdict.progress(start(levels=(9, 1), passed=(5,), money=("80000", "300"))),
                                      self.now, self.last)
        self.assertEqual(lost, "more")
        self.assertIn("chapter 1 machines 0 lv", figures)
        self.assertIn("guide 8", figures)
        self.assertNotIn("guide 10", figures)  # the last session had not passed it, so it may be lost

    def test_figures_of_the_wrong_type_count_as_nothing(self):
        figures = verdict.progress({"state": {"chapter": "x", "passed": None},
                                    "records": [{"gem": None, "chapters": [None, {"money": [], "isUnlocked": {},
                                                                                  "machines": "junk"}]}]})
        self.assertEqual(figures, {"chapter": 0, "gems": 0, "chapter 1 unlocked": 0, "chapter 1 money": 0})


class Damage(unittest.TestCase):
    def test_paths_name_each_place_once_with_a_star_for_lists(self):
        record = {"gem": 1, "chapters": [{"machines": [{"lv": 1}]}, {"machines": [{"lv": 2, "extra": 0}]}]}
        self.assertEqual(sorted(cases.paths(record)),
                         ["chapters", "chapters.*", "chapters.*.machines", "chapters.*.machines.*",
                          "chapters.*.machines.*.extra", "chapters.*.machines.*.lv", "gem"])

    def test_a_star_sets_every_place_or_one(self):
        record = {"rows": [{"lv": 1}, {"lv": 2}, {"lv": 3}]}
        cases.set_path(record, ["rows", "*", "lv"], -1, None)
        self.assertEqual([row["lv"] for row in record["rows"]], [-1, -1, -1])
        record = {"rows": [{"lv": 1}, {"lv": 2}, {"lv": 3}]}
        cases.set_path(record, ["rows", "*", "lv"], -1, __import__("random").Random(3))
        self.assertEqual(sorted(row["lv"] for row in record["rows"]).count(-1), 1)

    def test_raw_values_reach_the_text_as_they_stand(self):
        self.assertEqual(cases.dump({"a": cases.Raw("NaN"), "b": [cases.Raw(b'"\xff"')]}), b'{"a":NaN,"b":["\xff"]}')

    def test_the_same_seed_gives_the_same_cases(self):
        bases = {"ninety": {"PlayerInfo": {"gem": 5, "chapters": [{"lv": 1}]}, "ShopInfo": {"Coupons": 1}},
                 "new": {"PlayerInfo": {"gem": 20}}}
        names = lambda seed: [case.name for case in cases.make_cases(seed, bases)]
        self.assertEqual(names(4), names(4))
        self.assertNotEqual(names(4), names(5))


if __name__ == "__main__":
    unittest.main()
