#!/usr/bin/env bash
# One command for everything: installs what is missing, builds, and runs
# every test: C++ normally and under ASan+UBSan, the Python suites against
# the normal module and against the module built with the sanitizers, then
# short fuzz runs. Every suite named here must exist; none is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS="${JOBS:-$(nproc)}"
PY=/usr/bin/python3
PY_SUITES=(tools/emulator/tests python/tests)

bash scripts/setup.sh

echo "== build (release with debug info)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j "$JOBS"

echo "== C++ tests"
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== Python tests"
LW_BUILD_DIR="$PWD/build" "$PY" -m pytest -q "${PY_SUITES[@]}"

echo "== build (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLW_SANITIZE=ON -DLW_BUILD_BENCH=OFF \
  -DLW_BUILD_PYTHON=ON >/dev/null
ninja -C build-asan -j "$JOBS"

echo "== C++ tests under sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"

# The interpreter is not built with the sanitizers: their runtimes are loaded
# first, and leak detection stays off (the interpreter keeps much of what it
# allocates until exit, by design). Everything else aborts the run.
echo "== Python tests under sanitizers"
SAN_PRELOAD="$(g++ -print-file-name=libasan.so):$(g++ -print-file-name=libubsan.so)"
LD_PRELOAD="$SAN_PRELOAD" \
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LW_BUILD_DIR="$PWD/build-asan" "$PY" -m pytest -q -p no:cacheprovider python/tests

echo "== fuzzing (short runs)"
FUZZ_SECONDS="${FUZZ_SECONDS:-30}" bash scripts/fuzz.sh
