# Sourced by the save scripts: a scratch folder that goes with the script, a game with no window or sound, and
# `fail`, which shows what the game said before it stops the test.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "$1"; cat "$work/said" 2>/dev/null; exit 1; }
data=$(realpath -m "$work/data")
