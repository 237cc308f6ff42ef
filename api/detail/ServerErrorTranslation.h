#pragma once
// The translation of a connection's messaging and server errors into API
// errors: a registry from error name to translator, and the exception mapper
// that a connection installs on its messaging client.
//
// A server reports a failure as a chain of error names, most general first,
// and a message; the messaging client raises it as a Quandrel::RPC::Exception
// with that chain. The translation walks the chain from its most specific
// name and raises the API error registered for the first name it knows, with
// the message as additional information and the connection's host as server.
// A chain without a registered name becomes API::TechnicalError after a
// WARNING log record. Any other exception passes the mapper unchanged.
//
// The traffic-server and the relay-server connection install the same table
// (LoadweaverServerErrorTranslation, RendoraErrorTranslation); they differ
// only in the error raised for a request on a closed connection. Use:
//
//     fErrors = Detail::LoadweaverServerErrorTranslation(host);  // once
//     client.setExceptionMapper(fErrors.mapper());               // last step of Initialize
//     ...
//     client.setDefaultExceptionMapper();                        // first step of Finalize
//
// and HandleError(e) is fErrors.translate_and_rethrow_rpc_exception(e).
//
// Threads: the registry is filled on one thread before the mapper is handed
// out and only read afterwards, without a lock, by every thread whose request
// fails. The mapper shares the registry: a copy of it that a client still
// runs keeps the registry alive after the translation object is gone.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "api/core/Exception.h"
#include "rpc/Exception.h"

namespace API {
namespace Detail {

class ServerErrorTranslation {
public:
    // Raises the API error for one messaging error; never returns normally.
    using Translator = std::function<void(const Quandrel::RPC::Exception&)>;

    // An empty registry: every error falls back to TechnicalError.
    explicit ServerErrorTranslation(std::string host = std::string());

    // The host exactly as the user gave it; the server of every raised error.
    const std::string& host() const;

    // Registers, under MessagingError's own name (the last of the chain of a
    // default-built object), a translator that raises ApiError built from
    // the messaging error's message, with the host as server. A name
    // registered again takes the new translator.
    template <class MessagingError, class ApiError>
    void register_exception() {
        register_exception_as<ApiError>(MessagingError());
    }

    // The same, keyed by the last name of `sample`'s chain, for messaging
    // errors that have no default constructor.
    template <class ApiError>
    void register_exception_as(const Quandrel::RPC::Exception& sample) {
        register_translator(KeyOf(sample), [host = host()](const Quandrel::RPC::Exception& e) {
            ApiError error(e.getMessage());
            error.setServer(host);
            throw error;
        });
    }

    void register_translator(const std::string& name, Translator translator);

    // Whether `name` has a translator; the number of names that have one.
    bool has_translator(const std::string& name) const;
    std::size_t size() const;

    // Raises the API error of the most specific registered name of `e`'s
    // chain, or the fallback TechnicalError "<name> (<message>)".
    [[noreturn]] void translate_and_rethrow_rpc_exception(const Quandrel::RPC::Exception& e) const;

    // The exception mapper for Quandrel::RPC::Client::setExceptionMapper; to
    // be called only while an exception is being handled.
    std::function<void()> mapper() const;

private:
    // The last name of the chain; std::logic_error for an empty chain.
    static const std::string& KeyOf(const Quandrel::RPC::Exception& sample);

    struct Registry;
    std::shared_ptr<Registry> fRegistry;
};

// The table of a traffic-server connection: the 52 error kinds of the
// messaging vocabulary and, for a request on a closed connection,
// LoadweaverServerUnreachable.
ServerErrorTranslation LoadweaverServerErrorTranslation(const std::string& host);
// The same table with RendoraUnreachable for a closed connection.
ServerErrorTranslation RendoraErrorTranslation(const std::string& host);

}  // namespace Detail
}  // namespace API
