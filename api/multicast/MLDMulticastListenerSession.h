#pragma once
// What the MLD listener sessions of both versions share: the session the
// server made for one IPv6 multicast group ("MLD.CreateSession", sent by the
// protocol, which owns the session), its version and group, its counters
// (MLDMulticastListenerSessionInfo, made on first use) and the schedule list
// of a schedulable object, which stays empty: the MLD schedules are made by
// their own constructors and owned by their callers. Abstract: the protocol
// makes only the versioned classes.
//
// Finalize releases the counters (awaited destroy), then sends
// "MLD.DestroySession" and waits (its error propagates), then releases the
// schedule list. The destructor without Finalize releases the counters and
// sends no destroy.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>

#include "api/core/SchedulableObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/multicast/MLDVersion.h"
#include "communication/MLDTypes.h"
#include "communication/IPv6Address.h"
#include "rpc/ClientObject.h"

namespace API {

class MLDMulticastListenerSessionInfo;
class MLDProtocol;

class MLDMulticastListenerSession : public SchedulableObject,
                                    public Quandrel::RPC::ClientObject<MLDMulticastListenerSession> {
public:
    ~MLDMulticastListenerSession() override;

    // Registers "MulticastAddress" and "Version".
    bool Initialize() override;
    bool Finalize() override;

    // The group in full lower-case form, however the caller wrote it.
    std::string MulticastAddressGet() const;
    // InvalidEnumException<Quandrel::Communication::MLD::Version> for a
    // stored version other than 1 or 2.
    MLDVersion VersionGet() const;
    // PrivateExceptions::NullPointerException "MLDProtocol" without one
    // above.
    MLDProtocol* GetMLDProtocol();

    // Made on the first call ("MLD.SessionInfo.CreateSessionInfo" and one
    // reading) and kept until SessionInfoDestroy.
    MLDMulticastListenerSessionInfo* SessionInfoGet();
    // std::runtime_error when none is held or `info` is another object.
    void SessionInfoDestroy(MLDMulticastListenerSessionInfo& info);

protected:
    // Sends nothing: the protocol created the server's session.
    MLDMulticastListenerSession(MLDProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                      const Quandrel::Communication::MLD::Version& version, Quandrel::IPv6Address group);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
