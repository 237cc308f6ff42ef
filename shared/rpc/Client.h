#pragma once
// One connection to one server process.
//
// Threads: any number of threads may call one Client at once (the script's
// thread, packet-dump download threads, tunnel threads). Each Client owns one
// I/O thread that does all socket work; callers serialise their requests,
// hand them over and wait until the reply arrives (a synchronous caller spins
// briefly before it sleeps, see ReplyWait.h). There is no time-out, and a
// lost connection is never re-established; a wait that nobody needs any
// more is abandoned instead (abandonWaiting and beginClosing, and
// Abandoner.h for the requests of one background thread).
#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "rpc/Command.h"
#include "rpc/DirectReply.h"
#include "rpc/Exception.h"
#include "rpc/Expected.h"
#include "rpc/Pack.h"
#include "rpc/RemoteId.h"
#include "rpc/SliceWatch.h"

namespace Quandrel {
namespace RPC {

// The raw reply of one asynchronous command and its decoder.
//
// Empty when default-constructed, moved from or collected; moved, never
// copied. Only its holder's thread uses it; the connection's I/O thread
// fulfils the raw reply behind it. Destroying one that was never collected
// drops the reply without waiting for it.
template <class T>
class Future {
public:
    Future() = default;
    Future(std::future<std::string> raw, std::function<T(const std::string&)> decode)
        : raw_(std::move(raw)), decode_(std::move(decode)) {}
    Future(Future&&) noexcept = default;
    Future& operator=(Future&&) noexcept = default;
    Future(const Future&) = delete;
    Future& operator=(const Future&) = delete;

    // True while a reply is still to be collected.
    bool valid() const noexcept { return raw_.valid(); }

    // True when the reply (or the error that stands for it) has arrived, so
    // that get() will not block; false for an empty future. Never blocks.
    bool ready() const { return wait_for(std::chrono::seconds(0)); }

    // Waits at most `timeout` for the reply and keeps it for get(); true
    // when it has arrived. A deadline too far to be expressed on the clock
    // waits in slices instead of expiring at once (each reported to the
    // slice watcher of SliceWatch.h); an empty future answers false at once.
    template <class Rep, class Period>
    bool wait_for(const std::chrono::duration<Rep, Period>& timeout) const {
        if (!raw_.valid()) return false;
        const auto slice = std::chrono::duration_cast<std::chrono::duration<Rep, Period>>(std::chrono::hours(24));
        auto remaining = timeout;
        while (remaining > slice) {
            Detail::WatchSlice(slice);
            if (raw_.wait_for(slice) == std::future_status::ready) return true;
            remaining -= slice;
        }
        Detail::WatchSlice(remaining);
        return raw_.wait_for(remaining) == std::future_status::ready;
    }

    // Waits without time-out and decodes the reply; rethrows a transport
    // error unchanged. The future is empty afterwards, whatever the outcome;
    // collecting an empty one raises std::future_error (no_state).
    T get() {
        std::future<std::string> raw = std::move(raw_);
        std::function<T(const std::string&)> decode = std::move(decode_);
        decode_ = nullptr;
        if (!raw.valid()) throw std::future_error(std::future_errc::no_state);
        const std::string body = raw.get();
        return decode(body);
    }

private:
    std::future<std::string> raw_;
    std::function<T(const std::string&)> decode_;
};

class Client {
public:
    using ExceptionMapper = std::function<void()>;
    // Takes the body of a reply that came after its synchronous request was
    // given up; runs on the connection's I/O thread.
    using LateReply = std::function<void(const std::string& body)>;

    // The connection cannot be made or is gone; message "host:port".
    class ConnectionError : public Exception {
    public:
        ConnectionError(const std::string& host, int port);

    protected:
        struct NoName {};
        ConnectionError(const std::string& host, int port, NoName);
    };
    // The connect attempt failed (refused, unreachable) or outlived its deadline.
    class ConnectionTimeout : public ConnectionError {
    public:
        ConnectionTimeout(const std::string& host, int port);
    };
    // A reply code other than 100 and 101; message: the code as unsigned.
    class BadResultCode : public Exception {
    public:
        explicit BadResultCode(int code);
    };
    // A synchronous request given up locally (Abandoner.h, abandonWaiting):
    // "<command> to <host>:<port>: request abandoned without a reply
    // (<reason>)", or "... before it was sent (<reason>)". Not a messaging
    // Exception: like a lost connection's error it reaches its caller
    // without passing the connection's exception mapper.
    class RequestAbandoned : public std::runtime_error {
    public:
        RequestAbandoned(const std::string& request, bool sent, const std::string& reason);
    };

    // Installs a mapper for its lifetime and puts the previous one back.
    class ScopedExceptionMapper {
    public:
        ScopedExceptionMapper(const Client& client, ExceptionMapper mapper);
        ~ScopedExceptionMapper();
        ScopedExceptionMapper(const ScopedExceptionMapper&) = delete;
        ScopedExceptionMapper& operator=(const ScopedExceptionMapper&) = delete;

    private:
        const Client& client_;
        ExceptionMapper previous_;
    };

    // Connects (a time-out below one second means 10 seconds), starts the
    // I/O thread and performs the command handshake.
    Client(const std::string& host, std::uint16_t port, int timeoutSeconds);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // True when the server's handshake listed exactly this command name.
    bool hasCommandImpl(const std::string& name) const;
    // True when the server offers Cmd: its handshake listed Cmd's wire name
    // (for a Batch, the "/Batch" name). A command the server does not offer
    // is never sent: send() raises UnknownCommand through the mapper.
    template <class Cmd>
    bool offers() const {
        return hasCommandImpl(Communication::GetTypeName(Identity<Cmd>()));
    }

    // Sends a request; the future holds the raw reply body or the error.
    std::future<std::string> sendImpl(const std::string& name, const RecursiveAttribute& arguments) const;
    std::uint32_t sendImplWithPersistentCallback(const std::string& name, const RecursiveAttribute& arguments,
                                                 std::function<void(Expected<std::string>)> callback) const;
    void removePersistentCallback(std::uint32_t id) const;

    // Fails every synchronous request waiting for its reply on this
    // connection at the time of the call with RequestAbandoned (`reason`
    // completes its text); a frame that has not left yet is not sent, and
    // the replies of the others are dropped when they come (or handed to
    // the late completion of a create, see create()). The connection stays
    // up and takes requests as before.
    void abandonWaiting(const std::string& reason) const;
    // The connection is closing, and the calling thread closes it: fails the
    // synchronous requests waiting now as abandonWaiting does, and from now
    // on every synchronous request of any other thread at once, unsent
    // (RequestAbandoned, "before it was sent"). The calling thread's
    // requests, and asynchronous and fire-and-forget ones, still travel (a
    // teardown's destroy commands among them). Run before joining the
    // threads of the objects on a connection that is closing: none of them
    // then waits for a server that may never answer, whether it was waiting
    // at that moment or asks afterwards. Later calls keep the first closer.
    void beginClosing(const std::string& reason) const;

    // The exception mapper may be replaced while other threads call it; each
    // call sees either the old or the new mapper, whole.
    ExceptionMapper setExceptionMapper(ExceptionMapper mapper) const;
    void setDefaultExceptionMapper() const;
    // Inside a catch block: lets the mapper translate the exception being
    // handled, and rethrows it when the mapper returns.
    [[noreturn]] void rethrow_mapped_exception() const;
    static void DefaultExceptionMapper();

    // Synchronous command: packs, sends, waits, decodes.
    template <class Cmd, class R>
    R do_send(const typename Cmd::argument_type& arguments) const {
        return deserialize_maybe_result<R>(callImpl(Communication::GetTypeName(Identity<Cmd>()), Pack(arguments)));
    }

    template <class Cmd, class... A>
    typename Cmd::result_type send(A&&... arguments) const {
        return do_send<Cmd, typename Cmd::result_type>(typename Cmd::argument_type(std::forward<A>(arguments)...));
    }

    // A create command, sent and waited for as send() does. When its wait
    // is given up (Abandoner.h, abandonWaiting, beginClosing) after the
    // request has left, the server may make the object all the same and
    // name it in a reply that nobody reads: that reply, when it comes, is
    // answered with Destroy for the identifier it carries (fire-and-forget,
    // from the I/O thread), so nothing is left behind on the server.
    template <class Create, class Destroy, class... A>
    RemoteId create(A&&... arguments) const {
        static_assert(std::is_same<typename Create::result_type, RemoteId>::value, "a create answers an identifier");
        const std::string body =
            callImpl(Communication::GetTypeName(Identity<Create>()),
                     Pack(typename Create::argument_type(std::forward<A>(arguments)...)),
                     [this](const std::string& late) {
                         RemoteId made;
                         if (CreatedBy(late, made)) send_no_return<Destroy>(made);
                     });
        return deserialize_maybe_result<RemoteId>(body);
    }

    // Fire-and-forget (destroy, stop and shut-down commands): the request is
    // sent, its reply discarded, and no error of any kind is reported.
    template <class Cmd, class... A>
    void send_no_return(A&&... arguments) const noexcept {
        try {
            sendUnmapped(Communication::GetTypeName(Identity<Cmd>()),
                         Pack(typename Cmd::argument_type(std::forward<A>(arguments)...)));
        } catch (...) {
        }
    }

    template <class Cmd>
    Future<typename Cmd::result_type> do_send_async(const typename Cmd::argument_type& arguments) const {
        using R = typename Cmd::result_type;
        auto raw = sendImpl(Communication::GetTypeName(Identity<Cmd>()), Pack(arguments));
        return Future<R>(std::move(raw), [this](const std::string& body) { return deserialize_maybe_result<R>(body); });
    }

    // Decodes a raw reply: 100 gives the payload as T, 101 the server's error
    // through the mapper, any other code BadResultCode. A result type with a
    // direct reader (DirectReply.h) is read from the bytes when they are in
    // the form it reads, and the tree way otherwise.
    template <class T>
    T deserialize_maybe_result(const std::string& body) const {
        if constexpr (DirectReply<T>::value) {
            T out;
            if (DirectReply<T>::read(body.data(), body.size(), out)) return out;
        }
        RecursiveAttribute payload = decodeReply(body);
        if constexpr (!std::is_void<T>::value) return Extract<T>(payload);
    }

private:
    // Splits a reply, throws for codes other than 100, returns the payload.
    RecursiveAttribute decodeReply(const std::string& body) const;
    // sendImpl and the wait in one: the raw reply body, or the error thrown
    // as the future of sendImpl would hold it. `late`, when given, takes a
    // reply that comes after the wait was given up.
    std::string callImpl(const std::string& name, const RecursiveAttribute& arguments,
                         LateReply late = nullptr) const;
    // True, with the identifier, for a successful reply naming an object;
    // false for anything else (an error, a reply that does not decode).
    static bool CreatedBy(const std::string& body, RemoteId& id) noexcept;
    // The exception that leaves the connection's mapper for `error` (its
    // translation, or `error` itself when the mapper lets it pass): the one
    // road of every error reported to a caller.
    std::exception_ptr mapped(std::exception_ptr error) const;
    // Sends without the command check's mapper and without waiting.
    void sendUnmapped(const std::string& name, const RecursiveAttribute& arguments) const;

    class Impl;
    std::unique_ptr<Impl> impl_;
};

namespace Detail {
// Test seam for the close of a connection (Client's destructor). After the
// last frame has left, the close waits until the peer has every frame and
// has answered every request still waited for, or until the peer closes;
// that wait is bounded to 1 second, and the whole close to 4 seconds. A
// test whose peer may be slow under load (a loaded machine, a sanitizer
// build) turns the bounds off, so that no frame is lost to the clock: a
// peer that never answers then holds the close until it closes. Returns
// the setting before; any thread may call it.
bool SetUnboundedClose(bool unbounded);
}  // namespace Detail

}  // namespace RPC
}  // namespace Quandrel
