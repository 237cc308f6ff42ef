#!/usr/bin/env python3
"""Fetches a page over HTTP between two ports: an HTTP server on port 80 of
the second port, a capturing HTTP client on the first that gets 1 MB from
it; waits until the request has finished, prints its status, the client
identifiers the server lists, the session as each side saw it, the bytes,
average speed and latency the client counted, the size of the saved
capture and the client's TCP connection: its state, segment size and
algorithm, its counters and the latest closed interval sample of its TCP
history (sampled every 5 s, so the whole exchange falls in its first
interval). Then runs a two-second multi-session flow between the same ports
and prints its connections, finished sessions, speed and the lengths of its
history; then removes the ports.

    http_exchange.py HOST [PORT]
"""

import argparse
import os
import sys
import tempfile
import time

from loadweaver import (LW, ConvertHTTPRequestMethodToString, ConvertHTTPRequestStatusToString,
                        ConvertHTTPRequestTypeToString, ConvertTCPCongestionAvoidanceAlgorithmToString,
                        ConvertTCPConnectionStateToString, HTTPSessionInfo, LoadweaverAPIException,
                        TCPCongestionAvoidanceAlgorithm_NewReno)

DEFAULT_PORT = 9002
SIZE = 1000000
CLIENT = ("02:00:5e:10:00:01", "198.51.100.1")
SERVER = ("02:00:5e:10:00:02", "198.51.100.2")
TIMEOUT_NS = 30 * 10 ** 9
TCP_INTERVAL_NS = 5 * 10 ** 9
FLOW_NS = 2 * 10 ** 9


def configure(port, mac, ip):
    port.Layer2EthIISet().MacSet(mac)
    port.Layer3IPv4Set().IpSet(ip + "/24")


def show_session(title, info):
    print(title)
    print("  role:         %s" % HTTPSessionInfo.ConvertRoleToString(info.RoleGet()))
    print("  request:      %s by %s, %d bytes" % (ConvertHTTPRequestMethodToString(info.RequestMethodGet()),
                                                   ConvertHTTPRequestTypeToString(info.RequestTypeGet()).lower(),
                                                   info.RequestSizeGet()))
    print("  status:       %s" % ConvertHTTPRequestStatusToString(info.RequestStatusGet()))
    print("  error:        %s" % (info.ErrorMessageGet() or "none"))


def show_tcp(info):
    tcp = info.TcpSessionInfoGet()
    print("TCP connection of the client")
    print("  state:        %s" % ConvertTCPConnectionStateToString(tcp.ConnectionStateGet()))
    print("  segment size: %d bytes" % tcp.MaximumSegmentSizeGet())
    print("  algorithm:    %s" % ConvertTCPCongestionAvoidanceAlgorithmToString(tcp.CongestionAvoidanceAlgorithmGet()))
    snapshot = tcp.ResultGet()
    print("  segments:     %d sent, %d received" % (snapshot.TxSegmentCountTotalGet(),
                                                     snapshot.RxSegmentCountTotalGet()))
    print("  round trip:   %.1f us on average" % (snapshot.RoundTripTimeAverageGet() / 1000.0))
    print("  retransmits:  %d" % snapshot.RetransmissionCountTotalGet())
    latest = tcp.ResultHistoryGet().IntervalLatestGet()
    print("Latest closed TCP interval sample")
    print("  segments:     %d sent, %d received" % (latest.TxSegmentCountTotalGet(), latest.RxSegmentCountTotalGet()))
    print("  payload:      %d bytes received" % latest.RxByteCountPayloadGet())
    print("  state:        %s" % ConvertTCPConnectionStateToString(latest.ConnectionStateGet()))


def show_counters(snapshot):
    snapshot.Refresh()
    print("Session counters (client side)")
    print("  received:     %d bytes (%d header, %d payload)" % (snapshot.RxByteCountTotalGet(),
                                                               snapshot.RxByteCountHeaderGet(),
                                                               snapshot.RxByteCountPayloadGet()))
    print("  sent:         %d bytes" % snapshot.TxByteCountTotalGet())
    print("  speed:        %.1f Mbit/s" % snapshot.AverageDataSpeedGet().MbpsGet())
    print("  latency:      %.1f us" % (snapshot.LatencyAverageGet(0) / 1000.0))


def multi_session_flow(client_port, server_port):
    multi_server = server_port.ProtocolHttpMultiServerAdd()
    multi_server.PortSet(8080)
    multi_server.Start()
    flow = client_port.ProtocolHttpMultiClientAdd()
    flow.RemoteAddressSet(SERVER[1])
    flow.RemotePortSet(8080)
    flow.MaximumConcurrentRequestsSet(4)
    flow.DurationSet(FLOW_NS)
    print("Multi-session flow on %s to %s:8080: 4 requests at a time for %d s"
          % (client_port.InterfaceNameGet(), SERVER[1], FLOW_NS // 10 ** 9))
    history = flow.ResultHistoryGet()
    flow.Start()
    while not flow.FinishedGet():
        time.sleep(0.1)
    counters = flow.ResultGet()
    counters.Refresh()
    history.Refresh()
    print("  connections:  %d attempted, %d established" % (counters.ConnectionsAttemptedGet(),
                                                            counters.ConnectionsEstablishedGet()))
    print("  sessions:     %d finished" % counters.SessionsFinishedGet())
    print("  speed:        %.1f Mbit/s" % counters.RxSpeedGet().MbpsGet())
    print("  history:      %d cumulative, %d interval samples" % (history.CumulativeLengthGet(),
                                                                 history.IntervalLengthGet()))


def run(root, server):
    client_port = server.PortCreate("trunk-1-1")
    server_port = server.PortCreate("trunk-1-2")
    try:
        configure(client_port, *CLIENT)
        configure(server_port, *SERVER)
        http_server = server_port.ProtocolHttpServerAdd()
        http_server.PortSet(80)
        http_server.Start()

        client = client_port.ProtocolHttpClientAdd()
        client.RemoteAddressSet(SERVER[1])
        client.RemotePortSet(80)
        client.RequestPageSet("/download")
        client.RequestSizeSet(SIZE)
        client.HttpMethodSet("GET")
        client.CaptureEnable(True)
        client.MaximumSegmentSizeSet(1460)
        client.TcpCongestionAvoidanceAlgorithmSet(TCPCongestionAvoidanceAlgorithm_NewReno)
        client.TcpHistorySamplingIntervalDurationSet(TCP_INTERVAL_NS)
        print("HTTP client on %s to %s:%d: GET %d bytes" % (client_port.InterfaceNameGet(), SERVER[1],
                                                            client.RemotePortGet(), SIZE))
        client.RequestStart()
        finished = client.WaitUntilFinished(TIMEOUT_NS)
        print("  finished:     %s" % ("yes" if finished else "no, timed out"))
        print("  status:       %s" % ConvertHTTPRequestStatusToString(client.RequestStatusGet()))

        key = client.ServerClientIdGet()
        print("HTTP server on %s port %d" % (server_port.InterfaceNameGet(), http_server.PortGet()))
        for identifier in http_server.ClientIdentifiersGet():
            print("  client:       %s%s" % (identifier, " (this client)" if identifier == key else ""))

        show_session("Client side", client.HttpSessionInfoGet())
        show_session("Server side", http_server.HttpSessionInfoGet(key))
        show_counters(client.ResultGet())

        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "capture.http")
            capture = client.CaptureGet()
            capture.HttpBytesSave(path)
            print("Capture")
            print("  captured:     %d bytes" % capture.HttpSizeGet())
            print("  saved:        %d bytes" % os.path.getsize(path))
            print("  first line:   %s" % capture.HttpBytesGet().split("\r\n", 1)[0])
        show_tcp(client.HttpSessionInfoGet())

        multi_session_flow(client_port, server_port)
    finally:
        server.PortDestroy(server_port)
        server.PortDestroy(client_port)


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
