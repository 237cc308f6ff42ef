"""Area `Frame`: the frames of a stream, their contents, the four automatic
checksum and length switches, the transmit tags and the size settings.

"Frame.Create" takes [stream id] and answers the new frame's identifier (a
child of the stream). "Frame.Destroy" takes [frame id], tolerates unknown
identifiers and takes the frame's field modifier along. Every other command
takes [frame id, ...]; a bool travels as INT32 0 or 1 (any other number
reads as true), a tag type as INT32 0 (time stamp) or 1 (sequence number):

| command | arguments after the id | reply; refusals |
|---|---|---|
| Frame.SetBytes | STRING bytes | none; fewer than 60: FrameTooSmall; more than 8192: BadFrameLength |
| Frame.Set<Switch>Enabled | INT32 bool | none |
| Frame.Get<Switch>Enabled | | INT32 bool |
| Frame.ClearCounters | | none |
| Frame.EnableTag | INT32 tag type, INT32 bool | none |
| Frame.SetTagPosition | INT32 tag type, INT32 position (the bits of an unsigned 32-bit value) | none; outside tag length .. frame length, or over the other tag's fixed place: InvalidConfig |
| Frame.SetAutomaticTagPosition | INT32 tag type | none |
| Frame.GetTagPosition | INT32 tag type | INT32 position |
| Frame.GetTagFormat | INT32 tag type | LIST[INT32 tag type, INT32 format code] |
| Frame.GetTagMetrics | INT32 tag type | LIST[INT32 length, INT32 alignment] |
| Frame.SetGrowingSizeModifier | INT64 minimum, maximum, step, iteration | none; see below |
| Frame.SetRandomSizeModifier | INT64 minimum, maximum | none; see below |

Switches: L3AutoChecksum, L3AutoLength, L4AutoChecksum, L4AutoLength. A new
frame takes them from the configuration entry 'frame_switches' ({name:
bool}, all false by default), so that a test can play a server whose frames
start with some switched on. A tag type other than 0 or 1: InvalidConfig.

A new frame holds 60 zero bytes (data 'contents' in hexadecimal, 'length').
A stream of a Roamlet (relay profile) takes one frame: a second one is
refused with OnlyOneFrameAllowed.
Refused bytes leave the previous ones.

Tags (data 'tags', per type name: 'enabled', 'position' None while
automatic): disabled at first; format, length and alignment per type from
the configuration entry 'tag_defaults' (time stamp: format 2
"TimeStamp-10Nanoseconds", sequence number: format 1 "SequenceNumber-0_CRC",
both length 8 and alignment 1). A position counts the bytes from the end of
the frame back to the tag's first byte. Automatic placement: at the end of
the frame (position = tag length); when the other tag is enabled and
automatic too, the sequence number lies in front of the time stamp; when
the other tag is enabled at a fixed position, an automatic tag goes behind
it if the room after it suffices, else directly in front of it. A disabled
tag answers the place it would take.

Size settings (data 'size'): the minimum from 60 to 8191 bytes, the maximum
from 61 to 8192 and above the minimum, the step and the iteration at least 1.
Below 60: FrameTooSmall; above those maxima: BadFrameLength; the other
rules: InvalidConfig. The setting is in force until another replaces it
(no command removes one). Counters: data 'frames' and 'bytes'.
"""

from .. import codec
from ..codec import I32, L
from ..errors import ServerError
from ..store import DataSetting, DataValue, ObjectClass, data_accessors
from . import _traffic

MIN_BYTES, MAX_BYTES = 60, 8192
DEFAULT_LENGTH = 60

SWITCHES = ('L3AutoChecksum', 'L3AutoLength', 'L4AutoChecksum', 'L4AutoLength')
DEFAULT_SWITCHES = {name: False for name in SWITCHES}

TAG_TYPES = ('TimeStamp', 'SequenceNumber')  # by wire number
DEFAULT_TAGS = {
    'TimeStamp': {'format': 2, 'length': 8, 'alignment': 1},
    'SequenceNumber': {'format': 1, 'length': 8, 'alignment': 1},
}

SIZE_MIN_LOW, SIZE_MIN_HIGH = 60, 8191
SIZE_MAX_LOW, SIZE_MAX_HIGH = 61, 8192


def frame_of(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'frame')), 'Frame')


def _on_create(ctx, frame, args):
    stream = ctx.store.get(frame.parent, 'Stream')
    if ctx.store.find(stream.parent, 'MobileDevice') is not None \
            and len(ctx.store.children(stream.id, 'Frame')) > 1:
        raise ServerError('OnlyOneFrameAllowed', 'A Roamlet stream has one frame')
    frame.data['contents'] = bytes(DEFAULT_LENGTH).hex()
    frame.data['length'] = DEFAULT_LENGTH
    frame.data['switches'] = dict(ctx.config['frame_switches'])
    frame.data['tags'] = {name: {'enabled': False, 'position': None} for name in TAG_TYPES}
    frame.data['size'] = None
    frame.data['size_epoch'] = 0
    _traffic.new_frame_counters(frame)
    _traffic.frames_changed(ctx.emulation, frame.parent)


def _on_destroy(ctx, frame):
    _traffic.frames_changed(ctx.emulation, frame.parent)


# -- contents and switches ------------------------------------------------

def _read_bytes(node, what):
    # A value of another kind is refused as an 'argument', not as the bytes.
    return codec.read_bytes(node)


def _check_bytes(contents, what):
    if len(contents) < MIN_BYTES:
        raise ServerError('FrameTooSmall', 'frame of %d bytes: at least %d' % (len(contents), MIN_BYTES))
    if len(contents) > MAX_BYTES:
        raise ServerError('BadFrameLength', 'frame of %d bytes: at most %d' % (len(contents), MAX_BYTES))
    return contents.hex()


def _note_length(frame):
    frame.data['length'] = len(frame.data['contents']) // 2


CONTENTS = DataValue('contents', 'Frame.SetBytes', _read_bytes, 'bytes', _check_bytes, then=_note_length)


def _read_switch(node, what):
    # The refusal of a value of another kind names the 'argument', not the switch.
    return codec.read_bool(node)


SWITCH_VALUES = data_accessors('Frame', _read_switch, {
    '%sEnabled' % name: (('switches', name), name, None) for name in SWITCHES
}, answer=lambda enabled: I32(int(enabled)))


def _clear(ctx, args):
    frame_of(ctx, args).data.update(frames=0, bytes=0)


# -- tags ----------------------------------------------------------------

def _tag_type(args):
    number = codec.read_int(codec.arg(args, 1, 'tag type'), 'tag type')
    if number not in (0, 1):
        raise ServerError('InvalidConfig', 'unknown tag type %d' % number)
    return TAG_TYPES[number]


def _metrics(ctx, name):
    return ctx.config['tag_defaults'][name]


def _position(ctx, frame, name):
    """The tag's position: the fixed one, or where automatic placement puts
    it beside the other tag."""
    tag = frame.data['tags'][name]
    if tag['position'] is not None:
        return tag['position']
    length = _metrics(ctx, name)['length']
    other_name = TAG_TYPES[1 - TAG_TYPES.index(name)]
    other = frame.data['tags'][other_name]
    if not other['enabled']:
        return length
    other_length = _metrics(ctx, other_name)['length']
    if other['position'] is None:
        # Both automatic: the sequence number in front of the time stamp.
        return length + other_length if name == 'SequenceNumber' else length
    if other['position'] - other_length >= length:
        return length  # behind the fixed tag, at the end of the frame
    return other['position'] + length


def _enable_tag(ctx, args):
    frame = frame_of(ctx, args)
    name = _tag_type(args)
    frame.data['tags'][name]['enabled'] = codec.read_bool(codec.arg(args, 2, 'enable'))


def _set_position(ctx, args):
    frame = frame_of(ctx, args)
    name = _tag_type(args)
    position = codec.read_int(codec.arg(args, 2, 'position')) & 0xFFFFFFFF
    length = _metrics(ctx, name)['length']
    if not length <= position <= frame.data['length']:
        raise ServerError('InvalidConfig', 'tag position %d outside %d..%d'
                          % (position, length, frame.data['length']))
    other_name = TAG_TYPES[1 - TAG_TYPES.index(name)]
    other = frame.data['tags'][other_name]
    if other['position'] is not None:
        other_length = _metrics(ctx, other_name)['length']
        # Bytes counted from the end: [position - length, position) each.
        if position - length < other['position'] and other['position'] - other_length < position:
            raise ServerError('InvalidConfig', 'tag position %d overlaps the %s tag at %d'
                              % (position, other_name, other['position']))
    frame.data['tags'][name]['position'] = position


def _automatic_position(ctx, args):
    frame = frame_of(ctx, args)
    frame.data['tags'][_tag_type(args)]['position'] = None


def _get_position(ctx, args):
    frame = frame_of(ctx, args)
    position = _position(ctx, frame, _tag_type(args))
    return I32(position - (1 << 32) if position >= 1 << 31 else position)


def _get_format(ctx, args):
    frame_of(ctx, args)
    name = _tag_type(args)
    return L(I32(TAG_TYPES.index(name)), I32(_metrics(ctx, name)['format']))


def _get_metrics(ctx, args):
    frame_of(ctx, args)
    metrics = _metrics(ctx, _tag_type(args))
    return L(I32(metrics['length']), I32(metrics['alignment']))


# -- size settings -------------------------------------------------------

def _check_sizes(setting):
    """The checks of a size setting of either kind, once all its values
    are read: both sizes, then step and iteration where the kind has them."""
    minimum, maximum = setting['minimum'], setting['maximum']
    for value, low, high, what in ((minimum, SIZE_MIN_LOW, SIZE_MIN_HIGH, 'minimum'),
                                   (maximum, SIZE_MAX_LOW, SIZE_MAX_HIGH, 'maximum')):
        if value < low:
            raise ServerError('FrameTooSmall', '%s size %d: at least %d' % (what, value, low))
        if value > high:
            raise ServerError('BadFrameLength', '%s size %d: at most %d' % (what, value, high))
    if maximum <= minimum:
        raise ServerError('InvalidConfig', 'maximum size %d not above the minimum %d' % (maximum, minimum))
    for what in ('step', 'iteration'):
        if what in setting and setting[what] < 1:
            raise ServerError('InvalidConfig', '%s %d: at least 1' % (what, setting[what]))


def _size_restarted(frame):
    frame.data['size_epoch'] += 1
    frame.data['size_index'] = 0  # the new sequence starts with the next frame


def _size_setting(kind, fields):
    # One field per value, named as its argument; the setting replaces any
    # setting of either kind.
    return DataSetting('size', 'Frame.Set%sSizeModifier' % kind.capitalize(), codec.read_int64,
                       [(name, name, None) for name in fields], kind=kind, check_all=_check_sizes,
                       then=_size_restarted)


SIZES = {
    'GrowingSizeModifier': _size_setting('growing', ('minimum', 'maximum', 'step', 'iteration')),
    'RandomSizeModifier': _size_setting('random', ('minimum', 'maximum')),
}


# -- configuration -------------------------------------------------------

def _check_config(emulation):
    # Partial entries are completed with the defaults.
    switches = emulation.config['frame_switches']
    if (not isinstance(switches, dict) or not set(switches) <= set(SWITCHES)
            or not all(isinstance(v, bool) for v in switches.values())):
        raise ValueError('frame_switches: an object of booleans named %s' % ', '.join(SWITCHES))
    emulation.config['frame_switches'] = dict(DEFAULT_SWITCHES, **switches)
    tags = emulation.config['tag_defaults']
    if not isinstance(tags, dict) or not set(tags) <= set(TAG_TYPES):
        raise ValueError('tag_defaults: an object with the entries %s' % ', '.join(TAG_TYPES))
    merged = {}
    for name in TAG_TYPES:
        entry = tags.get(name, {})
        if not isinstance(entry, dict) or not set(entry) <= set(DEFAULT_TAGS[name]):
            raise ValueError('tag_defaults: %s takes format, length, alignment' % name)
        merged[name] = dict(DEFAULT_TAGS[name], **entry)
        if not all(isinstance(v, int) and not isinstance(v, bool) and -(1 << 31) <= v < 1 << 31
                   for v in merged[name].values()):
            raise ValueError('tag_defaults: %s values are 32-bit integers' % name)
    emulation.config['tag_defaults'] = merged


FRAME = ObjectClass('Frame', create='Frame.Create', destroy='Frame.Destroy', parents='Stream',
                    on_create=_on_create, on_destroy=_on_destroy,
                    attributes=dict(SWITCH_VALUES, Bytes=CONTENTS, **SIZES))


def register(registry):
    registry.default_config('frame_switches', DEFAULT_SWITCHES)
    registry.default_config('tag_defaults', DEFAULT_TAGS)
    registry.on_reset(_check_config)
    registry.object_class(FRAME)
    registry.command('Frame.ClearCounters', _clear)
    registry.command('Frame.EnableTag', _enable_tag)
    registry.command('Frame.SetTagPosition', _set_position)
    registry.command('Frame.SetAutomaticTagPosition', _automatic_position)
    registry.command('Frame.GetTagPosition', _get_position)
    registry.command('Frame.GetTagFormat', _get_format)
    registry.command('Frame.GetTagMetrics', _get_metrics)
