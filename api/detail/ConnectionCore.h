#pragma once
// What a traffic-server and a relay-server connection have in common: the
// host text as the user gave it, the translation of the connection's errors
// and the messaging client, in that declaration order.
//
// A connection's private record holds one core as its first member and its
// children after it, so its teardown (PrivateRecord.h) runs: the requests
// still waiting on the connection abandoned and the default exception mapper
// back (the record's destructor body calls AbandonWaiting, as the children's
// threads are joined next, and RestoreDefaultMapper, as the table the mapper
// reads goes with the record), the children (whose destroy commands still
// travel over the open connection), and the client last, which closes the
// connection.
//
// Threads: the thread that runs API calls; the client's own I/O thread only
// runs the installed mapper.
#include <cstdint>
#include <string>

#include "api/detail/ConnectTimeout.h"
#include "api/detail/ServerErrorTranslation.h"
#include "rpc/Client.h"

namespace API {
namespace Detail {

struct ConnectionCore {
    // Connects to host:port (the low 16 bits of `port`) within `timeout`
    // nanoseconds taken in whole seconds, and performs the handshake; the
    // messaging client's connection errors leave unchanged.
    ConnectionCore(const std::string& hostText, int port, int64_t timeout)
        : host(hostText),
          errors(hostText),
          client(hostText, static_cast<std::uint16_t>(port), ConnectTimeoutSeconds(timeout)) {}

    // Fills the error table and installs the mapper that uses it; from now
    // on every server error of this connection is translated.
    void InstallTranslation(ServerErrorTranslation table) {
        errors = std::move(table);
        client.setExceptionMapper(errors.mapper());
    }

    void RestoreDefaultMapper() noexcept { client.setDefaultExceptionMapper(); }

    // The teardown has begun on the calling thread: fails the synchronous
    // requests waiting for replies at this moment (those are the children's
    // background threads') and every one another thread makes from now on,
    // unsent, so that joining those threads never waits for a server that
    // may not answer, however many there are and whether they were waiting
    // or between two requests. The tearing-down thread's own requests (the
    // children's destroy commands) travel as usual.
    void AbandonWaiting() noexcept {
        try {
            client.beginClosing("the connection is closing");
        } catch (...) {
            // Nothing to report to: the teardown goes on.
        }
    }

    [[noreturn]] void translate_and_rethrow_rpc_exception(const Quandrel::RPC::Exception& e) const {
        errors.translate_and_rethrow_rpc_exception(e);
    }

    std::string host;
    ServerErrorTranslation errors;
    Quandrel::RPC::Client client;
};

}  // namespace Detail
}  // namespace API
