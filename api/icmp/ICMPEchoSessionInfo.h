#pragma once
// The echo counters of one ICMP echo session: echo requests and replies,
// transmitted and received, with the server's time stamp of the reading.
//
// A result of the refresh framework with no server object of its own: it
// reads "ICMPv4.SessionInfo.GetCumulativeSnapshot" on the session's
// identifier (batched as ".../Batch" where the server lists it), or, from a
// server without that command, "ICMPv4.GetStats" (counters only, the time
// stamp stays, an INFO line at every such reading). The session makes it
// on its first SessionInfoGet; the constructor reads once, and a failed
// reading leaves no object. Getters answer from the last reading; a failed
// reading changes nothing. Finalize sends nothing.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "communication/ICMPv4Types.h"

namespace API {

class ICMPEchoSession;

class ICMPEchoSessionInfo
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<ICMPEchoSessionInfo, Quandrel::Communication::ICMPv4::SessionInfo::GetCumulativeSnapshot>,
      public proxy::Proxiable<ICMPEchoSessionInfo> {
public:
    using Refreshing =
        RefreshableResultImpl<ICMPEchoSessionInfo, Quandrel::Communication::ICMPv4::SessionInfo::GetCumulativeSnapshot>;

    explicit ICMPEchoSessionInfo(ICMPEchoSession& session);
    ~ICMPEchoSessionInfo() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t TxEchoRequestsGet() const;
    int64_t TxEchoRepliesGet() const;
    int64_t RxEchoRequestsGet() const;
    int64_t RxEchoRepliesGet() const;
    // The server's time of the last cumulative reading; 0 before one.
    int64_t RefreshTimestampGet() const;

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
