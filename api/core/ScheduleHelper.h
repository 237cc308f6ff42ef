#pragma once
// The base of every concrete schedule class T (T derives from
// ScheduleHelper<T>): a Schedule that is also the client object of its own
// class and can be watched by observer pointers.
//
// A concrete constructor takes its owner (a schedulable object of one fixed
// class), sends the owner's create command for its kind synchronously on the
// owner's connection with the owner's identifier (Detail::CreateOn, which
// refuses a reply that is not an identifier before anything is made), and
// hands the owner, the returned identifier and the kind's type name to this
// constructor, for example:
//
//   HTTPScheduleRequestPage(HTTPClient& client)
//       : ScheduleHelper(client,
//                        Detail::CreateOn<HTTP::Client::CreatePageRequestSchedule>(client),
//                        "HTTPRequestPage"), fClient(client) {}
//
// A class that overrides Initialize() or Finalize() ends by calling the
// Schedule one. Tearing down clears the observers, then releases the
// identifier, then the Schedule part.
//
// Should the construction fail once the server object exists (an owner with
// no server above it), "Schedule.Destroy" is sent for it without waiting, so
// no server object is left that nothing mirrors.
#include <string>

#include "api/core/SchedulableObject.h"
#include "api/core/Schedule.h"
#include "api/detail/Proxy.h"
#include "communication/ScheduleTypes.h"
#include "rpc/ClientObject.h"

namespace API {

template <class T>
class ScheduleHelper : public Schedule, public Quandrel::RPC::ClientObject<T>, public proxy::Proxiable<T> {
public:
    ~ScheduleHelper() override = default;

protected:
    ScheduleHelper(SchedulableObject& owner, const Quandrel::RPC::RemoteId& id, const std::string& typeName) try
        : Schedule(owner, id, typeName), Quandrel::RPC::ClientObject<T>(owner.getClient(), id) {
    } catch (...) {
        owner.getClient().template send_no_return<Quandrel::Communication::Schedule::Destroy>(id);
    }
};

}  // namespace API
