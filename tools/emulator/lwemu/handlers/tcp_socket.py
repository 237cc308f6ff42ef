"""Area `TCP.Socket`: TCP sockets the server opens on a port for a client
(a tunnel relays one local connection through each). The bytes are relayed
for real, but only to the emulator's built-in endpoints on the loopback
address 127.0.0.1:

| remote port | endpoint |
|---|---|
| 7 | echo: answers every byte sent, in order; ends its stream after the client's Shutdown |
| 9 | counting sink: keeps the count in the socket's data 'sunk'; ends its stream after the client's Shutdown |
| 19 | scripted sender: sends the bytes of the `tcp_socket` control request's 'sender' (hex), then ends its stream, or resets the connection when 'sender_reset' is set |

Every command but Create takes the socket's id first.

| command | arguments after the id | reply; refusals |
|---|---|---|
| Create | [port id] | new id (class TCPSocket, a child of the port), made at once, answered after 'create_ns' |
| Destroy | | none; unknown ids tolerated; a waiting Receive is answered with TCPConnectionAborted |
| SetRemotePort | INT32 | none; after Open: TCPAlreadyConnected |
| SetRemoteAddress | STRING | none; not an IP address: BadIPAddress; after Open: TCPAlreadyConnected |
| Open | | none; no address or port: IncompleteConfig; no endpoint there: TCPConnectionRefused |
| Send | STRING bytes | none; not open: TCPConnectionAborted; the n-th Send of a socket (the control request's 'fail_send') fails with TCPConnectionResetByPeer |
| Receive | | STRING, answered once the endpoint has sent bytes (at most 1 MiB per reply) or ended its stream (empty); after a reset: TCPConnectionResetByPeer; not open: TCPConnectionAborted |
| Shutdown | | none; the endpoint sees the end of the stream |

The socket's data: 'remote_address', 'remote_port', 'open', 'sends' (the
length of each Send, in order), 'shutdown', 'sunk'.

Control request `tcp_socket`: 'sender' (hex), 'sender_reset' (bool),
'fail_send' (n, or null for none), 'create_ns' (how long a Create takes on
the emulated clock: its reply is held until an `advance` passes its end, on
real time before the first advance; 0 by default); fields not given keep
their values until the next reset.
"""

import asyncio
import ipaddress

from .. import codec
from ..codec import STR
from ..errors import ServerError
from ..store import ObjectClass
from . import _held

ECHO, SINK, SENDER = 7, 9, 19
LOOPBACK = '127.0.0.1'
MAX_REPLY = 1048576


def _reset_settings(emulation):
    emulation.tcp_socket = {'sender': b'', 'sender_reset': False, 'fail_send': None, 'create_ns': 0}


def _settings(ctx):
    if not hasattr(ctx.emulation, 'tcp_socket'):
        _reset_settings(ctx.emulation)
    return ctx.emulation.tcp_socket


def _on_create(ctx, obj, args):
    obj.data.update(remote_address='', remote_port=None, open=False, sends=[], shutdown=False, sunk=0)
    obj.data['_inbox'] = bytearray()
    obj.data['_eof'] = False
    obj.data['_reset'] = False
    obj.data['_waiters'] = []


def _wake(obj):
    waiters, obj.data['_waiters'] = obj.data['_waiters'], []
    for waiter in waiters:
        if not waiter.done():
            waiter.set_result(None)


def _on_destroy(ctx, obj):
    obj.data['_reset'] = True
    obj.data['_destroyed'] = True
    _wake(obj)


def _socket(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'socket')), 'TCPSocket')


def _configure(field, read):
    def handler(ctx, args):
        obj = _socket(ctx, args)
        value = read(codec.arg(args, 1, field))
        if obj.data['open']:
            raise ServerError('TCPAlreadyConnected', 'The socket is connected')
        obj.data[field] = value
    return handler


def _address(node):
    text = codec.read_text(node, 'remote address')
    try:
        ipaddress.ip_address(text)
    except ValueError:
        raise ServerError('BadIPAddress', 'Bad IP address: %s' % text) from None
    return text


def _open(ctx, args):
    obj = _socket(ctx, args)
    if not obj.data['remote_address'] or obj.data['remote_port'] is None:
        raise ServerError('IncompleteConfig', 'Incomplete config: remote address and port')
    if obj.data['remote_address'] != LOOPBACK or obj.data['remote_port'] not in (ECHO, SINK, SENDER):
        raise ServerError('TCPConnectionRefused', 'Connection refused: %s:%d'
                          % (obj.data['remote_address'], obj.data['remote_port']))
    obj.data['open'] = True
    if obj.data['remote_port'] == SENDER:
        obj.data['_inbox'] += _settings(ctx)['sender']
        if _settings(ctx)['sender_reset']:
            obj.data['_reset'] = True
        else:
            obj.data['_eof'] = True


def _connected(obj):
    if not obj.data['open']:
        raise ServerError('TCPConnectionAborted', 'The socket is not connected')


def _send(ctx, args):
    obj = _socket(ctx, args)
    data = codec.read_bytes(codec.arg(args, 1, 'bytes'), 'bytes')
    _connected(obj)
    obj.data['sends'].append(len(data))
    fail = _settings(ctx)['fail_send']
    if fail is not None and len(obj.data['sends']) == fail:
        raise ServerError('TCPConnectionResetByPeer', 'Connection reset by peer')
    if obj.data['remote_port'] == ECHO and not obj.data['_eof']:
        obj.data['_inbox'] += data
        _wake(obj)
    elif obj.data['remote_port'] == SINK:
        obj.data['sunk'] += len(data)


def _shutdown(ctx, args):
    obj = _socket(ctx, args)
    obj.data['shutdown'] = True
    if obj.data['remote_port'] in (ECHO, SINK):
        obj.data['_eof'] = True
        _wake(obj)


def _take(obj):
    """The answer to a Receive when there is one, else None."""
    inbox = obj.data['_inbox']
    if inbox:
        chunk = bytes(inbox[:MAX_REPLY])
        del inbox[:MAX_REPLY]
        return STR(chunk)
    if obj.data['_reset']:
        if obj.data.get('_destroyed'):
            raise ServerError('TCPConnectionAborted', 'The socket was destroyed')
        raise ServerError('TCPConnectionResetByPeer', 'Connection reset by peer')
    if obj.data['_eof']:
        return STR(b'')
    return None


def _receive(ctx, args):
    obj = _socket(ctx, args)
    _connected(obj)
    answer = _take(obj)
    if answer is not None:
        return answer

    async def later():
        # Bytes may have come between the handler's look and the start of
        # this task: look again before each wait.
        while True:
            result = _take(obj)
            if result is not None:
                return result
            waiter = asyncio.get_running_loop().create_future()
            obj.data['_waiters'].append(waiter)
            await waiter
    return later()


def _control(emulation, request):
    if not hasattr(emulation, 'tcp_socket'):
        _reset_settings(emulation)
    settings = emulation.tcp_socket
    if 'sender' in request:
        settings['sender'] = bytes.fromhex(request['sender'])
    if 'sender_reset' in request:
        settings['sender_reset'] = bool(request['sender_reset'])
    if 'fail_send' in request:
        n = request['fail_send']
        if n is not None and (type(n) is not int or n < 1):
            raise ValueError('fail_send: a positive integer or null')
        settings['fail_send'] = n
    if 'create_ns' in request:
        ns = request['create_ns']
        if type(ns) is not int or ns < 0:
            raise ValueError('create_ns: a non-negative integer')
        settings['create_ns'] = ns
    return {'sender': settings['sender'].hex(), 'sender_reset': settings['sender_reset'],
            'fail_send': settings['fail_send'], 'create_ns': settings['create_ns']}


def _timed_create(make):
    """The generic create, its reply held for 'create_ns' on the clock: the
    socket is made at once, as a server makes it before it answers."""
    def handler(ctx, args):
        reply = make(ctx, args)
        end = ctx.emulation.clock.now() + _settings(ctx)['create_ns']
        return _held.until(ctx, end, lambda: reply)
    return handler


SOCKET = ObjectClass('TCPSocket', create='TCP.Socket.Create', destroy='TCP.Socket.Destroy', parents='Port',
                     on_create=_on_create, on_destroy=_on_destroy)


def register(registry):
    _held.register(registry)
    for name, handler in SOCKET.commands():
        registry.command(name, _timed_create(handler) if name == SOCKET.create else handler)
    registry.command('TCP.Socket.SetRemotePort', _configure('remote_port', lambda n: codec.read_int(n, 'port')))
    registry.command('TCP.Socket.SetRemoteAddress', _configure('remote_address', _address))
    registry.command('TCP.Socket.Open', _open)
    registry.command('TCP.Socket.Send', _send)
    registry.command('TCP.Socket.Receive', _receive)
    registry.command('TCP.Socket.Shutdown', _shutdown)
    registry.control_op('tcp_socket', _control)
    registry.on_reset(_reset_settings)
