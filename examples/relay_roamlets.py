#!/usr/bin/env python3
"""Drives mobile agents through a relay server: adds the relay and shows
its service information and devices; takes one Roamlet, locks and
configures it, shows its capabilities, device information and network
interfaces; prepares, starts and stops its scenario, fetches its results;
lists the relay's users; then removes the relay.

    relay_roamlets.py HOST [PORT]
"""

import argparse
import sys

from loadweaver import (LW, ConvertToString, DeviceStatus_Available, DeviceStatus_Reserved, DeviceStatus_Running,
                        DeviceStatus_Starting, DeviceStatus_Unavailable, LogLevel_Warning, LoadweaverAPIException,
                        NetworkInterfaceTypeToString, RoamletList)

DEFAULT_PORT = 9101
STATUS = {DeviceStatus_Unavailable: "Unavailable", DeviceStatus_Available: "Available",
          DeviceStatus_Reserved: "Reserved", DeviceStatus_Starting: "Starting", DeviceStatus_Running: "Running"}
OS_TYPES = ("Android", "iOS", "OSx", "Linux", "Windows", "Unknown")


def show_service(relay):
    info = relay.ServiceInfoGet()
    print("Relay service")
    print("  type:       %s" % info.TypeGet())
    print("  series:     %s" % info.SeriesGet())
    print("  version:    %s" % info.VersionGet())
    print("  service id: %s" % info.ServiceIDGet())
    print("  management: %s" % ", ".join(info.ManagementIPAddressGet()))
    print("  connected:  %s port %d" % (info.ConnectionHostGet(), info.ConnectionPortNumberGet()))


def show_devices(relay):
    print("Devices (%d)" % relay.DeviceListLengthGet())
    for roamlet in relay.DeviceListGet():
        info = roamlet.DeviceInfoGet()
        print("  %-12s %-12s %-8s %-6s %s" % (roamlet.DeviceIdentifierGet(), info.TypeGet(),
                                              OS_TYPES[info.OsTypeGet()], info.OsVersionGet(),
                                              STATUS[roamlet.StatusGet()]))


def configure(roamlet):
    roamlet.Lock(True)
    roamlet.HeartbeatIntervalSet(2 * 10 ** 9)
    roamlet.ScenarioDurationSet(30 * 10 ** 9)
    roamlet.LogLevelSet(LogLevel_Warning)
    print("Roamlet %s" % roamlet.DeviceIdentifierGet())
    print("  locked:       %s (ours: %s)" % (roamlet.LockGet(), roamlet.LockIsOwner()))
    print("  status:       %s" % STATUS[roamlet.StatusGet()])
    print("  heartbeat:    every %d ms" % (roamlet.HeartbeatIntervalGet() // 10 ** 6))
    print("  scenario:     %d s" % (roamlet.ScenarioDurationGet() // 10 ** 9))
    print("  log level:    %s" % ConvertToString(roamlet.LogLevelGet()))
    print("  app version:  %s" % roamlet.AppVersionGet())


def show_capabilities(roamlet):
    print("Capabilities")
    for capability in roamlet.CapabilityListGet():
        print("  %-32s %s" % (capability.NameGet(), roamlet.CapabilityIsSupported(capability.NameGet())))


def show_device(roamlet):
    info = roamlet.DeviceInfoGet()
    network = info.NetworkInfoGet()
    print("Device")
    print("  type:         %s (%s %s)" % (info.TypeGet(), OS_TYPES[info.OsTypeGet()], info.OsVersionGet()))
    print("  given name:   %s" % info.GivenNameGet())
    print("  battery:      %d" % info.BatteryLevelGet())
    print("  Wi-Fi:        %s (%s)" % (network.SSIDGet(), network.BSSIDGet()))
    print("Interfaces")
    for interface in network.InterfaceGet():
        print("  %-6s %-9s %-18s %s" % (interface.NameGet(), NetworkInterfaceTypeToString(interface.TypeGet()),
                                        interface.MacGet(), ", ".join(interface.IPv4Get())))
        if interface.WiFiSsidGet():
            print("         RSSI %d dBm, channel %d, %.1f Mbit/s" % (
                interface.WiFiRssiGet(), interface.WiFiChannelGet(), interface.SpeedGet() / 1e6))


def run_scenario(root, roamlet):
    roamlets = RoamletList()
    roamlets.append(roamlet)
    root.RoamletsPrepare(roamlets)
    print("Scenario")
    print("  prepared:     yes")
    roamlet.Start()
    print("  started:      %s" % STATUS[roamlet.StatusGet()])
    roamlet.Stop()
    print("  stopped:      %s" % STATUS[roamlet.StatusGet()])
    roamlet.ResultGet()
    print("  results:      fetched")


def show_users(relay):
    print("Users")
    for user in relay.UsersGet():
        print("  %s  %s" % (user.UUIDGet(), user.NameGet()))


def run(root, relay):
    show_service(relay)
    show_devices(relay)
    roamlet = relay.DeviceGet("em-phone-1")
    configure(roamlet)
    show_capabilities(roamlet)
    show_device(roamlet)
    run_scenario(root, roamlet)
    show_users(relay)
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
