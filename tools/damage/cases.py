"""The kinds of damage, and a seeded list of cases drawn from them over the saves of each point of a game."""

import base64
import json
import os
import random
import sqlite3
import subprocess
from dataclasses import dataclass, field
from typing import Callable, Optional

MAIN = "preferences.sqlite3"
COPY = "preferences.good.sqlite3"
MARK = "preferences.mark"
INT_MIN, INT_MAX = -2**31, 2**31 - 1


class Raw:
    """Text that goes into a record as it stands, where JSON has no way to say it: NaN, bytes that are not UTF-8."""

    def __init__(self, text):
        self.text = text if isinstance(text, bytes) else text.encode()

    def __repr__(self):
        return self.text.decode(errors="replace")


class Store:
    """The records of one data folder, read and written as the game stores them."""

    def __init__(self, key):
        self.key = key.encode().hex()

    def _openssl(self, data, decipher):
        command = ["openssl", "enc", "-aes-256-ecb", "-a", "-A", "-K", self.key] + (["-d"] if decipher else [])
        return subprocess.run(command, input=data, capture_output=True, check=True).stdout

    def decode(self, stored):
        return self._openssl(stored.encode(), True)

    def encode(self, plain):
        return self._openssl(plain, False).decode()

    @staticmethod
    def entries(file):
        with sqlite3.connect(f"file:{file}?mode=ro", uri=True) as db:
            return dict(db.execute("SELECT key, value FROM preferences"))

    @staticmethod
    def put(file, key, value):
        """Sets one entry's stored text, or removes the entry for None."""
        db = sqlite3.connect(file)
        with db:
            if value is None:
                db.execute("DELETE FROM preferences WHERE key = ?", (key,))
            else:
                db.execute("REPLACE INTO preferences VALUES(?, ?)", (key, value))
        db.close()

    def records(self, file):
        return {key: json.loads(self.decode(value)) for key, value in self.entries(file).items() if "." not in key}

    def put_record(self, file, key, plain):
        self.put(file, key, self.encode(plain))


def dump(value):
    """A record's JSON text as bytes, with each Raw in it as it stands."""
    raws = []

    def swap(item):
        if isinstance(item, Raw):
            raws.append(item)
            return f"\u0001{len(raws) - 1}\u0001"
        if isinstance(item, dict):
            return {k: swap(v) for k, v in item.items()}
        if isinstance(item, list):
            return [swap(v) for v in item]
        return item

    text = json.dumps(swap(value), separators=(",", ":")).encode()
    for number, raw in enumerate(raws):
        text = text.replace(json.dumps(f"\u0001{number}\u0001").encode(), raw.text)
    return text


def paths(value, prefix=""):
    """Every place of a record, '*' standing for each place of a list, as the driver's `spoil` names them."""
    found = {}
    items = value.items() if isinstance(value, dict) else enumerate(value) if isinstance(value, list) else []
    for key, item in items:
        path = prefix + ("*" if isinstance(value, list) else key)
        found.setdefault(path, item)
        found.update({p: v for p, v in paths(item, path + ".").items() if p not in found})
    return found


def set_path(value, parts, new, chance):
    """Sets the place; at a '*' every place of the list, or one that `chance` picks when it is given."""
    head, rest = parts[0], parts[1:]
    if head == "*":
        if not isinstance(value, list) or not value:
            return
        places = [chance.randrange(len(value))] if chance else range(len(value))
    else:
        if not isinstance(value, dict) or head not in value:
            return
        places = [head]
    for place in places:
        if rest:
            set_path(value[place], rest, new, chance)
        else:
            value[place] = new


def absurd_values(value, name):
    """Values that no game writes in a field holding `value`: of the wrong type, null, huge, negative, NaN."""
    if isinstance(value, bool):
        return [None, 2, "true", -1, {}]
    if isinstance(value, int):
        values = [-1, INT_MIN, INT_MAX, 9999, 2**31, 2**63 - 1, 2**64, 1e300, Raw("NaN"), "junk", None, True, [], {}]
        if name.lower().endswith("id"):
            values += [999999, -5]
        return values
    if isinstance(value, float):
        return [-1e30, 1e300, -1.0, Raw("NaN"), Raw("-Infinity"), "junk", None]
    if isinstance(value, str):
        return ["", "junk", "-1", "9" * 400, "-99999999999999999999", "0001-01-01 00:00:00", "9999-12-31 23:59:59",
                "10000-01-01 00:00:00", "2026-02-30 25:61:61", 12345, None, [], Raw(b'"\xff\xfe"')]
    if isinstance(value, list):
        if not value:
            return [[None], [{}], ["junk"], None, {}]
        return [[], value[:1], [None], value * 3, [None] + value[1:], value[:-1], "junk", None, {}]
    return [{}, None, [], "junk", 7]


@dataclass
class Case:
    name: str
    family: str
    base: str
    damage: Callable = lambda folder, store, chance: None
    # Seconds after the base's own time at which the damaged game starts, or a date of its own.
    start: object = 0
    # strace's arguments for the run that meets the damage, with `{data}` for the data folder.
    strace: Optional[list] = None
    # A run before the damage is looked at: ("strace", ARGS) or ("timed", SECONDS) kills the game while it saves.
    prerun: Optional[tuple] = None
    # The save and every copy were damaged, so losing more than the last session is no fault.
    both: bool = False
    # An error that lasts, or a thing in the store's place that is not a file: the right start stops, says why and
    # changes no file; what counts then is that a start after it loses nothing.
    stops: bool = False
    # The damage costs the game nothing, as a damaged mark or count of saves: a start that tells of a loss is wrong.
    silent: bool = False
    notes: dict = field(default_factory=dict)


# ----------------------------------------------------------------------------------------------------- whole files

def flip(count):
    def damage(file, chance):
        data = bytearray(open(file, "rb").read())
        for _ in range(count):
            data[chance.randrange(len(data))] ^= 1 << chance.randrange(8)
        open(file, "wb").write(data)
    return damage


def scribble_page(file, chance):
    data = bytearray(open(file, "rb").read())
    page = chance.randrange(max(1, len(data) // 4096)) * 4096
    data[page:page + 4096] = chance.randbytes(min(4096, len(data) - page))
    open(file, "wb").write(data)


def cut(share=None, size=None):
    def damage(file, chance):
        length = os.path.getsize(file)
        os.truncate(file, size if size is not None else int(length * share) if share is not None else length - 1)
    return damage


def replace_with(kind):
    def damage(file, chance):
        length = os.path.getsize(file) if os.path.isfile(file) else 4096
        if os.path.lexists(file):
            os.remove(file)
        if kind == "garbage":
            open(file, "wb").write(chance.randbytes(length))
        elif kind == "text":
            open(file, "w").write("not a saved game\n")
        elif kind == "directory":
            os.mkdir(file)
        elif kind == "dangling link":
            os.symlink(file + ".nowhere", file)
        elif kind == "link to a directory":
            os.symlink("/", file)
        elif kind == "fifo":
            os.mkfifo(file)
    return damage


FILE_DAMAGE = {
    "bytes": {"one flipped bit": flip(1), "32 flipped bits": flip(32), "a page of garbage": scribble_page},
    "cut": {"cut to nothing": cut(size=0), "cut to 100 bytes": cut(size=100), "cut in half": cut(share=0.5),
            "cut by a byte": cut()},
    "replaced": {kind: replace_with(kind) for kind in
                 ("garbage", "text", "directory", "dangling link", "link to a directory", "fifo", "deleted")},
}


def on_file(target, damage):
    def apply(folder, store, chance):
        file = os.path.join(folder, target)
        if os.path.lexists(file):
            damage(file, chance)
    return apply


# ----------------------------------------------------------------------------------------------------- the store

def rebuild(columns, body=None, extra=""):
    """The table made anew with other columns, its rows carried over by `body`."""
    def damage(db):
        rows = db.execute("SELECT key, value FROM preferences").fetchall()
        db.execute("DROP TABLE preferences")
        db.execute(f"CREATE TABLE preferences({columns}){extra}")
        for key, value in rows:
            for row in (body(key, value) if body else [(key, value)]):
                db.execute(f"INSERT INTO preferences VALUES({', '.join('?' * len(row))})", row)
    return damage


def sql(*statements):
    def damage(db):
        for statement in statements:
            db.execute(statement)
    return damage


def chain(*damages):
    def damage(db):
        for each in damages:
            each(db)
    return damage


STORE_DAMAGE = {
    "an extra column": sql("ALTER TABLE preferences ADD COLUMN extra TEXT"),
    "its columns swapped": rebuild("value TEXT NOT NULL, key TEXT PRIMARY KEY NOT NULL",
                                   lambda key, value: [(value, key)]),
    "a view in place of the table": sql("ALTER TABLE preferences RENAME TO kept",
                                        "CREATE VIEW preferences AS SELECT * FROM kept"),
    "a trigger that refuses writes": sql("CREATE TRIGGER refuse BEFORE INSERT ON preferences "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
    "the table renamed": sql("ALTER TABLE preferences RENAME TO elsewhere"),
    "every row deleted": sql("DELETE FROM preferences"),
    "rows twice, without a key": rebuild("key TEXT, value TEXT", lambda key, value: [(key, value), (key, "junk")]),
    "a null value": chain(rebuild("key TEXT PRIMARY KEY NOT NULL, value TEXT"),
                          sql("UPDATE preferences SET value = NULL WHERE key = 'PlayerInfo'")),
    "a blob value": sql("UPDATE preferences SET value = X'00ff00ff' WHERE key = 'PlayerInfo'"),
    "a number value": sql("UPDATE preferences SET value = 42 WHERE key = 'PlayerInfo'"),
    "a thousand junk rows": sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                                "INSERT INTO preferences SELECT 'junk' || i, hex(randomblob(500)) FROM n"),
    "a key in other letters": sql("UPDATE preferences SET key = 'playerinfo' WHERE key = 'PlayerInfo'"),
    "one record under another's key": sql("UPDATE preferences SET value = (SELECT value FROM preferences WHERE key "
                                          "= 'ShopInfo') WHERE key = 'PlayerInfo'"),
    "the main record deleted": sql("DELETE FROM preferences WHERE key = 'PlayerInfo'"),
    "a version of its own": sql("PRAGMA user_version = 99", "PRAGMA application_id = 7"),
    "an old journal": sql("PRAGMA journal_mode = DELETE"),
    "small pages": sql("PRAGMA journal_mode = DELETE", "PRAGMA page_size = 512", "VACUUM"),
    "no row ids": rebuild("key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL", extra=" WITHOUT ROWID"),
    "an index on the values": sql("CREATE INDEX by_value ON preferences(value)"),
    "a row of five megabytes": sql("INSERT INTO preferences VALUES('huge', hex(randomblob(2500000)))"),
}


def on_store(name):
    def apply(folder, store, chance):
        db = sqlite3.connect(os.path.join(folder, MAIN), isolation_level=None)
        STORE_DAMAGE[name](db)
        db.close()
    return apply


# ----------------------------------------------------------------------------------------------------- the records

def on_field(record, path, value, one_place):
    def apply(folder, store, chance):
        file = os.path.join(folder, MAIN)
        records = store.records(file)
        if record not in records:
            return
        content = records[record]
        if path == "":
            content = value
        else:
            set_path(content, path.split("."), value, chance if one_place else None)
        store.put_record(file, record, dump(content))
    return apply


def every_number(record, new):
    """Every whole number of the record, at once."""
    def swap(value):
        if isinstance(value, bool):
            return value
        if isinstance(value, int):
            return new
        if isinstance(value, dict):
            return {k: swap(v) for k, v in value.items()}
        if isinstance(value, list):
            return [swap(v) for v in value]
        return value

    def apply(folder, store, chance):
        file = os.path.join(folder, MAIN)
        records = store.records(file)
        if record in records:
            store.put_record(file, record, dump(swap(records[record])))
    return apply


def whole_record(record, kind):
    def apply(folder, store, chance):
        file = os.path.join(folder, MAIN)
        records = store.records(file)
        text = dump(records.get(record, {}))
        other = next((key for key in sorted(records) if key != record), record)
        if kind == "another record's JSON":
            store.put_record(file, record, dump(records[other]))
        elif kind == "cut JSON":
            store.put_record(file, record, text[:len(text) // 2])
        elif kind == "not Base64":
            store.put(file, record, "!!! not Base64 !!!")
        elif kind == "no cipher":
            store.put(file, record, base64.b64encode(text).decode())
        elif kind == "bytes that are not UTF-8":
            store.put_record(file, record, text.replace(b'"', b'"\xc3\x28', 1))
        elif kind == "deleted":
            store.put(file, record, None)
        else:
            store.put_record(file, record, kind.encode())
    return apply


RECORD_DAMAGE = ["{}", "[]", "null", '""', "another record's JSON", "cut JSON", "not Base64", "no cipher",
                 "bytes that are not UTF-8", "deleted"]


def both(first, second):
    def apply(folder, store, chance):
        first(folder, store, chance)
        second(folder, store, chance)
    return apply


def copy_gets(kind):
    """The same damage to the good copy's records as to the save's."""
    def apply(folder, store, chance):
        good = os.path.join(folder, COPY)
        if os.path.exists(good):
            db = sqlite3.connect(good)
            db.execute("PRAGMA journal_mode = DELETE")
            db.close()
            store.put_record(good, "PlayerInfo", kind.encode())
    return apply


def grown(record, path, length):
    """Every list at the place, grown to `length` copies of what it holds, as a save that counted on without end."""
    def grow(value, parts):
        head, rest = parts[0], parts[1:]
        if head == "*":
            places = range(len(value)) if isinstance(value, list) else []
        else:
            places = [head] if isinstance(value, dict) and head in value else []
        for place in places:
            if rest:
                grow(value[place], rest)
            elif isinstance(value[place], list) and value[place]:
                value[place] = (value[place] * length)[:length]

    def apply(folder, store, chance):
        file = os.path.join(folder, MAIN)
        records = store.records(file)
        if record in records:
            grow(records[record], path.split("."))
            store.put_record(file, record, dump(records[record]))
    return apply


def without(record, member):
    """The record lacking one member, as one written before the member was."""
    def apply(folder, store, chance):
        file = os.path.join(folder, MAIN)
        records = store.records(file)
        if member in records.get(record, {}):
            del records[record][member]
            store.put_record(file, record, dump(records[record]))
    return apply


# Lists that a game holds to a length, each grown far beyond it.
GROWN_LISTS = [("PlayerInfo", path) for path in (
    "chapters.*.transportTrucks", "chapters.*.step1Forklifts", "chapters.*.step6Forklifts", "chapters.*.machines",
    "chapters.*.quellanFields", "chapters.*.currentOrders", "chapters.*.VillageHouses", "managers", "buffs",
    "chapters.*.centerMachineInfo.factoryNum")] + [("PlayerRecordInfo", "GuidePass")]

# Counts that no game writes: each below nothing, or beyond what the game holds it to.
COUNTS_BEYOND = [
    ("PlayerRecordInfo", "signupDays", [-1, INT_MIN]),
    ("PlayerRecordInfo", "watchVideoNumToday", [-1, INT_MIN]),
    ("PlayerRecordInfo", "openChestToday", [-1]),
    ("PlayerRecordInfo", "upgradeMachineToday", [INT_MIN]),
    ("PlayerRecordInfo", "orderCountToday", [-1]),
    ("ShopInfo", "watchADFreeChestToday", [-1]),
    ("ShopInfo", "watchADFreeGemToday", [INT_MIN]),
    ("PlayerInfo", "supermarketInfo.freeSlot", [-1, INT_MIN]),
    ("PlayerInfo", "ConstructionInfo.ConstructionOrderNum", [-1, INT_MIN]),
    ("PlayerInfo", "christmasFirstEnter", [-1, INT_MIN, 2]),
    ("PlayerInfo", "chapters.*.machines.*.behindPropNum", [-1, 13]),
    ("PlayerInfo", "chapters.*.machines.*.frontPropNum", [INT_MIN, INT_MAX]),
    ("PlayerInfo", "chapters.*.centerMachineInfo.produceNum", [-1, 9999]),
    ("PlayerInfo", "chapters.*.centerMachineInfo.factoryNum.*", [-1, 9999]),
    ("PlayerInfo", "ConstructionInfo.OrderInfos.*.Lv", [-1, 11]),
    ("PlayerInfo", "managerSellModels.*.Roaming", [-1, 9999]),
]


def beyond_what_a_game_holds(bases, late):
    """Lists grown without end, a count no game writes, a member gone: each on the latest save that has it. No draw of
    the seed is taken, so that the cases of each seed stay as they were."""
    cases = []

    order = [name for name in ("day3", "ninety") if name in bases] + late

    def holder(record, path):
        return next((name for name in order if path in paths(bases[name].get(record, {}))), order[0])

    for record, path in GROWN_LISTS:
        base = holder(record, path)
        cases.append(Case(f"{base}: {record}.{path} holds 5,000", "fields", base, grown(record, path, 5000)))
    for record, path, values in COUNTS_BEYOND:
        base = holder(record, path)
        for value in values:
            cases.append(Case(f"{base}: {record}.{path} = {value}", "fields", base, on_field(record, path, value, False)))
    for record, member in [("PlayerInfo", "gem"), ("PlayerInfo", "ConstructionPoints"), ("PlayerRecordInfo", "FirstOpen")]:
        base = order[0]
        cases.append(Case(f"{base}: {record} lacks {member}", "fields", base, without(record, member)))
    return cases


# ----------------------------------------------------------------------------------------------------- the list

def make_cases(seed, bases, fields=1.0):
    """`bases` maps each base's name to its records; `fields` is the share of the records' fields that get a case of
    their own. The same seed and the same bases give the same cases."""
    chance = random.Random(seed)
    names = list(bases)
    late = [name for name in names if name in ("ninety", "day3", "killed")] or names
    cases = []

    def add(case):
        cases.append(case)

    # Every field of every record (or a share of them, another share for each seed), each with one absurd value, in a
    # save that has it.
    places = {}
    for base in names:
        for record, content in bases[base].items():
            for path, value in paths(content).items():
                places.setdefault((record, path), []).append((base, value))
    for (record, path), holders in sorted(places.items()):
        base, value = chance.choice(holders)
        if chance.random() >= fields:
            continue
        menu = absurd_values(value, path.rsplit(".", 1)[-1])
        # Half the whole numbers go to an edge: where a range check or a count that goes on is missed.
        edges = [INT_MIN, INT_MAX, -1, 9999] if type(value) is int and chance.random() < 0.5 else menu
        new = chance.choice(edges)
        one_place = "*" in path and chance.random() < 0.5
        shown = repr(new) if isinstance(new, Raw) else json.dumps(new)
        shown = shown if len(shown) <= 40 else shown[:37] + "..."
        add(Case(f"{base}: {record}.{path}{' (one place)' if one_place else ''} = {shown}", "fields", base,
                 on_field(record, path, new, one_place)))

    # Every number of a record at once at an edge, where counting on from it overflows.
    for record in sorted({record for content in bases.values() for record in content}):
        for new in (INT_MAX, INT_MIN, -1, 9999):
            base = chance.choice([name for name in late if record in bases.get(name, {})] or names)
            add(Case(f"{base}: every number of {record} = {new}", "fields", base, every_number(record, new)))

    # Whole records: empty, of another type, another record's, cut, not enciphered, not UTF-8, gone.
    for record in sorted({record for content in bases.values() for record in content}):
        for kind in RECORD_DAMAGE:
            base = chance.choice([name for name in names if record in bases[name]])
            add(Case(f"{base}: {record} is {kind}", "records", base, whole_record(record, kind)))

    # Whole files: the save, its good copy, the log of a killed game, the cloud copy.
    targets = [MAIN, COPY, MAIN + "-wal", "cloud/gameSave.sav"]
    for family, kinds in FILE_DAMAGE.items():
        for kind, damage in kinds.items():
            for target in targets:
                holders = ["killed"] if target.endswith("-wal") and "killed" in names else names
                if target.endswith("-wal") and "killed" not in names:
                    continue
                base = chance.choice(holders)
                if target == COPY and base == "new":
                    base = chance.choice(late)
                # Something other than a file where the store belongs is refused, as a disk that fails is, and so is
                # a link to nowhere in the place of the save or its log.
                special = (kind in ("directory", "link to a directory", "fifo") and not target.startswith("cloud") or
                           kind == "dangling link" and target in (MAIN, MAIN + "-wal"))
                add(Case(f"{base}: {target} {kind}", family, base, on_file(target, damage), stops=special))

    # The save and its copy both damaged: all may be lost, but the game must start and say so.
    for kind, first in [("garbage", replace_with("garbage")), ("cut to nothing", cut(size=0)),
                        ("32 flipped bits", flip(32)), ("deleted", replace_with("deleted"))]:
        base = chance.choice(late)
        add(Case(f"{base}: {MAIN} and {COPY} {kind}", "both", base,
                 both(on_file(MAIN, first), on_file(COPY, first)), both=True))
    for kind in ["{}", "null"]:
        base = chance.choice(late)
        add(Case(f"{base}: PlayerInfo is {kind} in the save and its copy", "both", base,
                 both(whole_record("PlayerInfo", kind), copy_gets(kind)), both=True))

    # The store's layout and rows.
    for kind in STORE_DAMAGE:
        base = chance.choice(late)
        add(Case(f"{base}: the store has {kind}", "store", base, on_store(kind)))

    # Clocks far off, both ways.
    for label, start in [("1970", "1970-01-01 00:00:00"), ("1900", "1900-01-01 00:00:00"),
                         ("year 9999 turning", "9999-12-31 23:59:45"), ("year 3000", "3000-06-01 12:00:00"),
                         ("a day back", -86400), ("a month back", -30 * 86400), ("ten years on", 3653 * 86400),
                         ("a second before midnight", None)]:
        base = chance.choice(names)
        add(Case(f"{base}: the clock at {label}", "clock", base, start=start))

    # Reads and writes that fail, once or for good.
    io = [("a read fails once", ["-e", f"inject=pread64:error=EIO:when={chance.randint(1, 30)}"], False),
          ("the first read fails", ["-e", "inject=pread64:error=EIO:when=1"], False),
          ("a read fails once more", ["-e", f"inject=pread64:error=EIO:when={chance.randint(1, 30)}"], False),
          ("every read fails", ["-e", "inject=pread64:error=EIO:when=1+"], True),
          ("opening fails once", ["-e", "inject=openat:error=EACCES:when=1"], False),
          ("a lock fails once", ["-e", "inject=fcntl:error=EIO:when=2"], False),
          ("the disk is full", ["-e", "inject=pwrite64:error=ENOSPC:when=1+"], False),
          ("a write fails once", ["-e", f"inject=pwrite64:error=EIO:when={chance.randint(1, 20)}"], False),
          ("syncing fails", ["-e", "inject=fdatasync:error=EIO:when=1+"], False),
          ("the copy cannot be written", ["-e", "inject=write:error=ENOSPC:when=1+"], False),
          ("the log cannot be cut", ["-e", "inject=ftruncate:error=EIO:when=1+"], False)]
    for label, arguments, stops in io:
        base = chance.choice(late)
        add(Case(f"{base}: {label} ({arguments[1]})", "io", base, strace=arguments, stops=stops))

    # Kills while saving: strace ends the game at the Nth write, sync or rename, or a timer ends it.
    kills = [("write", f"pwrite64:signal=SIGKILL:when={chance.randint(1, 60)}") for _ in range(4)]
    kills += [("sync", f"fdatasync:signal=SIGKILL:when={chance.randint(1, 6)}"),
              ("copy", "write:signal=SIGKILL:when=1"), ("copy", "rename:signal=SIGKILL:when=1"),
              ("log", "ftruncate:signal=SIGKILL:when=1")]
    for label, injection in kills:
        base = chance.choice(late)
        add(Case(f"{base}: killed at a {label} (inject={injection})", "kill", base,
                 prerun=("strace", ["-e", f"inject={injection}"]), start=300))
    for _ in range(2):
        seconds = round(chance.uniform(1.5, 8), 2)
        base = chance.choice(late)
        add(Case(f"{base}: killed after {seconds} s", "kill", base, prerun=("timed", seconds), start=300))

    # The mark of the last save, which only ever costs the word of a loss: drawn last, so that the cases above stay
    # those that each seed drew before it came.
    for family, kinds in FILE_DAMAGE.items():
        for kind, damage in kinds.items():
            base = chance.choice(late)
            add(Case(f"{base}: {MARK} {kind}", family, base, on_file(MARK, damage)))

    cases += beyond_what_a_game_holds(bases, late)
    add_counts_and_copies(chance, late, names, add)
    return cases


# ----------------------------------------------------------------------------------------------------- counts of saves

def mark_of(saves):
    """The bytes of a whole mark that counts `saves`, as the game writes it: magic, count and FNV-1a of both."""
    body = b"QSAVES01" + (saves % 2**64).to_bytes(8, "little")
    digest = 0xcbf29ce484222325
    for byte in body:
        digest = ((digest ^ byte) * 0x100000001b3) % 2**64
    return body + digest.to_bytes(8, "little")


def saves_in(folder):
    return int(Store.entries(os.path.join(folder, MAIN)).get("preferences.saves", "0"))


def marked(count):
    """The mark written whole, counting what `count` makes of the saves that the store holds."""
    def apply(folder, store, chance):
        open(os.path.join(folder, MARK), "wb").write(mark_of(count(saves_in(folder))))
    return apply


def counted(count):
    """The store's own count of its saves set to what `count` makes of it."""
    def apply(folder, store, chance):
        Store.put(os.path.join(folder, MAIN), "preferences.saves", str(count(saves_in(folder))))
    return apply


def add_counts_and_copies(chance, late, names, add):
    """A mark or a count of saves that no game writes, which loses nothing; and the save and its newest copy emptied
    with the mark gone, which loses all but an older copy."""
    for label, damage in [("the mark far ahead", marked(lambda n: n + 10**6)),
                          ("the mark at 2^63", marked(lambda n: 2**63)),
                          ("the mark at 2^64-1", marked(lambda n: 2**64 - 1)),
                          ("the count of saves lowered to 1", counted(lambda n: 1)),
                          ("the count of saves at 2^64-1", counted(lambda n: 2**64 - 1))]:
        base = chance.choice(late)
        add(Case(f"{base}: {label}", "bytes", base, damage, silent=True))
    for base in [name for name in ("minutes", "ninety") if name in names]:
        emptied = both(on_file(MAIN, cut(size=0)), on_file(COPY, cut(size=0)))
        add(Case(f"{base}: {MAIN} and {COPY} cut to nothing, and {MARK} gone", "both", base,
                 both(emptied, on_file(MARK, replace_with("deleted"))), both=True))
