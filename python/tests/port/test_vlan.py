"""VLAN tags from Python: the creation sequence and the index a stacking
server's tag takes, the cached identifier, priority and drop-eligible
indicator (one request at most, none after a set, kept when a set fails),
the protocol identifier (asked every time with stacking, client-only
without), the description, the argument checks, and the server's maximum.
Requests are read back from the emulator's journal."""

import pytest
from lwemu.codec import I32, L, pack_id

# Field, its value on a fresh tag, a value the server accepts, one it refuses.
FIELDS = [
    ("ID", "Id", 0, 107, 5000),
    ("Priority", "Priority", 0, 3, 9),
    ("DropEligible", "DropEligible", False, True, None),
]
CACHED = [(name, wire, fresh, good) for name, wire, fresh, good, _ in FIELDS]
REFUSED = [(name, wire, good, bad) for name, wire, _, good, bad in FIELDS if bad is not None]


def description(drop_eligible, vid, priority, tpid):
    return "VLANTag: {\n  DropEligible: %s\n  ID: %d\n  Priority: %d\n  TPID: %s\n}\n" % (
        drop_eligible, vid, priority, tpid)


@pytest.fixture
def port(server):
    port = server.PortCreate("trunk-1-2")
    port.Layer2EthIISet()
    return port


@pytest.fixture
def old_port(root, emulator):
    """A port on a server that cannot stack tags (no "VLAN.GetCount")."""
    emulator.drop_commands("VLAN.GetCount")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2")
    port.Layer2EthIISet()
    return port


def port_id(emulator):
    [state] = emulator.objects("Port")
    return pack_id(state["id"])


def requests(emulator):
    return [(r.command, r.args) for r in emulator.journal()]


def value(v):
    """A field's value as the wire carries it (a bool as INT32 0 or 1)."""
    return I32(int(v))


# ---- Creation --------------------------------------------------------------

def test_each_new_tag_takes_the_servers_count_minus_one_as_its_index(port, emulator):
    ident = port_id(emulator)
    tags = []
    for index in range(3):
        emulator.journal(clear=True)
        tags.append(port.Layer25VlanAdd())
        assert requests(emulator) == [("VLAN.AddVLANTag", L(ident)), ("VLAN.GetCount", L(ident))]
    emulator.journal(clear=True)
    for index, tag in enumerate(tags):
        tag.IDSet(100 + index)
        tag.PriorityGet()
    assert requests(emulator) == [
        request for index in range(3) for request in [
            ("VLAN.SetIdByIndex", L(ident, I32(index), I32(100 + index))),
            ("VLAN.GetPriorityByIndex", L(ident, I32(index)))]]
    [state] = emulator.objects("Port")
    assert [t["id"] for t in state["data"]["vlan_tags"]] == [100, 101, 102]


@pytest.mark.parametrize("count,index", [(1, 0), (3, 2), (0, -1)])
def test_the_index_comes_from_the_count_reply(lw, port, emulator, count, index):
    emulator.reply("VLAN.GetCount", I32(count), times=1)
    tag = port.Layer25VlanAdd()
    emulator.journal(clear=True)
    if index == 0:
        assert tag.ProtocolIDGet() == 0x8100
    else:
        with pytest.raises(lw.ConfigError):  # the emulated server holds one tag only
            tag.ProtocolIDGet()
    assert emulator.journal()[0].args == L(port_id(emulator), I32(index))


def test_a_tag_added_after_a_remove_still_counts_the_removed_one(port, emulator):
    first = port.Layer25VlanAdd()
    port.Layer25VlanRemove(first)
    emulator.journal(clear=True)
    second = port.Layer25VlanAdd()
    second.IDSet(9)
    assert requests(emulator)[2] == ("VLAN.SetIdByIndex", L(port_id(emulator), I32(1), I32(9)))


# ---- Cached fields ---------------------------------------------------------

@pytest.mark.parametrize("name,wire,fresh,good", CACHED)
def test_a_field_is_read_once_then_answered_locally(port, emulator, name, wire, fresh, good):
    tag = port.Layer25VlanAdd()
    emulator.journal(clear=True)
    assert getattr(tag, name + "Get")() == fresh
    assert getattr(tag, name + "Get")() == fresh
    assert requests(emulator) == [("VLAN.Get%sByIndex" % wire, L(port_id(emulator), I32(0)))]


@pytest.mark.parametrize("name,wire,fresh,good", CACHED)
def test_a_set_is_sent_and_then_answered_without_a_get(port, emulator, name, wire, fresh, good):
    tag = port.Layer25VlanAdd()
    emulator.journal(clear=True)
    assert getattr(tag, name + "Set")(good) is None
    assert getattr(tag, name + "Get")() == good
    assert type(getattr(tag, name + "Get")()) is type(fresh)
    assert requests(emulator) == [("VLAN.Set%sByIndex" % wire, L(port_id(emulator), I32(0), value(good)))]


@pytest.mark.parametrize("name,wire,good,bad", REFUSED)
def test_values_are_sent_unchecked_and_a_refused_set_keeps_the_cache(lw, port, emulator, name, wire, good, bad):
    tag = port.Layer25VlanAdd()
    getattr(tag, name + "Set")(good)
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError):
        getattr(tag, name + "Set")(bad)  # the emulated server's range, not the client's
    assert getattr(tag, name + "Get")() == good
    assert requests(emulator) == [("VLAN.Set%sByIndex" % wire, L(port_id(emulator), I32(0), I32(bad)))]


@pytest.mark.parametrize("name,wire,fresh,good", CACHED)
def test_a_failed_read_is_asked_again(lw, port, emulator, name, wire, fresh, good):
    tag = port.Layer25VlanAdd()
    emulator.reply_error("VLAN.Get%sByIndex" % wire, "InvalidConfig", "not now", times=1)
    with pytest.raises(lw.ConfigError):
        getattr(tag, name + "Get")()
    assert getattr(tag, name + "Get")() == fresh
    assert len(emulator.journal("VLAN.Get%sByIndex" % wire)) == 2


def test_a_failed_set_on_a_field_never_read_leaves_it_unknown(lw, port, emulator):
    tag = port.Layer25VlanAdd()
    emulator.reply_error("VLAN.SetIdByIndex", "InvalidConfig", "no", times=1)
    with pytest.raises(lw.ConfigError):
        tag.IDSet(10)
    emulator.journal(clear=True)
    assert tag.IDGet() == 0
    assert [r.command for r in emulator.journal()] == ["VLAN.GetIdByIndex"]


# ---- Protocol identifier -----------------------------------------------------

def test_with_stacking_the_protocol_identifier_is_asked_every_time(port, emulator):
    outer, inner = port.Layer25VlanAdd(), port.Layer25VlanAdd()
    emulator.journal(clear=True)
    assert [outer.ProtocolIDGet(), inner.ProtocolIDGet(), inner.ProtocolIDGet()] == [0x88A8, 0x8100, 0x8100]
    outer.ProtocolIDSet(0x9100)
    assert outer.ProtocolIDGet() == 0x9100
    ident = port_id(emulator)
    assert requests(emulator) == [
        ("VLAN.GetProtocolIdByIndex", L(ident, I32(0))),
        ("VLAN.GetProtocolIdByIndex", L(ident, I32(1))),
        ("VLAN.GetProtocolIdByIndex", L(ident, I32(1))),
        ("VLAN.SetProtocolIdByIndex", L(ident, I32(0), I32(0x9100))),
        ("VLAN.GetProtocolIdByIndex", L(ident, I32(0))),
    ]


@pytest.mark.parametrize("tpid,text", [
    (0x8100, "0x8100"), (0x88A8, "0x88a8"), (5, "0x0005"), (-1, "0xffffffff"), (0x12345, "0x12345"),
])
def test_without_stacking_the_protocol_identifier_stays_in_the_client(raw, old_port, emulator, tpid, text):
    tag = old_port.Layer25VlanAdd()
    emulator.journal(clear=True)
    assert tag.ProtocolIDGet() == 0x8100
    tag.ProtocolIDSet(tpid)
    assert tag.ProtocolIDGet() == tpid
    assert emulator.journal() == []
    assert raw.AbstractObject_DescriptionGet(tag) == description(0, 0, 0, text)


def test_without_stacking_the_plain_commands_address_the_ports_tag(old_port, emulator):
    emulator.journal(clear=True)
    tag = old_port.Layer25VlanAdd()
    tag.IDSet(42)
    tag.PrioritySet(6)
    tag.DropEligibleSet(True)
    assert (tag.IDGet(), tag.PriorityGet(), tag.DropEligibleGet()) == (42, 6, True)
    ident = port_id(emulator)
    assert requests(emulator) == [
        ("VLAN.AddVLANTag", L(ident)), ("VLAN.SetId", L(ident, I32(42))),
        ("VLAN.SetPriority", L(ident, I32(6))), ("VLAN.SetDropEligible", L(ident, I32(1))),
    ]
    [state] = emulator.objects("Port")
    assert state["data"]["vlan_tags"][0]["id"] == 42


# ---- Description -----------------------------------------------------------

def test_description_reads_each_field_once_and_the_protocol_identifier_every_time(raw, port, emulator):
    tag = port.Layer25VlanAdd()
    emulator.journal(clear=True)
    assert raw.AbstractObject_DescriptionGet(tag) == description(0, 0, 0, "0x8100")
    assert sorted(r.command for r in emulator.journal()) == [
        "VLAN.GetDropEligibleByIndex", "VLAN.GetIdByIndex", "VLAN.GetPriorityByIndex", "VLAN.GetProtocolIdByIndex"]
    tag.DropEligibleSet(True)
    tag.IDSet(107)
    emulator.journal(clear=True)
    assert raw.AbstractObject_DescriptionGet(tag) == description(1, 107, 0, "0x8100")
    assert [r.command for r in emulator.journal()] == ["VLAN.GetProtocolIdByIndex"]


# ---- Arguments -------------------------------------------------------------

@pytest.mark.parametrize("function,argument,error", [
    ("VLANTag_DropEligibleSet", 1, TypeError),
    ("VLANTag_DropEligibleSet", 0, TypeError),
    ("VLANTag_DropEligibleSet", None, TypeError),
    ("VLANTag_IDSet", 2 ** 31, OverflowError),
    ("VLANTag_IDSet", "5", TypeError),
    ("VLANTag_PrioritySet", 3.0, TypeError),
    ("VLANTag_ProtocolIDSet", -(2 ** 31) - 1, OverflowError),
])
def test_arguments_are_checked_before_anything_is_sent(raw, port, emulator, function, argument, error):
    tag = port.Layer25VlanAdd()
    emulator.journal(clear=True)
    with pytest.raises(error) as info:
        getattr(raw, function)(tag, argument)
    kind = "bool" if "DropEligible" in function else "int32_t"
    assert str(info.value) == "in method '%s', argument 2 of type '%s'" % (function, kind)
    assert emulator.journal() == []


@pytest.mark.parametrize("vid", [-(2 ** 31), 2 ** 31 - 1])
def test_the_whole_signed_32_bit_range_reaches_the_server(lw, port, emulator, vid):
    tag = port.Layer25VlanAdd()
    with pytest.raises(lw.ConfigError):
        tag.IDSet(vid)
    assert emulator.journal("VLAN.SetIdByIndex")[0].args == L(port_id(emulator), I32(0), I32(vid))


def test_port_get_through_the_base(raw, port):
    tag = port.Layer25VlanAdd()
    assert raw.Layer25Configuration_PortGet(tag).this == port.this
    assert tag.PortGet().this == port.this


# ---- The server's maximum --------------------------------------------------

@pytest.mark.parametrize("stacking,maximum", [(True, 2), (True, 4), (False, 1)])
def test_beyond_the_servers_maximum_add_raises_and_lists_nothing_new(lw, root, emulator, stacking, maximum):
    member = {"max_vlan_tags": maximum} if maximum != 4 else {}
    emulator.reset(equipment=[{"type": "nontrunk", "interfaces": [member]}])
    if not stacking:
        emulator.drop_commands("VLAN.GetCount")
    port = root.ServerAdd("127.0.0.1", emulator.port).PortCreate("nontrunk-1")
    port.Layer2EthIISet()
    tags = [port.Layer25VlanAdd().this for _ in range(maximum)]
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        port.Layer25VlanAdd()
    assert info.value.getMessage() == "Too many VLAN tags. Maximum allowed number of VLAN tags is %d." % maximum
    assert info.value.getInfo() == str(maximum)
    assert [r.command for r in emulator.journal()] == ["VLAN.AddVLANTag"]
    assert [t.this for t in port.Layer25VlanGet()] == tags


# ---- Documentation ---------------------------------------------------------

@pytest.mark.parametrize("function,words", [
    ("VLANTag_IDGet", ["12-bit", "0x000", "0xFFF", "default is 0"]),
    ("VLANTag_IDSet", ["12-bit", "0xFFF"]),
    ("VLANTag_PriorityGet", ["3-bit", "802.1p", "best effort", "highest", "1 is the lowest", "default is 0"]),
    ("VLANTag_PrioritySet", ["0 to 7"]),
    ("VLANTag_DropEligibleGet", ["1-bit", "CFI", "default is disabled"]),
    ("VLANTag_DropEligibleSet", ["True", "False", "only a bool"]),
    ("VLANTag_ProtocolIDGet", ["16-bit", "0x8100", "C-TAG", "innermost", "0x88a8", "S-TAG"]),
    ("VLANTag_ProtocolIDSet", []),
])
def test_documentation_texts(raw, function, words):
    doc = getattr(raw, function).__doc__ or ""
    assert bool(doc.strip()) == bool(words)
    for word in words:
        assert word in doc
