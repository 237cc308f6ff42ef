#!/usr/bin/env python3
"""Blasts frames from one port to another: makes two ports, a stream with one
UDP frame on the first, addressed to the second; runs the stream for a fixed
number of frames through a schedule group and prints its transmit counters,
its runtime status, the latest interval sample of its history and what the
second port received (unicast, broadcast and both together); on the second
port a basic trigger and a basic latency analyser (reading the time stamp the
frame carries) count what arrived: the trigger's counters and latest interval
sample, the latency's minimum, average and maximum; a capture on the second
port keeps what arrived: the number of frames and the first frame in hex, and
the frames saved as capture.pcap in a temporary directory (its size). Then a
TCP tunnel through the first port relays one line to the server's echo
endpoint and prints what comes back; then removes the ports.

    frame_blast.py HOST [PORT]
"""

import argparse
import os
import socket
import struct
import sys
import tempfile
import time

from loadweaver import (LW, ConvertRuntimeTransmitStatus, LoadweaverAPIException,
                        StreamRuntimeStatus_transmit_status_ACTIVE as ACTIVE)

DEFAULT_PORT = 9002
FRAMES = 200
GAP_NS = 1000000               # one frame per millisecond
INTERVAL_NS = 1000000000       # sampling interval of the stream's history
SOURCE = ("02:00:5e:10:00:01", "198.51.100.1")
DESTINATION = ("02:00:5e:10:00:02", "198.51.100.2")
ECHO_PORT = 7                  # the server's built-in echo endpoint
LINE = b"hello through the tunnel\n"


def configure(port, mac, ip):
    port.Layer2EthIISet().MacSet(mac)
    port.Layer3IPv4Set().IpSet(ip + "/24")


def udp_frame(source, destination, size=60):
    """An Ethernet II / IPv4 / UDP frame of `size` bytes (without the frame
    check sequence), as hexadecimal text."""
    def mac(text):
        return bytes(int(part, 16) for part in text.split(":"))

    def ip(text):
        return bytes(int(part) for part in text.split("."))

    udp_length = size - 14 - 20
    ipv4 = struct.pack("!BBHHHBBH4s4s", 0x45, 0, 20 + udp_length, 0, 0, 64, 17, 0,
                       ip(source[1]), ip(destination[1]))
    checksum = sum(struct.unpack("!10H", ipv4))
    checksum = (checksum & 0xFFFF) + (checksum >> 16)
    ipv4 = ipv4[:10] + struct.pack("!H", ~checksum & 0xFFFF) + ipv4[12:]
    udp = struct.pack("!HHHH", 4000, 4001, udp_length, 0) + bytes(udp_length - 8)
    return (mac(destination[0]) + mac(source[0]) + b"\x08\x00" + ipv4 + udp).hex()


def ms(ns):
    return "%.2f ms" % (ns / 1e6)


def show_counters(title, counters):
    print(title)
    print("  packets:      %d" % counters.PacketCountGet())
    print("  bytes:        %d" % counters.ByteCountGet())
    print("  frame sizes:  %d .. %d" % (counters.FramesizeMinimumGet(), counters.FramesizeMaximumGet()))
    print("  first..last:  %s" % ms(counters.TimestampLastGet() - counters.TimestampFirstGet()))
    print("  interval:     %s" % ms(counters.IntervalDurationGet()))


# ---- Receive analysers on the second port ----------------------------------

def add_analysers(receiver, frame):
    """A basic trigger and a basic latency analyser on the receiving port; the
    latency analyser reads the time stamp where the frame carries it. The
    trigger's history samples on the same interval as the stream's."""
    frame.FrameTagTimeGet().Enable(True)
    trigger = receiver.RxTriggerBasicAdd()
    trigger.ResultHistoryGet().SamplingIntervalDurationSet(INTERVAL_NS)
    latency = receiver.RxLatencyBasicAdd()
    latency.FrameTagSet(frame.FrameTagTimeGet())
    return trigger, latency


def us(ns):
    return "%.1f us" % (ns / 1e3)


def show_analysers(trigger, latency):
    show_counters("Trigger counters", trigger.ResultGet())
    history = trigger.ResultHistoryGet()
    history.Refresh()
    show_counters("Latest trigger interval sample", history.IntervalLatestGet())
    result = latency.ResultGet()
    print("Latency")
    print("  packets:      %d valid of %d" % (result.PacketCountValidGet(), result.PacketCountGet()))
    print("  min/avg/max:  %s / %s / %s" % (us(result.LatencyMinimumGet()), us(result.LatencyAverageGet()),
                                            us(result.LatencyMaximumGet())))


# ---- Capture and tunnel ---------------------------------------------------------

def show_capture(capture):
    """Stops the capture, downloads what it kept and saves it as pcap."""
    capture.Stop()
    snapshot = capture.ResultGet()
    snapshot.Refresh()
    frames = snapshot.FramesGet()
    print("Capture on the second port")
    print("  frames:       %d" % len(frames))
    if frames:
        print("  first frame:  %s" % frames[0].BytesGet())
    with tempfile.TemporaryDirectory() as directory:
        path = os.path.join(directory, "capture.pcap")
        snapshot.PcapSave(path)
        print("  capture.pcap: %d bytes" % os.path.getsize(path))


def free_local_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def relay_line(port):
    """Relays one line through a TCP tunnel on `port` to the server's echo
    endpoint and prints what comes back."""
    tunnel = port.TunnelTcpAdd()
    local_port = free_local_port()
    tunnel.LocalPortSet(local_port)
    tunnel.RemoteAddressSet("127.0.0.1")
    tunnel.RemotePortSet(ECHO_PORT)
    tunnel.Start()
    try:
        with socket.create_connection(("127.0.0.1", local_port), timeout=20) as conn:
            conn.sendall(LINE)
            echoed = b""
            while not echoed.endswith(b"\n"):
                chunk = conn.recv(1024)
                if not chunk:
                    break
                echoed += chunk
    finally:
        tunnel.Stop()
    print("Tunnel to echo port %d" % ECHO_PORT)
    print("  sent:         %s" % LINE.decode().rstrip("\n"))
    print("  echoed:       %s" % echoed.decode().rstrip("\n"))


# ---- The run -------------------------------------------------------------------

def run(root, server):
    sender = server.PortCreate("trunk-1-1")
    receiver = server.PortCreate("trunk-1-2")
    try:
        configure(sender, *SOURCE)
        configure(receiver, *DESTINATION)
        stream = sender.TxStreamAdd()
        stream.NumberOfFramesSet(FRAMES)
        stream.InterFrameGapSet(GAP_NS)
        frame = stream.FrameAdd()
        frame.BytesSet(udp_frame(SOURCE, DESTINATION))
        trigger, latency = add_analysers(receiver, frame)
        capture = receiver.RxCaptureBasicAdd()
        capture.Start()
        group = root.ScheduleGroupCreate()
        group.MembersAdd(stream)
        print("Stream on %s to %s: %d frames, one every %s" % (
            sender.InterfaceNameGet(), receiver.InterfaceNameGet(), FRAMES, ms(GAP_NS)))

        history = stream.ResultHistoryGet()
        history.SamplingIntervalDurationSet(INTERVAL_NS)   # a fresh interval starts now
        status = stream.StatusGet()
        group.Prepare()
        group.Start()
        while True:
            time.sleep(0.05)
            status.Refresh()
            if status.StatusGet() != ACTIVE:
                break
        print("  status when done: %s" % ConvertRuntimeTransmitStatus(status.StatusGet()))

        show_counters("Transmit counters", stream.ResultGet())
        # The run fits in the first sampling interval; once that interval
        # has closed it is the latest complete sample.
        time.sleep(INTERVAL_NS / 1e9)
        history.Refresh()
        show_counters("Latest interval sample", history.IntervalLatestGet())

        received = receiver.ResultGet()
        print("Received on %s" % receiver.InterfaceNameGet())
        for name, counters in (("unicast", received.RxUnicastGet()), ("broadcast", received.RxBroadcastGet()),
                               ("all", received.RxAllGet())):
            print("  %-13s %d packets, %d bytes (%d with CRC)" % (
                name + ":", counters.PacketCountGet(), counters.ByteCountGet(), counters.ByteCountWithCRCGet()))
        show_analysers(trigger, latency)
        show_capture(capture)
        relay_line(sender)
    finally:
        server.PortDestroy(receiver)
        server.PortDestroy(sender)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("host", help="name or address of the server")
    parser.add_argument("port", type=int, nargs="?", default=DEFAULT_PORT,
                        help="TCP port of the server (default %d)" % DEFAULT_PORT)
    args = parser.parse_args()

    root = LW()
    try:
        server = root.ServerAdd(args.host, args.port)
    except LoadweaverAPIException as e:
        sys.exit("Cannot add %s: %s" % (args.host, e.getMessage()))
    try:
        run(root, server)
    except LoadweaverAPIException as e:
        sys.exit("%s failed: %s" % (parser.prog, e.getMessage()))
    finally:
        root.ServerRemove(server)


if __name__ == "__main__":
    main()
