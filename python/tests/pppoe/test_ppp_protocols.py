"""The PPP object of a PPPoE client and its sub-protocols against the
emulated server: the PAP pair and the CHAP secret (stored, sent, masked in
descriptions), IPCP and IPv6CP reading the server every time and negotiating
at the start, the lists, the overload texts and the abstract bases' delete
functions. Requests are read back from the emulator's journal."""

import pytest

from lwemu.codec import STR


@pytest.fixture
def ppp(port):
    return port.Layer25PPPoEAdd().PppGet()


def sent(emulator):
    """(command, arguments after the PPP object's id) of the PPP requests."""
    return [(r.command, [list(a) for a in r.args.items[1:]]) for r in emulator.journal(clear=True)
            if r.command.startswith("PPP.")]


def ppp_state(emulator):
    [state] = emulator.objects("PPP")
    return state["data"]


def overload_text(function, forms):
    return ("Wrong number or type of arguments for overloaded function '%s'.\n"
            "  Possible C/C++ prototypes are:\n" % function) + "".join("    %s\n" % f for f in forms)


def test_the_lists_keep_each_kind_apart_and_adding_sends_nothing(lw, emulator, ppp):
    getters = (ppp.AuthProtocolPapGet, ppp.AuthProtocolChapGet, ppp.NcpIpcpGet, ppp.NcpIpv6cpGet)
    assert [len(get()) for get in getters] == [0, 0, 0, 0]
    emulator.journal(clear=True)
    first, second = ppp.AuthProtocolPapAdd(), ppp.AuthProtocolPapAdd()
    chap, ipcp, ipv6cp = ppp.AuthProtocolChapAdd(), ppp.NcpIpcpAdd(), ppp.NcpIpv6cpAdd()
    assert sent(emulator) == []
    assert [p.this for p in ppp.AuthProtocolPapGet()] == [first.this, second.this]
    lists = [(type(get()), [p.this for p in get()]) for get in getters[1:]]
    assert lists == [(lw.CHAPProtocolList, [chap.this]), (lw.IPCPProtocolList, [ipcp.this]),
                     (lw.IPv6CPProtocolList, [ipv6cp.this])]
    assert type(ppp.AuthProtocolPapGet()) is lw.PAPProtocolList


def test_the_pap_pair_goes_out_from_whichever_setter_completes_it(emulator, ppp):
    pap = ppp.AuthProtocolPapAdd()
    emulator.journal(clear=True)
    pap.PasswordSet("")
    assert sent(emulator) == []
    assert (pap.PeerIDGet(), pap.PasswordGet()) == ("", "")
    pap.PeerIDSet("alice")
    pap.PeerIDSet("alice")
    pap.PasswordSet("s3cret")
    assert sent(emulator) == [("PPP.PAP.SetConfig", [[b"alice"], [b""]])] * 2 + [
        ("PPP.PAP.SetConfig", [[b"alice"], [b"s3cret"]])]
    # The other order, on a second PAP object of the same PPP object.
    other = ppp.AuthProtocolPapAdd()
    other.PeerIDSet("bob")
    assert sent(emulator) == []
    other.PasswordSet("pw")
    assert sent(emulator) == [("PPP.PAP.SetConfig", [[b"bob"], [b"pw"]])]
    assert ppp_state(emulator)["pap"] == ["bob", "pw"]


def test_a_refused_pap_set_keeps_the_new_value_and_a_refused_chap_set_the_old(lw, emulator, ppp):
    pap, chap = ppp.AuthProtocolPapAdd(), ppp.AuthProtocolChapAdd()
    pap.PeerIDSet("alice")
    chap.SecretSet("first")
    emulator.reply_error("PPP.PAP.SetConfig", "InvalidConfig", "refused")
    emulator.reply_error("PPP.CHAP.SetSecret", "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError):
        pap.PasswordSet("new")
    with pytest.raises(lw.ConfigError):
        chap.SecretSet("second")
    assert (pap.PasswordGet(), chap.SecretGet()) == ("new", "first")
    emulator.journal(clear=True)
    chap.SecretSet("")
    assert sent(emulator) == [("PPP.CHAP.SetSecret", [[b""]])]
    assert chap.SecretGet() == ""


def test_descriptions_mask_passwords_and_secrets_up_the_tree(emulator, port, ppp):
    pap, chap = ppp.AuthProtocolPapAdd(), ppp.AuthProtocolChapAdd()
    unset = pap.DescriptionGet()
    assert "Password: (empty)" in unset and "PeerID: (empty)" in unset
    assert unset.index("Password") < unset.index("PeerID")
    pap.PeerIDSet("alice")
    pap.PasswordSet("pap-pass-4711")
    chap.SecretSet("chap-secret-0815")
    client = port.Layer25PPPoEGet()[0]
    for holder in (pap, chap, ppp, client, port):
        text = holder.DescriptionGet()
        assert "pap-pass-4711" not in text and "chap-secret-0815" not in text
    whole = client.DescriptionGet()
    assert "Password: ********" in whole and "PeerID: alice" in whole and "Secret: ********" in whole
    assert (pap.PasswordGet(), chap.SecretGet()) == ("pap-pass-4711", "chap-secret-0815")


@pytest.mark.parametrize("call, command, argument", [
    (lambda ipcp: ipcp.IpAddressSet("0.0.0.0"), "PPP.IPv4CP.SetLocalIPAddress", [b"0.0.0.0"]),
    (lambda ipcp: ipcp.IpAddressPeerProvided(), "PPP.IPv4CP.SetLocalIPAddressPeerProvided", None),
    (lambda ipcp: ipcp.Open(), "PPP.IPv4CP.Open", None),
    (lambda ipcp: ipcp.Close(), "PPP.IPv4CP.Close", None),
])
def test_each_ipcp_operation_is_its_one_command(emulator, ppp, call, command, argument):
    ipcp = ppp.NcpIpcpAdd()
    emulator.journal(clear=True)
    call(ipcp)
    call(ipcp)
    assert sent(emulator) == [(command, [argument] if argument else [])] * 2


def test_ipcp_keeps_nothing_and_the_server_judges_the_address(lw, emulator, ppp):
    ipcp = ppp.NcpIpcpAdd()
    assert (ipcp.IpAddressGet(), ipcp.IpAddressRemoteGet()) == ("0.0.0.0", "0.0.0.0")
    ipcp.IpAddressSet("192.0.2.7")
    with pytest.raises(lw.ConfigError) as info:
        ipcp.IpAddressSet("host.example")
    assert info.value.getMessage() == "Bad IPv4 address: host.example"
    emulator.reply("PPP.IPv4CP.GetLocalIPAddress", STR("198.51.100.9"))
    emulator.journal(clear=True)
    assert [ipcp.IpAddressGet(), ipcp.IpAddressGet()] == ["198.51.100.9", "192.0.2.7"]
    assert [c for c, _ in sent(emulator)] == ["PPP.IPv4CP.GetLocalIPAddress"] * 2


def test_the_start_negotiates_the_configured_or_a_pool_address(emulator, port):
    configured = port.Layer25PPPoEAdd()
    asking = port.Layer25PPPoEAdd()
    configured.PppGet().NcpIpcpAdd().IpAddressSet("192.0.2.7")
    asking_ipcp = asking.PppGet().NcpIpcpAdd()
    asking_ipcp.IpAddressPeerProvided()
    asking_v6 = asking.PppGet().NcpIpv6cpAdd()
    assert asking_v6.InterfaceIdentifierRemoteGet() == "00:00:00:00:00:00:00:00"
    for client in (configured, asking):
        client.Start()
    assert configured.PppGet().NcpIpcpGet()[0].IpAddressGet() == "192.0.2.7"
    assert (asking_ipcp.IpAddressGet(), asking_ipcp.IpAddressRemoteGet()) == ("10.0.0.100", "10.0.0.1")
    assert asking_v6.InterfaceIdentifierRemoteGet() != "00:00:00:00:00:00:00:00"
    emulator.journal(clear=True)
    text = asking_ipcp.DescriptionGet()
    assert "IPAddress: 10.0.0.100" in text and "RemoteIPAddress: 10.0.0.1" in text
    assert [c for c, _ in sent(emulator)] == ["PPP.IPv4CP.GetLocalIPAddress", "PPP.IPv4CP.GetRemoteIPAddress"]


def test_ipv6cp_reads_the_identifier_the_server_made_from_the_mac(emulator, port):
    port.Layer2EthIIGet().MacSet("00:11:22:33:44:55")
    ipv6cp = port.Layer25PPPoEAdd().PppGet().NcpIpv6cpAdd()
    emulator.journal(clear=True)
    text = ipv6cp.DescriptionGet()
    assert "InterfaceIdentifier: 02:11:22:ff:fe:33:44:55" in text
    assert "InterfaceIdentifierRemote: 00:00:00:00:00:00:00:00" in text
    assert [c for c, _ in sent(emulator)] == ["PPP.IPv6CP.GetLocalInterfaceId", "PPP.IPv6CP.GetRemoteInterfaceId"]
    ipv6cp.Close()
    ipv6cp.Open()
    assert [c for c, _ in sent(emulator)] == ["PPP.IPv6CP.Close", "PPP.IPv6CP.Open"]


@pytest.mark.parametrize("credentials, pap_pair, secret, refused", [
    ({"peer_id": "alice", "password": "pw"}, ("alice", "pw"), None, False),
    ({"peer_id": "alice", "password": "pw"}, ("alice", "wrong"), None, True),
    ({"secret": "s"}, None, "s", False),
    ({"secret": "s"}, None, "t", True),
])
def test_the_peer_checks_the_credentials_at_the_start(lw, root, emulator, credentials, pap_pair, secret, refused):
    emulator.reset(ppp_credentials=credentials)
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    client = port.Layer25PPPoEAdd()
    if pap_pair:
        pap = client.PppGet().AuthProtocolPapAdd()
        pap.PeerIDSet(pap_pair[0])
        pap.PasswordSet(pap_pair[1])
    else:
        client.PppGet().AuthProtocolChapAdd().SecretSet(secret)
    if refused:
        with pytest.raises(lw.ConfigError):
            client.Start()
        assert client.SessionIdGet() == 0
    else:
        assert client.Start() == 1


@pytest.mark.parametrize("function, forms, get", [
    ("PPPProtocol_PortGet", ["API::PPPProtocol::PortGet() const", "API::PPPProtocol::PortGet()"],
     lambda ppp: ppp),
    ("PAPProtocol_GetPPPProtocol", ["API::PAPProtocol::GetPPPProtocol() const", "API::PAPProtocol::GetPPPProtocol()"],
     lambda ppp: ppp.AuthProtocolPapAdd()),
    ("CHAPProtocol_GetPPPProtocol",
     ["API::CHAPProtocol::GetPPPProtocol() const", "API::CHAPProtocol::GetPPPProtocol()"],
     lambda ppp: ppp.AuthProtocolChapAdd()),
])
def test_the_two_prototypes_are_listed_const_first(raw, port, ppp, function, forms, get):
    holder = get(ppp)
    expected = port if function == "PPPProtocol_PortGet" else ppp
    assert getattr(raw, function)(holder).this == expected.this
    for wrong in ((), ("x",)):
        with pytest.raises(TypeError) as info:
            getattr(raw, function)(*wrong)
        assert str(info.value) == overload_text(function, forms)


def test_the_abstract_bases_delete_functions_leave_the_objects_working(raw, emulator, port, ppp):
    pap, chap = ppp.AuthProtocolPapAdd(), ppp.AuthProtocolChapAdd()
    ipcp, ipv6cp = ppp.NcpIpcpAdd(), ppp.NcpIpv6cpAdd()
    for holder in (pap, chap):
        raw.delete_PPPAuthProtocol(holder)
    for holder in (ipcp, ipv6cp):
        raw.delete_PPPNetworkControlProtocol(holder)
    pap.PeerIDSet("alice")
    chap.SecretSet("s")
    assert (pap.PeerIDGet(), chap.SecretGet(), ipcp.IpAddressGet()) == ("alice", "s", "0.0.0.0")
    assert len(ppp.AuthProtocolPapGet()) == 1 and len(ppp.NcpIpv6cpGet()) == 1
    # The PPP object frees them once, with the client.
    port.Layer25PPPoERemove(port.Layer25PPPoEGet()[0])
    for holder in (pap, chap, ipcp, ipv6cp, ppp):
        with pytest.raises(ReferenceError):
            holder.DescriptionGet()
