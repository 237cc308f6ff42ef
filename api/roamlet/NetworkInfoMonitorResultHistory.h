#pragma once
// The client-side copy of a network-information monitor's samples: one
// list of interval samples (NetworkInfoMonitorResultData), oldest first,
// grown by each refresh ("MobileDevice.NetworkInfoMonitorHistoryGet", or
// "…/Batch" for all histories of a relay connection at once). A read's
// sample whose time stamp equals that of the newest sample held updates it
// in place; any other is appended, so samples and their interfaces keep
// their identities. The list is never trimmed by a refresh; Clear and a new
// sampling interval empty it.
//
// Made by its monitor, sending nothing: it stays empty until the first
// refresh. The sampling interval is asked once and then answered locally
// (a -1 answer is asked again); a successful set keeps the value sent.
//
// Unlike the traffic histories it keeps no cumulative list and no buffer
// length. The samples are not its children in the object tree.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "communication/MobileDeviceTypes.h"

namespace API {

class NetworkInfoMonitor;
class NetworkInfoMonitorResultData;

class NetworkInfoMonitorResultHistory
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<NetworkInfoMonitorResultHistory,
                                    Quandrel::Communication::MobileDevice::NetworkInfoMonitorHistoryGet>,
      public proxy::Proxiable<NetworkInfoMonitorResultHistory> {
public:
    using Refreshing = RefreshableResultImpl<NetworkInfoMonitorResultHistory,
                                             Quandrel::Communication::MobileDevice::NetworkInfoMonitorHistoryGet>;

    explicit NetworkInfoMonitorResultHistory(NetworkInfoMonitor& monitor);
    ~NetworkInfoMonitorResultHistory() override;

    // Registers "Refresh.Timestamp" and "Sampling.IntervalDuration".
    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    int64_t RefreshTimestampGet() const;
    // Local only: releases every sample, first to last; the time stamp and
    // the interval stay.
    void Clear();
    size_t IntervalLengthGet() const;
    std::vector<NetworkInfoMonitorResultData*> IntervalGet() const;
    // PrivateExceptions::OutOfRange past the end.
    NetworkInfoMonitorResultData* IntervalGetByIndex(uint32_t index) const;
    // The first sample of exactly that time stamp; OutOfRange when none.
    NetworkInfoMonitorResultData* IntervalGetByTime(int64_t timestamp) const;
    // The newest sample is the running interval: the one before it, unless
    // it is the only one; OutOfRange when empty.
    NetworkInfoMonitorResultData* IntervalLatestGet() const;
    int64_t SamplingIntervalDurationGet() const;
    // Not checked here; once the relay accepted it the samples are released.
    void SamplingIntervalDurationSet(int64_t nanoseconds);

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
