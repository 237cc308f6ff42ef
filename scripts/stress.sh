#!/usr/bin/env bash
# Hunts intermittent failures under load, on builds scripts/test.sh has made
# (build/ and build-asan/). Not part of the test run: it takes long.
#
#   scripts/stress.sh rounds [N]   ctest -j 16 N times per build (default 5),
#                                  then the Python suites with 16 workers
#                                  N-2 times per build (at least 1)
#   scripts/stress.sh threads R [BINARY [FILTER]]
#                                  each C++ test executable (or BINARY, with
#                                  its gtest FILTER) in 16 processes side by
#                                  side, R repetitions each, under ASan+UBSan
#
# Every run's output is kept in build-stress/; one line per run says what
# failed.
set -uo pipefail
cd "$(dirname "$0")/.."

OUT="$PWD/build-stress"
mkdir -p "$OUT"
PY=/usr/bin/python3
SAN_OPTIONS=(ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
             UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
PY_SAN=(LD_PRELOAD="$(g++ -print-file-name=libasan.so):$(g++ -print-file-name=libubsan.so)"
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)

rounds() {
  local n="${1:-5}" b r log
  for b in build build-asan; do
    for r in $(seq 1 "$n"); do
      log="$OUT/ctest-$b-$r.log"
      env "${SAN_OPTIONS[@]}" ctest --test-dir "$b" -j 16 >"$log" 2>&1
      echo "ctest $b round $r: $(grep -E 'tests passed' "$log")" \
        "$(grep -A30 'The following tests FAILED' "$log" | grep -E '^\s+[0-9]+ - ' | tr '\n' ' ')"
    done
  done
  local py=$((n > 2 ? n - 2 : 1)) envs suites
  for b in build build-asan; do
    for r in $(seq 1 "$py"); do
      log="$OUT/pytest-$b-$r.log"
      if [ "$b" = build-asan ]; then envs=("${PY_SAN[@]}"); else envs=(); fi
      suites=(python/tests)
      [ "$b" = build ] && suites=(tools/emulator/tests python/tests)
      env "${envs[@]}" LW_BUILD_DIR="$PWD/$b" "$PY" -m pytest -q -p no:cacheprovider -n 16 -m "not serial" \
        "${suites[@]}" >"$log" 2>&1
      echo "pytest $b round $r: $(tail -1 "$log") $(grep -E '^(FAILED|ERROR)' "$log" | tr '\n' ' ')"
    done
  done
}

# side_by_side BINARY FILTER R: 16 processes of BINARY, R repetitions each.
side_by_side() {
  local bin="$1" filter="$2" reps="$3" tag i failed=0
  tag="threads-$(basename "$bin")"
  for i in $(seq 1 16); do
    (env "${SAN_OPTIONS[@]}" "$bin" --gtest_filter="$filter" --gtest_repeat="$reps" --gtest_brief=1 \
       >"$OUT/$tag-$i.log" 2>&1; echo $? >"$OUT/$tag-$i.rc") &
  done
  wait
  for i in $(seq 1 16); do [ "$(cat "$OUT/$tag-$i.rc")" = 0 ] || failed=$((failed + 1)); done
  echo "$(basename "$bin"): 16 processes x $reps: $failed failed" \
    "$(cat "$OUT/$tag"-*.log | grep -a 'FAILED  \]' | sed -E 's/ \([0-9]+ ms\)//' | sort | uniq -c | tr '\n' ' ')"
}

threads() {
  local reps="${1:?repetitions}" bin
  if [ -n "${2:-}" ]; then
    side_by_side "$2" "${3:-*}" "$reps"
    return
  fi
  for bin in $(find build-asan -type f -name '*_tests' -perm -u+x | sort); do
    side_by_side "$bin" '*' "$reps"
  done
}

case "${1:-}" in
  rounds) shift; rounds "$@" ;;
  threads) shift; threads "$@" ;;
  *) sed -n '2,15p' "$0"; exit 2 ;;
esac
