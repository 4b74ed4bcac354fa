#!/bin/bash
# Plays every script of this folder on each of a range of seeds, and shows the output of the runs that fail.
# Each seed also picks a language and a starting date, among them a festival, the turn of a year and a leap day.
# Usage: run.sh PLAYTEST [FIRST_SEED LAST_SEED [JOBS]]

playtest=${1:?give the path of quellan-playtest}

play() {
    local languages=(en de ru th ja zh zh-HK ko fr es it pt pl cs hu ro sr fi id)
    local dates=("2026-03-02 09:00:00" "2026-12-24 09:00:00" "2026-12-31 23:55:00" "2028-02-29 10:00:00"
                 "2026-03-29 01:30:00")
    local options=(--seed "$2" --lang "${languages[$2 % ${#languages[@]}]}" --start "${dates[$2 % ${#dates[@]}]}")
    local output
    if output=$("$1" "${options[@]}" "$3" 2>&1); then
        echo "ok      seed $2 of $(basename "$3")"
    else
        printf 'FAILED  %s --seed %s --lang %s --start "%s" %s\n%s\n' "$1" "$2" "${options[3]}" "${options[5]}" "$3" \
            "$output"
        return 1
    fi
}
export -f play

for seed in $(seq "${2:-1}" "${3:-20}"); do
    for script in "$(dirname "$0")"/*.play; do printf '%s\0' "$playtest" "$seed" "$script"; done
done | xargs -0 -n 3 -P "${4:-$(nproc)}" bash -c 'play "$@"' play
