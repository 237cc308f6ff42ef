#pragma once
// The wire vocabulary of a port's RTP sessions (area "RTP").
//
// A session is created on the port ("Create" carries the port's
// identifier) and has no destroy command: it goes with the server's port.
// Every other command carries the session's identifier first. Settings are
// sent as the caller gave them; the server judges them. There is no command
// that stops sending.
#include <string>
#include <tuple>
#include <vector>

#include "communication/CounterMap.h"
#include "communication/CounterTypes.h"
#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace RTP {

// The server gives the values their meaning; any 32-bit value travels as it
// is, and 0 is the one a new session reports.
enum class EncryptionProtocol : int { None = 0 };
enum class AuthenticationProtocol : int { None = 0 };

// One payload block: five numbers, then the payload bytes.
struct PayloadBlock {
    int first = 0;
    int second = 0;
    int third = 0;
    int fourth = 0;
    int fifth = 0;
    std::vector<unsigned char> payload;

    std::tuple<int&, int&, int&, int&, int&, std::vector<unsigned char>&> tie() {
        return std::tie(first, second, third, fourth, fifth, payload);
    }
};

// One received packet as the server reports it: eight 32-bit and four 64-bit
// numbers, then the payload. Members after the payload are ignored.
struct PacketInfo {
    int numbers32[8] = {};
    long long numbers64[4] = {};
    std::vector<unsigned char> payload;

    std::tuple<int&, int&, int&, int&, int&, int&, int&, int&, long long&, long long&, long long&, long long&,
               std::vector<unsigned char>&>
    tie() {
        return std::tie(numbers32[0], numbers32[1], numbers32[2], numbers32[3], numbers32[4], numbers32[5],
                        numbers32[6], numbers32[7], numbers64[0], numbers64[1], numbers64[2], numbers64[3], payload);
    }
};

using InboundCounters = FastMap<InboundResultId, long long>;
using OutboundCounters = FastMap<OutboundResultId, long long>;

struct Create : OnObject<RPC::RemoteId> {};
struct StartInbound : OnObject<void> {};
struct StopInbound : OnObject<void> {};
struct StartOutbound : OnObject<void> {};
struct GetLastPackets : OnObject<std::vector<PacketInfo>, int> {};
// One counter map per remote source.
struct GetInboundResults : OnObject<std::vector<InboundCounters>> {};
struct GetOutboundResult : OnObject<OutboundCounters> {};

struct SetLocalPort : OnObject<void, int> {};
struct SetRemoteAddress : OnObject<void, std::string> {};
struct SetRemotePort : OnObject<void, int> {};
// The unsigned 32-bit SSRC, zero-extended.
struct SetLocalSSRC : OnObject<void, long long> {};
struct SetOutboundInterPacketGap : OnObject<void, long long> {};
struct SetOutboundMinimumPacketSize : OnObject<void, int> {};
struct SetOutboundEncryptionProtocol : OnObject<void, EncryptionProtocol> {};
struct SetOutboundAuthenticationProtocol : OnObject<void, AuthenticationProtocol> {};
struct SetOutboundLossFraction : OnObject<void, double> {};
struct SetOutboundInitialTimeStamp : OnObject<void, long long> {};
struct SetOutboundForceWrongMac : OnObject<void, bool> {};
struct SetInboundTimeStampUnits : OnObject<void, double> {};
struct SetInboundEncryptionProtocol : OnObject<void, EncryptionProtocol> {};
struct SetInboundAuthenticationProtocol : OnObject<void, AuthenticationProtocol> {};
struct SetOutboundSecret : OnObject<void, std::vector<unsigned char>> {};
struct SetOutboundPad : OnObject<void, std::vector<unsigned char>> {};
struct SetInboundSecret : OnObject<void, std::vector<unsigned char>> {};
struct SetInboundPad : OnObject<void, std::vector<unsigned char>> {};
struct SetInboundPayloadBufferSize : OnObject<void, int> {};
// The whole list, in the order added.
struct SetOutboundContributingSources : OnObject<void, std::vector<long long>> {};
struct SetOutboundPayloadBlock : OnObject<void, std::vector<PayloadBlock>> {};

}  // namespace RTP
}  // namespace Communication
}  // namespace Quandrel
