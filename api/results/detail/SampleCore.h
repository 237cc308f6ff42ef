#pragma once
// The sample core: one entry of a result history, a local read-only view of
// one counter map the history received.
//
// A sample is an AbstractObject whose parent is its history, but it is not
// in the history's list of children: the history's description does not
// list it, and a refresh of the history (or of an ancestor) does not reach
// it. The history alone creates it, updates it in place and releases it.
//
// Traits:
//     using Table = ...;   // the counter table; rows with the Interval rule
//                          // read IntervalFallback when the map lacks them
//     static long long IntervalFallback(const AbstractObject& sample);
//
// The interval rule here is "the parent history's sampling interval at
// read": nothing is stored in the sample. Classes whose samples take the
// interval at construction, or have none, choose other rows and fallbacks.
//
// Threads: the thread that runs API calls.
#include <cstdint>
#include <utility>

#include "api/core/AbstractObject.h"
#include "api/core/ResultDataType.h"
#include "api/results/detail/CounterTable.h"

namespace API {
namespace Detail {

template <class Traits, class Map>
class SampleCore {
public:
    using Read = CounterRead<typename Traits::Table>;
    using Id = typename Read::Id;

    // Takes the sample out of its parent's list of children; the parent
    // link stays.
    SampleCore(AbstractObject& self, Map counters, ResultDataType type)
        : fSelf(self), fCounters(std::move(counters)), fType(type) {
        if (AbstractObject* parent = self.ParentGet()) parent->UnregisterChild(&self);
    }

    // Replaces the whole map; the type stays.
    void Update(Map counters) { fCounters = std::move(counters); }

    long long Value(Id id) const {
        return Read::Value(fCounters, id, [this] { return Traits::IntervalFallback(fSelf); });
    }
    std::int32_t Int32(Id id) const { return static_cast<std::int32_t>(Value(id)); }
    ResultDataType Type() const { return fType; }
    const Map& Counters() const { return fCounters; }

    // "Snapshot.Type" and the table's attributes.
    void RegisterAttributes() {
        fSelf.RegisterAttribute("Snapshot.Type", [this] { return fType; });
        Read::RegisterAttributes(fSelf, [this](Id id) { return Value(id); });
    }

private:
    AbstractObject& fSelf;
    Map fCounters;
    ResultDataType fType;
};

}  // namespace Detail
}  // namespace API
