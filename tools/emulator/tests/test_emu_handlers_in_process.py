"""Handler contract, with a server run in a thread of the test process (fine
here: the raw client does not hold the interpreter lock while it waits)."""

import asyncio
import threading

import pytest

from lwemu import codec
from lwemu.client import RawClient
from lwemu.codec import I32, L, STR
from lwemu.emulation import Emulation
from lwemu.errors import ServerError
from lwemu.registry import Registry
from lwemu.server import EmulatorServer


@pytest.fixture
def served():
    """A server of test commands in a thread; yields its traffic port."""
    registry = Registry()

    async def later(ctx, args):
        await asyncio.sleep(0.05)
        return STR('later')

    registry.command('T.Later', later)
    registry.command('T.Broken', lambda ctx, args: {}['missing'])
    registry.command('T.Refuse', lambda ctx, args: (_ for _ in ()).throw(
        ServerError('FrameTooSmall', 'too small')))
    registry.command('T.Echo', lambda ctx, args: L(*args.items, I32(ctx.session_id)))
    registry.command('T.NotATree', lambda ctx, args: 42)
    registry.command('T.Int', lambda ctx, args: I32(codec.read_int(codec.arg(args, 0))))
    server = EmulatorServer(Emulation(registry), exit_on_control_close=False, time_limit=60,
                            log=lambda text: None)
    ready = threading.Event()
    ports = {}

    def announce(p):
        ports.update(p)
        ready.set()

    thread = threading.Thread(target=lambda: asyncio.run(server.run(announce=announce)))
    thread.start()
    assert ready.wait(10)
    try:
        yield ports['port']
    finally:
        server.stop_threadsafe('test over')
        thread.join(10)


def test_handler_outcomes(served):
    with RawClient(served) as client:
        client.send('T.Later', message_id=100)
        assert client.call('T.Echo', L(STR('x'))).payload == L(STR('x'), I32(1))
        assert client.recv().payload == STR('later')
        broken = client.call('T.Broken')
        assert broken.error == (['TechnicalError'], "KeyError: 'missing'")
        assert client.call('T.Refuse').error == (
            ['DomainError', 'ConfigError', 'FrameTooSmall'], 'too small')
        assert client.call('T.Int', L(I32(4))).payload == I32(4)
        bad = client.call('T.Int', L(STR('4')))
        assert bad.code == 101 and bad.error[0] == ['TechnicalError']
        assert client.call('T.NotATree').error[0] == ['TechnicalError']
        assert client.handshake() == ['RPC.Server.GetCommands', 'T.Broken', 'T.Echo',
                                      'T.Int', 'T.Later', 'T.NotATree', 'T.Refuse']
