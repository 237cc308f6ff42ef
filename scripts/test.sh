#!/usr/bin/env bash
# One command for everything: installs what is missing, builds, and runs
# every test (C++ normally and under ASan+UBSan, then the Python suites).
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS="${JOBS:-$(nproc)}"
PY=/usr/bin/python3

bash scripts/setup.sh

echo "== build (release with debug info)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j "$JOBS"

echo "== C++ tests"
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== build (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLW_SANITIZE=ON \
  -DLW_BUILD_BENCH=OFF -DLW_BUILD_PYTHON=OFF >/dev/null
ninja -C build-asan -j "$JOBS"

echo "== C++ tests under sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"

pytest_dirs=()
for d in tools/emulator/tests python/tests; do
  [ -d "$d" ] && pytest_dirs+=("$d")
done
if [ ${#pytest_dirs[@]} -gt 0 ]; then
  echo "== Python tests"
  LW_BUILD_DIR="$PWD/build" "$PY" -m pytest -q "${pytest_dirs[@]}"
fi

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzzing (short runs)"
  FUZZ_SECONDS="${FUZZ_SECONDS:-30}" bash scripts/fuzz.sh
fi
