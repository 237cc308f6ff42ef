/*
 * Sends IPv4 and IPv6 addresses as the text of toString() packed as a string node; reading parses
 * that text with FromString and replaces the target address.
 */
#include "communication/AddressSupport.h"

#include <string>

namespace Quandrel {

RPC::RecursiveAttribute Pack(const IPv4Address& address) { return RPC::Pack(address.toString()); }
RPC::RecursiveAttribute Pack(const IPv6Address& address) { return RPC::Pack(address.toString()); }

void Unpack(const RPC::RecursiveAttribute& node, IPv4Address& address) {
    address = IPv4Address::FromString(RPC::Extract<std::string>(node));
}

void Unpack(const RPC::RecursiveAttribute& node, IPv6Address& address) {
    address = IPv6Address::FromString(RPC::Extract<std::string>(node));
}

}  // namespace Quandrel
