"""What the IGMP and MLD tests share: an addressed port's IGMP or MLD host,
the IGMP area as (command, values) pairs, and the counter ids."""

SESSION_COUNTERS = ["Rx", "RxQueries", "RxVersion1Reports", "RxVersion2Reports", "Tx", "TxVersion1Reports",
                    "TxVersion2Reports", "TxVersion2Leaves", "TxVersion3Reports"]
SESSION_IDS = [100, 101, 102, 103, 200, 201, 202, 203, 204]
PROTOCOL_COUNTERS = ["Rx", "RxQueries", "RxReports", "RxVersion1Queries", "RxVersion1Reports", "RxVersion2Queries",
                     "RxVersion2Reports", "RxVersion2Leaves", "RxVersion3Queries", "RxVersion3Reports", "Tx",
                     "TxReports", "TxVersion1Reports", "TxVersion2Reports", "TxVersion2Leaves", "TxVersion3Reports"]
PROTOCOL_IDS = list(range(100, 110)) + list(range(200, 206))


def host(server, interface="trunk-1-1", address="198.51.100.2"):
    port = server.PortCreate(interface)
    port.Layer2EthIISet()
    ipv4 = port.Layer3IPv4Set()
    ipv4.IpSet(address + "/24")
    return ipv4.ProtocolIgmpGet()


def value(node):
    if node.kind == "LIST":
        return [value(child) for child in node.items]
    items = [i.decode() if isinstance(i, bytes) else i for i in node.items]
    return items[0] if len(items) == 1 else items


def sent(emulator, prefix="IGMP."):
    """The (command, argument values) of the requests of `prefix` since the
    journal was last cleared; clears it."""
    return [(r.command, [value(a) for a in r.args]) for r in emulator.journal(clear=True)
            if r.command and r.command.startswith(prefix)]


def only(emulator, cls):
    objects = emulator.objects(cls)
    assert len(objects) == 1, objects
    return objects[0]["id"]


def mld_host(server, interface="trunk-1-1", address="2001:db8::2"):
    port = server.PortCreate(interface)
    port.Layer2EthIISet()
    ipv6 = port.Layer3IPv6Set()
    ipv6.IpManualAdd(address + "/64")
    return ipv6.ProtocolMldGet()


def string_list(lw, texts):
    out = lw.StringList()
    for text in texts:
        out.append(text)
    return out


def refresh_list(lw, results):
    out = lw.AbstractRefreshableResultList()
    for r in results:
        out.append(r)
    return out


def raw_strings(raw, texts):
    """A StringList made through the module functions."""
    out = raw.new_StringList()
    for text in texts:
        raw.StringList_append(out, text)
    return out
