#pragma once
// A ranged value made from what a script gave, checked before anything is
// sent: a value outside the range is reported as the server connection
// would report the server's own refusal of it.
//
//     auto port = try_instantiate<HTTP::PortNumber, int>(*ServerGet(), value);
//
// Threads: the thread that runs API calls.
#include "api/server/LoadweaverServer.h"
#include "communication/Exception.h"

namespace API {

// The Ranged value of `value`; outside the range, the InvalidConfig the
// ranged value raises goes through `server`'s error translation
// (LoadweaverServer::HandleError, which raises PrivateExceptions::
// InvalidConfig), and only should that translation return is the
// InvalidConfig itself raised.
template <class Ranged, class T>
Ranged try_instantiate(LoadweaverServer& server, T value) {
    try {
        return Ranged(value);
    } catch (Quandrel::Communication::InvalidConfig& error) {
        server.HandleError(error);
        throw;
    }
}

}  // namespace API
