#pragma once
// The frame encoding of a port's Ethernet layer 2 configuration: SNAP or DIX
// (Ethernet II). A client-side setting of the configuration; never sent.
//
// Stateless converters; any thread.
#include <string>

namespace API {

enum class EthernetEncoding { SNAP = 0, DIX = 1 };

// "SNAP" or "DIX"; any other value raises InvalidEnumException<EthernetEncoding>.
std::string ConvertEthernetEncodingToString(EthernetEncoding encoding);

// One of those texts in any mixture of cases, nothing more or less; anything
// else raises PrivateExceptions::ParseEnumException "EthernetEncoding: <text>".
EthernetEncoding ParseEthernetEncoding(std::string text);

}  // namespace API
