#!/usr/bin/env bash
# The disk fails to read the save or its copy. A failure that passes costs nothing; one that lasts stops the start
# with a word on the folder, and leaves every file as it was, so the next start finds the game.
set -euo pipefail
bin=$1
source "$(dirname "$0")/scratch.sh"

# Reads of FILE fail with EIO: those that WHEN counts, by each kind of read (as strace's `when` does). The leak
# checker of a sanitizer build cannot run under strace, so it is off for the traced game.
failing_reads() {
    local file=$1 reads=$2 when=$3
    shift 3
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o /dev/null --seccomp-bpf -e trace="$reads" -P "$data/$file" \
        -e inject="$reads":error=EIO:when="$when" "$@"
}
folder() { (cd "$data" && find . -print0 | sort -z | xargs -0 stat -c '%n %F %s' && sha256sum preferences*); }

# A second start keeps the good copy.
printf 'pass all\nboot\ngrant 3 777\nwait 6\nrestart 1\nboot\nexpect gems == 817\n' |
    "$bin/quellan-playtest" --data-dir "$data" - || fail "no game was saved"
cp "$data/preferences.sqlite3" "$work/whole.sqlite3"

# The failing file, and whether the save is damaged too: the copy is read only for a save that cannot be.
for case in "preferences.sqlite3 whole" "preferences.good.sqlite3 damaged"; do
    read -r failing save <<<"$case"
    cp "$work/whole.sqlite3" "$data/preferences.sqlite3"
    [ "$save" = damaged ] && echo "not a database" >"$data/preferences.sqlite3"
    folder >"$work/before"
    if failing_reads "$failing" read,pread64 1+ timeout 60 "$bin/quellan" --data-dir "$data" 2>"$work/said"; then
        fail "the game started though $failing could not be read"
    fi
    grep -q "cannot start: The saved game in $data cannot be read just now" "$work/said" ||
        fail "no word on why the game stopped, with $failing unreadable"
    folder | diff "$work/before" - || fail "a file changed while $failing could not be read"
done

# One record is damaged, and its copy cannot be read: the boot stops on its card.
cp "$work/whole.sqlite3" "$data/preferences.sqlite3"
python3 -c 'import sqlite3, sys; db = sqlite3.connect(sys.argv[1]); db.execute("UPDATE preferences SET value = '"'x'"' WHERE key = '"'PlayerInfo'"'"); db.commit()' \
    "$data/preferences.sqlite3"
folder >"$work/before"
cat >"$work/stopped.play" <<SCRIPT
allow cannot be read
wait 3
expect text:Failure/Reason has $data
expect text:Failure/Reason has just
SCRIPT
failing_reads preferences.good.sqlite3 read,pread64 1+ "$bin/quellan-playtest" --data-dir "$data" "$work/stopped.play" \
    >"$work/said" 2>&1 || fail "the boot went on though the copy of a damaged record could not be read"
folder | diff "$work/before" - || fail "a file changed while the copy of a damaged record could not be read"

cp "$work/whole.sqlite3" "$data/preferences.sqlite3"
printf 'boot\nexpect gems == 817\n' >"$work/kept.play"
failing_reads preferences.sqlite3 pread64 1..3 "$bin/quellan-playtest" --data-dir "$data" "$work/kept.play" 2>"$work/said" ||
    fail "a read error that passed cost the game"
"$bin/quellan-playtest" --data-dir "$data" "$work/kept.play" 2>"$work/said" || fail "the next start lost the game"

# One read that fails anywhere in a start, its checks of the store among them, costs nothing either; one in the first
# save is told and tried again.
printf 'allow cannot be saved\nboot\nexpect gems == 817\n' >"$work/once.play"
for when in $(seq 1 24); do
    cp "$work/whole.sqlite3" "$data/preferences.sqlite3"
    failing_reads preferences.sqlite3 pread64 "$when" "$bin/quellan-playtest" --data-dir "$data" "$work/once.play" \
        2>"$work/said" || fail "a read that failed once, read number $when, cost the game"
    if ls "$data" | grep -q damaged; then fail "an intact save was set aside when read number $when failed"; fi
done
if ls "$data" | grep -q damaged; then fail "an intact save was set aside"; fi

# The disk fails for good partway through the check of a save whose last saves are still in its log: a start that it
# reaches stops as above, and nothing that the disk refused to read is called damaged, neither the save nor the mark.
rm -rf "$data"
printf 'pass all\nboot\ngrant 3 777\nwait 6\nrestart 1\nboot\n' | "$bin/quellan-playtest" --data-dir "$data" - ||
    fail "no game was saved"
printf 'boot\ngrant 3 1\nwait 30\n' >"$work/busy.play"
strace -f -qq -o /dev/null -P "$data/preferences.sqlite3-wal" -e inject=pwrite64:signal=SIGKILL:when=10 \
    "$bin/quellan-playtest" --data-dir "$data" "$work/busy.play" >/dev/null 2>&1 || true
[ -s "$data/preferences.sqlite3-wal" ] || fail "the killed game left no log"
cp -a "$data" "$work/killed"
everything=()
for file in preferences.sqlite3 preferences.sqlite3-wal preferences.mark preferences.good.sqlite3; do
    everything+=(-P "$data/$file")
done
printf 'allow cannot be saved\nboot\n' >"$work/boots.play"
refused=0
for when in $(seq 1 16); do
    rm -rf "$data" && cp -a "$work/killed" "$data"
    if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -o /dev/null "${everything[@]}" \
        -e inject=pread64:error=EIO:when="$when+" "$bin/quellan-playtest" --data-dir "$data" --verbose "$work/boots.play" \
        2>"$work/said"; then
        grep -q "The saved game in $data cannot be read just now" "$work/said" ||
            fail "no word on why the game stopped, with every read from number $when on failing"
        refused=$((refused + 1))
    fi
    if grep -Eq "integrity|damaged" "$work/said"; then fail "a read that failed, from number $when on, was called damage"; fi
done
[ "$refused" -gt 0 ] || fail "no start met the failing disk"

# Only the mark cannot be read: the game plays on, and says what kept it from the mark.
rm -rf "$data" && cp -a "$work/killed" "$data"
failing_reads preferences.mark pread64 1+ "$bin/quellan-playtest" --data-dir "$data" --verbose "$work/boots.play" 2>"$work/said" ||
    fail "the game did not start without its mark"
grep -q "preferences.mark cannot be read and is ignored: Input/output error" "$work/said" ||
    fail "an unreadable mark was not said to be unreadable"
