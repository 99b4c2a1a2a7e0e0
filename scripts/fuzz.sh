#!/usr/bin/env bash
# Builds the fuzz targets of the data-file readers (fuzz/) with clang,
# libFuzzer, ASan and UBSan, and runs each for the given number of seconds
# on a corpus seeded from the test fixtures.
#   scripts/fuzz.sh SECONDS [TARGET...]     (all targets when none named)
# Corpora grow in build-fuzz/corpus/<target>; crashes land in
# build-fuzz/findings/<target>. Exits non-zero when a target failed.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:?usage: fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(record lists cards ledger phasesletters studio invoicenumbers tips)

bash "$repo/scripts/setup.sh" fuzz
build=$repo/build-fuzz
CXX=clang++-14 cmake -S "$repo/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_LOGGING_RULES='*=false'
status=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  # Seeds: every fixture data file (small enough), the shipped tips file
  # and the regressions.
  find "$repo/tests/fixtures" -type f -size -64k ! -name '*.xsd' ! -name '*.xml' \
    -exec cp -n -t "$corpus" {} + 2>/dev/null || true
  cp -n "$repo/data/Gestrum-suggerimenti.TXT" "$corpus/" 2>/dev/null || true
  echo "== fuzz_$target for ${seconds}s"
  if ! "$build/fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=1024 -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1 \
       2>"$build/fuzz_$target.log"; then
    echo "fuzz_$target FAILED: see $build/fuzz_$target.log and $findings"
    status=1
  fi
  grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' "$build/fuzz_$target.log" || true
  # The in-memory folders the target's processes wrote their inputs to.
  rm -rf /dev/shm/gestrum-fuzz-* 2>/dev/null || true
done
exit $status
