"""What the stream tests read back from the emulated server: the requests
it saw, its one object of a class and the identifier of an object as it
travels; and a stream on a server added after the test changed the
emulator."""

from lwemu.codec import pack_id


def requests(emulator):
    """(command, arguments) of every request, in arrival order."""
    return [(r.command, r.args) for r in emulator.journal()]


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
