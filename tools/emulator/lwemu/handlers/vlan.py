"""Area `VLAN`: the VLAN tags of a port.

Tags have no identifiers: every command takes [port id, ...], the indexed
forms then the zero-based position of the tag in the order added. The tags
live in the port's data 'vlan_tags' (each {"id", "priority",
"drop_eligible", "tpid"}); no command removes one, they go with the port.

| command | arguments after the port id | reply |
|---|---|---|
| VLAN.AddVLANTag | | none; beyond the maximum: MaxVLANCountExceeded, its message the maximum |
| VLAN.GetCount | | INT32 number of tags |
| VLAN.Get<Field>ByIndex | INT32 index | the field's value |
| VLAN.Set<Field>ByIndex | INT32 index, value | none |
| VLAN.Get<Field>, VLAN.Set<Field> | (value) | the same on the port's first tag (not for ProtocolId) |

Fields: Id (INT32 0..4095, default 0), Priority (INT32 0..7, default 0),
DropEligible (INT32 0 or 1 read as a boolean, default 0), ProtocolId (INT32
0..0xffff). A value out of range: InvalidConfig; an index without a tag, or
a plain form on a port without tags: InvalidConfig.

A protocol identifier never set answers by position: tags stack from the
wire upward in the order added, so the last one added is the innermost, a
C-TAG (0x8100), and every other one an S-TAG (0x88a8).

The maximum per port is the interface's 'max_vlan_tags' (see server.py). A
server that does not list "VLAN.GetCount" (drop it from the handshake list)
cannot stack: it takes one tag per port.
"""

from .. import codec
from ..codec import I32
from ..errors import ServerError

C_TAG, S_TAG = 0x8100, 0x88A8


def _range(low, high):
    def check(name, value):
        if not low <= value <= high:
            raise ServerError('InvalidConfig', 'VLAN %s out of range %d..%d: %d' % (name, low, high, value))
        return value
    return check


# Wire name part, key in the tag, reader, checker, packer.
FIELDS = (
    ('Id', 'id', codec.read_int, _range(0, 0xFFF), I32),
    ('Priority', 'priority', codec.read_int, _range(0, 7), I32),
    ('DropEligible', 'drop_eligible', codec.read_bool, lambda name, v: v, lambda v: I32(int(v))),
    ('ProtocolId', 'tpid', codec.read_int, _range(0, 0xFFFF), I32),
)
INDEXED_ONLY = ('ProtocolId',)


def _port(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'port')), 'Port')


def _tags(ctx, args):
    return _port(ctx, args).data.setdefault('vlan_tags', [])


def _value(tags, index, key):
    value = tags[index][key]
    if key == 'tpid' and value is None:
        return C_TAG if index == len(tags) - 1 else S_TAG
    return value


def _add(ctx, args):
    port = _port(ctx, args)
    tags = port.data.setdefault('vlan_tags', [])
    if ctx.emulation.lists('VLAN.GetCount'):
        maximum = ctx.store.get(port.parent, 'Interface').data['max_vlan_tags']
    else:
        maximum = 1
    if len(tags) >= maximum:
        raise ServerError('MaxVLANCountExceeded', str(maximum))
    tags.append({'id': 0, 'priority': 0, 'drop_eligible': False, 'tpid': None})
    return None


def _index(tags, args, indexed):
    """The tag a command addresses, and the position of its value."""
    if not indexed:
        if not tags:
            raise ServerError('InvalidConfig', 'no VLAN tag on the port')
        return 0, 1
    index = codec.read_int(codec.arg(args, 1, 'tag index'))
    if not 0 <= index < len(tags):
        raise ServerError('InvalidConfig', 'no VLAN tag at index %d' % index)
    return index, 2


def _getter(key, pack, indexed):
    def handler(ctx, args):
        tags = _tags(ctx, args)
        index, _ = _index(tags, args, indexed)
        return pack(_value(tags, index, key))
    return handler


def _setter(name, key, read, check, indexed):
    def handler(ctx, args):
        tags = _tags(ctx, args)
        index, at = _index(tags, args, indexed)
        tags[index][key] = check(name, read(codec.arg(args, at, name)))
        return None
    return handler


def register(registry):
    registry.command('VLAN.AddVLANTag', _add)
    registry.command('VLAN.GetCount', lambda ctx, args: I32(len(_tags(ctx, args))))
    for name, key, read, check, pack in FIELDS:
        for indexed in (True, False):
            if not indexed and name in INDEXED_ONLY:
                continue
            suffix = 'ByIndex' if indexed else ''
            registry.command('VLAN.Get%s%s' % (name, suffix), _getter(key, pack, indexed))
            registry.command('VLAN.Set%s%s' % (name, suffix), _setter(name, key, read, check, indexed))
