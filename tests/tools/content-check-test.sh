#!/bin/bash
# The content build stops at a broken template or sprite sheet, and names the file and line of each mistake.
set -eu
bin=$1
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
says() { grep -qF "$1" "$work/log" || { echo "expected: $1"; cat "$work/log"; exit 1; }; }

# The checker finds the content beside its own program, so it gets a copy of the build's with room for mistakes.
mkdir -p "$work/bin" "$work/assets/sprites" "$work/content"
cp "$bin/quellan-check" "$work/bin/"
for entry in "$bin"/../assets/*; do
    case $(basename "$entry") in templates.pack | sprites) ;; *) ln -s "$(realpath "$entry")" "$work/assets/" ;; esac
done
for sheet in "$bin"/../assets/sprites/*; do ln -s "$(realpath "$sheet")" "$work/assets/sprites/"; done
pack() { "$bin/quellan-pack" "$work/assets/templates.pack" $(find content -name '*.yaml') "$@" 2>"$work/log"; }

pack
"$work/bin/quellan-check" 2>"$work/log" || { echo "the shipped content was refused"; cat "$work/log"; exit 1; }

printf 'children:\n  Lid: {at: [1, 2}\n' >"$work/content/broken.yaml"
if pack "$work/content/broken.yaml"; then echo "broken YAML was packed"; exit 1; fi
says "$work/content/broken.yaml:2:"

printf 'components: [Toggle]\nToggle: {onObject: Lid}\nchildren: {Lit: {}}\n' >"$work/content/reference.yaml"
cat >"$work/content/mistakes.yaml" <<'YAML'
templates:
  MistakeComponent: {components: [Imagee]}
  MistakeField: {components: [Image], Image: {colour: white}}
  MistakeSprite: {components: [Image], Image: {sprite: kit_crad}}
  MistakeUse: {use: Frmae}
YAML
printf '<svg>\n<symbol id="mistake" viewBox="0 0 1 1"><use href="#nowhere"/></symbol>\n</svg>\n' \
    >"$work/assets/sprites/mistake.svg"
pack "$work/content/reference.yaml" "$work/content/mistakes.yaml"
if "$work/bin/quellan-check" 2>"$work/log"; then echo "the mistakes were let through"; exit 1; fi
says "reference.yaml:2: \"Lid\" leads nowhere"
says "mistakes.yaml:2: unknown component \"Imagee\""
says "mistakes.yaml:3: Image has no field \"colour\""
says "mistakes.yaml:4: unknown sprite \"kit_crad\""
says "mistakes.yaml:5: unknown template \"Frmae\""
says "mistake.svg:2: sprite \"mistake\" refers to unknown #nowhere"
