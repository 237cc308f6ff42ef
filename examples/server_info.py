#!/usr/bin/env python3
"""Shows what a traffic server offers: its service information, its
physical interfaces, the interfaces ports can be created on, and which
clients have ports on them (with one port of our own on the first interface
while the users are listed); then configures a port of its own (MAC address,
IPv4 address in slash form), prints its description and capabilities, and
removes it.

    server_info.py HOST [PORT]
"""

import argparse
import sys

from loadweaver import (LW, ConvertLinkStatusToString, ConvertLinkTypeToString,
                        ConvertPhysicalInterfaceTypeToString, LoadweaverAPIException)

DEFAULT_PORT = 9002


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


def value_text(capability):
    value = capability.ValueGet()   # its type indexes the three getters
    return str((value.BooleanGet, value.IntegerGet, value.StringGet)[value.TypeGet()]())


def show_configured_port(server, interface):
    port = server.PortCreate(interface.NameGet())
    try:
        port.Layer2EthIISet().MacSet("02:00:5e:10:00:01")
        ipv4 = port.Layer3IPv4Set()
        ipv4.IpSet("198.51.100.2/24")     # address and netmask in one text
        print("Port on %s: %s / %s" % (interface.NameGet(), ipv4.IpGet(), ipv4.NetmaskGet()))
        for line in port.DescriptionGet().splitlines():
            print("  " + line)
        print("Capabilities")
        for capability in port.CapabilityListGet():
            print("  %-32s %s" % (capability.NameGet(), value_text(capability)))
    finally:
        server.PortDestroy(port)


def run(root, server):
    show_service(server)
    show_physical_interfaces(server)
    show_port_interfaces(server)
    first = server.PhysicalInterfacesGet()[0].LoadweaverInterfaceGet()[0]
    port = server.PortCreate(first.NameGet())
    try:
        show_users(server)
    finally:
        server.PortDestroy(port)
    show_configured_port(server, first)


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
