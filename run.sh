#!/usr/bin/env bash
# Installs what is missing (the desktop's spreadsheet application too), builds,
# creates the sample bases when absent and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
TARVIL_DESKTOP=1 "$root/scripts/setup.sh"

bases="$root/VL_Bases"
if [ ! -d "$bases" ]; then
  "$root/build/tools/tarvil-sample" "$bases"
fi
# the workbook templates, where missing (also in bases made before them)
"$root/build/templates/tarvil-templates" "$bases/Шаблоны"
exec "$root/build/src/app/tarvil" "/DIR:$bases" "$@"
