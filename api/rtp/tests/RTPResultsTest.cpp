// The results of an RTP session against the in-process server: inbound
// results rebuilt (and released before the read) at every request, their
// counter widths, the jitter in seconds, missing counters; the outbound
// result made once and refreshed as a whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/core/Exception.h"
#include "api/core/PrivateExceptions.h"
#include "api/rtp/RTPInboundResult.h"
#include "api/rtp/RTPOutboundResult.h"
#include "api/rtp/RTPProtocol.h"
#include "api/rtp/RTPSessionInfo.h"
#include "api/rtp/tests/RTPServer.h"

namespace {

namespace RTPResults {

namespace RTP = Quandrel::Communication::RTP;
using In = RTP::InboundResultId;
using Out = RTP::OutboundResultId;
using RTPServer::RecursiveAttribute;

// Builds the two parallel arrays pair by pair, in the order given. Duplicate identifiers and
// identifiers outside the enumeration are kept as they stand, which the width test relies on.
RTP::InboundCounters Inbound(std::vector<std::pair<In, long long>> entries) {
    RTP::InboundCounters map;
    for (const auto& [id, value] : entries) map.keys.push_back(id), map.values.push_back(value);
    return map;
}

RTP::OutboundCounters Outbound(std::vector<std::pair<Out, long long>> entries) {
    RTP::OutboundCounters map;
    for (const auto& [id, value] : entries) map.keys.push_back(id), map.values.push_back(value);
    return map;
}

// Every inbound counter, each the value of its identifier plus 100.
RTP::InboundCounters EveryInbound() {
    RTP::InboundCounters map;
    // Identifiers 0 to 15 are cast from int, so the map has sixteen entries; identifier 3, for
    // example, gets 103.
    for (int id = 0; id <= 15; ++id) map.keys.push_back(static_cast<In>(id)), map.values.push_back(id + 100);
    return map;
}

// Each test gets a fresh world serving RTP, with one RTP protocol on its port and that protocol's
// session information. Members initialise in declaration order, so world must precede rtp, info
// and id. id keys the model tables.
struct Results : ::testing::Test {
    RTPServer::World world{&RTPServer::ServeRTP};
    API::RTPProtocol* rtp = world.port->ProtocolRtpAdd();
    API::RTPSessionInfo* info = rtp->SessionInfo();
    long long id = rtp->getRemoteId().asInt64();

    // Each map becomes one inbound result. The lock matches the one the server's read handler
    // takes.
    void sources(std::vector<RTP::InboundCounters> maps) {
        std::lock_guard<std::mutex> lock(world.model->mutex);
        world.model->rtpInbound[id] = std::move(maps);
    }
    void sender(RTP::OutboundCounters map) {
        std::lock_guard<std::mutex> lock(world.model->mutex);
        world.model->rtpOutbound[id] = std::move(map);
    }
    // The inbound results the session information currently holds as children, found by type; this
    // shows what a read left behind.
    std::vector<API::RTPInboundResult*> held() const {
        std::vector<API::RTPInboundResult*> found;
        info->GetChildrenByType(found);
        return found;
    }
};

TEST_F(Results, EveryInboundReadReplacesTheWholeSetAndAFailedOneLeavesNone) {
    sources({EveryInbound(), EveryInbound(), EveryInbound()});
    // The second read releases the set returned here, so first is only kept, never dereferenced.
    const auto first = info->InboundResultGet();
    const auto second = info->InboundResultGet();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(held(), second);
    // No read is served from a cache: each call sends its own request.
    EXPECT_EQ(world.peer.count("RTP.GetInboundResults"), 2u);
    world.peer.fail("RTP.GetInboundResults", {"TechnicalError"}, "gone");
    EXPECT_THROW(info->InboundResultGet(), API::TechnicalError);
    // The previous set was released before the request that failed, so nothing remains held.
    EXPECT_TRUE(held().empty());
    world.peer.clear("RTP.GetInboundResults");
    // Once the failure is cleared, answers come from the table again; an empty list gives an empty
    // vector.
    sources({});
    EXPECT_TRUE(info->InboundResultGet().empty());
    (void)first;
}

TEST_F(Results, InboundCountersKeepTheirWidthsAndTheJitterIsInSeconds) {
    sources({Inbound({{In::received, 4294967297LL},
                      {In::inter_arrival_jitter, 1500000},
                      {In::inter_arrival_jitter, 7},
                      {static_cast<In>(99), 1},
                      {In::payload_bytes_received, 4294967297LL},
                      {In::ssrc, 4294967295LL},
                      {In::max_seq, -1}})});
    API::RTPInboundResult* result = info->InboundResultGet().at(0);
    // 4294967297 is 2^32 + 1; this counter keeps only 32 bits, so it reads 1, while the payload
    // byte count keeps all 64.
    EXPECT_EQ(result->PacketsReceivedGet(), 1);
    EXPECT_EQ(result->PayloadBytesReceivedGet(), 4294967297LL);
    // The first of the two jitter entries wins: 1500000 divided by 10^9 gives 0.0015 seconds, and
    // the 7 is never used. Identifier 99 is ignored.
    EXPECT_DOUBLE_EQ(result->InterArrivalJitterGet(), 0.0015);
    EXPECT_EQ(result->SSRCGet(), 4294967295LL);
    EXPECT_EQ(result->MaxSequenceNumberGet(), -1);
    const std::string text = result->DescriptionGet();
    EXPECT_NE(text.find("InterArrivalJitter: 0.0015"), std::string::npos) << text;
    EXPECT_NE(text.find("Received: 1\n"), std::string::npos) << text;
    // A counter absent from the map still gets a description line, marked unavailable rather than
    // left out.
    EXPECT_NE(text.find("Transit: (unavailable)"), std::string::npos) << text;
    try {
        result->TransitGet();
        ADD_FAILURE() << "no error";
    } catch (const API::DomainError& e) {
        EXPECT_EQ(e.getMessage(), "The counter transit is unavailable");
    }
}

TEST_F(Results, AnEmptyInboundMapShowsEveryAttributeUnavailable) {
    sources({RTP::InboundCounters()});
    API::RTPInboundResult* result = info->InboundResultGet().at(0);
    EXPECT_THROW(result->InterArrivalJitterGet(), API::DomainError);
    const std::string text = result->DescriptionGet();
    std::size_t unavailable = 0;
    // Each search starts one past the previous match, so every occurrence is counted once.
    for (std::size_t at = text.find("(unavailable)"); at != std::string::npos; at = text.find("(unavailable)", at + 1))
        ++unavailable;
    EXPECT_EQ(unavailable, 15u) << text;
    EXPECT_EQ(text.find("payload"), std::string::npos);
}

// Two keys against one value: the map is refused with std::runtime_error, and no partial result is
// kept.
TEST_F(Results, AMapWithUnequalArraysIsRefused) {
    RecursiveAttribute map(std::vector<RecursiveAttribute>{RecursiveAttribute(std::vector<int>{1, 6}),
                                                           RecursiveAttribute(std::vector<long long>{5})});
    // This raw answer stands in for the table: a list holding the one malformed map.
    world.peer.answer("RTP.GetInboundResults", RecursiveAttribute(std::vector<RecursiveAttribute>{map}));
    EXPECT_THROW(info->InboundResultGet(), std::runtime_error);
    EXPECT_TRUE(held().empty());
}

TEST_F(Results, TheOutboundResultIsMadeOnceAndARefreshReplacesItsMapWhole) {
    sender(Outbound({{Out::NumberOfPacketsSent, 12}, {Out::NumberOfOctetsSent, 1200}}));
    API::RTPOutboundResult* outbound = info->OutboundResultGet();
    // The second get returns the same object and sends no request.
    EXPECT_EQ(info->OutboundResultGet(), outbound);
    EXPECT_EQ(world.peer.count("RTP.GetOutboundResult"), 1u);
    EXPECT_EQ(outbound->NumberOfOctetsSentGet(), 1200);
    sender(Outbound({{Out::NumberOfPacketsSent, 13}}));
    world.peer.fail("RTP.GetOutboundResult", {"TechnicalError"}, "gone");
    EXPECT_THROW(outbound->Refresh(), API::TechnicalError);
    // A failed refresh leaves the old map untouched, so it still reads 12.
    EXPECT_EQ(outbound->NumberOfPacketsSentGet(), 12);
    world.peer.clear("RTP.GetOutboundResult");
    outbound->Refresh();
    // The successful refresh replaced the map as a whole rather than merging it. OctetsSent,
    // absent from the new map, is now unavailable.
    EXPECT_EQ(outbound->NumberOfPacketsSentGet(), 13);
    try {
        outbound->NumberOfOctetsSentGet();
        ADD_FAILURE() << "no error";
    } catch (const API::DomainError& e) {
        EXPECT_EQ(e.getMessage(), "The counter NumberOfOctetsSent is unavailable");
    }
    const std::string text = outbound->DescriptionGet();
    const char* order[] = {"OctetsSent: (unavailable)", "PacketsLost: (unavailable)", "PacketsSent: 13",
                           "SequenceNumberWrapArounds: (unavailable)", "TimestampWrapArounds: (unavailable)"};
    // Each search starts at the previous match, so the lines must appear in this order.
    std::size_t at = 0;
    for (const char* line : order) {
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << text;
        at = found;
    }
}

TEST_F(Results, DescribingTheSessionInformationReadsTheInboundResultsAndTheOutboundOnlyOnceMade) {
    sources({EveryInbound(), EveryInbound()});
    // Drops the recorded request names, so only what the description sends is checked.
    world.peer.forget();
    info->DescriptionGet();
    // No outbound result has been made yet, so describing sends no GetOutboundResult.
    EXPECT_EQ(world.peer.names(), std::vector<std::string>{"RTP.GetInboundResults"});
    info->OutboundResultGet();
    world.peer.forget();
    // The protocol's description covers its session information, which now reads the outbound
    // result too.
    const std::string text = rtp->DescriptionGet();
    EXPECT_EQ(world.peer.names(), (std::vector<std::string>{"RTP.GetInboundResults", "RTP.GetOutboundResult"}));
    EXPECT_NE(text.find("Outbound"), std::string::npos);
    EXPECT_EQ(held().size(), 2u);
}

// Identifiers outside the enumeration print as the type name with the number in brackets.
TEST(RTPCounterIds, KnownIdentifiersPrintByNameAndOthersByNumber) {
    std::ostringstream out;
    out << In::inter_arrival_jitter << ' ' << static_cast<In>(16) << ' ' << Out::NumberOfPacketsLost << ' '
        << static_cast<Out>(105);
    EXPECT_EQ(out.str(), "inter_arrival_jitter InboundResultId(16) NumberOfPacketsLost OutboundResultId(105)");
}

}  // namespace RTPResults

}  // namespace
