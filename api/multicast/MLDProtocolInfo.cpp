#include "api/multicast/MLDProtocolInfo.h"

#include "api/multicast/MLDProtocol.h"
#include "api/multicast/MldFamily.h"
#include "api/multicast/MulticastCore.h"

namespace API {

class MLDProtocolInfo::Impl : public Detail::MulticastCounters<Detail::MLDProtocolCounters> {
public:
    static constexpr const char* kFinalized = "MLDProtocolInfo: the counters have been removed.";

    Impl(const MLDProtocolInfo& self, MLDProtocol& p) : MulticastCounters(self), protocol(p) {}

    MLDProtocol& protocol;
};

MLDProtocolInfo::MLDProtocolInfo(MLDProtocol& protocol)
    : AbstractRefreshableResult(protocol, "MLDProtocolInfo"),
      Quandrel::RPC::ClientObject<MLDProtocolInfo>(
          protocol.getClient(), Detail::CreateCounterObject<Detail::MLDProtocolCounters>(protocol)),
      fImpl(*this, protocol) {
    Detail::TakeFirstReading(fImpl.Get(), *this);
}

MLDProtocolInfo::~MLDProtocolInfo() = default;

bool MLDProtocolInfo::Initialize() {
    static const Detail::CounterAttribute<MLDProtocolInfo> kRows[] = {
        {"Rx", &MLDProtocolInfo::RxGet},
        {"RxListenerQueries", &MLDProtocolInfo::RxListenerQueriesGet},
        {"RxListenerReports", &MLDProtocolInfo::RxListenerReportsGet},
        {"RxVersion1ListenerQueries", &MLDProtocolInfo::RxVersion1ListenerQueriesGet},
        {"RxVersion1ListenerReports", &MLDProtocolInfo::RxVersion1ListenerReportsGet},
        {"RxVersion1ListenerDones", &MLDProtocolInfo::RxVersion1ListenerDonesGet},
        {"RxVersion2ListenerQueries", &MLDProtocolInfo::RxVersion2ListenerQueriesGet},
        {"RxVersion2ListenerReports", &MLDProtocolInfo::RxVersion2ListenerReportsGet},
        {"Tx", &MLDProtocolInfo::TxGet},
        {"TxListenerReports", &MLDProtocolInfo::TxListenerReportsGet},
        {"TxVersion1ListenerReports", &MLDProtocolInfo::TxVersion1ListenerReportsGet},
        {"TxVersion1ListenerDones", &MLDProtocolInfo::TxVersion1ListenerDonesGet},
        {"TxVersion2ListenerReports", &MLDProtocolInfo::TxVersion2ListenerReportsGet},
    };
    const bool initialized = AbstractObject::Initialize();
    if (initialized) Detail::RegisterCounterAttributes(*this, kRows);
    return initialized;
}

bool MLDProtocolInfo::Finalize() {
    Detail::DestroyCounterObject<Detail::MLDProtocolCounters>(fImpl, *this);
    return AbstractObject::Finalize();
}

void MLDProtocolInfo::RefreshImpl() { fImpl->read(); }

void MLDProtocolInfo::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }

void MLDProtocolInfo::AcceptResult(const Refreshing::Record& record) { fImpl->accept(record); }

int64_t MLDProtocolInfo::RxGet() const { return fImpl->get(Impl::Id::Rx); }
int64_t MLDProtocolInfo::RxListenerQueriesGet() const { return fImpl->get(Impl::Id::RxListenerQueries); }
int64_t MLDProtocolInfo::RxListenerReportsGet() const { return fImpl->get(Impl::Id::RxListenerReports); }
int64_t MLDProtocolInfo::RxVersion1ListenerQueriesGet() const {
    return fImpl->get(Impl::Id::RxVersion1ListenerQueries);
}
int64_t MLDProtocolInfo::RxVersion1ListenerReportsGet() const {
    return fImpl->get(Impl::Id::RxVersion1ListenerReports);
}
int64_t MLDProtocolInfo::RxVersion1ListenerDonesGet() const { return fImpl->get(Impl::Id::RxVersion1ListenerDones); }
int64_t MLDProtocolInfo::RxVersion2ListenerQueriesGet() const {
    return fImpl->get(Impl::Id::RxVersion2ListenerQueries);
}
int64_t MLDProtocolInfo::RxVersion2ListenerReportsGet() const {
    return fImpl->get(Impl::Id::RxVersion2ListenerReports);
}
int64_t MLDProtocolInfo::TxGet() const { return fImpl->get(Impl::Id::Tx); }
int64_t MLDProtocolInfo::TxListenerReportsGet() const { return fImpl->get(Impl::Id::TxListenerReports); }
int64_t MLDProtocolInfo::TxVersion1ListenerReportsGet() const {
    return fImpl->get(Impl::Id::TxVersion1ListenerReports);
}
int64_t MLDProtocolInfo::TxVersion1ListenerDonesGet() const { return fImpl->get(Impl::Id::TxVersion1ListenerDones); }
int64_t MLDProtocolInfo::TxVersion2ListenerReportsGet() const {
    return fImpl->get(Impl::Id::TxVersion2ListenerReports);
}
int64_t MLDProtocolInfo::RefreshTimestampGet() const { return fImpl->reading.timestamp; }

MLDProtocol* MLDProtocolInfo::GetMLDProtocol() { return &fImpl->protocol; }

}  // namespace API
