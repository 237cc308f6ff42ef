"""The PPPoE example of the README's demo, run as a user would run it,
against the emulated server: its output, and a password that never shows."""

import os
import subprocess
import sys

from buildpaths import MODULE_DIR, REPO

PPPOE = """PPPoE on trunk-1-1
  state:        SessionActive
  session:      1
  address:      10.0.0.100
  peer address: 10.0.0.1
Description
  PPPoEClient: {
    ServiceName: (empty)
    Status: SessionActive
    PPP: {
      PAP: {
        Password: ********
        PeerID: demo-user
      }
      IPv4CP: {
        IPAddress: 10.0.0.100
        RemoteIPAddress: 10.0.0.1
      }
    }
  }
After terminate: Terminated
"""


def test_pppoe_example(emulator):
    env = dict(os.environ, PYTHONPATH=MODULE_DIR, LW_PPP_PASSWORD="not-for-print-31337")
    proc = subprocess.run([sys.executable, os.path.join(REPO, "examples", "pppoe.py"), "127.0.0.1",
                           str(emulator.port)], env=env, capture_output=True, text=True, timeout=60)
    assert proc.returncode == 0, proc.stderr
    assert proc.stderr == ""
    assert proc.stdout == PPPOE
    [config] = emulator.journal("PPP.PAP.SetConfig")
    assert [list(a) for a in config.args.items[1:]] == [[b"demo-user"], [b"not-for-print-31337"]]
    assert [r.command for r in emulator.journal() if r.command.startswith("PPP.IPv4CP.Set")] == [
        "PPP.IPv4CP.SetLocalIPAddressPeerProvided"]
