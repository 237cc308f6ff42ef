#pragma once
// A command on an object's own server object: the object's connection, its
// remote identifier first, then the command's other arguments.
//
//     Detail::SendTo<Cmd>(owner, a, b);        // waits for the reply
//     Detail::SendNoReturnTo<Cmd>(owner);      // destroy, stop: not awaited
//     Detail::SendAsyncTo<Cmd>(owner, a);      // the reply's future
//
// `owner` is any object with getClient() and getRemoteId() (an API object,
// or the port, stream or protocol a child sends on).
//
// Threads: that of the owner; nothing is locked.
#include <utility>

#include "rpc/Client.h"

namespace API {
namespace Detail {

// Sends Cmd and waits: the decoded reply, or the server's error raised.
template <class Cmd, class Owner, class... A>
typename Cmd::result_type SendTo(const Owner& owner, A&&... arguments) {
    return owner.getClient().template send<Cmd>(owner.getRemoteId(), std::forward<A>(arguments)...);
}

// Sends Cmd without waiting; its reply and any error are discarded.
template <class Cmd, class Owner, class... A>
void SendNoReturnTo(const Owner& owner, A&&... arguments) {
    owner.getClient().template send_no_return<Cmd>(owner.getRemoteId(), std::forward<A>(arguments)...);
}

// Sends Cmd without waiting: the future of its reply.
template <class Cmd, class Owner, class... A>
Quandrel::RPC::Future<typename Cmd::result_type> SendAsyncTo(const Owner& owner, A&&... arguments) {
    return owner.getClient().template do_send_async<Cmd>(
        typename Cmd::argument_type(owner.getRemoteId(), std::forward<A>(arguments)...));
}

}  // namespace Detail
}  // namespace API
