#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into ./build-fuzz and
# runs each for SECONDS (default 60), starting from its seed corpus:
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# New inputs go to build-fuzz/corpus/<target>; a finding is left as
# build-fuzz/crash-* and ends the script with a failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(codec numbers tree_keys recipe_adding)

TARVIL_FUZZ=1 "$root/scripts/setup.sh" --packages-only
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTARVIL_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$root/build-fuzz" -j "${TARVIL_JOBS:-$(nproc)}" \
  --target $(printf 'fuzz_%s ' "${targets[@]}")

cd "$root/build-fuzz"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
  mkdir -p "corpus/$t"
  echo "== fuzz_$t for ${seconds}s"
  if ! "./tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
       -print_final_stats=1 "corpus/$t" "$root/tests/fuzz/corpus/$t"; then
    status=1
  fi
done
exit $status
