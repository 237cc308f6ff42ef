"""The port's own operations from Python: its interface and server, the MDL
(as the server answers it, its wire form and the argument checks before the
call), start and stop, clearing its results, its description, and what a
removed port's handle does. Every request is read back from the emulator's
journal."""

import pytest
from lwemu.codec import I32, L, pack_id

MDL_TYPE = "in method 'LoadweaverPort_MDLSet', argument 2 of type 'u_int32'"

# Every function a port offers Python, with arguments that would be valid.
PORT_FUNCTIONS = [
    ("LoadweaverPort_GetLoadweaverInterface", ()), ("LoadweaverPort_ServerGet", ()),
    ("LoadweaverPort_InterfaceNameGet", ()), ("LoadweaverPort_InterfaceSpeedGet", ()),
    ("LoadweaverPort_InterfaceSwitchIdGet", ()), ("LoadweaverPort_MDLMaximumGet", ()),
    ("LoadweaverPort_MDLGet", ()), ("LoadweaverPort_MDLSet", (1514,)), ("LoadweaverPort_Start", ()),
    ("LoadweaverPort_Stop", ()), ("LoadweaverPort_ResultClear", ()),
]


def port_id(emulator):
    """The identifier of the one port on the server, as requests carry it."""
    [port] = emulator.objects("Port")
    return pack_id(port["id"])


def sent(emulator, command):
    return [r.args for r in emulator.journal(command)]


@pytest.mark.parametrize("name,speed,switch,maximum", [
    ("trunk-1-2", 1000000000, 1, 9010),
    ("nontrunk-1", 10000000000, 0, 9014),
])
def test_interface_and_server_of_the_port(lw, server, emulator, name, speed, switch, maximum):
    port = server.PortCreate(name)
    assert port.GetLoadweaverInterface().this == server.InterfaceGetByName(name).this
    assert port.ServerGet().this == server.this
    emulator.journal(clear=True)
    assert port.InterfaceNameGet() == name
    assert emulator.journal() == []  # the name is a local read
    assert (port.InterfaceSpeedGet(), port.InterfaceSwitchIdGet()) == (speed, switch)
    assert (port.MDLGet(), port.MDLMaximumGet()) == (1514, maximum)


@pytest.mark.parametrize("mdl,wire,accepted", [
    (1514, 1514, True),
    (9010, 9010, True),
    (9011, 9011, False),           # above the maximum: sent unchanged, the server refuses
    (59, 59, False),
    (2147483648, -2147483648, False),
    (4294967295, -1, False),       # the same 32 bits, signed
])
def test_mdl_set_sends_the_unsigned_bits_as_signed_and_the_server_decides(lw, port, emulator, mdl, wire, accepted):
    if accepted:
        port.MDLSet(mdl)
    else:
        with pytest.raises(lw.ConfigError):
            port.MDLSet(mdl)
    assert sent(emulator, "Port.SetMDL") == [L(port_id(emulator), I32(wire))]
    assert port.MDLGet() == (mdl if accepted else 1514)


@pytest.mark.parametrize("value,error", [
    (-1, OverflowError), (2 ** 32, OverflowError), (-(2 ** 40), OverflowError),
    ("1350", TypeError), (1514.0, TypeError), (None, TypeError),
])
def test_mdl_set_refuses_what_is_no_u_int32_before_sending(port, emulator, value, error):
    with pytest.raises(error) as info:
        port.MDLSet(value)
    assert type(info.value) is error
    assert str(info.value) == MDL_TYPE
    assert emulator.journal("Port.SetMDL") == []


@pytest.mark.parametrize("getter,command", [("MDLGet", "Port.GetMDL"), ("MDLMaximumGet", "Port.GetMaximumMDL")])
def test_mdl_getters_ask_every_time_and_read_the_reply_as_unsigned(port, emulator, getter, command):
    emulator.reply(command, I32(-1), times=1)
    assert getattr(port, getter)() == 4294967295
    assert getattr(port, getter)() in (1514, 9010)
    assert sent(emulator, command) == [L(port_id(emulator))] * 2


def test_description_asks_both_mdls_on_every_print(raw, port, emulator):
    expected = "LoadweaverPort: {\n  MDL: %d\n  Maximum MDL: 9010\n  Name: trunk-1-2\n}\n"
    emulator.journal(clear=True)
    assert raw.AbstractObject_DescriptionGet(port) == expected % 1514
    port.MDLSet(9000)
    assert raw.AbstractObject_DescriptionGet(port) == expected % 9000
    assert [r.command for r in emulator.journal()] == [
        "Port.GetMDL", "Port.GetMaximumMDL", "Port.SetMDL", "Port.GetMDL", "Port.GetMaximumMDL"]


def test_start_stop_and_result_clear_send_one_request_each(port, emulator):
    emulator.journal(clear=True)
    port.Start()
    [state] = emulator.objects("Port")
    assert state["data"]["running"] is True
    port.Stop()
    port.ResultClear()
    [state] = emulator.objects("Port")
    assert (state["data"]["running"], state["data"]["counter_resets"]) == (False, 1)
    ident = port_id(emulator)
    assert [(r.command, r.args) for r in emulator.journal()] == [
        ("Port.Start", L(ident)), ("Port.Stop", L(ident)), ("Port.ResetCounters", L(ident))]


@pytest.mark.parametrize("call,command", [
    (lambda p: p.Start(), "Port.Start"), (lambda p: p.Stop(), "Port.Stop"),
    (lambda p: p.ResultClear(), "Port.ResetCounters"), (lambda p: p.MDLGet(), "Port.GetMDL"),
    (lambda p: p.MDLMaximumGet(), "Port.GetMaximumMDL"),
])
def test_server_errors_reach_the_caller_and_each_call_is_sent_once(lw, port, emulator, call, command):
    emulator.reply_error(command, "InvalidConfig", "refused")
    with pytest.raises(lw.ConfigError) as info:
        call(port)
    assert info.value.getInfo() == "refused"
    assert len(emulator.journal(command)) == 1


def test_removing_a_port_does_not_wait_for_its_destroy_reply(server, port, emulator):
    emulator.no_reply("Port.Destroy")
    ident = port_id(emulator)
    server.PortDestroy(port)
    assert len(server.PortGet()) == 0
    # The connection goes on: a later request is answered.
    assert server.PortCreate("trunk-1-1").MDLGet() == 1514
    assert emulator.journal("Port.Destroy")[0].args == L(ident)


@pytest.mark.parametrize("function,args", PORT_FUNCTIONS)
def test_a_removed_port_raises_reference_error_and_sends_nothing(raw, server, emulator, function, args):
    port = server.PortCreate("trunk-1-1")
    server.PortDestroy(port)
    emulator.wait_requests(1, "Port.Destroy")
    emulator.journal(clear=True)
    with pytest.raises(ReferenceError):
        getattr(raw, function)(port, *args)
    assert emulator.journal() == []


def test_a_port_torn_down_with_its_server_raises_reference_error(root, server, port):
    root.ServerRemoveAll()
    with pytest.raises(ReferenceError):
        port.MDLGet()


@pytest.mark.parametrize("function,documented", [
    (f, f not in ("LoadweaverPort_GetLoadweaverInterface", "LoadweaverPort_ServerGet",
                  "LoadweaverPort_InterfaceSwitchIdGet", "LoadweaverPort_Stop"))
    for f, _ in PORT_FUNCTIONS])
def test_documentation_texts(raw, function, documented):
    doc = getattr(raw, function).__doc__ or ""
    assert bool(doc.strip()) == documented
    if "MDL" in function:
        # Each MDL text gives the MDL a port starts at and the interface's maxima.
        flat = " ".join(doc.split())
        for text in ("MDL of 1514 bytes (a layer 2 payload of 1500 bytes)", "9014 bytes on a non-trunking",
                     "9010 bytes on a trunking one, where the server adds a hidden VLAN tag of 4 bytes"):
            assert text in flat, (function, text)
