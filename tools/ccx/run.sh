#!/usr/bin/env bash
# Reruns the sample building end to end (tools/ccx/rerun.py): the linear deck
# on Debian's CalculiX, the pushovers and nonlinear histories on the frame
# engine, then every tool after them.
#   tools/ccx/run.sh          the analyses (each kept under a hash of its input
#                             and program), then the tools
#   tools/ccx/run.sh --check  into a scratch folder; fails unless every file
#                             is the committed one, byte for byte
exec python3 "$(dirname "$0")/rerun.py" "$@"
