#!/bin/bash
# Plays every script of this folder on each of a range of seeds, and shows the output of the runs that fail.
# Usage: run.sh PLAYTEST [FIRST_SEED LAST_SEED [JOBS]]

playtest=${1:?give the path of quellan-playtest}

play() {
    local output
    if output=$("$1" --seed "$2" "$3" 2>&1); then
        echo "ok      seed $2 of $(basename "$3")"
    else
        printf 'FAILED  %s --seed %s %s\n%s\n' "$1" "$2" "$3" "$output"
        return 1
    fi
}
export -f play

for seed in $(seq "${2:-1}" "${3:-20}"); do
    for script in "$(dirname "$0")"/*.play; do printf '%s\0' "$playtest" "$seed" "$script"; done
done | xargs -0 -n 3 -P "${4:-$(nproc)}" bash -c 'play "$@"' play
