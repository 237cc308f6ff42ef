// The type of a relay that sends series and type in one text, and the two
// warnings of a text that cannot be split.
#include <gtest/gtest.h>

#include <string>

#include "api/relay/RendoraServiceInfo.h"
#include "rpc/tests/LogCapture.h"

namespace {
namespace relay_service_info {

using Quandrel::Logging::WARNING;

TEST(RendoraTypeOfCombined, TakesWhatFollowsTheFirstRunOfBlanks) {
    const struct {
        const char* combined;
        const char* type;
        const char* warning;  // null: none
    } cases[] = {
        {"RD-100 Rendora", "Rendora", nullptr},
        {"RD-100   Rendora Relay", "Rendora Relay", nullptr},
        {" Rendora", "Rendora", nullptr},
        {"RD-100\tRendora", "RD-100\tRendora", "Unable to parse Server type and series 'RD-100\tRendora'"},
        {"Rendora", "Rendora", "Unable to parse Server type and series 'Rendora'"},
        {"Rendora ", "Rendora ", "Rendora type unavailable in type string 'Rendora '"},
        {"", "", "Unable to parse Server type and series ''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combined);
        LogCapture log(WARNING);
        EXPECT_EQ(API::Detail::RendoraTypeOfCombined(c.combined), c.type);
        if (c.warning == nullptr) {
            EXPECT_TRUE(log.records().empty());
        } else {
            ASSERT_EQ(log.records().size(), 1u);
            EXPECT_TRUE(log.contains(WARNING, c.warning));
        }
    }
}

}  // namespace relay_service_info
}  // namespace
