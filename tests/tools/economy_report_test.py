import json
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "economy"))
import report  # noqa: E402


def line(t, source, change, income=60.0, chapter=0, kind="factory", currency="Money", **extra):
    entry = {"t": t, "chapter": chapter, "kind": kind, "currency": currency, "change": change, "source": source}
    if income is not None:
        entry["income"] = income
    entry.update(extra)
    return json.dumps(entry)


def end(t):
    return json.dumps({"t": t, "source": "end"})


def sources(names=tuple(report.KNOWN_SOURCES)):
    return json.dumps({"ledger_sources": list(names)})


class Percentiles(unittest.TestCase):
    def test_between_ranks(self):
        for values, share, expected in [([4, 1, 3, 2], 0.5, 2.5), ([1, 2, 3, 4], 0.1, 1.3),
                                        ([1, 2, 3, 4], 0.9, 3.7), ([7], 0.9, 7), ([], 0.5, None)]:
            self.assertAlmostEqual(report.percentile(values, share), expected, msg=(values, share))


class Report(unittest.TestCase):
    def figures(self, *lines):
        return report.report([report.read_run([sources(), *lines])])

    def test_prices_in_seconds_of_income_and_leaves_out_the_tutorial(self):
        figures = self.figures(
            # The first washer's levels 1 to 25 in the first chapter are the tutorial's: cheap, and not counted.
            line(1, "machine level", -0.5, subject=0, level=25),
            # Level 26 is the player's own, and so is the same washer in the next chapter, or another machine.
            line(2, "machine level", -0.5, subject=0, level=26),
            line(3, "machine level", -29.5, subject=0, level=3, chapter=1),
            line(4, "machine level", -90, subject=2, level=1),
            # No income yet: counted as a purchase, but it has no price in time.
            line(5, "truck", -10, income=None),
            line(6, "order", 300),
            line(7, "production", 100),
            end(120))
        self.assertEqual(figures["kinds"]["machine level"]["count"], 4)
        self.assertEqual(figures["level_median_s"], 15)
        self.assertAlmostEqual(figures["under_1s_share"], 1 / 3, places=3)
        self.assertEqual(figures["purchases_per_minute"], 2.5)
        self.assertEqual(figures["reward_share"], 0.75)
        self.assertEqual(figures["longest_wait_s"], 115)

    def test_factory_figures_end_with_the_first_part_and_festivals_take_it_all(self):
        figures = self.figures(
            line(10, "machine level", -60, subject=2, level=1),
            end(60),
            line(70, "machine level", -6, subject=2, level=2),
            line(80, "machine level", -6, chapter=9, kind="festival", subject=2, level=1),
            end(100))
        self.assertEqual(figures["minutes"], 1)
        self.assertEqual(figures["level_median_s"], 60)
        self.assertEqual(figures["festival_notes"]["kinds"]["machine level"]["median"], 6)

    def test_holding_counts_the_newest_machines_by_kind_and_the_level_reached(self):
        figures = self.figures(
            line(1, "machine unlock", -10, subject=2, level=0, hold_levels=30, newest=True),
            # An older machine again in a new chapter is not one that the chapter brings.
            line(2, "machine unlock", -10, subject=1, level=0, hold_levels=40, newest=False),
            line(3, "machine unlock", -10, subject=4, level=0, hold_levels=24, newest=True),
            line(4, "machine unlock", -10, chapter=9, kind="festival", subject=8, level=1, hold_levels=24,
                 newest=True),
            end(60))
        factory, festival = figures["hold_levels"]["factory"], figures["hold_levels"]["festival"]
        self.assertEqual((factory["count"], factory["median_levels"], factory["reach_share"]), (2, 27, 0.5))
        self.assertEqual(factory["reach"], [{"run": "1", "chapter": 0, "machine": 2, "levels": 30}])
        self.assertEqual(festival["reach_share"], 1, "from level 1, 24 more reach 25")

    def test_a_festivals_first_prize_is_its_first_target_in_each_round(self):
        def prize(t, number, entered, opened, played):
            return json.dumps({"t": t, "chapter": 9, "kind": "festival", "source": "festival prize", "prize": number,
                               "entered": entered, "opened_min": opened, "played_min": played})
        figures = self.figures(
            prize(100, 0, "day 3", 2, 2),
            prize(200, 1, "day 3", 9, 8),
            line(250, "machine level", -6, chapter=9, kind="festival", subject=2, level=1),
            # The festival's next round, whose first target fell while nobody listened.
            prize(900, 1, "day 9", 30, 60),
            end(1000))
        self.assertEqual([(row["opened_min"], row["played_min"]) for row in figures["festival_first_prize"]["rounds"]],
                         [(2, 2), (None, None)])
        self.assertEqual(figures["festival_first_prize"]["played_median_min"], 2)
        self.assertEqual(figures["festival_notes"]["purchases"], 1)

    def test_the_later_window_takes_the_factories_on_days_3_to_8_of_the_whole_run(self):
        figures = self.figures(
            line(10, "machine level", -60, subject=2, level=1, day=1),
            end(60),
            line(100, "machine level", -120, subject=2, level=2, day=2),
            line(200, "machine level", -0.5, subject=2, level=3, day=3),
            line(300, "machine level", -29.5, subject=2, level=4, day=8),
            line(310, "speed level", -6, subject=2, day=5),
            line(320, "machine level", -6, chapter=9, kind="festival", subject=2, level=1, day=5),
            line(330, "order", 600, day=5),
            line(400, "machine level", -240, subject=2, level=5, day=9),
            end(500))
        later = figures["later_days"]
        self.assertEqual(figures["level_median_s"], 60)
        self.assertEqual((later["purchases"], later["level_median_s"], later["speed_median_s"]), (3, 15, 6))
        self.assertEqual(later["under_1s_share"], 0.333)
        self.assertEqual(later["kinds"]["machine level"]["count"], 2)

    def test_each_reward_in_minutes_of_the_income_of_its_moment(self):
        figures = self.figures(
            *[line(t, "order", 60 * minutes, day=t) for t, minutes in enumerate([1, 2, 3, 4, 5, 6, 7, 8, 9, 10], 1)],
            line(20, "doubled order", 4680, income=60, chapter=2, day=4),
            line(21, "visitor", 300, income=None),
            # Purchases and production are not rewards; a festival's are its own.
            line(22, "machine level", -6000, subject=2, level=1),
            line(23, "production", 60000),
            line(24, "order", 120, chapter=9, kind="festival", day=5),
            end(60))
        rewards = figures["reward_minutes"]
        self.assertLessEqual({"order", "doubled order", "visitor"}, set(rewards["factory"]))
        self.assertEqual((rewards["factory"]["helicopter"]["count"], rewards["factory"]["helicopter"]["median_min"]),
                         (0, None), "a source that never paid has a row of its own")
        self.assertNotIn("machine level", rewards["factory"])
        self.assertNotIn("production", rewards["factory"])
        order = rewards["factory"]["order"]
        self.assertEqual((order["count"], order["median_min"], order["p90_min"], order["largest_min"]),
                         (10, 5.5, 9.1, 10))
        self.assertEqual(rewards["factory"]["doubled order"]["largest_at"], {"run": "1", "day": 4, "chapter": 2})
        self.assertEqual(rewards["factory"]["doubled order"]["largest_min"], 78)
        self.assertEqual((rewards["factory"]["visitor"]["count"], rewards["factory"]["visitor"]["unpriced"],
                          rewards["factory"]["visitor"]["largest_min"]), (1, 1, None))
        self.assertEqual(rewards["festival"]["order"]["median_min"], 2)

    def test_production_is_weighed_against_the_income_shown_by_day_chapter_and_run_and_pooled(self):
        def paid(t, change, shown, day=1, chapter=0, kind="factory"):
            return line(t, "production", change, income=None, chapter=chapter, kind=kind, day=day, shown=shown)
        first = [sources(),
                 paid(10, 30, 60), paid(20, 0, 40),
                 paid(30, 90, 100, day=3, chapter=1),
                 paid(40, 20, 20, day=8, chapter=1),
                 # A festival has a row of its own and is no factory's; a day 9 is past the later days.
                 paid(50, 5, 10, day=3, chapter=9, kind="festival"),
                 paid(60, 50, 50, day=9, chapter=1),
                 # Money that no income shown promised (a line before this figure) weighs nothing.
                 line(70, "production", 1000, income=None, day=3),
                 end(80)]
        second = [sources(), paid(10, 10, 100), paid(20, 60, 60, day=4, chapter=1), end(30)]
        paid_over_shown = report.report([report.read_run(first), report.read_run(second)],
                                        ["a", "b"])["production_over_shown"]
        self.assertEqual(paid_over_shown["runs"], ["a", "b"])
        days = paid_over_shown["days"]
        self.assertEqual(days["1"], {"a": 0.3, "b": 0.1, "pooled": 0.2})
        self.assertEqual(days["3"], {"a": 0.9, "b": None, "pooled": 0.9})
        self.assertEqual(days["2"], {"a": None, "b": None, "pooled": None})
        self.assertNotIn("9", days)
        later = paid_over_shown["spans"]["3-8"]
        self.assertEqual(later["median"], {"a": 0.95, "b": 1, "pooled": 1}, "the days' figures, not a sum over them")
        self.assertEqual(later["lowest"], {"a": 0.9, "b": 1, "pooled": 0.9})
        self.assertEqual(paid_over_shown["spans"]["1-8"]["lowest"]["pooled"], 0.2)
        self.assertEqual(paid_over_shown["chapters"]["factory 1"], {"a": 0.941, "b": 1, "pooled": 0.957})
        self.assertEqual(paid_over_shown["chapters"]["festival 9"], {"a": 0.5, "b": None, "pooled": 0.5})

    def test_machine_time_takes_each_scenes_last_line_and_weights_the_states_by_the_income_shown(self):
        # What a machine shows in the factory's income is its part at the cases that reach it, which may be less
        # than its panel's figure.
        def machine(ident, made, panel, shown, paid, fed=None, fed_shown=None, **seconds):
            return {"id": ident, "type": "Wash", "line": ident + 1, "made": made, "lost": 0, "panel": panel,
                    "each_case": panel / 2, "fed": panel if fed is None else fed, "shown": shown,
                    "fed_shown": shown if fed_shown is None else fed_shown, "paid": paid, "s": seconds}

        def tally(t, scene, machines, day=1, loads=0):
            payer = {"made": loads, "shown": 10, "paid": 20}
            forklifts = {"count": 1, "s": {"Driving": 3, "Parked": 1}}
            return json.dumps({"t": t, "day": day, "chapter": 0, "kind": "factory", "scene": scene,
                               "machines": machines, "supply": {
                                   "centre": payer, "cases": 4 * loads, "harvesters": payer,
                                   "yard": {"empty_s": 30, "full_s": 0}, "yard forklifts": forklifts,
                                   "washer forklifts": forklifts, "warehouse forklifts": forklifts}})
        run = [sources(),
               # An earlier line of a scene is a part of its last.
               tally(30, 0, [machine(0, 1, 2, 100, 50, Locked=5, Working=25)]),
               tally(60, 0, [machine(0, 3, 6, 300, 150, fed=4, fed_shown=200, Locked=5, Working=45, Starved=10),
                             machine(1, 0, 0, 0, 0, Locked=60)], loads=6),
               tally(120, 70, [machine(0, 6, 6, 100, 100, Working=60)], day=2),
               end(130)]
        figures = report.report([report.read_run(run)])["machine_time"]
        row, = figures["chapters"]["factory 0"]["machines"]
        self.assertEqual((row["made"], row["panel"], row["made_over_panel"], row["paid_over_shown"]),
                         (9, 12, 0.75, 0.625), "the machine that never opened has no row")
        self.assertEqual((row["fed"], row["made_over_fed"], row["paid_over_fed"]), (10, 0.9, 0.833))
        self.assertEqual((row["time"]["Working"], row["time"]["Starved"], row["open_min"]), (0.913, 0.087, 1.92))
        self.assertEqual(row["seconds_a_case"], 12.8, "115 open seconds over 9 cases")
        first = figures["days"]["1"]
        self.assertEqual((first["machines"], first["centre"], first["time"]["Working"]), (0.75, 2, 0.818))
        self.assertEqual((first["machines_made_over_panel"], first["machines_made_over_fed"]), (0.5, 0.75))
        self.assertEqual(first["shown_share"], {"machines": 0.909, "centre": 0.0455, "harvesters": 0.0455})
        self.assertEqual(figures["days"]["2"]["time"]["Working"], 1)
        supply = figures["chapters"]["factory 0"]["supply"]
        self.assertEqual((supply["loads_per_min"], supply["cases_per_min"], supply["yard_empty"]), (3, 12, 0.5))

    def test_a_run_that_never_ended_is_an_error(self):
        with self.assertRaises(ValueError):
            self.figures(line(1, "truck", -10))

    def test_a_source_that_the_game_and_the_report_do_not_both_name_is_refused(self):
        known = sorted(report.KNOWN_SOURCES)
        for run, said in [([sources([*known, "lottery"]), end(1)], "does not know lottery"),
                          ([sources([name for name in known if name != "truck"]), end(1)], "has no truck"),
                          # A change from a source off the game's list, or before the list.
                          ([sources(known), line(1, "lottery", 5), end(2)], "'lottery'"),
                          ([line(1, "truck", -10), sources(known), end(2)], "'truck'")]:
            with self.assertRaisesRegex(ValueError, said):
                report.read_run(run)


if __name__ == "__main__":
    unittest.main()
