#!/usr/bin/env bash
# Installs the missing Debian packages and builds the project into ./build.
# Sourced by run.sh and test.sh. With TARVIL_FUZZ=1 the fuzzing packages are
# installed too, with TARVIL_DESKTOP=1 the desktop's spreadsheet application
# (run.sh); --packages-only stops before the build.
# A line "a|b" of a list is there when either package is; the first is installed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# The packages of the lists that are missing, into `missing`.
missing_of() {
  missing=()
  local line alt found
  while read -r line; do
    [ -z "$line" ] && continue
    found=0
    IFS='|' read -ra alts <<<"$line"
    for alt in "${alts[@]}"; do
      installed "$alt" && found=1 && break
    done
    [ $found = 0 ] && missing+=("${alts[0]}")
  done < <(cat "$@")
  return 0
}

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
updated=0
install() {
  echo "Installing: $*"
  [ $updated = 1 ] || "${sudo_cmd[@]}" apt-get update -qq
  updated=1
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$@"
}

# The desktop's Calc replaces the headless one and converts as well; its
# recommendations (media players and the like) are left out.
if [ "${TARVIL_DESKTOP:-0}" = 1 ]; then
  missing_of "$root/scripts/debian-desktop-packages.txt"
  [ ${#missing[@]} -gt 0 ] && install --no-install-recommends "${missing[@]}"
fi

lists=("$root/scripts/debian-packages.txt")
[ "${TARVIL_FUZZ:-0}" = 1 ] && lists+=("$root/scripts/debian-fuzz-packages.txt")
missing_of "${lists[@]}"
[ ${#missing[@]} -gt 0 ] && install "${missing[@]}"

[ "${1:-}" = --packages-only ] && exit 0

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build" -G Ninja "${launcher[@]}" >/dev/null
cmake --build "$root/build" -j "${TARVIL_JOBS:-$(nproc)}"
