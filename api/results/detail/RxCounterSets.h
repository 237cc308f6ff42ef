#pragma once
// The three receive counter sets of a port's result snapshot or of one
// sample of its history: unicast and broadcast as the server sent them, and
// the combined set merged from the two (RxCounterMerge.h).
//
// Placing a pair of maps updates the sets that exist (same objects, new
// maps) and makes, initialises and holds those that do not, in the order
// unicast, broadcast, all, so the owner's description lists them in that
// order. The merge runs after the unicast and broadcast sets took their
// maps: should its interval source fail, those two are updated and the all
// set keeps what it had (or is not made).
//
// Threads: the thread that runs API calls.
#include <utility>

#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/results/LoadweaverPortResultRxData.h"
#include "api/results/detail/RxCounterMerge.h"
#include "communication/PortResultRecords.h"

namespace API {
namespace Detail {

template <class Owner>
class RxCounterSets {
public:
    using Set = LoadweaverPortResultRxData;
    using Map = Set::CounterMap;

    template <class IntervalSource>
    void Place(Owner& owner, const Quandrel::Communication::Port::Snapshot& counters, IntervalSource interval) {
        Put(unicast, owner, Set::RxUnicast, counters.unicast);
        Put(broadcast, owner, Set::RxBroadcast, counters.broadcast);
        Put(all, owner, Set::RxAll, MergeRxCounters(counters.unicast, counters.broadcast, interval));
    }

    // New sets from empty maps, unicast, broadcast, all; each old one is
    // released once its successor is in place.
    void Renew(Owner& owner) {
        Replace(unicast, owner, Set::RxUnicast);
        Replace(broadcast, owner, Set::RxBroadcast);
        Replace(all, owner, Set::RxAll);
    }

    // Broadcast, unicast, all.
    void Release() noexcept {
        broadcast.reset();
        unicast.reset();
        all.reset();
    }

    ChildObject<Set> all;
    ChildObject<Set> unicast;
    ChildObject<Set> broadcast;

private:
    static void Put(ChildObject<Set>& holder, Owner& owner, Set::CounterType kind, const Map& counters) {
        if (holder.IsSet())
            holder.Get()->SetResults(counters);
        else
            holder = AdoptChild(new Set(owner, kind, counters));
    }
    static void Replace(ChildObject<Set>& holder, Owner& owner, Set::CounterType kind) {
        ChildObject<Set> renewed = AdoptChild(new Set(owner, kind, Map()));
        std::swap(holder, renewed);
    }
};

}  // namespace Detail
}  // namespace API
