// The table of the field modifiers' settings and the two kinds drawn from
// it: each setting finds its own row (attribute text of the description),
// and each kind reads back its settings in its order and re-reads the
// values a set of one of them may move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/detail/FieldModifierRecord.h"

namespace {

using API::Detail::FieldSetting;
using API::Detail::FieldSettingOf;

template <class Settings>
std::vector<std::string> Attributes(const Settings& settings) {
    std::vector<std::string> names;
    for (FieldSetting setting : settings) names.push_back(FieldSettingOf(setting).attribute);
    return names;
}

TEST(FieldModifierSettings, EachSettingHasItsOwnRow) {
    const struct {
        FieldSetting setting;
        std::string attribute;
    } cases[] = {
        {FieldSetting::Offset, "Offset"},          {FieldSetting::Length, "Length"},
        {FieldSetting::InitialValue, "Initial value"}, {FieldSetting::Minimum, "Minimum value"},
        {FieldSetting::Maximum, "Maximum value"},  {FieldSetting::Step, "Step"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldSettingOf(c.setting).setting, c.setting) << c.attribute;
        EXPECT_EQ(FieldSettingOf(c.setting).attribute, c.attribute);
    }
}

TEST(FieldModifierSettings, KindsReadInTheirOrderAndReReadTheValues) {
    using Incremental = API::Detail::IncrementalFieldModifierKind;
    using Random = API::Detail::RandomFieldModifierKind;
    EXPECT_EQ(Attributes(Incremental::kSettings),
              (std::vector<std::string>{"Offset", "Length", "Initial value", "Minimum value", "Maximum value", "Step"}));
    EXPECT_EQ(Attributes(Incremental::kReRead),
              (std::vector<std::string>{"Initial value", "Minimum value", "Maximum value"}));
    EXPECT_EQ(Attributes(Random::kSettings),
              (std::vector<std::string>{"Offset", "Length", "Minimum value", "Maximum value"}));
    EXPECT_EQ(Attributes(Random::kReRead), (std::vector<std::string>{"Minimum value", "Maximum value"}));
    EXPECT_EQ(std::string(Incremental::kTypeName), "FrameFieldModifierIncremental");
    EXPECT_EQ(std::string(Random::kTypeName), "FrameFieldModifierRandom");
}

}  // namespace
