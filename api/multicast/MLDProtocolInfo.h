#pragma once
// The MLD counters of a protocol object as a whole: messages, queries,
// reports and dones of both versions received, and messages, reports and
// dones transmitted (no transmitted queries), with the server's time stamp
// of the reading.
//
// A result of the refresh framework with a server object of its own: the
// constructor sends "MLD.ProtocolInfo.Create" on the protocol and reads once
// ("MLD.ProtocolInfo.GetCumulativeSnapshot", batched as ".../Batch" where
// the server lists it); should that reading fail, the server object is
// destroyed (not awaited) and the error propagates. Every getter answers
// from the last reading and raises std::runtime_error "Key not found in
// stats: <id>" for a counter it lacked. Finalize sends
// "MLD.ProtocolInfo.Destroy" and waits, then drops the reading.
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

class MLDProtocol;

class MLDProtocolInfo
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<MLDProtocolInfo, Quandrel::Communication::MLD::ProtocolInfo::GetCumulativeSnapshot>,
      public Quandrel::RPC::ClientObject<MLDProtocolInfo>,
      public proxy::Proxiable<MLDProtocolInfo> {
public:
    using Refreshing =
        RefreshableResultImpl<MLDProtocolInfo, Quandrel::Communication::MLD::ProtocolInfo::GetCumulativeSnapshot>;

    explicit MLDProtocolInfo(MLDProtocol& protocol);
    ~MLDProtocolInfo() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t RxGet() const;
    int64_t RxListenerQueriesGet() const;
    int64_t RxListenerReportsGet() const;
    int64_t RxVersion1ListenerQueriesGet() const;
    int64_t RxVersion1ListenerReportsGet() const;
    int64_t RxVersion1ListenerDonesGet() const;
    int64_t RxVersion2ListenerQueriesGet() const;
    int64_t RxVersion2ListenerReportsGet() const;
    int64_t TxGet() const;
    int64_t TxListenerReportsGet() const;
    int64_t TxVersion1ListenerReportsGet() const;
    int64_t TxVersion1ListenerDonesGet() const;
    int64_t TxVersion2ListenerReportsGet() const;
    // The server's time stamp of the last reading (ns).
    int64_t RefreshTimestampGet() const;

    MLDProtocol* GetMLDProtocol();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);
    // A batched reply's record, taken over without a copy.
    void AcceptResult(Refreshing::Record&& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
