#!/bin/bash
# The build refuses a folder that only one machine has in a test, benchmark, tool or CI script, naming the file and
# the line, and lets through the system's own paths and the words and widget paths that merely hold such a name.
set -eu
check=$(realpath "$(dirname "$0")/../../tools/check-paths.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir tests bench tools .ci
# The folders are spelled in parts here, so that this file is not refused itself.
t=tmp h=home w=work r=root
printf '%s\n' "shot /$t/h3play/board.png drawn" "data=/$h/ann/.local/share" >tests/refused.play
printf '%s\n' "cd \"/$w/main\"" "export TMPDIR=/var/$t/quellan" "ls /$r" >.ci/refused
printf '%s\n' '#!/usr/bin/env bash' 'ls /usr/share/fonts 2>/dev/null' 'read /proc/self/exe' \
    "tap ChestOpenPanel/$r/SkipBtn" "tap Panel/**/$r/Btn" "#include \"features/${w}shop/model/A.h\"" \
    "work=\$(mktemp -d); cp a \"\$$w/b\"" >tools/accepted.sh
cp tools/accepted.sh bench/accepted.sh

if sh "$check" >log; then echo "a folder of one machine was let through"; exit 1; fi
diff -u - <(sort log) <<EXPECTED
.ci/refused:1: a folder that only one machine has: cd "/$w/main"
.ci/refused:2: a folder that only one machine has: export TMPDIR=/var/$t/quellan
.ci/refused:3: a folder that only one machine has: ls /$r
tests/refused.play:1: a folder that only one machine has: shot /$t/h3play/board.png drawn
tests/refused.play:2: a folder that only one machine has: data=/$h/ann/.local/share
EXPECTED
rm tests/refused.play .ci/refused
sh "$check" || { echo "the system's own paths were refused"; exit 1; }
