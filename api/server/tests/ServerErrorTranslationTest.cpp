// The translation of server and messaging errors into API errors: every row
// of the table, the fallback for unknown names, and what passes the mapper
// unchanged. The mapper is run as a messaging client runs it: inside the
// catch block of the error being handled.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "api/core/ErrorMessages.h"
#include "api/core/Exception.h"
#include "api/core/PrivateExceptions.h"
#include "api/detail/ServerErrorTranslation.h"
#include "communication/Exception.h"
#include "rpc/Client.h"
#include "rpc/MessageClient.h"
#include "rpc/tests/LogCapture.h"

namespace {

namespace C = Quandrel::Communication;
namespace P = API::PrivateExceptions;
using API::Detail::ServerErrorTranslation;
using Chain = std::vector<std::string>;

const std::string kHost = "lw-server.example";

// Runs `mapper` on `error` as the messaging client does, and returns what
// leaves it.
template <class E>
std::exception_ptr ThroughMapper(const std::function<void()>& mapper, const E& error) {
    // Throwing `error` first makes it the exception in flight, so the mapper runs inside a catch
    // block and can inspect or rethrow it, as it would inside the messaging client's handler.
    try {
        throw error;
    } catch (...) {
        try {
            mapper();
            // This is reached only when the mapper returns without throwing. Rethrowing the
            // in-flight error is how a pass-through shows up, so the pointer then holds the
            // original exception.
            throw;
        } catch (...) {
            // Captures whichever exception left the inner try: the mapper's translation, or the
            // untouched original.
            return std::current_exception();
        }
    }
}

// The API error in `p`; fails the test when it holds something else.
template <class Check>
void ExpectApiError(std::exception_ptr p, Check check) {
    // The pointer is rethrown so the test can catch the exception by type; a translated error must
    // derive from API::Exception.
    try {
        std::rethrow_exception(p);
    } catch (const API::Exception& e) {
        check(e);
    } catch (const std::exception& e) {
        // Any other std::exception counts as a failure, and its dynamic type name is printed to
        // show what came through instead.
        ADD_FAILURE() << "not an API error: " << typeid(e).name() << " " << e.what();
    }
}

// One line of the translation table: the name chain a server sends, the API class expected, and
// the names that class must report.
struct Row {
    Chain chain;  // as a server sends it for the kind
    // The expected dynamic type of the translated exception, compared with typeid of what is
    // caught.
    std::type_index raised;
    // What getPublicName must return. For the private classes this is a public parent name such as
    // ConfigError, InProgressError or InitializationError, not the class's own name.
    std::string publicName;
    // What GetCode must return; the first test also uses it as the key into the error message
    // table.
    std::string privateName;
};

template <class Kind, class Api>
Row Make(const char* publicName, const char* privateName) {
    // The chain comes from a default-constructed messaging kind's getTypeNames, so each row holds
    // the chain that kind itself reports, not a hand-written list.
    return {Kind().getTypeNames(), typeid(Api), publicName, privateName};
}

// The 52 kinds of the messaging vocabulary, in registration order.
const std::vector<Row>& Rows() {
    // Built on first call and shared by the tests below. The first 15 rows map to public API
    // classes whose public and private names agree; the other 37 map to private classes that
    // report a parent's public name.
    static const std::vector<Row> rows = {
        Make<C::TechnicalError, API::TechnicalError>("TechnicalError", "TechnicalError"),
        Make<C::DomainError, API::DomainError>("DomainError", "DomainError"),
        Make<C::ConfigError, API::ConfigError>("ConfigError", "ConfigError"),
        Make<C::InitializationError, API::InitializationError>("InitializationError", "InitializationError"),
        Make<C::InProgressError, API::InProgressError>("InProgressError", "InProgressError"),
        Make<C::AddressResolutionFailed, API::AddressResolutionFailed>("AddressResolutionFailed",
                                                                        "AddressResolutionFailed"),
        Make<C::DHCPFailed, API::DHCPFailed>("DHCPFailed", "DHCPFailed"),
        Make<C::RouterRequired, API::RouterRequired>("RouterRequired", "RouterRequired"),
        Make<C::RouterSolicitationFailed, API::RouterSolicitationFailed>("RouterSolicitationFailed",
                                                                          "RouterSolicitationFailed"),
        Make<C::TCPAlreadyConnected, API::TCPAlreadyConnected>("TCPAlreadyConnected", "TCPAlreadyConnected"),
        Make<C::TCPConnectionRefused, API::TCPConnectionRefused>("TCPConnectionRefused", "TCPConnectionRefused"),
        Make<C::TCPConnectionTimout, API::TCPConnectionTimout>("TCPConnectionTimout", "TCPConnectionTimout"),
        Make<C::TCPConnectionResetByPeer, API::TCPConnectionResetByPeer>("TCPConnectionResetByPeer",
                                                                          "TCPConnectionResetByPeer"),
        Make<C::TCPConnectionAborted, API::TCPConnectionAborted>("TCPConnectionAborted", "TCPConnectionAborted"),
        Make<C::PortNumberAlreadyUsed, API::PortNumberAlreadyUsed>("PortNumberAlreadyUsed", "PortNumberAlreadyUsed"),
        Make<C::BadIPAddress, P::BadIPAddress>("ConfigError", "BadIPAddress"),
        Make<C::BadIPv4Address, P::BadIPv4Address>("ConfigError", "BadIPv4Address"),
        Make<C::BadIPv6Address, P::BadIPv6Address>("ConfigError", "BadIPv6Address"),
        Make<C::BadMACAddress, P::BadMACAddress>("ConfigError", "BadMACAddress"),
        Make<C::IncompleteConfig, P::IncompleteConfig>("ConfigError", "IncompleteConfig"),
        Make<C::InvalidConfig, P::InvalidConfig>("ConfigError", "InvalidConfig"),
        Make<C::UnsupportedConfig, P::UnsupportedConfig>("ConfigError", "UnsupportedConfig"),
        Make<C::NotAllowed, P::NotAllowed>("ConfigError", "NotAllowed"),
        Make<C::ProtocolInUse, P::ProtocolInUse>("ConfigError", "ProtocolInUse"),
        Make<C::SessionAlreadyExists, P::SessionAlreadyExists>("ConfigError", "SessionAlreadyExists"),
        Make<C::ConfigAttemptedDuringRun, P::ConfigAttemptedDuringRun>("InProgressError", "ConfigAttemptedDuringRun"),
        Make<C::HTTPRestartNotAllowed, P::HTTPRestartNotAllowed>("ConfigError", "HTTPRestartNotAllowed"),
        Make<C::DuplicateAddressDetected, P::DuplicateAddressDetected>("ConfigError", "DuplicateAddressDetected"),
        Make<C::SessionUnavailable, P::SessionUnavailable>("ConfigError", "SessionUnavailable"),
        Make<C::InvalidWindowScaleFactor, P::InvalidWindowScaleFactor>("ConfigError", "InvalidWindowScaleFactor"),
        Make<C::InvalidRequestSize, P::InvalidRequestSize>("ConfigError", "InvalidRequestSize"),
        Make<C::InvalidRequestURI, P::InvalidRequestURI>("ConfigError", "InvalidRequestURI"),
        Make<C::InvalidPortNumber, P::InvalidPortNumber>("ConfigError", "InvalidPortNumber"),
        Make<C::InvalidCongestionAvoider, P::InvalidCongestionAvoider>("ConfigError", "InvalidCongestionAvoider"),
        Make<C::InvalidRangeBoundaries, P::InvalidRangeBoundaries>("ConfigError", "InvalidRangeBoundaries"),
        Make<C::BadFilter, P::BadFilter>("ConfigError", "BadFilter"),
        Make<C::UnsupportedRxCounter, P::UnsupportedRxCounter>("ConfigError", "UnsupportedRxCounter"),
        Make<C::FrameSizeExceedsMDL, P::FrameSizeExceedsMDL>("ConfigError", "FrameSizeExceedsMDL"),
        Make<C::FrameTooSmall, P::FrameTooSmall>("ConfigError", "FrameTooSmall"),
        Make<C::BadFrameLength, P::BadFrameLength>("ConfigError", "BadFrameLength"),
        Make<C::InvalidDestination, P::InvalidDestination>("ConfigError", "InvalidDestination"),
        Make<C::MaxVLANCountExceeded, P::MaxVLANCountExceeded>("ConfigError", "MaxVLANCountExceeded"),
        Make<C::PPPoEDiscoveryTimeout, P::PPPoEDiscoveryTimeout>("InitializationError", "PPPoEDiscoveryTimeout"),
        Make<C::PPPoEServiceNameError, P::PPPoEServiceNameError>("ConfigError", "PPPoEServiceNameError"),
        Make<C::UnknownMobileDevice, P::UnknownMobileDevice>("ConfigError", "UnknownMobileDevice"),
        Make<C::OnlyOneFrameAllowed, P::OnlyOneFrameAllowed>("ConfigError", "OnlyOneFrameAllowed"),
        Make<C::DeviceAlreadyLocked, P::DeviceAlreadyLocked>("ConfigError", "DeviceAlreadyLocked"),
        Make<C::DeviceNotLocked, P::DeviceNotLocked>("ConfigError", "DeviceNotLocked"),
        Make<C::DeviceUnavailable, P::DeviceUnavailable>("ConfigError", "DeviceUnavailable"),
        Make<C::MaxNumberOfDevicesLocked, P::MaxNumberOfDevicesLocked>("ConfigError", "MaxNumberOfDevicesLocked"),
        Make<C::UnsupportedOSError, P::UnsupportedOSError>("ConfigError", "UnsupportedOSError"),
        Make<C::SystemError, P::SystemError>("ConfigError", "SystemError"),
    };
    return rows;
}

TEST(ServerErrorTranslation, EveryServerErrorOfTheTableBecomesItsApiClass) {
    // Pins the row count, so the 53 expected in the next test stays in step with this table.
    ASSERT_EQ(Rows().size(), 52u);
    // The mapper is taken from a temporary translation; this only works because a mapper does not
    // need its table object to stay alive (see MapperKeepsItsTableAfterTheTranslationIsGone).
    const auto mapper = API::Detail::LoadweaverServerErrorTranslation(kHost).mapper();
    LogCapture log;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.privateName);
        // The message includes the private name, so each row's info text differs and a mix-up
        // between rows would show.
        const std::string message = "server says: " + row.privateName + " failed";
        ExpectApiError(ThroughMapper(mapper, Quandrel::RPC::Exception(message, row.chain)),
                       [&](const API::Exception& e) {
                           EXPECT_EQ(std::type_index(typeid(e)), row.raised);
                           EXPECT_EQ(e.getPublicName(), row.publicName);
                           EXPECT_EQ(e.GetCode(), row.privateName);
                           // The info is the server's message text, passed through unchanged.
                           EXPECT_EQ(e.getInfo(), message);
                           EXPECT_EQ(e.GetServer(), kHost);
                           // The message text is built from the private name and the info through
                           // the shared error message table, so this ties each code to its own
                           // text.
                           EXPECT_EQ(e.getMessage(), API::GetErrorMessage(row.privateName, message));
                       });
    }
    EXPECT_TRUE(log.records().empty());
}

TEST(ServerErrorTranslation, BothConnectionsRegisterTheFiftyTwoKindsAndTheConnectionError) {
    for (const auto& table : {API::Detail::LoadweaverServerErrorTranslation(kHost),
                              API::Detail::RendoraErrorTranslation(kHost)}) {
        // 53 is the 52 kinds of Rows() plus ConnectionError, which is registered for a closed
        // connection. Both factories must give the same count.
        EXPECT_EQ(table.size(), 53u);
        // The lookup uses the last, most specific entry of each chain.
        for (const Row& row : Rows()) EXPECT_TRUE(table.has_translator(row.chain.back())) << row.chain.back();
        EXPECT_TRUE(table.has_translator("ConnectionError"));
        EXPECT_EQ(table.host(), kHost);
    }
}

TEST(ServerErrorTranslation, TheMostSpecificRegisteredNameWins) {
    const auto table = API::Detail::LoadweaverServerErrorTranslation(kHost);
    struct Case {
        Chain chain;
        std::type_index raised;
    };
    // In every case the expected class is that of the last name in the chain that has a
    // translator. Unregistered trailing names such as SomethingNewer, BadIPv7Address or
    // ConnectionTimeout are skipped until a registered ancestor is reached.
    const std::vector<Case> cases = {
        {{"DomainError", "ConfigError", "BadIPAddress", "BadIPv4Address"}, typeid(P::BadIPv4Address)},
        {{"DomainError", "ConfigError", "SomethingNewer"}, typeid(API::ConfigError)},
        {{"DomainError", "ConfigError", "BadIPAddress", "BadIPv7Address"}, typeid(P::BadIPAddress)},
        {{"ConnectionError", "ConnectionTimeout"}, typeid(API::LoadweaverServerUnreachable)},
        // The walk goes by name, not by the order a server lists them in.
        {{"BadFilter", "TechnicalError"}, typeid(API::TechnicalError)},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain.back());
        try {
            table.translate_and_rethrow_rpc_exception(Quandrel::RPC::Exception("m", c.chain));
        } catch (const API::Exception& e) {
            EXPECT_EQ(std::type_index(typeid(e)), c.raised);
            // The server's message becomes the info whichever class the walk chooses.
            EXPECT_EQ(e.getInfo(), "m");
        }
    }
    // Stopping at a registered ancestor is not the unknown-name fallback, so no warning is logged.
    EXPECT_TRUE(log.records().empty());
}

TEST(ServerErrorTranslation, ResetAndAbortAreDomainErrorsAndPPPoETimeoutAnInitializationError) {
    const auto table = API::Detail::LoadweaverServerErrorTranslation(kHost);
    // The message is empty because only the class of the raised error matters here.
    auto raise = [&](const Chain& chain) { table.translate_and_rethrow_rpc_exception(Quandrel::RPC::Exception("", chain)); };
    // The row maps PPPoEDiscoveryTimeout to a private class whose public name is
    // InitializationError; the check passes because that class is caught as
    // API::InitializationError.
    EXPECT_THROW(raise(C::PPPoEDiscoveryTimeout().getTypeNames()), API::InitializationError);
    // The InitializationError handler comes first, so a reset or abort error that also derived
    // from it would be caught there and flagged. A DomainError must report its own kind name as
    // its public name.
    for (const Chain& chain : {C::TCPConnectionResetByPeer().getTypeNames(), C::TCPConnectionAborted().getTypeNames()}) {
        try {
            raise(chain);
        } catch (const API::InitializationError&) {
            ADD_FAILURE() << chain.back() << " became an initialisation error";
        } catch (const API::DomainError& e) {
            EXPECT_EQ(e.getPublicName(), chain.back());
        }
    }
}

TEST(ServerErrorTranslation, ClosedConnectionRaisesTheConnectionsUnreachableError) {
    struct Case {
        ServerErrorTranslation table;
        std::type_index raised;
        std::string name;
        std::string message;
    };
    // The unreachable class depends on which factory built the table. Its message names the server
    // kind and gives host:port.
    const std::vector<Case> cases = {
        {API::Detail::LoadweaverServerErrorTranslation("10.1.2.3"), typeid(API::LoadweaverServerUnreachable),
         "LoadweaverServerUnreachable", "Failed to connect with the Loadweaver server: 10.1.2.3:9002"},
        {API::Detail::RendoraErrorTranslation("10.1.2.3"), typeid(API::RendoraUnreachable), "RendoraUnreachable",
         "Failed to connect with the Rendora: 10.1.2.3:9002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RPC::Client::ConnectionError is raised on the client side, not sent by a server. It
        // carries a host and a port, and those end up in the info and the message.
        ExpectApiError(ThroughMapper(c.table.mapper(), Quandrel::RPC::Client::ConnectionError("10.1.2.3", 9002)),
                       [&](const API::Exception& e) {
                           EXPECT_EQ(std::type_index(typeid(e)), c.raised);
                           EXPECT_EQ(e.getPublicName(), c.name);
                           EXPECT_EQ(e.GetCode(), c.name);
                           EXPECT_EQ(e.getInfo(), "10.1.2.3:9002");
                           EXPECT_EQ(e.GetServer(), "10.1.2.3");
                           EXPECT_EQ(e.getMessage(), c.message);
                       });
    }
}

TEST(ServerErrorTranslation, UnknownNameLogsAWarningAndBecomesTechnicalError) {
    const auto mapper = API::Detail::LoadweaverServerErrorTranslation(kHost).mapper();
    struct Case {
        std::function<std::exception_ptr()> raise;
        std::string log;
        std::string info;
    };
    // For an unregistered name the info becomes "name (value)". The name is the last chain entry:
    // "Newer", not "Newest". With an empty chain it is the text of what(), here "Exception".
    // UnknownCommand carries the command name as its value.
    const std::vector<Case> cases = {
        {[&] { return ThroughMapper(mapper, Quandrel::RPC::Exception("it broke", {"WeirdError"})); },
         "No exception dispatcher for name=WeirdError value=it broke", "WeirdError (it broke)"},
        {[&] { return ThroughMapper(mapper, Quandrel::RPC::UnknownCommand("Port.SetMAC")); },
         "No exception dispatcher for name=UnknownCommand value=Port.SetMAC", "UnknownCommand (Port.SetMAC)"},
        // A reply without names is reported under what() of the messaging error.
        {[&] { return ThroughMapper(mapper, Quandrel::RPC::Exception("nameless", {})); },
         "No exception dispatcher for name=Exception value=nameless", "Exception (nameless)"},
        {[&] { return ThroughMapper(mapper, Quandrel::RPC::Exception("", {"Newest", "Newer"})); },
         "No exception dispatcher for name=Newer value=", "Newer ()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        // The log is captured inside the loop so that each case sees only its own single warning.
        LogCapture log;
        ExpectApiError(c.raise(), [&](const API::Exception& e) {
            EXPECT_EQ(std::type_index(typeid(e)), std::type_index(typeid(API::TechnicalError)));
            EXPECT_EQ(e.getInfo(), c.info);
            EXPECT_EQ(e.GetServer(), kHost);
            // The fallback's message is "Technical error: " followed by the info, e.g. "Technical
            // error: WeirdError (it broke)".
            EXPECT_EQ(e.getMessage(), "Technical error: " + c.info);
        });
        const auto records = log.records();
        ASSERT_EQ(records.size(), 1u);
        // Exactly one record, at WARNING, with the name and the raw value.
        EXPECT_EQ(records[0].first, Quandrel::Logging::WARNING);
        EXPECT_EQ(records[0].second, c.log);
    }
}

TEST(ServerErrorTranslation, AboveWarningTheFallbackRaisesTheSameAndLogsNothing) {
    const auto table = API::Detail::LoadweaverServerErrorTranslation(kHost);
    // This capture records only from ERROR up, so the fallback's WARNING is not kept, while the
    // translation itself still happens.
    LogCapture log(Quandrel::Logging::ERROR);
    try {
        table.translate_and_rethrow_rpc_exception(Quandrel::RPC::Exception("M", {"N"}));
    } catch (const API::TechnicalError& e) {
        // "N (M)": the unknown name, then the message in parentheses.
        EXPECT_EQ(e.getInfo(), "N (M)");
    }
    EXPECT_TRUE(log.records().empty());
}

TEST(ServerErrorTranslation, OtherExceptionsPassTheMapperUnchanged) {
    const auto mapper = API::Detail::LoadweaverServerErrorTranslation(kHost).mapper();
    using WaitingRequestError = Quandrel::RPC::MessageProtocol::MessageClient::ConnectionError;
    LogCapture log;

    auto lost = ThroughMapper(mapper, WaitingRequestError("h", 1));
    EXPECT_THROW(std::rethrow_exception(lost), WaitingRequestError);

    // A standard exception passes through with its text intact.
    auto decoding = ThroughMapper(mapper, std::out_of_range("vector::_M_range_check"));
    try {
        std::rethrow_exception(decoding);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "vector::_M_range_check");
    }

    // An error that is already an API error is not translated again.
    auto apiError = ThroughMapper(mapper, API::ConfigError("already translated"));
    try {
        std::rethrow_exception(apiError);
    } catch (const API::ConfigError& e) {
        EXPECT_EQ(e.getInfo(), "already translated");
        // It keeps the server it was built with, "localhost", and is not stamped with kHost.
        EXPECT_EQ(e.GetServer(), "localhost");
    }

    // Even a value that is not a std::exception passes through unchanged.
    auto foreign = ThroughMapper(mapper, 42);
    EXPECT_THROW(std::rethrow_exception(foreign), int);
    // None of these pass-throughs logs a warning.
    EXPECT_TRUE(log.records().empty());
}

TEST(ServerErrorTranslation, ClientRaisedKindIsTranslatedWhenHandedToTheConnection) {
    // A port setter refuses 0 and hands the error to its connection.
    const auto table = API::Detail::LoadweaverServerErrorTranslation(kHost);
    try {
        // A kind thrown by the client itself is caught as RPC::Exception, so it can be handed to
        // the same translation that a server reply goes through.
        throw C::InvalidConfig(0);
    } catch (const Quandrel::RPC::Exception& e) {
        try {
            table.translate_and_rethrow_rpc_exception(e);
        } catch (const P::InvalidConfig& translated) {
            // The constructor argument 0 becomes the info, and the message is built from the
            // private name: "Invalid config: 0".
            EXPECT_EQ(translated.getInfo(), "0");
            EXPECT_EQ(translated.GetServer(), kHost);
            EXPECT_EQ(translated.getPublicName(), "ConfigError");
            EXPECT_EQ(translated.getMessage(), "Invalid config: 0");
        }
    }
}

TEST(ServerErrorTranslation, HostIsKeptExactlyAsGiven) {
    // An IPv6 literal, mixed case and an empty string are each stored as given: not normalised,
    // resolved or replaced by a default.
    for (const std::string& host : std::vector<std::string>{"::1", "Server.Example.COM", ""}) {
        const auto table = API::Detail::LoadweaverServerErrorTranslation(host);
        try {
            table.translate_and_rethrow_rpc_exception(Quandrel::RPC::Exception("x", {"DHCPFailed"}));
        } catch (const API::DHCPFailed& e) {
            EXPECT_EQ(e.GetServer(), host);
        }
    }
}

TEST(ServerErrorTranslation, MapperKeepsItsTableAfterTheTranslationIsGone) {
    std::function<void()> mapper;
    {
        auto table = API::Detail::LoadweaverServerErrorTranslation(kHost);
        // The mapper is copied out of a table that is destroyed when the block ends, yet it still
        // translates and reports kHost below.
        mapper = table.mapper();
    }
    ExpectApiError(ThroughMapper(mapper, Quandrel::RPC::Exception("x", {"DomainError", "DHCPFailed"})),
                   [](const API::Exception& e) {
                       EXPECT_EQ(e.getPublicName(), "DHCPFailed");
                       EXPECT_EQ(e.GetServer(), kHost);
                   });
}

TEST(ServerErrorTranslation, RegisteringANameAgainReplacesItsTranslator) {
    ServerErrorTranslation table("h");
    table.register_exception<C::ConfigError, API::ConfigError>();
    // This registers the same name ConfigError again, now as DomainError. The count stays at 1,
    // and the later translator is the one used.
    table.register_exception_as<API::DomainError>(C::ConfigError());
    EXPECT_EQ(table.size(), 1u);
    try {
        table.translate_and_rethrow_rpc_exception(Quandrel::RPC::Exception("x", {"ConfigError"}));
    } catch (const API::Exception& e) {
        EXPECT_EQ(std::type_index(typeid(e)), std::type_index(typeid(API::DomainError)));
    }
    // Registering the base messaging exception is refused with std::logic_error.
    EXPECT_THROW(table.register_exception_as<API::DomainError>(C::Exception()), std::logic_error);
}

}  // namespace
