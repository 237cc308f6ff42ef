#pragma once
// The counter reading of the multicast areas (IGMP and MLD, of a session
// and of a protocol as a whole): the server's time stamp and an ordered map
// from the area's counter identifier to a signed 64-bit count.
//
// On the wire LIST[INT64 time stamp, LIST[INT32 ids, INT64 counts]]; a
// repeated id keeps its last count, an id no getter names is kept all the
// same. Unequal arrays refuse the whole reading (rpc/Map.h).
#include <map>
#include <tuple>

#include "rpc/Map.h"

namespace Quandrel {
namespace Communication {

template <class CounterId>
struct MulticastCounterReading {
    long long timestamp = 0;
    std::map<CounterId, long long> counters;

    std::tuple<long long&, std::map<CounterId, long long>&> tie() { return std::tie(timestamp, counters); }
};

}  // namespace Communication
}  // namespace Quandrel
