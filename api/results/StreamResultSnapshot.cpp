/*
 * Binds the generic SnapshotCore to the stream's GetCounters command, with a counter table that
 * raises for any counter the reply lacks. A missing interval duration is taken from the owning
 * stream's result history. Both public constructors pass the stream, as owner and as its client
 * object, to the private one, which builds the core and refreshes once.
 */
#include "api/results/StreamResultSnapshot.h"

#include "api/results/StreamResultHistory.h"
#include "api/results/detail/FlowCounterTable.h"
#include "api/results/detail/Forwarders.h"
#include "api/results/detail/SnapshotCore.h"
#include "api/roamlet/StreamMobile.h"
#include "api/stream/Stream.h"

namespace API {

namespace {
using Id = Quandrel::Communication::Stream::CounterId;

struct Traits {
    using Cmd = Quandrel::Communication::Stream::GetCounters;
    using Table = Detail::FlowCounterTable<Id, Detail::WhenAbsent::Raise>;
    static std::optional<long long> MissingInterval(AbstractObject& snapshot) {
        return Detail::OwnerHistoryInterval<Stream>(snapshot);
    }
};
}  // namespace

class StreamResultSnapshot::Impl : public Detail::SnapshotCore<Traits> {
public:
    static constexpr const char* kFinalized = "StreamResultSnapshot: the snapshot has been removed.";
    using SnapshotCore::SnapshotCore;
};

// The cast picks the stream's client-object base as the RPC source.
StreamResultSnapshot::StreamResultSnapshot(Stream& stream) : StreamResultSnapshot(stream, static_cast<Quandrel::RPC::ClientObject<Stream>&>(stream)) {}

StreamResultSnapshot::StreamResultSnapshot(StreamMobile& stream) : StreamResultSnapshot(stream, static_cast<Quandrel::RPC::ClientObject<StreamMobile>&>(stream)) {}

StreamResultSnapshot::StreamResultSnapshot(AbstractObject& owner, const Quandrel::RPC::AbstractClientObject& source)
    : AbstractRefreshableResult(owner, "StreamResultSnapshot"), fImpl(*this, source) {
    fImpl->Refresh();
}

StreamResultSnapshot::~StreamResultSnapshot() = default;

bool StreamResultSnapshot::Initialize() {
    fImpl->RegisterAttributes();
    return AbstractObject::Initialize();
}

bool StreamResultSnapshot::Finalize() {
    // The held counters go before the base finalization; the object itself stays until
    // destruction.
    fImpl.Release();
    return AbstractObject::Finalize();
}

LW_FLOW_COUNTER_GETTERS(StreamResultSnapshot)
LW_REFRESHABLE_FORWARDERS(StreamResultSnapshot)

}  // namespace API
