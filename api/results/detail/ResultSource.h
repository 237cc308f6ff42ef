#pragma once
// Where a result reads its data: the owner's server object. A result has no
// server object of its own; every request it sends names the owner's remote
// identifier, on the owner's connection.
//
// Holds a reference to the owner, which outlives its results.
//
// Threads: the thread that runs API calls.
#include <utility>

#include "api/detail/SendTo.h"
#include "communication/Batch.h"
#include "rpc/ClientObject.h"

namespace API {
namespace Detail {

template <class Cmd>
class ResultSource {
public:
    using BatchType = Quandrel::Communication::Batch<Quandrel::Communication::Bound<Cmd>>;

    explicit ResultSource(const Quandrel::RPC::AbstractClientObject& owner) : fOwner(owner) {}

    // One read, decoded whole before the caller sees any of it.
    typename Cmd::result_type Fetch() const { return Send<Cmd>(); }

    // Another command on the owner (a history's sampling settings).
    template <class Other, class... A>
    typename Other::result_type Send(A&&... arguments) const {
        return SendTo<Other>(fOwner, std::forward<A>(arguments)...);
    }

    // This result's part of a batched read: the owner's identifier.
    void Append(BatchType& batch) const { batch.append(fOwner.getRemoteId()); }

    const Quandrel::RPC::AbstractClientObject& Owner() const { return fOwner; }

private:
    const Quandrel::RPC::AbstractClientObject& fOwner;
};

}  // namespace Detail
}  // namespace API
