#pragma once
// The snapshot core: what a result snapshot holds and does, so that the
// snapshot class is its command, its counter table, its traits and one-line
// getters.
//
// A snapshot keeps the last record its owner's server object returned for
// the read command, whole: the refresh time stamp, the counter map and any
// extra members of the record (a size table). The class hands the core's
// Refresh, Append and Accept to RefreshableResultImpl as its RefreshImpl,
// AppendToBatch and AcceptResult.
//
// Traits:
//     using Cmd = ...;                 // the read command
//     using Table = ...;               // the counter table (CounterTable.h)
//     static std::optional<long long> MissingInterval(AbstractObject& snapshot);
//                                      // optional: the interval fill, asked
//                                      // only when an accepted map lacks
//                                      // Table's IntervalDuration; nullopt
//                                      // leaves it absent. Traits without
//                                      // it do no fill.
//     using Held = ...;                // optional, with Keep: what is kept of
//     static Held Keep(const Record&); // an accepted record (a flat copy of an
//                                      // ordered map); the record itself
//                                      // without them
//     static void Accepted(AbstractObject& snapshot, const Record& record);
//                                      // optional: runs on every accepted
//                                      // record after it was stored
//
// Extras ride in the record: a class reads its size table or buckets from
// Held(), a record with several counter maps reads the others with
// CounterRead<ItsTable>::Value(Held().member, id), and a counter derived from
// two others is computed with WrappingDifference or WrappingSum
// (CounterTable.h).
//
// Accepting a record replaces the held record as a whole, then runs the
// interval fill; an error of the fill reaches the caller with the record
// already stored. A refresh changes nothing before its reply was decoded.
//
// A record whose counters are not one map (a port's unicast and broadcast
// pair) leaves MissingInterval out of its traits and builds its views of
// the record in its Accepted; an error of the hook reaches the caller with
// the record stored.
//
// Threads: the thread that runs API calls.
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "api/core/AbstractObject.h"
#include "api/core/Duration.h"
#include "api/results/detail/CounterTable.h"
#include "api/results/detail/ResultSource.h"

namespace API {
namespace Detail {

// Whether the traits fill a missing interval (they define MissingInterval).
template <class T, class = void>
struct FillsInterval : std::false_type {};
template <class T>
struct FillsInterval<T, std::void_t<decltype(&T::MissingInterval)>> : std::true_type {};

// Whether the traits have an accept hook (they define Accepted).
template <class T, class = void>
struct HasAcceptHook : std::false_type {};
template <class T>
struct HasAcceptHook<T, std::void_t<decltype(&T::Accepted)>> : std::true_type {};

// What the traits keep of an accepted record: Held, or the record.
template <class T, class Record, class = void>
struct HeldOf {
    using type = Record;
    static Record Keep(const Record& record) { return record; }
    static Record Keep(Record&& record) { return std::move(record); }
};
template <class T, class Record>
struct HeldOf<T, Record, std::void_t<typename T::Held>> {
    using type = typename T::Held;
    static type Keep(const Record& record) { return T::Keep(record); }
    // A record handed over (a batched reply's) is released at once, while
    // it is still in the cache, not with the rest of the reply.
    static type Keep(Record&& record) {
        type kept = T::Keep(record);
        Record released = std::move(record);
        return kept;
    }
};

template <class Traits>
class SnapshotCore {
public:
    using Cmd = typename Traits::Cmd;
    using Record = typename Cmd::result_type;
    using Kept = typename HeldOf<Traits, Record>::type;
    using Read = CounterRead<typename Traits::Table>;
    using Id = typename Read::Id;
    using BatchType = typename ResultSource<Cmd>::BatchType;

    SnapshotCore(AbstractObject& self, const Quandrel::RPC::AbstractClientObject& owner)
        : fSelf(self), fSource(owner) {}

    void Refresh() { Accept(fSource.Fetch()); }
    void Append(BatchType& batch) const { fSource.Append(batch); }
    void Accept(const Record& record) {
        fRecord = HeldOf<Traits, Record>::Keep(record);
        Complete();
    }
    // The same, taking over the record's arrays (a latency distribution's
    // buckets) instead of copying them.
    void Accept(Record&& record) {
        fRecord = HeldOf<Traits, Record>::Keep(std::move(record));
        Complete();
    }
    // Local only: time stamp 0, no counters, empty extras.
    void Clear() { fRecord = Kept(); }

    long long Value(Id id) const { return Read::Value(fRecord.counters, id); }
    std::int32_t Int32(Id id) const { return static_cast<std::int32_t>(Value(id)); }
    long long RefreshTimestamp() const { return fRecord.timestamp; }
    const Kept& Held() const { return fRecord; }

    // The table's attributes and "Refresh.Timestamp".
    void RegisterAttributes() {
        Read::RegisterAttributes(fSelf, [this](Id id) { return Value(id); });
        fSelf.RegisterAttribute("Refresh.Timestamp", [this] { return Duration(RefreshTimestamp()); });
    }

private:
    // What follows storing an accepted record.
    void Complete() {
        // Traits without MissingInterval (latency, size distribution, a
        // port's pair of maps) keep the record as it came.
        if constexpr (FillsInterval<Traits>::value) {
            if (fRecord.counters.find(Id::IntervalDuration) == nullptr) {
                if (const std::optional<long long> interval = Traits::MissingInterval(fSelf))
                    fRecord.counters[Id::IntervalDuration] = *interval;
            }
        }
        if constexpr (HasAcceptHook<Traits>::value) Traits::Accepted(fSelf, fRecord);
    }

    AbstractObject& fSelf;
    ResultSource<Cmd> fSource;
    Kept fRecord;
};

// The interval fill of a port-side owner: when the snapshot's parent is an
// Owner, the sampling interval of that owner's result history (made on first
// use, with its own first read); otherwise none.
template <class Owner>
std::optional<long long> OwnerHistoryInterval(AbstractObject& snapshot) {
    if (auto* owner = dynamic_cast<Owner*>(snapshot.ParentGet()))
        return owner->ResultHistoryGet()->SamplingIntervalDurationGet();
    return std::nullopt;
}

}  // namespace Detail
}  // namespace API
