#pragma once
// The history core: what a result history holds and does, so that a history
// class is its commands, its traits and one-line operations.
//
// A server samples an owner's counters at a fixed interval and keeps the
// latest samples in a buffer until a client reads them. The history fetches
// that buffer on every refresh and merges it into two growing lists of
// samples, cumulative and per interval. A list keeps what it received of
// each sample, packed (SampleStore.h); the sample object a script sees is
// made from that when first asked for (by index, by time, latest or the
// whole list), without any request, and then kept until the list is
// emptied: a sample handed out stays the same object, and a sample updated
// in place by a later refresh shows the new values whether it was handed
// out before or not. The history also mirrors the two sampling settings of
// the owner: the interval duration and the buffer length.
//
// Traits:
//     using History = ...; using Sample = ...;
//     using Get = ...;                            // the read; replies CounterHistory-shaped
//     using GetInterval, SetInterval, GetBufferLength, SetBufferLength = ...;
//     using Merge = ...;                          // merge policy (below)
//     using Shape = ...;                          // optional: what a sample is
//                                                 // received, stored and made
//                                                 // as (OneMap<> by default)
//     static constexpr SamplingCache kSamplingCache;  // settings kept or asked
//     static constexpr const char* kRefreshAttribute, kBufferAttribute, kIntervalAttribute;
//
// Shape: `Cumulative(record)` and `Interval(record)` give what rides with
// the maps of each list, `Entry(map, extras, i)` what the merge policy gets
// for map i (it may fail, after the maps before it were merged),
// `Counters(entry)` the map of an entry whose time stamp the policy reads,
// `Prepare(history, entry)` what is stored of a new sample (it may send a
// request, and its error stops the merge at that sample), `Timestamp` the
// time stamp of what was prepared, `Append(list, prepared)`, `Update(history,
// list, i, entry)` stored sample i taking an entry in place (its object too,
// if made), and `Make<Sample>(history, list, i)` a new object of sample i;
// `Store<Record, Sample>` is the list's type.
//
// Merge policy: `Merge::Apply(list, entry, ops)` puts one incoming entry
// into one list, with `ops` the shape's operations bound to the history and
// the list: `ops.Counters(entry)`, `ops.Prepare(entry)`,
// `ops.Timestamp(prepared)`, `ops.Append(prepared)`, `ops.Update(i, entry)`.
// The lists are never sorted by the core and never trimmed.
//
// Sampling settings: a get asks the server unless kSamplingCache keeps the
// setting; a successful set keeps the value it sent as a get keeps a reply.
//
// Optional trait `static constexpr bool kIntervalFirst`: the interval list
// is merged (and cleared) before the cumulative one. Optional trait
// `static constexpr bool kIntervalLatestIsNewest`: the latest interval
// sample is the newest (for servers whose buffer holds closed samples only).
// A history without sampling settings leaves their commands out of its
// traits and never calls the sampling members.
//
// The refresh time stamp and the merges change nothing before the reply was
// decoded whole. An error inside a merge stops it at that sample: what was
// merged before stays merged.
//
// Threads: the thread that runs API calls.
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/ResultDataType.h"
#include "api/detail/ChildList.h"
#include "api/results/detail/CounterTable.h"
#include "api/results/detail/ResultSource.h"
#include "api/results/detail/SampleStore.h"

namespace API {
namespace Detail {

// How a history keeps its two sampling settings once read from the server
// or set. The stream and frame histories take -1 for "not read yet"; the
// analyser histories keep every value.
enum class SamplingCache {
    None,            // every get asks the server
    UnlessMinusOne,  // kept, but a -1 read or set is asked again at the next get
    Kept,            // kept, whatever the value
};

// The missing-timestamp rule of this histories: a map without a
// time stamp counter (TimestampCounter) gains one of value 0 (it stays in
// the map), and a fixed map already full raises "StaticVector Capacity
// exceeded.".
struct TimestampInsertedAsZero {
    template <class Map>
    static long long Read(Map& counters) {
        return CounterSlot(counters, TimestampCounter<typename Map::key_type>::value);
    }
};

// Append, or update the newest sample in place when the incoming map has
// its time stamp. Only the newest sample of the list is compared (the
// incoming time stamp is read first, then the newest's); the first sample of
// an empty list is appended as it comes.
template <class MissingTimestamp>
struct AppendOrUpdateLast {
    template <class List, class Entry, class Ops>
    static void Apply(List& list, Entry& entry, const Ops& ops) {
        if (!list.empty()) {
            const long long timestamp = MissingTimestamp::Read(ops.Counters(entry));
            if (list.Timestamp(list.size() - 1) == timestamp) {
                ops.Update(list.size() - 1, entry);
                return;
            }
        }
        ops.Append(ops.Prepare(entry));
    }
};

// Every incoming map becomes a new sample, whatever its time stamp: nothing
// is compared or updated in place.
struct AppendEvery {
    template <class List, class Entry, class Ops>
    static void Apply(List&, Entry& entry, const Ops& ops) {
        ops.Append(ops.Prepare(entry));
    }
};

template <class T, class = void>
struct MergesIntervalFirst : std::false_type {};
template <class T>
struct MergesIntervalFirst<T, std::void_t<decltype(T::kIntervalFirst)>> : std::bool_constant<T::kIntervalFirst> {};

template <class T, class = void>
struct IntervalLatestIsNewest : std::false_type {};
template <class T>
struct IntervalLatestIsNewest<T, std::void_t<decltype(T::kIntervalLatestIsNewest)>>
    : std::bool_constant<T::kIntervalLatestIsNewest> {};

// Nothing to add to a map before it is stored.
struct NoFill {
    template <class History, class Map>
    static void Apply(History&, Map&) {}
};

// The default shape: a sample is one counter map, stored once `Fill` has
// completed it (`Fill::Apply(history, map)`, which may send a request),
// made as Sample(history, map, type) and updated with `update(map)`.
template <class Fill = NoFill>
struct OneMap {
    template <class Record, class Sample>
    using Store = SampleStore<typename decltype(Record::cumulative)::value_type, 1, void, Sample>;

    template <class Record>
    static std::nullptr_t Cumulative(Record&) { return nullptr; }
    template <class Record>
    static std::nullptr_t Interval(Record&) { return nullptr; }
    template <class Map>
    static Map& Entry(Map& counters, std::nullptr_t, std::size_t) { return counters; }
    template <class Map>
    static Map& Counters(Map& counters) { return counters; }
    template <class History, class Map>
    static Map& Prepare(History& history, Map& counters) {
        Fill::Apply(history, counters);
        return counters;
    }
    template <class Map>
    static long long Timestamp(const Map& counters) {
        return GetCounter(counters, TimestampCounter<typename Map::key_type>::value);
    }
    template <class List, class Map>
    static void Append(List& list, const Map& counters) {
        list.Append(counters);
    }
    template <class History, class List, class Map>
    static void Update(History&, List& list, std::size_t i, const Map& counters) {
        list.Put(i, 0, counters);
        if (auto* sample = list.Made(i)) sample->update(counters);
    }
    template <class Sample, class History, class List>
    static Sample* Make(History& history, const List& list, std::size_t i) {
        return new Sample(history, list.MapAt(i, 0), list.Type());
    }
};

template <class Traits, class = void>
struct ShapeOf {
    using type = OneMap<>;
};
template <class Traits>
struct ShapeOf<Traits, std::void_t<typename Traits::Shape>> {
    using type = typename Traits::Shape;
};

template <class Traits>
class HistoryCore {
public:
    using History = typename Traits::History;
    using Sample = typename Traits::Sample;
    using Get = typename Traits::Get;
    using Record = typename Get::result_type;
    using BatchType = typename ResultSource<Get>::BatchType;

    HistoryCore(History& self, const Quandrel::RPC::AbstractClientObject& owner) : fSelf(self), fSource(owner) {}
    HistoryCore(const HistoryCore&) = delete;
    HistoryCore& operator=(const HistoryCore&) = delete;
    // The interval samples go first, then the cumulative ones.
    ~HistoryCore() {
        fInterval.Release();
        fCumulative.Release();
    }

    void Refresh() { Merge(fSource.Fetch()); }
    void Append(BatchType& batch) const { fSource.Append(batch); }
    void Accept(const Record& record) { Merge(record); }

    // Cumulative samples first, although they come last on the wire
    // (interval first with kIntervalFirst).
    void Merge(Record record) {
        fRefreshTimestamp = record.timestamp;
        if constexpr (MergesIntervalFirst<Traits>::value) {
            MergeList(fInterval, record.interval, Shape::Interval(record));
            MergeList(fCumulative, record.cumulative, Shape::Cumulative(record));
        } else {
            MergeList(fCumulative, record.cumulative, Shape::Cumulative(record));
            MergeList(fInterval, record.interval, Shape::Interval(record));
        }
    }

    long long RefreshTimestamp() const { return fRefreshTimestamp; }

    long long SamplingInterval() const {
        return Sampling<typename Traits::GetInterval>(fIntervalDuration);
    }
    long long SamplingBufferLength() const {
        return Sampling<typename Traits::GetBufferLength>(fBufferLength);
    }
    // A new interval makes the samples collected so far meaningless: both
    // lists are emptied once the server accepted it.
    void SamplingIntervalSet(long long nanoseconds) {
        fSource.template Send<typename Traits::SetInterval>(nanoseconds);
        Keep(fIntervalDuration, nanoseconds);
        Clear();
    }
    void SamplingBufferLengthSet(long long length) {
        fSource.template Send<typename Traits::SetBufferLength>(length);
        Keep(fBufferLength, length);
    }

    std::vector<Sample*> Cumulative() const { return Objects(fCumulative); }
    std::vector<Sample*> Interval() const { return Objects(fInterval); }
    Sample* CumulativeByIndex(std::size_t index) const { return ByIndex(fCumulative, index); }
    Sample* IntervalByIndex(std::size_t index) const { return ByIndex(fInterval, index); }
    Sample* CumulativeByTime(long long timestamp) const { return ByTime(fCumulative, timestamp); }
    Sample* IntervalByTime(long long timestamp) const { return ByTime(fInterval, timestamp); }
    Sample* CumulativeLatest() const {
        if (fCumulative.empty()) throw PrivateExceptions::OutOfRange();
        return Object(fCumulative, fCumulative.size() - 1);
    }
    // The newest interval is the running one: the one before it is the
    // latest complete interval, unless it is the only one (or the traits
    // say the newest: kIntervalLatestIsNewest).
    Sample* IntervalLatest() const {
        if (fInterval.empty()) throw PrivateExceptions::OutOfRange();
        if constexpr (IntervalLatestIsNewest<Traits>::value) return Object(fInterval, fInterval.size() - 1);
        return Object(fInterval, fInterval.size() >= 2 ? fInterval.size() - 2 : 0);
    }
    std::size_t CumulativeLength() const { return fCumulative.size(); }
    std::size_t IntervalLength() const { return fInterval.size(); }

    // Empties the cumulative list, then the interval list (the other way
    // round with kIntervalFirst), releasing the samples made of each in list
    // order; sends nothing and keeps the time stamp and settings.
    void Clear() {
        if constexpr (MergesIntervalFirst<Traits>::value) {
            fInterval.Release();
            fCumulative.Release();
        } else {
            fCumulative.Release();
            fInterval.Release();
        }
    }

    // The values are read through the class's getters when the description
    // is printed, so a history whose settings were not read yet reads them
    // then.
    void RegisterAttributes() {
        History& self = fSelf;
        self.RegisterAttribute(Traits::kRefreshAttribute, [&self] { return Duration(self.RefreshTimestampGet()); });
        self.RegisterAttribute(Traits::kBufferAttribute, [&self] { return self.SamplingBufferLengthGet(); });
        self.RegisterAttribute(Traits::kIntervalAttribute,
                               [&self] { return Duration(self.SamplingIntervalDurationGet()); });
    }

private:
    using Shape = typename ShapeOf<Traits>::type;
    using List = typename Shape::template Store<Record, Sample>;
    using Cache = std::optional<long long>;  // empty: not read yet

    // The shape's operations on one list, as a merge policy calls them.
    struct Ops {
        History& self;
        List& list;

        template <class Entry>
        decltype(auto) Counters(Entry& entry) const {
            return Shape::Counters(entry);
        }
        template <class Entry>
        decltype(auto) Prepare(Entry& entry) const {
            return Shape::Prepare(self, entry);
        }
        template <class Prepared>
        long long Timestamp(const Prepared& prepared) const {
            return Shape::Timestamp(prepared);
        }
        template <class Prepared>
        void Append(Prepared&& prepared) const {
            Shape::Append(list, prepared);
        }
        template <class Entry>
        void Update(std::size_t i, Entry& entry) const {
            Shape::Update(self, list, i, entry);
        }
    };

    template <class Cmd>
    long long Sampling(Cache& cached) const {
        if (Traits::kSamplingCache != SamplingCache::None && cached) return *cached;
        const long long value = fSource.template Send<Cmd>();
        Keep(cached, value);
        return value;
    }
    static void Keep(Cache& cached, long long value) {
        if (Traits::kSamplingCache == SamplingCache::UnlessMinusOne && value == -1)
            cached.reset();
        else
            cached = value;
    }

    template <class Maps, class Extras>
    void MergeList(List& list, Maps& maps, Extras extras) {
        const Ops ops{fSelf, list};
        for (std::size_t i = 0; i < maps.size(); ++i) {
            decltype(auto) entry = Shape::Entry(maps[i], extras, i);
            Traits::Merge::Apply(list, entry, ops);
        }
    }

    // The object of sample i, made on first request.
    Sample* Object(List& list, std::size_t index) const {
        if (Sample* made = list.Made(index)) return made;
        return list.Keep(index, AdoptChild(Shape::template Make<Sample>(fSelf, list, index)));
    }
    std::vector<Sample*> Objects(List& list) const {
        std::vector<Sample*> objects;
        objects.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) objects.push_back(Object(list, i));
        return objects;
    }
    Sample* ByIndex(List& list, std::size_t index) const {
        if (index >= list.size()) throw PrivateExceptions::OutOfRange();
        return Object(list, index);
    }
    // The first sample of that time stamp; a sample read before it that
    // has no time stamp raises, as its TimestampGet does.
    Sample* ByTime(List& list, long long timestamp) const {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list.Timestamp(i) == timestamp) return Object(list, i);
        throw PrivateExceptions::OutOfRange();
    }

    History& fSelf;
    ResultSource<Get> fSource;
    long long fRefreshTimestamp = 0;
    mutable Cache fIntervalDuration;
    mutable Cache fBufferLength;
    // Made objects are kept in the lists, so the getters that make them
    // are const.
    mutable List fCumulative{ResultDataType::Cumulative};
    mutable List fInterval{ResultDataType::Interval};
};

}  // namespace Detail
}  // namespace API
