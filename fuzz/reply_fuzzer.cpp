// Reply decoding, step for step as the client does it for a reply body:
// decode the tree, take the LIST's element 0 as the result code and element 1
// as the payload; 100 reads the payload as the command's result type, 101 as
// the server's error (type names and message), any other code is refused.
//
// Every result type a command may have is tried on each payload. Reading
// must either succeed or fail with the documented errors (std::runtime_error
// for an empty handle or bad bytes, std::bad_cast for a node of another kind,
// std::out_of_range for a missing element or member); anything else escaping
// is a fault. A value that was read packs into a tree that reads back as the
// same value.
//
// The direct readers (rpc/DirectReply.h) run on every input too, for each
// shape they read (batched counter snapshots, a port's pair of maps, a
// latency distribution with its buckets, single and batched, the histories
// of each, single and batched): a body one takes must be one the tree way
// reads, with the same value.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "communication/PortResultRecords.h"
#include "communication/ResultRecords.h"
#include "rpc/DirectReply.h"
#include "rpc/Exception.h"
#include "rpc/Pack.h"
#include "rpc/RecursiveAttribute.h"
#include "rpc/RemoteId.h"

using namespace Quandrel::RPC;

namespace {

constexpr int ResultSuccess = 100;
constexpr int ResultException = 101;

enum class Mode { Off = 0, On = 1, Auto = 2 };

// A record type as the result types of commands declare them.
struct Counters {
    RemoteId port;
    long long frames = 0;
    std::vector<double> rates;
    std::string name;
    Mode mode = Mode::Off;
    auto tie() { return std::tie(port, frames, rates, name, mode); }
};

struct Slot {
    int index = 0;
    std::vector<RemoteId> members;
    bool enabled = false;
    auto tie() { return std::tie(index, members, enabled); }
};

// RemoteId leaves itself empty for a node it cannot read, and an empty id
// does not pack; such values are skipped by the round trip.
bool Packable(const RemoteId& id) { return !id.empty(); }
bool Packable(const Counters& c) { return !c.port.empty(); }
template <class T>
bool Packable(const T&) {
    return true;
}
template <class... T>
bool Packable(const std::tuple<T...>& t) {
    return std::apply([](const auto&... m) { return (Packable(m) && ...); }, t);
}
template <class T>
bool Packable(const std::vector<T>& v) {
    for (const auto& x : v)
        if (!Packable(x)) return false;
    return true;
}

// Reads T, or says that the payload does not read as T: a reader may only
// raise these three errors; anything else escapes and counts as a fault.
template <class T>
bool TryExtract(const RecursiveAttribute& payload, T& out) {
    try {
        out = Extract<T>(payload);
        return true;
    } catch (const std::runtime_error&) {
    } catch (const std::bad_cast&) {
    } catch (const std::out_of_range&) {
    }
    return false;
}

template <class T>
void ReadAs(const RecursiveAttribute& payload) {
    T value;
    if (!TryExtract(payload, value)) return;
    if (!Packable(value)) return;
    const RecursiveAttribute packed = Pack(value);
    const T back = Extract<T>(packed);
    FUZZ_CHECK(fuzz::SameTree(Pack(back), packed));
}

void ReadResult(const RecursiveAttribute& payload) {
    ReadAs<int>(payload);
    ReadAs<long long>(payload);
    ReadAs<double>(payload);
    ReadAs<bool>(payload);
    ReadAs<Mode>(payload);
    ReadAs<std::string>(payload);
    ReadAs<RemoteId>(payload);
    ReadAs<std::vector<int>>(payload);
    ReadAs<std::vector<std::string>>(payload);
    ReadAs<std::vector<unsigned char>>(payload);
    ReadAs<std::vector<RemoteId>>(payload);
    ReadAs<std::vector<Mode>>(payload);
    ReadAs<std::tuple<int, std::string, std::vector<long long>>>(payload);
    ReadAs<std::pair<std::string, double>>(payload);
    ReadAs<Counters>(payload);
    ReadAs<std::vector<Slot>>(payload);
    ReadAs<std::vector<std::vector<std::string>>>(payload);
    ReadAs<RecursiveAttribute>(payload);
}

void ReadError(const RecursiveAttribute& payload) {
    Exception error;
    if (!TryExtract(payload, error)) return;
    // what() is the last name as a C string (cut at an embedded NUL).
    const std::vector<std::string>& names = error.getTypeNames();
    FUZZ_CHECK(std::strcmp(error.what(), names.empty() ? "Exception" : names.back().c_str()) == 0);

    const Exception back = Extract<Exception>(Pack(error));
    FUZZ_CHECK(back.getTypeNames() == names && back.getMessage() == error.getMessage());
}

enum CounterId : int {};
using CounterMap = Quandrel::Communication::StaticMap<CounterId, long long, 16>;
using CounterRecord = Quandrel::Communication::CounterResult<CounterMap>;
using PortRecord = Quandrel::Communication::Port::Result;
using TrackerRecord = Quandrel::Communication::Latency::Tracker::Result;

using CounterHistory = Quandrel::Communication::CounterHistory<CounterMap>;
using PortHistory = Quandrel::Communication::Port::History;
using TrackerHistory = Quandrel::Communication::Latency::Tracker::ResultHistory;

// A direct reader's value, when it takes the body, against the tree way's:
// the same once packed.
template <class T>
void ReadDirectAs(const std::uint8_t* data, std::size_t size) {
    T direct;
    if (!DirectReply<T>::read(reinterpret_cast<const char*>(data), size, direct)) return;
    const RecursiveAttribute reply = Deserialize(std::string(reinterpret_cast<const char*>(data), size));
    const auto& elements = reply.elements<RecursiveAttribute>();
    FUZZ_CHECK(Extract<int>(elements.at(0)) == ResultSuccess);
    FUZZ_CHECK(fuzz::SameTree(Pack(Extract<T>(elements.at(1))), Pack(direct)));
}

void ReadDirect(const std::uint8_t* data, std::size_t size) {
    ReadDirectAs<std::vector<CounterRecord>>(data, size);
    ReadDirectAs<std::vector<PortRecord>>(data, size);
    ReadDirectAs<TrackerRecord>(data, size);
    ReadDirectAs<std::vector<TrackerRecord>>(data, size);
    ReadDirectAs<CounterHistory>(data, size);
    ReadDirectAs<PortHistory>(data, size);
    ReadDirectAs<TrackerHistory>(data, size);
    ReadDirectAs<std::vector<CounterHistory>>(data, size);
    ReadDirectAs<std::vector<PortHistory>>(data, size);
    ReadDirectAs<std::vector<TrackerHistory>>(data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadDirect(data, size);
    RecursiveAttribute reply;
    try {
        Deserialize(reinterpret_cast<const char*>(data), size, reply);
    } catch (const std::runtime_error&) {
        return 0;
    }
    int code;
    const RecursiveAttribute* payload;
    try {
        const auto& elements = reply.elements<RecursiveAttribute>();
        code = Extract<int>(elements.at(0));
        payload = &elements.at(1);
    } catch (const std::bad_cast&) {
        return 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
    if (code == ResultSuccess)
        ReadResult(*payload);
    else if (code == ResultException)
        ReadError(*payload);
    return 0;
}
