// The error kinds a server reports: every class's chain of names, its place
// in the class tree, and the two kinds the client builds from a value.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "communication/Exception.h"

namespace {

namespace C = Quandrel::Communication;
using Chain = std::vector<std::string>;

// One row per error kind. It ties the chain a server sends to two checks built from the same
// class, and the tests below walk every row.
struct Row {
    // The last name is the kind's own name. Tests use it as the expected what() text and as the
    // label on each failure.
    Chain chain;                                   // the expected chain, most general first
    // Each call allocates a fresh object with new and hands ownership to the caller, which must
    // delete it. The tests wrap it in a unique_ptr at once.
    std::function<C::Exception*()> make;           // a default-built object
    // Returns false, rather than letting the exception escape, when the object does not match the
    // base handler. A wrong row then fails its own expectation and the loop goes on.
    std::function<bool()> caughtAsParent;          // thrown by value, caught as its direct base
};

// E must be default-constructible, and Parent is the base E is expected to derive from directly.
// The lambdas capture nothing, so a row depends only on these two types and the chain.
template <class E, class Parent>
Row Make(Chain chain) {
    return {std::move(chain), [] { return new E(); },
            [] {
                // Throwing by value and catching by const reference to Parent matches only when
                // Parent is E or an unambiguous public base of E.
                try {
                    throw E();
                } catch (const Parent&) {
                    return true;
                } catch (...) {
                    // Any other exception lands here, including a kind from a sibling branch.
                    return false;
                }
            }};
}

// Shared prefixes for the three branches that have more than one level beneath them.
const Chain kDomain = {"DomainError"};
const Chain kConfig = {"DomainError", "ConfigError"};
const Chain kInit = {"DomainError", "InitializationError"};

// The chain is taken by value, so the shared prefix stays unchanged. For example, Plus(kConfig,
// "BadFilter") yields {"DomainError", "ConfigError", "BadFilter"}.
Chain Plus(Chain chain, const std::string& name) {
    chain.push_back(name);
    return chain;
}

// The 52 kinds with the chain a server sends for each.
const std::vector<Row>& Rows() {
    // A function-local static is built once, on the first call, and shared by every test. C++11
    // makes that first initialisation thread-safe.
    static const std::vector<Row> rows = {
        Make<C::TechnicalError, C::Exception>({"TechnicalError"}),
        Make<C::DomainError, C::Exception>({"DomainError"}),
        Make<C::ConfigError, C::DomainError>(kConfig),
        Make<C::InitializationError, C::DomainError>(kInit),
        Make<C::InProgressError, C::DomainError>(Plus(kDomain, "InProgressError")),
        Make<C::TCPConnectionResetByPeer, C::DomainError>(Plus(kDomain, "TCPConnectionResetByPeer")),
        Make<C::TCPConnectionAborted, C::DomainError>(Plus(kDomain, "TCPConnectionAborted")),
        Make<C::AddressResolutionFailed, C::InitializationError>(Plus(kInit, "AddressResolutionFailed")),
        Make<C::DHCPFailed, C::InitializationError>(Plus(kInit, "DHCPFailed")),
        Make<C::PPPoEDiscoveryTimeout, C::InitializationError>(Plus(kInit, "PPPoEDiscoveryTimeout")),
        Make<C::RouterRequired, C::InitializationError>(Plus(kInit, "RouterRequired")),
        Make<C::RouterSolicitationFailed, C::InitializationError>(Plus(kInit, "RouterSolicitationFailed")),
        Make<C::TCPAlreadyConnected, C::InitializationError>(Plus(kInit, "TCPAlreadyConnected")),
        Make<C::TCPConnectionRefused, C::InitializationError>(Plus(kInit, "TCPConnectionRefused")),
        Make<C::TCPConnectionTimout, C::InitializationError>(Plus(kInit, "TCPConnectionTimout")),
        Make<C::ConfigAttemptedDuringRun, C::InProgressError>(
            {"DomainError", "InProgressError", "ConfigAttemptedDuringRun"}),
        Make<C::BadFilter, C::ConfigError>(Plus(kConfig, "BadFilter")),
        Make<C::BadFrameLength, C::ConfigError>(Plus(kConfig, "BadFrameLength")),
        Make<C::BadIPAddress, C::ConfigError>(Plus(kConfig, "BadIPAddress")),
        Make<C::BadMACAddress, C::ConfigError>(Plus(kConfig, "BadMACAddress")),
        Make<C::DeviceAlreadyLocked, C::ConfigError>(Plus(kConfig, "DeviceAlreadyLocked")),
        Make<C::DeviceNotLocked, C::ConfigError>(Plus(kConfig, "DeviceNotLocked")),
        Make<C::DeviceUnavailable, C::ConfigError>(Plus(kConfig, "DeviceUnavailable")),
        Make<C::DuplicateAddressDetected, C::ConfigError>(Plus(kConfig, "DuplicateAddressDetected")),
        Make<C::FrameSizeExceedsMDL, C::ConfigError>(Plus(kConfig, "FrameSizeExceedsMDL")),
        Make<C::FrameTooSmall, C::ConfigError>(Plus(kConfig, "FrameTooSmall")),
        Make<C::HTTPRestartNotAllowed, C::ConfigError>(Plus(kConfig, "HTTPRestartNotAllowed")),
        Make<C::IncompleteConfig, C::ConfigError>(Plus(kConfig, "IncompleteConfig")),
        Make<C::InvalidConfig, C::ConfigError>(Plus(kConfig, "InvalidConfig")),
        Make<C::InvalidCongestionAvoider, C::ConfigError>(Plus(kConfig, "InvalidCongestionAvoider")),
        Make<C::InvalidDestination, C::ConfigError>(Plus(kConfig, "InvalidDestination")),
        Make<C::InvalidPortNumber, C::ConfigError>(Plus(kConfig, "InvalidPortNumber")),
        Make<C::InvalidRangeBoundaries, C::ConfigError>(Plus(kConfig, "InvalidRangeBoundaries")),
        Make<C::InvalidRequestSize, C::ConfigError>(Plus(kConfig, "InvalidRequestSize")),
        Make<C::InvalidRequestURI, C::ConfigError>(Plus(kConfig, "InvalidRequestURI")),
        Make<C::InvalidWindowScaleFactor, C::ConfigError>(Plus(kConfig, "InvalidWindowScaleFactor")),
        Make<C::MaxNumberOfDevicesLocked, C::ConfigError>(Plus(kConfig, "MaxNumberOfDevicesLocked")),
        Make<C::MaxVLANCountExceeded, C::ConfigError>(Plus(kConfig, "MaxVLANCountExceeded")),
        Make<C::NotAllowed, C::ConfigError>(Plus(kConfig, "NotAllowed")),
        Make<C::OnlyOneFrameAllowed, C::ConfigError>(Plus(kConfig, "OnlyOneFrameAllowed")),
        Make<C::PPPoEServiceNameError, C::ConfigError>(Plus(kConfig, "PPPoEServiceNameError")),
        Make<C::PortNumberAlreadyUsed, C::ConfigError>(Plus(kConfig, "PortNumberAlreadyUsed")),
        Make<C::ProtocolInUse, C::ConfigError>(Plus(kConfig, "ProtocolInUse")),
        Make<C::SessionAlreadyExists, C::ConfigError>(Plus(kConfig, "SessionAlreadyExists")),
        Make<C::SessionUnavailable, C::ConfigError>(Plus(kConfig, "SessionUnavailable")),
        Make<C::SystemError, C::ConfigError>(Plus(kConfig, "SystemError")),
        Make<C::UnknownMobileDevice, C::ConfigError>(Plus(kConfig, "UnknownMobileDevice")),
        Make<C::UnsupportedConfig, C::ConfigError>(Plus(kConfig, "UnsupportedConfig")),
        Make<C::UnsupportedOSError, C::ConfigError>(Plus(kConfig, "UnsupportedOSError")),
        Make<C::UnsupportedRxCounter, C::ConfigError>(Plus(kConfig, "UnsupportedRxCounter")),
        Make<C::BadIPv4Address, C::BadIPAddress>({"DomainError", "ConfigError", "BadIPAddress", "BadIPv4Address"}),
        Make<C::BadIPv6Address, C::BadIPAddress>({"DomainError", "ConfigError", "BadIPAddress", "BadIPv6Address"}),
    };
    return rows;
}

// The set drops repeats. A duplicated kind name would leave the set below 52 while the row count
// still reads 52.
TEST(ErrorKinds, ThereAreFiftyTwoWithDistinctNames) {
    std::set<std::string> names;
    // Only the last name goes in, since every chain shares its leading names with others.
    for (const Row& row : Rows()) names.insert(row.chain.back());
    EXPECT_EQ(Rows().size(), 52u);
    EXPECT_EQ(names.size(), 52u);
}

TEST(ErrorKinds, DefaultBuiltObjectCarriesItsChainAnEmptyMessageAndItsOwnNameAsWhat) {
    for (const Row& row : Rows()) {
        // Labels every failure inside this iteration with the kind's name.
        SCOPED_TRACE(row.chain.back());
        // The object is later deleted through a C::Exception pointer, not through its own type.
        std::unique_ptr<C::Exception> e(row.make());
        // The whole chain, most general first, must be present on an object built with no
        // arguments.
        EXPECT_EQ(e->getTypeNames(), row.chain);
        EXPECT_TRUE(e->getMessage().empty());
        // what() returns a C string, so it is turned into std::string to compare text rather than
        // pointers.
        EXPECT_EQ(std::string(e->what()), row.chain.back());
    }
}

// Every chain starts at DomainError or TechnicalError. The common base adds no name, which matches
// its empty chain in the last test.
TEST(ErrorKinds, NoChainNamesTheCommonBase) {
    for (const Row& row : Rows())
        for (const std::string& name : row.chain) EXPECT_NE(name, "Exception") << row.chain.back();
}

TEST(ErrorKinds, EachIsCaughtAsItsDirectBase) {
    // The chained message names the failing kind, since this loop sets no trace.
    for (const Row& row : Rows()) EXPECT_TRUE(row.caughtAsParent()) << row.chain.back();
}

// Shows the kinds also derive from Quandrel::RPC::Exception and std::exception. A throw that
// matched neither handler would escape the test body, and googletest would report it as a failure.
TEST(ErrorKinds, EachIsAMessagingErrorAndAStandardException) {
    try {
        throw C::BadIPv6Address();
    } catch (const Quandrel::RPC::Exception& e) {
        EXPECT_STREQ(e.what(), "BadIPv6Address");
    }
    try {
        throw C::PPPoEDiscoveryTimeout();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "PPPoEDiscoveryTimeout");
    }
}

// Each inner handler names the wrong branch. The object must pass through it and be caught by
// EXPECT_THROW as the branch it belongs to.
TEST(ErrorKinds, SiblingKindsDoNotCatchEachOther) {
    EXPECT_THROW(
        {
            try {
                throw C::TCPConnectionResetByPeer();
            } catch (const C::InitializationError&) {
                // FAIL() returns from the test function, so reaching it both records the failure
                // and stops the test.
                FAIL() << "a reset connection is no initialisation error";
            }
        },
        C::DomainError);
    // TechnicalError sits beside DomainError, directly under the common base, as its row states.
    EXPECT_THROW(
        {
            try {
                throw C::TechnicalError();
            } catch (const C::DomainError&) {
                FAIL() << "a technical error is no domain error";
            }
        },
        C::Exception);
}

TEST(ErrorKinds, DestroyingThroughABasePointerReleasesTheWholeObject) {
    // The sanitizer build reports a leak or a mismatched delete here.
    std::unique_ptr<Quandrel::RPC::Exception> viaMessaging(new C::BadIPv4Address());
    // InvalidConfig(12) carries a message, yet what() below still gives only the kind name.
    std::unique_ptr<std::exception> viaStandard(new C::InvalidConfig(12));
    EXPECT_STREQ(viaMessaging->what(), "BadIPv4Address");
    EXPECT_STREQ(viaStandard->what(), "InvalidConfig");
}

TEST(ErrorKinds, CopyingKeepsChainAndMessage) {
    // -9000000000 is outside the 32-bit range, so it needs the int64 constructor. The copy must
    // keep the decimal text with its sign.
    const C::InvalidConfig original(std::int64_t{-9000000000});
    C::InvalidConfig copy(original);
    EXPECT_EQ(copy.getMessage(), "-9000000000");
    EXPECT_EQ(copy.getTypeNames(), original.getTypeNames());
    // mutableOriginal is not const, so the next line copies from a non-const lvalue. This is a
    // second overload-resolution case beside the const copy above.
    C::InvalidConfig mutableOriginal(3);
    C::InvalidConfig copyOfMutable(mutableOriginal);  // the copy constructor, not the value one
    EXPECT_EQ(copyOfMutable.getMessage(), "3");
}

TEST(ErrorKinds, InvalidConfigWritesItsValueInDecimal) {
    struct Case {
        std::function<C::InvalidConfig()> make;
        std::string message;
    };
    // The cases cover zero, a small negative, and the minimum of int32 and of int64, whose
    // magnitude has no positive counterpart in the same type. The int32 minimum is written as
    // -2147483647 - 1 because the literal 2147483648 does not fit int.
    const std::vector<Case> cases = {
        {[] { return C::InvalidConfig(std::int32_t{0}); }, "0"},
        {[] { return C::InvalidConfig(std::int32_t{-5}); }, "-5"},
        {[] { return C::InvalidConfig(std::int32_t{-2147483647 - 1}); }, "-2147483648"},
        {[] { return C::InvalidConfig(std::int64_t{-9223372036854775807LL - 1}); }, "-9223372036854775808"},
        {[] { return C::InvalidConfig(std::int64_t{0}); }, "0"},
    };
    for (const Case& c : cases) {
        // make returns the exception by value, so each case also exercises a copy or move.
        const C::InvalidConfig e = c.make();
        EXPECT_EQ(e.getMessage(), c.message);
        // The numeric value never changes the chain.
        EXPECT_EQ(e.getTypeNames(), (std::vector<std::string>{"DomainError", "ConfigError", "InvalidConfig"}));
    }
}

TEST(ErrorKinds, UnsupportedConfigTakesATextAsItsMessage) {
    // The text is stored verbatim as the message.
    const C::UnsupportedConfig e("Multiple Frame Field Modifiers");
    EXPECT_EQ(e.getMessage(), "Multiple Frame Field Modifiers");
    EXPECT_EQ(e.getTypeNames(), (std::vector<std::string>{"DomainError", "ConfigError", "UnsupportedConfig"}));
    // what() stays the kind name and does not include the text.
    EXPECT_STREQ(e.what(), "UnsupportedConfig");
}

TEST(ErrorKinds, TheCommonBaseHasNoNameAndNoMessage) {
    // A directly built common base has an empty chain and an empty message. That is why no kind's
    // chain holds "Exception".
    const C::Exception base;
    EXPECT_TRUE(base.getTypeNames().empty());
    EXPECT_TRUE(base.getMessage().empty());
}

}  // namespace
