// Capabilities as scripts read them: the capability made from a record of
// its owner's list, its value object with the three kinds of value, their
// description attributes, and their release by the owner.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "api/testing/TestObjects.h"
#include "api/server/Capability.h"
#include "api/server/CapabilityValue.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ChildList.h"
#include "communication/Capabilities.h"

namespace {

namespace C = Quandrel::Communication;
using API::CapabilityValue;

// An owner that holds its records and capabilities as ports and Roamlets do.
struct Owner {
    // Parent of every capability that Add creates; its description is the root of the tree checked
    // in SitsBelowItsOwnerWithItsValueBelowIt.
    TestObjects::Node node{nullptr, "Owner"};
    C::CapabilityList records;
    API::ChildList<API::Capability> capabilities;

    // Creates through the holder so that ReleaseAll later finalizes and deletes the capability;
    // works for a record of any value type.
    template <class T>
    API::Capability* Add(const C::Capability<T>& record) {
        return capabilities.Create(&node, record);
    }
    // Releases the capabilities in the destructor body, so it happens before any member, node
    // included, is destroyed.
    ~Owner() { capabilities.ReleaseAll(); }
};

// Reads an attribute through its registered getter; at() throws std::out_of_range for a name never
// registered, which fails the test.
std::string Attribute(const API::MetaData& object, const std::string& name) {
    return object.GetAttributeGetters().at(name)();
}

// The BadCastException of a getter: information, names and message.
void ExpectBadCast(const std::function<void()>& get, const std::string& info) {
    // If get returns normally the test fails; an exception of another type escapes to gtest and is
    // reported there.
    try {
        get();
        ADD_FAILURE() << "no error for: " << info;
    } catch (const API::PrivateExceptions::BadCastException& e) {
        EXPECT_EQ(e.getInfo(), info);
        EXPECT_EQ(e.getPublicName(), "TechnicalError");
        EXPECT_EQ(e.GetCode(), "BadCastException");
        EXPECT_EQ(e.GetServer(), "localhost");
        EXPECT_EQ(e.getMessage(), "BadCastException: " + info);
    }
}

// The exact info texts of the three refusals; each is also the message after the
// "BadCastException: " prefix.
const char kNotBoolean[] = "Capability value is not a boolean!";
const char kNotString[] = "Capability value is not a string!";
const char kNotInteger[] = "Capability value is not representable as an integer!";

// One kind of value: how to build its capability, the expected type and the texts of its two
// attributes, and checks on the typed getters.
struct ValueCase {
    std::string label;
    std::function<API::Capability*(Owner&)> make;
    CapabilityValue::Type type;
    std::string valueText;
    std::string typeText;
    std::function<void(const CapabilityValue&)> check;
};

TEST(CapabilityValue, EachKindAnswersItsOwnGetterAndRefusesTheOthers) {
    // A boolean also answers IntegerGet as 1 or 0 but refuses StringGet; integers and texts refuse
    // the getters of the other kinds.
    const std::vector<ValueCase> cases = {
        {"boolean true", [](Owner& o) { return o.Add(C::Capability<bool>(C::CapabilityType::IPv6, true, "2.0.0")); },
         CapabilityValue::Type::BOOLEAN, "yes", "Boolean",
         [](const CapabilityValue& v) {
             EXPECT_TRUE(v.BooleanGet());
             EXPECT_EQ(v.IntegerGet(), 1);
             ExpectBadCast([&] { v.StringGet(); }, kNotString);
         }},
        {"boolean false", [](Owner& o) { return o.Add(C::Capability<bool>(C::CapabilityType::IPv4, false, "")); },
         CapabilityValue::Type::BOOLEAN, "no", "Boolean",
         [](const CapabilityValue& v) {
             EXPECT_FALSE(v.BooleanGet());
             EXPECT_EQ(v.IntegerGet(), 0);
         }},
        {"integer -5",
         [](Owner& o) { return o.Add(C::Capability<long long>(C::CapabilityType::VlanStacking, -5, "2.0.0")); },
         CapabilityValue::Type::INTEGER, "-5", "Integer",
         [](const CapabilityValue& v) {
             EXPECT_EQ(v.IntegerGet(), -5);
             ExpectBadCast([&] { v.BooleanGet(); }, kNotBoolean);
             ExpectBadCast([&] { v.StringGet(); }, kNotString);
         }},
        {"integer extremes",
         [](Owner& o) {
             // The smallest long long, written as -9223372036854775807 - 1 because the literal
             // 9223372036854775808 does not fit; its Value text must keep all nineteen digits.
             return o.Add(C::Capability<long long>(C::CapabilityType::VlanStacking, -9223372036854775807LL - 1, ""));
         },
         CapabilityValue::Type::INTEGER, "-9223372036854775808", "Integer",
         [](const CapabilityValue& v) { EXPECT_EQ(v.IntegerGet(), -9223372036854775807LL - 1); }},
        {"empty text",
         [](Owner& o) { return o.Add(C::Capability<std::string>(static_cast<C::CapabilityType>(7), "", "")); },
         CapabilityValue::Type::STRING, "", "String",
         [](const CapabilityValue& v) {
             EXPECT_EQ(v.StringGet(), "");
             ExpectBadCast([&] { v.IntegerGet(); }, kNotInteger);
             ExpectBadCast([&] { v.BooleanGet(); }, kNotBoolean);
         }},
        {"text with a NUL",
         [](Owner& o) {
             // The three bytes 'a', NUL, 'b' must survive whole through both StringGet and the
             // Value attribute, so no step may treat the text as a C string.
             return o.Add(C::Capability<std::string>(C::CapabilityType::Unknown, std::string("a\0b", 3), ""));
         },
         CapabilityValue::Type::STRING, std::string("a\0b", 3), "String",
         [](const CapabilityValue& v) { EXPECT_EQ(v.StringGet(), std::string("a\0b", 3)); }},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh owner per case, so each capability is released at the end of its own iteration.
        Owner owner;
        const CapabilityValue* value = c.make(owner)->ValueGet();
        // ASSERT_NE returns from the whole test, so a null value also skips the remaining cases.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->TypeGet(), c.type);
        EXPECT_EQ(Attribute(*value, "Value"), c.valueText);
        EXPECT_EQ(Attribute(*value, "Type"), c.typeText);
        c.check(*value);
    }
}

TEST(CapabilityValue, TypeTextsAndTheTextOfAnUnknownType) {
    struct Case {
        int type;
        std::string text;
    };
    // Values outside the three enumerators, such as 7 and -1, print a fallback text that carries
    // the number.
    for (const Case& c : std::vector<Case>{{0, "Boolean"},
                                           {1, "Integer"},
                                           {2, "String"},
                                           {7, "Unknown capability value type 7"},
                                           {-1, "Unknown capability value type -1"}}) {
        std::ostringstream os;
        // The operator must return the stream it was given, so outputs can be chained.
        EXPECT_EQ(&(os << static_cast<CapabilityValue::Type>(c.type)), &os);
        EXPECT_EQ(os.str(), c.text);
    }
}

TEST(Capability, NameDescriptionAndVersionComeFromTheRecord) {
    Owner owner;
    // A record a server sent, with its own description.
    using Node = Quandrel::RPC::RecursiveAttribute;
    using Nodes = std::vector<Node>;
    using Texts = std::vector<std::string>;
    std::vector<C::Capability<bool>> received;
    // Unpacks one received entry of four fields; the checks below show that the name follows the
    // first field and the description and version come from the two text fields.
    Quandrel::RPC::Unpack(
        Node(Nodes{Node(Nodes{Node(std::vector<int>{2}), Node(std::vector<int>{1}), Node(Texts{"v6 from the server"}),
                              Node(Texts{"2.4.1"})})}),
        received);
    ASSERT_EQ(received.size(), 1u);
    const API::Capability* fromServer = owner.Add(received[0]);
    EXPECT_EQ(fromServer->NameGet(), "IPv6");
    // The description sent with the record is used, not a table text for the type.
    EXPECT_EQ(fromServer->CapabilityDescriptionGet(), "v6 from the server");
    EXPECT_EQ(fromServer->VersionAddedGet(), "2.4.1");
    EXPECT_EQ(Attribute(*fromServer, "Name"), "IPv6");
    EXPECT_EQ(Attribute(*fromServer, "Description"), "v6 from the server");
    EXPECT_EQ(Attribute(*fromServer, "Version Added"), "2.4.1");

    // A record made locally for a type the table does not list.
    const C::Capability<long long> local(static_cast<C::CapabilityType>(999), 3, "2.21.0");
    const API::Capability* unlisted = owner.Add(local);
    EXPECT_EQ(unlisted->NameGet(), "UNKNOWN");
    EXPECT_EQ(unlisted->CapabilityDescriptionGet(), "Unknown capability");
    EXPECT_EQ(unlisted->VersionAddedGet(), "2.21.0");
}

TEST(Capability, SitsBelowItsOwnerWithItsValueBelowIt) {
    Owner owner;
    const C::Capability<bool> record(C::CapabilityType::PacketDump, true, "2.9.0");
    API::Capability* capability = owner.Add(record);
    EXPECT_EQ(capability->GetMetaDataName(), "Capability");
    EXPECT_EQ(capability->ParentGet(), &owner.node);
    EXPECT_EQ(capability->ValueGet()->GetMetaDataName(), "Capability.Value");
    EXPECT_EQ(capability->ValueGet()->ParentGet(), capability);
    // Attributes print in name order, and the value object follows as a nested block after its
    // parent's attributes, indented two more spaces per level.
    EXPECT_EQ(owner.node.DescriptionGet(),
              "Owner: {\n"
              "  Capability: {\n"
              "    Description: True when bidirectional capturing on the interface is supported\n"
              "    Name: PacketDump\n"
              "    Version Added: 2.9.0\n"
              "    Capability.Value: {\n"
              "      Type: Boolean\n"
              "      Value: yes\n"
              "    }\n"
              "  }\n"
              "}\n");
}

TEST(Capability, ReleaseByTheOwnerFinalizesAndDeletesCapabilityAndValue) {
    Owner owner;
    const C::Capability<std::string> record(C::CapabilityType::Unknown, "x", "");
    API::Capability* capability = owner.Add(record);
    // The proxies turn false once their object is deleted, which lets the test observe deletion
    // without touching freed memory.
    proxy::Proxy<API::Capability> watchCapability(capability);
    proxy::Proxy<CapabilityValue> watchValue(capability->ValueGet());

    // Finalize alone deletes the value object but leaves the capability alive, with no description
    // children.
    capability->Finalize();
    EXPECT_FALSE(watchValue) << "Finalize releases the value object";
    EXPECT_TRUE(watchCapability);
    EXPECT_TRUE(capability->GetMetaDataChildren().empty());

    owner.capabilities.ReleaseAll();  // the holder runs Finalize again, then deletes
    EXPECT_FALSE(watchCapability);
    EXPECT_TRUE(owner.node.GetMetaDataChildren().empty());
}

TEST(Capability, FinalizedCapabilityRefusesItsGettersWithItsClassText) {
    Owner owner;
    const C::Capability<bool> record(C::CapabilityType::PacketDump, true, "2.9.0");
    API::Capability* capability = owner.Add(record);
    // After Finalize, every getter, ValueGet included, throws std::runtime_error with the same
    // text prefixed by the class name.
    capability->Finalize();
    const std::function<void()> uses[] = {
        [&] { capability->NameGet(); },
        [&] { capability->CapabilityDescriptionGet(); },
        [&] { capability->VersionAddedGet(); },
        [&] { capability->ValueGet(); },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "used after Finalize";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Capability: the capability has been finalized.");
        }
    }
}

TEST(Capability, DestroyedWithoutFinalizeStillReleasesItsValue) {
    TestObjects::Node parent(nullptr, "Owner");
    const C::Capability<long long> record(C::CapabilityType::VlanStacking, 2, "2.0.0");
    // Made by hand, with no holder, so that deleting it shows that the destructor alone releases
    // the value.
    auto* capability = new API::Capability(&parent, record);
    proxy::Proxy<CapabilityValue> watchValue(capability->ValueGet());
    proxy::Proxy<API::Capability> watchCapability(capability);
    delete capability;
    EXPECT_FALSE(watchValue);
    EXPECT_FALSE(watchCapability);
    // Deletion also removes the capability from its parent's description children.
    EXPECT_TRUE(parent.GetMetaDataChildren().empty());
}

}  // namespace
