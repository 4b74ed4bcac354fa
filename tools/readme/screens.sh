#!/usr/bin/env bash
# Makes docs/screens.png, the README's strip, from the gallery's pictures. Usage: tools/readme/screens.sh [BIN_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${1:-build/release/bin}
gallery=$(mktemp -d)
trap 'rm -rf "$gallery"' EXIT
"$bin/quellan-playtest" --gallery "$gallery" --size 720x1280
python3 tools/readme/montage.py docs/screens.png \
    "$gallery"/MainPanel.png "$gallery"/MachinePanel.png "$gallery"/OrderPanel.png "$gallery"/Village.png
