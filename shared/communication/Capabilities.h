#pragma once
// Capabilities: named features of a port or a Roamlet (IPv6 traffic, latency
// tagging, how many VLAN tags can be stacked, ...) with a value that says
// whether, or how far, the feature is available, and the server version that
// introduced it.
//
// This file holds the one table of capability names and descriptions in the
// system, and the records in which capabilities travel and in which their
// owners keep them.
//
// Wire form: a capability list is LIST[boolean records, integer records,
// text records]; a record is LIST[type number (INT32), value (boolean as
// INT32 0 or 1, INT64, or STRING), description, version added]. A record
// received from a server carries the server's own description; a record made
// here takes the description from the table. Extra elements are ignored; a
// missing one raises std::out_of_range before the record is written.
//
// The tables are filled when the library is loaded and only read afterwards;
// records are plain values, one thread at a time.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "rpc/Pack.h"

namespace Quandrel {
namespace Communication {

// On the wire a type travels as its number; a server may send numbers this
// client does not know, so any 32-bit value is a valid CapabilityType.
enum class CapabilityType : std::int32_t {
    Unknown = 0,
    IPv4 = 1,
    IPv6 = 2,
    VlanStacking = 3,
    TxLatency = 100,
    RxLatencyBasic = 101,
    RxLatencyDistribution = 102,
    CombineL4ChecksumTxTimestamp = 103,
    RxLatencyDistributionOverTime = 104,
    TxOutOfSequence = 110,
    RxOutOfSequenceBasic = 111,
    TcpRestart = 120,
    PacketDump = 130,
    MonitorNetworkInfo = 140,
    ScenarioStop = 150,
    ScenarioLiveResultUpdates = 160,
};

// Type to name and type to description, sixteen rows each.
extern const std::map<CapabilityType, std::string> capability_name_mapping;
extern const std::map<CapabilityType, std::string> capability_description_mapping;

// The name of a listed type ("Unknown" for 0); "UNKNOWN" for any other number.
std::string CapabilityToName(CapabilityType type);
// The type whose name equals `name` exactly (case-sensitive, whole text);
// Unknown (0) for any other text.
CapabilityType NameToCapability(const std::string& name);

// What every capability record holds besides its value.
class BaseCapability {
public:
    // Type Unknown with empty texts: a record about to be read.
    BaseCapability();
    // The description comes from the table; a type the table does not hold
    // takes the description of Unknown.
    BaseCapability(CapabilityType type, std::string versionAdded);
    virtual ~BaseCapability();
    BaseCapability(const BaseCapability&) = default;
    BaseCapability& operator=(const BaseCapability&) = default;

    CapabilityType getType() const { return type_; }
    const std::string& getDescription() const { return description_; }
    // The version of the server software that introduced the capability.
    const std::string& getVersionAdded() const { return versionAdded_; }

protected:
    CapabilityType type_;
    std::string description_;
    std::string versionAdded_;
};

// One capability with its value: T is bool, long long or std::string.
template <class T>
class Capability : public BaseCapability {
public:
    typedef T value_type;

    Capability() : value_() {}
    Capability(CapabilityType type, T value, std::string versionAdded)
        : BaseCapability(type, std::move(versionAdded)), value_(std::move(value)) {}

    const T& getValue() const { return value_; }

    // The members in wire order, for packing and reading.
    std::tuple<CapabilityType&, T&, std::string&, std::string&> tie() {
        return std::tie(type_, value_, description_, versionAdded_);
    }

private:
    T value_;
};

extern template class Capability<bool>;
extern template class Capability<long long>;
extern template class Capability<std::string>;

// A port's or a Roamlet's capabilities. A capability's kind is that of the
// list it sits in.
class CapabilityList {
public:
    typedef std::vector<Capability<bool>> BooleanList;
    typedef std::vector<Capability<long long>> IntegerList;
    typedef std::vector<Capability<std::string>> StringList;

    CapabilityList() {}
    // Copies of the three lists, element by element, in their order.
    CapabilityList(const BooleanList& booleans, const IntegerList& integers, const StringList& strings)
        : booleans_(booleans), integers_(integers), strings_(strings) {}

    const BooleanList& booleans() const { return booleans_; }
    BooleanList& booleans() { return booleans_; }
    const IntegerList& integers() const { return integers_; }
    IntegerList& integers() { return integers_; }
    const StringList& strings() const { return strings_; }
    StringList& strings() { return strings_; }

    // The three lists in wire order; reading appends to each.
    std::tuple<BooleanList&, IntegerList&, StringList&> tie() { return std::tie(booleans_, integers_, strings_); }

private:
    BooleanList booleans_;
    IntegerList integers_;
    StringList strings_;
};

}  // namespace Communication
}  // namespace Quandrel
