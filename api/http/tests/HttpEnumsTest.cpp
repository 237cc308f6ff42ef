// The text forms of the HTTP enumerations: every row both ways and in any
// case, values outside refused, texts naming no value refused with the
// information each parser gives.
#include <gtest/gtest.h>

#include <sstream>

#include "api/http/HTTPClient.h"
#include "api/http/RequestStartTypeTexts.h"
#include "api/http/HTTPRequestMethod.h"
#include "api/http/HTTPRequestStatus.h"
#include "api/http/HTTPRequestType.h"
#include "api/http/HTTPServerStatus.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/http/TCPCongestionAvoidanceAlgorithm.h"
#include "api/testing/EnumUnderTest.h"

namespace {

TEST(HttpEnums, MethodStatusTypeAndStartTypeBothWays) {
    // Each row pairs a value's number with its text. After the converter and parser come the type
    // name a conversion error carries and the information the parser puts before a refused text.
    // Last come texts that must be refused: spaces are not trimmed, prefixes and extensions fail,
    // and a value's number ("2") does not stand for its name.
    TestEnums::EnumUnderTest<API::HTTPRequestMethod>{
        {{0, "UNDEFINED"}, {1, "OPTIONS"}, {2, "GET"}, {3, "HEAD"}, {4, "POST"}, {5, "PUT"}, {6, "DELETE"}, {7, "TRACE"}},
        API::ConvertHTTPRequestMethodToString,
        API::ParseHTTPRequestMethodFromString,
        "API::HTTPRequestMethod",
        "",
        {" get", "GET ", "", "GETS", "2"}}
        .CheckAll();
    // Unlike the method's empty information, this parser's begins with "HTTPRequestStatus: ", so a
    // refused text arrives after that prefix.
    TestEnums::EnumUnderTest<API::HTTPRequestStatus>{
        {{0, "Configuration"}, {1, "Scheduled"}, {2, "Connecting"}, {3, "Running"}, {4, "Finished"},
         {5, "Stopped"}, {6, "Error"}},
        API::ConvertHTTPRequestStatusToString,
        API::ParseHTTPRequestStatusFromString,
        "API::HTTPRequestStatus",
        "HTTPRequestStatus: ",
        {"", "Run", " Running"}}
        .CheckAll();
    // The API values start at 0, while the session's wire request types are 1 and 2 and go through
    // RequestTypeGet instead of this parser.
    TestEnums::EnumUnderTest<API::HTTPRequestType>{
        {{0, "Size"}, {1, "Duration"}},
        [](API::HTTPRequestType t) { return API::ConvertHTTPRequestTypeToString(t); },
        [](const std::string& text) { return API::ParseHTTPRequestTypeFromString(text); },
        "API::HTTPRequestType",
        "",
        {"", "sizes", "1"}}
        .CheckAll();
    // The start-type texts are lowercase, as ConvertRequestStartTypeToString gives them;
    // "schedule" checks that a prefix of a valid text is refused.
    TestEnums::EnumUnderTest<API::HTTPClient::RequestStartType>{
        {{0, "direct"}, {1, "scheduled"}},
        API::ConvertRequestStartTypeToString,
        [](const std::string& text) { return API::ParseRequestStartType(text); },
        "API::HTTPClient::RequestStartType",
        "RequestStartType: ",
        {" direct", "schedule", ""}}
        .CheckAll();
}

// With an empty prefix and an empty text the exception has no information to add, and its message
// is the bare base text with no ": " after it.
TEST(HttpEnums, AnEmptyParseInformationDropsTheColon) {
    try {
        API::ParseHTTPRequestMethodFromString("");
        FAIL() << "parsed";
    } catch (const API::PrivateExceptions::ParseEnumException& e) {
        EXPECT_EQ(e.getMessage(), "Failed to parse enum string");
    }
}

// Accepted rows mix cases to show that matching ignores case; each parsed value also round-trips
// through the converter's lowercase text.
TEST(HttpEnums, CongestionAvoidanceRefusesWithItsOwnError) {
    const struct {
        const char* text;
        int value;
    } accepted[] = {{"none", 0},  {"NewReno", 1}, {"NEWRENO-WITH-CUBIC", 2}, {"Sack", 3}, {"Sack-With-CUBIC", 4}};
    for (const auto& row : accepted) {
        SCOPED_TRACE(row.text);
        const auto value = API::ParseTCPCongestionAvoidanceAlgorithmFromString(row.text);
        EXPECT_EQ(static_cast<int>(value), row.value);
        EXPECT_EQ(API::ParseTCPCongestionAvoidanceAlgorithmFromString(API::ConvertTCPCongestionAvoidanceAlgorithmToString(value)), value);
    }
    const struct {
        const char* text;
        const char* message;
    } refused[] = {
        {" sack", "Invalid TCP congestion avoidance algorithm:  sack"},
        {"Sack-Cubic", "Invalid TCP congestion avoidance algorithm: Sack-Cubic"},
        {"cubic", "Invalid TCP congestion avoidance algorithm: cubic"},
        {"", "Invalid TCP congestion avoidance algorithm"},
    };
    // The message joins the base text and the given text with ": ", so " sack" yields two spaces;
    // an empty text leaves the base text alone, as the method parser does. Callers see the public
    // name "ConfigError".
    for (const auto& row : refused) {
        SCOPED_TRACE(row.text);
        try {
            API::ParseTCPCongestionAvoidanceAlgorithmFromString(row.text);
            ADD_FAILURE() << "parsed";
        } catch (const API::PrivateExceptions::InvalidCongestionAvoider& e) {
            EXPECT_EQ(e.getInfo(), row.text);
            EXPECT_EQ(e.getMessage(), row.message);
            EXPECT_EQ(e.getPublicName(), "ConfigError");
        }
    }
    // 5 is one past the last value and -1 is below the first; the printer converts before writing,
    // so the raise leaves the stream empty.
    for (int outside : {5, -1}) {
        std::ostringstream os;
        try {
            os << static_cast<API::TCPCongestionAvoidanceAlgorithm>(outside);
            ADD_FAILURE() << "printed " << outside;
        } catch (const API::InvalidEnumException<API::TCPCongestionAvoidanceAlgorithm>& e) {
            EXPECT_EQ(e.GetAdditionalInfo(), "API::TCPCongestionAvoidanceAlgorithm: " + std::to_string(outside));
        }
        EXPECT_EQ(os.str(), "");
    }
}

// Unlike the other printers, the server-status printer does not raise: a value outside the
// enumeration prints "(Invalid: n)". HTTPServerStatusOf maps only the three listed codes and
// answers Unknown for any other, including 0 and negatives.
TEST(HttpEnums, ServerStatusPrintsEveryValueAndTranslatesEveryCode) {
    const struct {
        int value;
        const char* text;
    } printed[] = {{0, "Running"}, {1, "Stopped"}, {2, "Error"}, {3, "Unknown"}, {7, "(Invalid: 7)"}, {-2, "(Invalid: -2)"}};
    for (const auto& row : printed) {
        std::ostringstream os;
        os << static_cast<API::HTTPServerStatus>(row.value);
        EXPECT_EQ(os.str(), row.text);
    }
    const struct {
        int code;
        API::HTTPServerStatus status;
    } codes[] = {{100, API::HTTPServerStatus::Running}, {110, API::HTTPServerStatus::Stopped},
                 {900, API::HTTPServerStatus::Error},   {120, API::HTTPServerStatus::Unknown},
                 {0, API::HTTPServerStatus::Unknown},   {-100, API::HTTPServerStatus::Unknown}};
    for (const auto& row : codes) EXPECT_EQ(API::Detail::HTTPServerStatusOf(row.code), row.status) << row.code;
}

TEST(HttpEnums, RequestStatusCodesTranslateOrRaiseCarryingTheCode) {
    using Wire = Quandrel::Communication::HTTP::RequestStatus;
    // Codes 100 to 160 in steps of ten map to values 0 to 6 in order; for example, 130 gives 3.
    for (int code = 100, value = 0; code <= 160; code += 10, ++value)
        EXPECT_EQ(static_cast<int>(API::Detail::HTTPStatusOf(static_cast<Wire>(code))), value) << code;
    // 170 lies past the last step, 105 falls between steps, and 90 and below fall under the first;
    // each raises naming the wire enumeration and carrying the code.
    for (int code : {170, 105, 90, 0, -100}) {
        try {
            API::Detail::HTTPStatusOf(static_cast<Wire>(code));
            ADD_FAILURE() << "translated " << code;
        } catch (const API::InvalidEnumException<Wire>& e) {
            EXPECT_EQ(e.GetAdditionalInfo(), "Quandrel::Communication::HTTP::RequestStatus: " + std::to_string(code));
        }
    }
}

TEST(HttpEnums, SessionRoleTexts) {
    EXPECT_EQ(API::HTTPSessionInfo::ConvertRoleToString(API::HTTPSessionInfo::Role::Client), "Client");
    EXPECT_EQ(API::HTTPSessionInfo::ConvertRoleToString(API::HTTPSessionInfo::Role::Server), "Server");
    // Values outside the two roles raise naming the nested type HTTPSessionInfo::Role, with the
    // number appended.
    for (int outside : {2, -1}) {
        try {
            API::HTTPSessionInfo::ConvertRoleToString(static_cast<API::HTTPSessionInfo::Role>(outside));
            ADD_FAILURE() << outside;
        } catch (const API::InvalidEnumException<API::HTTPSessionInfo::Role>& e) {
            EXPECT_EQ(e.GetAdditionalInfo(), "API::HTTPSessionInfo::Role: " + std::to_string(outside));
        }
    }
}

}  // namespace
