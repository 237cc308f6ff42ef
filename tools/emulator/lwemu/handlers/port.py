"""Area `Port`: creation and destruction of ports on a port-creation
interface. The port's configuration commands belong here as `accessors`
entries of the class (or as commands of their own) when that area lands.

"Port.Create" takes [interface id, STRING identity of the client user] and
answers the new port's identifier; the identity is what "Server.GetUsers"
reports. "Port.Destroy" takes [port id] and tolerates unknown identifiers.
"""

from .. import codec
from ..store import ObjectClass


def _on_create(ctx, port, args):
    if not args:
        raise codec.ArgumentError('Port.Create: missing user identity')
    port.data['identity'] = codec.read_text(args[0], 'user identity')
    port.data['running'] = False


PORT = ObjectClass('Port', create='Port.Create', destroy='Port.Destroy',
                   parents='Interface', on_create=_on_create)


def register(registry):
    registry.object_class(PORT)
