// Golden bytes of the attribute tree's wire form, and the packing rules.
// Expected bytes are written out by hand, never produced by the encoder.
#include <gtest/gtest.h>

#include <limits>
#include <typeinfo>

#include "PbMessage.pb.h"
#include "rpc/Pack.h"
#include "rpc/RemoteId.h"
#include "HexBytes.h"

using namespace Quandrel::RPC;
using golden::Hex;

namespace {

// One golden case: a label for SCOPED_TRACE, the tree to encode, and the exact bytes expected, in
// the spaced upper-case hex form that Hex() must produce for EXPECT_EQ to match.
struct Golden {
    const char* name;
    RecursiveAttribute tree;
    const char* bytes;
};

TEST(WireCodec, GoldenEncodings) {
    // Comparing rows shows the packing rules: bool packs like an int32, an int-valued RemoteId
    // list packs like an int64 list ("id list 7 8" matches "int64 7 8"), and an empty id list
    // packs like a default node. Tuples pack as lists of children, and an empty byte vector packs
    // as a single empty string.
    const Golden cases[] = {
        {"default node", RecursiveAttribute(), "08 02"},
        {"empty list", RecursiveAttribute(std::vector<RecursiveAttribute>{}), "08 01"},
        {"int32 5", Pack(5), "08 02 1A 01 05"},
        {"int32 -1", Pack(-1), "08 02 1A 0A FF FF FF FF FF FF FF FF FF 01"},
        {"int64 300", Pack(300LL), "08 03 22 02 AC 02"},
        {"int64 7 8", Pack(std::vector<long long>{7, 8}), "08 03 22 02 07 08"},
        {"double 1.5", Pack(1.5), "08 04 2A 08 00 00 00 00 00 00 F8 3F"},
        {"string abc", Pack(std::string("abc")), "08 05 32 03 61 62 63"},
        {"one empty string", Pack(std::string()), "08 05 32 00"},
        {"no strings", Pack(std::vector<std::string>{}), "08 05"},
        {"id 7 and int 1", Pack(std::make_tuple(RemoteId(7), 1)), "08 01 12 05 08 03 22 01 07 12 05 08 02 1A 01 01"},
        {"empty tuple", Pack(std::tuple<>()), "08 01"},
        {"true", Pack(true), "08 02 1A 01 01"},
        {"false", Pack(false), "08 02 1A 01 00"},
        {"empty byte list", Pack(std::vector<unsigned char>{}), "08 05 32 00"},
        {"id list 7 8", Pack(std::vector<RemoteId>{7, 8}), "08 03 22 02 07 08"},
        {"empty id list", Pack(std::vector<RemoteId>{}), "08 02"},
        {"id list a b", Pack(std::vector<RemoteId>{"a", "b"}), "08 05 32 01 61 32 01 62"},
        {"single id in a tuple", Pack(std::make_tuple(RemoteId(7))), "08 01 12 05 08 03 22 01 07"},
    };
    // Each case is checked twice: the encoder against the hand-written bytes, then a decode of
    // those bytes re-encoded, so the decoder cannot lose anything the encoder writes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(Serialize(c.tree)), c.bytes);
        // And back: the parsed tree serialises to the same bytes.
        EXPECT_EQ(Hex(Serialize(Deserialize(golden::Bytes(c.bytes)))), c.bytes);
    }
}

// The tree as the schema's own message, serialised by protobuf: what the
// encoder's bytes must equal for any tree.
void ToMessage(const RecursiveAttribute& tree, PbMessage& m) {
    // The cast works only while the attribute's kind values equal the schema enum's numbers,
    // because the type field is copied as a raw number.
    m.set_type(static_cast<PbMessage::Type>(tree.kind()));
    switch (tree.kind()) {
        case RecursiveAttribute::LIST:
            // Children are converted depth first into nested sub-messages, so the message has the
            // same shape as the tree.
            for (const auto& child : tree.elements<RecursiveAttribute>()) ToMessage(child, *m.add_list());
            break;
        case RecursiveAttribute::INT32:
            for (int v : tree.elements<int>()) m.add_int32value(v);
            break;
        case RecursiveAttribute::INT64:
            for (long long v : tree.elements<long long>()) m.add_int64value(v);
            break;
        case RecursiveAttribute::DOUBLE:
            for (double v : tree.elements<double>()) m.add_doublevalue(v);
            break;
        case RecursiveAttribute::STRING:
            for (const auto& v : tree.elements<std::string>()) m.add_stringvalue(v);
            break;
    }
}

TEST(WireCodec, EncoderWritesWhatTheSchemaSerializerWrites) {
    // A 200-byte string is longer than 127 bytes, so its length prefix needs more than one byte.
    const std::string big(200, 'x');
    std::vector<RecursiveAttribute> many;
    // Each of the 300 children is a two-element list holding an int64 (i·1000003, which passes
    // 2^28 when i reaches 268) and a two-int list that includes negative values.
    for (int i = 0; i < 300; ++i) many.push_back(Pack(std::make_tuple(i * 1000003LL, std::vector<int>{i, -i})));
    const RecursiveAttribute cases[] = {
        Pack(std::vector<int>{0, 1, 127, 128, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}),
        Pack(std::vector<long long>{0, 16383, 16384, -2, std::numeric_limits<long long>::min(),
                                    std::numeric_limits<long long>::max()}),
        Pack(std::vector<double>{0.0, -0.0, 1e300, -2.5, std::numeric_limits<double>::infinity()}),
        Pack(std::vector<std::string>{"", std::string("a\0b", 3), big}),
        RecursiveAttribute(std::vector<RecursiveAttribute>{RecursiveAttribute(), Pack(std::vector<double>{}),
                                                           RecursiveAttribute(std::vector<RecursiveAttribute>{}),
                                                           Pack(std::vector<std::string>{})}),
        // Children past 127 bytes and a body past 16,383 bytes: longer lengths.
        Pack(std::make_tuple(big, std::vector<std::string>(100, big), RecursiveAttribute(many))),
    };
    // Equality is checked on the raw byte strings, so any difference in field order, packing or
    // length encoding fails the case.
    for (std::size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(i);
        PbMessage m;
        ToMessage(cases[i], m);
        EXPECT_EQ(Serialize(cases[i]), m.SerializeAsString());
    }
}

TEST(WireCodec, ParsedNodesKeepKindsAndValues) {
    // A bare type of 2 decodes as an INT32 node with no elements. This is the same form the
    // default-constructed node encodes to in the golden table.
    RecursiveAttribute t = Deserialize(golden::Bytes("08 02"));
    EXPECT_EQ(t.kind(), RecursiveAttribute::INT32);
    EXPECT_TRUE(t.elements<int>().empty());

    // One empty string and no strings at all give different bytes and must decode to element
    // counts of 1 and 0.
    EXPECT_EQ(Deserialize(golden::Bytes("08 05 32 00")).elements<std::string>().size(), 1u);
    EXPECT_EQ(Deserialize(golden::Bytes("08 05")).elements<std::string>().size(), 0u);
    EXPECT_EQ(Extract<int>(Deserialize(golden::Bytes("08 02 1A 0A FF FF FF FF FF FF FF FF FF 01"))), -1);

    // The embedded NUL and high bytes must survive, so string payloads are handled as counted
    // bytes rather than as C strings.
    const std::string odd("a\0b\xff\xfe", 5);
    EXPECT_EQ(Extract<std::string>(Deserialize(Serialize(Pack(odd)))), odd);
}

TEST(WireCodec, RejectsInvalidMessages) {
    const char* bad[] = {
        "",                 // required type missing
        "08 00",            // type 0
        "08 06",            // type 6
        "08 01 12 02 1A 00",  // nested message without type
        "08 02 1A 05 01",   // truncated packed field
        "FF",               // garbage
    };
    for (const char* b : bad) {
        SCOPED_TRACE(b);
        // The target starts as a known INT32 {42}, so any partial write made before the decode
        // fails shows up in the check below.
        RecursiveAttribute out(std::vector<int>{42});
        try {
            Deserialize(golden::Bytes(b), out);
            // Reaching this line means a bad input was accepted.
            ADD_FAILURE() << "parsed";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Failed to deserialize message.");
        }
        EXPECT_EQ(Extract<int>(out), 42) << "target must stay untouched";
    }
}

TEST(WireCodec, AcceptsUnpackedAndForeignPayloads) {
    // INT32 carrying int64 entries: the foreign field is dropped.
    auto t = Deserialize(golden::Bytes("08 02 1A 01 05 22 01 07"));
    // The int64 field that follows the int32 payload is ignored, leaving only the single int32
    // element.
    EXPECT_EQ(t.elements<int>(), std::vector<int>{5});
    // Unpacked int32 (key 0x18), int64 (0x20) and double (0x29) elements.
    EXPECT_EQ(Deserialize(golden::Bytes("08 02 18 05 18 06")).elements<int>(), (std::vector<int>{5, 6}));
    EXPECT_EQ(Deserialize(golden::Bytes("08 03 20 07 20 08")).elements<long long>(), (std::vector<long long>{7, 8}));
    EXPECT_EQ(Deserialize(golden::Bytes("08 04 29 00 00 00 00 00 00 F8 3F")).elements<double>(), std::vector<double>{1.5});
    // Unknown field numbers are skipped.
    EXPECT_EQ(Deserialize(golden::Bytes("08 02 38 01 1A 01 05")).elements<int>(), std::vector<int>{5});
}

// The tree protobuf's own parser makes of `bytes` (its message taken apart
// node by node, each kind's payload only); false where it refuses them.
bool ParsedBySchema(const PbMessage& m, RecursiveAttribute& out) {
    // This is the inverse of ToMessage. It copies only the repeated field that matches the node's
    // type, so foreign fields are dropped the same way the decoder drops them.
    switch (m.type()) {
        case PbMessage::LIST: {
            std::vector<RecursiveAttribute> children(static_cast<std::size_t>(m.list_size()));
            // The children's results are ignored; this overload returns true on every path, so
            // refusal comes only from the string overload below.
            for (int i = 0; i < m.list_size(); ++i) ParsedBySchema(m.list(i), children[static_cast<std::size_t>(i)]);
            out = RecursiveAttribute(std::move(children));
            break;
        }
        case PbMessage::INT32:
            out = RecursiveAttribute(std::vector<int>(m.int32value().begin(), m.int32value().end()));
            break;
        case PbMessage::INT64:
            out = RecursiveAttribute(std::vector<long long>(m.int64value().begin(), m.int64value().end()));
            break;
        case PbMessage::DOUBLE:
            out = RecursiveAttribute(std::vector<double>(m.doublevalue().begin(), m.doublevalue().end()));
            break;
        case PbMessage::STRING:
            out = RecursiveAttribute(std::vector<std::string>(m.stringvalue().begin(), m.stringvalue().end()));
            break;
    }
    return true;
}
bool ParsedBySchema(const std::string& bytes, RecursiveAttribute& out) {
    PbMessage m;
    // ParsePartialFromString accepts a message that lacks its required type; IsInitialized then
    // refuses it, and the same check applies to nested children. Because of short-circuiting, out
    // is written only when both checks pass.
    return m.ParsePartialFromString(bytes) && m.IsInitialized() && ParsedBySchema(m, out);
}

// Whatever form the bytes take (the encoders' own, which the decoder reads
// directly, or any other, which it leaves to protobuf), the tree it gives,
// or its refusal, is protobuf's.
TEST(WireCodec, DecodesEveryFormAsTheSchemaParserDoes) {
    std::string frame(1514, '\0');
    // The byte values (i·7, truncated to char) cycle through every value, including NUL and high
    // bytes.
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<char>(i * 7);
    const char* forms[] = {
        // The encoders' form.
        "08 02", "08 02 1A 00", "08 05 32 00 32 02 61 62", "08 04 2A 00",
        "08 03 22 0B 00 FF FF FF FF FF FF FF FF 7F 01",  // int64 maximum
        "08 03 22 0A 80 80 80 80 80 80 80 80 80 01",     // int64 minimum
        "08 02 1A 05 FF FF FF FF 0F",                    // a 5-byte int32 -1, cut to 32 bits
        "08 02 1A 06 80 80 80 80 80 01",                 // 2^35: cut to 0
        "08 01 12 02 08 01 12 04 08 05 32 00 12 07 08 04 2A 08 00 00 00 00 00 00 F8 3F",
        // Other forms: protobuf decides.
        "08 03 22 0A FF FF FF FF FF FF FF FF FF 7F",  // a tenth byte past 1
        "08 03 22 0B FF FF FF FF FF FF FF FF FF FF 01",  // eleven bytes
        "08 02 1A 01 05 1A 01 06",                    // an array in two fields
        "1A 01 05 08 02",                             // the type last
        "08 02 08 03 22 01 07",                       // the type twice
        "08 82 00",                                   // the type in two bytes
        "08 05 1A 01 05 32 01 61",                    // a foreign field first
        "08 04 2A 07 00 00 00 00 00 00 F8",           // doubles cut short
        "08 04 29 00 00 00 00 00 00 F8 3F",           // an unpacked double
        "08 01 12 00",                                // a child without its type
        "08 01 12 05 08 02 1A 01",                    // a child longer than the message
        "08 01 12 01 08 02",                          // a child shorter than its message
        "08 05 32 05 61",                             // a string longer than the message
        "08 01 3A 00",                                // an unknown length-delimited field
        "08 07", "08 00", "", "08",
    };
    std::vector<std::string> inputs;
    for (const char* form : forms) inputs.push_back(golden::Bytes(form));
    // Three 1514-byte strings make a body of several kilobytes, so the node lengths here need
    // multi-byte prefixes.
    inputs.push_back(Serialize(Pack(std::make_tuple(1700000000000000000LL,
                                                    std::vector<std::string>(3, frame)))));
    // Nesting around the decoder's own depth, and far past protobuf's limit.
    for (int depth : {30, 31, 32, 33, 34, 99, 100, 101, 150}) {
        RecursiveAttribute tree = Pack(5);
        // Each pass wraps the previous tree as the only child of a new list, so depth passes give
        // depth + 1 levels with the int at the bottom.
        for (int i = 0; i < depth; ++i) tree = RecursiveAttribute(std::vector<RecursiveAttribute>{tree});
        inputs.push_back(Serialize(tree));
    }
    for (const std::string& bytes : inputs) {
        // Only the first 40 input bytes are traced, to keep the long inputs readable.
        SCOPED_TRACE(Hex(bytes.substr(0, 40)) + (bytes.size() > 40 ? " ..." : ""));
        RecursiveAttribute expected;
        // expected is filled in only when protobuf accepts the bytes.
        const bool accepted = ParsedBySchema(bytes, expected);
        RecursiveAttribute got(std::vector<int>{42});
        try {
            Deserialize(bytes, got);
            ASSERT_TRUE(accepted) << "accepted what protobuf refuses";
            // Both trees are compared in their serialised form, which checks kinds, values and
            // structure in a single comparison.
            EXPECT_EQ(Hex(Serialize(got)), Hex(Serialize(expected)));
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(accepted) << "refused what protobuf accepts: " << e.what();
            // On refusal the target must still hold the 42 it started with.
            EXPECT_EQ(Extract<int>(got), 42);
        }
    }
}

TEST(WireCodec, NestedTreesRoundTrip) {
    auto tree = Pack(std::make_tuple(std::string("Stream.SetNumberOfFrames"),
                                     std::make_tuple(RemoteId(12), std::vector<std::string>{"x", ""},
                                                     std::make_tuple(1.25, std::vector<long long>{}))));
    // The tree nests three levels deep and includes an empty int64 list, which must come back as
    // an empty list.
    auto back = Deserialize(Serialize(tree));
    std::tuple<std::string, std::tuple<RemoteId, std::vector<std::string>, std::tuple<double, std::vector<long long>>>> v;
    Unpack(back, v);
    EXPECT_EQ(std::get<0>(v), "Stream.SetNumberOfFrames");
    EXPECT_EQ(std::get<0>(std::get<1>(v)), RemoteId(12));
    EXPECT_EQ(std::get<1>(std::get<1>(v)), (std::vector<std::string>{"x", ""}));
    EXPECT_EQ(std::get<0>(std::get<2>(std::get<1>(v))), 1.25);
}

TEST(WireCodec, DeepTreesFailCleanly) {
    // A hostile peer nests lists far deeper than any reply; parsing must fail
    // with the decode error instead of exhausting the stack.
    std::string bytes("\x08\x01", 2);
    // The bytes are built from the inside out. Each pass prefixes a new list node's type bytes,
    // its child key and the current length as a base-128 varint. For example, n = 300 is written
    // as 0xAC ((300 & 0x7F) | 0x80) followed by 0x02.
    for (int depth = 0; depth < 3000; ++depth) {
        std::string length;
        for (std::size_t n = bytes.size(); ; n >>= 7) {
            if (n < 0x80) { length.push_back(static_cast<char>(n)); break; }
            length.push_back(static_cast<char>((n & 0x7F) | 0x80));
        }
        bytes = std::string("\x08\x01\x12", 3) + length + bytes;
    }
    // After 3000 wrappings the decoder must report its usual runtime_error instead of recursing
    // all the way down.
    EXPECT_THROW(Deserialize(bytes), std::runtime_error);
}

// Green is given the value 100 so that a packed int 100 in ByteListsAndEnums reads back as Green.
enum class Colour { Red = 0, Green = 100 };

struct Record {
    int a = 0;
    long long b = 0;
    std::string c;
    bool d = false;
    // The packing tests expect a Record to be packed and read as these four members, in this
    // order.
    auto tie() { return std::tie(a, b, c, d); }
};

TEST(Packing, ScalarReadErrors) {
    // Any non-zero int32 reads as true, including 2 and -1.
    EXPECT_TRUE(Extract<bool>(Pack(std::vector<int>{2})));
    EXPECT_TRUE(Extract<bool>(Pack(std::vector<int>{-1})));
    // There is no conversion between kinds: int32, int64 and string nodes each read only as their
    // own type, and a mismatch throws bad_cast.
    EXPECT_THROW(Extract<int>(Pack(5LL)), std::bad_cast);
    EXPECT_THROW(Extract<long long>(Pack(5)), std::bad_cast);
    EXPECT_THROW(Extract<long long>(Pack(std::string("5"))), std::bad_cast);
    // A scalar read needs a first element, so an empty list throws out_of_range, while reading the
    // whole vector simply gives an empty vector.
    EXPECT_THROW(Extract<int>(Pack(std::vector<int>{})), std::out_of_range);
    EXPECT_TRUE(Extract<std::vector<int>>(Pack(std::vector<int>{})).empty());
    // A scalar read takes the first element and ignores the rest.
    EXPECT_EQ(Extract<int>(Pack(std::vector<int>{3, 4})), 3);

    RecursiveAttribute moved = Pack(1);
    // The move leaves moved empty, and reading from it throws the message checked below.
    RecursiveAttribute taker = std::move(moved);
    try {
        Extract<int>(moved);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Tried to read from empty RecursiveAttribute.");
    }
}

TEST(Packing, ByteListsAndEnums) {
    auto bytes = Extract<std::vector<unsigned char>>(Pack(std::vector<unsigned char>{}));
    EXPECT_TRUE(bytes.empty());
    // A byte vector is read from the first string only, so "b" is dropped.
    EXPECT_EQ(Extract<std::vector<unsigned char>>(Pack(std::vector<std::string>{"a", "b"})),
              (std::vector<unsigned char>{'a'}));
    EXPECT_EQ(Extract<Colour>(Pack(Colour::Green)), Colour::Green);
    // Any int converts to the enum, even one with no named value.
    EXPECT_EQ(static_cast<int>(Extract<Colour>(Pack(7))), 7);  // no range check
    std::vector<Colour> colours{Colour::Red};
    // Unpacking into an existing vector appends to it, so the Red already present is kept ahead of
    // the two new values.
    Unpack(Pack(std::vector<int>{100, 0}), colours);  // appends
    EXPECT_EQ(colours, (std::vector<Colour>{Colour::Red, Colour::Green, Colour::Red}));
}

TEST(Packing, TuplesAndRecords) {
    std::tuple<int, int> two{9, 9};
    // A two-member tuple read from a one-element list fills member 0 and then throws when it
    // reaches member 1.
    EXPECT_THROW(Unpack(Pack(std::make_tuple(1)), two), std::out_of_range);
    EXPECT_EQ(std::get<0>(two), 1) << "member 0 is written before the failure";
    // A scalar INT32 node is not a list, so unpacking a tuple from it throws bad_cast.
    EXPECT_THROW(Unpack(Pack(1), two), std::bad_cast);

    Record r;
    r.a = 5;
    r.c = "keep";
    // Unlike a tuple, a Record that gets too short a list throws before writing any member.
    EXPECT_THROW(Unpack(Pack(std::make_tuple(1, 2LL)), r), std::out_of_range);
    EXPECT_EQ(r.a, 5);
    EXPECT_EQ(r.c, "keep") << "a short record list writes nothing";

    Record full;
    full.a = 1, full.b = -2, full.c = "x", full.d = true;
    std::vector<Record> records{full, full};
    // A vector of Records packs each record as a list of its members and reads them back in the
    // same order.
    auto back = Extract<std::vector<Record>>(Pack(records));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].b, -2);
    EXPECT_TRUE(back[1].d);
    // Extra members are ignored.
    Record extra = Extract<Record>(Pack(std::make_tuple(1, 2LL, std::string("s"), true, 99)));
    EXPECT_EQ(extra.c, "s");

    std::pair<int, std::string> p;
    // A pair unpacks like a two-member tuple.
    Unpack(Pack(std::make_tuple(4, std::string("four"))), p);
    EXPECT_EQ(p.second, "four");
}

TEST(Packing, ChildrenAreSharedNotCopied) {
    RecursiveAttribute child = Pack(std::vector<long long>(1000, 1));
    RecursiveAttribute list(std::vector<RecursiveAttribute>{child});
    // A list holds the same node as the child it was built from, so building it copies no int64s;
    // node() identity shows this.
    EXPECT_EQ(list.elements<RecursiveAttribute>()[0].node(), child.node());
    // Extracting a RecursiveAttribute from a node returns that node itself rather than a copy of
    // it.
    RecursiveAttribute copy = Extract<RecursiveAttribute>(list);
    EXPECT_EQ(copy.node(), list.node());
}

TEST(RemoteIdentifiers, TextOrderAndEquality) {
    EXPECT_EQ(RemoteId(7).toString(), "7");
    EXPECT_EQ(RemoteId(-1).toString(), "-1");
    EXPECT_EQ(RemoteId(std::string()).toString(), "");
    EXPECT_EQ(RemoteId().toString(), "RemoteId()");
    EXPECT_LT(RemoteId(-5), RemoteId(3));
    // A string id and an integer id never compare equal, even when the text matches; here the
    // string "7" orders before the integer 7.
    EXPECT_LT(RemoteId("7"), RemoteId(7));
    EXPECT_NE(RemoteId("7"), RemoteId(7));
    // Strings compare byte by byte: 'B' is below 'a', a prefix sorts first, and bytes are treated
    // as unsigned.
    EXPECT_LT(RemoteId("B"), RemoteId("a"));
    EXPECT_LT(RemoteId("b"), RemoteId("ba"));
    EXPECT_LT(RemoteId("\x7f"), RemoteId("\x80"));  // bytes compare unsigned
    // The empty id sorts below both the smallest integer and the empty string, and equals only
    // another empty id.
    EXPECT_LT(RemoteId(), RemoteId(std::numeric_limits<long long>::min()));
    EXPECT_LT(RemoteId(), RemoteId(std::string()));
    EXPECT_FALSE(RemoteId() < RemoteId());
    EXPECT_EQ(RemoteId(), RemoteId());
    EXPECT_NE(RemoteId(), RemoteId(0));
    // The accessors throw bad_cast when called for the other kind, and the empty id reports
    // neither kind.
    EXPECT_THROW(RemoteId("a").asInt64(), std::bad_cast);
    EXPECT_THROW(RemoteId(1).asString(), std::bad_cast);
    EXPECT_TRUE(RemoteId(1).isInt64());
    EXPECT_FALSE(RemoteId().isInt64());
    EXPECT_FALSE(RemoteId().isString());
}

TEST(RemoteIdentifiers, PackingAndReading) {
    // A RemoteId list can hold only one kind; mixing kinds throws bad_cast whichever kind comes
    // first.
    EXPECT_THROW(Pack(std::vector<RemoteId>{7, "a"}), std::bad_cast);
    EXPECT_THROW(Pack(std::vector<RemoteId>{"a", 7}), std::bad_cast);

    RemoteId id;
    // Only INT64 and STRING nodes set an id. An INT32 node is skipped without error, and an empty
    // INT64 list throws and leaves the previous value in place.
    Unpack(Pack(5), id);
    EXPECT_TRUE(id.empty()) << "an INT32 node leaves the id as it was";
    Unpack(Pack(9LL), id);
    EXPECT_EQ(id, RemoteId(9));
    Unpack(Pack(std::string("s")), id);
    EXPECT_EQ(id, RemoteId("s"));
    EXPECT_THROW(Unpack(Pack(std::vector<long long>{}), id), std::out_of_range);
    EXPECT_EQ(id, RemoteId("s"));

    std::vector<RemoteId> ids;
    // Strings append as string ids. A DOUBLE node then appends nothing and does not throw.
    Unpack(Pack(std::vector<std::string>{"x", "y"}), ids);
    EXPECT_EQ(ids, (std::vector<RemoteId>{"x", "y"}));
    Unpack(Pack(1.0), ids);
    EXPECT_EQ(ids.size(), 2u);
}

}  // namespace
