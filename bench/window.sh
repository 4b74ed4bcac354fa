#!/usr/bin/env bash
# The real game in a window under Xvfb: how long from launch to the first picture, and how much of a core it takes
# while minimised. Usage: window.sh BIN_FOLDER
set -euo pipefail
bin=${1:?give the folder of quellan}

if [ -z "${INSIDE_XVFB:-}" ]; then
    exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER INSIDE_XVFB=1 xvfb-run -a -s '-screen 0 1024x768x24' bash "$0" "$bin"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
now() { date +%s%N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

launched=$(now)
"$bin/quellan" --data-dir "$work/data" --verbose 2>"$work/game.log" &
game=$!
for _ in $(seq 3000); do
    grep -q 'The first picture is up' "$work/game.log" && break
    sleep 0.01
done
picture=$(( ($(now) - launched) / 1000000 ))
inside=$(grep -o 'The first picture is up [0-9]* ms' "$work/game.log" | grep -o '[0-9]*')

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quellan$')
sleep 5
# Without a window manager, unmapping is how a window is minimised.
xdotool windowunmap --sync "$window"
sleep 2
seconds=10
before=$(cpu_ticks "$game")
sleep "$seconds"
used=$(( $(cpu_ticks "$game") - before ))
percent=$(awk -v t="$used" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }')
kill -TERM "$game"
wait "$game" || true

printf '{"first_picture_ms":%s,"first_picture_after_main_ms":%s,"minimised_core_percent":%s}\n' \
    "$picture" "${inside:-null}" "$percent"
