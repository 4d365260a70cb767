#!/usr/bin/env bash
# Reruns the solver on the sample building end to end (tools/ccx/rerun.py):
#   tools/ccx/run.sh                 every deck, then every tool after them; started
#                                    again after it was ended, it continues
#   tools/ccx/run.sh --check         into a scratch folder; fails unless every file
#                                    is the committed one, byte for byte
#   tools/ccx/run.sh --check-resume  a small tower's history, ended after its first
#                                    stretch and taken up again, against one run
#                                    straight through
#   tools/ccx/run.sh --check-solver  the built solver against Debian's packaged one on
#                                    the first 0.2 s of NTHX
exec python3 "$(dirname "$0")/rerun.py" "$@"
