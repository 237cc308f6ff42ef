"""Area `Interface`: the optional queries of a port-creation interface.
The interfaces themselves are equipment, built by the `server` area."""

from .. import codec
from ..codec import I64


def _reader(field):
    def handler(ctx, args):
        interface = ctx.store.get(codec.read_id(codec.arg(args, 0, 'interface')), 'Interface')
        return I64(interface.data[field])
    return handler


def register(registry):
    registry.command('Interface.GetSpeed', _reader('speed'))
    registry.command('Interface.GetSwitchId', _reader('switch'))
