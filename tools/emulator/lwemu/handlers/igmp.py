"""Area `IGMP`: the IGMP host of a port's IPv4 object, its member sessions,
their join, leave and listen schedules, and the counter objects of a
session ("IGMP.SessionInfo") and of the host ("IGMP.ProtocolInfo").

The host (class IGMP) is a child of its IPv4 object, a session (class
IGMPSession) of its host, a counter object of its session or host; each goes
with its parent. Every command takes its object's id first:

| command | arguments after the id | reply; refusals |
|---|---|---|
| IGMP.Create | (IPv4 id) | new host id |
| IGMP.Destroy | | none; unknown ids tolerated |
| IGMP.CreateSession | (host id) INT32 version 1..3, STRING group | new session id; data 'version', 'group' (as sent); another version: InvalidConfig; no IPv4 address: BadIPv4Address; a group of the configuration's 'igmp_refused_groups': InvalidConfig |
| IGMP.DestroySession | | none; unknown ids tolerated |
| IGMP.Join, IGMP.Leave | | none, every time; version 3 sessions: NotAllowed |
| IGMP.IPMulticastListen | INT32 mode 0 (exclude) or 1 (include), LIST of STRING sources | none, every time; data 'mode', 'sources' (as sent); versions 1, 2: NotAllowed; another mode: InvalidConfig |
| IGMP.CreateJoinSchedule, IGMP.CreateLeaveSchedule | (session id, version 1 or 2) | new schedule id (classes IGMPJoin, IGMPLeave) |
| IGMP.CreateIPMulticastListenSchedule | (session id, version 3) | new schedule id (class IGMPIPMulticastListen) |
| IGMP.Schedule.SetFilterMode | INT32 mode | none; data 'mode' |
| IGMP.Schedule.SetSourceList | LIST of STRING | none; data 'sources' |
| IGMP.SessionInfo.CreateMemberInfo | (session id) | new counter object id (class IGMPSessionInfo) |
| IGMP.ProtocolInfo.Create | (host id) | new counter object id (class IGMPProtocolInfo) |
| IGMP.SessionInfo.Destroy, IGMP.ProtocolInfo.Destroy | | none; unknown ids refused (the client waits for these) |
| IGMP.SessionInfo.GetCumulativeSnapshot, IGMP.ProtocolInfo.GetCumulativeSnapshot (+ "/Batch") | | LIST[INT64 time stamp (wall clock ns), LIST[INT32 ids, INT64 counts]] |

The schedules answer the "Schedule.*" commands (`schedule.py`).

Counting (data 'counters' of sessions and hosts, {id: count}, every id from
0): a join counts a version 1 or 2 report, a version 2 leave a leave (a
version 1 leave nothing), a listen a version 3 report; each in the
session's counters and its host's. A session's ids: 100 Rx, 101 RxQueries,
102 RxVersion1Reports, 103 RxVersion2Reports, 200 Tx, 201
TxVersion1Reports, 202 TxVersion2Reports, 203 TxVersion2Leaves, 204
TxVersion3Reports. A host's: 100 Rx, 101 RxQueries, 102 RxReports, 103/105/108
RxVersion1/2/3Queries, 104/106/109 RxVersion1/2/3Reports, 107
RxVersion2Leaves, 200 Tx, 201 TxReports, 202/203/205 TxVersion1/2/3Reports,
204 TxVersion2Leaves.

Control request `igmp_message` {"kind": "query" or "report", "version": 1..3,
"port": port id or null (every port)} stands for a message that arrives at
the ports' IGMP hosts: a query counts a received query of that version at
each host and each of its sessions, and every session that is a member (a
join after its last leave, or a listen but for include with no source)
answers with one report of its own version; a report counts a received
report at each host and, when of version 1 or 2, at each of its sessions.

Result scripts (`result_script`) apply to both reads, by the counter
object's id.
"""

from .. import codec
from ..errors import ServerError
from ..store import ObjectClass
from . import _link, _multicast

SESSION_IDS = {'Rx': 100, 'RxQueries': 101, 'RxVersion1Reports': 102, 'RxVersion2Reports': 103,
               'Tx': 200, 'TxVersion1Reports': 201, 'TxVersion2Reports': 202, 'TxVersion2Leaves': 203,
               'TxVersion3Reports': 204}
PROTOCOL_IDS = {'Rx': 100, 'RxQueries': 101, 'RxReports': 102, 'RxVersion1Queries': 103,
                'RxVersion1Reports': 104, 'RxVersion2Queries': 105, 'RxVersion2Reports': 106,
                'RxVersion2Leaves': 107, 'RxVersion3Queries': 108, 'RxVersion3Reports': 109,
                'Tx': 200, 'TxReports': 201, 'TxVersion1Reports': 202, 'TxVersion2Reports': 203,
                'TxVersion2Leaves': 204, 'TxVersion3Reports': 205}


FAMILY = _multicast.Family('IGMP', 'IPv4', _link.parse_ipv4, '', (1, 2, 3), '1..3', (3,), (1, 2),
                           SESSION_IDS, PROTOCOL_IDS)
_counters = _multicast.counters


def _group(node):
    text = codec.read_text(node, 'group')
    address = _link.parse_ipv4(text)
    if address is None:
        raise ServerError('BadIPv4Address', text)
    return str(address)


def _on_create_session(ctx, session, args):
    version = codec.read_int(args[0], 'version') if args else None
    if version not in (1, 2, 3):
        raise ServerError('InvalidConfig', 'IGMP version %r' % version)
    text = codec.read_text(args[1], 'group') if len(args) > 1 else ''
    group = _group(args[1]) if len(args) > 1 else _group(codec.STR(''))
    if group in ctx.config['igmp_refused_groups'] or text in ctx.config['igmp_refused_groups']:
        raise ServerError('InvalidConfig', 'group %s refused' % text)
    session.data.update({'version': version, 'group': text, 'member': False, 'mode': None, 'sources': None})
    _counters(session, SESSION_IDS)


def _join(ctx, args):
    session = FAMILY.session(ctx, args, (1, 2))
    session.data['member'] = True
    FAMILY.report(ctx.store, session)


def _leave(ctx, args):
    session = FAMILY.session(ctx, args, (1, 2))
    session.data['member'] = False
    if session.data['version'] == 2:
        FAMILY.sent(ctx.store, session, 'TxVersion2Leaves')


SCHEDULES = ('IGMPJoin', 'IGMPLeave', 'IGMPIPMulticastListen')

IGMP_HOST = ObjectClass('IGMP', create='IGMP.Create', destroy='IGMP.Destroy', parents='IPv4',
                        on_create=lambda ctx, obj, args: _counters(obj, PROTOCOL_IDS))
IGMP_SESSION = ObjectClass('IGMPSession', create='IGMP.CreateSession', destroy='IGMP.DestroySession',
                           parents='IGMP', on_create=_on_create_session)
SESSION_INFO = ObjectClass('IGMPSessionInfo', create='IGMP.SessionInfo.CreateMemberInfo', parents='IGMPSession')
PROTOCOL_INFO = ObjectClass('IGMPProtocolInfo', create='IGMP.ProtocolInfo.Create', parents='IGMP')


def register(registry):
    registry.default_config('igmp_refused_groups', [])
    for cls in (IGMP_HOST, IGMP_SESSION, SESSION_INFO, PROTOCOL_INFO,
                _multicast.schedule_class('IGMPJoin', 'IGMP.CreateJoinSchedule', 'IGMPSession', (1, 2)),
                _multicast.schedule_class('IGMPLeave', 'IGMP.CreateLeaveSchedule', 'IGMPSession', (1, 2)),
                _multicast.schedule_class('IGMPIPMulticastListen', 'IGMP.CreateIPMulticastListenSchedule',
                                          'IGMPSession', (3,))):
        registry.object_class(cls)
    registry.command('IGMP.Join', _join)
    registry.command('IGMP.Leave', _leave)
    registry.command('IGMP.IPMulticastListen', FAMILY.listen)
    registry.command('IGMP.Schedule.SetFilterMode', _multicast.schedule_setter(SCHEDULES, 'mode', _multicast.mode))
    registry.command('IGMP.Schedule.SetSourceList', _multicast.schedule_setter(SCHEDULES, 'sources', FAMILY.sources))
    registry.command('IGMP.SessionInfo.Destroy', _multicast.destroy_counters('IGMPSessionInfo'))
    registry.command('IGMP.ProtocolInfo.Destroy', _multicast.destroy_counters('IGMPProtocolInfo'))
    _multicast.register_reads(registry, (
        ('IGMP.SessionInfo.GetCumulativeSnapshot', 'IGMPSessionInfo', SESSION_IDS),
        ('IGMP.ProtocolInfo.GetCumulativeSnapshot', 'IGMPProtocolInfo', PROTOCOL_IDS)))
    registry.control_op('igmp_message', FAMILY.message_op)
