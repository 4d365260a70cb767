#!/usr/bin/env bash
# Reruns the solver on the sample building end to end (tools/ccx/rerun.py):
#   tools/ccx/run.sh          every deck, then every tool after them; started
#                             again after it was ended, it continues
#   tools/ccx/run.sh --check  into a scratch folder; fails unless every file
#                             is the committed one, byte for byte
exec python3 "$(dirname "$0")/rerun.py" "$@"
