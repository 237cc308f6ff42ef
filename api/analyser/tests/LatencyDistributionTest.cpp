// The latency distribution analyser against a test server: the range read at
// creation and kept once set (never read back), the bucket reads, its own
// FrameTagSet beside the tagged base's, and a tracker whose range cannot be
// read after its creation, which is destroyed on the server again.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AnalyserPeer.h"
#include "api/analyser/LatencyDistribution.h"
#include "api/core/PrivateExceptions.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/stream/Frame.h"
#include "api/stream/FrameTagFormat.h"
#include "api/stream/FrameTagRx.h"
#include "api/stream/FrameTagTx.h"
#include "api/stream/Stream.h"

namespace {

using AnalyserPeer::NamesAfter;
using Connected::Raised;
using Connected::Root;
using TrafficServer::RemoteId;
using Names = std::vector<std::string>;
using Range = std::pair<int64_t, int64_t>;
namespace LT = Quandrel::Communication::Latency::Tracker;

// Each test gets a new test server steered through the shared state, a root that connects a
// LoadweaverServer to it, and one port, "trunk-1-1", on which the analysers are added.
struct LatencyDistributionFixture : ::testing::Test {
    std::shared_ptr<AnalyserPeer::State> state = std::make_shared<AnalyserPeer::State>();
    TrafficServer::Server peer{AnalyserPeer::WithAnalysers(state)};
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
};

using LatencyDistribution = LatencyDistributionFixture;

TEST_F(LatencyDistribution, ANewAnalyserKeepsTheServersRangeAndResetsNothing) {
    {
        // The state is shared with the test server, so it is changed only under its mutex.
        std::lock_guard<std::mutex> lock(state->mutex);
        state->next = 900;
    }
    API::LatencyDistribution& ld = *port->RxLatencyDistributionAdd();
    EXPECT_EQ(peer.count("Latency.Tracker.Reset"), 0u);
    EXPECT_EQ(AnalyserPeer::LastArguments<LT::GetRange>(peer), std::make_tuple(RemoteId(900)));
    // Everything below is measured from here: the empty list at the end shows that the range, its
    // bounds and the filter come from what was kept at creation, with no request.
    const std::size_t mark = peer.journal().size();
    // The test server's range, read once during RxLatencyDistributionAdd.
    EXPECT_EQ(ld.RangeGet(), Range(0, 1000000000));
    EXPECT_EQ(ld.RangeMinimumGet(), 0);
    EXPECT_EQ(ld.RangeMaximumGet(), 1000000000);
    EXPECT_EQ(ld.FilterGet(), "");
    EXPECT_EQ(NamesAfter(peer, mark), Names{});
}

// Each case sends one SetRange whether the server accepts it or not; only an accepted range
// replaces the kept one.
TEST_F(LatencyDistribution, RangeSetSendsBothBoundsUncheckedAndKeepsThemOnlyOnceAccepted) {
    API::LatencyDistribution& ld = *port->RxLatencyDistributionAdd();
    // The extreme int64 bounds travel as long long and are accepted as they are.
    const int64_t most = std::numeric_limits<int64_t>::max();
    const int64_t least = std::numeric_limits<int64_t>::min();
    const struct {
        Range sent;
        bool accepted;
    } cases[] = {
        {{500, 1000000000}, true}, {{-1, 10}, true}, {{least, most}, true}, {{5, 3}, false}, {{7, 7}, false},
    };
    // Starts as the range read at creation and follows only the accepted cases.
    Range kept = ld.RangeGet();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sent.first) + ", " + std::to_string(c.sent.second));
        const std::size_t mark = peer.journal().size();
        if (c.accepted) {
            ld.RangeSet(c.sent.first, c.sent.second);
            kept = c.sent;
        } else {
            // A refused range raises InvalidRangeBoundaries and leaves the kept range unchanged.
            Raised<API::PrivateExceptions::InvalidRangeBoundaries>([&] { ld.RangeSet(c.sent.first, c.sent.second); });
        }
        // Exactly one request per case, refused or not: the client checks neither bound.
        EXPECT_EQ(NamesAfter(peer, mark), Names{"Latency.Tracker.SetRange"});
        EXPECT_EQ(AnalyserPeer::LastArguments<LT::SetRange>(peer),
                  std::make_tuple(ld.getRemoteId(), static_cast<long long>(c.sent.first),
                                  static_cast<long long>(c.sent.second)));
        // After {5, 3} and {7, 7} the kept range is still {least, most}, the last accepted one.
        EXPECT_EQ(ld.RangeGet(), kept);
        EXPECT_EQ(ld.RangeMinimumGet(), kept.first);
        EXPECT_EQ(ld.RangeMaximumGet(), kept.second);
    }
    // Five sets, one GetRange: the range is never read back after creation.
    EXPECT_EQ(peer.count("Latency.Tracker.GetRange"), 1u);
}

// Neither bucket value is kept: each getter sends a request every time.
TEST_F(LatencyDistribution, BucketWidthAndCountAreAskedEveryTime) {
    API::LatencyDistribution& ld = *port->RxLatencyDistributionAdd();
    // The expected widths fit 1000 buckets over the range: 1000000000 / 1000 = 1000000, and after
    // RangeSet(0, 2000), 2000 / 1000 = 2.
    EXPECT_EQ(ld.BucketWidthGet(), 1000000);
    ld.RangeSet(0, 2000);
    EXPECT_EQ(ld.BucketWidthGet(), 2);
    EXPECT_EQ(ld.BucketCountGet(), 1000);
    EXPECT_EQ(ld.BucketCountGet(), 1000);
    // Two width reads and two count reads give two requests each, even though the answers did not
    // change.
    EXPECT_EQ(peer.count("Latency.Tracker.GetBucketWidth"), 2u);
    EXPECT_EQ(peer.count("Latency.Tracker.GetBucketCount"), 2u);
}

TEST_F(LatencyDistribution, ItsOwnFrameTagSetSendsTheThreeTagCommandsUncheckedTheBasesChecks) {
    API::LatencyDistribution& ld = *port->RxLatencyDistributionAdd();
    // A sequence number tag, although this analyser's receive tag is a timestamp tag.
    API::FrameTagTx& sequence = *port->TxStreamAdd()->FrameAdd()->FrameTagSequenceGet();
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->frameTags[packet::SequenceNumber].position = 30;
    }
    // The receive tag's kept format, read before.
    const API::FrameTagFormat* kept = ld.FrameTagGet()->FormatGet();

    std::size_t mark = peer.journal().size();
    // The analyser's own FrameTagSet accepts the other tag type. It reads each of format, metrics
    // and position from the frame and passes it straight to the tracker, in that order.
    ld.FrameTagSet(sequence);
    EXPECT_EQ(NamesAfter(peer, mark),
              (Names{"Frame.GetTagFormat", "Latency.Tracker.SetTagFormat", "Frame.GetTagMetrics",
                     "Latency.Tracker.SetTagMetrics", "Frame.GetTagPosition", "Latency.Tracker.SetTagPosition"}));
    // The frame's format is sent as read, type included.
    EXPECT_EQ(AnalyserPeer::LastArguments<LT::SetTagFormat>(peer),
              std::make_tuple(ld.getRemoteId(), packet::TagFormat(packet::SequenceNumber, 1)));
    EXPECT_EQ(AnalyserPeer::LastArguments<LT::SetTagMetrics>(peer),
              std::make_tuple(ld.getRemoteId(), packet::TagMetrics(8, 1)));
    EXPECT_EQ(AnalyserPeer::LastArguments<LT::SetTagPosition>(peer), std::make_tuple(ld.getRemoteId(), 30));
    // The receive tag was not involved: it still shows what it read.
    EXPECT_EQ(ld.FrameTagGet()->FormatGet(), kept);
    EXPECT_EQ(kept->GetPacketTagFormat(), packet::TagFormat(packet::TimeStamp, 2));

    // An equal format is sent all the same.
    mark = peer.journal().size();
    // Only the position is asked of the frame again; the format and metrics come from what the
    // transmit tag read on the first call.
    ld.FrameTagSet(sequence);
    EXPECT_EQ(NamesAfter(peer, mark), (Names{"Latency.Tracker.SetTagFormat", "Latency.Tracker.SetTagMetrics",
                                             "Frame.GetTagPosition", "Latency.Tracker.SetTagPosition"}));

    // The same analyser seen as a tagged analyser compares the types first.
    API::TaggedRx& tagged = ld;
    mark = peer.journal().size();
    // The base's FrameTagSet compares the tag types first and raises before any request is sent.
    Raised<API::PrivateExceptions::InvalidArgumentException>([&] { tagged.FrameTagSet(sequence); });
    EXPECT_EQ(NamesAfter(peer, mark), Names{});
}

TEST_F(LatencyDistribution, ARangeThatCannotBeReadAfterTheCreateDestroysTheNewTracker) {
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->next = 950;
    }
    // From here on, every GetRange is answered with a TechnicalError.
    peer.fail("Latency.Tracker.GetRange", {"TechnicalError"}, "not ready");
    // The create has already reached the server, so the failed range read makes the add raise.
    Raised<API::TechnicalError>([&] { port->RxLatencyDistributionAdd(); });
    EXPECT_TRUE(port->RxLatencyDistributionGet().empty());
    // Destroy is awaited rather than counted, since it may reach the server after the add has
    // returned.
    ASSERT_TRUE(peer.awaitCount("Latency.Tracker.Destroy", 1));
    // The destroyed tracker is the one just created, with identifier 950.
    EXPECT_EQ(AnalyserPeer::LastArguments<LT::Destroy>(peer), std::make_tuple(RemoteId(950)));
    EXPECT_EQ(peer.count("Latency.Tracker.SetFilter"), 0u);
    EXPECT_EQ(port->DescriptionGet().find("LatencyDistribution"), std::string::npos);

    // The next one is made as usual.
    peer.clear("Latency.Tracker.GetRange");
    EXPECT_EQ(port->RxLatencyDistributionAdd()->RangeGet(), Range(0, 1000000000));
    EXPECT_EQ(port->RxLatencyDistributionGet().size(), 1u);
}

// Removal sends Destroy for the tracker and destroys both the analyser and its receive tag.
TEST_F(LatencyDistribution, RemovalSendsTheDestroyCommandAndReleasesTheReceiveTag) {
    API::LatencyDistribution& ld = *port->RxLatencyDistributionAdd();
    // The proxies turn false once the objects they point to are destroyed.
    proxy::Proxy<API::FrameTagRx> tag(ld.FrameTagGet());
    proxy::Proxy<API::LatencyDistribution> watch(&ld);
    // Taken before removal, since ld no longer exists afterwards.
    const RemoteId id = ld.getRemoteId();
    port->RxLatencyDistributionRemove(ld);
    EXPECT_FALSE(tag);
    EXPECT_FALSE(watch);
    ASSERT_TRUE(peer.awaitCount("Latency.Tracker.Destroy", 1));
    EXPECT_EQ(AnalyserPeer::LastArguments<LT::Destroy>(peer), std::make_tuple(id));
}

}  // namespace
