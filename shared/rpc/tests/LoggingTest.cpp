#include <gtest/gtest.h>

#include "LogCapture.h"
#include "rpc/Logging.h"

using namespace Quandrel::Logging;

namespace {

namespace LogDetail = Quandrel::Logging::Detail;

TEST(Logging, LevelTexts) {
    const std::pair<int, const char*> cases[] = {{0, "TRACE"},   {1, "INFO"},     {2, "WARNING"}, {3, "ERROR"},
                                                 {4, "CRITICAL"}, {5, "UNKNOWN"}, {-1, "UNKNOWN"}};
    for (auto [value, text] : cases) EXPECT_STREQ(ToString(static_cast<LogLevel>(value)), text) << value;
    EXPECT_EQ(ParseLogLevel("WARNING"), WARNING);
    EXPECT_EQ(ParseLogLevel("CRITICAL"), CRITICAL);
    for (const char* bad : {"warning", "", "WARNING "}) {
        try {
            ParseLogLevel(bad);
            ADD_FAILURE() << bad;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("invalid enumerator: ") + bad);
        }
    }
}

TEST(Logging, ThresholdDecidesWhatIsFormatted) {
    EXPECT_EQ(LogDetail::GetTreshold(), WARNING);  // the default
    EXPECT_FALSE(LogDetail::IsAllowed(TRACE));
    EXPECT_FALSE(LogDetail::IsAllowed(INFO));
    EXPECT_TRUE(LogDetail::IsAllowed(WARNING));
    EXPECT_TRUE(LogDetail::IsAllowed(CRITICAL));

    int formatted = 0;
    auto count = [&] { return ++formatted; };
    QLOG(INFO) << count();
    EXPECT_EQ(formatted, 0) << "arguments below the threshold are never evaluated";
    QLOG(WARNING) << count();  // no sink: composed, then dropped
    EXPECT_EQ(formatted, 1);

    LogCapture capture(TRACE);
    EXPECT_TRUE(LogDetail::IsAllowed(TRACE));
    QLOG(ERROR) << "a" << 1 << ' ' << 2.5;
    auto records = capture.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].first, ERROR);
    EXPECT_EQ(records[0].second, "a1 2.5");
}

TEST(Logging, LogAndFlushIgnoreTheThreshold) {
    LogCapture capture(CRITICAL);
    Logger::Instance().log(TRACE, "direct");
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_EQ(capture.records()[0].second, "direct");
}

}  // namespace
