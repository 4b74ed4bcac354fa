#!/bin/bash
# The localisation compiler joins a language's files, and names the file and line of every mistake.
set -eu
compile="$1/quellan-localization"
cd "$(mktemp -d)"
trap 'rm -r "$PWD"' EXIT
says() { grep -qF "$1" log || { echo "expected: $1"; cat log; exit 1; }; }
fails() { if "$compile" texts out "$@" 2>log; then echo "should have failed"; exit 1; fi; }

mkdir -p texts/en texts/de
printf '# A comment\nLevel=Level {0}\n' >texts/en/a.txt
printf 'Ok=OK' >texts/en/b.txt
printf 'Level=Stufe\nExtra=x\n' >texts/de/a.txt
# Notes for translators sit beside the languages and are no language themselves.
printf '# Glossary\n' >texts/glossary.md

"$compile" texts out 2>log
printf 'Level=Level {0}\nOk=OK\n' | cmp - out/en.txt
[ "$(ls out)" = "$(printf 'de.txt\nen.txt')" ] || { echo "unexpected output: $(ls out)"; exit 1; }
says 'texts/en/b.txt:1: "Ok" is missing from de'
says 'texts/de/a.txt:1: "Level" has other placeholders'
says 'texts/de/a.txt:2: "Extra" is not an English key'
fails --strict

printf '\nno equals sign\nLevel=Again\n' >>texts/en/b.txt
fails
says 'texts/en/b.txt:2: the line has no "="'
says 'texts/en/b.txt:3: "Level" is already given at texts/en/a.txt:2'
