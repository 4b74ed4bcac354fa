#!/usr/bin/env bash
# A locale that is not UTF-8 text, in any of the variables that name the language, neither stops the game nor
# keeps it from drawing the factory.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1"; cat "$work/game.log"; exit 1; }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

printf 'boot\n' | "$bin/quellan-playtest" --data-dir "$work/saved" - >/dev/null

for variable in LANG LC_ALL LC_MESSAGES LANGUAGE; do
    rm -rf "$work/data"
    cp -r "$work/saved" "$work/data"
    env "$variable=de_DE.$(printf '\xff\xfe')" "$bin/quellan" --data-dir "$work/data" --verbose 2>"$work/game.log" &
    game=$!
    for _ in $(seq 120); do
        grep -q InitedChapter "$work/game.log" && break
        kill -0 "$game" 2>/dev/null || { echo "$variable: gone after $SECONDS s" >&2; break; }
        sleep 0.5
    done
    # The factory's pictures are drawn in the next few frames.
    sleep 2
    kill -0 "$game" 2>/dev/null || fail "$variable: the game ended by itself"
    grep -q InitedChapter "$work/game.log" || fail "$variable: the chapter did not load"
    kill -TERM "$game"
    wait "$game" || fail "$variable: the game did not close cleanly"
done
