// Frame-tag records and the argument lists of the tag commands.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Nodes.h"
#include "communication/PacketTagSupport.h"
#include "rpc/RemoteId.h"

using namespace nodes;
using Quandrel::RPC::RemoteId;

namespace {

// A format packs as a two-element list, tag type then format number. SequenceNumber is 1 on the
// wire, and so is SequenceNumber_0_CRC.
TEST(TagFormat, PacksTypeThenFormatAndReadsBack) {
    const packet::TagFormat f(packet::SequenceNumber, packet::TagFormat::SequenceNumber_0_CRC);
    EXPECT_EQ(Show(packet::Pack(f)), "LIST[INT32[1],INT32[1]]");
    // A raw format number, here 2, passes through unchecked.
    EXPECT_EQ(Show(packet::Pack(packet::TagFormat(packet::SequenceNumber, 2))), "LIST[INT32[1],INT32[2]]");
    packet::TagFormat back;
    // Reading [1, 2] sets both members.
    packet::Unpack(List({I32({1}), I32({2})}), back);
    EXPECT_EQ(back, packet::TagFormat(packet::SequenceNumber, 2));
}

// Types 2 and -1 name no tag type. Packing throws std::logic_error with "Invalid tag format",
// whether alone or inside a command's argument tuple, while reading ignores them.
TEST(TagFormat, AnUnknownTypeIsNeverSentAndIgnoredWhenRead) {
    for (int type : {2, -1}) {
        SCOPED_TRACE(type);
        try {
            // static_cast yields an enum value that no enumerator names.
            packet::Pack(packet::TagFormat(static_cast<packet::TagType>(type), 0));
            FAIL() << "packed";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Invalid tag format");
        }
        EXPECT_THROW(Quandrel::RPC::Pack(std::make_tuple(RemoteId(1), packet::TagFormat(static_cast<packet::TagType>(type), 0))),
                     std::logic_error);
    }
    packet::TagFormat f(packet::TimeStamp, 1);
    // Type 5 is unknown, so the record keeps TimeStamp and format 1 instead of taking 7.
    packet::Unpack(List({I32({5}), I32({7})}), f);
    EXPECT_EQ(f, packet::TagFormat(packet::TimeStamp, 1));
}

// A one-element node throws std::out_of_range before any member changes. The interface descriptor,
// by contrast, keeps members read before its gap.
TEST(TagRecords, ShortNodesFailAndLeaveTheTargetUnchanged) {
    packet::TagFormat f(packet::SequenceNumber, 1);
    EXPECT_THROW(packet::Unpack(List({I32({0})}), f), std::out_of_range);
    EXPECT_EQ(f, packet::TagFormat(packet::SequenceNumber, 1));

    packet::TagMetrics m(8, 2);
    EXPECT_THROW(packet::Unpack(List({I32({16})}), m), std::out_of_range);
    EXPECT_EQ(m, packet::TagMetrics(8, 2));
    // A full node replaces both members, length first.
    packet::Unpack(List({I32({16}), I32({4})}), m);
    EXPECT_EQ(m, packet::TagMetrics(16, 4));
}

// Each command's arguments pack as one list with the target id first. TimeStamp goes out as
// INT32[0], true as INT32[1], a TagFormat as a nested list, and a text id as STRING.
TEST(TagCommands, ArgumentListsStartWithTheTargetIdentifier) {
    using Quandrel::RPC::Pack;
    struct Case {
        const char* name;
        std::string packed, expected;
    };
    const Case cases[] = {
        {"tag type", Show(Pack(std::make_tuple(RemoteId(7), packet::SequenceNumber))), "LIST[INT64[7],INT32[1]]"},
        {"enable", Show(Pack(std::make_tuple(RemoteId(7), packet::TimeStamp, true))),
         "LIST[INT64[7],INT32[0],INT32[1]]"},
        {"position", Show(Pack(std::make_tuple(RemoteId(7), packet::TimeStamp, 42))),
         "LIST[INT64[7],INT32[0],INT32[42]]"},
        {"format", Show(Pack(std::make_tuple(RemoteId(7), packet::TagFormat(packet::TimeStamp, 2)))),
         "LIST[INT64[7],LIST[INT32[0],INT32[2]]]"},
        {"metrics, length first", Show(Pack(std::make_tuple(RemoteId("rx"), packet::TagMetrics(16, 4)))),
         "LIST[STRING[\"rx\"],LIST[INT32[16],INT32[4]]]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.packed, c.expected) << c.name;
}

}  // namespace

namespace {

// A reply is read into a fresh record: a format of another tag type reads as
// {0, 0}, and elements after the second are ignored.
TEST(TagRecords, RepliesReadIntoAFreshRecord) {
    struct Case {
        const char* name;
        Quandrel::RPC::RecursiveAttribute reply;
        packet::TagFormat expected;
    };
    const Case cases[] = {
        {"sequence number", List({I32({1}), I32({1})}), packet::TagFormat(packet::SequenceNumber, 1)},
        {"other tag type", List({I32({2}), I32({1})}), packet::TagFormat(packet::TimeStamp, 0)},
        {"negative tag type", List({I32({-1}), I32({2})}), packet::TagFormat(packet::TimeStamp, 0)},
        {"extra element", List({I32({0}), I32({2}), I32({9})}), packet::TagFormat(packet::TimeStamp, 2)},
    };
    // Extract builds the record itself. TimeStamp packs as 0, so the fresh {0, 0} equals
    // TagFormat(TimeStamp, 0), which is what types 2 and -1 yield.
    for (const auto& c : cases) EXPECT_EQ(Quandrel::RPC::Extract<packet::TagFormat>(c.reply), c.expected) << c.name;
    // Metrics likewise read only the first two elements, length 8 and then 1, and drop the 3.
    EXPECT_EQ(Quandrel::RPC::Extract<packet::TagMetrics>(List({I32({8}), I32({1}), I32({3})})),
              packet::TagMetrics(8, 1));
}

}  // namespace
