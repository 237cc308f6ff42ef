// The text forms of the TCP connection states: the server's numbering both
// ways, values outside 1 to 11 refused with their number, and a parser that,
// unlike the other enumerations', takes the names exactly as written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/tcp/TCPConnectionState.h"

namespace {
namespace tcp_connection_state {

using API::TCPConnectionState;

// The rows follow the server's numbering, so casting each number must give the state whose name
// comes back.
const std::vector<std::pair<int, std::string>> kRows = {
    {1, "CLOSED"},     {2, "LISTEN"},     {3, "SYN_RECEIVED"}, {4, "SYN_SENT"},   {5, "ESTABLISHED"}, {6, "FIN_WAIT_1"},
    {7, "FIN_WAIT_2"}, {8, "CLOSING"},    {9, "CLOSE_WAIT"},   {10, "LAST_ACK"}, {11, "TIME_WAIT"},
};

// Through the stream, operator<< must write exactly the converter's text with nothing added.
TEST(TcpConnectionState, EveryStateBothWaysAndThroughTheStream) {
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.second);
        const auto state = static_cast<TCPConnectionState>(row.first);
        EXPECT_EQ(API::ConvertTCPConnectionStateToString(state), row.second);
        EXPECT_EQ(API::ParseTCPConnectionStateFromString(row.second), state);
        std::ostringstream os;
        os << state;
        EXPECT_EQ(os.str(), row.second);
    }
}

TEST(TcpConnectionState, NumbersOutsideTheServersAreRefusedWithTheirValue) {
    // 0 lies just below CLOSED and 12 just above TIME_WAIT; -1 and the int maximum show that the
    // extremes do not wrap into the range.
    for (int outside : {0, 12, -1, 2147483647}) {
        SCOPED_TRACE(outside);
        std::ostringstream os;
        try {
            os << static_cast<TCPConnectionState>(outside);
            ADD_FAILURE() << "written";
        } catch (const API::InvalidEnumException<TCPConnectionState>& e) {
            EXPECT_EQ(e.GetServer(), "localhost");
            EXPECT_EQ(e.GetCode(), "InvalidEnumException");
            // The error carries the number as given, after the qualified type name.
            EXPECT_EQ(e.GetAdditionalInfo(), "API::TCPConnectionState: " + std::to_string(outside));
        }
        // The stream stays empty because the name is built before anything is written.
        EXPECT_EQ(os.str(), "");
    }
}

TEST(TcpConnectionState, OnlyTheExactNameParses) {
    // Changed case, a space on either side, the empty text, the state's number and a trailing
    // newline all fail: nothing is folded or trimmed.
    for (const std::string text : {"established", "Established", " ESTABLISHED", "ESTABLISHED ", "", "5", "CLOSED\n"}) {
        SCOPED_TRACE(text);
        try {
            API::ParseTCPConnectionStateFromString(text);
            ADD_FAILURE() << "parsed";
        } catch (const API::PrivateExceptions::ParseEnumException& e) {
            // The exception keeps the text exactly as passed, spaces and newline included.
            EXPECT_EQ(e.getInfo(), text);
            EXPECT_EQ(e.getPublicName(), "ConfigError");
            EXPECT_EQ(e.GetCode(), "ParseEnumException");
        }
    }
}

}  // namespace tcp_connection_state
}  // namespace
