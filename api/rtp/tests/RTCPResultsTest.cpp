// The session information of an RTCP session against the in-process
// server: a new one per SessionInfo (two reads, inbound first), rebuilt by
// every refresh that reaches it, what a failure at either read keeps, the
// records' strict layouts and the results' descriptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/core/DataSize.h"
#include "api/detail/TextForm.h"
#include "api/rtp/RTCPInboundReceiverDetails.h"
#include "api/rtp/RTCPInboundResult.h"
#include "api/rtp/RTCPOutboundResult.h"
#include "api/rtp/RTCPProtocol.h"
#include "api/rtp/RTCPSessionInfo.h"
#include "api/rtp/tests/RTPServer.h"
#include "rpc/Pack.h"

namespace {

namespace RTCPResults {

namespace RTCP = Quandrel::Communication::RTCP;
using RTPServer::RecursiveAttribute;

// Builds an inbound record with fixed values. The value 123456789 goes into UnexposedValue, and
// the description test checks that it never appears. With reports = n it also adds n receiver
// details, whose SSRCs run from 1 to n and whose loss is 0.25 each. For example, Source(1, 3)
// carries details with SSRCs 1, 2 and 3.
RTCP::InboundResult Source(long long ssrc, std::size_t reports = 0) {
    RTCP::InboundResult record;
    record.SSRC = ssrc;
    record.PacketsReceived = 10;
    record.RemoteOctetsSent = 2048;
    record.UnexposedValue = 123456789;
    record.RemoteRtpTimeStampIncrement = 160.5;
    record.RemoteCName = "peer@example";
    for (std::size_t i = 0; i < reports; ++i) {
        RTCP::ReceiverDetails details;
        details.SSRC = static_cast<long long>(i) + 1;
        details.RemoteFractionLoss = 0.25;
        record.receiverDetails.push_back(details);
    }
    return record;
}

// Each test gets its own world, which serves RTCP, plus one RTCP session added to that world's
// port. The session's remote id, taken as an int64, keys the model's inbound and outbound maps.
struct RTCPInfo : ::testing::Test {
    RTPServer::World world{&RTPServer::ServeRTCP};
    API::RTCPProtocol* rtcp = world.port->ProtocolRtcpAdd();
    long long id = rtcp->getRemoteId().asInt64();

    // Replaces this session's inbound records and its outbound packets-sent count in the model.
    // This is done under the model's mutex, so the server's later reads see both changes together.
    void report(std::vector<RTCP::InboundResult> inbound, long long sent) {
        std::lock_guard<std::mutex> lock(world.model->mutex);
        world.model->rtcpInbound[id] = std::move(inbound);
        world.model->rtcpOutbound[id].NumberOfPacketsSent = sent;
    }
    // Keeps only the names that start with "RTCP.", since rfind at position 0 tests for a prefix.
    // It then forgets the log, so the next call sees only newer requests.
    std::vector<std::string> rtcpRequests() {
        std::vector<std::string> names;
        for (const auto& name : world.peer.names())
            if (name.rfind("RTCP.", 0) == 0) names.push_back(name);
        world.peer.forget();
        return names;
    }
    // The session information objects currently held as children of the RTCP session. The tests
    // use this to prove that an older one was dropped or that a failed one was never added.
    std::vector<API::RTCPSessionInfo*> infos() const {
        std::vector<API::RTCPSessionInfo*> found;
        rtcp->GetChildrenByType(found);
        return found;
    }
};

// Each SessionInfo call reads inbound before outbound and returns a new object. The new object
// replaces the earlier child.
TEST_F(RTCPInfo, EverySessionInfoIsNewAndReadsInboundThenOutbound) {
    report({Source(1), Source(2), Source(3)}, 12);
    // Clears whatever requests were logged while the world and session were set up.
    world.peer.forget();
    API::RTCPSessionInfo* first = rtcp->SessionInfo();
    EXPECT_EQ(rtcpRequests(), (std::vector<std::string>{"RTCP.GetInboundResults", "RTCP.GetOutboundResult"}));
    API::RTCPSessionInfo* second = rtcp->SessionInfo();
    EXPECT_NE(second, first);
    // Only the second object is still a child, so creating a new one removes the one before it.
    EXPECT_EQ(infos(), std::vector<API::RTCPSessionInfo*>{second});
    ASSERT_EQ(second->InboundResultsGet().size(), 3u);
    // Index 2 holds SSRC 3, so records keep the order in which the server sent them.
    EXPECT_EQ(second->InboundResultsGet()[2]->SSRCGet(), 3);
    EXPECT_EQ(second->OutboundResultsGet()->NumberOfPacketsSentGet(), 12);
    EXPECT_EQ(&second->GetRTCPProtocol(), rtcp);
    // A refresh reaching the session rebuilds it, then reads the new one
    // again: four reads.
    rtcpRequests();
    world.port->Refresh();
    EXPECT_EQ(rtcpRequests(), (std::vector<std::string>{"RTCP.GetInboundResults", "RTCP.GetOutboundResult",
                                                        "RTCP.GetInboundResults", "RTCP.GetOutboundResult"}));
    // Rebuilding did not add a second child.
    EXPECT_EQ(infos().size(), 1u);
}

// The inbound read happens first. When it fails, both old results stay. When only the outbound
// read fails, the new inbound records stay and the old outbound result stays.
TEST_F(RTCPInfo, AFailureAtEitherReadKeepsWhatItHasNotReplacedYet) {
    report({Source(1), Source(2)}, 5);
    API::RTCPSessionInfo* info = rtcp->SessionInfo();
    // A copy of the pointer list, taken so it can be compared after the failed refresh.
    const auto before = info->InboundResultsGet();
    API::RTCPOutboundResult* outbound = info->OutboundResultsGet();
    report({Source(7)}, 6);
    // The server answers the inbound read with a TechnicalError, which reaches the caller as
    // API::TechnicalError.
    world.peer.fail("RTCP.GetInboundResults", {"TechnicalError"}, "gone");
    EXPECT_THROW(info->Refresh(), API::TechnicalError);
    EXPECT_EQ(info->InboundResultsGet(), before);
    EXPECT_EQ(info->OutboundResultsGet(), outbound);
    // A failed new session information leaves the one before in place.
    EXPECT_THROW(rtcp->SessionInfo(), API::TechnicalError);
    // The failed SessionInfo added no child and removed none.
    EXPECT_EQ(infos(), std::vector<API::RTCPSessionInfo*>{info});
    // Now the inbound read succeeds with the record for SSRC 7, and only the outbound read fails.
    world.peer.clear("RTCP.GetInboundResults");
    world.peer.fail("RTCP.GetOutboundResult", {"TechnicalError"}, "gone");
    EXPECT_THROW(info->Refresh(), API::TechnicalError);
    ASSERT_EQ(info->InboundResultsGet().size(), 1u);
    EXPECT_EQ(info->InboundResultsGet()[0]->SSRCGet(), 7);
    EXPECT_EQ(info->OutboundResultsGet(), outbound);
    // The kept outbound object still holds 5, not the 6 reported since.
    EXPECT_EQ(outbound->NumberOfPacketsSentGet(), 5);
}

// The packed inbound record of `source` with `members` members (the last
// ones dropped, or an INT32 added).
RecursiveAttribute Record(const RTCP::InboundResult& source, std::size_t members) {
    // Packs `source` into its element nodes and cuts them to `members`. If there are too few, it
    // pads them with INT32 nodes holding 1.
    std::vector<RecursiveAttribute> children = Quandrel::RPC::Pack(source).elements<RecursiveAttribute>();
    children.resize(std::min(children.size(), members));
    while (children.size() < members) children.emplace_back(std::vector<int>{1});
    return RecursiveAttribute(std::move(children));
}

// A record with 17 members is too short and throws std::out_of_range, which leaves no child. The
// 19-member form decodes. An empty outbound record also throws.
TEST_F(RTCPInfo, RecordsDecodeByPositionAndAShortOneFailsTheRead) {
    report({}, 1);
    const RecursiveAttribute seventeen(std::vector<RecursiveAttribute>{Record(Source(1), 17)});
    world.peer.answer("RTCP.GetInboundResults", seventeen);
    EXPECT_THROW(rtcp->SessionInfo(), std::out_of_range);
    EXPECT_TRUE(infos().empty());
    world.peer.answer("RTCP.GetInboundResults",
                      RecursiveAttribute(std::vector<RecursiveAttribute>{Record(Source(1, 2), 19)}));
    // This outbound answer has two INT64 nodes, and the first (9) becomes NumberOfPacketsSent.
    std::vector<RecursiveAttribute> outbound{RecursiveAttribute(std::vector<long long>{9}),
                                             RecursiveAttribute(std::vector<long long>{10})};
    world.peer.answer("RTCP.GetOutboundResult", RecursiveAttribute(std::move(outbound)));
    API::RTCPSessionInfo* info = rtcp->SessionInfo();
    ASSERT_EQ(info->InboundResultsGet().size(), 1u);
    EXPECT_EQ(info->InboundResultsGet()[0]->ReceiverDetailsGet().size(), 2u);
    EXPECT_EQ(info->OutboundResultsGet()->NumberOfPacketsSentGet(), 9);
    world.peer.answer("RTCP.GetOutboundResult", RecursiveAttribute(std::vector<RecursiveAttribute>{}));
    EXPECT_THROW(info->Refresh(), std::out_of_range);
}

// Covers each field's getter and how the description renders each field.
TEST_F(RTCPInfo, TheResultsDescribeTheirRecords) {
    report({Source(1, 3), Source(2)}, 12);
    API::RTCPSessionInfo* info = rtcp->SessionInfo();
    API::RTCPInboundResult* first = info->InboundResultsGet()[0];
    ASSERT_EQ(first->ReceiverDetailsGet().size(), 3u);
    EXPECT_EQ(first->ReceiverDetailsGet()[2]->SSRCGet(), 3);
    EXPECT_DOUBLE_EQ(first->ReceiverDetailsGet()[0]->RemoteFractionLossGet(), 0.25);
    EXPECT_TRUE(info->InboundResultsGet()[1]->ReceiverDetailsGet().empty());
    EXPECT_EQ(first->RemoteOctetsSentGet(), 2048);
    // RemoteName stays empty even though RemoteCName was set, so the two fields are read
    // separately.
    EXPECT_EQ(first->RemoteNameGet(), "");
    world.peer.forget();
    // Describing refreshes first: the log shows one inbound read and one outbound read.
    const std::string text = info->DescriptionGet();
    EXPECT_EQ(rtcpRequests(), (std::vector<std::string>{"RTCP.GetInboundResults", "RTCP.GetOutboundResult"}));
    for (const char* line : {"RemoteCName: peer@example", "RemoteName: (empty)", "RemotePriv: (empty)",
                             "RemoteRtpTimeStampIncrement: 160.5", "RemoteFractionLoss: 0.25", "PacketsSent: 12"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // RemoteOctetsSent is rendered through the DataSize text form rather than as the bare 2048
    // (see the next check).
    EXPECT_NE(text.find("RemoteOctetsSent: " + API::Detail::ToText(API::DataSize(2048)) + "\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("RemoteOctetsSent: 2048\n"), std::string::npos) << text;
    // UnexposedValue is never written into the description.
    EXPECT_EQ(text.find("123456789"), std::string::npos);
    // Blocks in order: the session information, the inbound results (the
    // first with its three reports), the outbound result last.
    const std::size_t inbound = text.find("InboundResult");
    const std::size_t details = text.find("ReceiverDetails");
    const std::size_t outbound = text.find("Outbound:");
    EXPECT_LT(text.find("RTCPSessionInfo"), inbound);
    EXPECT_LT(inbound, details);
    // The last InboundResult comes before "Outbound:", so all inbound blocks precede the outbound
    // one.
    EXPECT_LT(text.rfind("InboundResult"), outbound) << text;
}

}  // namespace RTCPResults

}  // namespace
