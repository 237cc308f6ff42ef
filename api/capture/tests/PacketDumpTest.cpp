// The packet dump's download against an in-process server: the WARNING a
// failure leaves (dump, path, reason) and the error Stop raises after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "api/capture/PacketDump.h"
#include "api/core/Exception.h"
#include "api/server/LoadweaverInterface.h"
#include "api/testing/Connected.h"
#include "communication/PacketDumpTypes.h"
#include "rpc/tests/LogCapture.h"

namespace {
namespace dump_test {

using Quandrel::Logging::WARNING;
using TrafficServer::RemoteId;
namespace Dump = Quandrel::Communication::PacketDump;

// A server answering the download: Start and Stop do nothing, every part
// holds `part`.
TrafficServer::Server::Options Downloading(const std::string& part) {
    TrafficServer::Server::Options options;
    options.extra = [part](TrafficServer::Server& server) {
        server.serve<Dump::Start>([](const RemoteId&) {});
        server.serve<Dump::Stop>([](const RemoteId&) {});
        server.serve<Dump::DownloadPart>([part](const RemoteId&, long long, int) { return part; });
    };
    return options;
}

TEST(PacketDumpDownload, FailureIsLoggedOnceAndStopRaisesIt) {
    char dir[] = "/tmp/lw-dump-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/dump.pcap";
    const struct {
        std::string path;
        std::string part;
        bool serverFails;
        std::string reason;
    } cases[] = {
        {file, "abc", true, "Technical error: Dump download failed"},
        {"/dev/full", std::string(2 * 1048576, 'x'), false,
         "Technical error: Could not write /dev/full: No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Started below; declared first, it outlives the dump's thread and
        // the threads that log the connection's commands.
        std::optional<LogCapture> log;
        TrafficServer::Server peer(Downloading(c.part));
        if (c.serverFails) peer.fail("PacketDump.DownloadPart", {"TechnicalError"}, "Dump download failed");
        Connected::Root root;
        API::LoadweaverInterface* interface = root.add(peer)->InterfaceGetByName("nontrunk-1");
        API::PacketDump* dump = interface->PacketDumpCreate();
        log.emplace(WARNING);
        dump->Start(c.path);
        // The download ends on its own, WARNING first: Stop then finds no
        // part in flight and does not race its grace for one however slow
        // the part is to come.
        while (log->records().empty()) std::this_thread::yield();
        try {
            dump->Stop();
            ADD_FAILURE() << "Stop raised nothing";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
        const auto records = log->records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].first, WARNING);
        std::ostringstream expected;
        expected << "PacketDump " << dump->getRemoteId() << ": downloading into " << c.path
                 << " stopped. Reason: " << c.reason;
        EXPECT_EQ(records[0].second, expected.str());
        EXPECT_EQ(peer.count("PacketDump.DownloadPart"), 1u);  // the first failure ends the thread
        EXPECT_EQ(dump->FileSizeGet(), 0);
        interface->PacketDumpDestroy(*dump);  // never raises; logs nothing more
        EXPECT_EQ(log->records().size(), 1u);
    }
    unlink(file.c_str());
    rmdir(dir);
}

}  // namespace dump_test
}  // namespace
