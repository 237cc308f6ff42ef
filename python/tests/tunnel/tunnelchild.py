"""Pieces of the child scripts that the tunnel tests run: code, put together
by the tests into one script for a child interpreter (which imports json
and socket)."""

import json


def journal_wait(control_port, command, count):
    """Code that blocks until the emulator (its control port given) has
    received `count` requests of `command`: a background thread's progress
    read from the journal, not from a clock."""
    request = (json.dumps({"op": "wait", "command": command, "count": count}) + "\n").encode()
    return ('with socket.create_connection(("127.0.0.1", %d)) as control:\n'
            '    control.sendall(%r)\n'
            '    assert json.loads(control.makefile().readline())["ok"]\n' % (control_port, request))


# A port ("port") of the child's server ("server") with a TCP tunnel
# ("tunnel") started from a free local port ("local") to the emulator's echo
# service.
TUNNEL = """
port = server.PortCreate("trunk-1-2")
tunnel = port.TunnelTcpAdd()
with socket.socket() as probe:
    probe.bind(("127.0.0.1", 0))
    local = probe.getsockname()[1]
tunnel.LocalPortSet(local)
tunnel.RemoteAddressSet("127.0.0.1")
tunnel.RemotePortSet(7)
tunnel.Start()
"""

# The same, and a local program's connection through it ("conn").
TUNNEL_CONNECTED = TUNNEL + 'conn = socket.create_connection(("127.0.0.1", local), timeout=20)\n'
