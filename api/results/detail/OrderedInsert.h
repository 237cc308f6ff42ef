#pragma once
// A merge policy of the history core (HistoryCore.h) that keeps each list in
// strictly ascending time order.
//
// What is stored of the incoming sample is prepared first (that may itself
// send a request), then placed by its key T (a sample without a time stamp
// raises there and is not stored: the merge stops). With S the stored keys:
//
//     empty list               append
//     S == T                   the stored sample takes the new counters in
//                              place
//     T above every S          append
//     T between two S          dropped, warning E naming the next newer key
//     T below every S          dropped, warning F naming the oldest key
//
// A drop is not an error. The stored keys being strictly ascending (only a
// sample newer than all is appended, and an update keeps its key), the
// place is found by binary search: the outcome and the warning are those of
// a walk from the newest stored sample towards the oldest.
//
// Place does the same for a list of sample holders (`size()`,
// `operator[](i).Get()`, `push_back`): the sample, built first, is read by
// `TimestampGet()`, updated by `UpdateCounters(sample)`, and appended as
// `adopt(ptr)` gives it; a dropped sample is never adopted and its
// destructor releases what it holds.
//
// Threads: the thread that runs API calls.
#include <cstddef>
#include <memory>
#include <utility>

#include "rpc/Logging.h"

namespace API {
namespace Detail {

struct OrderedInsert {
    enum class Outcome { Append, Update, Drop };
    struct Position {
        Outcome outcome;
        std::size_t index;  // of the sample to update
    };

    // Where a sample of key `incoming` goes among `size` stored samples whose
    // keys `key(i)` ascend strictly; a drop is logged here.
    template <class Key>
    static Position Locate(std::size_t size, Key key, long long incoming) {
        std::size_t first = 0, last = size;  // the first key not below `incoming` lies in [first, last]
        while (first < last) {
            const std::size_t middle = first + (last - first) / 2;
            if (key(middle) < incoming)
                first = middle + 1;
            else
                last = middle;
        }
        if (first == size) return {Outcome::Append, size};
        const long long above = key(first);
        if (above == incoming) return {Outcome::Update, first};
        if (first == 0) {
            QLOG(Quandrel::Logging::WARNING) << "LoadweaverPort History: Cannot insert received snapshot @ "
                                             << incoming << "[ns] before first stored snapshot @ " << above
                                             << "[ns]";
        } else {
            QLOG(Quandrel::Logging::WARNING) << "LoadweaverPort History: Cannot insert received snapshot @ "
                                             << incoming << "[ns] before stored snapshot @ " << above << "[ns]";
        }
        return {Outcome::Drop, first};
    }

    template <class List, class Entry, class Ops>
    static void Apply(List& list, Entry& entry, const Ops& ops) {
        decltype(auto) prepared = ops.Prepare(entry);
        const Position at =
            Locate(list.size(), [&list](std::size_t i) { return list.Timestamp(i); }, ops.Timestamp(prepared));
        if (at.outcome == Outcome::Append)
            ops.Append(std::move(prepared));
        else if (at.outcome == Outcome::Update)
            ops.Update(at.index, entry);
    }

    template <class List, class Sample, class Adopt>
    static void Place(List& list, std::unique_ptr<Sample> sample, Adopt adopt) {
        const Position at = Locate(
            list.size(), [&list](std::size_t i) { return list[i].Get()->TimestampGet(); }, sample->TimestampGet());
        if (at.outcome == Outcome::Append)
            list.push_back(adopt(std::move(sample)));
        else if (at.outcome == Outcome::Update)
            list[at.index].Get()->UpdateCounters(*sample);
    }
};

}  // namespace Detail
}  // namespace API
