#include "api/multicast/MLDMulticastListenerSessionInfo.h"

#include "api/multicast/MLDMulticastListenerSession.h"
#include "api/multicast/MldFamily.h"
#include "api/multicast/MulticastCore.h"

namespace API {

class MLDMulticastListenerSessionInfo::Impl : public Detail::MulticastCounters<Detail::MLDSessionCounters> {
public:
    static constexpr const char* kFinalized = "MLDMulticastListenerSessionInfo: the counters have been removed.";

    Impl(const MLDMulticastListenerSessionInfo& self, MLDMulticastListenerSession& s)
        : MulticastCounters(self), session(s) {}

    MLDMulticastListenerSession& session;
};

MLDMulticastListenerSessionInfo::MLDMulticastListenerSessionInfo(MLDMulticastListenerSession& session)
    : AbstractRefreshableResult(session, "MLDMulticastListenerSessionInfo"),
      Quandrel::RPC::ClientObject<MLDMulticastListenerSessionInfo>(
          session.getClient(), Detail::CreateCounterObject<Detail::MLDSessionCounters>(session)),
      fImpl(*this, session) {
    Detail::TakeFirstReading(fImpl.Get(), *this);
}

MLDMulticastListenerSessionInfo::~MLDMulticastListenerSessionInfo() = default;

bool MLDMulticastListenerSessionInfo::Initialize() {
    static const Detail::CounterAttribute<MLDMulticastListenerSessionInfo> kRows[] = {
        {"Rx", &MLDMulticastListenerSessionInfo::RxGet},
        {"RxListenerQueries", &MLDMulticastListenerSessionInfo::RxListenerQueriesGet},
        {"RxVersion1ListenerReports", &MLDMulticastListenerSessionInfo::RxVersion1ListenerReportsGet},
        {"Tx", &MLDMulticastListenerSessionInfo::TxGet},
        {"TxVersion1ListenerReports", &MLDMulticastListenerSessionInfo::TxVersion1ListenerReportsGet},
        {"TxVersion1ListenerDones", &MLDMulticastListenerSessionInfo::TxVersion1ListenerDonesGet},
        {"TxVersion2ListenerReports", &MLDMulticastListenerSessionInfo::TxVersion2ListenerReportsGet},
    };
    const bool initialized = AbstractObject::Initialize();
    if (initialized) Detail::RegisterCounterAttributes(*this, kRows);
    return initialized;
}

bool MLDMulticastListenerSessionInfo::Finalize() {
    Detail::DestroyCounterObject<Detail::MLDSessionCounters>(fImpl, *this);
    return AbstractObject::Finalize();
}

void MLDMulticastListenerSessionInfo::RefreshImpl() { fImpl->read(); }

void MLDMulticastListenerSessionInfo::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }

void MLDMulticastListenerSessionInfo::AcceptResult(const Refreshing::Record& record) { fImpl->accept(record); }

int64_t MLDMulticastListenerSessionInfo::RxGet() const { return fImpl->get(Impl::Id::Rx); }
int64_t MLDMulticastListenerSessionInfo::RxListenerQueriesGet() const {
    return fImpl->get(Impl::Id::RxListenerQueries);
}
int64_t MLDMulticastListenerSessionInfo::RxVersion1ListenerReportsGet() const {
    return fImpl->get(Impl::Id::RxVersion1ListenerReports);
}
int64_t MLDMulticastListenerSessionInfo::TxGet() const { return fImpl->get(Impl::Id::Tx); }
int64_t MLDMulticastListenerSessionInfo::TxVersion1ListenerReportsGet() const {
    return fImpl->get(Impl::Id::TxVersion1ListenerReports);
}
int64_t MLDMulticastListenerSessionInfo::TxVersion1ListenerDonesGet() const {
    return fImpl->get(Impl::Id::TxVersion1ListenerDones);
}
int64_t MLDMulticastListenerSessionInfo::TxVersion2ListenerReportsGet() const {
    return fImpl->get(Impl::Id::TxVersion2ListenerReports);
}
int64_t MLDMulticastListenerSessionInfo::RefreshTimestampGet() const { return fImpl->reading.timestamp; }

MLDMulticastListenerSession* MLDMulticastListenerSessionInfo::GetMLDMulticastListenerSession() {
    return &fImpl->session;
}

}  // namespace API
