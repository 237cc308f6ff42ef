#pragma once
// What the IGMP and MLD classes share, over a traits record per family or
// counter object (IgmpFamily.h): the counter objects' reading, the
// two-action and source-filtered sessions, the listen schedule's state, the
// protocol's lists of sessions and its counter slot, and the schedule
// factory's refusal.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "api/core/Exception.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/Schedule.h"
#include "api/core/Utilities.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/SendTo.h"
#include "api/multicast/MulticastSourceFilter.h"
#include "api/results/detail/ResultSource.h"
#include "rpc/ClientObject.h"

namespace API {
namespace Detail {

// ---- counter objects --------------------------------------------------------

// A counter object's last reading: the server's time stamp and its map,
// both replaced whole by every accepted reading (an id the new reading
// lacks is gone). Reads go to the counter object's own server object.
template <class Traits>
class MulticastCounters {
public:
    using Cumulative = typename Traits::GetCumulativeSnapshot;
    using Reading = typename Cumulative::result_type;
    using Id = typename Traits::CounterId;

    explicit MulticastCounters(const Quandrel::RPC::AbstractClientObject& self) : source(self) {}

    // Decoded whole before anything is replaced: a failed reading keeps the
    // previous one.
    void read() { reading = source.Fetch(); }
    void accept(const Reading& record) { reading = record; }
    void accept(Reading&& record) { reading = std::move(record); }

    // std::runtime_error "Key not found in stats: <id in decimal>" for an id
    // the last reading lacked.
    long long get(Id id) const {
        const auto found = reading.counters.find(id);
        if (found == reading.counters.end())
            throw std::runtime_error("Key not found in stats: " + std::to_string(static_cast<int>(id)));
        return found->second;
    }

    ResultSource<Cumulative> source;
    Reading reading;
};

// The server's counter object for `owner` (a session or a protocol).
template <class Traits>
Quandrel::RPC::RemoteId CreateCounterObject(const Quandrel::RPC::AbstractClientObject& owner) {
    return CreateOn<typename Traits::Create>(owner);
}

// The constructor's first reading. Should it fail, the server object just
// made is destroyed (not awaited) before the error propagates, so nothing
// is left that no client object mirrors.
template <class Traits>
void TakeFirstReading(MulticastCounters<Traits>& counters, const Quandrel::RPC::AbstractClientObject& self) {
    try {
        counters.read();
    } catch (...) {
        SendNoReturnTo<typename Traits::Destroy>(self);
        throw;
    }
}

// Finalize of a counter object: its destroy command, awaited, with the
// reading dropped before it (Traits::kDropReadingFirst) or after it. An
// error of the command propagates (the holder logs it).
template <class Traits, class Record>
void DestroyCounterObject(PrivateRecord<Record>& record, const Quandrel::RPC::AbstractClientObject& self) {
    if (Traits::kDropReadingFirst) record.Release();
    SendTo<typename Traits::Destroy>(self);
    record.Release();
}

// One description attribute per counter, after "Refresh timestamp", each
// printing its getter (a missing counter prints as the getter's error).
template <class Info>
struct CounterAttribute {
    const char* name;
    int64_t (Info::*getter)() const;
};

template <class Info, std::size_t N>
void RegisterCounterAttributes(Info& info, const CounterAttribute<Info> (&rows)[N]) {
    info.RegisterAttribute("Refresh timestamp", &Info::RefreshTimestampGet);
    for (const CounterAttribute<Info>& row : rows) info.RegisterAttribute(row.name, row.getter);
}

// ---- counter slots ----------------------------------------------------------

// The one counter object of a session or protocol, made on first use.
template <class Info, class Owner>
Info* CounterSlotGet(ChildObject<Info>& slot, Owner& owner) {
    if (!slot.IsSet()) slot = AdoptChild(new Info(owner));
    return slot.Get();
}

// Releases `info` when the slot holds it: an empty slot raises the holder's
// "value not set." error, another object std::runtime_error `notRegistered`.
template <class Info>
void CounterSlotDestroy(ChildObject<Info>& slot, const Info& info, const char* notRegistered) {
    if (slot.Get() != &info) throw std::runtime_error(notRegistered);
    slot.reset();
}

// ---- sessions ---------------------------------------------------------------

// The wire filter mode of `mode`: the same number; any other byte raises
// PrivateExceptions::ParseEnumException with the number, before anything
// is sent.
template <class WireMode>
WireMode WireFilterMode(MulticastSourceFilter mode) {
    switch (mode) {
        case MulticastSourceFilter::Exclude:
            return WireMode::Exclude;
        case MulticastSourceFilter::Include:
            return WireMode::Include;
    }
    throw PrivateExceptions::ParseEnumException(std::to_string(static_cast<unsigned>(static_cast<std::uint8_t>(mode))));
}

// Every text parsed, in order, before anything is sent; the first that is
// no address raises the address type's ParseError.
template <class Address>
std::vector<Address> ParseSources(const std::vector<std::string>& texts) {
    std::vector<Address> addresses;
    addresses.reserve(texts.size());
    for (const std::string& text : texts) addresses.push_back(Address::FromString(text));
    return addresses;
}

// A source filter as the server last accepted it, kept as the caller wrote
// the sources (not normalised).
struct SourceFilterState {
    explicit SourceFilterState(MulticastSourceFilter initial) : mode(initial) {}

    MulticastSourceFilter mode;
    std::vector<std::string> sources;

    // The mode is checked first, then every source parsed; only then is
    // `Cmd` (object id, wire mode, addresses) sent, and only its success
    // replaces the kept mode and texts.
    template <class Family>
    void listen(const Quandrel::RPC::AbstractClientObject& object, MulticastSourceFilter newMode,
                const std::vector<std::string>& texts) {
        const auto wire = WireFilterMode<typename Family::FilterMode>(newMode);
        const auto addresses = ParseSources<typename Family::Address>(texts);
        object.getClient().template send<typename Family::Listen>(object.getRemoteId(), wire, addresses);
        mode = newMode;
        sources = texts;
    }
};

// The sources joined by ", " for a description.
inline std::string JoinSources(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

// ---- schedules --------------------------------------------------------------

// A listen schedule's filter mode and sources as the server last accepted
// them (Exclude and none at creation). Each setter first asks the schedule
// for its owner (Schedule::RequireOwner), so a schedule that outlived its
// session sends nothing.
struct ListenScheduleState {
    SourceFilterState state{MulticastSourceFilter::Exclude};

    template <class Family>
    void setFilter(const Schedule& schedule, MulticastSourceFilter mode) {
        schedule.RequireOwner();
        const auto wire = WireFilterMode<typename Family::FilterMode>(mode);
        SendTo<typename Family::SetFilterMode>(schedule, wire);
        state.mode = mode;
    }

    template <class Family>
    void setSources(const Schedule& schedule, const std::vector<std::string>& texts) {
        schedule.RequireOwner();
        const auto addresses = ParseSources<typename Family::Address>(texts);
        SendTo<typename Family::SetSourceList>(schedule, addresses);
        state.sources = texts;
    }
};

// The schedule factory's answer to a class it does not make: TechnicalError
// "<owner>::createSchedule did not implement: <type>".
[[noreturn]] inline void RefuseScheduleType(const char* owner, const std::type_info& type) {
    const char* raw = type.name();
    if (*raw == '*') ++raw;
    throw TechnicalError(std::string(owner) + "::createSchedule did not implement: " + Demangle(raw));
}

// ---- protocols --------------------------------------------------------------

// A protocol's children: its counter object and its sessions of every
// version in creation order. The sessions go first (first to last), then
// the counter object.
template <class Session, class Info>
struct MulticastProtocolChildren {
    ChildObject<Info> info;
    ChildList<Session> sessions;
};

}  // namespace Detail
}  // namespace API
