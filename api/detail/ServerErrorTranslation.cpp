#include "api/detail/ServerErrorTranslation.h"

#include <stdexcept>
#include <utility>

#include "api/core/PrivateExceptions.h"
#include "communication/Exception.h"
#include "rpc/Client.h"
#include "rpc/Logging.h"

namespace API {
namespace Detail {

struct ServerErrorTranslation::Registry {
    std::string host;
    // Exact, case-sensitive names.
    std::map<std::string, Translator> translators;
};

ServerErrorTranslation::ServerErrorTranslation(std::string host) : fRegistry(std::make_shared<Registry>()) {
    fRegistry->host = std::move(host);
}

const std::string& ServerErrorTranslation::host() const { return fRegistry->host; }

const std::string& ServerErrorTranslation::KeyOf(const Quandrel::RPC::Exception& sample) {
    if (sample.getTypeNames().empty()) throw std::logic_error("an error without a name cannot be registered");
    return sample.getTypeNames().back();
}

void ServerErrorTranslation::register_translator(const std::string& name, Translator translator) {
    fRegistry->translators[name] = std::move(translator);
}

bool ServerErrorTranslation::has_translator(const std::string& name) const {
    return fRegistry->translators.count(name) != 0;
}

std::size_t ServerErrorTranslation::size() const { return fRegistry->translators.size(); }

namespace {

[[noreturn]] void Translate(const std::map<std::string, ServerErrorTranslation::Translator>& translators,
                            const std::string& host, const Quandrel::RPC::Exception& e) {
    const auto& names = e.getTypeNames();
    // Most specific first; find() never inserts, so concurrent translations
    // only read the registry.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        auto entry = translators.find(*name);
        if (entry != translators.end()) {
            entry->second(e);
            break;  // a translator always raises; should one return, fall back
        }
    }
    // A chain without names (a server may send an empty list) is reported
    // under the name what() gives it.
    const std::string name = names.empty() ? std::string(e.what()) : names.back();
    QLOG(Quandrel::Logging::WARNING) << "No exception dispatcher for name=" << name << " value=" << e.getMessage();
    TechnicalError error(name + " (" + e.getMessage() + ")");
    error.setServer(host);
    throw error;
}

}  // namespace

void ServerErrorTranslation::translate_and_rethrow_rpc_exception(const Quandrel::RPC::Exception& e) const {
    Translate(fRegistry->translators, fRegistry->host, e);
}

std::function<void()> ServerErrorTranslation::mapper() const {
    return [registry = std::shared_ptr<const Registry>(fRegistry)] {
        try {
            throw;
        } catch (const Quandrel::RPC::Exception& e) {
            Translate(registry->translators, registry->host, e);
        }
        // Anything else leaves the mapper by the catch clause above not
        // matching: it propagates unchanged.
    };
}

namespace {

namespace C = Quandrel::Communication;
namespace P = API::PrivateExceptions;

// The one table, in registration order: each error kind of the messaging
// vocabulary raises the API class of the same name; a request on a closed
// connection raises `Unreachable`.
template <class Unreachable>
ServerErrorTranslation MakeTable(const std::string& host) {
    ServerErrorTranslation t(host);
    t.register_exception<C::TechnicalError, API::TechnicalError>();
    t.register_exception<C::DomainError, API::DomainError>();
    t.register_exception<C::ConfigError, API::ConfigError>();
    t.register_exception<C::InitializationError, API::InitializationError>();
    t.register_exception<C::InProgressError, API::InProgressError>();
    t.register_exception<C::AddressResolutionFailed, API::AddressResolutionFailed>();
    t.register_exception<C::DHCPFailed, API::DHCPFailed>();
    t.register_exception<C::RouterRequired, API::RouterRequired>();
    t.register_exception<C::RouterSolicitationFailed, API::RouterSolicitationFailed>();
    t.register_exception<C::TCPAlreadyConnected, API::TCPAlreadyConnected>();
    t.register_exception<C::TCPConnectionRefused, API::TCPConnectionRefused>();
    t.register_exception<C::TCPConnectionTimout, API::TCPConnectionTimout>();
    t.register_exception<C::TCPConnectionResetByPeer, API::TCPConnectionResetByPeer>();
    t.register_exception<C::TCPConnectionAborted, API::TCPConnectionAborted>();
    t.register_exception<C::PortNumberAlreadyUsed, API::PortNumberAlreadyUsed>();
    t.register_exception<C::BadIPAddress, P::BadIPAddress>();
    t.register_exception<C::BadIPv4Address, P::BadIPv4Address>();
    t.register_exception<C::BadIPv6Address, P::BadIPv6Address>();
    t.register_exception<C::BadMACAddress, P::BadMACAddress>();
    t.register_exception<C::IncompleteConfig, P::IncompleteConfig>();
    t.register_exception<C::InvalidConfig, P::InvalidConfig>();
    t.register_exception<C::UnsupportedConfig, P::UnsupportedConfig>();
    t.register_exception<C::NotAllowed, P::NotAllowed>();
    t.register_exception<C::ProtocolInUse, P::ProtocolInUse>();
    t.register_exception<C::SessionAlreadyExists, P::SessionAlreadyExists>();
    t.register_exception<C::ConfigAttemptedDuringRun, P::ConfigAttemptedDuringRun>();
    t.register_exception<C::HTTPRestartNotAllowed, P::HTTPRestartNotAllowed>();
    t.register_exception<C::DuplicateAddressDetected, P::DuplicateAddressDetected>();
    t.register_exception<C::SessionUnavailable, P::SessionUnavailable>();
    t.register_exception<C::InvalidWindowScaleFactor, P::InvalidWindowScaleFactor>();
    t.register_exception<C::InvalidRequestSize, P::InvalidRequestSize>();
    t.register_exception<C::InvalidRequestURI, P::InvalidRequestURI>();
    t.register_exception<C::InvalidPortNumber, P::InvalidPortNumber>();
    t.register_exception<C::InvalidCongestionAvoider, P::InvalidCongestionAvoider>();
    t.register_exception<C::InvalidRangeBoundaries, P::InvalidRangeBoundaries>();
    t.register_exception<C::BadFilter, P::BadFilter>();
    t.register_exception<C::UnsupportedRxCounter, P::UnsupportedRxCounter>();
    t.register_exception<C::FrameSizeExceedsMDL, P::FrameSizeExceedsMDL>();
    t.register_exception<C::FrameTooSmall, P::FrameTooSmall>();
    t.register_exception<C::BadFrameLength, P::BadFrameLength>();
    t.register_exception<C::InvalidDestination, P::InvalidDestination>();
    t.register_exception<C::MaxVLANCountExceeded, P::MaxVLANCountExceeded>();
    t.register_exception<C::PPPoEDiscoveryTimeout, P::PPPoEDiscoveryTimeout>();
    t.register_exception<C::PPPoEServiceNameError, P::PPPoEServiceNameError>();
    t.register_exception<C::UnknownMobileDevice, P::UnknownMobileDevice>();
    t.register_exception<C::OnlyOneFrameAllowed, P::OnlyOneFrameAllowed>();
    t.register_exception<C::DeviceAlreadyLocked, P::DeviceAlreadyLocked>();
    t.register_exception<C::DeviceNotLocked, P::DeviceNotLocked>();
    t.register_exception<C::DeviceUnavailable, P::DeviceUnavailable>();
    t.register_exception<C::MaxNumberOfDevicesLocked, P::MaxNumberOfDevicesLocked>();
    t.register_exception<C::UnsupportedOSError, P::UnsupportedOSError>();
    t.register_exception<C::SystemError, P::SystemError>();
    // The client's own error for a closed connection: "ConnectionError".
    t.register_exception_as<Unreachable>(Quandrel::RPC::Client::ConnectionError("", 0));
    return t;
}

}  // namespace

ServerErrorTranslation LoadweaverServerErrorTranslation(const std::string& host) {
    return MakeTable<API::LoadweaverServerUnreachable>(host);
}

ServerErrorTranslation RendoraErrorTranslation(const std::string& host) {
    return MakeTable<API::RendoraUnreachable>(host);
}

}  // namespace Detail
}  // namespace API
