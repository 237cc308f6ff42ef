// The port's capability build as it logs: a server version without two dots
// is warned about once per build (the list is built once per port) and read
// as 2.0.0; a version the defaults can read logs nothing. The lists
// themselves are tested end to end from Python.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/port/LoadweaverPort.h"
#include "api/server/Capability.h"
#include "api/server/CapabilityValue.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "rpc/tests/LogCapture.h"

namespace {

using Connected::Root;

std::vector<std::string> Warnings(LogCapture& log) {
    std::vector<std::string> texts;
    for (const auto& record : log.records())
        if (record.first == Quandrel::Logging::WARNING) texts.push_back(record.second);
    return texts;
}

TEST(PortCapabilities, AVersionWithoutTwoDotsWarnsOncePerPortAndGivesTheDefaultsOfTwoZeroZero) {
    std::optional<LogCapture> log;  // started below; declared first, it outlives the threads that log
    TrafficServer::Server peer;     // offers no "Port.CapabilitiesGet": defaults only
    peer.edit([](TrafficServer::Profile& p) { p.texts["Server.GetVersion"] = "2.5"; });
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");

    log.emplace(Quandrel::Logging::WARNING);
    const std::vector<API::Capability*> first = port->CapabilityListGet();
    EXPECT_EQ(port->CapabilityListGet(), first);
    EXPECT_FALSE(port->CapabilityIsSupported("PacketDump"));  // from 2.9 on
    EXPECT_FALSE(port->CapabilityIsSupported("Rx.Latency.Distribution.OverTime"));
    EXPECT_EQ(port->CapabilityGetByName("Vlan.Stacking")->ValueGet()->IntegerGet(), 1);  // below 2.3
    EXPECT_EQ(Warnings(*log), std::vector<std::string>{
                                 "LoadweaverPort: Unable to parse server version string '2.5': Unknown version format"});

    // A second port builds its own list, and warns again.
    server->PortCreate("trunk-1-2")->CapabilityListGet();
    EXPECT_EQ(Warnings(*log).size(), 2u);
}

TEST(PortCapabilities, AReadableVersionLogsNothing) {
    std::optional<LogCapture> log;  // started below; declared first, it outlives the threads that log
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverPort* port = root.add(peer)->PortCreate("nontrunk-1");
    log.emplace(Quandrel::Logging::WARNING);
    EXPECT_EQ(port->CapabilityGetByName("Vlan.Stacking")->ValueGet()->IntegerGet(), 4);
    EXPECT_TRUE(Warnings(*log).empty());
}

}  // namespace
