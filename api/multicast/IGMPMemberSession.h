#pragma once
// What the IGMP member sessions of every version share: the session the
// server made for one IPv4 multicast group ("IGMP.CreateSession", sent by
// the protocol, which owns the session), its version and group, its
// counters (IGMPMemberSessionInfo, made on first use) and the schedule list
// of a schedulable object. Abstract: the protocol makes only the versioned
// classes, whose createSchedule makes their join, leave and listen
// schedules.
//
// Finalize releases the counters (awaited destroy), then sends
// "IGMP.DestroySession" and waits (its error propagates and the schedule
// list is then left to the destructor), then releases the schedules. The
// destructor without Finalize releases the counters and sends no destroy.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>

#include "api/core/SchedulableObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/multicast/IGMPVersion.h"
#include "communication/IGMPTypes.h"
#include "communication/IPv4Address.h"
#include "rpc/ClientObject.h"

namespace API {

class IGMPMemberSessionInfo;
class IGMPProtocol;

class IGMPMemberSession : public SchedulableObject, public Quandrel::RPC::ClientObject<IGMPMemberSession> {
public:
    ~IGMPMemberSession() override;

    // Registers "MulticastAddress" and "Version".
    bool Initialize() override;
    bool Finalize() override;

    // The group in dotted decimal, however the caller wrote it.
    std::string MulticastAddressGet() const;
    // InvalidEnumException<Quandrel::Communication::IGMP::Version> for a
    // stored version outside 1 to 3.
    IGMPVersion VersionGet() const;
    // PrivateExceptions::NullPointerException "IGMPProtocol" without one
    // above.
    IGMPProtocol* GetIGMPProtocol();

    // Made on the first call ("IGMP.SessionInfo.CreateMemberInfo" and one
    // reading) and kept until SessionInfoDestroy.
    IGMPMemberSessionInfo* SessionInfoGet();
    // std::runtime_error when none is held or `info` is another object.
    void SessionInfoDestroy(IGMPMemberSessionInfo& info);

protected:
    // Sends nothing: the protocol created the server's session.
    IGMPMemberSession(IGMPProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                      const Quandrel::Communication::IGMP::Version& version, Quandrel::IPv4Address group);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
