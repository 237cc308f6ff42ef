// The analysers' shared core with records of its own on the Trigger area:
// where each clear order runs the local clear against the clear command
// (accepted and refused), a filter that clears and one that is refused, and
// a failed read after the create, which destroys the new server object.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "AnalyserPeer.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"

namespace {

using API::Detail::ResultClearOrder;
using Connected::Raised;
using Connected::Root;
using TrafficServer::RemoteId;
using Names = std::vector<std::string>;
namespace T = Quandrel::Communication::Trigger;

// The record ReceiveAnalyser is built on: Trigger commands, with the clear order and whether an
// accepted filter clears chosen per test.
template <ResultClearOrder Order, bool FilterClears>
struct Record {
    using Create = T::CreateBasic;
    using Destroy = T::Destroy;
    using SetFilter = T::SetFilter;
    using Clear = T::ClearCounters;
    static constexpr bool kFilterSetClears = FilterClears;
    static constexpr ResultClearOrder kClearOrder = Order;
    static constexpr bool kResultsGoBeforeDestroy = true;
};

// Each test builds ReceiveAnalyser cores directly on `self`, a client object with identifier 77 on
// the port's client, so no create is sent for it.
struct Core : ::testing::Test {
    TrafficServer::Server peer{AnalyserPeer::WithAnalysers()};
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    Quandrel::RPC::AbstractClientObject self{port->getClient(), RemoteId(77)};

    // The requests `call` sent, with "local" where the local clear ran.
    std::size_t mark = 0;
    // For each run of the local clear, the number of requests journaled before it.
    std::vector<std::size_t> localAt;
    void local() { localAt.push_back(peer.journal().size() - mark); }
    // Exceptions are swallowed so that a refused call still reports what it sent; the errors
    // themselves are checked separately.
    Names run(const std::function<void()>& call) {
        localAt.clear();
        mark = peer.journal().size();
        try {
            call();
        } catch (const std::exception&) {
        }
        Names names = AnalyserPeer::NamesAfter(peer, mark);
        // Inserting from the last offset down keeps the earlier offsets valid: with requests [A,
        // B] and localAt {0, 2}, "local" goes in at 2 first, giving [A, B, local], then at 0,
        // giving [local, A, B, local].
        for (auto at = localAt.rbegin(); at != localAt.rend(); ++at)
            names.insert(names.begin() + static_cast<std::ptrdiff_t>(*at), "local");
        return names;
    }
};

template <ResultClearOrder Order>
Names ClearOnce(Core& f) {
    API::Detail::ReceiveAnalyser<Record<Order, true>> core(f.self);
    return f.run([&] { core.ResultClear([&] { f.local(); }); });
}

TEST_F(Core, EachClearOrderRunsTheLocalClearWhereItSays) {
    // LocalFirst runs the local clear before the command, ServerFirst after it, and ServerOnly
    // never.
    EXPECT_EQ(ClearOnce<ResultClearOrder::LocalFirst>(*this), (Names{"local", "Trigger.ClearCounters"}));
    EXPECT_EQ(ClearOnce<ResultClearOrder::ServerFirst>(*this), (Names{"Trigger.ClearCounters", "local"}));
    EXPECT_EQ(ClearOnce<ResultClearOrder::ServerOnly>(*this), (Names{"Trigger.ClearCounters"}));

    // A refused clear: only the local-first order has cleared, and the
    // error reaches the caller.
    peer.fail("Trigger.ClearCounters", {"TechnicalError"}, "busy");
    // The local clear has already run when the command is refused.
    EXPECT_EQ(ClearOnce<ResultClearOrder::LocalFirst>(*this), (Names{"local", "Trigger.ClearCounters"}));
    // The refused command stops ServerFirst before the local clear.
    EXPECT_EQ(ClearOnce<ResultClearOrder::ServerFirst>(*this), (Names{"Trigger.ClearCounters"}));
    API::Detail::ReceiveAnalyser<Record<ResultClearOrder::ServerFirst, true>> core(self);
    // `run` swallows errors, so the refusal reaching the caller is checked on its own.
    Raised<API::TechnicalError>([&] { core.ResultClear([] {}); });
}

TEST_F(Core, AnAcceptedFilterClearsWhereTheRecordSaysARefusedOneNever) {
    // Two cores that differ only in whether an accepted filter clears.
    API::Detail::ReceiveAnalyser<Record<ResultClearOrder::LocalFirst, true>> clearing(self);
    API::Detail::ReceiveAnalyser<Record<ResultClearOrder::LocalFirst, false>> keeping(self);
    // An accepted filter is followed by the local clear, then ClearCounters, in LocalFirst order.
    EXPECT_EQ(run([&] { clearing.FilterSet("tcp", [&] { local(); }); }),
              (Names{"Trigger.SetFilter", "local", "Trigger.ClearCounters"}));
    EXPECT_EQ(clearing.Filter(), "tcp");
    // Without filter clearing, only SetFilter is sent, and the text is still kept.
    EXPECT_EQ(run([&] { keeping.FilterSet("udp", [&] { local(); }); }), Names{"Trigger.SetFilter"});
    EXPECT_EQ(keeping.Filter(), "udp");

    // The refusal is raised as DomainError, ConfigError and BadFilter.
    peer.fail("Trigger.SetFilter", {"DomainError", "ConfigError", "BadFilter"}, "no");
    // A refused filter clears nothing, neither locally nor on the server.
    EXPECT_EQ(run([&] { clearing.FilterSet("(", [&] { local(); }); }), Names{"Trigger.SetFilter"});
    // The kept filter is still the last accepted one.
    EXPECT_EQ(clearing.Filter(), "tcp");
}

TEST_F(Core, AFailedReadAfterTheCreateDestroysTheNewObjectAndRaises) {
    using Analyser = API::Detail::ReceiveAnalyser<Record<ResultClearOrder::LocalFirst, true>>;
    // The read throws after the create: Destroy is sent for identifier 77 and the read's own
    // exception reaches the caller.
    EXPECT_THROW(Analyser::ReadAfterCreate(self, [] { throw std::runtime_error("unreadable"); }),
                 std::runtime_error);
    ASSERT_TRUE(peer.awaitCount("Trigger.Destroy", 1));
    EXPECT_EQ(AnalyserPeer::LastArguments<T::Destroy>(peer), std::make_tuple(RemoteId(77)));

    bool read = false;
    // A read that succeeds destroys nothing: the Destroy count stays at 1.
    Analyser::ReadAfterCreate(self, [&] { read = true; });
    EXPECT_TRUE(read);
    EXPECT_EQ(peer.count("Trigger.Destroy"), 1u);
}

}  // namespace
