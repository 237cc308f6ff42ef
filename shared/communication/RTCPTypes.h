#pragma once
// The wire vocabulary of a port's RTCP sessions (area "RTCP").
//
// A session is created on the port ("Create" carries the port's
// identifier) and has no destroy command: it goes with the server's port.
// Every other command carries the session's identifier first. Settings are
// sent as the caller gave them (flags as 0 or 1); the server judges them.
// The records decode by position: a record with fewer members than its
// layout fails, members past the layout are ignored.
#include <string>
#include <tuple>
#include <vector>

#include "rpc/Command.h"

namespace Quandrel {
namespace Communication {
namespace RTCP {

// The server gives the values their meaning (they are not the RTP area's);
// any 32-bit value travels as it is, and 0 is the one a new session reports.
enum class EncryptionProtocol : int { None = 0 };
enum class AuthenticationProtocol : int { None = 0 };

// One reception report of a remote source (8 members).
struct ReceiverDetails {
    long long SSRC = 0;
    long long RemoteJitter = 0;
    long long RemotePacketLoss = 0;
    double RemoteFractionLoss = 0.0;
    long long RemoteExtendedHighestSequence = 0;
    long long RemoteLastSenderReport = 0;
    long long RemoteDelaySinceLastSenderReport = 0;
    double RemoteAverageTransmissionDelay = 0.0;

    std::tuple<long long&, long long&, long long&, double&, long long&, long long&, long long&, double&> tie() {
        return std::tie(SSRC, RemoteJitter, RemotePacketLoss, RemoteFractionLoss, RemoteExtendedHighestSequence,
                        RemoteLastSenderReport, RemoteDelaySinceLastSenderReport, RemoteAverageTransmissionDelay);
    }
};

// What the session knows of one remote source (18 members): counters, its
// last sender report, its source description items in the order of their
// types, and its reception reports.
struct InboundResult {
    long long SSRC = 0;
    long long PacketsReceived = 0;
    long long RemotePacketsSent = 0;
    long long RemoteOctetsSent = 0;
    long long LastSenderReport = 0;
    long long LastSenderReportTimevalSec = 0;
    long long LastSenderReportTimevalUsec = 0;
    // Carried along; nothing reads it.
    long long UnexposedValue = 0;
    double RemoteRtpTimeStampIncrement = 0.0;
    std::string RemoteCName;
    std::string RemoteName;
    std::string RemoteEmail;
    std::string RemotePhone;
    std::string RemoteLocation;
    std::string RemoteTool;
    std::string RemoteNote;
    std::string RemotePriv;
    std::vector<ReceiverDetails> receiverDetails;

    std::tuple<long long&, long long&, long long&, long long&, long long&, long long&, long long&, long long&, double&,
               std::string&, std::string&, std::string&, std::string&, std::string&, std::string&, std::string&,
               std::string&, std::vector<ReceiverDetails>&>
    tie() {
        return std::tie(SSRC, PacketsReceived, RemotePacketsSent, RemoteOctetsSent, LastSenderReport,
                        LastSenderReportTimevalSec, LastSenderReportTimevalUsec, UnexposedValue,
                        RemoteRtpTimeStampIncrement, RemoteCName, RemoteName, RemoteEmail, RemotePhone, RemoteLocation,
                        RemoteTool, RemoteNote, RemotePriv, receiverDetails);
    }
};

// The send side (1 member).
struct OutboundResult {
    long long NumberOfPacketsSent = 0;

    std::tuple<long long&> tie() { return std::tie(NumberOfPacketsSent); }
};

struct Create : OnObject<RPC::RemoteId> {};
struct StartOutbound : OnObject<void> {};
// The RTP session to watch, by its identifier.
struct WatchRTPSession : OnObject<void, RPC::RemoteId> {};
struct GetInboundCaptureId : OnObject<long long> {};
struct GetInboundResults : OnObject<std::vector<InboundResult>> {};
struct GetOutboundResult : OnObject<OutboundResult> {};

struct SetLocalPort : OnObject<void, int> {};
struct SetRemotePort : OnObject<void, int> {};
struct SetRemoteIP : OnObject<void, std::string> {};
struct SetLocalSSRC : OnObject<void, long long> {};
struct SetPacketizationPeriod : OnObject<void, int> {};
struct SetSessionBandwidth : OnObject<void, int> {};
struct SetTimestampUnit : OnObject<void, int> {};
struct SetControlTrafficFrag : OnObject<void, double> {};
struct SetSDESCName : OnObject<void, std::string> {};
struct SetSDESName : OnObject<void, std::string> {};
struct SetSDESEmail : OnObject<void, std::string> {};
struct SetSDESPhone : OnObject<void, std::string> {};
struct SetSDESLoc : OnObject<void, std::string> {};
struct SetSDESTool : OnObject<void, std::string> {};
struct SetSDESNote : OnObject<void, std::string> {};
struct SetSDESSendCName : OnObject<void, bool> {};
struct SetSDESSendName : OnObject<void, bool> {};
struct SetSDESSendEmail : OnObject<void, bool> {};
struct SetSDESSendPhone : OnObject<void, bool> {};
struct SetSDESSendLoc : OnObject<void, bool> {};
struct SetSDESSendNote : OnObject<void, bool> {};
struct SetSDESSendTool : OnObject<void, bool> {};
struct SetInboundEncryptionProtocol : OnObject<void, EncryptionProtocol> {};
struct SetOutboundEncryptionProtocol : OnObject<void, EncryptionProtocol> {};
struct SetInboundAuthenticationProtocol : OnObject<void, AuthenticationProtocol> {};
struct SetOutboundAuthenticationProtocol : OnObject<void, AuthenticationProtocol> {};
struct SetMinRtcpPacketSize : OnObject<void, int> {};
struct SetWrongRtcpMacBytes : OnObject<void, bool> {};
struct SetDisableRtcpReports : OnObject<void, bool> {};
struct SetDisableRtcpBye : OnObject<void, bool> {};
struct SetEnableRtcpXr : OnObject<void, bool> {};
struct SetOutboundCaptureId : OnObject<void, long long> {};
struct SetInboundSecret : OnObject<void, std::vector<unsigned char>> {};
struct SetInboundPad : OnObject<void, std::vector<unsigned char>> {};
struct SetOutboundSecret : OnObject<void, std::vector<unsigned char>> {};
struct SetOutboundPad : OnObject<void, std::vector<unsigned char>> {};
struct SetSequenceNumbers : OnObject<void, std::vector<int>> {};

}  // namespace RTCP
}  // namespace Communication
}  // namespace Quandrel
