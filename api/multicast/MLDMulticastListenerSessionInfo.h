#pragma once
// The MLD counters of one listener session: messages, queries and version 1
// reports received; messages, version 1 reports and dones and version 2
// reports transmitted; with the server's time stamp of the reading.
//
// A result of the refresh framework with a server object of its own: the
// constructor sends "MLD.SessionInfo.CreateSessionInfo" on the session and
// reads once ("MLD.SessionInfo.GetCumulativeSnapshot", batched as
// ".../Batch" where the server lists it); should that reading fail, the
// server object is destroyed (not awaited) and the error propagates. Every
// getter answers from the last reading and raises std::runtime_error "Key
// not found in stats: <id>" for a counter it lacked. Finalize drops the
// reading, then sends "MLD.SessionInfo.Destroy" and waits.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "communication/MLDTypes.h"
#include "rpc/ClientObject.h"

namespace API {

class MLDMulticastListenerSession;

class MLDMulticastListenerSessionInfo
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<MLDMulticastListenerSessionInfo,
                                    Quandrel::Communication::MLD::SessionInfo::GetCumulativeSnapshot>,
      public Quandrel::RPC::ClientObject<MLDMulticastListenerSessionInfo>,
      public proxy::Proxiable<MLDMulticastListenerSessionInfo> {
public:
    using Refreshing =
        RefreshableResultImpl<MLDMulticastListenerSessionInfo,
                              Quandrel::Communication::MLD::SessionInfo::GetCumulativeSnapshot>;

    explicit MLDMulticastListenerSessionInfo(MLDMulticastListenerSession& session);
    ~MLDMulticastListenerSessionInfo() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t RxGet() const;
    int64_t RxListenerQueriesGet() const;
    int64_t RxVersion1ListenerReportsGet() const;
    int64_t TxGet() const;
    int64_t TxVersion1ListenerReportsGet() const;
    int64_t TxVersion1ListenerDonesGet() const;
    int64_t TxVersion2ListenerReportsGet() const;
    // The server's time stamp of the last reading (ns).
    int64_t RefreshTimestampGet() const;

    MLDMulticastListenerSession* GetMLDMulticastListenerSession();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);
    // A batched reply's record, taken over without a copy.
    void AcceptResult(Refreshing::Record&& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
