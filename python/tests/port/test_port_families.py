"""The port's families of children from Python, shown on the VLAN family:
Add's layer 2 guard (refused before anything is sent), Get's copies in
order of addition, Remove by identity (silent for a child the port does not
hold, nothing sent for a VLAN tag), what a refused create leaves, and the
handles of removed children. Requests are read back from the emulator's
journal."""

import pytest
from lwemu.codec import I32, L, pack_id

REMOVE_NONE = ("invalid null reference in method 'LoadweaverPort_Layer25VlanRemove', "
               "argument 2 of type 'API::VLANTag &'")


@pytest.fixture
def port(server):
    port = server.PortCreate("trunk-1-2")
    port.Layer2EthIISet()
    return port


@pytest.fixture
def other_port(server):
    port = server.PortCreate("trunk-1-3")
    port.Layer2EthIISet()
    return port


def handles(tags):
    return [tag.this for tag in tags]


def the_port(emulator):
    """The emulated server's one port."""
    [state] = emulator.objects("Port")
    return state


def server_tags(emulator):
    return the_port(emulator)["data"].get("vlan_tags", [])


def test_vlan_add_on_a_port_without_layer_2_raises_and_sends_nothing(lw, server, emulator):
    port = server.PortCreate("trunk-1-2")
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        port.Layer25VlanAdd()
    assert info.value.getMessage() == "Layer 2 not set"
    assert info.value.getInfo() == ""
    assert emulator.journal() == []
    assert len(port.Layer25VlanGet()) == 0
    # The same call once the port has its Ethernet II configuration.
    port.Layer2EthIISet()
    tag = port.Layer25VlanAdd()
    assert isinstance(tag, lw.VLANTag)
    assert handles(port.Layer25VlanGet()) == [tag.this]
    assert [r.command for r in emulator.journal()] == ["VLAN.AddVLANTag", "VLAN.GetCount"]


def test_get_on_a_port_without_tags_is_an_empty_container_python_owns(lw, port, emulator):
    emulator.journal(clear=True)
    tags = port.Layer25VlanGet()
    assert type(tags) is lw.Layer25VlanList
    assert len(tags) == 0 and tags.this.own()
    assert emulator.journal() == []


def test_get_lists_in_order_of_addition_and_remove_keeps_the_order_of_the_rest(lw, port, emulator):
    a, b, c = (port.Layer25VlanAdd() for _ in range(3))
    assert handles(port.Layer25VlanGet()) == [a.this, b.this, c.this]
    assert all(type(t) is lw.VLANTag for t in port.Layer25VlanGet())
    emulator.journal(clear=True)
    assert port.Layer25VlanRemove(b) is None
    assert handles(port.Layer25VlanGet()) == [a.this, c.this]
    assert emulator.journal() == []  # the server keeps its tag
    assert len(server_tags(emulator)) == 3
    port.Layer25VlanRemove(a)
    port.Layer25VlanRemove(c)
    assert len(port.Layer25VlanGet()) == 0


def test_a_removed_tag_leaves_the_port_description(raw, port):
    tags = [port.Layer25VlanAdd() for _ in range(2)]
    assert raw.AbstractObject_DescriptionGet(port).count("VLANTag: {") == 2
    port.Layer25VlanRemove(tags[0])
    assert raw.AbstractObject_DescriptionGet(port).count("VLANTag: {") == 1


def test_removing_another_ports_tag_changes_neither_port(port, other_port, emulator):
    mine = port.Layer25VlanAdd()
    theirs = other_port.Layer25VlanAdd()
    emulator.journal(clear=True)
    port.Layer25VlanRemove(theirs)
    assert handles(port.Layer25VlanGet()) == [mine.this]
    assert handles(other_port.Layer25VlanGet()) == [theirs.this]
    assert theirs.IDGet() == 0  # still alive and usable
    assert [r.command for r in emulator.journal()] == ["VLAN.GetIdByIndex"]


def test_a_container_taken_before_a_remove_still_lists_the_removed_tag_which_is_gone(port):
    a, b = port.Layer25VlanAdd(), port.Layer25VlanAdd()
    before = port.Layer25VlanGet()
    port.Layer25VlanRemove(a)
    assert len(before) == 2
    with pytest.raises(ReferenceError):
        before[0].IDGet()
    assert before[1].IDGet() == 0
    # A tag added after the removal is a new object, whatever its address:
    # the stale entry still reads as gone.
    port.Layer25VlanAdd()
    with pytest.raises(ReferenceError):
        before[0].IDGet()


def test_remove_with_none_raises_value_error(raw, port):
    port.Layer25VlanAdd()
    with pytest.raises(ValueError) as info:
        raw.LoadweaverPort_Layer25VlanRemove(port, None)
    assert str(info.value) == REMOVE_NONE
    assert len(port.Layer25VlanGet()) == 1


def test_remove_refuses_an_object_of_another_class(raw, port):
    with pytest.raises(TypeError):
        raw.LoadweaverPort_Layer25VlanRemove(port, port.Layer2EthIIGet())


@pytest.mark.parametrize("function,args", [
    ("VLANTag_IDGet", ()), ("VLANTag_IDSet", (5,)), ("VLANTag_PriorityGet", ()), ("VLANTag_PrioritySet", (1,)),
    ("VLANTag_DropEligibleGet", ()), ("VLANTag_DropEligibleSet", (True,)), ("VLANTag_ProtocolIDGet", ()),
    ("VLANTag_ProtocolIDSet", (0x88A8,)), ("Layer25Configuration_PortGet", ()),
    ("AbstractObject_DescriptionGet", ()),
])
def test_a_removed_tags_handle_raises_reference_error_and_sends_nothing(raw, port, emulator, function, args):
    tag = port.Layer25VlanAdd()
    port.Layer25VlanRemove(tag)
    emulator.journal(clear=True)
    with pytest.raises(ReferenceError):
        getattr(raw, function)(tag, *args)
    with pytest.raises(ReferenceError):
        port.Layer25VlanRemove(tag)  # a second Remove cannot reach the freed tag either
    assert emulator.journal() == []


@pytest.mark.parametrize("remove", [
    lambda root, server, port: server.PortDestroy(port),
    lambda root, server, port: root.ServerRemoveAll(),
])
def test_tags_go_with_their_port_without_a_command_of_their_own(root, server, port, emulator, remove):
    tags = [port.Layer25VlanAdd() for _ in range(2)]
    emulator.journal(clear=True)
    remove(root, server, port)
    for tag in tags:
        with pytest.raises(ReferenceError):
            tag.IDGet()
    assert [r.command for r in emulator.journal() if r.command.startswith("VLAN.")] == []


@pytest.mark.parametrize("refused,requests", [
    ("VLAN.AddVLANTag", ["VLAN.AddVLANTag"]),
    ("VLAN.GetCount", ["VLAN.AddVLANTag", "VLAN.GetCount"]),
])
def test_a_refused_create_leaves_the_earlier_tags_only(lw, port, emulator, refused, requests):
    first = port.Layer25VlanAdd()
    emulator.reply_error(refused, "InvalidConfig", "refused")
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        port.Layer25VlanAdd()
    assert info.value.getInfo() == "refused"
    assert [r.command for r in emulator.journal()] == requests
    assert handles(port.Layer25VlanGet()) == [first.this]
    # A tag the server added before the count failed stays there: no command
    # removes one. The next tag takes its index from the server's count.
    held = 2 if refused == "VLAN.GetCount" else 1
    assert len(server_tags(emulator)) == held
    tag = port.Layer25VlanAdd()
    emulator.journal(clear=True)
    tag.IDSet(7)
    assert emulator.journal()[0].args == L(pack_id(the_port(emulator)["id"]), I32(held), I32(7))


def test_family_documentation(raw):
    add = raw.LoadweaverPort_Layer25VlanAdd.__doc__
    assert "2.3.0" in add and "2.5.0" in add and "stays on the port" in add
    assert "order in which they were added" in add
    assert "Added in version 2.5.0." in raw.LoadweaverPort_Layer25VlanGet.__doc__
    assert not (raw.LoadweaverPort_Layer25VlanRemove.__doc__ or "").strip()
