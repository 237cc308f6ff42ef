/*
 * Holds one process-wide set of appliance series behind one mutex, and builds the capability
 * records that a port's list does not already have. ApplianceSeriesSet replaces the set,
 * ApplianceSeriesGet copies it and IsApplianceSeries tests whether a series is in it, each under
 * the same lock. DefaultVlanStacking works out the value for id 3, and the caller passes that
 * value into AddCapabilityDefaults. AddCapabilityDefaults appends each missing record through
 * AddUnlessListed and leaves records already in the list unchanged.
 */
#include "api/port/PortCapabilityDefaults.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "communication/Capabilities.h"

namespace API {

namespace {

// Function-local statics are built on first use in a thread-safe way, so the mutex and the set
// exist before any caller locks them, whatever the static initialisation order.
std::mutex& ApplianceSeriesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& ApplianceSeries() {
    static std::set<std::string> series;
    return series;
}

}  // namespace

void ApplianceSeriesSet(std::set<std::string> series) {
    std::lock_guard<std::mutex> lock(ApplianceSeriesMutex());
    ApplianceSeries() = std::move(series);
}

std::set<std::string> ApplianceSeriesGet() {
    std::lock_guard<std::mutex> lock(ApplianceSeriesMutex());
    // Returns a copy, so the caller can iterate over it after the lock is released, even while
    // another thread replaces the set.
    return ApplianceSeries();
}

namespace Detail {

namespace {

using Quandrel::Communication::Capability;
using Quandrel::Communication::CapabilityType;

// Searches only the vector passed in, so an id held in a list of another kind is still added; an
// existing record is never replaced or updated.
template <class T>
void AddUnlessListed(std::vector<Capability<T>>& records, int id, T value, const char* versionAdded) {
    const CapabilityType type = static_cast<CapabilityType>(id);
    const bool listed = std::any_of(records.begin(), records.end(),
                                    [type](const Capability<T>& record) { return record.getType() == type; });
    if (!listed) records.emplace_back(type, std::move(value), versionAdded);
}

}  // namespace

bool IsApplianceSeries(const std::string& series) {
    std::lock_guard<std::mutex> lock(ApplianceSeriesMutex());
    return ApplianceSeries().count(series) != 0;
}

long long DefaultVlanStacking(const ServerVersion& version, bool applianceSeries,
                              const std::function<PhysicalInterfaceType()>& interfaceType) {
    // For example, 2.2.9 returns 1 without checking the series or calling the callback, while
    // 2.3.0 off the appliance series returns 4.
    if (!version.AtLeast(2, 3, 0)) return 1;
    if (!applianceSeries) return 4;
    switch (interfaceType()) {
        case PhysicalInterfaceType::Trunk: return 2;
        case PhysicalInterfaceType::NonTrunk: return 3;
        case PhysicalInterfaceType::NonTrunkUSB: return 0;
    }
    // Reached only when the interface type matches none of the three cases above.
    return 4;
}

void AddCapabilityDefaults(Quandrel::Communication::CapabilityList& list, const ServerVersion& version,
                           bool applianceSeries, long long vlanStacking) {
    auto& booleans = list.booleans();
    AddUnlessListed(booleans, 1, true, "2.0.0");
    AddUnlessListed(booleans, 2, true, "2.0.0");
    AddUnlessListed(list.integers(), 3, vlanStacking, "2.0.0");
    AddUnlessListed(booleans, 100, true, "2.0.0");
    AddUnlessListed(booleans, 101, true, "2.0.0");
    AddUnlessListed(booleans, 102, true, "2.0.0");
    // Version 2.19.5 adds record 104 as false; once any record with that id is present, later
    // calls leave it as it is.
    AddUnlessListed(booleans, 104, version.AtLeast(2, 20, 0), "2.20.0");
    // Records are appended in call order, so 104 comes before 103 in the list.
    AddUnlessListed(booleans, 103, !applianceSeries, "2.0.0");
    AddUnlessListed(booleans, 110, true, "2.0.0");
    AddUnlessListed(booleans, 111, true, "2.0.0");
    AddUnlessListed(booleans, 130, version.AtLeast(2, 9, 0), "2.9.0");
    AddUnlessListed(booleans, 150, version.AtLeast(2, 17, 99), "2.0.0");
    AddUnlessListed(booleans, 160, true, "2.0.0");
}

}  // namespace Detail
}  // namespace API
