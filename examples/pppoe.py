#!/usr/bin/env python3
"""Opens a PPPoE session: a port with a MAC address and a PPPoE client that
authenticates with PAP and asks the peer for its IPv4 address; starts the
session and prints its state, session identifier, the negotiated addresses
and the client's description (the password shows masked); then terminates
the session and removes the port.

    pppoe.py HOST [PORT]

The PAP password is read from the environment variable LW_PPP_PASSWORD
(a random one for this run when it is unset) and is never printed.
"""

import argparse
import os
import secrets
import sys

from loadweaver import LW, LoadweaverAPIException, ConvertPPPoEStatusToString

DEFAULT_PORT = 9002
MAC = "02:00:5e:10:00:21"
PEER_ID = "demo-user"


def run(root, server):
    password = os.environ.get("LW_PPP_PASSWORD") or secrets.token_urlsafe(12)
    port = server.PortCreate("trunk-1-1")
    try:
        port.Layer2EthIISet().MacSet(MAC)
        client = port.Layer25PPPoEAdd()
        ppp = client.PppGet()
        pap = ppp.AuthProtocolPapAdd()
        pap.PeerIDSet(PEER_ID)
        pap.PasswordSet(password)
        ipcp = ppp.NcpIpcpAdd()
        ipcp.IpAddressPeerProvided()
        session = client.Start()
        print("PPPoE on %s" % port.InterfaceNameGet())
        print("  state:        %s" % ConvertPPPoEStatusToString(client.StatusGet()))
        print("  session:      %d" % session)
        print("  address:      %s" % ipcp.IpAddressGet())
        print("  peer address: %s" % ipcp.IpAddressRemoteGet())
        print("Description")
        for line in client.DescriptionGet().splitlines():
            print("  " + line)
        client.Terminate()
        print("After terminate: %s" % ConvertPPPoEStatusToString(client.StatusGet()))
    finally:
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
