import os
import sys

import pytest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from lwemu import codec  # noqa: E402
from lwemu.codec import L, STR  # noqa: E402
from lwemu.emulation import Emulation  # noqa: E402
from lwemu.fixture import emulator  # noqa: E402,F401  (the pytest fixture)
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
