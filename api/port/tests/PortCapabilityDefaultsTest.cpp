// The capabilities a port assumes for what its server does not list:
// version x appliance series x interface type, the merge with the server's
// records, and the process-wide appliance series set.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "api/port/PortCapabilityDefaults.h"
#include "communication/Capabilities.h"

namespace {

using API::PhysicalInterfaceType;
using Quandrel::Communication::Capability;
using Quandrel::Communication::CapabilityList;
using Quandrel::Communication::CapabilityType;

// "b<id>=<value>" per boolean record, then "i<id>=" per integer record and
// "s<id>=" per text record, in list order.
std::string Render(const CapabilityList& list) {
    std::ostringstream os;
    // A bool streams as 1 or 0 because no boolalpha is set, so a true record with id 1 renders as
    // " b1=1". Each item starts with a space, which is why every expected text below begins with
    // one.
    for (const auto& r : list.booleans()) os << " b" << static_cast<int>(r.getType()) << "=" << r.getValue();
    for (const auto& r : list.integers()) os << " i" << static_cast<int>(r.getType()) << "=" << r.getValue();
    for (const auto& r : list.strings()) os << " s" << static_cast<int>(r.getType()) << "=" << r.getValue();
    return os.str();
}

// The defaults for an empty server list, as a port builds them.
CapabilityList Defaults(const std::string& versionText, bool appliance, PhysicalInterfaceType type,
                        CapabilityList list = CapabilityList()) {
    // CapabilityServerVersion is used here, not ParseServerVersion, so a text without two dots
    // such as "2.5" reads as 2.0.0 instead of throwing. One table row relies on that.
    const API::Detail::ServerVersion version = API::Detail::CapabilityServerVersion(versionText);
    // The lambda captures the type by value. It is the only way the interface type reaches
    // DefaultVlanStacking, which calls it only when it needs the type.
    const long long stacking = API::Detail::DefaultVlanStacking(version, appliance, [type] { return type; });
    // The stacking value must be computed first because this call takes it as a number. It adds to
    // the list passed in, so a caller's server records are merged rather than replaced.
    API::Detail::AddCapabilityDefaults(list, version, appliance, stacking);
    return list;
}

// Restores the appliance series set a test changed.
class ApplianceSeriesGuard {
public:
    // Copies the set at construction, so whatever a test sets is undone when the guard leaves
    // scope, even when an ASSERT returns early.
    ApplianceSeriesGuard() : saved_(API::ApplianceSeriesGet()) {}
    ~ApplianceSeriesGuard() { API::ApplianceSeriesSet(saved_); }

private:
    std::set<std::string> saved_;
};

TEST(CapabilityDefaults, ACurrentServerOutsideTheApplianceSeriesGetsEveryDefault) {
    // Every boolean is 1 and the single integer, id 3, is 4. Ids 104 and 103 come out in that
    // order because that is the order in which the defaults are added, not numeric order.
    EXPECT_EQ(Render(Defaults("2.21.0", false, PhysicalInterfaceType::Trunk)),
              " b1=1 b2=1 b100=1 b101=1 b102=1 b104=1 b103=1 b110=1 b111=1 b130=1 b150=1 b160=1 i3=4");
}

TEST(CapabilityDefaults, VersionSeriesAndInterfaceTypeDecideTheVariableOnes) {
    const PhysicalInterfaceType other = static_cast<PhysicalInterfaceType>(7);
    const struct {
        const char* version;
        bool appliance;
        PhysicalInterfaceType type;
        // Only these five records vary; the expected text fixes all the others at 1. Read from the
        // rows: 104 is 1 from 2.20.0, 103 is 1 only outside the appliance series, 130 is 1 from
        // 2.9.0, and 150 is 1 from 2.17.99.
        const char* b104;
        const char* b103;
        const char* b130;
        const char* b150;
        // Outside the series, id 3 is 4 from 2.3.0 and 1 below it. Inside the series it is 1 below
        // 2.3.0; from 2.3.0 it follows the type: Trunk gives 2, NonTrunk 3, NonTrunkUSB 0, and the
        // cast value 4.
        const char* i3;
    } cases[] = {
        {"2.8.3", false, PhysicalInterfaceType::Trunk, "0", "1", "0", "0", "4"},
        {"2.9.0", false, PhysicalInterfaceType::Trunk, "0", "1", "1", "0", "4"},
        {"2.17.98", false, PhysicalInterfaceType::NonTrunk, "0", "1", "1", "0", "4"},
        {"2.17.99", false, PhysicalInterfaceType::NonTrunk, "0", "1", "1", "1", "4"},
        {"2.19.5", false, PhysicalInterfaceType::NonTrunkUSB, "0", "1", "1", "1", "4"},
        {"2.20.0", false, PhysicalInterfaceType::NonTrunkUSB, "1", "1", "1", "1", "4"},
        {"3.0.0", false, other, "1", "1", "1", "1", "4"},
        {"2.2.0", false, PhysicalInterfaceType::Trunk, "0", "1", "0", "0", "1"},
        {"2.3.0", false, PhysicalInterfaceType::NonTrunkUSB, "0", "1", "0", "0", "4"},
        {"1.99.0", false, PhysicalInterfaceType::Trunk, "0", "1", "0", "0", "1"},
        {"2.5", false, PhysicalInterfaceType::Trunk, "0", "1", "0", "0", "1"},  // read as 2.0.0
        {"2.10.0", true, PhysicalInterfaceType::Trunk, "0", "0", "1", "0", "2"},
        {"2.10.0", true, PhysicalInterfaceType::NonTrunk, "0", "0", "1", "0", "3"},
        {"2.10.0", true, PhysicalInterfaceType::NonTrunkUSB, "0", "0", "1", "0", "0"},
        {"2.10.0", true, other, "0", "0", "1", "0", "4"},
        {"2.3.0", true, PhysicalInterfaceType::NonTrunkUSB, "0", "0", "0", "0", "0"},
        {"2.2.5", true, PhysicalInterfaceType::Trunk, "0", "0", "0", "0", "1"},
        {"2.2.5", true, PhysicalInterfaceType::NonTrunkUSB, "0", "0", "0", "0", "1"},
        {"2.21.0", true, PhysicalInterfaceType::NonTrunk, "1", "0", "1", "1", "3"},
    };
    for (const auto& c : cases) {
        // Builds the text in the same order as the previous test, so each row states only the five
        // variable values.
        const std::string expected = std::string(" b1=1 b2=1 b100=1 b101=1 b102=1 b104=") + c.b104 + " b103=" + c.b103 +
                                     " b110=1 b111=1 b130=" + c.b130 + " b150=" + c.b150 + " b160=1 i3=" + c.i3;
        EXPECT_EQ(Render(Defaults(c.version, c.appliance, c.type)), expected)
            << c.version << (c.appliance ? " appliance" : " other series") << " interface type "
            << static_cast<int>(c.type);
    }
}

TEST(CapabilityDefaults, TheInterfaceTypeIsAskedOnlyOfACurrentAppliance) {
    const struct {
        const char* version;
        bool appliance;
        int asked;
    } cases[] = {{"2.10.0", true, 1}, {"2.2.5", true, 0}, {"2.10.0", false, 0}, {"2.2.5", false, 0}};
    for (const auto& c : cases) {
        int asked = 0;
        // Calls DefaultVlanStacking directly to count the callback's calls; its return value is
        // ignored.
        API::Detail::DefaultVlanStacking(API::Detail::ParseServerVersion(c.version), c.appliance, [&asked] {
            ++asked;
            return PhysicalInterfaceType::Trunk;
        });
        EXPECT_EQ(asked, c.asked) << c.version << (c.appliance ? " appliance" : " other series");
    }
}

TEST(CapabilityDefaults, AddedRecordsTakeTheTableDescriptionAndTheirVersionAdded) {
    const CapabilityList list = Defaults("2.21.0", false, PhysicalInterfaceType::Trunk);
    auto check = [](const Quandrel::Communication::BaseCapability& r) {
        const int id = static_cast<int>(r.getType());
        EXPECT_EQ(r.getDescription(), Quandrel::Communication::capability_description_mapping.at(r.getType())) << id;
        // These versions come from the defaults table: 2.20.0 for id 104, 2.9.0 for id 130, and
        // 2.0.0 for every other record. That includes 150, even though it only becomes 1 from
        // 2.17.99.
        EXPECT_EQ(r.getVersionAdded(), id == 104 ? "2.20.0" : id == 130 ? "2.9.0" : "2.0.0") << id;
    };
    for (const auto& r : list.booleans()) check(r);
    for (const auto& r : list.integers()) check(r);
    // at(0) is id 3 because the server list was empty, so the defaults' single integer is the only
    // one.
    EXPECT_EQ(list.integers().at(0).getDescription(),
              "Maximum number of stacked VLANs supported on this Loadweaver interface");
}

TEST(CapabilityDefaults, ServerRecordsStayAndOnlyMissingIdsOfTheSameKindAreAdded) {
    const struct {
        const char* name;
        CapabilityList server;
        // The rows show the merge rules. A listed id of the same kind is neither replaced nor
        // added again, and duplicate b1 records both stay. An id listed under another kind does
        // not count, so b3 and i1 still leave b1 and i3 to be added. An unknown id such as 170 is
        // kept. Added records follow the server's records, in the defaults' order.
        const char* expected;
    } cases[] = {
        {"boolean 1 false and text 120",
         CapabilityList({Capability<bool>(CapabilityType(1), false, "1.5.0")}, {},
                        {Capability<std::string>(CapabilityType(120), "yes", "2.4.0")}),
         " b1=0 b2=1 b100=1 b101=1 b102=1 b104=1 b103=1 b110=1 b111=1 b130=1 b150=1 b160=1 i3=4 s120=yes"},
        {"integer 3 listed", CapabilityList({}, {Capability<long long>(CapabilityType(3), 7, "2.0.0")}, {}),
         " b1=1 b2=1 b100=1 b101=1 b102=1 b104=1 b103=1 b110=1 b111=1 b130=1 b150=1 b160=1 i3=7"},
        {"id 3 as a boolean, id 1 as an integer",
         CapabilityList({Capability<bool>(CapabilityType(3), false, "2.0.0")},
                        {Capability<long long>(CapabilityType(1), 0, "2.0.0")}, {}),
         " b3=0 b1=1 b2=1 b100=1 b101=1 b102=1 b104=1 b103=1 b110=1 b111=1 b130=1 b150=1 b160=1 i1=0 i3=4"},
        {"boolean 1 twice and an unknown id",
         CapabilityList({Capability<bool>(CapabilityType(1), false, "2.0.0"),
                         Capability<bool>(CapabilityType(1), true, "2.0.0"),
                         Capability<bool>(CapabilityType(170), true, "2.0.0")},
                        {}, {}),
         " b1=0 b1=1 b170=1 b2=1 b100=1 b101=1 b102=1 b104=1 b103=1 b110=1 b111=1 b130=1 b150=1 b160=1 i3=4"},
        {"every default listed false",
         CapabilityList({Capability<bool>(CapabilityType(160), false, "x"), Capability<bool>(CapabilityType(150), false, "x"),
                         Capability<bool>(CapabilityType(130), false, "x"), Capability<bool>(CapabilityType(111), false, "x"),
                         Capability<bool>(CapabilityType(110), false, "x"), Capability<bool>(CapabilityType(104), false, "x"),
                         Capability<bool>(CapabilityType(103), false, "x"), Capability<bool>(CapabilityType(102), false, "x"),
                         Capability<bool>(CapabilityType(101), false, "x"), Capability<bool>(CapabilityType(100), false, "x"),
                         Capability<bool>(CapabilityType(2), false, "x"), Capability<bool>(CapabilityType(1), false, "x")},
                        {Capability<long long>(CapabilityType(3), 0, "x")}, {}),
         " b160=0 b150=0 b130=0 b111=0 b110=0 b104=0 b103=0 b102=0 b101=0 b100=0 b2=0 b1=0 i3=0"},
    };
    for (const auto& c : cases) {
        // The version is 2.21.0 outside the series, so each added record has the value it had in
        // the first test; only the server list changes.
        const CapabilityList merged = Defaults("2.21.0", false, PhysicalInterfaceType::Trunk, c.server);
        EXPECT_EQ(Render(merged), c.expected) << c.name;
    }
}

TEST(CapabilityDefaults, AServerRecordKeepsTheServersTexts) {
    Capability<bool> listed(CapabilityType(1), false, "");
    // Element 2 of tie() is the description and element 3 the version added, as the checks below
    // read them back through the getters.
    std::get<2>(listed.tie()) = "the server's own description";
    std::get<3>(listed.tie()) = "1.5.0";
    const CapabilityList merged = Defaults("2.21.0", false, PhysicalInterfaceType::Trunk, CapabilityList({listed}, {}, {}));
    EXPECT_EQ(merged.booleans().at(0).getDescription(), "the server's own description");
    EXPECT_EQ(merged.booleans().at(0).getVersionAdded(), "1.5.0");
    EXPECT_FALSE(merged.booleans().at(0).getValue());
}

TEST(ApplianceSeries, EmptyByDefaultThenComparedExactly) {
    // The guard comes first, so the set it restores is the one from before any change in this
    // test.
    ApplianceSeriesGuard guard;
    EXPECT_TRUE(API::ApplianceSeriesGet().empty());
    EXPECT_FALSE(API::Detail::IsApplianceSeries(""));
    EXPECT_FALSE(API::Detail::IsApplianceSeries("EM-2000"));

    API::ApplianceSeriesSet({"AB12", "CD34", "EF56"});
    EXPECT_EQ(API::ApplianceSeriesGet(), (std::set<std::string>{"AB12", "CD34", "EF56"}));
    const struct {
        const char* series;
        bool appliance;
    } cases[] = {{"AB12", true}, {"CD34", true}, {"EF56", true}, {"ab12", false},
                 {"AB12 ", false}, {" AB12", false}, {"AB1", false}, {"", false}};
    // Membership is exact: a change of case, a leading or trailing space, or a shorter prefix all
    // miss.
    for (const auto& c : cases) EXPECT_EQ(API::Detail::IsApplianceSeries(c.series), c.appliance) << c.series;

    API::ApplianceSeriesSet({});
    EXPECT_FALSE(API::Detail::IsApplianceSeries("AB12"));
}

}  // namespace
