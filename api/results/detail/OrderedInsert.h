#pragma once
// A merge policy of the history core (HistoryCore.h) that keeps each list in
// strictly ascending time order.
//
// The incoming sample is built first (its construction may itself send a
// request), then placed by its key T, `TimestampGet()` (a sample without a
// time stamp raises there and is not stored: the merge stops). Walking from
// the newest stored sample towards the oldest, with S the stored key:
//
//     empty list               append
//     S == T                   the stored sample takes the new counters
//                              (UpdateCounters) and keeps its place
//     S < T, newest stored     append
//     S < T, an older one      dropped, warning E naming the next newer key
//     every S > T              dropped, warning F naming the oldest key
//
// A dropped sample was never adopted (no Initialize, no Finalize); its
// destructor releases what it holds. A drop is not an error.
//
// The list is the core's: `size()`, `operator[](i).Get()`, `push_back`.
// `build(counters)` gives a std::unique_ptr to a new sample; `adopt(ptr)`
// gives the holder to append (the sample's Initialize runs there).
//
// Threads: the thread that runs API calls.
#include <cstddef>
#include <memory>
#include <utility>

#include "rpc/Logging.h"

namespace API {
namespace Detail {

struct OrderedInsert {
    static constexpr bool kBuildsFirst = true;

    template <class List, class Sample, class Adopt>
    static void Place(List& list, std::unique_ptr<Sample> sample, Adopt adopt) {
        const long long incoming = sample->TimestampGet();
        for (std::size_t i = list.size(); i-- > 0;) {
            auto* stored = list[i].Get();
            const long long key = stored->TimestampGet();
            if (key == incoming) {
                stored->UpdateCounters(*sample);
                return;
            }
            if (key < incoming) {
                if (i + 1 == list.size()) break;  // newer than every stored one
                const long long next = list[i + 1].Get()->TimestampGet();
                QLOG(Quandrel::Logging::WARNING) << "LoadweaverPort History: Cannot insert received snapshot @ "
                                                 << incoming << "[ns] before stored snapshot @ " << next << "[ns]";
                return;
            }
            if (i == 0) {
                QLOG(Quandrel::Logging::WARNING) << "LoadweaverPort History: Cannot insert received snapshot @ "
                                                 << incoming << "[ns] before first stored snapshot @ " << key
                                                 << "[ns]";
                return;
            }
        }
        list.push_back(adopt(std::move(sample)));
    }

    template <class List, class Counters, class Build, class Adopt>
    static void Apply(List& list, const Counters& counters, Build build, Adopt adopt) {
        Place(list, build(counters), adopt);
    }
};

}  // namespace Detail
}  // namespace API
