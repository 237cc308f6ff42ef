"""The service information of a traffic server: its five texts, with the
fallbacks for servers that lack the newer commands, each asked once, and how
the connection was made."""

import pytest

GETTERS = ["TypeGet", "SeriesGet", "VersionGet", "MachineIDGet", "ServiceIDGet"]


@pytest.mark.parametrize("dropped,service,texts", [
    ([], {}, ["Loadweaver", "EM-2000", "2.10.1", "em-0a1000", "loadweaver:em-0a1000"]),
    # Without its own commands: the machine is the address, the service is
    # type ":" address.
    (["Server.GetMachineId", "Server.GetServiceID"], {},
     ["Loadweaver", "EM-2000", "2.10.1", "127.0.0.1", "Loadweaver:127.0.0.1"]),
    # Type and series from the combined text of older servers.
    (["Server.GetSeries"], {"type": "Loadweaver   EM 3000 "},
     ["Loadweaver", "EM 3000 ", "2.10.1", "em-0a1000", "loadweaver:em-0a1000"]),
    (["Server.GetServiceType"], {"type": "Combined"},
     ["Combined", "Combined", "2.10.1", "em-0a1000", "loadweaver:em-0a1000"]),
    (["Server.GetServiceType"], {"type": "Loadweaver  "},
     ["Loadweaver", "UNKNOWN", "2.10.1", "em-0a1000", "loadweaver:em-0a1000"]),
])
def test_service_texts(lw, root, emulator, dropped, service, texts):
    if service:
        emulator.reset(service=service)
    if dropped:
        emulator.drop_commands(*dropped)
    info = root.ServerAdd("127.0.0.1", emulator.port).ServiceInfoGet()
    assert isinstance(info, lw.LoadweaverServerServiceInfo) and isinstance(info, lw.ServiceInfo)
    assert [getattr(info, getter)() for getter in GETTERS] == texts
    asked = [r.command for r in emulator.journal() if r.command.startswith("Server.Get")
             and r.command != "Server.GetInterfaces"]
    # Every text is asked once; asking again is answered from the cache.
    assert [getattr(info, getter)() for getter in GETTERS] == texts
    assert [r.command for r in emulator.journal() if r.command.startswith("Server.Get")
            and r.command != "Server.GetInterfaces"] == asked
    assert len(asked) == len(set(asked))


def test_connection_details(lw, server, emulator):
    info = server.ServiceInfoGet()
    assert info.ConnectionHostGet() == "127.0.0.1"
    assert info.ConnectionIPAddressGet() == "127.0.0.1"
    assert info.ConnectionPortNumberGet() == emulator.port
    addresses = info.ManagementIPAddressGet()
    assert isinstance(addresses, lw.StringList) and list(addresses) == ["127.0.0.1"]
    assert server.ServiceInfoGet().this == info.this


def test_host_name_resolves_to_its_address(root, emulator):
    info = root.ServerAdd("localhost", emulator.port).ServiceInfoGet()
    assert (info.ConnectionHostGet(), info.ConnectionIPAddressGet()) == ("localhost", "127.0.0.1")


def test_a_failed_getter_asks_again(lw, server, emulator):
    info = server.ServiceInfoGet()
    emulator.reply_error("Server.GetVersion", "SystemError", "later")
    with pytest.raises(lw.ConfigError):
        info.VersionGet()
    assert info.VersionGet() == "2.10.1"
    assert info.VersionGet() == "2.10.1"
    assert len(emulator.journal("Server.GetVersion")) == 2


def test_description_lists_the_nine_attributes(server):
    text = server.ServiceInfoGet().DescriptionGet()
    names = [line.split(":")[0].strip() for line in text.splitlines()[1:-1]]
    assert names == ["Connection.Host", "Connection.IPAddress", "Connection.PortNumber", "MachineID",
                     "Management.IPAddress", "Series", "ServiceID", "Type", "Version"]


def test_argument_errors(raw, server):
    with pytest.raises(TypeError) as info:
        raw.ServiceInfo_TypeGet(server)
    assert str(info.value) == "in method 'ServiceInfo_TypeGet', argument 1 of type 'API::ServiceInfo const *'"
    with pytest.raises(TypeError) as info:
        raw.LoadweaverServerServiceInfo_ConnectionHostGet(server)
    assert str(info.value) == ("in method 'LoadweaverServerServiceInfo_ConnectionHostGet', "
                               "argument 1 of type 'API::LoadweaverServerServiceInfo const *'")


def test_documentation(raw):
    assert raw.ServiceInfo_TypeGet.__doc__ is None
    assert "Added in version 2.6.0." in raw.LoadweaverServerServiceInfo_ManagementIPAddressGet.__doc__
    assert "Added in version 2.6.0." in raw.LoadweaverServer_ServiceInfoGet.__doc__
