// The error-message table and the rules that merge an error's information
// into its format.
#include <gtest/gtest.h>

#include <string>

#include "api/core/ErrorMessages.h"

namespace {

// One expected table entry. Where the format holds %s, the rows bear out two ways of handling
// empty information. A format ending in ": %s" loses that whole tail, so "Technical error: %s"
// becomes "Technical error". Any other %s turns into "(null)", so "A router is required to reach
// %s" ends in "(null)". Formats without %s read the same either way.
struct MessageRow {
    const char* key;
    const char* format;
    const char* withoutInfo;  // the message when the information is empty
};

// Every entry of the table, in the order it is built.
const MessageRow kRows[] = {
    {"TechnicalError", "Technical error: %s",
     "Technical error"},
    {"DomainError", "Domain error: %s",
     "Domain error"},
    {"ConfigError", "Config error: %s",
     "Config error"},
    {"InitializationError", "Initialization error: %s",
     "Initialization error"},
    {"InProgressError", "In Progress error: %s",
     "In Progress error"},
    {"AddressResolutionFailed", "Address resolution failed: %s",
     "Address resolution failed"},
    {"DHCPFailed", "DHCP failed: %s",
     "DHCP failed"},
    {"RouterRequired", "A router is required to reach %s",
     "A router is required to reach (null)"},
    {"RouterSolicitationFailed", "Router solicitation failed",
     "Router solicitation failed"},
    {"TCPAlreadyConnected", "TCP connection already exists",
     "TCP connection already exists"},
    {"TCPConnectionRefused", "TCP connection refused",
     "TCP connection refused"},
    {"TCPConnectionTimout", "TCP connection attempt timed out",
     "TCP connection attempt timed out"},
    {"TCPConnectionResetByPeer", "TCP connection was reset by peer",
     "TCP connection was reset by peer"},
    {"TCPConnectionAborted", "TCP connection was aborted",
     "TCP connection was aborted"},
    {"PortNumberAlreadyUsed", "Port number already in use: %s",
     "Port number already in use"},
    {"BadIPAddress", "Bad IP address: %s",
     "Bad IP address"},
    {"BadIPv4Address", "Bad IPv4 address: %s",
     "Bad IPv4 address"},
    {"BadIPv6Address", "Bad IPv6 address: %s",
     "Bad IPv6 address"},
    {"BadMACAddress", "Bad MAC address: %s",
     "Bad MAC address"},
    {"IncompleteConfig", "Incomplete config: %s",
     "Incomplete config"},
    {"InvalidConfig", "Invalid config: %s",
     "Invalid config"},
    {"UnsupportedConfig", "Unsupported config: %s",
     "Unsupported config"},
    {"NotAllowed", "Not allowed: %s",
     "Not allowed"},
    {"ProtocolInUse", "Not allowed: Protocol %s is in use",
     "Not allowed: Protocol (null) is in use"},
    {"SessionAlreadyExists", "Session already exists",
     "Session already exists"},
    {"ConfigAttemptedDuringRun", "Config attempted during run",
     "Config attempted during run"},
    {"HTTPRestartNotAllowed", "HTTP restart is not allowed",
     "HTTP restart is not allowed"},
    {"DuplicateAddressDetected", "Duplicate address detected: %s",
     "Duplicate address detected"},
    {"SessionUnavailable", "Session is not available: %s",
     "Session is not available"},
    {"InvalidWindowScaleFactor", "Invalid TCP receive window scale factor: %s",
     "Invalid TCP receive window scale factor"},
    {"InvalidRequestSize", "Invalid request size. Minimum request size is %s.",
     "Invalid request size. Minimum request size is (null)."},
    {"InvalidRequestURI", "Invalid request URI: %s",
     "Invalid request URI"},
    {"InvalidPortNumber", "Invalid port number %s",
     "Invalid port number (null)"},
    {"InvalidCongestionAvoider", "Invalid TCP congestion avoidance algorithm: %s",
     "Invalid TCP congestion avoidance algorithm"},
    {"InvalidRangeBoundaries", "Invalid range boundaries.",
     "Invalid range boundaries."},
    {"BadFilter", "Bad filter: %s",
     "Bad filter"},
    {"UnsupportedRxCounter", "Unsupported RX Counter: %s",
     "Unsupported RX Counter"},
    {"FrameSizeExceedsMDL", "Frame size exceeds MDL of %s",
     "Frame size exceeds MDL of (null)"},
    {"FrameTooSmall", "Frame too small: %s",
     "Frame too small"},
    {"BadFrameLength", "Bad frame length: %s",
     "Bad frame length"},
    {"InvalidDestination", "Invalid destination: %s",
     "Invalid destination"},
    {"MaxVLANCountExceeded", "Too many VLAN tags. Maximum allowed number of VLAN tags is %s.",
     "Too many VLAN tags. Maximum allowed number of VLAN tags is (null)."},
    {"PPPoEDiscoveryTimeout", "PPPoE discovery timed out",
     "PPPoE discovery timed out"},
    {"PPPoEServiceNameError", "PPPoE service name error: %s",
     "PPPoE service name error"},
    {"UnknownMobileDevice", "No mobile device known by the identifier %s",
     "No mobile device known by the identifier (null)"},
    {"OnlyOneFrameAllowed", "Only one frame per stream is supported on a mobile device",
     "Only one frame per stream is supported on a mobile device"},
    {"DeviceAlreadyLocked", "Mobile device already locked by %s",
     "Mobile device already locked by (null)"},
    {"DeviceNotLocked", "Mobile device not locked",
     "Mobile device not locked"},
    {"DeviceUnavailable", "Mobile Device is unavailable, check if it is registered",
     "Mobile Device is unavailable, check if it is registered"},
    {"MaxNumberOfDevicesLocked", "Maximum number of devices locked already",
     "Maximum number of devices locked already"},
    {"UnsupportedOSError", "Unsupported OS on device: %s",
     "Unsupported OS on device"},
    {"SystemError", "System error: %s",
     "System error"},
    {"LoadweaverServerUnreachable", "Failed to connect with the Loadweaver server: %s",
     "Failed to connect with the Loadweaver server"},
    {"RendoraUnreachable", "Failed to connect with the Rendora: %s",
     "Failed to connect with the Rendora"},
    {"LoadweaverServerIncompatible", "Loadweaver server 1.x is not compatible with 2.x client. Please update your server to 2.x.",
     "Loadweaver server 1.x is not compatible with 2.x client. Please update your server to 2.x."},
    {"UnsupportedFeature", "Feature not supported by Loadweaver server: %s",
     "Feature not supported by Loadweaver server"},
    {"ResponseTimeout", "Timeout exceeded while waiting for client response: %s",
     "Timeout exceeded while waiting for client response"},
    {"NotImplemented", "Not implemented: %s",
     "Not implemented"},
    {"BadCastException", "BadCastException: %s",
     "BadCastException"},
    {"UnknownLoadweaverInterface", "Loadweaver interface not found: %s",
     "Loadweaver interface not found"},
    {"Layer2NotSet", "Layer 2 not set: %s",
     "Layer 2 not set"},
    {"Layer2EthIINotSet", "Layer 2 set, but is not EthII",
     "Layer 2 set, but is not EthII"},
    {"Layer2AlreadySet", "Layer 2 already set: %s",
     "Layer 2 already set"},
    {"Layer3NotSet", "Layer 3 not set: %s",
     "Layer 3 not set"},
    {"Layer3AlreadySet", "Layer 3 already set: %s",
     "Layer 3 already set"},
    {"InvalidArgumentException", "Invalid argument: %s",
     "Invalid argument"},
    {"InvalidActionForState", "Invalid action for state: %s",
     "Invalid action for state"},
    {"NullPointerException", "NullPointerException: %s",
     "NullPointerException"},
    {"OutOfRange", "Value outside of allowed range: %s",
     "Value outside of allowed range"},
    {"ParseEnumException", "Failed to parse enum string: %s",
     "Failed to parse enum string"},
    {"CounterUnavailable", "The counter %s is unavailable",
     "The counter (null) is unavailable"},
    {"Unrefreshable", "This object cannot be refreshed",
     "This object cannot be refreshed"},
    {"ScheduleNotPrepared", "You must prepare the ScheduleGroup before trying to start it",
     "You must prepare the ScheduleGroup before trying to start it"},
    {"ScheduleNotRunning", "ScheduleGroup is not scheduled at the moment and can't thus be stopped",
     "ScheduleGroup is not scheduled at the moment and can't thus be stopped"},
    {"ScheduleAlreadyRunning", "ScheduleGroup is already running, can't add a scheduleObject",
     "ScheduleGroup is already running, can't add a scheduleObject"},
};

}  // namespace

// Checks the table's size against the 75 rows and that every row key is found. Together these mean
// the table holds exactly these keys, provided kRows has no repeated key. With one argument,
// GetErrorMessage returns the raw format, %s included. With empty information it returns the
// withoutInfo text.
TEST(ErrorMessageTable, HoldsExactlyTheseEntries) {
    const auto& table = API::GetAllErrorMessages();
    // A row added to the table but not to kRows, or the other way round, fails here even when
    // every lookup below succeeds.
    EXPECT_EQ(table.size(), std::size(kRows));
    for (const MessageRow& row : kRows) {
        EXPECT_EQ(API::GetErrorMessage(row.key), row.format) << row.key;
        EXPECT_EQ(API::GetErrorMessage(row.key, ""), row.withoutInfo) << row.key;
    }
}

// For non-empty information, the text replaces the first %s in place. A format without %s gets ".
// Info: " and the text added after the whole format. For example, "TCP connection refused" becomes
// "TCP connection refused. Info: INFO".
TEST(ErrorMessageTable, InformationFillsTheArgumentOrIsAppended) {
    int withoutArgument = 0;
    for (const MessageRow& row : kRows) {
        const std::string format = row.format;
        const std::string message = API::GetErrorMessage(row.key, "INFO");
        // find gives the index of the first %s. substr(at + 2) skips both of its characters. For
        // "Invalid port number %s", at is 20, so the expected text is "Invalid port number " +
        // "INFO" + "".
        const auto at = format.find("%s");
        if (at == std::string::npos) {
            ++withoutArgument;
            // The appended form keeps the format's own final punctuation, so "Invalid range
            // boundaries." ends up with two periods before "Info".
            EXPECT_EQ(message, format + ". Info: INFO") << row.key;
        } else {
            EXPECT_EQ(message, format.substr(0, at) + "INFO" + format.substr(at + 2)) << row.key;
        }
    }
    // 21 of the 75 rows have no %s and the other 54 have one. Adding a row or adding or removing a
    // %s means changing this count together with kRows.
    EXPECT_EQ(withoutArgument, 21);
}

// Edge cases of the merge rules. A key missing from the table is used as its own format, so
// "NoSuchKey" comes back as itself or with ". Info: T" added. A missing key that contains %s is
// treated like any format: "No%sKey" gets "(null)" and "No: %sKey" gets T in place. Information
// that itself holds "%s" is inserted literally and not expanded again. Lookup is case-sensitive,
// so "outofrange" is a miss.
TEST(ErrorMessageTable, MergesInformationByTheRules) {
    struct Case {
        const char* key;
        const char* info;
        const char* message;
    };
    // The empty key behaves like an unknown key whose format is empty. It yields "" with no
    // information and ". Info: T" with T.
    const Case cases[] = {
        {"OutOfRange", "", "Value outside of allowed range"},
        {"OutOfRange", "12", "Value outside of allowed range: 12"},
        {"CounterUnavailable", "", "The counter (null) is unavailable"},
        {"RouterRequired", "", "A router is required to reach (null)"},
        {"InvalidRangeBoundaries", "T", "Invalid range boundaries.. Info: T"},
        {"ScheduleNotPrepared", "", "You must prepare the ScheduleGroup before trying to start it"},
        {"NoSuchKey", "", "NoSuchKey"},
        {"NoSuchKey", "T", "NoSuchKey. Info: T"},
        {"No%sKey", "", "No(null)Key"},
        {"No: %sKey", "T", "No: TKey"},
        {"", "", ""},
        {"", "T", ". Info: T"},
        {"OutOfRange", "%s", "Value outside of allowed range: %s"},
        {"Unrefreshable", "%s", "This object cannot be refreshed. Info: %s"},
        {"outofrange", "", "outofrange"},
    };
    // The key and information are streamed into the failure message so that a failing row can be
    // told apart among several cases with the same key.
    for (const Case& c : cases)
        EXPECT_EQ(API::GetErrorMessage(c.key, c.info), c.message) << c.key << " / " << c.info;
}

// Lookup neither trims nor folds case. A trailing space or lower case makes a miss, and a miss
// returns the key unchanged.
TEST(ErrorMessageTable, KeyLookupIsExact) {
    EXPECT_EQ(API::GetErrorMessage(""), "");
    EXPECT_EQ(API::GetErrorMessage("TechnicalError "), "TechnicalError ");
    EXPECT_EQ(API::GetErrorMessage("technicalerror"), "technicalerror");
}

// Only the two characters '%' and 's' side by side count as the argument. A '%' followed by a
// space, or "%d", does not. The empty string has no argument.
TEST(ErrorMessageTable, ArgumentNeedsBothCharactersTogether) {
    EXPECT_TRUE(API::ErrorMessageHasArgument("a %s b"));
    EXPECT_TRUE(API::ErrorMessageHasArgument("%s"));
    EXPECT_FALSE(API::ErrorMessageHasArgument("100% sure"));
    EXPECT_FALSE(API::ErrorMessageHasArgument("%d s"));
    EXPECT_FALSE(API::ErrorMessageHasArgument(""));
}

// Repeated calls return the same object, so the table is built once and kept. Iteration must yield
// strictly increasing keys, which rules out both disorder and duplicates. Starting previous as the
// empty string also requires the first key to be non-empty.
TEST(ErrorMessageTable, IsBuiltOnceAndKeptInKeyOrder) {
    const auto* first = &API::GetAllErrorMessages();
    EXPECT_EQ(first, &API::GetAllErrorMessages());
    EXPECT_EQ(API::GetErrorMessage("DHCPFailed"), API::GetErrorMessage("DHCPFailed"));
    std::string previous;
    for (const auto& entry : *first) {
        EXPECT_LT(previous, entry.first);
        previous = entry.first;
    }
}
