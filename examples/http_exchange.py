#!/usr/bin/env python3
"""Fetches a page over HTTP between two ports: an HTTP server on port 80 of
the second port, a capturing HTTP client on the first that gets 1 MB from
it; waits until the request has finished, prints its status, the client
identifiers the server lists, the session as each side saw it, the size
of the saved capture and the client's TCP connection: its state, segment
size and algorithm, its counters and the latest closed interval sample of
its TCP history (sampled every 5 s, so the whole exchange falls in its
first interval); then removes the ports.

    http_exchange.py HOST [PORT]
"""

import argparse
import os
import sys
import tempfile

from loadweaver import (LW, ConvertHTTPRequestMethodToString, ConvertHTTPRequestStatusToString,
                        ConvertHTTPRequestTypeToString, ConvertTCPCongestionAvoidanceAlgorithmToString,
                        ConvertTCPConnectionStateToString, HTTPSessionInfo, LoadweaverAPIException,
                        TCPCongestionAvoidanceAlgorithm_NewReno)

SIZE = 1000000
CLIENT = ("02:00:5e:10:00:01", "198.51.100.1")
SERVER = ("02:00:5e:10:00:02", "198.51.100.2")
TIMEOUT_NS = 30 * 10 ** 9
TCP_INTERVAL_NS = 5 * 10 ** 9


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


def exchange(server):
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

        with tempfile.TemporaryDirectory() as directory:
            path = os.path.join(directory, "capture.http")
            capture = client.CaptureGet()
            capture.HttpBytesSave(path)
            print("Capture")
            print("  captured:     %d bytes" % capture.HttpSizeGet())
            print("  saved:        %d bytes" % os.path.getsize(path))
            print("  first line:   %s" % capture.HttpBytesGet().split("\r\n", 1)[0])
        show_tcp(client.HttpSessionInfoGet())
    finally:
        server.PortDestroy(server_port)
        server.PortDestroy(client_port)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("host", help="name or address of the traffic server")
    parser.add_argument("port", type=int, nargs="?", default=9002, help="TCP port of the server (default 9002)")
    args = parser.parse_args()

    root = LW()
    try:
        server = root.ServerAdd(args.host, args.port)
    except LoadweaverAPIException as e:
        sys.exit("Cannot add %s: %s" % (args.host, e.getMessage()))
    try:
        exchange(server)
    except LoadweaverAPIException as e:
        sys.exit("HTTP exchange failed: %s" % e.getMessage())
    finally:
        root.ServerRemove(server)


if __name__ == "__main__":
    main()
