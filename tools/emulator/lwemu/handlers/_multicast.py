"""What the IGMP and MLD areas share (`igmp.py`, `mld.py`): counters kept
per session and host, the counter objects' reading, the filter mode and
source list arguments, and the schedule kinds of the sessions.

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
