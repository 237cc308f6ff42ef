"""Areas `PPPoE.Client` and `PPP`: a port's PPPoE clients, the PPP object
over each and its sub-protocols (PAP, CHAP, IPCP, IPv6CP), on the generic
store.

"PPPoE.Client.Create" takes [port id] and answers the client's identifier
(a child of the port); "PPP.CreateOnTopOfPPPoE" takes [client id] and
answers the PPP object's (a child of the client). Neither has a destroy
command: both stay until the port goes. Every other command takes the
object's id first; the sub-protocols have no objects of their own and send
the PPP object's id.

| command | arguments after the id | reply; refusals |
|---|---|---|
| PPPoE.Client.SetServiceName | STRING name | none; a name outside 'pppoe_service_names' (when that is a list): PPPoEServiceNameError |
| PPPoE.Client.Start | | INT32 session id (1, 2, ... per reset), state 3; held until the clock passes 'pppoe_start_ns'; credentials other than 'ppp_credentials' expects: SessionUnavailable |
| PPPoE.Client.GetStatus | | INT32 state: 0 made, 3 started, 4 terminated |
| PPPoE.Client.Terminate | | none; state 4 |
| PPP.PAP.SetConfig | STRING peer id, STRING password | none; kept |
| PPP.CHAP.SetSecret | STRING secret | none; kept |
| PPP.IPv4CP.SetLocalIPAddress | STRING address | none; not four dotted numbers: BadIPv4Address |
| PPP.IPv4CP.SetLocalIPAddressPeerProvided | | none; the same as "0.0.0.0" |
| PPP.IPv4CP.GetLocalIPAddress, GetRemoteIPAddress | | STRING ("0.0.0.0" before a start) |
| PPP.IPv4CP.Open, Close, PPP.IPv6CP.Open, Close | | none; the protocol's open flag (open at first) |
| PPP.IPv6CP.GetLocalInterfaceId, GetRemoteInterfaceId | | STRING, eight hexadecimal pairs joined by ":" |

A start negotiates the open protocols: IPCP keeps a configured address and
takes the lowest free one of 'ppp_ipv4_pool' (first, count) for "0.0.0.0";
the peer's address is 'ppp_peer_ipv4'. IPv6CP's local identifier is the
modified EUI-64 of the port's MAC address, the peer's 'ppp_peer_interface_id'
(zeros until a start). 'ppp_credentials' ({"peer_id", "password"} or
{"secret"}; None takes any) is what the peer expects: PAP must carry that
pair, CHAP that secret. Scripted errors stand in for the protocol's own
failures (PPPoEDiscoveryTimeout, SessionUnavailable,
LinkEstablishmentTimeout), scripted answers for states 1, 2 or others.
"""

import ipaddress

from .. import codec
from ..codec import I32, STR
from ..errors import ServerError
from . import _held, _link, port as port_area

NO_ADDRESS = '0.0.0.0'
NO_INTERFACE_ID = '00:00:00:00:00:00:00:00'
INITIAL, ACTIVE, TERMINATED = 0, 3, 4


def _object(ctx, args, cls):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, cls)), cls)


def _text(args, index, what):
    return codec.read_text(codec.arg(args, index, what), what)


def _create_client(ctx, args):
    port = ctx.store.get(codec.read_id(codec.arg(args, 0, 'port')), 'Port')
    client = ctx.store.create('PPPoEClient', parent=port.id, owner=ctx.session_id)
    client.data.update({'service_name': '', 'state': INITIAL, 'session': 0})
    return codec.pack_id(client.id)


def _service_name(ctx, args):
    client = _object(ctx, args, 'PPPoEClient')
    name = _text(args, 1, 'service name')
    offered = ctx.config['pppoe_service_names']
    if offered is not None and name not in offered:
        raise ServerError('PPPoEServiceNameError', name)
    client.data['service_name'] = name
    return None


def _ppp_of(ctx, client):
    found = ctx.store.children(client.id, 'PPP')
    return found[0] if found else None


def _authenticate(ctx, ppp):
    expected = ctx.config['ppp_credentials']
    if expected is None:
        return
    if 'secret' in expected:
        given = ppp.data['chap']
        wanted = expected['secret']
    else:
        given = ppp.data['pap']
        wanted = [expected['peer_id'], expected['password']]
    if given != wanted:
        raise ServerError('SessionUnavailable', 'authentication failed')


def _pool_address(ctx, ppp):
    pool = ctx.config['ppp_ipv4_pool']
    taken = {p.data['ipcp']['local'] for p in ctx.store.objects('PPP') if p is not ppp}
    first = ipaddress.IPv4Address(pool['first'])
    for n in range(pool['count']):
        if str(first + n) not in taken:
            return str(first + n)
    raise ServerError('SessionUnavailable', 'no IPv4 address left in the pool')


def _negotiate(ctx, ppp):
    ipcp, ipv6cp = ppp.data['ipcp'], ppp.data['ipv6cp']
    if ipcp['open']:
        ipcp['local'] = ipcp['configured'] if ipcp['configured'] != NO_ADDRESS else _pool_address(ctx, ppp)
        ipcp['remote'] = ctx.config['ppp_peer_ipv4']
    if ipv6cp['open']:
        ipv6cp['remote'] = ctx.config['ppp_peer_interface_id']


def _start(ctx, args):
    client = _object(ctx, args, 'PPPoEClient')
    end = ctx.emulation.clock.now() + ctx.config['pppoe_start_ns']

    def finish():
        ppp = _ppp_of(ctx, client)
        if ppp is not None:
            _authenticate(ctx, ppp)
            _negotiate(ctx, ppp)
        ctx.emulation.pppoe_sessions = getattr(ctx.emulation, 'pppoe_sessions', 0) + 1
        client.data.update({'state': ACTIVE, 'session': ctx.emulation.pppoe_sessions})
        return I32(client.data['session'])
    return _held.until(ctx, end, finish)


def _terminate(ctx, args):
    _object(ctx, args, 'PPPoEClient').data['state'] = TERMINATED
    return None


def _interface_id(port):
    return ':'.join('%02x' % b for b in _link.interface_id(port_area.mac_of(port)))


def _create_ppp(ctx, args):
    client = _object(ctx, args, 'PPPoEClient')
    port = ctx.store.get(client.parent, 'Port')
    ppp = ctx.store.create('PPP', parent=client.id, owner=ctx.session_id)
    ppp.data.update({
        'pap': None, 'chap': None,
        'ipcp': {'configured': NO_ADDRESS, 'local': NO_ADDRESS, 'remote': NO_ADDRESS, 'open': True},
        'ipv6cp': {'local': _interface_id(port), 'remote': NO_INTERFACE_ID, 'open': True},
    })
    return codec.pack_id(ppp.id)


def _pap(ctx, args):
    _object(ctx, args, 'PPP').data['pap'] = [_text(args, 1, 'peer id'), _text(args, 2, 'password')]
    return None


def _chap(ctx, args):
    _object(ctx, args, 'PPP').data['chap'] = _text(args, 1, 'secret')
    return None


def _configure_ipv4(ctx, ppp, address):
    if _link.parse_ipv4(address) is None:
        raise ServerError('BadIPv4Address', address)
    ppp.data['ipcp'].update({'configured': address, 'local': address})


def _set_ipv4(ctx, args):
    _configure_ipv4(ctx, _object(ctx, args, 'PPP'), _text(args, 1, 'address'))
    return None


def _peer_provided(ctx, args):
    _configure_ipv4(ctx, _object(ctx, args, 'PPP'), NO_ADDRESS)
    return None


def _read(protocol, key):
    def handler(ctx, args):
        return STR(_object(ctx, args, 'PPP').data[protocol][key])
    return handler


def _open(protocol, flag):
    def handler(ctx, args):
        _object(ctx, args, 'PPP').data[protocol]['open'] = flag
        return None
    return handler


def _on_reset(emulation):
    emulation.pppoe_sessions = 0


def register(registry):
    registry.default_config('pppoe_service_names', None)
    registry.default_config('pppoe_start_ns', 0)
    registry.default_config('ppp_credentials', None)
    registry.default_config('ppp_ipv4_pool', {'first': '10.0.0.100', 'count': 100})
    registry.default_config('ppp_peer_ipv4', '10.0.0.1')
    registry.default_config('ppp_peer_interface_id', '02:00:5e:ff:fe:00:53:01')
    registry.on_reset(_on_reset)
    _held.register(registry)
    registry.command('PPPoE.Client.Create', _create_client)
    registry.command('PPPoE.Client.SetServiceName', _service_name)
    registry.command('PPPoE.Client.Start', _start)
    registry.command('PPPoE.Client.GetStatus', lambda ctx, args: I32(_object(ctx, args, 'PPPoEClient').data['state']))
    registry.command('PPPoE.Client.Terminate', _terminate)
    registry.command('PPP.CreateOnTopOfPPPoE', _create_ppp)
    registry.command('PPP.PAP.SetConfig', _pap)
    registry.command('PPP.CHAP.SetSecret', _chap)
    registry.command('PPP.IPv4CP.SetLocalIPAddress', _set_ipv4)
    registry.command('PPP.IPv4CP.SetLocalIPAddressPeerProvided', _peer_provided)
    registry.command('PPP.IPv4CP.GetLocalIPAddress', _read('ipcp', 'local'))
    registry.command('PPP.IPv4CP.GetRemoteIPAddress', _read('ipcp', 'remote'))
    registry.command('PPP.IPv6CP.GetLocalInterfaceId', _read('ipv6cp', 'local'))
    registry.command('PPP.IPv6CP.GetRemoteInterfaceId', _read('ipv6cp', 'remote'))
    for protocol, area in (('ipcp', 'IPv4CP'), ('ipv6cp', 'IPv6CP')):
        registry.command('PPP.%s.Open' % area, _open(protocol, True))
        registry.command('PPP.%s.Close' % area, _open(protocol, False))
