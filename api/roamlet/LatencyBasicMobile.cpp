/*
 * Implements the Roamlet's basic latency analyser by plugging a record of relay commands and flags
 * into the shared receive-analyser templates. The constructor creates the relay object through the
 * ClientObject base before the private record is built. Initialize registers the filter
 * attributes, and Finalize hands the record to the analyser's teardown before the base class
 * finalizes. The filter, receive-tag and result operations are macro-made forwarders into that
 * record.
 */
#include "api/roamlet/LatencyBasicMobile.h"

#include "api/detail/ChildList.h"
#include "api/detail/MobileBasicAnalyser.h"
#include "api/results/LatencyBasicResultHistory.h"
#include "api/results/LatencyBasicResultSnapshot.h"
#include "api/roamlet/Roamlet.h"
#include "communication/LatencyTypes.h"

namespace API {

namespace {

namespace MobileLatencyCommands = Quandrel::Communication::Latency::Basic;

// The shared templates read this record. LocalFirst gives the clear order in which ResultClear
// empties the local results before sending ClearCounters. kResultsGoBeforeDestroy true makes
// Finalize release the results before the destroy command; the distribution analyser sets both the
// other way.
struct MobileLatencyRecord {
    using Create = MobileLatencyCommands::Create;
    using Destroy = MobileLatencyCommands::Destroy;
    using SetFilter = MobileLatencyCommands::SetFilter;
    using Clear = MobileLatencyCommands::ClearCounters;
    static constexpr bool kFilterSetClears = false;
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::LocalFirst;
    static constexpr bool kResultsGoBeforeDestroy = true;
    LW_RECEIVE_TAG_COMMANDS(MobileLatencyCommands)
    LW_MOBILE_FILTER_COMMANDS(MobileLatencyCommands)
};

using MobileLatencyAnalyser = Detail::ReceiveAnalyser<MobileLatencyRecord>;

}  // namespace

// All state (analyser, filter, results) comes from the shared parts. kFinalized is the message
// raised once the record has been released.
class LatencyBasicMobile::Impl
    : public Detail::MobileBasicAnalyserParts<MobileLatencyRecord, LatencyBasicResultSnapshot, LatencyBasicResultHistory> {
public:
    static constexpr const char* kFinalized = "LatencyBasicMobile: the analyser has been removed.";

    using MobileBasicAnalyserParts::MobileBasicAnalyserParts;
};

// Bases are built in declaration order, so the relay object exists before fImpl; if the create
// command throws, no private record is made.
LatencyBasicMobile::LatencyBasicMobile(Roamlet& roamlet)
    : Latency(roamlet, "LatencyBasicMobile"),
      Quandrel::RPC::ClientObject<LatencyBasicMobile>(roamlet.getClient(), MobileLatencyAnalyser::Create(roamlet)),
      fImpl(*this) {}

LatencyBasicMobile::~LatencyBasicMobile() = default;

bool LatencyBasicMobile::Initialize() {
    Detail::MobileReceiveFilter<MobileLatencyRecord>::RegisterAttributes(*this);
    return Latency::Initialize();
}

bool LatencyBasicMobile::Finalize() {
    // The analyser's teardown runs first, while fImpl still holds the results and tag it must
    // release.
    MobileLatencyAnalyser::Finalize(*this, fImpl);
    return Latency::Finalize();
}

LW_MOBILE_FILTER_FORWARDERS(LatencyBasicMobile)

void LatencyBasicMobile::ResultClear() { fImpl.Get().ResultClear(); }

// The last argument is where the result sits in the private record, inside the shared parts'
// results member.
LW_ANALYSER_RESULT_ONCE(LatencyBasicMobile, LatencyBasicResultSnapshot, ResultGet, results.snapshot)
LW_ANALYSER_RESULT_ONCE(LatencyBasicMobile, LatencyBasicResultHistory, ResultHistoryGet, results.history)

LW_RECEIVE_TAG_FORWARDERS(LatencyBasicMobile)

}  // namespace API
