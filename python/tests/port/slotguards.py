"""The guards of the port's layer 2 and layer 3 slots: the check that a
guard raised a ConfigError with its message and sent nothing, and the
layer 3 slot's guards, the same for either family ("Layer 2 not set",
"Layer 3 not set", "Layer 3 already set")."""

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
