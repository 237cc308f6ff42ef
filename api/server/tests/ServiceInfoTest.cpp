// The service description of a traffic server: texts fetched once, the
// fallbacks for servers that lack commands, and the connection facts.
#include <gtest/gtest.h>

#include <optional>

#include "api/testing/Connected.h"
#include "api/core/Exception.h"
#include "api/server/LoadweaverServerServiceInfo.h"
#include "rpc/tests/LogCapture.h"

namespace {

using Connected::Root;
using Quandrel::Logging::WARNING;
using Names = std::vector<std::string>;

// The peer omits these commands, so the service info must fall back to Server.GetType.
const std::set<std::string> kNoServiceType{"Server.GetServiceType"};
const std::set<std::string> kNoSeries{"Server.GetSeries"};

TEST(ServiceInfo, TypeAndSeriesAreDeterminedTogether) {
    const std::string unparsable = "Unable to parse Server type and series '";
    const std::string noSeries = "Server series unavailable in type string '";
    const struct {
        std::string title;
        std::set<std::string> omit;
        std::string combined;  // the reply of "Server.GetType"
        bool seriesFirst;
        std::string type;
        std::string series;
        Names requests;
        int warnings;
        std::string warning;
    } cases[] = {
        {"both commands", {}, "", false, "Loadweaver", "Series X",
         {"Server.GetServiceType", "Server.GetSeries"}, 0, ""},
        {"both commands, series asked first", {}, "", true, "Loadweaver", "Series X",
         {"Server.GetServiceType", "Server.GetSeries"}, 0, ""},
        {"only the type command", kNoSeries, "Loadweaver  Series X", false, "Loadweaver", "Series X",
         {"Server.GetType"}, 0, ""},
        {"only the series command", kNoServiceType, "word   more  words", false, "word", "more  words",
         {"Server.GetType"}, 0, ""},
        {"no blank", kNoSeries, "Single", false, "Single", "Single", {"Server.GetType"}, 1, unparsable + "Single'"},
        {"a tab is no blank", kNoSeries, "a\tb", false, "a\tb", "a\tb", {"Server.GetType"}, 1, unparsable + "a\tb'"},
        {"only blanks after the type", kNoSeries, "word   ", false, "word", "UNKNOWN", {"Server.GetType"}, 1,
         noSeries + "word   '"},
        {"leading blank, type first", kNoSeries, " rest", false, "", "rest", {"Server.GetType"}, 0, ""},
        {"leading blank, series first", kNoSeries, " rest", true, "", "rest",
         {"Server.GetType", "Server.GetType"}, 0, ""},
        {"empty", kNoSeries, "", false, "", "", {"Server.GetType", "Server.GetType"}, 2, unparsable + "'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::optional<LogCapture> log;  // started below; declared first, it outlives the threads that log
        TrafficServer::Server peer({c.omit, nullptr});
        peer.edit([&](TrafficServer::Profile& p) { p.texts["Server.GetType"] = c.combined; });
        Root root;
        API::LoadweaverServerServiceInfo* info = root.add(peer)->ServiceInfoGet();
        // Clearing the journal after connecting leaves only the getters' requests in peer.names().
        peer.forget();
        // Logging is captured only from here on, so warnings raised while connecting are not
        // counted.
        log.emplace(WARNING);
        std::string type;
        std::string series;
        if (c.seriesFirst) {
            series = info->SeriesGet();
            type = info->TypeGet();
        } else {
            type = info->TypeGet();
            series = info->SeriesGet();
        }
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(series, c.series);
        // Each getter keeps its answer.
        EXPECT_EQ(info->TypeGet(), c.type);
        EXPECT_EQ(info->SeriesGet(), c.series);
        EXPECT_EQ(peer.names(), c.requests);
        const auto records = log->records();
        EXPECT_EQ(static_cast<int>(records.size()), c.warnings);
        for (const auto& r : records) EXPECT_EQ(r, (Quandrel::Logging::LogRecord{WARNING, c.warning}));
    }
}

TEST(ServiceInfo, IdentifiersFallBackToTheConnection) {
    const struct {
        std::set<std::string> omit;
        std::string machine;
        std::string service;
    } cases[] = {
        {{}, "machine-7", "service-9"},
        {{"Server.GetMachineId"}, "127.0.0.1", "service-9"},
        {{"Server.GetServiceID"}, "machine-7", "Loadweaver:127.0.0.1"},
        {{"Server.GetServiceID", "Server.GetServiceType"}, "machine-7", "Loadweaver:127.0.0.1"},
    };
    for (const auto& c : cases) {
        TrafficServer::Server peer({c.omit, nullptr});
        peer.edit([](TrafficServer::Profile& p) { p.texts["Server.GetType"] = "Loadweaver Series X"; });
        Root root;
        API::LoadweaverServerServiceInfo* info = root.add(peer)->ServiceInfoGet();
        EXPECT_EQ(info->MachineIDGet(), c.machine);
        EXPECT_EQ(info->ServiceIDGet(), c.service);
        EXPECT_EQ(info->VersionGet(), "2.21.0");
    }
}

TEST(ServiceInfo, ConnectionFactsNeedNoRequest) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServerServiceInfo* info = root.add(peer)->ServiceInfoGet();
    peer.forget();
    EXPECT_EQ(info->ConnectionHostGet(), "127.0.0.1");
    EXPECT_EQ(info->ConnectionIPAddressGet(), "127.0.0.1");
    EXPECT_EQ(info->ConnectionPortNumberGet(), peer.port());
    EXPECT_EQ(info->ManagementIPAddressGet(), Names{"127.0.0.1"});
    // Host, IP address, port and management address all come from the connection, without a single
    // request.
    EXPECT_TRUE(peer.journal().empty());
}

TEST(ServiceInfo, HostsResolveToTheirFirstIPv4AddressOrStayAsGiven) {
    const struct {
        std::string host;
        std::string resolved;
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"localhost", "127.0.0.1"},
        {"a..b", "a..b"},
        {"::1", "::1"},
    };
    for (const auto& c : cases) EXPECT_EQ(API::ServiceInfo::ResolveHostname(c.host), c.resolved) << c.host;
}

TEST(ServiceInfo, AFailedGetterAsksAgainAndASuccessfulOneNever) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServerServiceInfo* info = root.add(peer)->ServiceInfoGet();
    peer.forget();
    peer.fail("Server.GetVersion", {"TechnicalError"}, "later");
    EXPECT_THROW(info->VersionGet(), API::TechnicalError);
    peer.clear("Server.GetVersion");
    EXPECT_EQ(info->VersionGet(), "2.21.0");
    EXPECT_EQ(info->VersionGet(), "2.21.0");
    // Two requests: the failed one and the first success. The third call uses the kept answer.
    EXPECT_EQ(peer.count("Server.GetVersion"), 2u);

    // An empty answer is an answer.
    peer.edit([](TrafficServer::Profile& p) { p.texts["Server.GetMachineId"] = ""; });
    EXPECT_EQ(info->MachineIDGet(), "");
    EXPECT_EQ(info->MachineIDGet(), "");
    // An empty machine id is kept like any other answer, so only one request is sent.
    EXPECT_EQ(peer.count("Server.GetMachineId"), 1u);
}

TEST(ServiceInfo, TheFirstDescriptionAsksForAllFiveTextsLaterOnesNothing) {
    TrafficServer::Server peer;
    Root root;
    API::LoadweaverServerServiceInfo* info = root.add(peer)->ServiceInfoGet();
    Names keys;
    for (const auto& a : info->GetAttributeGetters()) keys.push_back(a.first);
    // The attribute keys come out in sorted order.
    EXPECT_EQ(keys, (Names{"Connection.Host", "Connection.IPAddress", "Connection.PortNumber", "MachineID",
                           "Management.IPAddress", "Series", "ServiceID", "Type", "Version"}));
    peer.forget();
    const std::string text = info->DescriptionGet();
    // The five server texts are requested in this order; the connection facts need no request.
    EXPECT_EQ(peer.names(), (Names{"Server.GetMachineId", "Server.GetServiceType", "Server.GetSeries",
                                   "Server.GetServiceID", "Server.GetVersion"}));
    EXPECT_NE(text.find("Connection.PortNumber: " + std::to_string(peer.port())), std::string::npos) << text;
    EXPECT_NE(text.find("Management.IPAddress: 127.0.0.1"), std::string::npos) << text;
    peer.forget();
    info->DescriptionGet();
    // Every text is kept after the first description, so a second description sends nothing.
    EXPECT_TRUE(peer.journal().empty());
}

}  // namespace
