/*
 * Binds the tracker commands into a record for the shared receive-analyser template and adds what
 * only the tracker has: a range kept locally, bucket queries answered by the server on each call,
 * a snapshot remade on every ResultGet, and a FrameTagSet that copies a transmit tag straight into
 * tracker commands. The constructor reads the range once the tracker exists, through the
 * template's ReadAfterCreate. Unlike the other analysers here, the result objects sit directly in
 * Impl rather than in a shared results holder, and they stay through Finalize, going only with the
 * record when the destructor runs.
 */
#include "api/analyser/LatencyDistribution.h"

#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/LatencyDistributionResultHistory.h"
#include "api/results/LatencyDistributionResultSnapshot.h"
#include "api/stream/FrameTagFormat.h"
#include "api/stream/FrameTagMetrics.h"
#include "api/stream/FrameTagTx.h"
#include "communication/LatencyTypes.h"

namespace API {

namespace {

namespace LatencyDistributionCommands = Quandrel::Communication::Latency::Tracker;

struct LatencyDistributionRecord {
    using Create = LatencyDistributionCommands::Create;
    using Destroy = LatencyDistributionCommands::Destroy;
    using SetFilter = LatencyDistributionCommands::SetFilter;
    using Clear = LatencyDistributionCommands::Reset;
    // A new filter leaves both the server counters and the held result objects alone, which is why
    // FilterSet and ResultClear pass NoLocalResults.
    static constexpr bool kFilterSetClears = false;
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::ServerOnly;
    static constexpr bool kResultsGoBeforeDestroy = false;
    LW_RECEIVE_TAG_COMMANDS(LatencyDistributionCommands)
};

using LatencyDistributionAnalyser = Detail::ReceiveAnalyser<LatencyDistributionRecord>;

}  // namespace

// Released by the destructor, after Finalize sent the destroy command;
// teardown (PrivateRecord.h) runs bottom-up: the filter, the range, the
// history, then the snapshot.
//
// Invariant: the range is the one the server reported at creation or the
// last one it accepted.
class LatencyDistribution::Impl {
public:
    static constexpr const char* kFinalized = "LatencyDistribution: the analyser has been removed.";

    explicit Impl(const LatencyDistribution& self) : analyser(self) {}

    ChildObject<LatencyDistributionResultSnapshot> resultSnapshot;
    ChildObject<LatencyDistributionResultHistory> resultHistory;
    // (0, 0) only until the constructor's GetRange read overwrites it; no caller sees this value.
    std::pair<int64_t, int64_t> range{0, 0};
    LatencyDistributionAnalyser analyser;
};

LatencyDistribution::LatencyDistribution(LoadweaverPort& port)
    : Latency(port, "LatencyDistribution"),
      Quandrel::RPC::ClientObject<LatencyDistribution>(port.getClient(), LatencyDistributionAnalyser::Create(port)),
      fImpl(*this) {
    // fImpl is already constructed here, so the lambda can send through the record's analyser.
    LatencyDistributionAnalyser::ReadAfterCreate(*this, [this] {
        // GetRange answers with a long long pair; its bounds are copied one by one into the
        // int64_t pair kept in range.
        const std::pair<long long, long long> range = fImpl->analyser.send<LatencyDistributionCommands::GetRange>();
        fImpl->range = {range.first, range.second};
    });
}

// Releases the record: the result objects go after the destroy command.
LatencyDistribution::~LatencyDistribution() = default;

bool LatencyDistribution::Initialize() {
    RegisterAttribute("Filter", &LatencyDistribution::FilterGet);
    return Latency::Initialize();
}

bool LatencyDistribution::Finalize() {
    LatencyDistributionAnalyser::Finalize(*this, fImpl);
    return Latency::Finalize();
}

void LatencyDistribution::FilterSet(const std::string& filter) {
    // NoLocalResults: nothing local is emptied, whatever the server does with the counters.
    fImpl->analyser.FilterSet(filter, Detail::NoLocalResults{});
}

std::string LatencyDistribution::FilterGet() const { return fImpl->analyser.Filter(); }

void LatencyDistribution::RangeSet(int64_t minimum, int64_t maximum) {
    Impl& impl = fImpl.Get();
    // The range is stored only after send returns, so a refused range leaves the old bounds in
    // place. Example: after RangeSet(0, 2000000) succeeds, RangeGet returns (0, 2000000) and
    // RangeMinimumGet returns 0, with no request.
    impl.analyser.send<LatencyDistributionCommands::SetRange>(minimum, maximum);
    impl.range = {minimum, maximum};
}

// These three getters read the kept pair only; none of them asks the server.
std::pair<int64_t, int64_t> LatencyDistribution::RangeGet() const { return fImpl->range; }

int64_t LatencyDistribution::RangeMinimumGet() const { return fImpl->range.first; }

int64_t LatencyDistribution::RangeMaximumGet() const { return fImpl->range.second; }

// Not cached: each of these two getters is one round trip to the tracker.
int64_t LatencyDistribution::BucketWidthGet() const { return fImpl->analyser.send<LatencyDistributionCommands::GetBucketWidth>(); }

int32_t LatencyDistribution::BucketCountGet() const { return fImpl->analyser.send<LatencyDistributionCommands::GetBucketCount>(); }

void LatencyDistribution::ResultClear() { fImpl->analyser.ResultClear(Detail::NoLocalResults{}); }

// The new snapshot replaces the held one only once it is made and
// initialised; the old one is released then.
LatencyDistributionResultSnapshot* LatencyDistribution::ResultGet() {
    Impl& impl = fImpl.Get();
    // The assignment releases the previous snapshot, so a pointer a caller kept from an earlier
    // ResultGet must not be used after this call.
    impl.resultSnapshot = AdoptChild(new LatencyDistributionResultSnapshot(*this));
    return impl.resultSnapshot.Get();
}

// Unlike ResultGet, the history is made once and then returned as it is.
LW_ANALYSER_RESULT_ONCE(LatencyDistribution, LatencyDistributionResultHistory, ResultHistoryGet, resultHistory)

void LatencyDistribution::FrameTagSet(FrameTagTx& transmittedFrameTag) {
    // GetPacketTagFormat turns the transmit tag's format object into the packet::TagFormat that
    // the tracker command takes; the metrics line does the same for packet::TagMetrics.
    SetTagFormat(transmittedFrameTag.FormatGet()->GetPacketTagFormat());
    SetTagMetrics(transmittedFrameTag.MetricsGet()->GetPacketTagMetrics());
    // PositionGet's frame_position_type goes into SetTagPosition's unsigned int parameter.
    SetTagPosition(transmittedFrameTag.PositionGet());
}

// Supplies the bodies of the nine tag overrides, among them the three setters that FrameTagSet
// above calls.
LW_RECEIVE_TAG_FORWARDERS(LatencyDistribution)

}  // namespace API
