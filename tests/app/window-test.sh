#!/usr/bin/env bash
# The real game in a real window: it draws, a click changes the picture, a second game on the same
# saves is refused, and closing is clean. Without a display, or without OpenGL ES 3, it says so in one line.
set -euo pipefail
bin=$1

if [ -z "${INSIDE_XVFB:-}" ]; then
    exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER INSIDE_XVFB=1 xvfb-run -a -s '-screen 0 1024x768x24' bash "$0" "$bin"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$1"; cat "$work"/*.log; exit 1; }
picture() { xwd -silent -id "$window" | md5sum; }
# Retries for up to a minute, since the machine may be busy with other tests.
eventually() {
    for _ in $(seq 120); do "$@" && return; sleep 0.5; done
    return 1
}

env -u DISPLAY -u XDG_RUNTIME_DIR "$bin/quellan" --data-dir "$work/unseen" 2>"$work/no-display.log" && fail "started with no display"
grep -q 'Quellan cannot start' "$work/no-display.log" || fail "no clear line without a display"
[ "$(wc -l <"$work/no-display.log")" = 1 ] || fail "more than one line without a display"
# The X server's own drawing is done by Mesa, which can be told to offer nothing newer than OpenGL ES 2.
MESA_GLES_VERSION_OVERRIDE=2.0 timeout 60 "$bin/quellan" --data-dir "$work/old-gl" 2>"$work/old-gl.log" &&
    fail "started without OpenGL ES 3"
grep -q 'Quellan cannot start: .*OpenGL ES 3' "$work/old-gl.log" || fail "no clear line without OpenGL ES 3"
[ "$(wc -l <"$work/old-gl.log")" = 1 ] || fail "more than one line without OpenGL ES 3"

"$bin/quellan" --data-dir "$work/data" --verbose 2>"$work/game.log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quellan$') || fail "no window"

# A first start waits, on a still picture, at the question whether the player is new.
where=$(printf 'until open CloudDataPanel 10\nwait 1\nui CloudDataPanel/Root/Bg/Text\n' | "$bin/quellan-playtest" - | sed -n 1p)
IFS=, read -r x y width height <<<"$(sed 's/.*"rect":\[\([^]]*\)\].*/\1/' <<<"$where")"
eval "$(xdotool getwindowgeometry --shell "$window")"
sleep 3
question=$(picture)
grep -q LoadAndGoToNextScene "$work/game.log" && fail "the game went on without an answer"
answer() {
    xdotool mousemove --window "$window" $(((x + width / 2) * WIDTH / 720)) $(((y + height / 2) * HEIGHT / 1280)) click 1
    grep -q LoadAndGoToNextScene "$work/game.log"
}
eventually answer || fail "the click did nothing"
eventually grep -q InitedChapter "$work/game.log" || fail "the chapter did not load"
[ "$(picture)" != "$question" ] || fail "the picture did not change"

"$bin/quellan" --data-dir "$work/data" 2>"$work/second.log" && fail "a second game started on the same saves"

kill -TERM "$game"
wait "$game" || fail "the game did not close cleanly"
! grep -E '^\[(Error|Exception)\]' "$work/game.log"
