#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
cd "$root/build"
export QT_QPA_PLATFORM=offscreen
set +e
ctest --output-on-failure -j "${TARVIL_JOBS:-$(nproc)}"
status=$?
exit $status
