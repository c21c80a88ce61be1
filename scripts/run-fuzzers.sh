#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each.
#   scripts/run-fuzzers.sh [--fresh] BUILD_DIR SECONDS [TARGET...]
# Without TARGET names, every fuzz_* executable of the build runs.
# Seeds come from tests/fuzz/corpus/<target>/ and stay untouched; what the
# fuzzer finds goes to BUILD_DIR/corpus/<target>/, crashes to BUILD_DIR/artifacts/.
# With --fresh the run starts from the seeds alone, in an emptied
# BUILD_DIR/corpus-fresh/<target>/: a short run then takes the same time
# however much earlier runs have found.
# The status is 1 when any target failed (a crash, a broken property, a hang).
set -euo pipefail
corpus=corpus
if [ "${1:-}" = --fresh ]; then corpus=corpus-fresh; shift; fi
build=${1:?build folder}
seconds=${2:-60}
shift $(( $# < 2 ? $# : 2 ))
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/artifacts"

targets=()
if [ $# -gt 0 ]; then
  for name in "$@"; do targets+=("$build/tests/fuzz/$name"); done
else
  for target in "$build"/tests/fuzz/fuzz_*; do targets+=("$target"); done
fi

status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  if [ ! -x "$target" ]; then echo "$name: no such fuzz target in $build"; status=1; continue; fi
  work="$build/$corpus/$name"
  seeds="$root/tests/fuzz/corpus/$name"
  [ "$corpus" = corpus ] || rm -rf "$work"
  mkdir -p "$work"
  [ -d "$seeds" ] || { echo "$name: no seed corpus in $seeds"; status=1; continue; }
  echo "== $name: ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name-" "$work" "$seeds" > "$build/$name.log" 2>&1; then
    echo "$name FAILED, see $build/$name.log"; tail -n 40 "$build/$name.log"; status=1
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log")
    echo "   $runs runs, corpus $(find "$work" -type f | wc -l) files in $work ($(du -sh "$work" | cut -f1))"
  fi
done
exit $status
