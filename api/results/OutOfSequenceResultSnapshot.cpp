/*
 * Keeps an analyser's last cumulative counters in a snapshot core whose table raises on any absent
 * counter. When a reply lacks the interval duration, Traits::MissingInterval asks the owning
 * analyser's history for it. The constructor refreshes once and Initialize registers the core's
 * attributes plus the valid packet count. The getters read the stored map; the refreshable members
 * come from the forwarding macro.
 */
#include "api/results/OutOfSequenceResultSnapshot.h"

#include "api/analyser/OutOfSequence.h"
#include "api/results/OutOfSequenceResultHistory.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/OutOfSequenceCounterTable.h"
#include "api/results/detail/SnapshotCore.h"

namespace API {

namespace {
using Id = Quandrel::Communication::OutOfSequence::CounterId;

struct Traits {
    using Cmd = Quandrel::Communication::OutOfSequence::GetCounters;
    using Table = Detail::OutOfSequenceCounterTable<Detail::WhenAbsent::Raise>;
    // An empty optional leaves the interval duration absent in the stored counters.
    static std::optional<long long> MissingInterval(AbstractObject& snapshot) {
        return Detail::OwnerHistoryInterval<OutOfSequence>(snapshot);
    }
};
}  // namespace

class OutOfSequenceResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "OutOfSequenceResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;
};

OutOfSequenceResultSnapshot::OutOfSequenceResultSnapshot(OutOfSequence& analyser)
    : AbstractRefreshableResult(analyser, "OutOfSequenceResultSnapshot"),
      fImpl(*this, static_cast<Quandrel::RPC::ClientObject<OutOfSequence>&>(analyser)) {
    fImpl->Refresh();
}

OutOfSequenceResultSnapshot::~OutOfSequenceResultSnapshot() = default;

bool OutOfSequenceResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    RegisterAttribute("PacketCount.Valid", [this] { return PacketCountValidGet(); });
    return AbstractObject::Initialize();
}

// Releasing the record here means getters called after Finalize no longer reach the counters.
bool OutOfSequenceResultSnapshot::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}


// Supplies the common flow getters declared in the header that this file does not write out.
LW_FLOW_COUNTER_GETTERS(OutOfSequenceResultSnapshot)
int64_t OutOfSequenceResultSnapshot::PacketCountOutOfSequenceGet() const {
    return fImpl->Value(Id::OutOfSequenceCount);
}
// Packets are read before invalid packets. Example: 50 packets with 2 invalid give 48.
int64_t OutOfSequenceResultSnapshot::PacketCountValidGet() const {
    const long long packets = PacketCountGet();
    return Detail::WrappingDifference(packets, PacketCountInvalidGet());
}
int64_t OutOfSequenceResultSnapshot::PacketCountInvalidGet() const { return fImpl->Value(Id::InvalidSequenceCount); }
int64_t OutOfSequenceResultSnapshot::PacketCountMissingGet() const { return fImpl->Value(Id::MissingPacketCount); }
int64_t OutOfSequenceResultSnapshot::BiggestSequenceNumberGapGet() const {
    return fImpl->Value(Id::BiggestSequenceGap);
}
// Supplies the refresh, clear, time stamp and batch members declared in the header that this file
// does not write out.
LW_REFRESHABLE_FORWARDERS(OutOfSequenceResultSnapshot)

}  // namespace API
