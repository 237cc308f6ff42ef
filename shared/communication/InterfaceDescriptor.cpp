/*
 * Packs and reads a descriptor by handing its member tuple to the RPC tuple codec, so the wire
 * order is the tuple's order.
 */
#include "communication/InterfaceDescriptor.h"

namespace Quandrel {
namespace Communication {
namespace Server {

RPC::RecursiveAttribute Pack(const PhysicalInterfaceDescriptor& descriptor) {
    return RPC::Pack(descriptor.fields());
}

void Unpack(const RPC::RecursiveAttribute& node, PhysicalInterfaceDescriptor& descriptor) {
    RPC::Unpack(node, descriptor.fields());
}

}  // namespace Server
}  // namespace Communication
}  // namespace Quandrel
