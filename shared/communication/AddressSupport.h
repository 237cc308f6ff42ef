#pragma once
// How IPv4 and IPv6 addresses travel: as the one-element STRING node of their
// printed text (so an IPv6 address always goes out in the uncompressed
// eight-group form). Reading accepts any text the address's parser accepts
// and throws the address's ParseError for any other.
//
// A vector of addresses is a LIST of such nodes, so an argument list
// (remote identifier, addresses) packs by the tuple rule as
// LIST[id, LIST[STRING, ...]].
#include "communication/IPv4Address.h"
#include "communication/IPv6Address.h"
#include "rpc/Pack.h"

namespace Quandrel {

RPC::RecursiveAttribute Pack(const IPv4Address& address);
RPC::RecursiveAttribute Pack(const IPv6Address& address);
void Unpack(const RPC::RecursiveAttribute& node, IPv4Address& address);
void Unpack(const RPC::RecursiveAttribute& node, IPv6Address& address);

namespace RPC {
template <>
struct Codec<IPv4Address, void> {
    static RecursiveAttribute pack(const IPv4Address& a) { return Quandrel::Pack(a); }
    static void unpack(const RecursiveAttribute& n, IPv4Address& a) { Quandrel::Unpack(n, a); }
};
template <>
struct Codec<IPv6Address, void> {
    static RecursiveAttribute pack(const IPv6Address& a) { return Quandrel::Pack(a); }
    static void unpack(const RecursiveAttribute& n, IPv6Address& a) { Quandrel::Unpack(n, a); }
};
}  // namespace RPC

}  // namespace Quandrel
