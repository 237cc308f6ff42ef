"""The DHCPv4 and DHCPv6 clients of a port and their session information
against the emulated server: background performs, leases on the layer 3
configuration, settings carried to the server, the retransmission policy,
the counter snapshot and the handles' lifetime."""

import pytest

from lwemu.codec import I32, I64, L, STR


class Version:
    def __init__(self, area, layer3, info):
        self.area, self.layer3, self.info = area, layer3, info

    def __repr__(self):
        return self.area

    def client(self, port):
        return getattr(port, "Layer3%sSet" % self.layer3)().ProtocolDhcpGet()

    def session_info(self, client):
        return getattr(client, self.info + "Get")()


V4 = Version("DHCPv4", "IPv4", "DHCPv4SessionInfo")
V6 = Version("DHCPv6", "IPv6", "DHCPv6SessionInfo")


@pytest.fixture(params=[V4, V6], ids=repr)
def version(request):
    return request.param


def port_on(server):
    port = server.PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    return port


def sent(emulator, prefix):
    return [(r.command, [list(a) for a in r.args][1:]) for r in emulator.journal(clear=True)
            if r.command and r.command.startswith(prefix)]


def test_the_client_is_made_once_on_the_port(emulator, server, version):
    port = port_on(server)
    emulator.journal(clear=True)
    layer3 = getattr(port, "Layer3%sSet" % version.layer3)()
    client = layer3.ProtocolDhcpGet()
    assert layer3.ProtocolDhcpGet().this == client.this
    records = [r for r in emulator.journal(clear=True) if r.command.startswith(version.area)]
    assert [r.command for r in records] == [version.area + ".Create"]
    assert list(records[0].args[0]) == [emulator.objects("Port")[0]["id"]]


def test_a_background_perform_is_collected_by_perform_and_leases_the_address(emulator, server, lw):
    emulator.reset(dhcp_perform_ns=10 ** 9)
    layer3 = port_on(server).Layer3IPv4Set()
    client = layer3.ProtocolDhcpGet()
    emulator.journal(clear=True)
    client.PerformAsync()
    client.PerformAsync()
    emulator.wait_requests(1, "DHCPv4.Perform")
    emulator.advance(ns=10 ** 9 - 1)
    assert layer3.IpGet() == "0.0.0.0"
    emulator.advance(ns=1)
    client.Perform()
    assert [c for c, _ in sent(emulator, "DHCPv4.")] == ["DHCPv4.Perform"]
    assert (layer3.IpGet(), layer3.NetmaskGet(), layer3.GatewayGet()) == ("198.51.100.100", "255.255.255.0",
                                                                          "198.51.100.1")
    client.Release()
    assert layer3.IpGet() == "0.0.0.0"


def test_dhcpv6_sends_every_background_perform_and_reports_the_last(emulator, server, lw):
    layer3 = port_on(server).Layer3IPv6Set()
    client = layer3.ProtocolDhcpGet()
    emulator.reply_error("DHCPv6.Perform", "DHCPFailed", "no advertise")
    emulator.journal(clear=True)
    client.PerformAsync()
    client.PerformAsync()
    emulator.wait_requests(2, "DHCPv6.Perform")
    client.Perform()
    assert [c for c, _ in sent(emulator, "DHCPv6.")] == ["DHCPv6.Perform"] * 2
    assert list(layer3.IpDhcpGet()) == ["2001:db8::100/64"]
    client.Release()
    assert list(layer3.IpDhcpGet()) == []


def test_a_failed_background_perform_is_raised_once(emulator, server, lw, version):
    client = version.client(port_on(server))
    emulator.reply_error(version.area + ".Perform", "DHCPFailed", "no offer")
    client.PerformAsync()
    with pytest.raises(lw.DHCPFailed, match="DHCP failed: no offer"):
        client.Perform()
    emulator.journal(clear=True)
    client.Perform()
    assert [c for c, _ in sent(emulator, version.area + ".")] == [version.area + ".Perform"]


def test_without_a_pool_the_perform_fails(emulator, server, lw, version):
    emulator.reset(dhcp_pools={})
    client = version.client(port_on(server))
    with pytest.raises(lw.DHCPFailed):
        client.Perform()


def test_removing_the_port_with_a_perform_pending_neither_waits_nor_sends(emulator, server, version):
    port = port_on(server)
    client = version.client(port)
    info = version.session_info(client)
    emulator.no_reply(version.area + ".Perform")
    client.PerformAsync()
    emulator.wait_requests(1, version.area + ".Perform")
    emulator.journal(clear=True)
    server.PortDestroy(port)
    emulator.wait_requests(1, "Port.Destroy")
    assert [r.command for r in emulator.journal(clear=True) if r.command.startswith("DHCP")] == []
    for handle in (client, info):
        with pytest.raises(ReferenceError):
            handle.Refresh()


def test_a_server_without_the_broadcast_flag_commands(emulator, root, lw):
    emulator.drop_commands("DHCPv4.SetBroadcastFlag", "DHCPv4.GetBroadcastFlag")
    client = V4.client(port_on(root.ServerAdd("127.0.0.1", emulator.port)))
    emulator.journal(clear=True)
    for flag in (True, False):
        with pytest.raises(lw.UnsupportedFeature,
                           match="Unable to configure the Broadcast flag in DHCP.  Please update your server."):
            client.BroadcastFlagEnable(flag)
    assert client.BroadcastFlagIsEnabled() is True
    assert "BroadcastFlag.Enabled: 1" in client.DescriptionGet()
    assert not [r for r in emulator.journal(clear=True) if "BroadcastFlag" in r.command]


def test_a_server_without_the_dhcpv6_perform(emulator, root, lw):
    emulator.drop_commands("DHCPv6.Perform")
    client = V6.client(port_on(root.ServerAdd("127.0.0.1", emulator.port)))
    client.PerformAsync()
    with pytest.raises(lw.LoadweaverAPIException):
        client.Perform()
    assert not emulator.journal("DHCPv6.Perform")


@pytest.mark.parametrize("policy, wire, error", [
    ("RetransmissionPolicy_RfcSuggested", 110, None),
    ("RetransmissionPolicy_FixedTiming", 120, None),
    ("RetransmissionPolicy_Unknown", None, "Invalid argument: Unknown policy cannot be set"),
    (3, None, "Invalid argument: Unknown policy!"),
    (-1, None, "Invalid argument: Unknown policy!"),
])
def test_the_retransmission_policy_is_sent_as_its_wire_value_or_refused(emulator, server, lw, version, policy,
                                                                         wire, error):
    client = version.client(port_on(server))
    value = getattr(lw, policy) if isinstance(policy, str) else policy
    emulator.journal(clear=True)
    if error is None:
        client.RetransmissionPolicySet(value)
        assert sent(emulator, version.area + ".") == [(version.area + ".SetRetransmissionPolicy", [[wire]])]
        assert client.RetransmissionPolicyGet() == value
    else:
        with pytest.raises(lw.ConfigError, match=error):
            client.RetransmissionPolicySet(value)
        assert sent(emulator, version.area + ".") == []


def test_an_unknown_wire_policy_reads_as_unknown(emulator, server, lw, version):
    client = version.client(port_on(server))
    emulator.reply(version.area + ".GetRetransmissionPolicy", I32(115))
    assert client.RetransmissionPolicyGet() == lw.RetransmissionPolicy_Unknown


V4_SETTINGS = [("DiscoverInitialTimeout", "SetInitialDiscoverTimeout", -5, "int64_t"),
               ("DiscoverMaxRetries", "SetMaximumDiscoverRetries", 0, "int32_t"),
               ("RequestInitialTimeout", "SetInitialRequestTimeout", 3 * 10 ** 9, "int64_t"),
               ("RequestMaxRetries", "SetMaximumRequestRetries", 10, "int")]
V6_SETTINGS = [(stage + setting, "Set" + stage + setting, -7 if kind == "int64_t" else 0, kind)
               for stage in ("Solicit", "Request", "Confirm", "Renew", "Inform")
               for setting, kind in (("InitialTimeout", "int64_t"), ("MaxTimeout", "int64_t"),
                                     ("MaxRetries", "int32_t"), ("MaxDuration", "int64_t"))]


@pytest.mark.parametrize("version, name, command, value, kind",
                         [(V4,) + row for row in V4_SETTINGS] + [(V6,) + row for row in V6_SETTINGS],
                         ids=lambda v: v if isinstance(v, str) else None)
def test_settings_are_sent_unchanged_and_asked_again(emulator, server, raw, version, name, command, value, kind):
    client = version.client(port_on(server))
    emulator.journal(clear=True)
    getattr(client, name + "Set")(value)
    assert getattr(client, name + "Get")() == value
    assert sent(emulator, version.area + ".") == [
        (version.area + "." + command, [[value]]),
        (version.area + ".G" + command[1:], [])]
    function = "%sProtocol_%sSet" % (version.area, name)
    with pytest.raises(TypeError, match=r"in method '%s', argument 2 of type '%s'" % (function, kind)):
        getattr(raw, function)(client, "1")


def test_the_dhcpv6_description_reads_its_21_attributes_in_name_order(emulator, server):
    client = V6.client(port_on(server))
    emulator.journal(clear=True)
    text = client.DescriptionGet()
    names = ["RetransmissionPolicy"] + [s for s, _, _, _ in V6_SETTINGS]
    positions = [text.index(n + ":") for n in sorted(names)]
    assert positions == sorted(positions)
    assert "RetransmissionPolicy: RfcSuggested" in text
    assert len([r for r in emulator.journal(clear=True) if r.command.startswith("DHCPv6.Get")]) == 21


V4_DESCRIPTION_READS = ["GetRetransmissionPolicy", "GetInitialDiscoverTimeout", "GetMaximumDiscoverRetries",
                        "GetInitialRequestTimeout", "GetMaximumRequestRetries", "GetReleaseEnabled"]


# One request per attribute, each asked afresh; a server without the
# broadcast-flag commands costs one fewer and the flag reads as set.
@pytest.mark.parametrize("broadcast_commands", [True, False], ids=["with-broadcast", "without-broadcast"])
def test_the_dhcpv4_description_costs_one_request_per_attribute(emulator, root, broadcast_commands):
    if not broadcast_commands:
        emulator.drop_commands("DHCPv4.SetBroadcastFlag", "DHCPv4.GetBroadcastFlag")
    client = V4.client(port_on(root.ServerAdd("127.0.0.1", emulator.port)))
    reads = V4_DESCRIPTION_READS + (["GetBroadcastFlag"] if broadcast_commands else [])
    for _ in range(2):
        emulator.journal(clear=True)
        text = client.DescriptionGet()
        assert sorted(r.command for r in emulator.journal(clear=True)) == sorted("DHCPv4." + c for c in reads)
        assert "BroadcastFlag.Enabled: 1" in text
        assert "Release.Enabled: 1" in text


def stats(timestamp, pairs):
    return L(I64(timestamp), L(STR(*[k for k, _ in pairs]), I64(*[v for _, v in pairs])))


def test_session_information_is_made_with_two_requests_and_reads_its_snapshot(emulator, server, version):
    client = version.client(port_on(server))
    client_id = emulator.objects(version.area)[0]["id"]
    emulator.reply(version.area + ".SessionInfo.GetCurrentStats", stats(77, [("Tx", 3), ("Rx", 2)]))
    emulator.journal(clear=True)
    info = version.session_info(client)
    assert version.session_info(client).this == info.this
    records = [r for r in emulator.journal(clear=True)]
    assert [r.command for r in records] == [version.area + ".SessionInfo.CreateSessionInfo",
                                            version.area + ".SessionInfo.GetCurrentStats"]
    assert list(records[0].args[0]) == [client_id]
    assert (info.TxGet(), info.RxGet(), info.RefreshTimestampGet()) == (3, 2, 77)
    assert emulator.journal(clear=True) == []


def test_a_counter_the_last_refresh_lacked_is_unavailable_and_a_failed_refresh_keeps_the_snapshot(
        emulator, server, lw, version):
    client = version.client(port_on(server))
    info = version.session_info(client)
    command = version.area + ".SessionInfo.GetCurrentStats"
    emulator.reply(command, stats(5, [("Tx", 4), ("Rx", 4)]))
    info.Refresh()
    emulator.reply_error(command, "TechnicalError", "down")
    with pytest.raises(lw.TechnicalError):
        info.Refresh()
    assert (info.TxGet(), info.RxGet(), info.RefreshTimestampGet()) == (4, 4, 5)
    emulator.reply(command, stats(6, [("Rx", 9)]))
    info.Refresh()
    with pytest.raises(lw.DomainError, match="The counter Tx is unavailable"):
        info.TxGet()
    assert info.RxGet() == 9
    emulator.reply(command, stats(7, [("Rx", 9)]))
    assert "Tx: (unavailable)" in info.DescriptionGet()
    emulator.reply(command, L(I64(8), L(STR("Tx", "Rx"), I64(1))))
    with pytest.raises(RuntimeError, match="number of keys != number of values"):
        info.Refresh()
    assert info.RefreshTimestampGet() == 7


def test_the_lease_values_of_a_dhcpv4_session(emulator, server, lw):
    client = V4.client(port_on(server))
    client.Perform()
    info = client.DHCPv4SessionInfoGet()
    assert (info.TxGet(), info.RxGet()) == (2, 2)
    assert info.DHCPServerAddrGet() == "198.51.100.1"
    assert info.LeaseTimeGet() == 86400 * 10 ** 9
    options = info.DHCPOptionGet()
    assert dict(options) == {1: "255.255.255.0", 3: "198.51.100.1", 54: "198.51.100.1"}
    options[1] = "changed"
    assert dict(info.DHCPOptionGet())[1] == "255.255.255.0"
    emulator.reply("DHCPv4.SessionInfo.GetTransactionID", I32(-1))
    assert info.TransactionIDGet() == -1
    emulator.journal(clear=True)
    text = info.DescriptionGet()
    assert [r.command for r in emulator.journal(clear=True)] == [
        "DHCPv4.SessionInfo.GetCurrentStats", "DHCPv4.SessionInfo.GetDHCPServerAddr",
        "DHCPv4.SessionInfo.GetGiAddr", "DHCPv4.SessionInfo.GetLeaseTime", "DHCPv4.SessionInfo.GetSiAddr",
        "DHCPv4.SessionInfo.GetTransactionID"]
    assert "DHCPServer: 198.51.100.1" in text
