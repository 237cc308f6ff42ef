#pragma once
// Results that carry a list of packet counts per latency bucket beside each
// counter map: the pieces the snapshot, sample and history cores take for
// them.
//
// A snapshot needs nothing here: its record holds the buckets and the core
// keeps the record whole (SnapshotCore::Held).
//
// A sample keeps its bucket list next to its map (BucketSampleCore); the
// history's merge updates both at once.
//
// A history record carries one list of bucket lists per kind, bucket list i
// belonging to map i of the same kind (PairedBucketLists, the history
// core's Pairing). The pairing is by position only; a bucket list missing
// for a map fails the merge at that map with std::out_of_range (the maps
// before it stay merged), and bucket lists beyond the maps are ignored.
//
// The missing-timestamp rule of these histories (TimestampRequired): a map
// without a Timestamp counter cannot be compared with the newest sample and
// fails the merge with PrivateExceptions::CounterUnavailable naming
// "Timestamp"; the map is not changed. The first map of an empty list is
// not compared, so it becomes a sample as it came.
//
// Threads: the thread that runs API calls.
#include <cstddef>
#include <utility>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/ResultDataType.h"
#include "api/results/detail/CounterTable.h"
#include "api/results/detail/SampleCore.h"

namespace API {
namespace Detail {

using BucketCounts = std::vector<long long>;

template <class Traits, class Map>
class BucketSampleCore : public SampleCore<Traits, Map> {
public:
    BucketSampleCore(AbstractObject& self, Map counters, const BucketCounts& buckets, ResultDataType type)
        : SampleCore<Traits, Map>(self, std::move(counters), type), fBuckets(buckets) {}

    // Replaces the map and the bucket counts; the type stays.
    void Update(const Map& counters, const BucketCounts& buckets) {
        SampleCore<Traits, Map>::Update(counters);
        fBuckets = buckets;
    }

    const BucketCounts& Buckets() const { return fBuckets; }

private:
    BucketCounts fBuckets;
};

// One map of a history record with the bucket list of its position.
template <class Map>
struct BucketEntry {
    Map& counters;
    const BucketCounts& buckets;
};

struct PairedBucketLists {
    template <class Record>
    static const std::vector<BucketCounts>* Cumulative(const Record& record) {
        return &record.cumulativeBuckets;
    }
    template <class Record>
    static const std::vector<BucketCounts>* Interval(const Record& record) {
        return &record.intervalBuckets;
    }
    // std::out_of_range when the record has no bucket list at `position`.
    template <class Map>
    static BucketEntry<Map> Entry(Map& counters, const std::vector<BucketCounts>* lists, std::size_t position) {
        return {counters, lists->at(position)};
    }
    template <class Sample, class History, class Map>
    static Sample* New(History& history, const BucketEntry<Map>& entry, ResultDataType type) {
        return new Sample(history, entry.counters, entry.buckets, type);
    }
};

struct TimestampRequired {
    template <class Map>
    static long long Read(const Map& counters) {
        return GetCounter(counters, Map::key_type::Timestamp);
    }
};

// The merge policy of these histories: as AppendOrUpdateLast, with the
// bucket list going along with its map.
template <class MissingTimestamp>
struct AppendOrUpdateLastWithBuckets {
    template <class List, class Map, class Make>
    static void Apply(List& list, const BucketEntry<Map>& entry, Make make) {
        if (!list.empty()) {
            const long long timestamp = MissingTimestamp::Read(entry.counters);
            auto* newest = list.back().Get();
            if (newest->TimestampGet() == timestamp) {
                newest->update(entry.counters, entry.buckets);
                return;
            }
        }
        list.push_back(make(entry));
    }
};

}  // namespace Detail
}  // namespace API
