#!/usr/bin/env python3
"""Mobile traffic between two Roamlets of a relay server: a UDP stream of
one time-stamped frame on the first; a trigger, a basic latency analyser and
a network-information monitor and an HTTP client (a rate-limited download)
on the second; starts both Roamlets together, lets the traffic run, stops
them, refreshes every result below the relay in one go and prints the
counts, the latency, the bytes the HTTP client moved and the monitor's
samples.

    mobile_traffic.py HOST [PORT]
"""

import argparse
import sys
import time

from loadweaver import LW, ConvertHTTPRequestMethodToString, LoadweaverAPIException, RoamletList

DEFAULT_PORT = 9101
FRAMES = 50
GAP_NS = 10 * 10 ** 6
PAYLOAD = "00 01 02 03 " * 8
HTTP_NS = 10 ** 9
HTTP_RATE = 100000  # bytes per second


def sender_stream(roamlet, destination):
    stream = roamlet.TxStreamAdd()
    stream.NumberOfFramesSet(FRAMES)
    stream.InterFrameGapSet(GAP_NS)
    stream.SourcePortSet(4000)
    stream.DestinationPortSet(5000)
    stream.DestinationAddressSet(destination)
    frame = stream.FrameAdd()
    frame.PayloadSet(PAYLOAD)
    frame.FrameTagTimeGet().Enable(True)
    return stream, frame


def receivers(roamlet, frame):
    trigger = roamlet.RxTriggerBasicAdd()
    latency = roamlet.RxLatencyBasicAdd()
    for analyser in (trigger, latency):
        analyser.FilterUdpSourcePortSet(4000)
        analyser.FilterUdpDestinationPortSet(5000)
    latency.FrameTagSet(frame.FrameTagTimeGet())
    monitor = roamlet.DeviceInfoGet().NetworkInfoMonitorAdd()
    return trigger, latency, monitor


def http_client(roamlet, server):
    client = roamlet.ProtocolHttpClientAdd()
    client.HttpMethodSet("GET")
    client.RemoteAddressSet(server)
    client.RemotePortSet(80)
    client.RequestDurationSet(HTTP_NS)
    client.RequestRateLimitSet(HTTP_RATE)
    return client


def run(root, relay):
    sender, receiver = relay.DeviceGet("em-phone-2"), relay.DeviceGet("em-phone-1")
    roamlets = RoamletList()
    for roamlet in (sender, receiver):
        roamlet.Lock(True)
        roamlets.append(roamlet)
    stream, frame = sender_stream(sender, receiver.DeviceInfoGet().NetworkInfoGet().IPv4Get())
    trigger, latency, monitor = receivers(receiver, frame)
    client = http_client(receiver, sender.DeviceInfoGet().NetworkInfoGet().IPv4Get())
    print("Stream %s:%d -> %s:%d, %d frames of %d bytes, filter%s" % (
        sender.DeviceIdentifierGet(), stream.SourcePortGet(), stream.DestinationAddressGet(),
        stream.DestinationPortGet(), stream.NumberOfFramesGet(), len(frame.PayloadGet()) // 2,
        trigger.FilterGet()))
    root.RoamletsPrepare(roamlets)
    root.RoamletsStartAndWait(roamlets)
    # The traffic's own time on the device, and a little more.
    time.sleep(max(FRAMES * GAP_NS, HTTP_NS) / 1e9 + 1.5)
    for roamlet in (sender, receiver):
        roamlet.Stop()
    relay.ResultsRefreshAll()
    sent = stream.ResultGet()
    counted = trigger.ResultGet()
    measured = latency.ResultGet()
    print("Sent:     %d frames, %d bytes" % (sent.PacketCountGet(), sent.ByteCountGet()))
    print("Received: %d frames, %d bytes" % (counted.PacketCountGet(), counted.ByteCountGet()))
    print("Latency:  %d frames, minimum %d ns, average %d ns, maximum %d ns" % (
        measured.PacketCountGet(), measured.LatencyMinimumGet(), measured.LatencyAverageGet(),
        measured.LatencyMaximumGet()))
    moved = client.ResultGet()
    print("HTTP:     %s %s:%d for %d s, %d bytes received, %d bytes/s" % (
        ConvertHTTPRequestMethodToString(client.HttpMethodGet()), client.RemoteAddressGet(), client.RemotePortGet(),
        HTTP_NS // 10 ** 9, moved.RxByteCountPayloadGet(), moved.AverageDataSpeedGet().ByteRateGet()))
    history = monitor.ResultHistoryGet()
    print("Monitor:  %d samples" % history.IntervalLengthGet())
    latest = history.IntervalLatestGet()
    for interface in latest.InterfaceGet():
        if interface.WiFiSsidGet():
            print("  %s: SSID %s, RSSI %d dBm" % (interface.NameGet(), interface.WiFiSsidGet(),
                                                interface.WiFiRssiGet()))
        else:
            print("  %s: %s" % (interface.NameGet(), ", ".join(interface.IPv4Get())))
    for roamlet in (sender, receiver):
        roamlet.Lock(False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("host", help="name or address of the server")
    parser.add_argument("port", type=int, nargs="?", default=DEFAULT_PORT,
                        help="TCP port of the server (default %d)" % DEFAULT_PORT)
    args = parser.parse_args()

    root = LW()
    try:
        server = root.RendoraAdd(args.host, args.port)
    except LoadweaverAPIException as e:
        sys.exit("Cannot add %s: %s" % (args.host, e.getMessage()))
    try:
        run(root, server)
    except LoadweaverAPIException as e:
        sys.exit("%s failed: %s" % (parser.prog, e.getMessage()))
    finally:
        root.RendoraRemove(server)


if __name__ == "__main__":
    main()
