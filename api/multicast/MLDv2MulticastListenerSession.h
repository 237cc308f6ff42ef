#pragma once
// An MLD version 2 listener session: one IPv6 multicast group listened to
// through a source filter (MulticastListen: "MLD.IPv6MulticastListen" with
// the mode and the sources, awaited). It keeps the mode and the caller's
// source texts of the last listen the server accepted (Include and none at
// first, assumed, not read back); a refused or invalid listen keeps them.
// The rest is MLDMulticastListenerSession's.
//
// Its listen schedule does the same at a scheduled moment, with a filter of
// its own. The constructor sends "MLD.CreateIPMulticastListenSchedule" and
// then the filter mode Exclude ("MLD.Schedule.SetFilterMode" 0; should that
// fail, the new server schedule is destroyed, not awaited, and the error
// propagates). The caller owns the object (the session's schedule list
// never holds it, nothing initialises or finalises it) and deleting it
// sends nothing. Once the session is gone every sending operation raises
// NullPointerException and sends nothing (Schedule::RequireOwner).
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>
#include <typeinfo>
#include <vector>

#include "api/core/ScheduleHelper.h"
#include "api/detail/Proxy.h"
#include "api/multicast/MLDMulticastListenerSession.h"
#include "api/multicast/MulticastCore.h"
#include "api/multicast/MulticastSourceFilter.h"

namespace API {

class MLDv2MulticastListenerSession : public MLDMulticastListenerSession,
                                      public proxy::Proxiable<MLDv2MulticastListenerSession> {
public:
    // Sends nothing: the protocol created the server's session.
    MLDv2MulticastListenerSession(MLDProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                                  Quandrel::IPv6Address group);
    ~MLDv2MulticastListenerSession() override;

    // Adds "SourceFilterMode" and "SourceList" to the base's attributes.
    bool Initialize() override;
    // Drops the kept filter first, then the base's Finalize.
    bool Finalize() override;

    // A mode other than Exclude or Include raises
    // PrivateExceptions::ParseEnumException with its number, then a source
    // that is no IPv6 address Quandrel::IPv6Address::ParseError; either
    // before anything is sent.
    void MulticastListen(MulticastSourceFilter mode, const std::vector<std::string>& sources);
    MulticastSourceFilter SourceFilterModeGet() const;
    // A copy of the kept texts, as the caller wrote them.
    std::vector<std::string> SourceListGet() const;

    // A new MLDv2IPMulticastListen of this session, owned by the caller;
    // any other class raises TechnicalError and sends nothing.
    Schedule* createSchedule(const std::type_info& type) override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

// Named "MLDv2IPMulticastListen".
class MLDv2IPMulticastListen : public ScheduleHelper<MLDv2IPMulticastListen> {
public:
    explicit MLDv2IPMulticastListen(MLDv2MulticastListenerSession& session);
    ~MLDv2IPMulticastListen() override;

    // "MLD.Schedule.SetFilterMode", sent also for the kept value; a mode
    // other than Exclude or Include raises PrivateExceptions::
    // ParseEnumException with its number and sends nothing.
    void SourceFilterSet(MulticastSourceFilter mode);
    MulticastSourceFilter SourceFilterGet() const;
    // "MLD.Schedule.SetSourceList" with every text parsed first (the first
    // that is no IPv6 address raises Quandrel::IPv6Address::ParseError and
    // sends nothing), sent in full form, kept as written.
    void MulticastSourcesSet(std::vector<std::string> sources);
    std::vector<std::string> MulticastSourcesGet() const;

private:
    Detail::ListenScheduleState fListen;
};

}  // namespace API
