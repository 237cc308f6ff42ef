#!/usr/bin/env bash
# One command for everything: installs what is missing, builds, and runs
# every test: C++ normally and under ASan+UBSan, the Python suites against
# the normal module and against the module built with the sanitizers, then
# short fuzz runs. Every suite named here must exist; none is skipped.
#
# The Python suites run across all cores (pytest-xdist, one emulated server
# per worker); the tests marked `serial` run after them, alone. Each phase
# prints its elapsed time, and the end a table of all phases and the total.
#
#   JOBS        build and test parallelism (default: the cores available)
#   PY_WORKERS  Python test workers (default: JOBS)
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS="${JOBS:-$(nproc)}"
PY_WORKERS="${PY_WORKERS:-$JOBS}"
PY=/usr/bin/python3
PY_SUITES=(tools/emulator/tests python/tests)
RESULTS="$PWD/build-results"

# -- phase timing --------------------------------------------------------------
now_ms() { echo $(($(date +%s%N) / 1000000)); }
seconds() { printf '%d.%d' $(($1 / 1000)) $(($1 % 1000 / 100)); }
START_MS=$(now_ms)
PHASES=()

summary() {
  local rc=$?
  echo "== elapsed time per phase"
  local line
  for line in "${PHASES[@]}"; do echo "   $line"; done
  printf '   %-44s %8s s\n' "total" "$(seconds $(($(now_ms) - START_MS)))"
  [ "$rc" -eq 0 ] || echo "== FAILED (exit $rc)"
}
trap summary EXIT

# phase NAME COMMAND...: runs the command as one timed phase.
phase() {
  local name="$1"; shift
  echo "== $name"
  local start; start=$(now_ms)
  local rc=0
  "$@" || rc=$?
  local spent=$(($(now_ms) - start))
  PHASES+=("$(printf '%-44s %8s s' "$name" "$(seconds "$spent")")")
  echo "== $name: $(seconds "$spent") s"
  return "$rc"
}

# -- the phases ----------------------------------------------------------------
build() {  # build DIR CMAKE_ARGS...
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null && ninja -C "$dir" -j "$JOBS"
}

# pytest_run NAME BUILD_DIR SUITES...: the parallel pass, then the serial one,
# with the environment in PY_ENV (the sanitizer runtimes and their options).
PY_ENV=()
# (Functions run by `phase` run without errexit: each step's status is kept.)
pytest_run() {
  local name="$1" build="$2" rc=0; shift 2
  env "${PY_ENV[@]}" LW_BUILD_DIR="$build" "$PY" -m pytest -q -p no:cacheprovider \
    -n "$PY_WORKERS" -m "not serial" --junitxml="$RESULTS/$name-parallel.xml" "$@" || rc=$?
  env "${PY_ENV[@]}" LW_BUILD_DIR="$build" "$PY" -m pytest -q -p no:cacheprovider \
    -m serial --junitxml="$RESULTS/$name-serial.xml" "$@" || rc=$?
  return "$rc"
}

rm -rf "$RESULTS"
mkdir -p "$RESULTS"

phase "set-up" bash scripts/setup.sh

phase "build (release with debug info)" build build -DCMAKE_BUILD_TYPE=RelWithDebInfo

phase "C++ tests" ctest --test-dir build --output-on-failure -j "$JOBS" \
  --output-junit "$RESULTS/ctest.xml"

phase "Python tests" pytest_run python "$PWD/build" "${PY_SUITES[@]}"

phase "build (AddressSanitizer + UndefinedBehaviorSanitizer)" build build-asan \
  -DCMAKE_BUILD_TYPE=Debug -DLW_SANITIZE=ON -DLW_BUILD_BENCH=OFF -DLW_BUILD_PYTHON=ON

phase "C++ tests under sanitizers" env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS" --output-junit "$RESULTS/ctest-asan.xml"

# The interpreter is not built with the sanitizers: their runtimes are loaded
# first, and leak detection stays off (the interpreter keeps much of what it
# allocates until exit, by design). Everything else aborts the run.
PY_ENV=(
  LD_PRELOAD="$(g++ -print-file-name=libasan.so):$(g++ -print-file-name=libubsan.so)"
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
)
phase "Python tests under sanitizers" pytest_run python-asan "$PWD/build-asan" python/tests
PY_ENV=()

phase "fuzzing (short runs)" env FUZZ_SECONDS="${FUZZ_SECONDS:-30}" bash scripts/fuzz.sh

# One line over every runner above: their test cases, counted from their
# reports (the Python runs are two passes each).
"$PY" - "$RESULTS" <<'EOF'
import glob, sys
import xml.etree.ElementTree as ET
tests = failed = skipped = 0
for path in sorted(glob.glob(sys.argv[1] + '/*.xml')):
    root = ET.parse(path).getroot()
    for suite in ([root] if root.tag == 'testsuite' else root.iter('testsuite')):
        tests += int(suite.get('tests', 0))
        failed += int(suite.get('failures', 0)) + int(suite.get('errors', 0))
        skipped += int(suite.get('skipped', suite.get('disabled', 0)) or 0)
print('all suites: %d passed, %d failed, %d skipped' % (tests - failed - skipped, failed, skipped))
EOF
