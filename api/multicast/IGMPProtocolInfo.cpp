#include "api/multicast/IGMPProtocolInfo.h"

#include "api/multicast/IGMPProtocol.h"
#include "api/multicast/IgmpFamily.h"
#include "api/multicast/MulticastCore.h"

namespace API {

class IGMPProtocolInfo::Impl : public Detail::MulticastCounters<Detail::IGMPProtocolCounters> {
public:
    static constexpr const char* kFinalized = "IGMPProtocolInfo: the counters have been removed.";

    Impl(const IGMPProtocolInfo& self, IGMPProtocol& p) : MulticastCounters(self), protocol(p) {}

    IGMPProtocol& protocol;
};

IGMPProtocolInfo::IGMPProtocolInfo(IGMPProtocol& protocol)
    : AbstractRefreshableResult(protocol, "IGMPProtocolInfo"),
      Quandrel::RPC::ClientObject<IGMPProtocolInfo>(
          protocol.getClient(), Detail::CreateCounterObject<Detail::IGMPProtocolCounters>(protocol)),
      fImpl(*this, protocol) {
    Detail::TakeFirstReading(fImpl.Get(), *this);
}

IGMPProtocolInfo::~IGMPProtocolInfo() = default;

bool IGMPProtocolInfo::Initialize() {
    static const Detail::CounterAttribute<IGMPProtocolInfo> kRows[] = {
        {"Rx", &IGMPProtocolInfo::RxGet},
        {"RxQueries", &IGMPProtocolInfo::RxQueriesGet},
        {"RxReports", &IGMPProtocolInfo::RxReportsGet},
        {"RxVersion1Queries", &IGMPProtocolInfo::RxVersion1QueriesGet},
        {"RxVersion1Reports", &IGMPProtocolInfo::RxVersion1ReportsGet},
        {"RxVersion2Queries", &IGMPProtocolInfo::RxVersion2QueriesGet},
        {"RxVersion2Reports", &IGMPProtocolInfo::RxVersion2ReportsGet},
        {"RxVersion2Leaves", &IGMPProtocolInfo::RxVersion2LeavesGet},
        {"RxVersion3Queries", &IGMPProtocolInfo::RxVersion3QueriesGet},
        {"RxVersion3Reports", &IGMPProtocolInfo::RxVersion3ReportsGet},
        {"Tx", &IGMPProtocolInfo::TxGet},
        {"TxReports", &IGMPProtocolInfo::TxReportsGet},
        {"TxVersion1Reports", &IGMPProtocolInfo::TxVersion1ReportsGet},
        {"TxVersion2Reports", &IGMPProtocolInfo::TxVersion2ReportsGet},
        {"TxVersion2Leaves", &IGMPProtocolInfo::TxVersion2LeavesGet},
        {"TxVersion3Reports", &IGMPProtocolInfo::TxVersion3ReportsGet},
    };
    const bool initialized = AbstractObject::Initialize();
    if (initialized) Detail::RegisterCounterAttributes(*this, kRows);
    return initialized;
}

bool IGMPProtocolInfo::Finalize() {
    Detail::DestroyCounterObject<Detail::IGMPProtocolCounters>(fImpl, *this);
    return AbstractObject::Finalize();
}

void IGMPProtocolInfo::RefreshImpl() { fImpl->read(); }

void IGMPProtocolInfo::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }

void IGMPProtocolInfo::AcceptResult(const Refreshing::Record& record) { fImpl->accept(record); }

int64_t IGMPProtocolInfo::RxGet() const { return fImpl->get(Impl::Id::Rx); }
int64_t IGMPProtocolInfo::RxQueriesGet() const { return fImpl->get(Impl::Id::RxQueries); }
int64_t IGMPProtocolInfo::RxReportsGet() const { return fImpl->get(Impl::Id::RxReports); }
int64_t IGMPProtocolInfo::RxVersion1QueriesGet() const { return fImpl->get(Impl::Id::RxVersion1Queries); }
int64_t IGMPProtocolInfo::RxVersion1ReportsGet() const { return fImpl->get(Impl::Id::RxVersion1Reports); }
int64_t IGMPProtocolInfo::RxVersion2QueriesGet() const { return fImpl->get(Impl::Id::RxVersion2Queries); }
int64_t IGMPProtocolInfo::RxVersion2ReportsGet() const { return fImpl->get(Impl::Id::RxVersion2Reports); }
int64_t IGMPProtocolInfo::RxVersion2LeavesGet() const { return fImpl->get(Impl::Id::RxVersion2Leaves); }
int64_t IGMPProtocolInfo::RxVersion3QueriesGet() const { return fImpl->get(Impl::Id::RxVersion3Queries); }
int64_t IGMPProtocolInfo::RxVersion3ReportsGet() const { return fImpl->get(Impl::Id::RxVersion3Reports); }
int64_t IGMPProtocolInfo::TxGet() const { return fImpl->get(Impl::Id::Tx); }
int64_t IGMPProtocolInfo::TxReportsGet() const { return fImpl->get(Impl::Id::TxReports); }
int64_t IGMPProtocolInfo::TxVersion1ReportsGet() const { return fImpl->get(Impl::Id::TxVersion1Reports); }
int64_t IGMPProtocolInfo::TxVersion2ReportsGet() const { return fImpl->get(Impl::Id::TxVersion2Reports); }
int64_t IGMPProtocolInfo::TxVersion2LeavesGet() const { return fImpl->get(Impl::Id::TxVersion2Leaves); }
int64_t IGMPProtocolInfo::TxVersion3ReportsGet() const { return fImpl->get(Impl::Id::TxVersion3Reports); }
int64_t IGMPProtocolInfo::RefreshTimestampGet() const { return fImpl->reading.timestamp; }

IGMPProtocol* IGMPProtocolInfo::GetIGMPProtocol() { return &fImpl->protocol; }

}  // namespace API
