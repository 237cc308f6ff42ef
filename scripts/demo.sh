#!/usr/bin/env bash
# The demo: installs what is missing, builds the module in build/ (as
# scripts/test.sh does), starts the emulated traffic server on 127.0.0.1 and
# runs the examples against it: server_info.py, frame_blast.py,
# http_exchange.py, dhcp_ping.py, multicast.py and pppoe.py; then the
# emulated relay server and relay_roamlets.py against it.
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS="${JOBS:-$(nproc)}"
PY=/usr/bin/python3

bash scripts/setup.sh

echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
log="$(mktemp)"
if ! ninja -C build -j "$JOBS" _loadweaver >"$log" 2>&1; then
  cat "$log"
  rm -f "$log"
  exit 1
fi
rm -f "$log"

# The emulator reports its ports on its first line of output; it ends when
# this script does (it watches its parent), or after two minutes at most.
ports="$(mktemp)"
PYTHONPATH=tools/emulator "$PY" -m lwemu --time-limit 120 >"$ports" &
emulator=$!
stop_emulator() {
  kill "$emulator" 2>/dev/null || true
  wait "$emulator" 2>/dev/null || true
  rm -f "$ports"
}
trap stop_emulator EXIT

for _ in $(seq 150); do
  [ -s "$ports" ] && break
  sleep 0.1
done
port="$("$PY" -c 'import json, sys; print(json.loads(open(sys.argv[1]).readline())["port"])' "$ports")"

echo "== examples/server_info.py 127.0.0.1 $port"
PYTHONPATH=build/python "$PY" examples/server_info.py 127.0.0.1 "$port"

echo "== examples/frame_blast.py 127.0.0.1 $port"
PYTHONPATH=build/python "$PY" examples/frame_blast.py 127.0.0.1 "$port"

echo "== examples/http_exchange.py 127.0.0.1 $port"
PYTHONPATH=build/python "$PY" examples/http_exchange.py 127.0.0.1 "$port"

echo "== examples/dhcp_ping.py 127.0.0.1 $port"
PYTHONPATH=build/python "$PY" examples/dhcp_ping.py 127.0.0.1 "$port"

echo "== examples/multicast.py 127.0.0.1 $port"
PYTHONPATH=build/python "$PY" examples/multicast.py 127.0.0.1 "$port"

echo "== examples/pppoe.py 127.0.0.1 $port"
PYTHONPATH=build/python "$PY" examples/pppoe.py 127.0.0.1 "$port"

# The relay examples run against the emulator's relay profile, a process of
# its own.
relay_ports="$(mktemp)"
PYTHONPATH=tools/emulator "$PY" -m lwemu --profile relay --time-limit 120 >"$relay_ports" &
relay_emulator=$!
stop_relay_emulator() {
  kill "$relay_emulator" 2>/dev/null || true
  wait "$relay_emulator" 2>/dev/null || true
  rm -f "$relay_ports"
  stop_emulator
}
trap stop_relay_emulator EXIT
for _ in $(seq 150); do
  [ -s "$relay_ports" ] && break
  sleep 0.1
done
relay_port="$("$PY" -c 'import json, sys; print(json.loads(open(sys.argv[1]).readline())["port"])' "$relay_ports")"

echo "== examples/relay_roamlets.py 127.0.0.1 $relay_port"
PYTHONPATH=build/python "$PY" examples/relay_roamlets.py 127.0.0.1 "$relay_port"
