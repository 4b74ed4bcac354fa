#!/bin/bash
# The damage sweep's own reading of a run: its starts, what each start told, how it ended, and what was lost.
set -eu
cd "$(dirname "$0")/../.."
python3 -m unittest discover -s tests/tools -p 'damage_verdict_test.py'
