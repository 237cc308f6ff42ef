#!/usr/bin/env python3
"""Shows what a traffic server offers: its service information, its
physical interfaces, the interfaces ports can be created on, and which
clients have ports on them (with one port of our own on the first interface
while the users are listed).

    server_info.py HOST [PORT]
"""

import argparse
import sys

from loadweaver import (LW, ConvertLinkStatusToString, ConvertLinkTypeToString,
                        ConvertPhysicalInterfaceTypeToString, LoadweaverAPIException)


def show_service(server):
    info = server.ServiceInfoGet()
    print("Service")
    print("  type:       %s" % info.TypeGet())
    print("  series:     %s" % info.SeriesGet())
    print("  version:    %s" % info.VersionGet())
    print("  machine:    %s" % info.MachineIDGet())
    print("  service id: %s" % info.ServiceIDGet())
    print("  connected:  %s (%s) port %d" % (info.ConnectionHostGet(), info.ConnectionIPAddressGet(),
                                             info.ConnectionPortNumberGet()))


def show_physical_interfaces(server):
    print("Physical interfaces")
    for physical in server.PhysicalInterfacesGet():
        print("  %-12s %-8s %-8s %-9s %s  %s %s" % (
            physical.NameGet(),
            ConvertPhysicalInterfaceTypeToString(physical.TypeGet()),
            ConvertLinkTypeToString(physical.LinkTypeGet()),
            ConvertLinkStatusToString(physical.LinkStatusGet()),
            physical.MacAddressGet(),
            physical.VendorNameGet(),
            physical.ProductNameGet()))


def show_port_interfaces(server):
    print("Interfaces to create ports on")
    for physical in server.PhysicalInterfacesGet():
        for interface in physical.LoadweaverInterfaceGet():
            print("  %-12s %6.1f Gbit/s  switch %d  %d port(s)" % (
                interface.NameGet(), interface.SpeedGet() / 1e9, interface.SwitchIdGet(),
                interface.PortCountGet()))


def show_users(server):
    print("Users")
    users = server.UsersGet()
    if len(users) == 0:
        print("  (no client has ports on this server)")
    for user in users:
        print("  %-24s on %s" % (user.NameGet(), user.InterfaceGet().NameGet()))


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
        show_service(server)
        show_physical_interfaces(server)
        show_port_interfaces(server)
        first = server.PhysicalInterfacesGet()[0].LoadweaverInterfaceGet()[0]
        port = server.PortCreate(first.NameGet())
        try:
            show_users(server)
        finally:
            server.PortDestroy(port)
    finally:
        root.ServerRemove(server)


if __name__ == "__main__":
    main()
