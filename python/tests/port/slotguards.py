"""The guards of the port's layer 2 and layer 3 slots: the check that a
guard raised a ConfigError with its message and sent nothing, the layer 3
slot's guards, the same for either family ("Layer 2 not set", "Layer 3 not
set", "Layer 3 already set"), and the slot after the server refused to
create the family's object."""

import pytest


def layer3_guards(family):
    """(prepare, call, message) per guard of the layer 3 slot as `family`
    ("IPv4" or "IPv6"): `prepare(port)` sets the port up, `call(port)` is
    refused."""
    set_, get = "Layer3%sSet" % family, "Layer3%sGet" % family
    return [
        (lambda p: None, lambda p: getattr(p, set_)(), "Layer 2 not set"),
        (lambda p: None, lambda p: getattr(p, get)(), "Layer 3 not set"),
        (lambda p: p.Layer2EthIISet(), lambda p: getattr(p, get)(), "Layer 3 not set"),
        (lambda p: (p.Layer2EthIISet(), getattr(p, set_)()), lambda p: getattr(p, set_)(), "Layer 3 already set"),
    ]


def expect_guard(lw, port, emulator, prepare, call, message):
    """Runs `prepare`, then `call`, which must raise a ConfigError with
    `message` and send nothing."""
    prepare(port)
    emulator.journal(clear=True)
    with pytest.raises(lw.ConfigError) as info:
        call(port)
    assert info.value.getMessage() == message
    assert emulator.journal() == []


def expect_refused_create_leaves_the_slot_empty(lw, port, emulator, family):
    """The server refuses the first "<family>.Add<family>Protocol": the set
    raises a ConfigError with the server's text, the slot stays empty, and
    the next set sends the command again and fills it."""
    set_, get = "Layer3%sSet" % family, "Layer3%sGet" % family
    create = "%s.Add%sProtocol" % (family, family)
    port.Layer2EthIISet()
    emulator.reply_error(create, "ProtocolInUse", "busy")
    with pytest.raises(lw.ConfigError) as info:
        getattr(port, set_)()
    assert info.value.getInfo() == "busy"
    with pytest.raises(lw.ConfigError) as info:
        getattr(port, get)()
    assert info.value.getMessage() == "Layer 3 not set"
    configuration = getattr(port, set_)()
    assert getattr(port, get)().this == configuration.this
    assert len(emulator.journal(create)) == 2
