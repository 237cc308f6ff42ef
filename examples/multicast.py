#!/usr/bin/env python3
"""Joins multicast groups and listens to them through source filters: an
IPv4 port's IGMP host adds a version 2 session that joins one group and a
version 3 session that listens to another from two sources, an IPv6 port's
MLD host a version 2 session that listens to a group from two sources; the
three sessions' counter objects are refreshed in one batch and printed;
then removes the ports.

    multicast.py HOST [PORT]
"""

import argparse
import sys

from loadweaver import (LW, AbstractRefreshableResultList, LoadweaverAPIException, MulticastSourceFilter_Include,
                        StringList)

DEFAULT_PORT = 9002


def texts(values):
    out = StringList()
    for value in values:
        out.append(value)
    return out


def listen(session, sources, family):
    session.MulticastListen(MulticastSourceFilter_Include, texts(sources))
    print("%s session for %s, version %d" % (family, session.MulticastAddressGet(), session.VersionGet()))
    print("  sources:      %s" % ", ".join(session.SourceListGet()))
    return session.SessionInfoGet()


def join(session):
    session.Join()
    print("IGMPv2 session for %s, version %d: joined" % (session.MulticastAddressGet(), session.VersionGet()))
    return session.SessionInfoGet()


def run(root, server):
    ports = [server.PortCreate(name) for name in ("trunk-1-1", "trunk-1-2")]
    try:
        ports[0].Layer2EthIISet()
        ipv4 = ports[0].Layer3IPv4Set()
        ipv4.IpSet("198.51.100.2/24")
        host = ipv4.ProtocolIgmpGet()
        member = join(host.SessionV2Add("232.1.1.2"))
        igmp = listen(host.SessionV3Add("232.1.1.1"), ["198.51.100.10", "198.51.100.11"], "IGMPv3")
        ports[1].Layer2EthIISet()
        ipv6 = ports[1].Layer3IPv6Set()
        ipv6.IpManualAdd("2001:db8::2/64")
        mld = listen(ipv6.ProtocolMldGet().SessionV2Add("ff3e::8000:1"), ["2001:db8::10", "2001:db8::11"], "MLDv2")
        batch = AbstractRefreshableResultList()
        for counters in (member, igmp, mld):
            batch.append(counters)
        root.ResultsRefresh(batch)
        print("IGMPv2 session counters")
        print("  transmitted:  %d messages, %d version 2 reports" % (member.TxGet(), member.TxVersion2ReportsGet()))
        print("  received:     %d messages, %d queries" % (member.RxGet(), member.RxQueriesGet()))
        print("IGMPv3 session counters")
        print("  transmitted:  %d messages, %d version 3 reports" % (igmp.TxGet(), igmp.TxVersion3ReportsGet()))
        print("  received:     %d messages, %d queries" % (igmp.RxGet(), igmp.RxQueriesGet()))
        print("MLDv2 session counters")
        print("  transmitted:  %d messages, %d version 2 reports" % (mld.TxGet(), mld.TxVersion2ListenerReportsGet()))
        print("  received:     %d messages, %d queries" % (mld.RxGet(), mld.RxListenerQueriesGet()))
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
