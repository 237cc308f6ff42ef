#!/usr/bin/env python3
"""Gets addresses by DHCP and pings between two ports: two IPv4 ports get
theirs by DHCPv4 (printing address, lease time and DHCP server), an IPv6
port gets its by DHCPv6; then an echo loop of three requests from the first
port to the second, and the counters of both ends; then removes the ports.

    dhcp_ping.py HOST [PORT]
"""

import argparse
import sys
import time

from loadweaver import LW, LoadweaverAPIException

DEFAULT_PORT = 9002
MACS = ("02:00:5e:10:00:11", "02:00:5e:10:00:12", "02:00:5e:10:00:13")
LOOP_COUNT = 3
LOOP_INTERVAL_NS = 100 * 10 ** 6
WAIT_S = 10


def ipv4_by_dhcp(port, mac):
    port.Layer2EthIISet().MacSet(mac)
    ipv4 = port.Layer3IPv4Set()
    dhcp = ipv4.ProtocolDhcpGet()
    dhcp.Perform()
    info = dhcp.DHCPv4SessionInfoGet()
    info.Refresh()
    print("DHCPv4 on %s" % port.InterfaceNameGet())
    print("  address:      %s / %s" % (ipv4.IpGet(), ipv4.NetmaskGet()))
    print("  lease time:   %d s" % (info.LeaseTimeGet() // 10 ** 9))
    print("  DHCP server:  %s" % info.DHCPServerAddrGet())
    print("  messages:     %d sent, %d received" % (info.TxGet(), info.RxGet()))
    return ipv4


def ipv6_by_dhcp(port, mac):
    port.Layer2EthIISet().MacSet(mac)
    ipv6 = port.Layer3IPv6Set()
    ipv6.ProtocolDhcpGet().Perform()
    print("DHCPv6 on %s" % port.InterfaceNameGet())
    print("  address:      %s" % ", ".join(ipv6.IpDhcpGet()))


def show_echo(title, info):
    info.Refresh()
    print(title)
    print("  requests:     %d sent, %d received" % (info.TxEchoRequestsGet(), info.RxEchoRequestsGet()))
    print("  replies:      %d sent, %d received" % (info.TxEchoRepliesGet(), info.RxEchoRepliesGet()))


def ping(source, target):
    session = source.ProtocolIcmpGet().SessionAdd()
    session.RemoteAddressSet(target.IpGet())
    session.EchoLoopCountSet(LOOP_COUNT)
    session.EchoLoopIntervalSet(LOOP_INTERVAL_NS)
    answering = target.ProtocolIcmpGet().SessionAdd()
    print("Echo loop from %s to %s: %d requests, one every %d ms" % (
        source.IpGet(), target.IpGet(), LOOP_COUNT, LOOP_INTERVAL_NS // 10 ** 6))
    info = session.SessionInfoGet()
    session.EchoLoopStart()
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        info.Refresh()
        if info.RxEchoRepliesGet() >= LOOP_COUNT:
            break
        time.sleep(LOOP_INTERVAL_NS / 10 ** 9 / 2)
    show_echo("Echo counters on %s" % source.IpGet(), info)
    show_echo("Echo counters on %s" % target.IpGet(), answering.SessionInfoGet())


def run(root, server):
    ports = [server.PortCreate(name) for name in ("trunk-1-1", "trunk-1-2", "trunk-1-3")]
    try:
        first = ipv4_by_dhcp(ports[0], MACS[0])
        second = ipv4_by_dhcp(ports[1], MACS[1])
        ipv6_by_dhcp(ports[2], MACS[2])
        ping(first, second)
    finally:
        for port in reversed(ports):
            server.PortDestroy(port)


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
