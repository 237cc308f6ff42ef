#pragma once
// The core of a snapshot whose counters live in a sample of its own: every
// counter map the snapshot accepts becomes a new cumulative sample, which
// replaces the one before, and every getter reads the sample current at
// the moment of the call. The snapshot keeps only the refresh time stamp
// and the holder of its sample.
//
// Traits:
//     using Cmd = ...;      // the read command; its record has `timestamp`
//                           // and `counters`
//     using Sample = ...;   // Sample(Snapshot&, Map, ResultDataType)
//
// Accepting a record takes its time stamp first and then installs the new
// sample; a sample that cannot be built (its constructor or Initialize
// raises) leaves the previous sample current, with the new time stamp. The
// previous sample goes only once the new one is complete. Clear installs a
// sample of an empty map with time stamp 0. A refresh changes nothing before
// its reply was decoded.
//
// Threads: the thread that runs API calls.
#include <utility>

#include "api/core/AbstractObject.h"
#include "api/core/Duration.h"
#include "api/core/ResultDataType.h"
#include "api/detail/ChildList.h"
#include "api/results/detail/ResultSource.h"

namespace API {
namespace Detail {

template <class Traits, class Snapshot>
class SampleSnapshotCore {
public:
    using Cmd = typename Traits::Cmd;
    using Sample = typename Traits::Sample;
    using Record = typename Cmd::result_type;
    using Map = decltype(Record().counters);
    using BatchType = typename ResultSource<Cmd>::BatchType;

    SampleSnapshotCore(Snapshot& self, const Quandrel::RPC::AbstractClientObject& owner)
        : fSelf(self), fSource(owner) {}

    void Refresh() { Accept(fSource.Fetch()); }
    void Append(BatchType& batch) const { fSource.Append(batch); }
    void Accept(const Record& record) {
        fRefreshTimestamp = record.timestamp;
        Install(record.counters);
    }
    void Clear() {
        fRefreshTimestamp = 0;
        Install(Map());
    }

    long long RefreshTimestamp() const { return fRefreshTimestamp; }
    // The current sample; empty only while the first one is being built.
    const Sample& Current() const { return *fSample.Get(); }

    // "Refresh.Timestamp"; the counter attributes are the class's.
    void RegisterRefreshAttribute() {
        fSelf.RegisterAttribute("Refresh.Timestamp", [this] { return Duration(fRefreshTimestamp); });
    }

private:
    void Install(Map counters) {
        ChildObject<Sample> next = AdoptChild(new Sample(fSelf, std::move(counters), ResultDataType::Cumulative));
        std::swap(fSample, next);
    }

    Snapshot& fSelf;
    ResultSource<Cmd> fSource;
    long long fRefreshTimestamp = 0;
    ChildObject<Sample> fSample;
};

}  // namespace Detail
}  // namespace API
