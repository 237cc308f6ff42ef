#pragma once
// The IGMP counters of a protocol object as a whole: messages, queries,
// reports and leaves of every version received, and messages, reports and
// leaves transmitted (no transmitted queries), with the server's time stamp
// of the reading.
//
// A result of the refresh framework with a server object of its own: the
// constructor sends "IGMP.ProtocolInfo.Create" on the protocol and reads
// once ("IGMP.ProtocolInfo.GetCumulativeSnapshot", batched as ".../Batch"
// where the server lists it); should that reading fail, the server object
// is destroyed (not awaited) and the error propagates. Every getter answers
// from the last reading and raises std::runtime_error "Key not found in
// stats: <id>" for a counter it lacked. Finalize sends
// "IGMP.ProtocolInfo.Destroy" and waits, then drops the reading.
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

class IGMPProtocol;

class IGMPProtocolInfo
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<IGMPProtocolInfo,
                                    Quandrel::Communication::IGMP::ProtocolInfo::GetCumulativeSnapshot>,
      public Quandrel::RPC::ClientObject<IGMPProtocolInfo>,
      public proxy::Proxiable<IGMPProtocolInfo> {
public:
    using Refreshing =
        RefreshableResultImpl<IGMPProtocolInfo, Quandrel::Communication::IGMP::ProtocolInfo::GetCumulativeSnapshot>;

    explicit IGMPProtocolInfo(IGMPProtocol& protocol);
    ~IGMPProtocolInfo() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t RxGet() const;
    int64_t RxQueriesGet() const;
    int64_t RxReportsGet() const;
    int64_t RxVersion1QueriesGet() const;
    int64_t RxVersion1ReportsGet() const;
    int64_t RxVersion2QueriesGet() const;
    int64_t RxVersion2ReportsGet() const;
    int64_t RxVersion2LeavesGet() const;
    int64_t RxVersion3QueriesGet() const;
    int64_t RxVersion3ReportsGet() const;
    int64_t TxGet() const;
    int64_t TxReportsGet() const;
    int64_t TxVersion1ReportsGet() const;
    int64_t TxVersion2ReportsGet() const;
    int64_t TxVersion2LeavesGet() const;
    int64_t TxVersion3ReportsGet() const;
    // The server's time stamp of the last reading (ns).
    int64_t RefreshTimestampGet() const;

    IGMPProtocol* GetIGMPProtocol();

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);
    // A batched reply's record, taken over without a copy.
    void AcceptResult(Refreshing::Record&& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
