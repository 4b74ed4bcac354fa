#!/usr/bin/env bash
# The disk refuses two reads in a row of the good copy while the save itself is gone. Whichever reads they are,
# those of the copy's check among them, the copy is read again rather than taken for damage: the save is restored from
# it and the copy is never set aside.
set -euo pipefail
bin=$1
source "$(dirname "$0")/scratch.sh"

printf 'pass all\nboot\ngrant 3 777\nwait 6\nrestart 1\nboot\nexpect gems == 817\n' |
    "$bin/quellan-playtest" --data-dir "$data" - || fail "no game was saved"
cp "$data/preferences.good.sqlite3" "$work/copy.sqlite3"

printf 'boot\nexpect gems == 817\n' >"$work/restored.play"
for first in $(seq 1 12); do
    rm -f "$data"/preferences.sqlite3* "$data"/preferences.good.sqlite3*
    cp "$work/copy.sqlite3" "$data/preferences.good.sqlite3"
    # The leak checker cannot run under a tracer.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 strace -f -qq -o /dev/null --seccomp-bpf \
        -e trace=pread64 -P "$data/preferences.good.sqlite3" -e inject=pread64:error=EIO:when="$first..$((first + 1))" \
        "$bin/quellan-playtest" --data-dir "$data" "$work/restored.play" >"$work/said" 2>&1 ||
        fail "reads $first and $((first + 1)) of the copy failed, and the save was not restored from it"
    if ls "$data" | grep -q "good.sqlite3.damaged"; then fail "reads $first and $((first + 1)) set the copy aside"; fi
done
