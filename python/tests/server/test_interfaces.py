"""Interface discovery from Python: the physical interfaces of the emulated
server, the port-creation interfaces on them, ports created and destroyed on
them, the users the server reports, and the interface enumerations."""

import pytest

NAMES = ["trunk-1-1", "trunk-1-2", "trunk-1-3", "trunk-1-4", "nontrunk-1"]

# One descriptor per kind of interface, as a server reports them.
EQUIPMENT = [
    {"type": "usb", "link": "unplugged", "mac": "AA:bb:00:00:00:01", "vendor": "V1", "product": "P1",
     "interfaces": [{"speed": 100000000, "switch": 3}]},
    {"type": "trunk", "link": "OFFLINE", "mac": "aa:bb:00:00:00:02", "vendor": "V2", "product": "P2",
     "interfaces": [{"speed": 1, "switch": 2}, {"speed": 2, "switch": 2}]},
    {"type": "Trunk", "link": "Online", "mac": "aa:bb:00:00:00:03", "vendor": "V3", "product": "P3",
     "interfaces": [{}]},  # no such type for discovery: skipped
    {"type": "nontrunk", "link": "Unknown", "mac": "aa:bb:00:00:00:04", "vendor": "", "product": "",
     "interfaces": [{"speed": 2 ** 32 + 1, "switch": 2 ** 32 + 1}]},
]


def test_interface_names(server):
    assert list(server.InterfaceNamesGet()) == NAMES


@pytest.mark.parametrize("equipment,physical,interfaces", [
    (None, [("trunk-1", 0, 0, 1, 0, "00:1b:c5:0a:10:00", "Emulated Networks", "EM-24 trunk switch", 4),
            ("nontrunk-1", 1, 1, 1, 0, "00:1b:c5:0a:20:00", "Emulated Networks", "EM-10G port", 1)],
     [("trunk-1-1", 1, 1000000000, 1), ("trunk-1-2", 2, 1000000000, 1), ("trunk-1-3", 3, 1000000000, 1),
      ("trunk-1-4", 4, 1000000000, 1), ("nontrunk-1", 0, 10000000000, 0)]),
    (EQUIPMENT, [("usb-1", 0, 2, 2, 1, "AA:bb:00:00:00:01", "V1", "P1", 1),
                 ("trunk-1", 1, 0, 0, 0, "aa:bb:00:00:00:02", "V2", "P2", 2),
                 ("nontrunk-1", 2, 1, 3, 0, "aa:bb:00:00:00:04", "", "", 1)],
     # A switch id is a 32-bit number: 2**32 + 1 reads as 1.
     [("usb-1", 0, 100000000, 3), ("trunk-1-1", 1, 1, 2), ("trunk-1-2", 2, 2, 2),
      ("nontrunk-1", 0, 2 ** 32 + 1, 1)]),
])
def test_discovered_interfaces(lw, root, emulator, equipment, physical, interfaces):
    if equipment is not None:
        emulator.reset(equipment=equipment)
    server = root.ServerAdd("127.0.0.1", emulator.port)
    got = server.PhysicalInterfacesGet()
    assert isinstance(got, lw.PhysicalInterfaceList)
    assert [(p.NameGet(), p.IdGet(), p.TypeGet(), p.LinkStatusGet(), p.LinkTypeGet(), p.MacAddressGet(),
             p.VendorNameGet(), p.ProductNameGet(), p.LoadweaverInterfaceCountGet()) for p in got] == physical
    members = [i for p in got for i in p.LoadweaverInterfaceGet()]
    assert [(i.NameGet(), i.PortIdGet(), i.SpeedGet(), i.SwitchIdGet()) for i in members] == interfaces
    for p in got:
        assert p.GetLoadweaverServer().this == server.this
        for i in p.LoadweaverInterfaceGet():
            assert i.GetPhysicalInterface().this == p.this
            assert server.InterfaceGetByName(i.NameGet()).this == i.this


def test_speed_and_switch_fall_back_without_their_commands(root, emulator):
    emulator.drop_commands("Interface.GetSpeed", "Interface.GetSwitchId")
    server = root.ServerAdd("127.0.0.1", emulator.port)
    interface = server.InterfaceGetByName("nontrunk-1")
    assert (interface.SpeedGet(), interface.SwitchIdGet()) == (1000000000, 1)
    assert emulator.journal("Interface.GetSpeed") == emulator.journal("Interface.GetSwitchId") == []


def test_update_keeps_known_interfaces(lw, server, emulator):
    before = [p.this for p in server.PhysicalInterfacesGet()]
    server.Update()
    assert [p.this for p in server.PhysicalInterfacesGet()] == before
    assert len(emulator.journal("Server.GetInterfaces")) == 2
    assert "deprecated" in lw._loadweaver.LoadweaverServer_Update.__doc__.lower()


@pytest.mark.parametrize("kind,count", [("PhysicalInterfaceType_Trunk", 1), ("PhysicalInterfaceType_NonTrunk", 1),
                                        ("PhysicalInterfaceType_NonTrunkUSB", 0)])
def test_physical_interfaces_by_type(lw, server, kind, count):
    got = server.PhysicalInterfacesGetByType(getattr(lw, kind))
    assert len(got) == count and all(p.TypeGet() == getattr(lw, kind) for p in got)


def test_physical_interfaces_by_a_value_that_is_no_type(server):
    assert len(server.PhysicalInterfacesGetByType(7)) == 0


@pytest.mark.parametrize("where,name", [
    (lambda server: ("trunk-1-3",), "trunk-1-3"),
    (lambda server: (server.InterfaceGetByName("trunk-1-2"),), "trunk-1-2"),
    (lambda server: (server.PhysicalInterfacesGet()[0], 4), "trunk-1-4"),
    (lambda server: (server.PhysicalInterfacesGet()[1], 9), "nontrunk-1"),
])
def test_port_create(lw, server, emulator, where, name):
    port = server.PortCreate(*where(server))
    assert isinstance(port, lw.LoadweaverPort)
    interface = server.InterfaceGetByName(name)
    assert interface.PortCountGet() == 1
    assert [p.this for p in interface.PortGet()] == [port.this] == [p.this for p in server.PortGet()]
    [request] = emulator.journal("Port.Create")
    assert request.args.items[0] == emulator_id(emulator, name)
    server.PortDestroy(port)
    assert interface.PortCountGet() == 0
    emulator.wait_requests(1, "Port.Destroy")


def emulator_id(emulator, name):
    """The identifier node the emulator gave the interface called `name`."""
    from lwemu.codec import I64

    order = [o for o in emulator.objects("Interface")]
    return I64(order[NAMES.index(name)]["id"])


def test_ports_on_an_interface_and_in_tree_order(server):
    second = server.InterfaceGetByName("nontrunk-1").PortCreate()
    first = server.PortCreate("trunk-1-1")
    third = server.PortCreate("trunk-1-1")
    assert [p.this for p in server.PortGet()] == [first.this, third.this, second.this]
    interface = server.InterfaceGetByName("trunk-1-1")
    interface.PortDestroy(first)
    interface.PortDestroy(second)  # not on this interface: ignored
    assert [p.this for p in interface.PortGet()] == [third.this]
    assert server.InterfaceGetByName("nontrunk-1").PortCountGet() == 1


def test_failed_port_creation_leaves_no_port(lw, server, emulator):
    emulator.reply_error("Port.Create", "MaxVLANCountExceeded", "full")
    with pytest.raises(lw.ConfigError) as info:
        server.PortCreate("trunk-1-1")
    assert info.value.getInfo() == "full"
    assert len(server.PortGet()) == 0


@pytest.mark.parametrize("call", [
    lambda server: server.PortCreate("trunk-1-9"),
    lambda server: server.InterfaceGetByName("trunk-1-9"),
    lambda server: server.PacketDumpCreate("trunk-1-9"),
])
def test_unknown_interface_name(lw, server, call):
    with pytest.raises(lw.ConfigError) as info:
        call(server)
    assert info.value.getMessage() == "Loadweaver interface not found: trunk-1-9"
    assert info.value.getPublicName() == "ConfigError"


def test_packet_dump_on_a_server_without_them(lw, root, emulator):
    emulator.drop_commands("PacketDump.Create")
    server = root.ServerAdd("127.0.0.1", emulator.port)
    with pytest.raises(lw.UnsupportedFeature):
        server.PacketDumpCreate(server.InterfaceGetByName("nontrunk-1"))
    assert emulator.journal("PacketDump.Create") == []


@pytest.mark.parametrize("function,args,error,text", [
    ("LoadweaverServer_PortCreate", (5.0,), TypeError,
     "Wrong number or type of arguments for overloaded function 'LoadweaverServer_PortCreate'.\n"
     "  Possible C/C++ prototypes are:\n"
     "    API::LoadweaverServer::PortCreate(std::string const &)\n"
     "    API::LoadweaverServer::PortCreate(API::LoadweaverInterface &)\n"
     "    API::LoadweaverServer::PortCreate(API::PhysicalInterface &,int)\n"),
    ("LoadweaverServer_PortDestroy", (None,), ValueError,
     "invalid null reference in method 'LoadweaverServer_PortDestroy', argument 2 of type 'API::LoadweaverPort &'"),
    ("LoadweaverServer_PortsStart", ([],), TypeError,
     "in method 'LoadweaverServer_PortsStart', argument 2 of type "
     "'std::vector< API::LoadweaverPort *,std::allocator< API::LoadweaverPort * > > const &'"),
])
def test_server_argument_errors(raw, server, function, args, error, text):
    with pytest.raises(error) as info:
        getattr(raw, function)(server, *args)
    assert str(info.value) == text


@pytest.mark.parametrize("function,object_of,args,error,text", [
    ("LoadweaverInterface_PortDestroy", "interface", (None,), ValueError,
     "invalid null reference in method 'LoadweaverInterface_PortDestroy', argument 2 of type 'API::LoadweaverPort &'"),
    ("LoadweaverInterface_PacketDumpDestroy", "interface", (None,), ValueError,
     "invalid null reference in method 'LoadweaverInterface_PacketDumpDestroy', "
     "argument 2 of type 'API::PacketDump &'"),
    ("PhysicalInterface_NameGet", "interface", (), TypeError,
     "in method 'PhysicalInterface_NameGet', argument 1 of type 'API::PhysicalInterface const *'"),
    ("LoadweaverInterface_NameGet", "server", (), TypeError,
     "in method 'LoadweaverInterface_NameGet', argument 1 of type 'API::LoadweaverInterface const *'"),
    ("User_NameGet", "server", (), TypeError, "in method 'User_NameGet', argument 1 of type 'API::User const *'"),
])
def test_interface_argument_errors(raw, server, function, object_of, args, error, text):
    obj = server if object_of == "server" else server.InterfaceGetByName("trunk-1-1")
    with pytest.raises(error) as info:
        getattr(raw, function)(obj, *args)
    assert str(info.value) == text


def test_no_constructor_or_destructor_functions(raw):
    for cls in ("LoadweaverServer", "PhysicalInterface", "LoadweaverInterface", "User", "ServiceInfo",
                "LoadweaverServerServiceInfo", "CapabilityValue", "LoadweaverPort", "PacketDump"):
        assert not hasattr(raw, "new_" + cls) and not hasattr(raw, "delete_" + cls), cls
    for cls in ("Capability", "AbstractRefreshableResult"):
        assert not hasattr(raw, "new_" + cls) and hasattr(raw, "delete_" + cls), cls


def test_users(lw, root, emulator):
    first, second = (root.ServerAdd("127.0.0.1", emulator.port) for _ in range(2))
    first.PortCreate("trunk-1-2")
    first.PortCreate("trunk-1-2")
    second.PortCreate("trunk-1-2")
    second.PortCreate("nontrunk-1")
    users = first.UsersGet()
    assert isinstance(users, lw.UserList)
    got = [(u.NameGet(), u.InterfaceGet().NameGet()) for u in users]
    identity = got[0][0]
    assert "@" in identity
    # One entry per client connection with ports on an interface.
    assert got == [(identity, "trunk-1-2"), (identity, "trunk-1-2"), (identity, "nontrunk-1")]
    assert users[0].InterfaceGet().this == first.InterfaceGetByName("trunk-1-2").this
    old = users[0]
    again = first.UsersGet()
    assert len(again) == 3
    with pytest.raises(ReferenceError):
        old.NameGet()
    assert "User: {\n" in first.InterfaceGetByName("trunk-1-2").DescriptionGet()


def test_failed_user_query_leaves_no_users(lw, server, emulator):
    server.PortCreate("trunk-1-1")
    old = server.UsersGet()[0]
    emulator.reply_error("Server.GetUsers", "SystemError", "busy")
    with pytest.raises(lw.ConfigError):
        server.UsersGet()
    with pytest.raises(ReferenceError):
        old.NameGet()


# ---- Interface enumerations ---------------------------------------------------

ENUMS = [
    ("LinkStatus", "ParseLinkStatus", ["Offline", "Online", "Unplugged", "Unknown"]),
    ("LinkType", "ParseLinkType", ["Ethernet", "USB"]),
    ("PhysicalInterfaceType", "ParsePhysicalInterfaceType", ["trunk", "nontrunk", "usb"]),
]


@pytest.mark.parametrize("enum,parse,texts", ENUMS)
def test_enumeration_texts_both_ways(lw, raw, enum, parse, texts):
    convert = getattr(raw, "Convert%sToString" % enum)
    for value, text in enumerate(texts):
        assert convert(value) == text
        for spelled in (text, text.upper(), text.lower()):
            assert getattr(raw, parse)(spelled) == value


@pytest.mark.parametrize("constant,value", [
    ("LinkStatus_Offline", 0), ("LinkStatus_Online", 1), ("LinkStatus_Unplugged", 2), ("LinkStatus_Unknown", 3),
    ("LinkType_Ethernet", 0), ("LinkType_USB", 1),
    ("PhysicalInterfaceType_Trunk", 0), ("PhysicalInterfaceType_NonTrunk", 1),
    ("PhysicalInterfaceType_NonTrunkUSB", 2),
])
def test_enumeration_constants(raw, constant, value):
    assert getattr(raw, constant) == value


@pytest.mark.parametrize("enum,parse,texts", ENUMS)
@pytest.mark.parametrize("text", [" Online", "Ethernet ", "", "non-trunk", "Eth"])
def test_unknown_text_raises_config_error(lw, raw, enum, parse, texts, text):
    with pytest.raises(lw.ConfigError) as info:
        getattr(raw, parse)(text)
    assert info.value.getInfo() == "%s: %s" % (enum, text)


@pytest.mark.parametrize("enum,parse,texts", ENUMS)
@pytest.mark.parametrize("offset", [0, -1])
def test_value_outside_the_enumeration_raises_runtime_error(lw, raw, enum, parse, texts, offset):
    value = len(texts) if offset == 0 else -1
    with pytest.raises(RuntimeError) as info:
        getattr(raw, "Convert%sToString" % enum)(value)
    assert str(info.value).startswith("API::InvalidEnumException<API::%s>: " % enum)
    assert str(info.value).endswith("API::%s: %d" % (enum, value))


@pytest.mark.parametrize("function,args,error,text", [
    ("ParseLinkStatus", (None,), TypeError, "in method 'ParseLinkStatus', argument 1 of type 'std::string'"),
    ("ParsePhysicalInterfaceType", (None,), ValueError,
     "invalid null reference in method 'ParsePhysicalInterfaceType', argument 1 of type 'std::string const &'"),
    ("ConvertLinkTypeToString", ("USB",), TypeError,
     "in method 'ConvertLinkTypeToString', argument 1 of type 'API::LinkType'"),
    ("ConvertLinkStatusToString", (2 ** 31,), OverflowError,
     "in method 'ConvertLinkStatusToString', argument 1 of type 'API::LinkStatus'"),
])
def test_converter_argument_errors(raw, function, args, error, text):
    with pytest.raises(error) as info:
        getattr(raw, function)(*args)
    assert str(info.value) == text


def test_port_creation_interface_documentation(raw):
    assert raw.LoadweaverInterface_NameGet.__doc__.strip().startswith("Returns the name of the Loadweaver Interface")
    assert "Creates a new Loadweaver port on this LoadweaverInterface." in raw.LoadweaverInterface_PortCreate.__doc__
    assert raw.LoadweaverInterface_GetPhysicalInterface.__doc__ is None
    assert raw.PhysicalInterface_NameGet.__doc__ is None and raw.User_NameGet.__doc__ is None
