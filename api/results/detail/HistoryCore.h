#pragma once
// The history core: what a result history holds and does, so that a history
// class is its commands, its traits and one-line operations.
//
// A server samples an owner's counters at a fixed interval and keeps the
// latest samples in a buffer until a client reads them. The history fetches
// that buffer on every refresh and merges it into two growing lists of
// samples, cumulative and per interval, each sample an object of its own
// held through a ChildObject (SampleCore.h). It also mirrors the two
// sampling settings of the owner: the interval duration and the buffer
// length.
//
// Traits:
//     using History = ...; using Sample = ...;    // Sample(History&, Map, ResultDataType)
//     using Get = ...;                            // the read; replies CounterHistory-shaped
//     using GetInterval, SetInterval, GetBufferLength, SetBufferLength = ...;
//     using Merge = ...;                          // merge policy (below)
//     using Pairing = ...;                        // optional: members paired
//                                                 // with the maps (MapsAlone)
//     static constexpr SamplingCache kSamplingCache;  // settings kept or asked
//     static constexpr const char* kRefreshAttribute, kBufferAttribute, kIntervalAttribute;
//
// Merge policy: `Merge::Apply(list, map, make)` puts one incoming map into
// one list, `make(map)` giving a new initialised sample holder. A policy
// with `kBuildsFirst` (OrderedInsert.h) is called as
// `Merge::Apply(list, map, build, adopt)` instead: `build(map)` gives the
// new sample, not yet adopted (std::unique_ptr), `adopt(ptr)` its
// initialised holder. The cores' lists are never sorted by themselves and
// never trimmed.
//
// Sampling settings: a get asks the server unless kSamplingCache keeps the
// setting; a successful set keeps the value it sent as a get keeps a reply.
//
// Optional trait `static constexpr bool kIntervalFirst`: the interval list
// is merged (and cleared) before the cumulative one.
//
// The refresh time stamp and the merges change nothing before the reply was
// decoded whole. An error inside a merge stops it at that sample: what was
// merged before stays merged.
//
// Threads: the thread that runs API calls.
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/Duration.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/ResultDataType.h"
#include "api/detail/ChildList.h"
#include "api/results/detail/ResultSource.h"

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
// Timestamp counter gains one of value 0 (it stays in the map), and a map
// already full raises "StaticVector Capacity exceeded.".
struct TimestampInsertedAsZero {
    template <class Map>
    static long long Read(Map& counters) {
        return counters[Map::key_type::Timestamp];
    }
};

// Append, or update the newest sample in place when the incoming map has
// its time stamp. Only the newest sample of the list is compared; the first
// sample of an empty list is appended as it comes.
template <class MissingTimestamp>
struct AppendOrUpdateLast {
    template <class List, class Map, class Make>
    static void Apply(List& list, Map& counters, Make make) {
        if (!list.empty()) {
            const long long timestamp = MissingTimestamp::Read(counters);
            auto* newest = list.back().Get();
            if (newest->TimestampGet() == timestamp) {
                newest->update(counters);
                return;
            }
        }
        list.push_back(make(counters));
    }
};

template <class T, class = void>
struct BuildsFirst : std::false_type {};
template <class T>
struct BuildsFirst<T, std::void_t<decltype(T::kBuildsFirst)>> : std::bool_constant<T::kBuildsFirst> {};

template <class T, class = void>
struct MergesIntervalFirst : std::false_type {};
template <class T>
struct MergesIntervalFirst<T, std::void_t<decltype(T::kIntervalFirst)>> : std::bool_constant<T::kIntervalFirst> {};

// What rides with the maps of a history record: by default nothing, and a
// sample is made of (history, map, type) and updated with the map. A trait
// `using Pairing = ...;` pairs other members with the maps by position
// (BucketLists.h): its Cumulative(record) and Interval(record) give the
// extras of each list, Entry(map, extras, i) what the merge policy gets for
// map i (it may fail, after the maps before it were merged), and New<Sample>
// the sample made of an entry.
struct MapsAlone {
    template <class Record>
    static std::nullptr_t Cumulative(Record&) { return nullptr; }
    template <class Record>
    static std::nullptr_t Interval(Record&) { return nullptr; }
    template <class Map>
    static Map& Entry(Map& counters, std::nullptr_t, std::size_t) { return counters; }
    template <class Sample, class History, class Map>
    static Sample* New(History& history, const Map& counters, ResultDataType type) {
        return new Sample(history, counters, type);
    }
};

template <class Traits, class = void>
struct PairingOf {
    using type = MapsAlone;
};
template <class Traits>
struct PairingOf<Traits, std::void_t<typename Traits::Pairing>> {
    using type = typename Traits::Pairing;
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
        Release(fInterval);
        Release(fCumulative);
    }

    void Refresh() { Merge(fSource.Fetch()); }
    void Append(BatchType& batch) const { fSource.Append(batch); }
    void Accept(const Record& record) { Merge(record); }

    // Cumulative samples first, although they come last on the wire
    // (interval first with kIntervalFirst).
    void Merge(Record record) {
        fRefreshTimestamp = record.timestamp;
        if constexpr (MergesIntervalFirst<Traits>::value) {
            MergeList(fInterval, record.interval, Pairing::Interval(record), ResultDataType::Interval);
            MergeList(fCumulative, record.cumulative, Pairing::Cumulative(record), ResultDataType::Cumulative);
        } else {
            MergeList(fCumulative, record.cumulative, Pairing::Cumulative(record), ResultDataType::Cumulative);
            MergeList(fInterval, record.interval, Pairing::Interval(record), ResultDataType::Interval);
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
        return fCumulative.back().Get();
    }
    // The newest interval is the running one: the one before it is the
    // latest complete interval, unless it is the only one.
    Sample* IntervalLatest() const {
        if (fInterval.empty()) throw PrivateExceptions::OutOfRange();
        return fInterval[fInterval.size() >= 2 ? fInterval.size() - 2 : 0].Get();
    }
    std::size_t CumulativeLength() const { return fCumulative.size(); }
    std::size_t IntervalLength() const { return fInterval.size(); }

    // Releases every cumulative sample, then every interval sample, in list
    // order (the other way round with kIntervalFirst); sends nothing and
    // keeps the time stamp and settings.
    void Clear() {
        if constexpr (MergesIntervalFirst<Traits>::value) {
            Release(fInterval);
            Release(fCumulative);
        } else {
            Release(fCumulative);
            Release(fInterval);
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
    using List = std::vector<ChildObject<Sample>>;
    using Cache = std::optional<long long>;  // empty: not read yet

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

    using Pairing = typename PairingOf<Traits>::type;

    template <class Maps, class Extras>
    void MergeList(List& list, Maps& maps, Extras extras, ResultDataType type) {
        for (std::size_t i = 0; i < maps.size(); ++i) {
            decltype(auto) entry = Pairing::Entry(maps[i], extras, i);
            if constexpr (BuildsFirst<typename Traits::Merge>::value) {
                Traits::Merge::Apply(
                    list, entry,
                    [this, type](const auto& e) {
                        return std::unique_ptr<Sample>(Pairing::template New<Sample>(fSelf, e, type));
                    },
                    [](std::unique_ptr<Sample> sample) { return AdoptChild(sample.release()); });
            } else {
                Traits::Merge::Apply(list, entry, [this, type](const auto& e) {
                    return AdoptChild(Pairing::template New<Sample>(fSelf, e, type));
                });
            }
        }
    }

    static std::vector<Sample*> Objects(const List& list) {
        std::vector<Sample*> objects;
        objects.reserve(list.size());
        for (const auto& holder : list) objects.push_back(holder.Get());
        return objects;
    }
    static Sample* ByIndex(const List& list, std::size_t index) {
        if (index >= list.size()) throw PrivateExceptions::OutOfRange();
        return list[index].Get();
    }
    static Sample* ByTime(const List& list, long long timestamp) {
        for (const auto& holder : list)
            if (holder.Get()->TimestampGet() == timestamp) return holder.Get();
        throw PrivateExceptions::OutOfRange();
    }
    // The list is empty before the first sample goes.
    static void Release(List& list) noexcept {
        List released;
        released.swap(list);
        for (auto& holder : released) holder.reset();
    }

    History& fSelf;
    ResultSource<Get> fSource;
    long long fRefreshTimestamp = 0;
    mutable Cache fIntervalDuration;
    mutable Cache fBufferLength;
    List fCumulative;
    List fInterval;
};

}  // namespace Detail
}  // namespace API
