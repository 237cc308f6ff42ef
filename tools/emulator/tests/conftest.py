import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from lwemu import codec  # noqa: E402
from lwemu.codec import L, STR  # noqa: E402
from lwemu.emulation import Emulation  # noqa: E402
from lwemu.fixture import emulator, emulator_pool, pytest_configure, second_emulator  # noqa: E402,F401  (fixtures, marker)
from lwemu.registry import Context  # noqa: E402


class InProcess:
    """Every area's handlers on an emulation without sockets: `call` runs a
    command as the connection `session` would (dropped commands and all)
    and returns the reply tree or raises the handler's ServerError."""

    def __init__(self):
        self.emu = Emulation()

    def call(self, command, *args, session=1):
        return self.emu.run(Context(self.emu, session, 1, command), L(*args))

    def reset(self, **config):
        self.emu.reset(config)

    def interfaces(self):
        return [i.id for i in self.emu.store.objects('Interface')]

    def port(self, interface=0):
        """A new port on the interface of that position; its id tree."""
        return self.call('Port.Create', codec.pack_id(self.interfaces()[interface]), STR('me@lab'))

    def data(self, tree):
        return self.emu.store.get(tree.items[0]).data


@pytest.fixture
def served():
    return InProcess()


class Wire:
    """A raw protocol client on a running emulator, with the calls the
    stream, frame and modifier tests make again and again."""

    def __init__(self, client):
        self.client = client

    def ok(self, command, *args):
        """The payload of an accepted command."""
        reply = self.client.call(command, L(*args))
        assert reply.code == codec.RESULT_OK, (command, args, reply)
        return reply.payload

    def refused(self, command, *args):
        """(most specific error name, message) of a refused command."""
        reply = self.client.call(command, L(*args))
        assert reply.code == codec.RESULT_EXCEPTION, (command, args, reply)
        names, message = reply.error
        return names[-1], message

    def port(self, interface=0):
        descriptors = self.ok('Server.GetInterfaces').items
        interfaces = [i for d in descriptors for i in codec.read_ids(d.items[2])]
        return self.ok('Port.Create', codec.pack_id(interfaces[interface]), STR('me@lab'))

    def stream(self, port=None):
        return self.ok('Stream.Create', port if port is not None else self.port())

    def frame(self, stream=None, contents=None):
        frame = self.ok('Frame.Create', stream if stream is not None else self.stream())
        if contents is not None:
            self.ok('Frame.SetBytes', frame, STR(contents))
        return frame


@pytest.fixture
def wire(emulator):  # noqa: F811  (the fixture imported above)
    from lwemu.client import RawClient
    with RawClient(emulator.port) as client:
        yield Wire(client)


@pytest.fixture
def second_wire(second_emulator):  # noqa: F811
    """`wire` on the second emulator."""
    from lwemu.client import RawClient
    with RawClient(second_emulator.port) as client:
        yield Wire(client)
