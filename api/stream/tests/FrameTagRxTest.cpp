// The receive tag with a test analyser that notes every tag operation: each
// tag operation reaches the analyser, the format check and its short-cuts,
// parsing format names, which kept objects a change drops (and that a
// refused change drops none), and the tagged base's FrameTagGet,
// FrameTagDefaultSet and FrameTagSet on top of it.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/analyser/TaggedRx.h"
#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "api/detail/Proxy.h"
#include "api/stream/FrameTagFormat.h"
#include "api/stream/FrameTagMetrics.h"
#include "api/stream/FrameTagRx.h"
#include "api/testing/TestObjects.h"

using TestObjects::Node;

namespace {

using Calls = std::vector<std::string>;

// Answers from its fields and notes each call; `refuse` makes the next
// setter fail.
class TestAnalyser : public API::TaggedRx {
public:
    // The tag type given here is the one the receive tag later reports through TypeGet.
    TestAnalyser(API::AbstractObject& parent, API::FrameTagType type) : API::TaggedRx(parent, "TestAnalyser", type) {}

    bool Initialize() override { return API::TaggedRx::Initialize(); }
    bool Finalize() override { return API::TaggedRx::Finalize(); }
    // Filter calls are not noted, so they never appear in the expected call lists.
    void FilterSet(const std::string& f) override { filter = f; }
    std::string FilterGet() const override { return filter; }

    // Notes the type and code as numbers, e.g. "SetTagFormat 0,1" for TimeStamp with code 1. A
    // refusal throws inside set() before the assignment, so the stored format stays as it was.
    void SetTagFormat(const packet::TagFormat& f) override {
        set("SetTagFormat " + std::to_string(f.type) + "," + std::to_string(f.format));
        format = f;
    }
    // Noted as length then alignment, e.g. "SetTagMetrics 8,1" for the starting values.
    void SetTagMetrics(const packet::TagMetrics& m) override {
        set("SetTagMetrics " + std::to_string(m.length) + "," + std::to_string(m.alignment));
        metrics = m;
    }
    void SetTagPosition(unsigned int p) override {
        set("SetTagPosition " + std::to_string(p));
        position = p;
    }
    // The default setters only note the call and may refuse. They leave format, metrics and
    // position unchanged, so later reads still return the old values.
    void SetDefaultTagFormat() override { set("SetDefaultTagFormat"); }
    void SetDefaultTagMetrics() override { set("SetDefaultTagMetrics"); }
    void SetDefaultTagPosition() override { set("SetDefaultTagPosition"); }
    // The getters are const, so they note themselves through the mutable list; they never refuse.
    packet::TagFormat GetTagFormat() const override {
        calls.push_back("GetTagFormat");
        return format;
    }
    packet::TagMetrics GetTagMetrics() const override {
        calls.push_back("GetTagMetrics");
        return metrics;
    }
    unsigned int GetTagPosition() const override {
        calls.push_back("GetTagPosition");
        return position;
    }

    std::string filter;
    // Starting answers are TimeStamp with code 2, metrics 8 and 1, and position 8. Expected texts
    // below such as "SetTagMetrics 8,1" and the position 8u depend on them.
    packet::TagFormat format{packet::TimeStamp, 2};
    packet::TagMetrics metrics{8, 1};
    unsigned int position = 8;
    // Checked only by the setters, through set().
    bool refuse = false;
    mutable Calls calls;

private:
    // The call is noted before the refusal is thrown, so a refused setter still appears in calls.
    void set(const std::string& call) {
        calls.push_back(call);
        if (refuse) throw API::PrivateExceptions::BadFilter(std::string("refused"));
    }
};

// A format or metrics object of a tag that is not the receive tag, as a
// transmit tag's would be.
struct Values {
    // Stands for another tag. Formats made here have this node as parent rather than the receive
    // tag.
    Node owner{nullptr, "Owner"};
    API::ChildObject<API::FrameTagFormat> format(const packet::TagFormat& f) {
        return API::AdoptChild(new API::FrameTagFormat(&owner, f));
    }
};

// Members initialise in declaration order: the holder owns the analyser first, then the reference
// to it is taken, and the tag is fetched from the analyser last.
struct ReceiveTag : ::testing::Test {
    Node port{nullptr, "Port"};
    API::ChildObject<TestAnalyser> holder = API::AdoptChild(new TestAnalyser(port, API::FrameTagType::TimeStamp));
    TestAnalyser& analyser = *holder.Get();
    // Taking the tag here builds it on the analyser. The first test checks this costs no analyser
    // call.
    API::FrameTagRx& tag = *analyser.FrameTagGet();
    Values values;

    // Whether the tag still keeps the objects `format` and `metrics`.
    bool Keeps(const API::FrameTagFormat* format, const proxy::Proxy<API::FrameTagMetrics>& metrics) {
        // A format counts as kept while it is still one of the tag's metadata children. The
        // metrics count as kept while the proxy watching them is not empty.
        bool formatKept = false;
        for (const API::MetaData* child : tag.GetMetaDataChildren()) formatKept |= child == format;
        return formatKept && metrics;
    }
};

TEST_F(ReceiveTag, IsMadeOnceWithTheAnalysersTypeAndAsksNothingOnItsOwn) {
    EXPECT_EQ(analyser.FrameTagGet(), &tag);
    EXPECT_EQ(tag.TypeGet(), API::FrameTagType::TimeStamp);
    EXPECT_EQ(tag.ParentGet(), &analyser);
    EXPECT_EQ(&tag.GetLoadweaverTaggedRx(), &analyser);
    EXPECT_EQ(tag.GetMetaDataName(), "FrameTagRx");
    EXPECT_EQ(analyser.calls, Calls{});
}

TEST_F(ReceiveTag, EachOperationReachesTheAnalyser) {
    // Each case names one tag operation and the analyser calls it must cause. "metrics" reads
    // through MetricsGet and sets the same values back, giving GetTagMetrics then "SetTagMetrics
    // 8,1". The largest unsigned position reaches the analyser unchanged.
    const struct {
        const char* label;
        std::function<void()> call;
        Calls calls;
    } cases[] = {
        {"position", [&] { EXPECT_EQ(tag.PositionGet(), 8u); }, {"GetTagPosition"}},
        {"position set", [&] { tag.PositionSet(4294967295u); }, {"SetTagPosition 4294967295"}},
        {"position default", [&] { tag.PositionDefaultSet(); }, {"SetDefaultTagPosition"}},
        {"format default", [&] { tag.FormatDefaultSet(); }, {"SetDefaultTagFormat"}},
        {"metrics default", [&] { tag.MetricsDefaultSet(); }, {"SetDefaultTagMetrics"}},
        {"metrics", [&] { tag.MetricsSet(*tag.MetricsGet()); }, {"GetTagMetrics", "SetTagMetrics 8,1"}},
        {"format string", [&] { tag.FormatStringGet(); }, {"GetTagFormat"}},
    };
    // Both kept objects are dropped before each case, so any getter must ask the analyser again.
    // The expected lists therefore show exactly the reads each operation needs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        analyser.calls.clear();
        tag.FormatDestroy();
        tag.MetricsDestroy();
        c.call();
        EXPECT_EQ(analyser.calls, c.calls);
    }
}

TEST_F(ReceiveTag, FormatSetSendsOnlyAChangeOfTheSameType) {
    const API::FrameTagFormat* current = tag.FormatGet();
    proxy::Proxy<API::FrameTagMetrics> metrics(tag.MetricsGet());
    analyser.calls.clear();

    // The tag's own object, and an equal one: nothing sent, nothing dropped.
    tag.FormatSet(*current);
    // An equal record made under another owner counts as no change. It has the same type and code
    // as the kept TimeStamp/2, so nothing is sent.
    auto equal = values.format({packet::TimeStamp, 2});
    tag.FormatSet(*equal.Get());
    EXPECT_EQ(analyser.calls, Calls{});
    EXPECT_TRUE(Keeps(current, metrics));

    // The other type: refused, nothing sent, nothing dropped.
    auto other = values.format({packet::SequenceNumber, 1});
    // The kept format is a TimeStamp one, so a SequenceNumber format is refused before any
    // analyser call.
    try {
        tag.FormatSet(*other.Get());
        FAIL() << "nothing raised";
    } catch (const API::PrivateExceptions::InvalidArgumentException& e) {
        EXPECT_EQ(e.getInfo(), "FrameTagFormat is for different Frame Tag Type");
    }
    EXPECT_EQ(analyser.calls, Calls{});
    EXPECT_TRUE(Keeps(current, metrics));

    // A refused change keeps both objects.
    auto change = values.format({packet::TimeStamp, 1});
    // The analyser's refusal passes straight out of FormatSet and both kept objects survive. This
    // shows objects are dropped only after the analyser accepts.
    analyser.refuse = true;
    EXPECT_THROW(tag.FormatSet(*change.Get()), API::PrivateExceptions::BadFilter);
    EXPECT_TRUE(Keeps(current, metrics));

    // An accepted one drops both; the argument is untouched.
    analyser.refuse = false;
    analyser.calls.clear();
    tag.FormatSet(*change.Get());
    // Type 0 with code 1 is sent; the text checks below show code 1 is Microseconds_CRC.
    EXPECT_EQ(analyser.calls, Calls{"SetTagFormat 0,1"});
    // The emptied proxy shows the kept metrics object was deleted by the format change, not just
    // detached.
    EXPECT_FALSE(metrics);
    EXPECT_TRUE(tag.GetMetaDataChildren().empty());
    EXPECT_EQ(change.Get()->FormatStringGet(), "TimeStamp-Microseconds_CRC");
    EXPECT_EQ(tag.FormatStringGet(), "TimeStamp-Microseconds_CRC");
}

// With nothing kept, FormatSet asks the analyser for the current format to compare types. So even
// this refusal costs one GetTagFormat.
TEST_F(ReceiveTag, FormatSetReadsTheCurrentFormatFirstWhenNoneIsKept) {
    auto other = values.format({packet::SequenceNumber, 0});
    EXPECT_THROW(tag.FormatSet(*other.Get()), API::PrivateExceptions::InvalidArgumentException);
    EXPECT_EQ(analyser.calls, Calls{"GetTagFormat"});
}

TEST_F(ReceiveTag, FormatSetFromStringAlwaysSendsTheNamedFormatOfTheReportedType) {
    const struct {
        const char* text;
        packet::TagFormat reported;
        Calls calls;
    } cases[] = {
        {"timestamp-10nanoseconds", {packet::TimeStamp, 2}, {"GetTagFormat", "SetTagFormat 0,2"}},
        {"TimeStamp-Microseconds_CRC", {packet::TimeStamp, 2}, {"GetTagFormat", "SetTagFormat 0,1"}},
        // The type is the one the analyser reports, not the tag's own.
        {"SequenceNumber-0", {packet::SequenceNumber, 1}, {"GetTagFormat", "SetTagFormat 1,0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        tag.FormatDestroy();
        // The reported record decides which type's names are parsed. The third case reports
        // SequenceNumber although the tag was built for TimeStamp.
        analyser.format = c.reported;
        proxy::Proxy<API::FrameTagMetrics> metrics(tag.MetricsGet());
        analyser.calls.clear();
        // Unlike FormatSet, the named format is sent even when it equals the reported one; the
        // first case sends 0,2 over a reported 0,2.
        tag.FormatSetFromString(c.text);
        EXPECT_EQ(analyser.calls, c.calls);
        // Sending a format from text also deletes the kept metrics.
        EXPECT_FALSE(metrics);
        // The same name again is sent again.
        analyser.calls.clear();
        // The previous call dropped the kept format, so the repeat again begins with GetTagFormat
        // before sending.
        tag.FormatSetFromString(c.text);
        EXPECT_EQ(analyser.calls, c.calls);
    }
}

TEST_F(ReceiveTag, AFormatNameOfTheOtherTypeRaisesTheParseErrorAndSendsNothing) {
    // This read keeps the TimeStamp format, so the parse below uses it without asking the
    // analyser. The SequenceNumber name then fails as a TimeStampFormat.
    const API::FrameTagFormat* current = tag.FormatGet();
    analyser.calls.clear();
    try {
        tag.FormatSetFromString("SequenceNumber-0_CRC");
        FAIL() << "nothing raised";
    } catch (const API::PrivateExceptions::ParseEnumException& e) {
        EXPECT_EQ(e.getInfo(), "TimeStampFormat: SequenceNumber-0_CRC");
    }
    EXPECT_EQ(analyser.calls, Calls{});
    // The parse failure leaves the same kept format object in place.
    EXPECT_EQ(tag.FormatGet(), current);
}

TEST_F(ReceiveTag, MetricsChangesDropOnlyTheMetricsAndPositionChangesNothing) {
    const API::FrameTagFormat* format = tag.FormatGet();
    const struct {
        const char* label;
        std::function<void()> call;
        bool metricsDropped;
    } cases[] = {
        {"metrics", [&] { tag.MetricsSet(*tag.MetricsGet()); }, true},
        {"metrics default", [&] { tag.MetricsDefaultSet(); }, true},
        {"position", [&] { tag.PositionSet(12); }, false},
        {"position default", [&] { tag.PositionDefaultSet(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        proxy::Proxy<API::FrameTagMetrics> metrics(tag.MetricsGet());
        c.call();
        // `!metrics` is true when the proxy has emptied. Metrics changes delete the kept metrics
        // and position changes keep them; the format object stays in every case.
        EXPECT_EQ(!metrics, c.metricsDropped);
        EXPECT_EQ(tag.FormatGet(), format);
    }
    proxy::Proxy<API::FrameTagMetrics> metrics(tag.MetricsGet());
    // A refused default leaves the kept metrics alive, matching the refused format change above.
    analyser.refuse = true;
    EXPECT_THROW(tag.MetricsDefaultSet(), API::PrivateExceptions::BadFilter);
    EXPECT_TRUE(metrics);
}

TEST_F(ReceiveTag, DefaultSetGoesFormatMetricsPosition) {
    analyser.calls.clear();
    analyser.FrameTagDefaultSet();
    // One call per part, in the order format, metrics, position.
    EXPECT_EQ(analyser.calls, (Calls{"SetDefaultTagFormat", "SetDefaultTagMetrics", "SetDefaultTagPosition"}));
}

TEST(ReceiveTagOwner, DefaultSetMakesTheTagFirstAndFinalizeReleasesIt) {
    Node port{nullptr, "Port"};
    auto holder = API::AdoptChild(new TestAnalyser(port, API::FrameTagType::SequenceNumber));
    TestAnalyser& analyser = *holder.Get();
    // The analyser has no child until the tag is first used.
    EXPECT_TRUE(analyser.GetMetaDataChildren().empty());
    // FrameTagDefaultSet builds the tag before resetting it, leaving the tag as the analyser's
    // single child.
    analyser.FrameTagDefaultSet();
    ASSERT_EQ(analyser.GetMetaDataChildren().size(), 1u);
    proxy::Proxy<API::FrameTagRx> tag(analyser.FrameTagGet());
    EXPECT_EQ(tag->TypeGet(), API::FrameTagType::SequenceNumber);
    // Releasing the holder takes the analyser and its tag down together, as the emptied proxy
    // shows.
    holder.reset();
    EXPECT_FALSE(tag);
}

}  // namespace
