#!/bin/bash
# The economy report's own arithmetic: percentiles, prices in time of income, and what it leaves out.
set -eu
cd "$(dirname "$0")/../.."
python3 -m unittest discover -s tests/tools -p 'economy_report_test.py'
