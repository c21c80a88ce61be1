#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each.
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS
# Seeds come from tests/fuzz/corpus/<target>/ and stay untouched; what the
# fuzzer finds goes to BUILD_DIR/corpus/<target>/, crashes to BUILD_DIR/artifacts/.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/artifacts"
status=0
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  work="$build/corpus/$name"
  seeds="$root/tests/fuzz/corpus/$name"
  mkdir -p "$work" "$seeds"
  echo "== $name: ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$name-" "$work" "$seeds" > "$build/$name.log" 2>&1; then
    echo "$name FAILED, see $build/$name.log"; tail -n 40 "$build/$name.log"; status=1
  else
    grep -E '^stat::number_of_executed_units|^Done' "$build/$name.log" | tr '\n' ' '; echo
  fi
done
exit $status
