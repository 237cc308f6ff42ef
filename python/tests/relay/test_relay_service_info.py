"""The relay's service information: the type and series of relays with and
without "RDDaemon.GetSeries", the service id without "RDDaemon.GetServiceID",
what is asked once and what every time."""

import pytest


def info_of(root, relay_emulator, drop=(), **service):
    if service:
        relay_emulator.reset(relay_service=service)
    if drop:
        relay_emulator.drop_commands(*drop)
    return root.RendoraAdd("127.0.0.1", relay_emulator.port).ServiceInfoGet()


@pytest.mark.parametrize("text,type_", [
    ("RD-100 Rendora", "Rendora"),
    ("RD-100   Rendora Relay", "Rendora Relay"),
    (" Rendora", "Rendora"),
    ("Rendora", "Rendora"),
    ("Rendora ", "Rendora "),
])
def test_type_of_a_relay_without_series(root, relay_emulator, text, type_):
    info = info_of(root, relay_emulator, ("RDDaemon.GetSeries",), type=text)
    assert info.TypeGet() == type_
    assert info.SeriesGet() == "RD-100"  # the fixed series, whatever the text says
    assert relay_emulator.journal("RDDaemon.GetSeries") == []


def test_a_relay_with_series_keeps_the_whole_type(root, relay_emulator):
    info = info_of(root, relay_emulator, type="Rendora Relay", series="RD-900")
    assert (info.TypeGet(), info.SeriesGet()) == ("Rendora Relay", "RD-900")


def test_cached_texts_and_the_service_id_fallback(root, relay_emulator):
    info = info_of(root, relay_emulator, ("RDDaemon.GetServiceID",), type="Rendora")
    relay_emulator.journal(clear=True)
    assert info.ServiceIDGet() == "Rendora:127.0.0.1"
    assert info.TypeGet() == "Rendora"
    info.TypeGet()
    assert list(info.ManagementIPAddressGet()) == ["192.0.2.10", "2001:db8::10"]
    info.ManagementIPAddressGet()
    commands = [r.command for r in relay_emulator.journal()]
    assert commands.count("RDDaemon.GetType") == 1
    assert commands.count("RDDaemon.GetManagementIPAddresses") == 2
    assert info.ConnectionHostGet() == info.ConnectionIPAddressGet() == "127.0.0.1"
    assert info.ConnectionPortNumberGet() == relay_emulator.port
    text = info.DescriptionGet()
    for name in ("Connection.Host", "Connection.PortNumber", "Management.IPAddress", "ServiceID", "Version"):
        assert name in text


def test_the_same_object_every_time_and_nothing_sent(root, relay_emulator):
    relay = root.RendoraAdd("127.0.0.1", relay_emulator.port)
    relay_emulator.journal(clear=True)
    assert relay.ServiceInfoGet().this == relay.ServiceInfoGet().this
    assert relay_emulator.journal() == []
    relay_emulator.reset(relay_service={"management": []})
    assert list(relay.ServiceInfoGet().ManagementIPAddressGet()) == []
