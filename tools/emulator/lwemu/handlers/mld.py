"""Area `MLD`: the MLD host of a port's IPv6 object, its listener sessions,
their start, stop and listen schedules, and the counter objects of a
session ("MLD.SessionInfo") and of the host ("MLD.ProtocolInfo").

The host (class MLD) is a child of its IPv6 object, a session (class
MLDSession) of its host, a counter object of its session or host. Every
command takes its object's id first:

| command | arguments after the id | reply; refusals |
|---|---|---|
| MLD.Create | (IPv6 id) | new host id |
| MLD.Destroy | | none; with configuration `mld_destroy_cascades` true its sessions and counter objects go with it (their later destroys are refused), else they stay, moved below the IPv6 object |
| MLD.CreateSession | (host id) INT32 version 1 or 2, STRING address | new session id; data 'version', 'group' (as sent); another version: InvalidConfig; no IPv6 address: BadIPv6Address |
| MLD.DestroySession | | none; unknown ids refused (the client waits for it) |
| MLD.StartListening, MLD.StopListening | | none, every time; version 2 sessions: NotAllowed |
| MLD.IPv6MulticastListen | INT32 mode 0 or 1, LIST of STRING sources | none, every time; data 'mode', 'sources' (as sent); version 1: NotAllowed; another mode or a source that is no IPv6 address: InvalidConfig |
| MLD.CreateStartSchedule, MLD.CreateStopSchedule | (session id, version 1) | new schedule id (classes MLDv1StartListening, MLDv1StopListening) |
| MLD.CreateIPMulticastListenSchedule | (session id, version 2) | new schedule id (class MLDv2IPMulticastListen) |
| MLD.Schedule.SetFilterMode, MLD.Schedule.SetSourceList | INT32 mode; LIST of STRING | none; data 'mode', 'sources' (the last kept) |
| MLD.SessionInfo.CreateSessionInfo | (session id) | new counter object id (class MLDSessionInfo) |
| MLD.ProtocolInfo.Create | (host id) | new counter object id (class MLDProtocolInfo) |
| MLD.SessionInfo.Destroy, MLD.ProtocolInfo.Destroy | | none; unknown ids refused |
| MLD.SessionInfo.GetCumulativeSnapshot, MLD.ProtocolInfo.GetCumulativeSnapshot (+ "/Batch") | | LIST[INT64 time stamp (wall clock ns), LIST[INT32 ids, INT64 counts]] |

The schedules answer the "Schedule.*" commands (`schedule.py`).

Counting (`_multicast.py`): a start counts a version 1 report, a stop a
version 1 done, a version 2 listen a version 2 report; each in the
session's counters and its host's. A session's ids: 100 Rx, 101
RxListenerQueries, 102 RxVersion1ListenerReports, 200 Tx, 201
TxVersion1ListenerReports, 202 TxVersion1ListenerDones, 203
TxVersion2ListenerReports. A host's: 100 Rx, 101 RxListenerQueries, 102
RxListenerReports, 103/106 RxVersion1/2ListenerQueries, 104/107
RxVersion1/2ListenerReports, 105 RxVersion1ListenerDones, 200 Tx, 201
TxListenerReports, 202/204 TxVersion1/2ListenerReports, 203
TxVersion1ListenerDones.

Control request `mld_message` {"kind": "query" or "report", "version": 1
or 2, "port": port id or null (every port)}: a query counts a received
query at each host and each of its sessions, and every session that
listens (a start after its last stop, or a listen but for include with no
source) answers with one report of its own version; a report counts a
received report at each host and, when of version 1, at each of its
sessions.

Result scripts (`result_script`) apply to both reads, by the counter
object's id.
"""

import ipaddress

from .. import codec
from ..errors import ServerError
from ..store import ObjectClass
from . import _multicast

SESSION_IDS = {'Rx': 100, 'RxListenerQueries': 101, 'RxVersion1ListenerReports': 102, 'Tx': 200,
               'TxVersion1ListenerReports': 201, 'TxVersion1ListenerDones': 202, 'TxVersion2ListenerReports': 203}
PROTOCOL_IDS = {'Rx': 100, 'RxListenerQueries': 101, 'RxListenerReports': 102, 'RxVersion1ListenerQueries': 103,
                'RxVersion1ListenerReports': 104, 'RxVersion1ListenerDones': 105, 'RxVersion2ListenerQueries': 106,
                'RxVersion2ListenerReports': 107, 'Tx': 200, 'TxListenerReports': 201,
                'TxVersion1ListenerReports': 202, 'TxVersion1ListenerDones': 203, 'TxVersion2ListenerReports': 204}
SCHEDULES = ('MLDv1StartListening', 'MLDv1StopListening', 'MLDv2IPMulticastListen')


def _parse(text):
    try:
        return ipaddress.IPv6Address(text)
    except ValueError:
        return None


FAMILY = _multicast.Family('MLD', 'IPv6', _parse, 'Listener', (1, 2), '1 or 2', (2,), (1,),
                           SESSION_IDS, PROTOCOL_IDS)


def _on_create_session(ctx, session, args):
    version = codec.read_int(args[0], 'version') if args else None
    if version not in (1, 2):
        raise ServerError('InvalidConfig', 'MLD version %r' % version)
    text = codec.read_text(args[1], 'address') if len(args) > 1 else ''
    if _parse(text) is None:
        raise ServerError('BadIPv6Address', text)
    session.data.update({'version': version, 'group': text, 'member': False, 'mode': None, 'sources': None})
    _multicast.counters(session, SESSION_IDS)


def _start(ctx, args):
    session = FAMILY.session(ctx, args, (1,))
    session.data['member'] = True
    FAMILY.report(ctx.store, session)


def _stop(ctx, args):
    session = FAMILY.session(ctx, args, (1,))
    session.data['member'] = False
    FAMILY.sent(ctx.store, session, 'TxVersion1ListenerDones')


def _destroy_host(ctx, args):
    host = ctx.store.get(codec.read_id(codec.arg(args, 0, 'MLD')), 'MLD')
    if not ctx.config['mld_destroy_cascades']:
        for child in ctx.store.children(host.id):
            child.parent = host.parent
    ctx.store.destroy(host.id)


def _destroy_session(ctx, args):
    session = ctx.store.get(codec.read_id(codec.arg(args, 0, 'session')), 'MLDSession')
    ctx.store.destroy(session.id)


MLD_HOST = ObjectClass('MLD', create='MLD.Create', parents='IPv6',
                       on_create=lambda ctx, obj, args: _multicast.counters(obj, PROTOCOL_IDS))
MLD_SESSION = ObjectClass('MLDSession', create='MLD.CreateSession', parents='MLD', on_create=_on_create_session)
SESSION_INFO = ObjectClass('MLDSessionInfo', create='MLD.SessionInfo.CreateSessionInfo', parents='MLDSession')
PROTOCOL_INFO = ObjectClass('MLDProtocolInfo', create='MLD.ProtocolInfo.Create', parents='MLD')


def register(registry):
    registry.default_config('mld_destroy_cascades', False)
    for cls in (MLD_HOST, MLD_SESSION, SESSION_INFO, PROTOCOL_INFO,
                _multicast.schedule_class('MLDv1StartListening', 'MLD.CreateStartSchedule', 'MLDSession', (1,)),
                _multicast.schedule_class('MLDv1StopListening', 'MLD.CreateStopSchedule', 'MLDSession', (1,)),
                _multicast.schedule_class('MLDv2IPMulticastListen', 'MLD.CreateIPMulticastListenSchedule',
                                          'MLDSession', (2,))):
        registry.object_class(cls)
    registry.command('MLD.Destroy', _destroy_host)
    registry.command('MLD.DestroySession', _destroy_session)
    registry.command('MLD.StartListening', _start)
    registry.command('MLD.StopListening', _stop)
    registry.command('MLD.IPv6MulticastListen', FAMILY.listen)
    registry.command('MLD.Schedule.SetFilterMode', _multicast.schedule_setter(SCHEDULES, 'mode', _multicast.mode))
    registry.command('MLD.Schedule.SetSourceList', _multicast.schedule_setter(SCHEDULES, 'sources', FAMILY.sources))
    registry.command('MLD.SessionInfo.Destroy', _multicast.destroy_counters('MLDSessionInfo'))
    registry.command('MLD.ProtocolInfo.Destroy', _multicast.destroy_counters('MLDProtocolInfo'))
    _multicast.register_reads(registry, (
        ('MLD.SessionInfo.GetCumulativeSnapshot', 'MLDSessionInfo', SESSION_IDS),
        ('MLD.ProtocolInfo.GetCumulativeSnapshot', 'MLDProtocolInfo', PROTOCOL_IDS)))
    registry.control_op('mld_message', FAMILY.message_op)
