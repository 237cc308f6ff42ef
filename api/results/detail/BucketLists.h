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
// core's Shape: a stored sample is its map and its bucket list). The
// pairing is by position only; a bucket list missing for a map fails the
// merge at that map with std::out_of_range (the maps before it stay
// merged), and bucket lists beyond the maps are ignored.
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
#include "api/results/detail/SampleStore.h"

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
    template <class Record, class Sample>
    using Store = SampleStore<typename decltype(Record::cumulative)::value_type, 1, BucketCounts, Sample>;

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
    template <class Map>
    static Map& Counters(const BucketEntry<Map>& entry) { return entry.counters; }
    template <class History, class Map>
    static const BucketEntry<Map>& Prepare(History&, const BucketEntry<Map>& entry) { return entry; }
    template <class Map>
    static long long Timestamp(const BucketEntry<Map>& entry) {
        return GetCounter(entry.counters, Map::key_type::Timestamp);
    }
    template <class List, class Map>
    static void Append(List& list, const BucketEntry<Map>& entry) {
        list.AppendWith(entry.buckets, entry.counters);
    }
    template <class History, class List, class Map>
    static void Update(History&, List& list, std::size_t i, const BucketEntry<Map>& entry) {
        list.Put(i, 0, entry.counters);
        list.ExtraAt(i) = entry.buckets;
        if (auto* sample = list.Made(i)) sample->update(entry.counters, entry.buckets);
    }
    template <class Sample, class History, class List>
    static Sample* Make(History& history, const List& list, std::size_t i) {
        return new Sample(history, list.MapAt(i, 0), list.ExtraAt(i), list.Type());
    }
};

struct TimestampRequired {
    template <class Map>
    static long long Read(const Map& counters) {
        return GetCounter(counters, Map::key_type::Timestamp);
    }
};

}  // namespace Detail
}  // namespace API
