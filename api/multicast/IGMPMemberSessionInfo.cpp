#include "api/multicast/IGMPMemberSessionInfo.h"

#include "api/multicast/IGMPMemberSession.h"
#include "api/multicast/IgmpFamily.h"
#include "api/multicast/MulticastCore.h"

namespace API {

class IGMPMemberSessionInfo::Impl : public Detail::MulticastCounters<Detail::IGMPSessionCounters> {
public:
    static constexpr const char* kFinalized = "IGMPMemberSessionInfo: the counters have been removed.";

    Impl(const IGMPMemberSessionInfo& self, IGMPMemberSession& s) : MulticastCounters(self), session(s) {}

    IGMPMemberSession& session;
};

IGMPMemberSessionInfo::IGMPMemberSessionInfo(IGMPMemberSession& session)
    : AbstractRefreshableResult(session, "IGMPMemberSessionInfo"),
      Quandrel::RPC::ClientObject<IGMPMemberSessionInfo>(
          session.getClient(), Detail::CreateCounterObject<Detail::IGMPSessionCounters>(session)),
      fImpl(*this, session) {
    Detail::TakeFirstReading(fImpl.Get(), *this);
}

IGMPMemberSessionInfo::~IGMPMemberSessionInfo() = default;

bool IGMPMemberSessionInfo::Initialize() {
    static const Detail::CounterAttribute<IGMPMemberSessionInfo> kRows[] = {
        {"Rx", &IGMPMemberSessionInfo::RxGet},
        {"RxQueries", &IGMPMemberSessionInfo::RxQueriesGet},
        {"RxVersion1Reports", &IGMPMemberSessionInfo::RxVersion1ReportsGet},
        {"RxVersion2Reports", &IGMPMemberSessionInfo::RxVersion2ReportsGet},
        {"Tx", &IGMPMemberSessionInfo::TxGet},
        {"TxVersion1Reports", &IGMPMemberSessionInfo::TxVersion1ReportsGet},
        {"TxVersion2Reports", &IGMPMemberSessionInfo::TxVersion2ReportsGet},
        {"TxVersion2Leaves", &IGMPMemberSessionInfo::TxVersion2LeavesGet},
        {"TxVersion3Reports", &IGMPMemberSessionInfo::TxVersion3ReportsGet},
    };
    const bool initialized = AbstractObject::Initialize();
    if (initialized) Detail::RegisterCounterAttributes(*this, kRows);
    return initialized;
}

bool IGMPMemberSessionInfo::Finalize() {
    Detail::DestroyCounterObject<Detail::IGMPSessionCounters>(fImpl, *this);
    return AbstractObject::Finalize();
}

void IGMPMemberSessionInfo::RefreshImpl() { fImpl->read(); }

void IGMPMemberSessionInfo::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }

void IGMPMemberSessionInfo::AcceptResult(const Refreshing::Record& record) { fImpl->accept(record); }

int64_t IGMPMemberSessionInfo::RxGet() const { return fImpl->get(Impl::Id::Rx); }
int64_t IGMPMemberSessionInfo::RxQueriesGet() const { return fImpl->get(Impl::Id::RxQueries); }
int64_t IGMPMemberSessionInfo::RxVersion1ReportsGet() const { return fImpl->get(Impl::Id::RxVersion1Reports); }
int64_t IGMPMemberSessionInfo::RxVersion2ReportsGet() const { return fImpl->get(Impl::Id::RxVersion2Reports); }
int64_t IGMPMemberSessionInfo::TxGet() const { return fImpl->get(Impl::Id::Tx); }
int64_t IGMPMemberSessionInfo::TxVersion1ReportsGet() const { return fImpl->get(Impl::Id::TxVersion1Reports); }
int64_t IGMPMemberSessionInfo::TxVersion2ReportsGet() const { return fImpl->get(Impl::Id::TxVersion2Reports); }
int64_t IGMPMemberSessionInfo::TxVersion2LeavesGet() const { return fImpl->get(Impl::Id::TxVersion2Leaves); }
int64_t IGMPMemberSessionInfo::TxVersion3ReportsGet() const { return fImpl->get(Impl::Id::TxVersion3Reports); }
int64_t IGMPMemberSessionInfo::RefreshTimestampGet() const { return fImpl->reading.timestamp; }

IGMPMemberSession* IGMPMemberSessionInfo::GetIGMPMemberSession() { return &fImpl->session; }

}  // namespace API
