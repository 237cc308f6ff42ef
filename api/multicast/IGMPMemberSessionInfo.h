#pragma once
// The IGMP counters of one member session: messages, queries and version 1
// and 2 reports received; messages, version 1, 2 and 3 reports and version
// 2 leaves transmitted; with the server's time stamp of the reading.
//
// A result of the refresh framework with a server object of its own: the
// constructor sends "IGMP.SessionInfo.CreateMemberInfo" on the session and
// reads once ("IGMP.SessionInfo.GetCumulativeSnapshot", batched as
// ".../Batch" where the server lists it); should that reading fail, the
// server object is destroyed (not awaited) and the error propagates. Every
// getter answers from the last reading and raises std::runtime_error "Key
// not found in stats: <id>" for a counter it lacked. Finalize drops the
// reading, then sends "IGMP.SessionInfo.Destroy" and waits.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "communication/IGMPTypes.h"
#include "rpc/ClientObject.h"

namespace API {

class IGMPMemberSession;

class IGMPMemberSessionInfo
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<IGMPMemberSessionInfo,
                                    Quandrel::Communication::IGMP::SessionInfo::GetCumulativeSnapshot>,
      public Quandrel::RPC::ClientObject<IGMPMemberSessionInfo>,
      public proxy::Proxiable<IGMPMemberSessionInfo> {
public:
    using Refreshing =
        RefreshableResultImpl<IGMPMemberSessionInfo, Quandrel::Communication::IGMP::SessionInfo::GetCumulativeSnapshot>;

    explicit IGMPMemberSessionInfo(IGMPMemberSession& session);
    ~IGMPMemberSessionInfo() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t RxGet() const;
    int64_t RxQueriesGet() const;
    int64_t RxVersion1ReportsGet() const;
    int64_t RxVersion2ReportsGet() const;
    int64_t TxGet() const;
    int64_t TxVersion1ReportsGet() const;
    int64_t TxVersion2ReportsGet() const;
    int64_t TxVersion2LeavesGet() const;
    int64_t TxVersion3ReportsGet() const;
    // The server's time stamp of the last reading (ns).
    int64_t RefreshTimestampGet() const;

    IGMPMemberSession* GetIGMPMemberSession();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);
    // A batched reply's record, taken over without a copy.
    void AcceptResult(Refreshing::Record&& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
