"""Adding, listing and removing traffic servers, and what a script sees when
the connection cannot be made or is lost. Traffic goes to 127.0.0.1 only."""

import re
import socket

import pytest

from childprocess import run_python
from lwemu.codec import I64, L

SERVER_ADD_PROTOTYPES = (
    "Wrong number or type of arguments for overloaded function 'Loadweaver_ServerAdd'.\n"
    "  Possible C/C++ prototypes are:\n"
    "    API::Loadweaver::ServerAdd(std::string const &,int,int64_t)\n"
    "    API::Loadweaver::ServerAdd(std::string const &,int)\n"
    "    API::Loadweaver::ServerAdd(std::string const &)\n"
)


def closed_port():
    """A loopback port nothing listens on: bound, then released."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def refuses(port):
    with socket.socket() as s:
        return s.connect_ex(("127.0.0.1", port)) != 0


@pytest.mark.parametrize("extra", [(), (10000000000,), (1500000000,), (1,)])
def test_add_and_remove_a_server(lw, root, emulator, extra):
    server = root.ServerAdd("127.0.0.1", emulator.port, *extra)
    assert isinstance(server, lw.LoadweaverServer) and not server.this.own()
    assert root.ServerCount() == 1
    assert [s.this for s in root.ServerGet()] == [server.this]
    assert isinstance(root.ServerGet(), lw.LoadweaverServerList)
    assert server.ServiceInfoGet().ConnectionPortNumberGet() == emulator.port
    root.ServerRemove(server)
    assert root.ServerCount() == 0
    with pytest.raises(ReferenceError):
        server.TimestampGet()
    with pytest.raises(ReferenceError):
        root.ServerRemove(server)


def test_servers_are_listed_in_order_and_independent(root, emulator):
    servers = [root.ServerAdd("127.0.0.1", emulator.port) for _ in range(3)]
    assert len({r.conn for r in emulator.journal("RPC.Server.GetCommands")}) == 3
    root.ServerRemove(servers[1])
    assert [s.this for s in root.ServerGet()] == [servers[0].this, servers[2].this]
    assert list(servers[2].InterfaceNamesGet()) == list(servers[0].InterfaceNamesGet())
    root.ServerRemoveAll()
    assert root.ServerCount() == 0
    root.ServerRemoveAll()


def test_removing_a_server_destroys_its_ports_before_the_connection_closes(root, server, emulator):
    ports = [server.PortCreate(name) for name in ("trunk-1-1", "nontrunk-1")]
    created = [r.reply for r in emulator.journal("Port.Create")]
    assert len(created) == 2 and len(ports) == 2
    root.ServerRemove(server)
    destroyed = emulator.wait_requests(2, "Port.Destroy")
    assert {r.conn for r in destroyed} == {emulator.journal("Port.Create")[0].conn}
    assert emulator.objects("Port") == []


def test_default_port_applies_only_in_the_python_function(lw, raw, root):
    # The C++ operation has no defaults; the Python function offers one
    # signature per argument count, the shorter ones with 9002 and 10 s.
    with pytest.raises(TypeError) as info:
        raw.Loadweaver_ServerAdd(root)
    assert str(info.value) == SERVER_ADD_PROTOTYPES
    assert lw.Loadweaver_DefaultTimeout == 10000000000
    assert "default 9002" in raw.Loadweaver_ServerAdd.__doc__
    # Seen on the wire only when nothing listens on the default port (nor on
    # the previous generation's 9001, which a refused connection probes).
    if not (refuses(9002) and refuses(9001)):
        pytest.skip("a server listens on 127.0.0.1:9002 or :9001")
    with pytest.raises(lw.LoadweaverServerUnreachable) as info:
        root.ServerAdd("127.0.0.1")
    assert info.value.getInfo() == "127.0.0.1:9002"
    assert root.ServerCount() == 0


@pytest.mark.parametrize("args,error,text", [
    ((None,), ValueError,
     "invalid null reference in method 'Loadweaver_ServerAdd', argument 2 of type 'std::string const &'"),
    (("h", 2 ** 40), TypeError, SERVER_ADD_PROTOTYPES),
    (("h", "9002"), TypeError, SERVER_ADD_PROTOTYPES),
    (("h", 1, 2, 3), TypeError, "Loadweaver_ServerAdd expected at most 4 arguments, got 5\n"
                               "Additional information:\n" + SERVER_ADD_PROTOTYPES),
])
def test_server_add_argument_errors(raw, root, args, error, text):
    with pytest.raises(error) as info:
        raw.Loadweaver_ServerAdd(root, *args)
    assert str(info.value) == text


@pytest.mark.parametrize("host", ["127.0.0.1", "a..b"])
def test_unreachable_server(lw, root, host):
    """A refused connection on loopback, and a host text that cannot be
    resolved (it fails without any network traffic)."""
    port = closed_port()
    with pytest.raises(lw.LoadweaverServerUnreachable) as info:
        root.ServerAdd(host, port)
    e = info.value
    assert e.getInfo() == "%s:%d" % (host, port)
    assert e.getPublicName() == "LoadweaverServerUnreachable"
    assert e.getMessage() == "Failed to connect with the Loadweaver server: %s:%d" % (host, port)
    assert root.ServerCount() == 0


def test_server_error_in_the_first_interface_query_is_not_translated(lw, root, emulator):
    emulator.reply_error("Server.GetInterfaces", "BadIPv4Address", "not now")
    with pytest.raises(RuntimeError) as info:
        root.ServerAdd("127.0.0.1", emulator.port)
    assert not isinstance(info.value, lw.LoadweaverAPIException)
    assert "BadIPv4Address" in str(info.value)
    assert root.ServerCount() == 0
    # The same error once the server is added is translated.
    server = root.ServerAdd("127.0.0.1", emulator.port)
    emulator.reply_error("Server.GetInterfaces", "BadIPv4Address", "not now")
    with pytest.raises(lw.ConfigError) as info:
        server.Update()
    assert info.value.getInfo() == "not now"


def lose_during_the_call(emulator):
    emulator.close_on("Server.GetCurrentTimestamp")


def lose_between_calls(emulator):
    emulator.reset(close_connections=True)


@pytest.mark.parametrize("lose,in_flight", [
    # A request waiting for its reply when the connection drops fails with
    # the message layer's own error, untranslated (RuntimeError).
    (lose_during_the_call, True),
    # Dropped while idle: the first request races the client noticing it
    # (either outcome is allowed); every request after is translated.
    (lose_between_calls, False),
])
def test_lost_connection(lw, root, server, emulator, lose, in_flight):
    lose(emulator)
    try:
        server.TimestampGet()
        pytest.fail("the request did not fail")
    except lw.LoadweaverServerUnreachable:
        assert not in_flight
    except RuntimeError as e:
        assert "ConnectionError" in str(e)
    for call in (server.TimestampGet, server.UsersGet, lambda: server.ServiceInfoGet().VersionGet()):
        with pytest.raises(lw.LoadweaverServerUnreachable) as info:
            call()
        assert info.value.getInfo() == "127.0.0.1:%d" % emulator.port
    # Local operations still answer, and the server can be removed.
    assert len(server.InterfaceNamesGet()) == 5
    root.ServerRemove(server)
    assert root.ServerCount() == 0


def test_ports_start_and_stop_one_request_per_server(lw, root, emulator):
    first, second = (root.ServerAdd("127.0.0.1", emulator.port) for _ in range(2))
    ports = lw.LoadweaverPortList()
    for server, name in ((first, "trunk-1-1"), (second, "trunk-1-2"), (first, "nontrunk-1")):
        ports.append(server.PortCreate(name))
    assert len(emulator.journal("Port.Create")) == 3
    root.PortsStart(ports)
    root.PortsStop(lw.LoadweaverPortList())
    starts = emulator.journal("Server.StartPorts")
    assert len(starts) == 2 and len({r.conn for r in starts}) == 2
    assert sorted(len(r.args.items[0].items) for r in starts) == [1, 2]
    assert emulator.journal("Server.StopPorts") == []
    root.PortsStopAll()
    assert len(emulator.journal("Server.StopPorts")) == 2


def test_ports_start_takes_only_its_container(raw, root):
    with pytest.raises(TypeError) as info:
        raw.Loadweaver_PortsStart(root, [])
    assert str(info.value) == ("in method 'Loadweaver_PortsStart', argument 2 of type "
                               "'std::vector< API::LoadweaverPort *,std::allocator< API::LoadweaverPort * > > const &'")


def test_server_timestamp_and_description(server, emulator):
    assert server.TimestampGet() > 0
    text = server.DescriptionGet()
    assert text.startswith("LoadweaverServer: {\n  Timestamp: ")
    assert len(emulator.journal("Server.GetCurrentTimestamp")) == 2
    for name in ("LoadweaverServerServiceInfo: {", "Name: trunk-1-4", "Name: nontrunk-1"):
        assert name in text


@pytest.mark.parametrize("host,more", [
    ("127.0.0.1\x00.elsewhere", ()),
    ("127.0.0.1\x00", (10 ** 9,)),
    ("\x00127.0.0.1", ()),
])
def test_host_with_an_embedded_nul_is_refused_before_connecting(root, emulator, host, more):
    with pytest.raises(ValueError) as info:
        root.ServerAdd(host, emulator.port, *more)
    assert str(info.value) == ("embedded null character in method 'Loadweaver_ServerAdd', "
                               "argument 2 of type 'std::string const &'")
    assert root.ServerCount() == 0
    assert emulator.journal() == []


def test_exit_tears_down_ports_made_after_the_first_destroy(emulator):
    # Command names are made on first use; the root goes at exit, after
    # anything made later would be gone. A port destroyed, another created,
    # then exit: its destroy command must still go out, and the process end
    # cleanly (under the sanitizer build, without any invalid read).
    proc = run_python(
        """
        import loadweaver as lw
        server = lw.LW().ServerAdd("127.0.0.1", %d)
        server.PortDestroy(server.PortCreate("trunk-1-1"))
        print(server.PortCreate("trunk-1-2") is not None)
        """ % emulator.port
    )
    assert proc.stdout.strip() == "True"
    assert "ERROR" not in proc.stderr and "Leaks detected" not in proc.stderr
    assert len(emulator.wait_requests(2, command="Port.Destroy")) == 2


# First line and "added in" versions of the server's documentation texts;
# None where the function carries no text.
@pytest.mark.parametrize("function,summary,added", [
    ("PortCreate", "Creates a Loadweaver port on the given interface.", []),
    ("PortGet", "Returns the ports created through this connection.", []),
    ("PacketDumpCreate", "Creates a PacketDump object on the specified Loadweaver interface.", ["2.9.0"]),
    ("InterfaceNamesGet", "Returns the names of the interfaces on which ports can be created.", []),
    ("UsersGet", "Returns which client connections (identified by host name) have ports on which interfaces.", []),
    ("TimestampGet", "Returns the current time stamp of the server in nanoseconds.", ["2.3.0"]),
    ("ServiceInfoGet", "Returns the service information of the Loadweaver server daemon.", ["2.6.0"]),
    ("PortDestroy", None, None), ("PacketDumpDestroy", None, None), ("PhysicalInterfacesGet", None, None),
    ("PhysicalInterfacesGetByType", None, None), ("InterfaceGetByName", None, None), ("PortsStart", None, None),
    ("PortsStop", None, None), ("PortsStartAll", None, None), ("PortsStopAll", None, None),
    ("ResultsRefreshAll", None, None),
])
def test_documentation_texts(raw, function, summary, added):
    doc = getattr(raw, "LoadweaverServer_" + function).__doc__
    if summary is None:
        assert doc is None
    else:
        assert doc.strip().splitlines()[0] == summary
        versions = re.findall(r"Added in version ([0-9.]+)\.|^\.\. versionadded:: ([0-9.]+)$", doc, re.M)
        assert [written or directive for written, directive in versions] == added
