// The three tagged analysers against a test server: the nine tag operations
// (one command of the analyser's area each, nothing cached, positions as
// INT32 bits, formats that cannot be packed or read), and the receive tag
// set from a frame's transmit tag or to the server's defaults.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "AnalyserPeer.h"
#include "api/analyser/LatencyBasic.h"
#include "api/analyser/LatencyDistribution.h"
#include "api/analyser/OutOfSequence.h"
#include "api/core/PrivateExceptions.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/stream/Frame.h"
#include "api/stream/FrameTagFormat.h"
#include "api/stream/FrameTagMetrics.h"
#include "api/stream/FrameTagRx.h"
#include "api/stream/FrameTagTx.h"
#include "api/stream/Stream.h"

namespace {

using AnalyserPeer::NamesAfter;
using Connected::Raised;
using Connected::Root;
using TrafficServer::RemoteId;
using Names = std::vector<std::string>;
using Quandrel::RPC::Extract;
using Quandrel::RPC::RecursiveAttribute;

// One row per tagged analyser: a label for traces, the command area, the tag type the analyser
// expects, and how to add one to a port.
struct Tagged {
    std::string label;
    std::string area;
    API::FrameTagType type;
    std::function<API::TaggedRx*(API::LoadweaverPort&)> add;

    std::string command(const std::string& name) const { return area + "." + name; }
};

// The two latency analysers expect timestamp tags; the out-of-sequence analyser expects sequence
// number tags.
std::vector<Tagged> Analysers() {
    return {
        {"LatencyBasic", "Latency.Basic", API::FrameTagType::TimeStamp,
         [](API::LoadweaverPort& p) -> API::TaggedRx* { return p.RxLatencyBasicAdd(); }},
        {"LatencyDistribution", "Latency.Tracker", API::FrameTagType::TimeStamp,
         [](API::LoadweaverPort& p) -> API::TaggedRx* { return p.RxLatencyDistributionAdd(); }},
        {"OutOfSequence", "OutOfSequence", API::FrameTagType::SequenceNumber,
         [](API::LoadweaverPort& p) -> API::TaggedRx* { return p.RxOutOfSequenceBasicAdd(); }},
    };
}

// A reference dynamic_cast, so it throws std::bad_cast if the analyser is not an
// AbstractClientObject.
RemoteId IdOf(API::TaggedRx& rx) { return dynamic_cast<Quandrel::RPC::AbstractClientObject&>(rx).getRemoteId(); }

// The arguments of the last request of `name`, decoded as (id, T).
template <class T>
std::tuple<RemoteId, T> Last(TrafficServer::Server& peer, const std::string& name) {
    // Needs at least one request of that name in the journal.
    return Extract<std::tuple<RemoteId, T>>(peer.arguments(name).back());
}

struct TaggedAnalysers : ::testing::Test {
    std::shared_ptr<AnalyserPeer::State> state = std::make_shared<AnalyserPeer::State>();
    TrafficServer::Server peer{AnalyserPeer::WithAnalysers(state)};
    Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    // A frame of its own, whose timestamp tag the last test uses.
    API::Frame* frame = port->TxStreamAdd()->FrameAdd();

    // A transmit tag of a new frame, whose tags report the defaults again.
    API::FrameTagTx* TransmitTag(API::FrameTagType type) {
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            // Going back to a default-built State's tags undoes edits that an earlier loop pass
            // made to the frame tags.
            state->frameTags = AnalyserPeer::State().frameTags;
        }
        API::Frame* fresh = port->TxStreamAdd()->FrameAdd();
        return type == API::FrameTagType::TimeStamp ? fresh->FrameTagTimeGet() : fresh->FrameTagSequenceGet();
    }
    API::FrameTagType Other(API::FrameTagType type) {
        return type == API::FrameTagType::TimeStamp ? API::FrameTagType::SequenceNumber
                                                    : API::FrameTagType::TimeStamp;
    }
};

// For each analyser, every tag operation sends exactly one command of its area, named like the
// operation, with the analyser's identifier first. Nothing is kept, so a get after a set still
// asks.
TEST_F(TaggedAnalysers, EachTagOperationSendsOneCommandOfTheAreaEveryTime) {
    for (const Tagged& kind : Analysers()) {
        SCOPED_TRACE(kind.label);
        API::TaggedRx& rx = *kind.add(*port);
        const RemoteId id = IdOf(rx);
        // The analyser's starting format; the SetDefault row must bring it back.
        const packet::TagFormat start = rx.GetTagFormat();
        // The start format's type matches the analyser's kind.
        EXPECT_EQ(start.type, kind.type == API::FrameTagType::TimeStamp ? packet::TimeStamp : packet::SequenceNumber);

        const struct {
            const char* name;
            std::function<void()> call;
        } operations[] = {
            {"SetTagFormat", [&] { rx.SetTagFormat(packet::TagFormat(start.type, 0)); }},
            {"GetTagFormat", [&] { EXPECT_EQ(rx.GetTagFormat().format, 0); }},
            {"SetTagMetrics", [&] { rx.SetTagMetrics(packet::TagMetrics(6, 2)); }},
            {"GetTagMetrics", [&] { EXPECT_EQ(rx.GetTagMetrics(), packet::TagMetrics(6, 2)); }},
            {"SetTagPosition", [&] { rx.SetTagPosition(4294967295u); }},
            {"GetTagPosition", [&] { EXPECT_EQ(rx.GetTagPosition(), 4294967295u); }},
            {"SetDefaultTagFormat", [&] { rx.SetDefaultTagFormat(); }},
            {"SetDefaultTagMetrics", [&] { rx.SetDefaultTagMetrics(); }},
            {"SetDefaultTagPosition", [&] { rx.SetDefaultTagPosition(); }},
            {"GetTagFormat", [&] { EXPECT_EQ(rx.GetTagFormat(), start); }},
            {"GetTagMetrics", [&] { EXPECT_EQ(rx.GetTagMetrics(), packet::TagMetrics(8, 1)); }},
            {"GetTagPosition", [&] { EXPECT_EQ(rx.GetTagPosition(), 8u); }},
        };
        // Each operation is measured from its own mark, so a repeated name, such as GetTagFormat,
        // is checked at each use.
        for (const auto& operation : operations) {
            SCOPED_TRACE(operation.name);
            const std::size_t mark = peer.journal().size();
            operation.call();
            EXPECT_EQ(NamesAfter(peer, mark), Names{kind.command(operation.name)});
            const auto tree = peer.arguments(kind.command(operation.name)).back();
            // Only the identifier is decoded here; the set values are decoded below.
            EXPECT_EQ(std::get<0>(Extract<std::tuple<RemoteId>>(tree)), id);
        }
        EXPECT_EQ(Last<packet::TagFormat>(peer, kind.command("SetTagFormat")),
                  std::make_tuple(id, packet::TagFormat(start.type, 0)));
        EXPECT_EQ(Last<packet::TagMetrics>(peer, kind.command("SetTagMetrics")),
                  std::make_tuple(id, packet::TagMetrics(6, 2)));
        // 4294967295u has the same 32 bits as the int -1, so the position travels as -1.
        EXPECT_EQ(Last<int>(peer, kind.command("SetTagPosition")), std::make_tuple(id, -1));
    }
}

// For each analyser, a format that cannot be packed raises before any command, and a read reply of
// unknown type is decoded, not refused.
TEST_F(TaggedAnalysers, AFormatThatCannotBePackedIsNeverSentAndAnUnknownReplyTypeReadsAsZero) {
    for (const Tagged& kind : Analysers()) {
        SCOPED_TRACE(kind.label);
        API::TaggedRx& rx = *kind.add(*port);
        std::size_t mark = peer.journal().size();
        try {
            rx.SetTagFormat(packet::TagFormat(static_cast<packet::TagType>(2), 0));
            FAIL() << "nothing raised";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Invalid tag format");
        }
        EXPECT_EQ(NamesAfter(peer, mark), Names{});

        // A canned reply whose type value is not a known tag type.
        peer.answer(kind.command("GetTagFormat"), RecursiveAttribute(std::vector<RecursiveAttribute>{
                                                      RecursiveAttribute(std::vector<int>{7}),
                                                      RecursiveAttribute(std::vector<int>{1})}));
        // It reads as TimeStamp with format 0, dropping the 1 the reply carried.
        EXPECT_EQ(rx.GetTagFormat(), packet::TagFormat(packet::TimeStamp, 0));
        // Restores the normal answer for the next analyser.
        peer.clear(kind.command("GetTagFormat"));
    }
}

// The receive tag is made on first access without a request, returned again as the same object,
// and has the analyser's tag type.
TEST_F(TaggedAnalysers, TheReceiveTagIsMadeOnceWithoutARequestAndHasTheAnalysersType) {
    for (const Tagged& kind : Analysers()) {
        SCOPED_TRACE(kind.label);
        API::TaggedRx& rx = *kind.add(*port);
        const std::size_t mark = peer.journal().size();
        API::FrameTagRx* tag = rx.FrameTagGet();
        // The same object both times, and still no request.
        EXPECT_EQ(rx.FrameTagGet(), tag);
        EXPECT_EQ(tag->TypeGet(), kind.type);
        EXPECT_EQ(NamesAfter(peer, mark), Names{});
        // Its position is the analyser's, asked each time it is described.
        EXPECT_NE(rx.DescriptionGet().find("FrameTagRx: {\n    Position: 8\n"), std::string::npos)
            << rx.DescriptionGet();
        EXPECT_EQ(NamesAfter(peer, mark), Names{kind.command("GetTagPosition")});
    }
}

// FrameTagDefaultSet sends the three default commands in order, and the metrics object the receive
// tag kept is destroyed.
TEST_F(TaggedAnalysers, DefaultSetSendsFormatMetricsPositionAndDropsTheKeptObjects) {
    for (const Tagged& kind : Analysers()) {
        SCOPED_TRACE(kind.label);
        API::TaggedRx& rx = *kind.add(*port);
        // Watches the kept metrics object; the proxy turns false when it is destroyed.
        proxy::Proxy<API::FrameTagMetrics> metrics(rx.FrameTagGet()->MetricsGet());
        const std::size_t mark = peer.journal().size();
        rx.FrameTagDefaultSet();
        EXPECT_EQ(NamesAfter(peer, mark), (Names{kind.command("SetDefaultTagFormat"),
                                                 kind.command("SetDefaultTagMetrics"),
                                                 kind.command("SetDefaultTagPosition")}));
        EXPECT_FALSE(metrics);
    }
}

// FrameTagSet reads the transmit tag, sends a SetTagFormat only when the format differs from the
// receive tag's, and leaves the transmit tag's own objects in place.
TEST_F(TaggedAnalysers, FrameTagSetCopiesATransmitTagOfTheSameTypeAndLeavesAnEqualFormatOut) {
    for (const Tagged& kind : Analysers()) {
        SCOPED_TRACE(kind.label);
        API::TaggedRx& rx = *kind.add(*port);
        const RemoteId id = IdOf(rx);
        // A transmit tag of a new frame, whose tags report the server defaults.
        API::FrameTagTx& tx = *TransmitTag(kind.type);
        // Index of this tag type in the test server's frameTags, and its type value on the wire.
        const int wire = kind.type == API::FrameTagType::TimeStamp ? 0 : 1;

        // Equal to the receive side's format (the server's default): no
        // format command; the receive tag reads its format first.
        std::size_t mark = peer.journal().size();
        // The frame's three values are read first. Then the receive side's format is read and
        // found equal, so SetTagFormat is skipped, while metrics and position are always sent.
        rx.FrameTagSet(tx);
        EXPECT_EQ(NamesAfter(peer, mark),
                  (Names{"Frame.GetTagFormat", "Frame.GetTagMetrics", "Frame.GetTagPosition",
                         kind.command("GetTagFormat"), kind.command("SetTagMetrics"), kind.command("SetTagPosition")}));

        // Another format of the same type, another position.
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            // A format and a position that differ from the receive side's defaults.
            state->frameTags[wire].format.format = 0;
            state->frameTags[wire].position = 20;
        }
        // Drops the transmit tag's kept format, so the next FrameTagSet reads it from the frame
        // again. Its metrics are still kept, so no Frame.GetTagMetrics follows.
        tx.FormatDestroy();
        mark = peer.journal().size();
        rx.FrameTagSet(tx);
        // No receive-side GetTagFormat this time: the comparison uses the format read by the first
        // call, and the difference brings a SetTagFormat.
        EXPECT_EQ(NamesAfter(peer, mark),
                  (Names{"Frame.GetTagFormat", "Frame.GetTagPosition", kind.command("SetTagFormat"),
                         kind.command("SetTagMetrics"), kind.command("SetTagPosition")}));
        EXPECT_EQ(Last<packet::TagFormat>(peer, kind.command("SetTagFormat")),
                  std::make_tuple(id, packet::TagFormat(static_cast<packet::TagType>(wire), 0)));
        EXPECT_EQ(Last<int>(peer, kind.command("SetTagPosition")), std::make_tuple(id, 20));
        // The transmit tag's objects are its own and stay.
        EXPECT_EQ(tx.FormatGet()->GetPacketTagFormat().format, 0);
    }
}

// A transmit tag of the other type is refused through the tagged base before any request, and the
// receive tag is not made.
TEST_F(TaggedAnalysers, FrameTagSetRefusesATransmitTagOfTheOtherTypeBeforeAnything) {
    for (const Tagged& kind : Analysers()) {
        SCOPED_TRACE(kind.label);
        API::TaggedRx& rx = *kind.add(*port);
        API::FrameTagTx& tx = *TransmitTag(Other(kind.type));
        tx.FormatDestroy();
        const std::size_t mark = peer.journal().size();
        // Through the tagged base, also on the latency distribution analyser.
        const auto error =
            Raised<API::PrivateExceptions::InvalidArgumentException>([&] { rx.FrameTagSet(tx); });
        // The refusal carries this exact text.
        EXPECT_EQ(error.getInfo(), "FrameTag is of incorrect Type");
        EXPECT_EQ(NamesAfter(peer, mark), Names{});
        // Without the word FrameTagRx in the description, no receive tag was made by the refused
        // call.
        EXPECT_EQ(rx.DescriptionGet().find("FrameTagRx"), std::string::npos);
    }
}

// The steps are not undone: when metrics fail, the format already sent stays, and the position
// step never runs.
TEST_F(TaggedAnalysers, ATagStepThatFailsLeavesTheEarlierStepsApplied) {
    API::LatencyBasic& rx = *port->RxLatencyBasicAdd();
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        // A timestamp format other than the receive side's, so the format step sends SetTagFormat.
        state->frameTags[0].format.format = 1;
    }
    // The metrics step is refused as DomainError and ConfigError.
    peer.fail("Latency.Basic.SetTagMetrics", {"DomainError", "ConfigError"}, "no");
    Raised<API::ConfigError>([&] { rx.FrameTagSet(*frame->FrameTagTimeGet()); });
    // The format from the first step is still in force on the server.
    EXPECT_EQ(rx.GetTagFormat(), packet::TagFormat(packet::TimeStamp, 1));
    // The failure stopped FrameTagSet before the position step.
    EXPECT_EQ(peer.count("Latency.Basic.SetTagPosition"), 0u);
}

}  // namespace
