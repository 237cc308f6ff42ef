"""Area `Telnet.Client`: a port's telnet clients. No packet is sent: the
telnet server at the remote end echoes every text sent to it, so what a
Receive answers is what the Sends before it carried.

Every command but Create takes the client's id first.

| command | arguments after the id | reply; refusals |
|---|---|---|
| Create | [port id] | new id (class TelnetClient, a child of the port); its local port is chosen then: 32687 + the number of clients the port had |
| Destroy | | none; unknown ids tolerated |
| SetRemoteAddress / GetRemoteAddress | STRING | not an IP address: BadIPAddress; "" until set |
| SetRemotePort / GetRemotePort | INT32 | 23 at first; kept as given |
| SetLocalPort / GetLocalPort | INT32 | kept as given |
| Open | | none; no remote address: IncompleteConfig; nothing when open |
| Send | STRING | none; no session: SessionUnavailable |
| Receive | | STRING, everything echoed since the last Receive; no session: SessionUnavailable |
| Close | | none; nothing when closed |
| GetConnectionState | | INT32: 5 (ESTABLISHED) while open, else 1 (CLOSED) |
| GetByteCounters | | LIST[INT64 received, INT64 transmitted] |

Every setter is refused with ConfigAttemptedDuringRun while a session is
open. The client's data: 'remote_address', 'remote_port', 'local_port',
'open', 'inbox' (hex), 'rx', 'tx'.
"""

import ipaddress

from .. import codec
from ..codec import I32, I64, L, STR
from ..errors import ServerError
from ..store import ObjectClass

DEFAULT_REMOTE_PORT = 23
FIRST_LOCAL_PORT = 32687
ESTABLISHED, CLOSED = 5, 1


def _on_create(ctx, obj, args):
    siblings = len(ctx.store.children(obj.parent, 'TelnetClient')) - 1
    obj.data.update(remote_address='', remote_port=DEFAULT_REMOTE_PORT, local_port=FIRST_LOCAL_PORT + siblings,
                    open=False, inbox='', rx=0, tx=0)


def _client(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'telnet client')), 'TelnetClient')


def _address(node):
    text = codec.read_text(node, 'remote address')
    try:
        ipaddress.ip_address(text)
    except ValueError:
        raise ServerError('BadIPAddress', 'Bad IP address: %s' % text) from None
    return text


def _setter(field, read):
    def handler(ctx, args):
        obj = _client(ctx, args)
        value = read(codec.arg(args, 1, field))
        if obj.data['open']:
            raise ServerError('ConfigAttemptedDuringRun', 'Config attempted during run')
        obj.data[field] = value
    return handler


def _getter(field, pack):
    def handler(ctx, args):
        return pack(_client(ctx, args).data[field])
    return handler


def _session(obj):
    if not obj.data['open']:
        raise ServerError('SessionUnavailable', 'No telnet session')


def _open(ctx, args):
    obj = _client(ctx, args)
    if not obj.data['remote_address']:
        raise ServerError('IncompleteConfig', 'Incomplete config: remote address')
    obj.data['open'] = True


def _send(ctx, args):
    obj = _client(ctx, args)
    data = codec.read_bytes(codec.arg(args, 1, 'data'), 'data')
    _session(obj)
    obj.data['tx'] += len(data)
    obj.data['rx'] += len(data)
    obj.data['inbox'] += data.hex()


def _receive(ctx, args):
    obj = _client(ctx, args)
    _session(obj)
    data, obj.data['inbox'] = bytes.fromhex(obj.data['inbox']), ''
    return STR(data)


def _close(ctx, args):
    _client(ctx, args).data['open'] = False


def _state(ctx, args):
    return I32(ESTABLISHED if _client(ctx, args).data['open'] else CLOSED)


def _counters(ctx, args):
    obj = _client(ctx, args)
    return L(I64(obj.data['rx']), I64(obj.data['tx']))


TELNET = ObjectClass('TelnetClient', create='Telnet.Client.Create', destroy='Telnet.Client.Destroy',
                     parents='Port', on_create=_on_create)


def register(registry):
    registry.object_class(TELNET)
    read_int = lambda node: codec.read_int(node, 'port')  # noqa: E731
    for field, name, read, pack in (('remote_address', 'RemoteAddress', _address, STR),
                                    ('remote_port', 'RemotePort', read_int, I32),
                                    ('local_port', 'LocalPort', read_int, I32)):
        registry.command('Telnet.Client.Set' + name, _setter(field, read))
        registry.command('Telnet.Client.Get' + name, _getter(field, pack))
    registry.command('Telnet.Client.Open', _open)
    registry.command('Telnet.Client.Send', _send)
    registry.command('Telnet.Client.Receive', _receive)
    registry.command('Telnet.Client.Close', _close)
    registry.command('Telnet.Client.GetConnectionState', _state)
    registry.command('Telnet.Client.GetByteCounters', _counters)
