#!/usr/bin/env bash
# A locale that is not UTF-8 text, in any of the variables that name the language, neither stops the game nor
# keeps it from drawing the factory.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1"; cat "$log"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

printf 'boot\n' | "$bin/quellan-playtest" --data-dir "$work/saved" - >/dev/null

for variable in LANG LC_ALL LC_MESSAGES LANGUAGE; do
    rm -rf "$work/data"
    cp -r "$work/saved" "$work/data"
    # A log of its own, as the shell empties a reused one only once the game is under way.
    log=$work/$variable.log
    env "$variable=de_DE.$(printf '\xff\xfe')" "$bin/quellan" --data-dir "$work/data" --verbose 2>"$log" &
    game=$!
    deadline=$((SECONDS + 60))
    while ! grep -qs InitedChapter "$log" && kill -0 "$game" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.5
    done
    # The factory's pictures are drawn in the next few frames.
    sleep 2
    kill -0 "$game" 2>/dev/null || fail "$variable: the game ended by itself"
    grep -qs InitedChapter "$log" || fail "$variable: the chapter did not load"
    kill -TERM "$game"
    wait "$game" || fail "$variable: the game did not close cleanly"
done
