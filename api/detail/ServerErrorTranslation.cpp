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

// The API classes by bare name: a public class of Exception.h or a private
// one of PrivateExceptions.h. A name that is both, or neither, fails to
// compile below.
namespace ByName {
using namespace ::API;
using namespace ::API::PrivateExceptions;
}  // namespace ByName

// The one table: each error kind of the messaging vocabulary
// (LW_COMMUNICATION_ERRORS, 52 kinds) raises the API class of the same name;
// a request on a closed connection raises `Unreachable`.
template <class Unreachable>
ServerErrorTranslation MakeTable(const std::string& host) {
    ServerErrorTranslation t(host);
#define LW_REGISTER_SAME_NAME(Name, Base, Extra) t.register_exception<C::Name, ByName::Name>();
    LW_COMMUNICATION_ERRORS(LW_REGISTER_SAME_NAME)
#undef LW_REGISTER_SAME_NAME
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
