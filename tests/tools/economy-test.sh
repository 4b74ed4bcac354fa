#!/bin/bash
# The economy report's own arithmetic: percentiles, prices in time of income, and what it leaves out. Then every source
# that the game can give a change is one that the report knows what to make of.
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 -m unittest discover -s tests/tools -p 'economy_report_test.py'
printf 'ledger on\nledger off\n' | "$1/quellan-playtest" - 2>/dev/null | python3 tools/economy/report.py --check-sources
