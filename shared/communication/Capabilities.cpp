/*
 * Builds the capability name and description maps from one table, and converts between types,
 * names and descriptions. Both maps are filled during static initialization. The reverse map from
 * name to type is built once, on the first NameToCapability call, from the name map. The
 * BaseCapability constructor takes its description from the description map. The three Capability
 * instantiations are emitted here to match the header's extern declarations.
 */
#include "communication/Capabilities.h"

namespace Quandrel {
namespace Communication {

namespace {

// One row per listed type. The type appears once in the table, so each map holds exactly one entry
// per row.
struct CapabilityRow {
    CapabilityType type;
    const char* name;
    const char* description;
};

// The capability table. Both maps below are made from it.
const CapabilityRow kCapabilities[] = {
    {CapabilityType::Unknown, "Unknown", "Unknown capability"},
    {CapabilityType::IPv4, "IPv4", "True when IPv4 traffic is supported"},
    {CapabilityType::IPv6, "IPv6", "True when IPv6 traffic is supported"},
    {CapabilityType::VlanStacking, "Vlan.Stacking",
     "Maximum number of stacked VLANs supported on this Loadweaver interface"},
    {CapabilityType::TxLatency, "Tx.Latency", "True when Latency tagging in streams is supported"},
    {CapabilityType::RxLatencyBasic, "Rx.Latency.Basic", "True when basic Latency processing is supported"},
    {CapabilityType::RxLatencyDistribution, "Rx.Latency.Distribution",
     "True when LatencyDistribution measurement is supported"},
    {CapabilityType::CombineL4ChecksumTxTimestamp, "Combine.L4Checksum.TxTimestamp",
     "True when UDP/TCP checksum auto-correction can be combined with TX timestamp insertion"},
    {CapabilityType::RxLatencyDistributionOverTime, "Rx.Latency.Distribution.OverTime",
     "True when LatencyDistribution measurement over time is supported"},
    {CapabilityType::TxOutOfSequence, "Tx.OutOfSequence", "True when sequence number tagging in streams is supported"},
    {CapabilityType::RxOutOfSequenceBasic, "Rx.OutOfSequence.Basic",
     "True when basic sequence number processing is supported"},
    {CapabilityType::TcpRestart, "Tcp.Restart", "True when basic TCP restart is supported"},
    {CapabilityType::PacketDump, "PacketDump", "True when bidirectional capturing on the interface is supported"},
    {CapabilityType::MonitorNetworkInfo, "Monitor.NetworkInfo",
     "True when the device is able to monitor network information like IP, link speed, SSID, BSSID."},
    {CapabilityType::ScenarioStop, "Scenario.Stop", "True when the device is able to stop a running scenario."},
    {CapabilityType::ScenarioLiveResultUpdates, "Scenario.LiveResultUpdates",
     "True when the Roamlet is able to provide live result updates."},
};

// Field is a pointer to one of the row's const char* members. row.*field selects either the name
// column or the description column, and the text is copied into a std::string.
template <class Field>
std::map<CapabilityType, std::string> MakeMapping(Field field) {
    std::map<CapabilityType, std::string> mapping;
    // emplace would keep the first of two rows with the same type. The table has no such
    // duplicates, so all sixteen rows land in the map.
    for (const CapabilityRow& row : kCapabilities) mapping.emplace(row.type, row.*field);
    return mapping;
}

}  // namespace

const std::map<CapabilityType, std::string> capability_name_mapping = MakeMapping(&CapabilityRow::name);
const std::map<CapabilityType, std::string> capability_description_mapping =
    MakeMapping(&CapabilityRow::description);

std::string CapabilityToName(CapabilityType type) {
    auto it = capability_name_mapping.find(type);
    // An unlisted number, such as CapabilityType(5), yields "UNKNOWN". Type 0 yields the table's
    // "Unknown".
    return it == capability_name_mapping.end() ? std::string("UNKNOWN") : it->second;
}

CapabilityType NameToCapability(const std::string& name) {
    // Built on first use, then only read.
    static const std::map<std::string, CapabilityType> byName = [] {
        std::map<std::string, CapabilityType> reverse;
        // Names in the table are distinct, so the inverse holds one entry per row. For example,
        // "Tx.Latency" maps back to 100.
        for (const auto& entry : capability_name_mapping) reverse.emplace(entry.second, entry.first);
        return reverse;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? CapabilityType::Unknown : it->second;
}

BaseCapability::BaseCapability() : type_(CapabilityType::Unknown) {}

BaseCapability::BaseCapability(CapabilityType type, std::string versionAdded)
    : type_(type), versionAdded_(std::move(versionAdded)) {
    auto it = capability_description_mapping.find(type);
    // Unknown's row is always in the table, so this second find cannot miss. A type such as 5 gets
    // "Unknown capability".
    if (it == capability_description_mapping.end()) it = capability_description_mapping.find(CapabilityType::Unknown);
    description_ = it->second;
}

BaseCapability::~BaseCapability() = default;

// These explicit instantiations supply the single definition that the header's extern template
// declarations refer to.
template class Capability<bool>;
template class Capability<long long>;
template class Capability<std::string>;

}  // namespace Communication
}  // namespace Quandrel
