"""The example scripts of the README's demo, run as a user would run them,
against the emulated server."""

import os
import subprocess
import sys

from buildpaths import MODULE_DIR, REPO


def test_server_info_example(emulator):
    env = dict(os.environ, PYTHONPATH=MODULE_DIR)
    proc = subprocess.run([sys.executable, os.path.join(REPO, "examples", "server_info.py"), "127.0.0.1",
                           str(emulator.port)], env=env, capture_output=True, text=True, timeout=60)
    assert proc.returncode == 0, proc.stderr
    assert proc.stderr == ""
    lines = proc.stdout.splitlines()
    for heading in ("Service", "Physical interfaces", "Interfaces to create ports on", "Users"):
        assert heading in lines
    assert "  version:    2.10.1" in lines
    assert sum(line.startswith("  trunk-1-") for line in lines) == 4
    # The example's own port on the first interface shows its user there.
    configured = lines.index("Port on trunk-1-1: 198.51.100.2 / 255.255.255.0")
    users = lines[lines.index("Users") + 1:configured]
    assert len(users) == 1 and users[0].endswith(" on trunk-1-1")
    # Its configured port: the description shows both layers, then the
    # capabilities, booleans first, the VLAN stacking depth last.
    description = lines[configured + 1:lines.index("Capabilities")]
    for line in ("      MAC: 02:00:5e:10:00:01", "      IP: 198.51.100.2", "      Netmask: 255.255.255.0"):
        assert line in description
    capabilities = lines[lines.index("Capabilities") + 1:]
    assert capabilities[0].split() == ["IPv4", "True"]
    assert capabilities[-1].split() == ["Vlan.Stacking", "4"]


def test_server_info_example_reports_an_unreachable_server():
    import socket

    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        port = s.getsockname()[1]
    env = dict(os.environ, PYTHONPATH=MODULE_DIR)
    proc = subprocess.run([sys.executable, os.path.join(REPO, "examples", "server_info.py"), "127.0.0.1",
                           str(port)], env=env, capture_output=True, text=True, timeout=60)
    assert proc.returncode == 1
    assert proc.stderr.strip() == ("Cannot add 127.0.0.1: Failed to connect with the Loadweaver server: "
                                   "127.0.0.1:%d" % port)


FRAME_BLAST = """\
Stream on trunk-1-1 to trunk-1-2: 200 frames, one every 1.00 ms
  status when done: Inactive
Transmit counters
  packets:      200
  bytes:        12000
  frame sizes:  60 .. 60
  first..last:  199.00 ms
  interval:     1000.00 ms
Latest interval sample
  packets:      200
  bytes:        12000
  frame sizes:  60 .. 60
  first..last:  199.00 ms
  interval:     1000.00 ms
Received on trunk-1-2
  unicast:      200 packets, 12000 bytes (12800 with CRC)
  broadcast:    0 packets, 0 bytes (0 with CRC)
  all:          200 packets, 12000 bytes (12800 with CRC)
Trigger counters
  packets:      200
  bytes:        12000
  frame sizes:  60 .. 60
  first..last:  199.00 ms
  interval:     1000.00 ms
Latest trigger interval sample
  packets:      200
  bytes:        12000
  frame sizes:  60 .. 60
  first..last:  199.00 ms
  interval:     1000.00 ms
Latency
  packets:      200 valid of 200
  min/avg/max:  10.0 us / 10.0 us / 10.0 us
Capture on the second port
  frames:       200
  first frame:  02005e10000202005e10000108004500002e0000000040112655c6336401c63364020fa00fa1001a0000000000000000000000000000000000000000
  capture.pcap: 15224 bytes
Tunnel to echo port 7
  sent:         hello through the tunnel
  echoed:       hello through the tunnel
"""


def test_frame_blast_example(emulator):
    env = dict(os.environ, PYTHONPATH=MODULE_DIR)
    proc = subprocess.run([sys.executable, os.path.join(REPO, "examples", "frame_blast.py"), "127.0.0.1",
                           str(emulator.port)], env=env, capture_output=True, text=True, timeout=60)
    assert proc.returncode == 0, proc.stderr
    assert proc.stderr == ""
    assert proc.stdout == FRAME_BLAST
    # The one frame, from the first port's address to the second's, sent 200 times.
    [start] = emulator.journal("ScheduleGroup.Start")
    # The receive side: one read of each analyser's snapshot, the trigger's
    # history read when it was made and once more at the end.
    assert len(emulator.journal("Trigger.GetCounters")) == len(emulator.journal("Latency.Basic.GetCounters")) == 1
    assert len(emulator.journal("Trigger.GetHistoryCounters")) == 2
    [frame] = emulator.journal("Frame.SetBytes")
    [data] = frame.args.items[1].items
    assert len(data) == 60 and data[:12] == bytes.fromhex("02005e100002" "02005e100001")
    # One capture, started before the run and stopped after it: its frames
    # are the one frame's bytes, saved as a pcap file of 24 header bytes and
    # 16 + 60 per frame (checked in the output).
    assert len(emulator.journal("Capture.Add")) == 1
    assert len(emulator.journal("Capture.Start")) == len(emulator.journal("Capture.Stop")) == 1
    # The tunnel's one socket went to the echo endpoint and was destroyed.
    [remote] = emulator.journal("TCP.Socket.SetRemotePort")
    assert remote.args.items[1].items == (7,)
    assert len(emulator.journal("TCP.Socket.Destroy")) == 1
    assert emulator.objects("Stream") == [] and emulator.objects("Port") == []
    assert emulator.objects("Capture") == [] and emulator.objects("TCPSocket") == []


HTTP_EXCHANGE = """\
HTTP client on trunk-1-1 to 198.51.100.2:80: GET 1000000 bytes
  finished:     yes
  status:       Finished
HTTP server on trunk-1-2 port 80
  client:       lwemu-server/client-{client} (this client)
Client side
  role:         Client
  request:      GET by size, 1000000 bytes
  status:       Finished
  error:        none
Server side
  role:         Server
  request:      GET by size, 1000000 bytes
  status:       Finished
  error:        none
Session counters (client side)
  received:     1000084 bytes (84 header, 1000000 payload)
  sent:         64 bytes
  speed:        1000.1 Mbit/s
  latency:      1000.0 us
Capture
  captured:     1000084 bytes
  saved:        1000084 bytes
  first line:   HTTP/1.1 200 OK
TCP connection of the client
  state:        TIME_WAIT
  segment size: 1460 bytes
  algorithm:    newreno
  segments:     3 sent, 687 received
  round trip:   200.0 us on average
  retransmits:  0
Latest closed TCP interval sample
  segments:     3 sent, 687 received
  payload:      1000000 bytes received
  state:        TIME_WAIT
Multi-session flow on trunk-1-1 to 198.51.100.2:8080: 4 requests at a time for 2 s
  connections:  804 attempted, 804 established
  sessions:     800 finished
  speed:        320.3 Mbit/s
  history:      2 cumulative, 2 interval samples
"""


def test_http_exchange_example(emulator):
    # The emulator's clock stands still but where the test moves it: past
    # the GET once it has started, then through the flow, created and
    # started at one reading, to half a second after its two seconds. Its
    # history then holds the two samples closed meanwhile; the example
    # waits with the library's own polling, as against real equipment.
    emulator.advance(ns=0)
    env = dict(os.environ, PYTHONPATH=MODULE_DIR)
    with subprocess.Popen([sys.executable, os.path.join(REPO, "examples", "http_exchange.py"), "127.0.0.1",
                           str(emulator.port)], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True) as proc:
        try:
            emulator.wait_requests(1, "HTTP.Client.StartRequest", sender=proc)
            emulator.advance(seconds=1)
            emulator.wait_requests(1, "HTTP.MultiClient.Start", sender=proc)
            emulator.advance(seconds=2.5)
            stdout, stderr = proc.communicate(timeout=60)
        except BaseException:
            proc.kill()
            print("the example's output:", *proc.communicate(), sep="\n")
            raise
    assert proc.returncode == 0, stderr
    assert stderr == ""
    [key] = [line.split()[1] for line in stdout.splitlines() if line.startswith("  client:")]
    number = key.rsplit("-", 1)[1]
    assert number.isdigit()
    assert stdout == HTTP_EXCHANGE.format(client=number)
    # One capturing GET of 1 MB; the server and both session informations
    # went with the ports.
    [method] = emulator.journal("HTTP.Client.SetMethod")
    assert method.args.items[1].items == (b"GET",)
    assert len(emulator.journal("HTTP.Client.GetCapture")) == 1
    assert emulator.objects("HTTPClient") == [] and emulator.objects("HTTPSessionInfo") == []


MULTICAST = """\
IGMPv2 session for 232.1.1.2, version 2: joined
IGMPv3 session for 232.1.1.1, version 3
  sources:      198.51.100.10, 198.51.100.11
MLDv2 session for ff3e:0000:0000:0000:0000:0000:8000:0001, version 2
  sources:      2001:db8::10, 2001:db8::11
IGMPv2 session counters
  transmitted:  1 messages, 1 version 2 reports
  received:     0 messages, 0 queries
IGMPv3 session counters
  transmitted:  1 messages, 1 version 3 reports
  received:     0 messages, 0 queries
MLDv2 session counters
  transmitted:  1 messages, 1 version 2 reports
  received:     0 messages, 0 queries
"""


def example_output(name, emulator):
    """What examples/<name> prints against the emulator; it must succeed
    without a word on stderr."""
    proc = subprocess.run([sys.executable, os.path.join(REPO, "examples", name), "127.0.0.1", str(emulator.port)],
                          env=dict(os.environ, PYTHONPATH=MODULE_DIR), capture_output=True, text=True, timeout=60)
    assert (proc.returncode, proc.stderr) == (0, ""), proc.stderr
    return proc.stdout


def test_multicast_example(emulator):
    assert example_output("multicast.py", emulator) == MULTICAST
    assert len(emulator.journal("IGMP.Join")) == 1
    # Both listens include their two sources (filter mode 1).
    for command in ("IGMP.IPMulticastListen", "MLD.IPv6MulticastListen"):
        [listen] = emulator.journal(command)
        assert listen.args.items[1].items == (1,)
        assert len(listen.args.items[2].items) == 2
    # The refresh: one batched read per family, the IGMP one carrying both
    # sessions' counter objects; each counter object read singly only when
    # it was made.
    [igmp] = emulator.journal("IGMP.SessionInfo.GetCumulativeSnapshot/Batch")
    [mld] = emulator.journal("MLD.SessionInfo.GetCumulativeSnapshot/Batch")
    assert len(igmp.args.items[0].items) == 2 and len(mld.args.items[0].items) == 1
    assert len(emulator.journal("IGMP.SessionInfo.GetCumulativeSnapshot")) == 2
    assert len(emulator.journal("MLD.SessionInfo.GetCumulativeSnapshot")) == 1
    for cls in ("IGMP", "IGMPSession", "IGMPSessionInfo", "MLD", "MLDSession", "MLDSessionInfo", "Port"):
        assert emulator.objects(cls) == [], cls
