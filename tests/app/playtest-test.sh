#!/usr/bin/env bash
# The driver tells the truth: a seed gives one game, drawn or not, and what goes wrong is reported.
set -euo pipefail
playtest=$1/quellan-playtest
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
    "$playtest" --seed "$1" - <<SCRIPT
boot
autoplay 60
$2
restart 60
boot
autoplay 60
$2
monkey 20
state
record PlayerInfo
record PlayerRecordInfo
SCRIPT
}
play 5 "" >"$work/undrawn"
play 5 "shot $work/shot.png" >"$work/drawn"
play 6 "" >"$work/other"
cmp "$work/undrawn" "$work/drawn"
test -s "$work/shot.png"
if cmp -s "$work/undrawn" "$work/other"; then echo "the seed changes nothing"; exit 1; fi

fails_with() {
    if printf '%b\n' "$1" | "$playtest" - 2>"$work/said"; then echo "passed: $1"; exit 1; fi
    grep -qF -- "$2" "$work/said" || { echo "expected \"$2\" from: $1"; cat "$work/said"; exit 1; }
}
fails_with 'wait 1\ndance' '-:2: dance: no such command'
fails_with 'wait soon' '"soon" is not a number'
fails_with 'boot\nexpect gems < 0' '-:2: expect gems < 0'
fails_with 'boot\ntap MainPanel/Nowhere' 'is not there'
fails_with 'boot\nuntil open GuidePanel 5\ntap MainPanel/Bottom/MainMenu/Shop' 'is covered by GuidePanel'
fails_with 'boot\nhint NoSuchText' 'the game logged 1 errors'
