"""The two echo families as the tests see them, and the helpers the echo
tests share."""


class Family:
    def __init__(self, name, area, layer3, first, second, hop, hop_default, klass, clear, address_attribute,
                 foreign, bad):
        self.name, self.area, self.layer3 = name, area, layer3
        self.first, self.second = first, second
        self.hop, self.hop_default, self.klass, self.clear = hop, hop_default, klass, clear
        self.address_attribute, self.foreign, self.bad = address_attribute, foreign, bad

    def __repr__(self):
        return self.name

    def configure(self, port, address):
        if self.layer3 == "IPv4":
            port.Layer3IPv4Set().IpSet(address + "/24")
        else:
            port.Layer3IPv6Set().IpManualAdd(address + "/64")

    def protocol(self, port):
        return getattr(port, "Layer3%sGet" % self.layer3)().ProtocolIcmpGet()


FAMILIES = [
    Family("ICMP", "ICMPv4", "IPv4", "198.51.100.2", "198.51.100.3", "Ttl", 255, "TypeOfService",
           "EchoStatsClear", "DestinationIP", "2001:db8::3", ["198.51.100.256", "198.51.100", ""]),
    Family("ICMPv6", "ICMPv6", "IPv6", "2001:db8::2", "2001:db8::3", "HopLimit", 128, "TrafficClass",
           "EchoStatisticsClear", "Remote Address", "198.51.100.3", ["2001:db8::g", "2001:db8::3/64", ""]),
]


def addressed(server, family, interface, address):
    port = server.PortCreate(interface)
    port.Layer2EthIISet()
    family.configure(port, address)
    return port


def sent(emulator, family):
    """The (command, argument values) of the family's requests since the
    journal was last cleared."""
    out = []
    for r in emulator.journal(clear=True):
        if r.command and r.command.startswith(family.area + "."):
            out.append((r.command[len(family.area) + 1:], [list(a)[0] if len(a) == 1 else list(a) for a in r.args]))
    return out
