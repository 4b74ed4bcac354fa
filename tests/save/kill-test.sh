#!/usr/bin/env bash
# A busy factory is killed in mid-frame, again and again. Each next start is clean, and has all that was
# earned up to the last autosave.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work
fail() { echo "$1"; cat "$work/errors.log"; exit 1; }

earned=PlayerInfo.chapters.0.sumIncome
printf 'pass all\nboot\nfactory-full 70\nwait 6\n' | "$bin/quellan-playtest" --data-dir "$work/data" -

saved=0
for round in 1 2 3 4 5; do
    # By the time one figure is printed, an autosave has followed the one before.
    cat >"$work/round.play" <<SCRIPT
boot
expect $earned >= $saved
expect PlayerInfo.chapters.0.machines.10.speedLv == 70
repeat 1000
  print $earned
  wait 5.1
end
SCRIPT
    exec {figures}< <(exec "$bin/quellan-playtest" --data-dir "$work/data" --seed "$round" "$work/round.play" 2>"$work/errors.log")
    driver=$!
    last=$saved
    for _ in $(seq $((4 + round))); do
        saved=$last
        read -r -u "$figures" line || fail "round $round ended by itself"
        last=${line##* }
    done
    sleep "0.0$((round * 13))"
    kill -KILL "$(pgrep -P "$driver")"
    cat <&"$figures" >/dev/null
    [ "$(cat "$work/errors.log")" = "the game died of signal 9" ] || fail "round $round was not clean"
done
[ "$saved" -gt 0 ] || fail "the factory earned nothing"
