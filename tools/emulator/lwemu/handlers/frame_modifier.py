"""Area `FrameModifier`: the field modifiers of a frame, which rewrite one
field of every frame sent (a counter or a random value).

"FrameModifier.AddIncrementalFieldModifier" and
"FrameModifier.AddRandomFieldModifier" take [frame id] and answer the new
modifier's identifier (a child of the frame: it goes with "Frame.Destroy");
a frame takes one field modifier of either kind, a second is refused with
UnsupportedConfig "Multiple Frame Field Modifiers".
"FrameModifier.DestroyFieldModifier" takes [modifier id] of either kind and
tolerates unknown identifiers (so the destroy that follows a frame's own is
harmless). Every other command takes [modifier id, ...]:

| command | value | default | refusals (InvalidConfig unless named) |
|---|---|---|---|
| FrameModifier.Set/GetFieldModifierOffset | INT32 | 56 | negative, or not below the port's MDL |
| FrameModifier.Set/GetFieldModifierLength | INT32 | 2 | below 1; 8 or more: UnsupportedConfig |
| FrameModifier.Set/GetFieldModifierInitialValue | INT64 | 0 | incremental only |
| FrameModifier.Set/GetFieldModifierMinimumValue | INT64 | 0 | not below the maximum |
| FrameModifier.Set/GetFieldModifierMaximumValue | INT64 | 65535 | not above the minimum |
| FrameModifier.Set/GetFieldModifierValueStep | INT64 | 1 | 0; incremental only |

Setters answer nothing, getters the value. The commands of the incremental
kind only answer a random modifier's identifier as an unknown one
("Remote object not found"), as for any object of another class.

The initial value always lies between the minimum and the maximum: a value
set outside is stored as the nearer bound, and a new minimum or maximum
pulls it along. (Servers apply that clamp when the stream starts; applying
it at once shows it to the client's read-back after each of these three
setters, which is what the read-back is for.)
"""

from .. import codec
from ..codec import I32, I64
from ..errors import ServerError
from ..store import ObjectClass

INCREMENTAL, RANDOM = 'FieldModifierIncremental', 'FieldModifierRandom'
KINDS = (INCREMENTAL, RANDOM)

DEFAULTS = {'offset': 56, 'length': 2, 'initial': 0, 'minimum': 0, 'maximum': 65535, 'step': 1}
MAX_LENGTH = 7
DEFAULT_MDL = 1514


def _refuse_second(ctx, modifier, args):
    others = [o for o in ctx.store.children(modifier.parent, KINDS) if o is not modifier]
    if others:
        raise ServerError('UnsupportedConfig', 'Multiple Frame Field Modifiers')
    modifier.data.update(DEFAULTS)
    if modifier.cls == RANDOM:
        del modifier.data['initial'], modifier.data['step']


def _destroy(ctx, args):
    modifier = ctx.store.find(codec.read_id(codec.arg(args, 0, 'field modifier')), KINDS)
    if modifier is not None:  # unknown identifiers (and other objects' ones) are tolerated
        ctx.store.destroy(modifier.id)
    return None


def _port_mdl(ctx, modifier):
    frame = ctx.store.get(modifier.parent, 'Frame')
    stream = ctx.store.get(frame.parent, 'Stream')
    port = ctx.store.get(stream.parent, 'Port')
    return codec.read_int(port.attrs.get('MDL', I32(DEFAULT_MDL)))


def _refuse(name, message):
    raise ServerError(name, message)


def _check_offset(ctx, modifier, value):
    mdl = _port_mdl(ctx, modifier)
    if not 0 <= value < mdl:
        _refuse('InvalidConfig', 'offset %d outside 0..%d' % (value, mdl - 1))
    return value


def _check_length(ctx, modifier, value):
    if value < 1:
        _refuse('InvalidConfig', 'length %d: at least 1' % value)
    if value > MAX_LENGTH:
        _refuse('UnsupportedConfig', 'length %d: at most %d' % (value, MAX_LENGTH))
    return value


def _check_minimum(ctx, modifier, value):
    if value >= modifier.data['maximum']:
        _refuse('InvalidConfig', 'minimum %d not below the maximum %d' % (value, modifier.data['maximum']))
    return value


def _check_maximum(ctx, modifier, value):
    if value <= modifier.data['minimum']:
        _refuse('InvalidConfig', 'maximum %d not above the minimum %d' % (value, modifier.data['minimum']))
    return value


def _check_step(ctx, modifier, value):
    if value == 0:
        _refuse('InvalidConfig', 'step 0')
    return value


# Wire name part, data key, node kind, classes that have it, check.
FIELDS = (
    ('Offset', 'offset', codec.INT32, KINDS, _check_offset),
    ('Length', 'length', codec.INT32, KINDS, _check_length),
    ('InitialValue', 'initial', codec.INT64, (INCREMENTAL,), lambda ctx, m, v: v),
    ('MinimumValue', 'minimum', codec.INT64, KINDS, _check_minimum),
    ('MaximumValue', 'maximum', codec.INT64, KINDS, _check_maximum),
    ('ValueStep', 'step', codec.INT64, (INCREMENTAL,), _check_step),
)


def _clamp_initial(modifier):
    if 'initial' in modifier.data:
        data = modifier.data
        data['initial'] = min(max(data['initial'], data['minimum']), data['maximum'])


def _setter(name, key, kind, classes, check):
    read = codec.read_int if kind == codec.INT32 else codec.read_int64

    def handler(ctx, args):
        modifier = ctx.store.get(codec.read_id(codec.arg(args, 0, 'field modifier')), classes)
        modifier.data[key] = check(ctx, modifier, read(codec.arg(args, 1, name), name))
        _clamp_initial(modifier)
    return handler


def _getter(key, kind, classes):
    pack = I32 if kind == codec.INT32 else I64

    def handler(ctx, args):
        modifier = ctx.store.get(codec.read_id(codec.arg(args, 0, 'field modifier')), classes)
        return pack(modifier.data[key])
    return handler


def register(registry):
    for cls, command in ((INCREMENTAL, 'FrameModifier.AddIncrementalFieldModifier'),
                         (RANDOM, 'FrameModifier.AddRandomFieldModifier')):
        registry.object_class(ObjectClass(cls, create=command, parents='Frame',
                                          on_create=_refuse_second))
    registry.command('FrameModifier.DestroyFieldModifier', _destroy)
    for name, key, kind, classes, check in FIELDS:
        registry.command('FrameModifier.SetFieldModifier' + name, _setter(name, key, kind, classes, check))
        registry.command('FrameModifier.GetFieldModifier' + name, _getter(key, kind, classes))
