/*
 * Builds the object for one remote source out of a copied inbound record. The constructor copies
 * the record into the Impl, then makes one RTCPInboundReceiverDetails child per entry of its
 * receiverDetails list. Initialize registers the record's counters, sender report fields and
 * source description strings as named attributes, and the getters read the Impl's copy. The
 * children are made only in the constructor, so ReceiverDetailsGet reports the same objects for
 * the life of this result.
 */
#include "api/rtp/RTCPInboundResult.h"

#include "api/core/DataSize.h"
#include "api/detail/ChildList.h"
#include "api/rtp/RTCPInboundReceiverDetails.h"
#include "api/rtp/RTCPSessionInfo.h"

namespace API {

// Teardown (PrivateRecord.h) runs bottom-up: the record, then the reception
// reports first to last.
class RTCPInboundResult::Impl {
public:
    // The object is replaced, never updated: the session information's refresh releases all
    // inbound results and creates new ones.
    static constexpr const char* kFinalized = "RTCPInboundResult: the result has been replaced.";

    // Copies the whole record, reception report list included; the constructor's loop walks this
    // copy, not the caller's.
    explicit Impl(const Quandrel::Communication::RTCP::InboundResult& r) : record(r) {}

    ChildList<RTCPInboundReceiverDetails> receiverDetails;
    Quandrel::Communication::RTCP::InboundResult record;
};

RTCPInboundResult::RTCPInboundResult(RTCPSessionInfo& info, const Quandrel::Communication::RTCP::InboundResult& record)
    : AbstractObject(info, "InboundResult"), fImpl(record) {
    // Runs in the constructor body, after both Impl members exist; a record with three reception
    // reports yields three children, and an empty list yields none.
    for (const auto& details : fImpl->record.receiverDetails) fImpl->receiverDetails.Create(*this, details);
}

RTCPInboundResult::~RTCPInboundResult() = default;

bool RTCPInboundResult::Initialize() {
    RegisterAttribute("SSRC", &RTCPInboundResult::SSRCGet);
    RegisterAttribute("PacketsReceived", &RTCPInboundResult::PacketsReceivedGet);
    RegisterAttribute("RemotePacketsSent", &RTCPInboundResult::RemotePacketsSentGet);
    // The unary plus turns the captureless lambda into a plain function pointer; it wraps the raw
    // byte count in DataSize for the description, while RemoteOctetsSentGet itself still returns
    // the long long.
    RegisterAttribute(
        "RemoteOctetsSent", &RTCPInboundResult::RemoteOctetsSentGet, +[](long long bytes) { return DataSize(bytes); });
    RegisterAttribute("LastSenderReport", &RTCPInboundResult::LastSenderReportGet);
    RegisterAttribute("LastSenderReportTimevalSec", &RTCPInboundResult::LastSenderReportTimevalSecGet);
    RegisterAttribute("LastSenderReportTimevalUsec", &RTCPInboundResult::LastSenderReportTimevalUsecGet);
    RegisterAttribute("RemoteRtpTimeStampIncrement", &RTCPInboundResult::RemoteRtpTimeStampIncrementGet);
    RegisterAttribute("RemoteCName", &RTCPInboundResult::RemoteCNameGet);
    RegisterAttribute("RemoteName", &RTCPInboundResult::RemoteNameGet);
    RegisterAttribute("RemoteEmail", &RTCPInboundResult::RemoteEmailGet);
    RegisterAttribute("RemotePhone", &RTCPInboundResult::RemotePhoneGet);
    RegisterAttribute("RemoteLocation", &RTCPInboundResult::RemoteLocationGet);
    RegisterAttribute("RemoteTool", &RTCPInboundResult::RemoteToolGet);
    RegisterAttribute("RemoteNote", &RTCPInboundResult::RemoteNoteGet);
    RegisterAttribute("RemotePriv", &RTCPInboundResult::RemotePrivGet);
    return AbstractObject::Initialize();
}

bool RTCPInboundResult::Finalize() { return AbstractObject::Finalize(); }

long long RTCPInboundResult::SSRCGet() const { return fImpl->record.SSRC; }
long long RTCPInboundResult::PacketsReceivedGet() const { return fImpl->record.PacketsReceived; }
long long RTCPInboundResult::RemotePacketsSentGet() const { return fImpl->record.RemotePacketsSent; }
long long RTCPInboundResult::RemoteOctetsSentGet() const { return fImpl->record.RemoteOctetsSent; }
long long RTCPInboundResult::LastSenderReportGet() const { return fImpl->record.LastSenderReport; }
long long RTCPInboundResult::LastSenderReportTimevalSecGet() const { return fImpl->record.LastSenderReportTimevalSec; }
long long RTCPInboundResult::LastSenderReportTimevalUsecGet() const {
    return fImpl->record.LastSenderReportTimevalUsec;
}
double RTCPInboundResult::RemoteRtpTimeStampIncrementGet() const { return fImpl->record.RemoteRtpTimeStampIncrement; }
std::string RTCPInboundResult::RemoteCNameGet() const { return fImpl->record.RemoteCName; }
std::string RTCPInboundResult::RemoteNameGet() const { return fImpl->record.RemoteName; }
std::string RTCPInboundResult::RemoteEmailGet() const { return fImpl->record.RemoteEmail; }
std::string RTCPInboundResult::RemotePhoneGet() const { return fImpl->record.RemotePhone; }
std::string RTCPInboundResult::RemoteLocationGet() const { return fImpl->record.RemoteLocation; }
std::string RTCPInboundResult::RemoteToolGet() const { return fImpl->record.RemoteTool; }
std::string RTCPInboundResult::RemoteNoteGet() const { return fImpl->record.RemoteNote; }
std::string RTCPInboundResult::RemotePrivGet() const { return fImpl->record.RemotePriv; }

// A new vector is built on each call; it is empty when the record held no reception reports.
std::vector<RTCPInboundReceiverDetails*> RTCPInboundResult::ReceiverDetailsGet() const {
    return fImpl->receiverDetails.Objects();
}

}  // namespace API
