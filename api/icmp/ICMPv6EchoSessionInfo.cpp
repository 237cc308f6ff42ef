/*
 * Presents one ICMPv6 echo session's statistics as a refreshable result, built on the shared
 * EchoStatisticsRecord of the ICMPv6Echo family. The constructor takes one reading straight away,
 * so the getters have values before any Refresh. Later readings arrive in one of two ways:
 * RefreshImpl reads again, or AppendToBatch adds the record's request to a batch and AcceptResult
 * stores the answer. Every getter reads the last stored result.
 */
#include "api/icmp/ICMPv6EchoSessionInfo.h"

#include "api/icmp/EchoCore.h"
#include "api/icmp/ICMPv6EchoSession.h"
#include "api/icmp/IcmpFamilies.h"

namespace API {

class ICMPv6EchoSessionInfo::Impl : public Detail::EchoStatisticsRecord<Detail::ICMPv6Echo> {
public:
    static constexpr const char* kFinalized = "ICMPv6EchoSessionInfo: the statistics have been removed.";
    using EchoStatisticsRecord::EchoStatisticsRecord;
};

ICMPv6EchoSessionInfo::ICMPv6EchoSessionInfo(ICMPv6EchoSession& session)
    : AbstractRefreshableResult(session, "ICMPv6EchoSessionInfo"), fImpl(session) {
    fImpl->read();
}

ICMPv6EchoSessionInfo::~ICMPv6EchoSessionInfo() = default;

// The four counters are registered before AbstractObject::Initialize runs, whatever it returns.
// The refresh timestamp is not registered as an attribute.
bool ICMPv6EchoSessionInfo::Initialize() {
    RegisterAttribute("TxEchoRequests", &ICMPv6EchoSessionInfo::TxEchoRequestsGet);
    RegisterAttribute("TxEchoReplies", &ICMPv6EchoSessionInfo::TxEchoRepliesGet);
    RegisterAttribute("RxEchoRequests", &ICMPv6EchoSessionInfo::RxEchoRequestsGet);
    RegisterAttribute("RxEchoReplies", &ICMPv6EchoSessionInfo::RxEchoRepliesGet);
    return AbstractObject::Initialize();
}

bool ICMPv6EchoSessionInfo::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void ICMPv6EchoSessionInfo::RefreshImpl() { fImpl->read(); }

void ICMPv6EchoSessionInfo::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }

// The whole record is replaced, so the snapshot and the timestamp always come from the same
// reading.
void ICMPv6EchoSessionInfo::AcceptResult(const Refreshing::Record& record) { fImpl->result = record; }

int64_t ICMPv6EchoSessionInfo::TxEchoRequestsGet() const { return fImpl->result.snapshot.txEchoRequests; }
int64_t ICMPv6EchoSessionInfo::TxEchoRepliesGet() const { return fImpl->result.snapshot.txEchoReplies; }
int64_t ICMPv6EchoSessionInfo::RxEchoRequestsGet() const { return fImpl->result.snapshot.rxEchoRequests; }
int64_t ICMPv6EchoSessionInfo::RxEchoRepliesGet() const { return fImpl->result.snapshot.rxEchoReplies; }
// Stays 0 for a reading from a server without the cumulative read, as the older-server test
// checks.
int64_t ICMPv6EchoSessionInfo::RefreshTimestampGet() const { return fImpl->result.timestamp; }

}  // namespace API
