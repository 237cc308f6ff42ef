"""Commands the receive analyser areas have in common: create on a port,
destroy, filter, clear, and the nine tag commands of the tagged analysers.
The area modules (`trigger.py`, `size_distribution.py`, `latency.py`,
`out_of_sequence.py`) declare their commands with these; what the analysers
count is `_receive.py`'s.

Filters: "<area>.SetFilter" [id, STRING filter] stores the text (data
'filter'); filters are not compiled, and an accepted one matches every
frame. A filter is refused with BadFilter, its text as the message, when its
parentheses do not balance or it holds the word "invalid" (any case), so
that a test has a refused filter at hand: "invalid", "(tcp". A refused
filter leaves the previous one. Setting a filter does not clear the counts.

Tag commands ("<area>.<command>", [id, ...]):

| command | arguments after the id | reply; refusals |
|---|---|---|
| SetTagFormat | LIST[INT32 tag type, INT32 format code] | none; a tag type other than 0 and 1, or a format code the type does not have (time stamp 0 to 2, sequence number 0 and 1): InvalidConfig |
| SetTagMetrics | LIST[INT32 length, INT32 alignment] | none; length outside 1 to 8192, alignment below 1: InvalidConfig |
| SetTagPosition | INT32 position (the bits of an unsigned 32-bit value) | none; outside the tag length to 8192: InvalidConfig |
| SetDefaultTagFormat, SetDefaultTagMetrics, SetDefaultTagPosition | | none |
| GetTagFormat | | LIST[INT32 tag type, INT32 format code] |
| GetTagMetrics | | LIST[INT32 length, INT32 alignment] |
| GetTagPosition | | INT32 position |

A format of the other tag type is accepted (the frames then count as
invalid for the analyser). The defaults are those of the configuration
entry 'tag_defaults' for the analyser's tag type (time stamp {0, 2},
sequence number {1, 1}, both length 8 and alignment 1); the default position
is the tag length (the tag at the very end of the frame), and follows the
length until a position is set. With the 'rx' setting 'bogus_tag_type',
"GetTagFormat" answers that tag type instead of the stored one.
"""

import re

from .. import codec
from ..codec import I32, L
from ..errors import ServerError
from ..store import ObjectClass
from . import _receive

FORMAT_CODES = {0: (0, 1, 2), 1: (0, 1)}  # per tag type
MAX_TAG_LENGTH = 8192
_INVALID_WORD = re.compile(r'\binvalid\b', re.IGNORECASE)


def analyser_class(cls, area, create):
    """The store class of one analyser kind: "<area>.<create>" [port id, or
    a Roamlet's device object id on the relay] answers the new analyser's id
    (a child of the port); "<area>.Destroy" [id] tolerates unknown
    identifiers."""
    return ObjectClass(cls, create='%s.%s' % (area, create), destroy='%s.Destroy' % area,
                       parents=('Port', 'MobileDevice'),
                       on_create=lambda ctx, obj, args: _receive.new_analyser(ctx.emulation, obj))


def analyser_of(ctx, args, cls):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'analyser')), cls)


def bad_filter(text):
    depth = 0
    for char in text:
        depth += {'(': 1, ')': -1}.get(char, 0)
        if depth < 0:
            return True
    return depth != 0 or bool(_INVALID_WORD.search(text))


def set_filter(cls):
    def handler(ctx, args):
        analyser = analyser_of(ctx, args, cls)
        text = codec.read_bytes(codec.arg(args, 1, 'filter'), 'filter').decode('utf-8', 'replace')
        if bad_filter(text):
            raise ServerError('BadFilter', text)
        analyser.data['filter'] = text
    return handler


def clear(cls):
    def handler(ctx, args):
        analyser = analyser_of(ctx, args, cls)
        _receive.clear_counts(analyser)
        analyser.data['clears'] += 1
    return handler


# -- tags --------------------------------------------------------------------

def _int_pair(node, what):
    if not isinstance(node, codec.Node) or node.kind != codec.LIST or len(node.items) != 2:
        raise codec.ArgumentError('%s: expected LIST[INT32, INT32], got %r' % (what, node))
    return [codec.read_int(item, what) for item in node.items]


def _signed32(value):
    return value - (1 << 32) if value >= 1 << 31 else value


def tag_commands(cls, area):
    """(wire name, handler) of the nine tag commands of a tagged analyser."""
    name = _receive.TAG_OF[cls]

    def tag_of(ctx, args):
        return analyser_of(ctx, args, cls).data['tag']

    def set_format(ctx, args):
        tag = tag_of(ctx, args)
        tag_type, code = _int_pair(codec.arg(args, 1, 'tag format'), 'tag format')
        if code not in FORMAT_CODES.get(tag_type, ()):
            raise ServerError('InvalidConfig', 'unsupported tag format {%d, %d}' % (tag_type, code))
        tag.update(type=tag_type, format=code)

    def set_metrics(ctx, args):
        tag = tag_of(ctx, args)
        length, alignment = _int_pair(codec.arg(args, 1, 'tag metrics'), 'tag metrics')
        if not 1 <= length <= MAX_TAG_LENGTH or alignment < 1:
            raise ServerError('InvalidConfig', 'unsupported tag metrics {%d, %d}' % (length, alignment))
        tag.update(length=length, alignment=alignment)

    def set_position(ctx, args):
        tag = tag_of(ctx, args)
        position = codec.read_int(codec.arg(args, 1, 'tag position'), 'tag position') & 0xFFFFFFFF
        if not tag['length'] <= position <= _receive.MAX_POSITION:
            raise ServerError('InvalidConfig', 'tag position %d outside %d..%d'
                              % (position, tag['length'], _receive.MAX_POSITION))
        tag['position'] = position

    def default_format(ctx, args):
        tag, default = tag_of(ctx, args), _receive.default_tag(ctx.emulation, name)
        tag.update(type=default['type'], format=default['format'])

    def default_metrics(ctx, args):
        tag, default = tag_of(ctx, args), _receive.default_tag(ctx.emulation, name)
        tag.update(length=default['length'], alignment=default['alignment'])

    def default_position(ctx, args):
        tag_of(ctx, args)['position'] = None

    def get_format(ctx, args):
        tag = tag_of(ctx, args)
        bogus = ctx.config['rx']['bogus_tag_type']
        return L(I32(tag['type'] if bogus is None else bogus), I32(tag['format']))

    def get_metrics(ctx, args):
        tag = tag_of(ctx, args)
        return L(I32(tag['length']), I32(tag['alignment']))

    def get_position(ctx, args):
        return I32(_signed32(_receive.tag_position(tag_of(ctx, args))))

    return [('%s.%s' % (area, command), handler) for command, handler in (
        ('SetTagFormat', set_format), ('SetTagMetrics', set_metrics),
        ('SetTagPosition', set_position), ('SetDefaultTagFormat', default_format),
        ('SetDefaultTagMetrics', default_metrics), ('SetDefaultTagPosition', default_position),
        ('GetTagFormat', get_format), ('GetTagMetrics', get_metrics),
        ('GetTagPosition', get_position))]


def register_analyser(registry, cls, area, create, clear_command, tagged=False):
    """Registers one analyser kind: create, destroy, filter, clear (or
    reset) and, when tagged, the tag commands."""
    _receive.register_common(registry)
    registry.object_class(analyser_class(cls, area, create))
    registry.command('%s.SetFilter' % area, set_filter(cls))
    registry.command('%s.%s' % (area, clear_command), clear(cls))
    if tagged:
        for command, handler in tag_commands(cls, area):
            registry.command(command, handler)
