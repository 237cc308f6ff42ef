/*
 * Exposes one session's echo counters through the ICMPv4 statistics record. The constructor reads
 * once and RefreshImpl reads again. In a batched refresh, the record's result source joins the
 * batch and AcceptResult stores what comes back. Every getter answers from the stored result.
 */
#include "api/icmp/ICMPEchoSessionInfo.h"

#include "api/icmp/EchoCore.h"
#include "api/icmp/ICMPEchoSession.h"
#include "api/icmp/IcmpFamilies.h"

namespace API {

class ICMPEchoSessionInfo::Impl : public Detail::EchoStatisticsRecord<Detail::ICMPv4Echo> {
public:
    static constexpr const char* kFinalized = "ICMPEchoSessionInfo: the statistics have been removed.";
    using EchoStatisticsRecord::EchoStatisticsRecord;
};

ICMPEchoSessionInfo::ICMPEchoSessionInfo(ICMPEchoSession& session)
    : AbstractRefreshableResult(session, "ICMPEchoSessionInfo"), fImpl(session) {
    // Read in the body, after the base and record exist; a throw here ends construction, so no
    // object outlives a failed first reading.
    fImpl->read();
}

ICMPEchoSessionInfo::~ICMPEchoSessionInfo() = default;

bool ICMPEchoSessionInfo::Initialize() {
    RegisterAttribute("TxEchoRequests", &ICMPEchoSessionInfo::TxEchoRequestsGet);
    RegisterAttribute("TxEchoReplies", &ICMPEchoSessionInfo::TxEchoRepliesGet);
    RegisterAttribute("RxEchoRequests", &ICMPEchoSessionInfo::RxEchoRequestsGet);
    RegisterAttribute("RxEchoReplies", &ICMPEchoSessionInfo::RxEchoRepliesGet);
    // Only the four counters become attributes; the time stamp is reached through its getter
    // alone.
    return AbstractObject::Initialize();
}

bool ICMPEchoSessionInfo::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void ICMPEchoSessionInfo::RefreshImpl() { fImpl->read(); }

void ICMPEchoSessionInfo::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }

// Replaces the whole result, time stamp included, with the batch's record.
void ICMPEchoSessionInfo::AcceptResult(const Refreshing::Record& record) { fImpl->result = record; }

int64_t ICMPEchoSessionInfo::TxEchoRequestsGet() const { return fImpl->result.snapshot.txEchoRequests; }
int64_t ICMPEchoSessionInfo::TxEchoRepliesGet() const { return fImpl->result.snapshot.txEchoReplies; }
int64_t ICMPEchoSessionInfo::RxEchoRequestsGet() const { return fImpl->result.snapshot.rxEchoRequests; }
int64_t ICMPEchoSessionInfo::RxEchoRepliesGet() const { return fImpl->result.snapshot.rxEchoReplies; }
int64_t ICMPEchoSessionInfo::RefreshTimestampGet() const { return fImpl->result.timestamp; }

}  // namespace API
