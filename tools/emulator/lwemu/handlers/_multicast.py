"""What the IGMP and MLD areas share (`igmp.py`, `mld.py`): counters kept
per session and host, the counter objects' reading, the filter mode and
source list arguments, the schedule kinds of the sessions, and, by a
`Family` table each, their sessions' reports, source-filtered listening and
the messages that arrive at their hosts.

Not an area of its own (the leading underscore keeps `load_all` away).
"""

from .. import codec
from ..errors import ServerError
from ..store import ObjectClass
from . import _results, schedule


def counters(obj, ids):
    """The object's counts {id: count}, every id of `ids` from 0."""
    return obj.data.setdefault('counters', {i: 0 for i in ids.values()})


def count(obj, ids, *names):
    table = counters(obj, ids)
    for name in names:
        table[ids[name]] += 1


def mode(node):
    value = codec.read_int(node, 'filter mode')
    if value not in (0, 1):
        raise ServerError('InvalidConfig', 'filter mode %d' % value)
    return value


def sources(node, parse):
    """The texts of a LIST of STRING sources, each checked by `parse`
    (None: not an address of the family)."""
    if node.kind != codec.LIST:
        raise ServerError('TechnicalError', 'source list: a LIST expected')
    texts = [codec.read_text(child, 'source') for child in node.items]
    for text in texts:
        if parse(text) is None:
            raise ServerError('InvalidConfig', 'source %s' % text)
    return texts


def reading(ids):
    """The counter object's record: its owner's counts, ids in order."""
    def build(emulation, obj):
        owner = emulation.store.get(obj.parent)
        table = counters(owner, ids)
        keys = sorted(table)
        return {'timestamp': _results.wall(emulation, emulation.clock.now()),
                'counters': (keys, [table[k] for k in keys])}
    return build


def destroy_counters(cls):
    """A counter object's destroy: the client waits for it, so an unknown
    id is refused."""
    def handler(ctx, args):
        obj = ctx.store.get(codec.read_id(codec.arg(args, 0, 'counter object')), cls)
        ctx.store.destroy(obj.id)
    return handler


def schedule_class(name, create, session_cls, versions):
    """A schedule kind made on a session of one of `versions`; it answers
    the "Schedule.*" commands."""
    def on_create(ctx, obj, args):
        owner = ctx.store.get(obj.parent, session_cls)
        if owner.data['version'] not in versions:
            raise ServerError('NotAllowed', 'no %s for a version %d session' % (name, owner.data['version']))
        schedule.new_schedule_data(obj)
    schedule.schedule_kind(name)
    return ObjectClass(name, create=create, parents=session_cls, on_create=on_create)


def schedule_setter(classes, key, read):
    """A schedule's filter setting [schedule id, value], kept in data `key`."""
    def handler(ctx, args):
        obj = ctx.store.get(codec.read_id(codec.arg(args, 0, 'schedule')), classes)
        obj.data[key] = read(codec.arg(args, 1, key))
    return handler


def register_reads(registry, reads):
    """The counter reads [(command, counter class, ids)], single and
    batched, with result scripts."""
    _results.register_common(registry)
    for command, cls, ids in reads:
        registry.read_command(command, _results.reader(command, cls, 'snapshot', reading(ids)))


class Family:
    """One protocol's table: `name` its host class and command area ('IGMP',
    'MLD'), `ip` its host's parent class, `parse` its addresses (None: not
    one), `word` the word of its query and report counters ('' or
    'Listener'), `versions` its message versions (and their text),
    `listen_versions` those of its sessions that listen with a source
    filter, `session_reports` those whose sessions count a received report;
    `session_ids`/`protocol_ids` its counter ids."""

    def __init__(self, name, ip, parse, word, versions, versions_text, listen_versions, session_reports,
                 session_ids, protocol_ids):
        self.name, self.ip, self.parse, self.word = name, ip, parse, word
        self.session_cls = name + 'Session'
        self.versions, self.versions_text = versions, versions_text
        self.listen_versions, self.session_reports = listen_versions, session_reports
        self.session_ids, self.protocol_ids = session_ids, protocol_ids

    def session(self, ctx, args, versions):
        """The session of the command's first argument, of one of `versions`."""
        session = ctx.store.get(codec.read_id(codec.arg(args, 0, 'session')), self.session_cls)
        if session.data['version'] not in versions:
            raise ServerError('NotAllowed', 'not for an %s version %d session' % (self.name, session.data['version']))
        return session

    def sent(self, store, session, key, *host_keys):
        """One message sent by the session: counted as `key` there and at its
        host, with the host's `host_keys` too."""
        count(session, self.session_ids, 'Tx', key)
        count(store.get(session.parent, self.name), self.protocol_ids, 'Tx', key, *host_keys)

    def report(self, store, session):
        """One report sent by the session, of its own version."""
        self.sent(store, session, 'TxVersion%d%sReports' % (session.data['version'], self.word),
                  'Tx%sReports' % self.word)

    def sources(self, node):
        return sources(node, self.parse)

    def listen(self, ctx, args):
        """The source-filtered listen [session id, mode, sources]: kept, and
        one report sent."""
        session = self.session(ctx, args, self.listen_versions)
        mode_ = mode(codec.arg(args, 1, 'filter mode'))
        sources_ = self.sources(codec.arg(args, 2, 'source list'))
        session.data.update(mode=mode_, sources=sources_, member=not (mode_ == 1 and not sources_))
        self.report(ctx.store, session)

    def message_op(self, emulation, request):
        """The control request `<name>_message`: a query or a report that
        arrives at the hosts of one port or of every port."""
        kind = request.get('kind')
        version = request.get('version')
        if kind not in ('query', 'report') or version not in self.versions:
            raise ValueError('%s_message: kind "query" or "report", version %s'
                             % (self.name.lower(), self.versions_text))
        port = request.get('port')
        word = self.word
        for host in emulation.store.objects(self.name):
            ip = emulation.store.get(host.parent, self.ip)
            if port is not None and codec.id_text(ip.parent) != str(port):
                continue
            sessions = emulation.store.children(host.id, self.session_cls)
            if kind == 'query':
                count(host, self.protocol_ids, 'Rx', 'Rx%sQueries' % word, 'RxVersion%d%sQueries' % (version, word))
                for session in sessions:
                    count(session, self.session_ids, 'Rx', 'Rx%sQueries' % word)
                    if session.data['member']:
                        self.report(emulation.store, session)
            else:
                count(host, self.protocol_ids, 'Rx', 'Rx%sReports' % word, 'RxVersion%d%sReports' % (version, word))
                if version in self.session_reports:
                    for session in sessions:
                        count(session, self.session_ids, 'Rx', 'RxVersion%d%sReports' % (version, word))
        return {}
