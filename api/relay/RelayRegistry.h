#pragma once
// The root's relay-server connections: the connection registry with the
// relay's rule for a connection that fails (every connection error, a
// time-out included, becomes RendoraUnreachable with the error's
// "host:port"; no probe), and the root's operations over Roamlets of
// several relays.
//
// Threads: the thread that runs API calls.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/Exception.h"
#include "api/detail/ConnectionRegistry.h"
#include "api/relay/Rendora.h"
#include "rpc/Client.h"

namespace API {

class Roamlet;

namespace Detail {

struct RendoraAddErrors {
    template <class Make>
    Rendora* operator()(Make make, const std::string& /*host*/) const {
        try {
            return make();
        } catch (const Quandrel::RPC::Client::ConnectionError& e) {
            throw RendoraUnreachable(e.getMessage());
        }
    }
};

using RendoraRegistry = ConnectionRegistry<Rendora, RendoraAddErrors>;

// Starts Roamlets of one relay together and answers the local wall-clock
// time (ns since the epoch) at which they start: now plus the relay's start
// time less its clock, read after the start, computed exactly and held
// within the signed 64-bit range (a relay may answer any two times). An
// empty list sends nothing and answers now; Roamlets of several relays
// raise PrivateExceptions::NotImplemented before anything is sent. Null
// entries are skipped.
int64_t RoamletsStart(const std::vector<Roamlet*>& roamlets);
// RoamletsStart, then sleeps (Detail::SleepFor) until that time, not when it
// has passed.
void RoamletsStartAndWait(const std::vector<Roamlet*>& roamlets);

// Prepare (or PrepareAsync) of each Roamlet in list order, whatever relays
// they belong to; the first error ends the walk. Null entries are skipped.
void RoamletsPrepare(const std::vector<Roamlet*>& roamlets, bool async);

}  // namespace Detail
}  // namespace API
