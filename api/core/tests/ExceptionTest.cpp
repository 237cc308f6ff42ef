// The exception hierarchy: what each class reports, which classes catch it,
// how it is built from values, and the two classes beside API::Exception.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "api/core/ErrorMessages.h"
#include "api/core/Exception.h"
#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/ResultDataType.h"
#include "api/core/Utilities.h"

namespace {

// One exception class under test. The two std::function members throw a default-constructed object
// or one built from a string. Wrapping the throws this way lets rows for unrelated exception types
// share one vector.
struct Row {
    std::string code;        // the class's own name
    std::string publicName;  // its nearest public class
    std::function<void()> throwPlain;
    std::function<void(const std::string&)> throwWithInfo;
};

// The exception type is fixed by the template argument, so neither lambda needs a capture. code
// and publicName are what the thrown object is expected to report.
template <class E>
Row Make(const char* code, const char* publicName) {
    return {code, publicName, [] { throw E(); }, [](const std::string& info) { throw E(info); }};
}

// Every class below API::Exception.
const std::vector<Row>& Rows() {
    // A function-local static, built on the first call and reused afterwards. The test below
    // asserts it holds 72 rows. Public classes have code equal to publicName; the
    // PrivateExceptions classes name their nearest public class instead.
    static const std::vector<Row> rows = {
    Make<API::TechnicalError>("TechnicalError", "TechnicalError"),
    Make<API::DomainError>("DomainError", "DomainError"),
    Make<API::ConfigError>("ConfigError", "ConfigError"),
    Make<API::InitializationError>("InitializationError", "InitializationError"),
    Make<API::InProgressError>("InProgressError", "InProgressError"),
    Make<API::UnsupportedFeature>("UnsupportedFeature", "UnsupportedFeature"),
    Make<API::ResponseTimeout>("ResponseTimeout", "ResponseTimeout"),
    Make<API::LoadweaverServerUnreachable>("LoadweaverServerUnreachable", "LoadweaverServerUnreachable"),
    Make<API::LoadweaverServerIncompatible>("LoadweaverServerIncompatible", "LoadweaverServerIncompatible"),
    Make<API::RendoraUnreachable>("RendoraUnreachable", "RendoraUnreachable"),
    Make<API::TCPConnectionResetByPeer>("TCPConnectionResetByPeer", "TCPConnectionResetByPeer"),
    Make<API::TCPConnectionAborted>("TCPConnectionAborted", "TCPConnectionAborted"),
    Make<API::PortNumberAlreadyUsed>("PortNumberAlreadyUsed", "PortNumberAlreadyUsed"),
    Make<API::AddressResolutionFailed>("AddressResolutionFailed", "AddressResolutionFailed"),
    Make<API::DHCPFailed>("DHCPFailed", "DHCPFailed"),
    Make<API::RouterRequired>("RouterRequired", "RouterRequired"),
    Make<API::RouterSolicitationFailed>("RouterSolicitationFailed", "RouterSolicitationFailed"),
    Make<API::TCPAlreadyConnected>("TCPAlreadyConnected", "TCPAlreadyConnected"),
    Make<API::TCPConnectionRefused>("TCPConnectionRefused", "TCPConnectionRefused"),
    Make<API::TCPConnectionTimout>("TCPConnectionTimout", "TCPConnectionTimout"),
    Make<API::PrivateExceptions::NotImplemented>("NotImplemented", "TechnicalError"),
    Make<API::PrivateExceptions::BadCastException>("BadCastException", "TechnicalError"),
    Make<API::PrivateExceptions::CounterUnavailable>("CounterUnavailable", "DomainError"),
    Make<API::PrivateExceptions::ConfigAttemptedDuringRun>("ConfigAttemptedDuringRun", "InProgressError"),
    Make<API::PrivateExceptions::PPPoEDiscoveryTimeout>("PPPoEDiscoveryTimeout", "InitializationError"),
    Make<API::PrivateExceptions::OutOfRange>("OutOfRange", "ConfigError"),
    Make<API::PrivateExceptions::UnsupportedConfig>("UnsupportedConfig", "ConfigError"),
    Make<API::PrivateExceptions::Layer2NotSet>("Layer2NotSet", "ConfigError"),
    Make<API::PrivateExceptions::Layer2EthIINotSet>("Layer2EthIINotSet", "ConfigError"),
    Make<API::PrivateExceptions::Layer2AlreadySet>("Layer2AlreadySet", "ConfigError"),
    Make<API::PrivateExceptions::Layer3NotSet>("Layer3NotSet", "ConfigError"),
    Make<API::PrivateExceptions::Layer3AlreadySet>("Layer3AlreadySet", "ConfigError"),
    Make<API::PrivateExceptions::BadIPAddress>("BadIPAddress", "ConfigError"),
    Make<API::PrivateExceptions::BadMACAddress>("BadMACAddress", "ConfigError"),
    Make<API::PrivateExceptions::IncompleteConfig>("IncompleteConfig", "ConfigError"),
    Make<API::PrivateExceptions::InvalidConfig>("InvalidConfig", "ConfigError"),
    Make<API::PrivateExceptions::NotAllowed>("NotAllowed", "ConfigError"),
    Make<API::PrivateExceptions::ProtocolInUse>("ProtocolInUse", "ConfigError"),
    Make<API::PrivateExceptions::SessionAlreadyExists>("SessionAlreadyExists", "ConfigError"),
    Make<API::PrivateExceptions::HTTPRestartNotAllowed>("HTTPRestartNotAllowed", "ConfigError"),
    Make<API::PrivateExceptions::DuplicateAddressDetected>("DuplicateAddressDetected", "ConfigError"),
    Make<API::PrivateExceptions::SessionUnavailable>("SessionUnavailable", "ConfigError"),
    Make<API::PrivateExceptions::InvalidWindowScaleFactor>("InvalidWindowScaleFactor", "ConfigError"),
    Make<API::PrivateExceptions::InvalidRequestSize>("InvalidRequestSize", "ConfigError"),
    Make<API::PrivateExceptions::InvalidRequestURI>("InvalidRequestURI", "ConfigError"),
    Make<API::PrivateExceptions::InvalidPortNumber>("InvalidPortNumber", "ConfigError"),
    Make<API::PrivateExceptions::InvalidCongestionAvoider>("InvalidCongestionAvoider", "ConfigError"),
    Make<API::PrivateExceptions::InvalidRangeBoundaries>("InvalidRangeBoundaries", "ConfigError"),
    Make<API::PrivateExceptions::BadFilter>("BadFilter", "ConfigError"),
    Make<API::PrivateExceptions::UnsupportedRxCounter>("UnsupportedRxCounter", "ConfigError"),
    Make<API::PrivateExceptions::FrameSizeExceedsMDL>("FrameSizeExceedsMDL", "ConfigError"),
    Make<API::PrivateExceptions::FrameTooSmall>("FrameTooSmall", "ConfigError"),
    Make<API::PrivateExceptions::BadFrameLength>("BadFrameLength", "ConfigError"),
    Make<API::PrivateExceptions::InvalidDestination>("InvalidDestination", "ConfigError"),
    Make<API::PrivateExceptions::MaxVLANCountExceeded>("MaxVLANCountExceeded", "ConfigError"),
    Make<API::PrivateExceptions::PPPoEServiceNameError>("PPPoEServiceNameError", "ConfigError"),
    Make<API::PrivateExceptions::UnknownMobileDevice>("UnknownMobileDevice", "ConfigError"),
    Make<API::PrivateExceptions::OnlyOneFrameAllowed>("OnlyOneFrameAllowed", "ConfigError"),
    Make<API::PrivateExceptions::DeviceAlreadyLocked>("DeviceAlreadyLocked", "ConfigError"),
    Make<API::PrivateExceptions::DeviceNotLocked>("DeviceNotLocked", "ConfigError"),
    Make<API::PrivateExceptions::DeviceUnavailable>("DeviceUnavailable", "ConfigError"),
    Make<API::PrivateExceptions::MaxNumberOfDevicesLocked>("MaxNumberOfDevicesLocked", "ConfigError"),
    Make<API::PrivateExceptions::UnsupportedOSError>("UnsupportedOSError", "ConfigError"),
    Make<API::PrivateExceptions::SystemError>("SystemError", "ConfigError"),
    Make<API::PrivateExceptions::UnknownLoadweaverInterface>("UnknownLoadweaverInterface", "ConfigError"),
    Make<API::PrivateExceptions::InvalidArgumentException>("InvalidArgumentException", "ConfigError"),
    Make<API::PrivateExceptions::InvalidActionForState>("InvalidActionForState", "ConfigError"),
    Make<API::PrivateExceptions::NullPointerException>("NullPointerException", "ConfigError"),
    Make<API::PrivateExceptions::ParseEnumException>("ParseEnumException", "ConfigError"),
    Make<API::PrivateExceptions::ScheduleNotPrepared>("ScheduleNotPrepared", "ConfigError"),
    Make<API::PrivateExceptions::BadIPv4Address>("BadIPv4Address", "ConfigError"),
    Make<API::PrivateExceptions::BadIPv6Address>("BadIPv6Address", "ConfigError"),
    };
    // Returns a reference to the static vector, so callers never copy the rows.
    return rows;
}

// The public classes and their public base.
const std::map<std::string, std::string> kPublicParent = {
    {"TechnicalError", "Exception"},
    {"DomainError", "Exception"},
    {"ConfigError", "DomainError"},
    {"InitializationError", "DomainError"},
    {"InProgressError", "DomainError"},
    {"UnsupportedFeature", "DomainError"},
    {"ResponseTimeout", "DomainError"},
    {"LoadweaverServerUnreachable", "DomainError"},
    {"LoadweaverServerIncompatible", "DomainError"},
    {"RendoraUnreachable", "DomainError"},
    {"TCPConnectionResetByPeer", "DomainError"},
    {"TCPConnectionAborted", "DomainError"},
    {"PortNumberAlreadyUsed", "ConfigError"},
    {"AddressResolutionFailed", "InitializationError"},
    {"DHCPFailed", "InitializationError"},
    {"RouterRequired", "InitializationError"},
    {"RouterSolicitationFailed", "InitializationError"},
    {"TCPAlreadyConnected", "InitializationError"},
    {"TCPConnectionRefused", "InitializationError"},
    {"TCPConnectionTimout", "InitializationError"},
};

// Tells whether a catch clause for E would catch e, by casting the pointer dynamically. For
// API::Exception the answer is true for every argument, since the parameter already has that type,
// so the cast is skipped.
template <class E>
bool IsA(const API::Exception& e) {
    if constexpr (std::is_same<E, API::Exception>::value) return true;
    else return dynamic_cast<const E*>(&e) != nullptr;
}

// The public classes (and API::Exception) that catch `e`.
std::set<std::string> PublicClassesOf(const API::Exception& e) {
    // Maps each public class name, plus "Exception", to the IsA test for that type. All entries
    // share one function-pointer signature. The keys match those of kPublicParent plus
    // "Exception", so the two sides of the comparison in the first test use the same names.
    static const std::map<std::string, bool (*)(const API::Exception&)> tests = {
        {"Exception", IsA<API::Exception>},
        {"TechnicalError", IsA<API::TechnicalError>},
        {"DomainError", IsA<API::DomainError>},
        {"ConfigError", IsA<API::ConfigError>},
        {"InitializationError", IsA<API::InitializationError>},
        {"InProgressError", IsA<API::InProgressError>},
        {"UnsupportedFeature", IsA<API::UnsupportedFeature>},
        {"ResponseTimeout", IsA<API::ResponseTimeout>},
        {"LoadweaverServerUnreachable", IsA<API::LoadweaverServerUnreachable>},
        {"LoadweaverServerIncompatible", IsA<API::LoadweaverServerIncompatible>},
        {"RendoraUnreachable", IsA<API::RendoraUnreachable>},
        {"TCPConnectionResetByPeer", IsA<API::TCPConnectionResetByPeer>},
        {"TCPConnectionAborted", IsA<API::TCPConnectionAborted>},
        {"PortNumberAlreadyUsed", IsA<API::PortNumberAlreadyUsed>},
        {"AddressResolutionFailed", IsA<API::AddressResolutionFailed>},
        {"DHCPFailed", IsA<API::DHCPFailed>},
        {"RouterRequired", IsA<API::RouterRequired>},
        {"RouterSolicitationFailed", IsA<API::RouterSolicitationFailed>},
        {"TCPAlreadyConnected", IsA<API::TCPAlreadyConnected>},
        {"TCPConnectionRefused", IsA<API::TCPConnectionRefused>},
        {"TCPConnectionTimout", IsA<API::TCPConnectionTimout>},
    };
    // Collected into a std::set so the comparison with ChainFrom ignores order.
    std::set<std::string> names;
    for (const auto& test : tests)
        if (test.second(e)) names.insert(test.first);
    return names;
}

// Walks kPublicParent upward from name until it reaches "Exception", gathering each class on the
// way. For example, "PortNumberAlreadyUsed" gives {PortNumberAlreadyUsed, ConfigError,
// DomainError, Exception}. at() throws std::out_of_range for a name missing from the map, so every
// publicName used in Rows must be listed there.
std::set<std::string> ChainFrom(std::string name) {
    std::set<std::string> chain{"Exception"};
    while (name != "Exception") {
        chain.insert(name);
        name = kPublicParent.at(name);
    }
    return chain;
}

// Runs raise and hands whatever API::Exception it throws to check. Returning normally records a
// failure. Anything thrown that is not an API::Exception escapes this function and fails the test
// as an uncaught exception.
template <class F>
void WithCaught(F&& raise, const std::function<void(const API::Exception&)>& check) {
    try {
        raise();
        ADD_FAILURE() << "nothing thrown";
    } catch (const API::Exception& e) {
        check(e);
    }
}

// Has no stream operator. Used to show that such an enum's information is its underlying number,
// 3.
enum class Plain { A = 3 };
// Has the operator<< below. Used to show that its information is the streamed text and not the
// number 4.
enum class Printed { A = 4 };
std::ostream& operator<<(std::ostream& os, Printed) { return os << "PrintedA"; }

}  // namespace

// For each class, a plain throw must report: its demangled type, its code, its public name, the
// server "localhost", empty information, and the empty-information message. Its set of catching
// public classes must be exactly its public chain. A second throw with "detail" checks that the
// information reaches both accessors and the message.
TEST(ExceptionHierarchy, EveryClassReportsItsNamesAndOwnMessage) {
    // ASSERT stops the test at once if the row count changes, before any per-row results are
    // reported.
    ASSERT_EQ(Rows().size(), 72u);
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.code);
        WithCaught(row.throwPlain, [&](const API::Exception& e) {
            // Public classes live directly in API and the others in API::PrivateExceptions. For
            // example, NotImplemented is expected as "API::PrivateExceptions::NotImplemented".
            const std::string qualified =
                row.code == row.publicName ? "API::" + row.code : "API::PrivateExceptions::" + row.code;
            EXPECT_EQ(API::Demangle(typeid(e).name()), qualified);
            EXPECT_EQ(e.GetCode(), row.code);
            EXPECT_EQ(e.getPublicName(), row.publicName);
            EXPECT_EQ(e.GetServer(), "localhost");
            EXPECT_EQ(e.getInfo(), "");
            EXPECT_EQ(e.getMessage(), API::GetErrorMessage(row.code, ""));
            // what() must give the same text as getMessage, so catching through std::exception
            // shows the merged message.
            EXPECT_STREQ(e.what(), e.getMessage().c_str());
            // Set equality means no public class outside the chain catches the object. For
            // example, TCPConnectionAborted must give exactly {TCPConnectionAborted, DomainError,
            // Exception}.
            EXPECT_EQ(PublicClassesOf(e), ChainFrom(row.publicName));
        });
        WithCaught([&] { row.throwWithInfo("detail"); }, [&](const API::Exception& e) {
            EXPECT_EQ(e.GetCode(), row.code);
            EXPECT_EQ(e.getPublicName(), row.publicName);
            EXPECT_EQ(e.getInfo(), "detail");
            EXPECT_EQ(e.GetAdditionalInfo(), "detail");
            EXPECT_EQ(e.getMessage(), API::GetErrorMessage(row.code, "detail"));
        });
    }
}

// The InitializationError clause comes first, so it would fire if TCPConnectionAborted derived
// from it. Reaching the DomainError clause shows it does not. Its format has no %s, so what() is
// the bare text.
TEST(ExceptionHierarchy, ResetAndAbortAreDomainErrorsOnly) {
    try {
        throw API::TCPConnectionAborted();
    } catch (const API::InitializationError&) {
        FAIL() << "caught as InitializationError";
    } catch (const API::DomainError& e) {
        EXPECT_STREQ(e.what(), "TCP connection was aborted");
    }
    EXPECT_FALSE(IsA<API::InitializationError>(API::TCPConnectionResetByPeer()));
}

// Worked constructions. The unsigned 5 becomes the information "5". A default OutOfRange drops the
// ": %s" tail. ConfigAttemptedDuringRun has no %s, so "T" is appended. BadIPv4Address keeps its
// own code and message while still deriving from BadIPAddress.
TEST(ExceptionHierarchy, ExamplesFromValues) {
    const API::PrivateExceptions::OutOfRange fromUnsigned(5u);
    EXPECT_EQ(fromUnsigned.getPublicName(), "ConfigError");
    EXPECT_EQ(fromUnsigned.GetCode(), "OutOfRange");
    EXPECT_EQ(fromUnsigned.getInfo(), "5");
    EXPECT_EQ(fromUnsigned.getMessage(), "Value outside of allowed range: 5");

    EXPECT_EQ(API::PrivateExceptions::OutOfRange().getMessage(), "Value outside of allowed range");

    const API::PrivateExceptions::ConfigAttemptedDuringRun during("T");
    EXPECT_EQ(during.getPublicName(), "InProgressError");
    EXPECT_EQ(during.getMessage(), "Config attempted during run. Info: T");

    const API::PrivateExceptions::BadIPv4Address v4("10.0.0.256");
    EXPECT_EQ(v4.getPublicName(), "ConfigError");
    EXPECT_EQ(v4.GetCode(), "BadIPv4Address");
    EXPECT_EQ(v4.getMessage(), "Bad IPv4 address: 10.0.0.256");
    EXPECT_TRUE(dynamic_cast<const API::PrivateExceptions::BadIPAddress*>(&v4) != nullptr);

    EXPECT_EQ(API::PrivateExceptions::PPPoEDiscoveryTimeout().getPublicName(), "InitializationError");
    EXPECT_EQ(API::PrivateExceptions::CounterUnavailable().getPublicName(), "DomainError");
    EXPECT_EQ(API::PrivateExceptions::NotImplemented().getPublicName(), "TechnicalError");
}

// The constructors accept a std::string, a literal, a null pointer, a mutable char array, signed
// numbers, the 64-bit extremes and enumerations. The two 64-bit extremes must appear as full
// decimal text.
TEST(ExceptionHierarchy, InformationIsTheValuesTextForm) {
    // Typed as a const char pointer so the call picks the character-pointer constructor with a
    // null value, which gives empty information.
    const char* const nullText = nullptr;
    // A non-const char array, to check that a char* argument is taken as text, "mutable", and not
    // as some other value.
    char buffer[] = "mutable";
    struct Case {
        std::string info;
        std::string expected;
    };
    const Case cases[] = {
        {API::ConfigError(std::string("text")).getInfo(), "text"},
        {API::ConfigError("literal").getInfo(), "literal"},
        {API::ConfigError(nullText).getInfo(), ""},
        {API::ConfigError(buffer).getInfo(), "mutable"},
        {API::ConfigError(-42).getInfo(), "-42"},
        {API::ConfigError(std::int64_t{-9223372036854775807LL - 1}).getInfo(), "-9223372036854775808"},
        {API::ConfigError(std::uint64_t{18446744073709551615ULL}).getInfo(), "18446744073709551615"},
        {API::ConfigError(Plain::A).getInfo(), "3"},
        {API::ConfigError(Printed::A).getInfo(), "PrintedA"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.info, c.expected);
    // A null text is no information: the empty-information rule applies.
    EXPECT_EQ(API::ConfigError(nullText).getMessage(), "Config error");
}

// setServer changes only what GetServer reports; the message still reads "Invalid config: 7".
// setInfo and setPrivateName rebuild the message from the current key and information. After
// setPublicName, GetCode reports the new public name and the message comes from that key.
TEST(ExceptionHierarchy, SettersRecomputeTheMessageWithoutTheServer) {
    API::PrivateExceptions::InvalidConfig e("7");
    e.setServer("traffic-1");
    EXPECT_EQ(e.GetServer(), "traffic-1");
    EXPECT_EQ(e.getMessage(), "Invalid config: 7");

    e.setInfo("");
    EXPECT_EQ(e.getMessage(), "Invalid config");
    e.setPrivateName("BadFilter");
    EXPECT_EQ(e.getMessage(), "Bad filter");
    EXPECT_EQ(e.getPublicName(), "ConfigError");
    e.setPublicName("UnsupportedFeature");
    EXPECT_EQ(e.GetCode(), "UnsupportedFeature");
    EXPECT_EQ(e.getMessage(), "Feature not supported by Loadweaver server");
}

// A default API::Exception's what() holds only the server, and its public name is empty. A setter
// then rebuilds the message from the empty key, as in the empty-key case of ErrorMessagesTest: ".
// Info: T". Built from a value, what() is the server, a tab and the value. Empty information adds
// neither tab nor text.
TEST(ExceptionHierarchy, BareExceptionKeepsTheServerMessageUntilASetterRuns) {
    API::Exception bare;
    EXPECT_STREQ(bare.what(), "localhost");
    EXPECT_EQ(bare.getPublicName(), "");
    bare.setInfo("T");
    EXPECT_EQ(bare.getMessage(), ". Info: T");

    API::Exception fromValue(12);
    EXPECT_STREQ(fromValue.what(), "localhost\t12");
    EXPECT_STREQ(API::Exception(std::string()).what(), "localhost");
}

// The copy is made through a reference to the public class and still carries the server, private
// code, information, public name and merged message. Copying into a plain API::Exception keeps
// what() equal to the original's.
TEST(ExceptionHierarchy, CopiesKeepEveryField) {
    API::PrivateExceptions::BadFilter original("x == 1");
    original.setServer("traffic-2");
    // As the Python layer does: copy into a new object of the public class.
    const API::ConfigError& asPublic = original;
    const API::ConfigError copy(asPublic);
    EXPECT_EQ(copy.GetServer(), "traffic-2");
    EXPECT_EQ(copy.GetCode(), "BadFilter");
    EXPECT_EQ(copy.getInfo(), "x == 1");
    EXPECT_EQ(copy.getPublicName(), "ConfigError");
    EXPECT_EQ(copy.getMessage(), "Bad filter: x == 1");
    const API::Exception sliced(original);
    EXPECT_STREQ(sliced.what(), original.what());
}

// The information is the demangled enumeration name, ": " and the numeric value. A signed 64-bit
// enum is shown as -1. what() joins server, code and information with tabs.
TEST(InvalidEnumException, NamesTheEnumerationAndValue) {
    enum class Wide : std::int64_t { Low = -1 };
    const API::InvalidEnumException<API::ResultDataType> e(static_cast<API::ResultDataType>(7));
    EXPECT_EQ(e.GetServer(), "localhost");
    EXPECT_EQ(e.GetCode(), "InvalidEnumException");
    EXPECT_EQ(e.GetAdditionalInfo(), "API::ResultDataType: 7");
    EXPECT_STREQ(e.what(), "localhost\tInvalidEnumException\tAPI::ResultDataType: 7");
    EXPECT_EQ(API::InvalidEnumException<Wide>(Wide::Low).GetAdditionalInfo(),
              API::Demangle(typeid(Wide).name()) + ": -1");
    const RemoteException& base = e;
    // The class derives from RemoteException but not from API::Exception, so a catch clause for
    // API::Exception does not catch it.
    EXPECT_EQ(dynamic_cast<const API::Exception*>(&base), nullptr);
}

// The text is split at its first tab only, so later tabs stay in the information. what() starts
// with the server, and each non-empty code or information part follows after a tab. For example,
// "\tinfo" gives code "", information "info" and what() "srv\tinfo".
TEST(RemoteException, SplitsCodeAndInformationAtTheFirstTab) {
    struct Case {
        std::string text, code, info, message;
    };
    const Case cases[] = {
        {"Code\tinfo\tmore", "Code", "info\tmore", "srv\tCode\tinfo\tmore"},
        {"Code", "Code", "", "srv\tCode"},
        {"", "", "", "srv"},
        {"\tinfo", "", "info", "srv\tinfo"},
        {"Code\t", "Code", "", "srv\tCode"},
    };
    for (const Case& c : cases) {
        const RemoteException e("srv", c.text);
        EXPECT_EQ(e.GetServer(), "srv");
        EXPECT_EQ(e.GetCode(), c.code) << c.text;
        EXPECT_EQ(e.GetAdditionalInfo(), c.info) << c.text;
        EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
    // The three-argument form takes code and information separately and joins all three parts with
    // tabs. CreateExceptionString with two empty leading parts yields "\tI".
    EXPECT_STREQ(RemoteException("srv", "C", "I").what(), "srv\tC\tI");
    EXPECT_EQ(RemoteException::CreateExceptionString("", "", "I"), "\tI");
}
