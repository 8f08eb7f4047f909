#!/usr/bin/env bash
# Installs the missing Debian packages and builds the project into ./build.
# Sourced by run.sh and test.sh. With TARVIL_FUZZ=1 the fuzzing packages are
# installed too; --packages-only stops before the build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

lists=("$root/scripts/debian-packages.txt")
[ "${TARVIL_FUZZ:-0}" = 1 ] && lists+=("$root/scripts/debian-fuzz-packages.txt")
missing=()
while read -r pkg; do
  [ -z "$pkg" ] && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done < <(cat "${lists[@]}")

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

[ "${1:-}" = --packages-only ] && exit 0

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build" -G Ninja "${launcher[@]}" >/dev/null
cmake --build "$root/build" -j "${TARVIL_JOBS:-$(nproc)}"
