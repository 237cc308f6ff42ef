"""Area `PacketDump`: the packet dumps of a port-creation interface. No
traffic is recorded: a dump hands out the bytes of a source the control
request `packet_dump` sets (the same for every dump).

Every command but Create takes the dump's id first.

| command | arguments after the id | reply; refusals |
|---|---|---|
| Create | [interface id] | new id (class PacketDump, a child of the interface) |
| Destroy | | none; unknown ids tolerated |
| GetFilter / SetFilter | STRING | "" at first; a refused filter (`_analyser.bad_filter`): BadFilter |
| GetSnapshotLength / SetSnapshotLength | INT32 | 65535 at first; outside 1..262144: InvalidConfig |
| Start / Stop | | none; either in any state (data 'starts', 'stops', 'running') |
| DownloadPart | INT64 offset, INT32 maximum length | STRING, at most that many bytes of the source from the offset (empty at its end); after the scripted number of parts: TechnicalError |

Control request {"op": "packet_dump", ...}, answering the settings:

| field | meaning |
|---|---|
| source | "pcap" (default: a pcap global header and three 60-byte records), "empty" (nothing ever), {"size": n} (n bytes of a counting pattern), {"rate": bytes per second} (the pattern growing on the clock from the dump's start) |
| fail_after | the part requests after this many answered ones fail with TechnicalError "Dump download failed"; null: never |
"""

import struct

from .. import codec
from ..codec import I32, STR
from ..errors import ServerError
from ..store import ObjectClass
from . import _analyser

DEFAULT_SNAPSHOT_LENGTH = 65535
MAX_SNAPSHOT_LENGTH = 262144


def _pattern(size):
    return bytes(i & 0xFF for i in range(size))


def _default_pcap():
    header = struct.pack('<IHHiIII', 0xA1B2C3D4, 2, 4, 0, 0, 65535, 1)
    records = b''
    for n in range(3):
        frame = bytes([n]) * 60
        records += struct.pack('<IIII', 1000 + n, 0, len(frame), len(frame)) + frame
    return header + records


def _settings(emulation):
    if not hasattr(emulation, 'packet_dump'):
        _reset_settings(emulation)
    return emulation.packet_dump


def _reset_settings(emulation):
    emulation.packet_dump = {'source': 'pcap', 'fail_after': None}


def _source_bytes(ctx, obj):
    source = _settings(ctx.emulation)['source']
    if source == 'pcap':
        return _default_pcap()
    if source == 'empty':
        return b''
    if 'size' in source:
        return _pattern(source['size'])
    started = obj.data['started']
    elapsed = 0 if started is None else ctx.emulation.clock.now() - started
    return _pattern(source['rate'] * elapsed // 1000000000)


def _on_create(ctx, obj, args):
    obj.data.update(filter='', snapshot_length=DEFAULT_SNAPSHOT_LENGTH, running=False, starts=0, stops=0,
                    started=None, parts=0)


def _dump(ctx, args):
    return ctx.store.get(codec.read_id(codec.arg(args, 0, 'packet dump')), 'PacketDump')


def _set_filter(ctx, args):
    obj = _dump(ctx, args)
    text = codec.read_bytes(codec.arg(args, 1, 'filter'), 'filter').decode('utf-8', 'replace')
    if _analyser.bad_filter(text):
        raise ServerError('BadFilter', text)
    obj.data['filter'] = text


def _set_snapshot_length(ctx, args):
    obj = _dump(ctx, args)
    length = codec.read_int(codec.arg(args, 1, 'snapshot length'), 'snapshot length')
    if not 1 <= length <= MAX_SNAPSHOT_LENGTH:
        raise ServerError('InvalidConfig', 'snapshot length %d outside 1..%d' % (length, MAX_SNAPSHOT_LENGTH))
    obj.data['snapshot_length'] = length


def _start(ctx, args):
    obj = _dump(ctx, args)
    obj.data['starts'] += 1
    if not obj.data['running']:
        obj.data.update(running=True, started=ctx.emulation.clock.now(), parts=0)


def _stop(ctx, args):
    obj = _dump(ctx, args)
    obj.data['stops'] += 1
    obj.data['running'] = False


def _download_part(ctx, args):
    obj = _dump(ctx, args)
    offset = codec.read_int64(codec.arg(args, 1, 'offset'), 'offset')
    length = codec.read_int(codec.arg(args, 2, 'maximum length'), 'maximum length')
    fail_after = _settings(ctx.emulation)['fail_after']
    if fail_after is not None and obj.data['parts'] >= fail_after:
        raise ServerError('TechnicalError', 'Dump download failed')
    if offset < 0 or length < 0:
        raise ServerError('InvalidConfig', 'offset %d, length %d' % (offset, length))
    obj.data['parts'] += 1
    return STR(_source_bytes(ctx, obj)[offset:offset + length])


def _control(emulation, request):
    settings = _settings(emulation)
    if 'source' in request:
        source = request['source']
        if not (source in ('pcap', 'empty') or (isinstance(source, dict) and len(source) == 1 and
                                                 ('size' in source or 'rate' in source))):
            raise ValueError('source: "pcap", "empty", {"size": n} or {"rate": n}')
        settings['source'] = source
    if 'fail_after' in request:
        settings['fail_after'] = request['fail_after']
    return dict(settings)


DUMP = ObjectClass('PacketDump', create='PacketDump.Create', destroy='PacketDump.Destroy', parents='Interface',
                   on_create=_on_create)


def register(registry):
    registry.object_class(DUMP)
    registry.command('PacketDump.GetFilter', lambda ctx, args: STR(_dump(ctx, args).data['filter'].encode()))
    registry.command('PacketDump.SetFilter', _set_filter)
    registry.command('PacketDump.GetSnapshotLength', lambda ctx, args: I32(_dump(ctx, args).data['snapshot_length']))
    registry.command('PacketDump.SetSnapshotLength', _set_snapshot_length)
    registry.command('PacketDump.Start', _start)
    registry.command('PacketDump.Stop', _stop)
    registry.command('PacketDump.DownloadPart', _download_part)
    registry.control_op('packet_dump', _control)
    registry.on_reset(_reset_settings)
