#pragma once
// A port's latency distribution analyser: the server reads the time-stamp
// tag of every received frame that matches the filter and sorts the
// latencies into equal buckets over a range [minimum, maximum) in
// nanoseconds, counting those below and above apart.
//
// Mirrors the server-side tracker "Latency.Tracker.Create" made under the
// port, which owns it (RxLatencyDistributionAdd, RxLatencyDistributionGet,
// RxLatencyDistributionRemove). The constructor reads the tracker's range
// ("Latency.Tracker.GetRange"; 0 to 1 s on a new tracker); a new analyser
// has the empty filter (three requests: create, range, filter). Kept here:
// the filter and the range the server last accepted (or reported at
// creation). A new filter clears nothing; the result clear is the server's
// "Latency.Tracker.Reset" alone. Bucket width and count and the receive
// tag's settings are not kept: each read is one request.
//
// The result snapshot and history are children of the analyser. They stay
// until the analyser is deleted, after its Finalize; ResultClear leaves
// them as they are.
//
// Finalize sends "Latency.Tracker.Destroy" without waiting, then releases
// the receive tag.
//
// Threads: the thread that runs API calls; each command blocks it.
#include <cstdint>
#include <string>
#include <utility>

#include "api/analyser/Latency.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class FrameTagTx;
class LoadweaverPort;
class LatencyDistributionResultSnapshot;
class LatencyDistributionResultHistory;

class LatencyDistribution : public Latency,
                            public Quandrel::RPC::ClientObject<LatencyDistribution>,
                            public proxy::Proxiable<LatencyDistribution> {
public:
    // Sends "Latency.Tracker.Create" with the port's identifier, then
    // "Latency.Tracker.GetRange" and keeps the range. A failed create leaves
    // nothing behind; a failed range read destroys the tracker just made
    // ("Latency.Tracker.Destroy", unawaited) before its error propagates.
    explicit LatencyDistribution(LoadweaverPort& port);
    ~LatencyDistribution() override;

    // Registers "Filter", then sets the empty filter. A failure makes the
    // port discard the analyser, which sends its destroy command.
    bool Initialize() override;
    bool Finalize() override;

    // "Latency.Tracker.SetFilter", then keeps the text; the counters are
    // not reset. A refused filter keeps the old one.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

    // "Latency.Tracker.SetRange" with both bounds unchecked (the server
    // refuses a range it cannot use, with
    // PrivateExceptions::InvalidRangeBoundaries); kept once accepted, never
    // read back.
    void RangeSet(int64_t minimum, int64_t maximum);
    // The kept range, (minimum, maximum); no request.
    std::pair<int64_t, int64_t> RangeGet() const;
    int64_t RangeMinimumGet() const;
    int64_t RangeMaximumGet() const;
    // "Latency.Tracker.GetBucketWidth" (ns) and "Latency.Tracker.GetBucketCount",
    // each call.
    int64_t BucketWidthGet() const;
    int32_t BucketCountGet() const;

    // "Latency.Tracker.Reset"; nothing local changes.
    void ResultClear();
    // A new snapshot on every call (one read), which replaces and releases
    // the one held before: an earlier snapshot is gone afterwards. A failed
    // read keeps the earlier one.
    LatencyDistributionResultSnapshot* ResultGet();
    // Made on the first call (one read; a failed one leaves none) and kept.
    LatencyDistributionResultHistory* ResultHistoryGet();

    // Copies the transmit tag's format, metrics and position onto the
    // tracker through this class's tag commands, in that order, each sent
    // once the transmit tag answered its read. Hides TaggedRx::FrameTagSet
    // for callers that hold a LatencyDistribution: the tag types are not
    // compared (a sequence-number tag goes to the server, which judges it),
    // an equal format is sent all the same, and the receive tag is not
    // involved (format and metrics objects it keeps go on showing what they
    // showed). Not atomic: a failing step leaves the earlier ones applied.
    void FrameTagSet(FrameTagTx& transmittedFrameTag);

    // The receive tag's commands ("Latency.Tracker.<operation>").
    void SetTagFormat(const packet::TagFormat& format) override;
    void SetTagMetrics(const packet::TagMetrics& metrics) override;
    void SetTagPosition(unsigned int position) override;
    void SetDefaultTagFormat() override;
    void SetDefaultTagMetrics() override;
    void SetDefaultTagPosition() override;
    packet::TagFormat GetTagFormat() const override;
    packet::TagMetrics GetTagMetrics() const override;
    unsigned int GetTagPosition() const override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
