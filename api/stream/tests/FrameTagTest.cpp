// The frame-tag base with a test tag: the kept format and metrics objects
// (built once, dropped on request, never kept after a failed read), the tag's
// teardown, and the two value objects with their getters and descriptions.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestFrameTag.h"
#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/RemoteException.h"
#include "api/detail/TextForm.h"
#include "api/detail/ChildList.h"
#include "api/detail/Proxy.h"
#include "api/stream/FrameTagFormat.h"
#include "api/stream/FrameTagMetrics.h"
#include "api/testing/TestObjects.h"

using TestObjects::Node;
using TestTags::TestFrameTag;

namespace {

// Names of the direct metadata children, in the order the node gives them; used to see which kept
// objects currently exist.
std::vector<std::string> ChildNames(const API::MetaData& node) {
    std::vector<std::string> names;
    for (const API::MetaData* child : node.GetMetaDataChildren()) names.push_back(child->GetMetaDataName());
    return names;
}

// Runs the getter registered for attribute `name` and returns its text.
std::string Attribute(const API::MetaData& node, const std::string& name) {
    return node.GetAttributeGetters().at(name)();
}

// A tag under a parent node, held and initialised as a parent holds it.
struct TagFixture : ::testing::Test {
    // The holder adopts a fresh SequenceNumber tag under the "Frame" node. `tag` refers into the
    // holder and is valid only until the holder is reset.
    Node parent{nullptr, "Frame"};
    API::ChildObject<TestFrameTag> holder =
        API::AdoptChild(new TestFrameTag(parent, API::FrameTagType::SequenceNumber));
    TestFrameTag& tag = *holder.Get();
};

using FrameTagCache = TagFixture;

TEST_F(FrameTagCache, FormatIsReadOnceAndKeptUntilDestroyed) {
    tag.format = packet::TagFormat(packet::SequenceNumber, 1);
    API::FrameTagFormat* first = tag.FormatGet();
    EXPECT_EQ(tag.FormatGet(), first);
    EXPECT_EQ(tag.FormatStringGet(), "SequenceNumber-0_CRC");
    // FormatStringGet used the kept object, so the owner was read only once across three uses.
    EXPECT_EQ(tag.formatReads, 1);
    EXPECT_EQ(first->ParentGet(), &tag);

    // The owner's answer changed: the kept object still shows the old one.
    tag.format = packet::TagFormat(packet::SequenceNumber, 0);
    EXPECT_EQ(tag.FormatGet()->SequenceNumberFormatGet(), API::SequenceNumberFormat::SequenceNumber_0_CRC);
    EXPECT_EQ(tag.formatReads, 1);

    tag.FormatDestroy();
    EXPECT_EQ(ChildNames(tag), std::vector<std::string>{});
    // After FormatDestroy the next FormatGet reads again and builds a new object carrying code 0.
    EXPECT_EQ(tag.FormatGet()->SequenceNumberFormatGet(), API::SequenceNumberFormat::SequenceNumber_0);
    EXPECT_EQ(tag.formatReads, 2);
}

TEST_F(FrameTagCache, MetricsAreReadOnceAndKeptUntilDestroyed) {
    tag.metrics = packet::TagMetrics(8, 1);
    API::FrameTagMetrics* first = tag.MetricsGet();
    // The proxy empties when the watched object is deleted, which is how the tests tell a deletion
    // apart from a detach.
    proxy::Proxy<API::FrameTagMetrics> watch(first);
    EXPECT_EQ(tag.MetricsGet(), first);
    EXPECT_EQ(tag.metricsReads, 1);
    EXPECT_EQ(first->FrameTagGet(), &tag);
    // The const overload of FrameTagGet gives the same tag.
    EXPECT_EQ(static_cast<const API::FrameTagMetrics*>(first)->FrameTagGet(), &tag);

    tag.metrics = packet::TagMetrics(6, 2);
    tag.MetricsDestroy();
    // The new record 6,2 is only seen after the drop, through a fresh read.
    EXPECT_FALSE(watch) << "a dropped metrics object is deleted";
    EXPECT_EQ(tag.MetricsGet()->LengthGet(), 6u);
    EXPECT_EQ(tag.metricsReads, 2);
}

TEST_F(FrameTagCache, DroppingOneKeepsTheOther) {
    API::FrameTagFormat* format = tag.FormatGet();
    proxy::Proxy<API::FrameTagMetrics> metrics(tag.MetricsGet());
    // Dropping the metrics leaves the format object as the only child. The metrics proxy is
    // already empty when checked after FormatDestroy.
    tag.MetricsDestroy();
    EXPECT_EQ(tag.FormatGet(), format);
    EXPECT_EQ(ChildNames(tag), std::vector<std::string>{"FrameTagFormat"});
    tag.FormatDestroy();
    EXPECT_FALSE(metrics);
    // The format object was never read again, since it stayed kept throughout.
    EXPECT_EQ(tag.formatReads, 1);
}

TEST_F(FrameTagCache, DestroyWithNothingKeptDoesNothing) {
    tag.FormatDestroy();
    tag.MetricsDestroy();
    // With nothing kept, destroying neither reads anything nor leaves children.
    EXPECT_EQ(tag.formatReads + tag.metricsReads, 0);
    EXPECT_EQ(ChildNames(tag), std::vector<std::string>{});
}

// The test tag's reads throw std::runtime_error. The exception passes out of FormatGet,
// FormatStringGet and MetricsGet unchanged, and no half-built child remains.
TEST_F(FrameTagCache, AFailedReadKeepsNothingAndTheNextGetAsksAgain) {
    tag.failFormat = true;
    tag.failMetrics = true;
    EXPECT_THROW(tag.FormatGet(), std::runtime_error);
    EXPECT_THROW(tag.FormatStringGet(), std::runtime_error);
    EXPECT_THROW(tag.MetricsGet(), std::runtime_error);
    EXPECT_EQ(ChildNames(tag), std::vector<std::string>{});

    tag.failFormat = false;
    tag.failMetrics = false;
    tag.metrics = packet::TagMetrics(8, 1);
    // The format object's type comes from the record read, TimeStamp here, although the tag was
    // built for SequenceNumber.
    EXPECT_EQ(tag.FormatGet()->TypeGet(), API::FrameTagType::TimeStamp);
    EXPECT_EQ(tag.MetricsGet()->AlignmentGet(), 1u);
    // Three format reads: the two failed ones plus the successful one. Metrics were read twice:
    // one failure and one success.
    EXPECT_EQ(tag.formatReads, 3);
    EXPECT_EQ(tag.metricsReads, 2);
}

TEST_F(FrameTagCache, ReleasingTheTagReleasesWhatItKept) {
    tag.FormatGet();
    proxy::Proxy<API::FrameTagMetrics> metrics(tag.MetricsGet());
    EXPECT_EQ(ChildNames(tag), (std::vector<std::string>{"FrameTagFormat", "FrameTagMetrics"}));
    // Releasing the tag deletes what it kept and leaves the parent with no children.
    holder.reset();
    EXPECT_FALSE(metrics);
    EXPECT_EQ(ChildNames(parent), std::vector<std::string>{});
}

// Deleting the tag directly, with no holder finalising it, still deletes the kept objects.
TEST(FrameTagLifecycle, ATagDeletedWithoutFinalizeReleasesWhatItKept) {
    Node parent(nullptr, "Analyser");
    auto tag = std::make_unique<TestFrameTag>(parent, API::FrameTagType::TimeStamp);
    tag->FormatGet();
    proxy::Proxy<API::FrameTagMetrics> metrics(tag->MetricsGet());
    tag.reset();
    EXPECT_FALSE(metrics);
    EXPECT_EQ(ChildNames(parent), std::vector<std::string>{});
}

TEST_F(FrameTagCache, DescriptionShowsPositionThenTypeThenTheKeptObjects) {
    tag.position = std::numeric_limits<std::uint32_t>::max();
    tag.metrics = packet::TagMetrics(8, 1);
    tag.format = packet::TagFormat(packet::SequenceNumber, 1);
    // With nothing kept, only position and type are shown. The largest 32-bit position prints in
    // full as 4294967295.
    EXPECT_EQ(tag.DescriptionGet(), "TestFrameTag: {\n  Position: 4294967295\n  Type: SequenceNumber\n}\n");
    EXPECT_EQ(tag.positionReads, 1);
    tag.MetricsGet();
    tag.FormatGet();
    // Once kept, the metrics and format objects are nested with their own fields, indented two
    // more spaces.
    EXPECT_EQ(tag.DescriptionGet(),
              "TestFrameTag: {\n  Position: 4294967295\n  Type: SequenceNumber\n"
              "  FrameTagMetrics: {\n    Alignment: 1\n    Length: 8\n  }\n"
              "  FrameTagFormat: {\n    Format: SequenceNumber-0_CRC\n    Type: SequenceNumber\n  }\n}\n");
    // Each description reads the position again, two reads for two descriptions, but shows the
    // kept objects without asking the owner for format or metrics.
    EXPECT_EQ(tag.positionReads, 2);
    EXPECT_EQ(tag.formatReads + tag.metricsReads, 2) << "a description reads nothing else";
}

TEST(FrameTagLifecycle, TheTypeIsFixedAtConstruction) {
    Node parent(nullptr, "Frame");
    // Two tags under one parent keep the type each was built with.
    TestFrameTag time(parent, API::FrameTagType::TimeStamp);
    TestFrameTag sequence(parent, API::FrameTagType::SequenceNumber);
    EXPECT_EQ(time.TypeGet(), API::FrameTagType::TimeStamp);
    EXPECT_EQ(sequence.TypeGet(), API::FrameTagType::SequenceNumber);
}

// ---- The format object -----------------------------------------------------

// What each getter of a format object gives for one held record: the text of
// its answer, or the exception's information.
struct FormatCase {
    // `type` and `code` form the record. Each string is the expected outcome text of one getter.
    int type, code;
    std::string typeGet, timeStamp, sequence, formatString;
};

// Turns a getter's result into text, or into a label carrying the exception's information for the
// two expected exception kinds. Any other exception propagates and fails the test.
template <class F>
std::string Outcome(F getter) {
    try {
        return API::Detail::ToText(getter());
    } catch (const API::PrivateExceptions::BadCastException& e) {
        // what() is the class name, a colon and a space, then the information.
        EXPECT_STREQ(e.what(), ("BadCastException: " + e.getInfo()).c_str());
        return "BadCast " + e.getInfo();
    } catch (const ::RemoteException& e) {
        // Every remote failure expected here carries the code InvalidEnumException.
        EXPECT_EQ(e.GetCode(), "InvalidEnumException");
        return "InvalidEnum " + e.GetAdditionalInfo();
    }
}

TEST(FrameTagFormat, GettersJudgeTheHeldRecord) {
    const std::string tsCast = "BadCast LoadweaverPacketTagFormat::TimeStampFormat";
    const std::string snCast = "BadCast LoadweaverPacketTagFormat::SequenceNumberFormat";
    const std::string anyCast = "BadCast LoadweaverPacketTagFormat::PacketTagFormat";
    const std::string ts = "InvalidEnum packet::TagFormat::TimeStampFormat: ";
    const std::string sn = "InvalidEnum packet::TagFormat::SequenceNumberFormat: ";
    const std::string tt = "InvalidEnum packet::TagType: ";
    // Type 0 is TimeStamp with codes 0 to 2 valid; type 1 is SequenceNumber with codes 0 and 1. A
    // getter of the other type gives BadCast, and an unknown code gives InvalidEnum with the
    // number. An unknown type fails TypeGet and makes the format string a BadCast to the general
    // type.
    const FormatCase cases[] = {
        {0, 0, "0", "0", snCast, "TimeStamp-Microseconds"},
        {0, 1, "0", "1", snCast, "TimeStamp-Microseconds_CRC"},
        {0, 2, "0", "2", snCast, "TimeStamp-10Nanoseconds"},
        {0, 3, "0", ts + "3", snCast, ts + "3"},
        {0, -1, "0", ts + "-1", snCast, ts + "-1"},
        {1, 0, "1", tsCast, "0", "SequenceNumber-0"},
        {1, 1, "1", tsCast, "1", "SequenceNumber-0_CRC"},
        {1, 2, "1", tsCast, sn + "2", sn + "2"},
        {1, -5, "1", tsCast, sn + "-5", sn + "-5"},
        {2, 0, tt + "2", tsCast, snCast, anyCast},
        {-1, 1, tt + "-1", tsCast, snCast, anyCast},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE("{" + std::to_string(c.type) + ", " + std::to_string(c.code) + "}");
        const packet::TagFormat record(static_cast<packet::TagType>(c.type), c.code);
        // Built with no parent straight from the record. The record is judged only when a getter
        // runs, so construction accepts invalid records.
        const API::FrameTagFormat format(nullptr, record);
        EXPECT_EQ(format.GetPacketTagFormat(), record);
        EXPECT_EQ(Outcome([&] { return static_cast<int>(format.TypeGet()); }), c.typeGet);
        EXPECT_EQ(Outcome([&] { return static_cast<int>(format.TimeStampFormatGet()); }), c.timeStamp);
        EXPECT_EQ(Outcome([&] { return static_cast<int>(format.SequenceNumberFormatGet()); }), c.sequence);
        EXPECT_EQ(Outcome([&] { return format.FormatStringGet(); }), c.formatString);
    }
}

TEST(FrameTagFormat, ADescriptionShowsFormatThenTypeOrTheErrorOfEach) {
    API::ChildObject<API::FrameTagFormat> good =
        API::AdoptChild(new API::FrameTagFormat(nullptr, packet::TagFormat(packet::TimeStamp, 2)));
    // The Format line comes before the Type line.
    EXPECT_EQ(good.Get()->DescriptionGet(), "FrameTagFormat: {\n  Format: TimeStamp-10Nanoseconds\n  Type: TimeStamp\n}\n");

    API::ChildObject<API::FrameTagFormat> badCode =
        API::AdoptChild(new API::FrameTagFormat(nullptr, packet::TagFormat(packet::TimeStamp, 3)));
    // A getter that throws shows its caught exception in the description in place of the value,
    // and the Type line is still written.
    EXPECT_EQ(badCode.Get()->DescriptionGet(),
              "FrameTagFormat: {\n"
              "  Format: (Caught exception: localhost\tInvalidEnumException\tpacket::TagFormat::TimeStampFormat: 3)\n"
              "  Type: TimeStamp\n}\n");
}

// ---- The metrics object ----------------------------------------------------

TEST(FrameTagMetrics, KeepsBothFieldsAndReadsThemAsUnsigned) {
    Node parent(nullptr, "Frame");
    TestFrameTag tag(parent, API::FrameTagType::TimeStamp);
    API::ChildObject<API::FrameTagMetrics> holder =
        API::AdoptChild(new API::FrameTagMetrics(&tag, packet::TagMetrics(-1, 4)));
    const API::FrameTagMetrics& metrics = *holder.Get();
    // A length of -1 is stored as given and read back as the unsigned 4294967295.
    EXPECT_EQ(metrics.LengthGet(), 4294967295u);
    EXPECT_EQ(metrics.AlignmentGet(), 4u);
    EXPECT_EQ(metrics.GetPacketTagMetrics(), packet::TagMetrics(-1, 4));
    EXPECT_EQ(metrics.FrameTagGet(), &tag);
    // The attribute text shows the same unsigned reading as the getter.
    EXPECT_EQ(Attribute(metrics, "Length"), "4294967295");
}

}  // namespace
