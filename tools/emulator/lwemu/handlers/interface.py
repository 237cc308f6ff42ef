"""Area `Interface`: the optional queries of a port-creation interface.
The interfaces themselves are equipment, built by the `server` area.

| command | arguments | reply |
|---|---|---|
| Interface.GetSpeed | [interface id] | INT64 bits per second |
| Interface.GetSwitchId | [interface id] | INT64 switch number |
| Interface.GetSpeed/Batch, Interface.GetSwitchId/Batch | [id array of interfaces] | INT64 array, one value per id (`lwemu.batch`) |

The two batched forms are served but left out of the handshake list, as by
a server without them, until a test adds them (`add_commands`).
"""

from .. import codec
from ..codec import I64


def _reader(field):
    def handler(ctx, args):
        interface = ctx.store.get(codec.read_id(codec.arg(args, 0, 'interface')), 'Interface')
        return I64(interface.data[field])
    return handler


def register(registry):
    registry.read_command('Interface.GetSpeed', _reader('speed'), batch_listed=False, scalar=codec.INT64)
    registry.read_command('Interface.GetSwitchId', _reader('switch'), batch_listed=False,
                          scalar=codec.INT64)
