#!/usr/bin/env bash
# Builds the solver the nonlinear decks run on: CalculiX ccx 2.20 from
# Debian's source package (the three files below, checked against their
# SHA-256 sums before anything is unpacked), with Debian's own patches and
# build flags, plus tools/ccx/solver/nonlinmpc-cascade.patch. That patch
# restores two guards in nonlinmpc.f that 2.20 has commented out: without
# them every planar knot of an expanded beam flags the constraint cascade
# on every Newton iteration, and the solver rebuilds the structure of the
# whole sparse matrix each time. With them the structure is rebuilt only
# when a knot's dependent degree of freedom really changes, as the
# surrounding code intends; the equations solved are the same.
#   tools/ccx/build-solver.sh [DIR]   prints the path of the built ccx
# DIR defaults to ~/.cache/zyn-ccx. The build is skipped when DIR already
# holds a binary built from the same sources and patch.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/zyn-ccx}
pool=http://deb.debian.org/debian/pool/main/c/calculix-ccx
files=(
  "calculix-ccx_2.20-1.dsc 84892a0bf538629c290755d69993441ce558117dfc1442bfaae18729f71d8f9d"
  "calculix-ccx_2.20.orig.tar.bz2 b9a6075e181a777bbcfadd3ad21a70749dfdbb439373df3b4895cd2f438343ab"
  "calculix-ccx_2.20-1.debian.tar.xz befe7a566836c2527aced457dfcf3bb6cfe69737915b795a99c821694426b5c9"
)
patchfile=$here/solver/nonlinmpc-cascade.patch
stamp=$( (for f in "${files[@]}"; do echo "$f"; done; cat "$patchfile") | sha256sum | cut -c1-16)
bin=$dir/ccx-2.20-$stamp
if [ -x "$bin" ]; then echo "$bin"; exit 0; fi

need=()
for p in gfortran libarpack2-dev libspooles-dev liblapack-dev dpkg-dev curl make; do
  dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=
  [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get install -y "${need[@]}" >&2 || { $SUDO apt-get update >&2 && $SUDO apt-get install -y "${need[@]}" >&2; }
fi

mkdir -p "$dir"
work=$(mktemp -d "$dir/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
for f in "${files[@]}"; do
  set -- $f
  curl -fsSL -o "$1" "$pool/$1"
  echo "$2  $1" | sha256sum -c --quiet - || { echo "build-solver.sh: $1 does not match its SHA-256 sum" >&2; exit 1; }
done
tar xf calculix-ccx_2.20.orig.tar.bz2
tar xf calculix-ccx_2.20-1.debian.tar.xz
cd CalculiX
while read -r p; do
  [ -n "$p" ] && patch -s -p1 < "../debian/patches/$p"
done < ../debian/patches/series
patch -s -p1 < "$patchfile"
cd ccx_2.20/src
# Debian's flags for the package (debian/rules), so that the only
# difference from the packaged binary is the patch.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags="-Wall -I/usr/include/spooles -DARCH=\"Linux\" -DSPOOLES -DARPACK -DMATRIXSTORAGE -DUSE_MT=1 \
$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get LDFLAGS)"
fflags="-fallow-argument-mismatch $(dpkg-buildflags --get FFLAGS)"
make -s -j"$(nproc)" CFLAGS="$cflags" FFLAGS="$fflags" ccx_2.20 >&2 2>"$work/build.log" ||
  { tail -30 "$work/build.log" >&2; echo "build-solver.sh: the solver's build failed" >&2; exit 1; }
cp ccx_2.20 "$bin.tmp"
mv "$bin.tmp" "$bin"
echo "$bin"
