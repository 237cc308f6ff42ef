#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs each target for a
# bounded time, all three side by side. Exits non-zero when any target finds
# a crash, a leak, an out-of-memory or a time-out; the input that did it is
# kept and its path printed.
#
#   FUZZ_SECONDS   seconds per target (default 30)
#   FUZZ_TARGETS   which targets (default "frame tree reply")
#   FUZZ_WORKDIR   where the working corpus and findings go; kept afterwards.
#                  Default: a fresh temporary directory, removed when the run
#                  finds nothing.
#
# Replay one input:  build-fuzz/<target>_fuzzer <file>
set -euo pipefail
cd "$(dirname "$0")/.."

FUZZ_SECONDS="${FUZZ_SECONDS:-30}"
FUZZ_TARGETS="${FUZZ_TARGETS:-frame tree reply}"
JOBS="${JOBS:-$(nproc)}"
BUILD=build-fuzz

# Largest input per target. A compressed frame body inflates up to about
# 1000 times, and a decoded body of tiny strings takes far more memory than
# its bytes, so frames stay small enough to remain under the memory limit.
max_len() {
  case "$1" in
    frame) echo 8192 ;;
    *) echo 4096 ;;
  esac
}

echo "-- building fuzz targets in $BUILD"
CC=clang-14 CXX=clang++-14 cmake -S fuzz -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$BUILD" -j "$JOBS" >/dev/null

if [ -n "${FUZZ_WORKDIR:-}" ]; then
  work="$FUZZ_WORKDIR"
  keep=1
else
  work="$(mktemp -d "${TMPDIR:-/tmp}/loadweaver-fuzz.XXXXXX")"
  keep=0
fi
mkdir -p "$work"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

for t in $FUZZ_TARGETS; do
  [ -x "$BUILD/${t}_fuzzer" ] || { echo "no such fuzz target: $t" >&2; exit 2; }
done

declare -A pids
for t in $FUZZ_TARGETS; do
  mkdir -p "$work/corpus/$t" "$work/findings/$t"
  args=(
    -max_total_time="$FUZZ_SECONDS"
    -max_len="$(max_len "$t")"
    -rss_limit_mb=2048
    -timeout=25
    -print_final_stats=1
    -artifact_prefix="$work/findings/$t/"
  )
  [ -f "fuzz/$t.dict" ] && args+=(-dict="fuzz/$t.dict")
  echo "-- fuzzing $t for ${FUZZ_SECONDS}s (log: $work/$t.log)"
  "$BUILD/${t}_fuzzer" "${args[@]}" "$work/corpus/$t" "fuzz/seeds/$t" >"$work/$t.log" 2>&1 &
  pids[$t]=$!
done

failed=0
for t in $FUZZ_TARGETS; do
  rc=0
  wait "${pids[$t]}" || rc=$?
  # crash-, leak-, oom- and timeout- files; a slow-unit- file is only a note.
  findings=$(find "$work/findings/$t" -type f ! -name 'slow-unit-*' | sort)
  # e.g. "cov: 481 ft: 2372 corp: 296/67Kb ... exec/s: 26756 rss: 551Mb"
  stats=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$t.log" | tail -n 1 | sed -E 's/^#([0-9]+)[[:space:]]+DONE +/runs: \1 /' || true)
  if [ "$rc" -ne 0 ] || [ -n "$findings" ]; then
    failed=1
    echo "FAIL $t (exit $rc)"
    tail -n 60 "$work/$t.log"
    for f in $findings; do
      echo "   finding: $f"
      od -An -tx1 -v "$f" | head -n 8
    done
  else
    echo "ok   $t: $stats"
  fi
done

if [ "$failed" -ne 0 ]; then
  echo "fuzzing found faults; corpus, logs and findings kept in $work" >&2
  exit 1
fi
if [ "$keep" -eq 0 ]; then
  rm -rf "$work"
fi
echo "fuzzing: no faults found"
