"""What the stream tests read back from the emulated server: the requests
it saw (with their arguments, or their names alone), its one object of a
class and the identifier of an object as it travels; a stream or a frame on
a server added after the test changed the emulator; and the check of an
argument the module refuses before anything is sent."""

import pytest
from lwemu.codec import pack_id


def requests(emulator):
    """(command, arguments) of every request, in arrival order."""
    return [(r.command, r.args) for r in emulator.journal()]


def commands(emulator):
    """The command of every request, in arrival order."""
    return [r.command for r in emulator.journal()]


def only(emulator, cls):
    """The state of the emulator's one object of class `cls`."""
    [state] = emulator.objects(cls)
    return state


def ident(state):
    """An object's identifier as it travels."""
    return pack_id(state["id"])


def stream_on(root, emulator):
    """A stream on a server added now, after the test changed the emulator."""
    return root.ServerAdd("127.0.0.1", emulator.port).PortCreate("trunk-1-2").TxStreamAdd()


def frame_on(root, emulator):
    """A frame on a server added now, after the test changed the emulator."""
    return stream_on(root, emulator).FrameAdd()


def expect_argument_error(raw, emulator, function, obj, value, error, type_text):
    """The module function `function` called with `obj` and `value` raises
    `error` naming its second argument's declared type, and sends nothing."""
    emulator.journal(clear=True)
    with pytest.raises(error) as raised:
        getattr(raw, function)(obj, value)
    assert str(raised.value) == "in method '%s', argument 2 of type '%s'" % (function, type_text)
    assert emulator.journal() == []
