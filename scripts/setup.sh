#!/usr/bin/env bash
# Installs the Debian packages the build needs, and those named as
# arguments, when any is missing. Quiet when everything is present.
set -euo pipefail

PACKAGES=(cmake ninja-build g++ lld pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev
          nlohmann-json3-dev libxlsxwriter-dev zlib1g-dev libcairo2-dev poppler-utils python3
          python3-openpyxl libeigen3-dev libspectra-dev "$@")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
