"""A port's PPPoE clients against the emulated server: the layer 2 guard,
the start in flight and collected, states and scripted errors, the service
name, termination, removal and the handles of removed objects. Requests are
read back from the emulator's journal; starts that take time wait on the
emulator's clock."""

import pytest


@pytest.fixture
def client(port):
    return port.Layer25PPPoEAdd()


def fresh_port(root, emulator):
    """A port with layer 2 on a server added after the test's reset."""
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-1")
    port.Layer2EthIISet()
    return port


def sent(emulator, prefix=("PPPoE.", "PPP.")):
    return [r.command for r in emulator.journal(clear=True) if r.command and r.command.startswith(prefix)]


def ids(emulator, cls):
    return [o["id"] for o in emulator.objects(cls)]


def test_add_needs_layer_2_and_makes_the_client_with_its_ppp_object(lw, server, emulator):
    port = server.PortCreate("trunk-1-1")
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        port.Layer25PPPoEAdd()
    assert info.value.getMessage() == "Layer 2 not set"
    assert emulator.journal() == []
    port.Layer2EthIISet()
    emulator.journal(clear=True)
    client = port.Layer25PPPoEAdd()
    create, on_top = emulator.journal(clear=True)
    assert (create.command, list(create.args[0])) == ("PPPoE.Client.Create", ids(emulator, "Port"))
    assert (on_top.command, list(on_top.args[0])) == ("PPP.CreateOnTopOfPPPoE", ids(emulator, "PPPoEClient"))
    listed = port.Layer25PPPoEGet()
    assert type(listed) is lw.Layer25PPPoEList and [c.this for c in listed] == [client.this]
    assert type(client.PppGet()) is lw.PPPProtocol
    assert client.PppGet().PortGet().this == port.this
    assert client.ServerGet().this == server.this
    assert (client.ServiceNameGet(), client.SessionIdGet()) == ("", 0)
    assert client.StatusGet() == lw.PPPoEStatus_Initial


def test_a_start_in_flight_is_sent_once_and_collected_by_start(root, emulator):
    emulator.reset(pppoe_start_ns=10 ** 9)
    emulator.advance(ns=0)
    client = fresh_port(root, emulator).Layer25PPPoEAdd()
    emulator.journal(clear=True)
    client.StartAsync()
    client.StartAsync()
    emulator.wait_requests(1, "PPPoE.Client.Start")
    assert client.SessionIdGet() == 0
    emulator.advance(ns=10 ** 9)
    assert client.Start() == 1
    assert sent(emulator) == ["PPPoE.Client.Start"]
    assert client.SessionIdGet() == 1


@pytest.mark.parametrize("names, error, message", [
    ("PPPoEDiscoveryTimeout", "InitializationError", "PPPoE discovery timed out. Info: no peer"),
    ("SessionUnavailable", "ConfigError", "Session is not available: no peer"),
    (["LinkEstablishmentTimeout"], "TechnicalError", None),
])
def test_a_failed_start_keeps_the_identifier_and_leaves_none_pending(lw, emulator, client, names, error, message):
    assert client.Start() == 1
    emulator.reply_error("PPPoE.Client.Start", names, "no peer")
    client.StartAsync()
    with pytest.raises(getattr(lw, error)) as info:
        client.Start()
    if message is not None:
        assert info.value.getMessage() == message
    assert client.SessionIdGet() == 1
    emulator.journal(clear=True)
    client.StartAsync()
    emulator.wait_requests(1, "PPPoE.Client.Start")
    assert client.Start() == 2
    assert sent(emulator) == ["PPPoE.Client.Start"]


@pytest.mark.parametrize("wire, expected", [
    (3, "PPPoEStatus_SessionActive"),
    (5, "API::PPPoE::Client::Status: 5"),
    (-1, "API::PPPoE::Client::Status: -1"),
])
def test_status_is_asked_every_time_and_checked(lw, emulator, client, wire, expected):
    from lwemu.codec import I32
    emulator.reply("PPPoE.Client.GetStatus", I32(wire))
    if expected.startswith("PPPoEStatus_"):
        assert client.StatusGet() == getattr(lw, expected)
        return
    with pytest.raises(RuntimeError) as info:
        client.StatusGet()
    assert str(info.value).endswith(": %d" % wire)
    assert "Quandrel::Communication::PPPoE::Client::Status" in str(info.value)


def test_the_server_reports_start_and_termination(lw, emulator, client):
    client.Start()
    assert client.StatusGet() == lw.PPPoEStatus_SessionActive
    emulator.journal(clear=True)
    client.Terminate()
    assert sent(emulator) == ["PPPoE.Client.Terminate"]
    assert client.StatusGet() == lw.PPPoEStatus_Terminated
    assert client.SessionIdGet() == 1
    emulator.journal(clear=True)
    assert "Status: Terminated" in client.DescriptionGet()
    assert sent(emulator) == ["PPPoE.Client.GetStatus"]


def test_a_refused_service_name_keeps_the_previous_one(lw, root, emulator):
    emulator.reset(pppoe_service_names=["internet", "voice"])
    client = fresh_port(root, emulator).Layer25PPPoEAdd()
    client.ServiceNameSet("internet")
    with pytest.raises(lw.ConfigError) as info:
        client.ServiceNameSet("video")
    assert info.value.getMessage() == "PPPoE service name error: video"
    assert client.ServiceNameGet() == "internet"
    assert "ServiceName: internet" in client.DescriptionGet()


def test_removing_a_client_with_a_start_held_returns_at_once(lw, emulator, port, client):
    ppp = client.PppGet()
    handles = [client, ppp, ppp.AuthProtocolPapAdd(), ppp.AuthProtocolChapAdd(), ppp.NcpIpcpAdd(),
               ppp.NcpIpv6cpAdd()]
    emulator.no_reply("PPPoE.Client.Start")
    client.StartAsync()
    emulator.wait_requests(1, "PPPoE.Client.Start")
    emulator.journal(clear=True)
    port.Layer25PPPoERemove(client)
    assert len(port.Layer25PPPoEGet()) == 0
    assert sent(emulator) == []
    assert len(emulator.objects("PPPoEClient")) == 1  # the server keeps it
    for handle in handles:
        with pytest.raises(ReferenceError):
            handle.DescriptionGet()


@pytest.mark.parametrize("argument, error, text", [
    (4, None, "Terminated"),
    (5, RuntimeError, "API::InvalidEnumException<API::PPPoEStatus>"),
    ("4", TypeError, "in method 'ConvertPPPoEStatusToString', argument 1 of type 'API::PPPoEStatus'"),
])
def test_the_state_converter(raw, argument, error, text):
    if error is None:
        assert raw.ConvertPPPoEStatusToString(argument) == text
        return
    with pytest.raises(error) as info:
        raw.ConvertPPPoEStatusToString(argument)
    assert text in str(info.value)
