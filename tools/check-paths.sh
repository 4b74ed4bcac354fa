#!/bin/sh
# Fails at a folder that only one machine has, in a test, a benchmark, a tool or the CI, naming the file and the line:
# each of them reads and writes only inside the checkout, its build folder and a scratch folder of its own, such as one
# that `mktemp -d` makes. A home, the temporary folders, a mount or a checkout's own place are of one machine; the
# system's paths, such as `/usr/bin/env`, `/dev/null`, `/proc/self` or `/usr/share/fonts`, are on every one. Run from
# the project's root.
one_machine='(tmp|var/tmp|home|root|work|Users|mnt|media)'
grep -rnIE "(^|[[:space:]\"'\`=(:,[{])/$one_machine(/|\b)" tests bench tools .ci |
    sed -E 's/^([^:]*:[0-9]+):[[:space:]]*/\1: a folder that only one machine has: /' | grep . && exit 1
exit 0
