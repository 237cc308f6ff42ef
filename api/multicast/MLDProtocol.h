#pragma once
// The MLD host of a port's IPv6 configuration: mirrors the server's MLD
// object ("MLD.Create" on the configuration's identifier) and owns its
// listener sessions of versions 1 and 2 (one list, in creation order) and
// its protocol counters (MLDProtocolInfo, made on first use).
//
// The configuration makes it on its first ProtocolMldGet and keeps it until
// its own teardown. Finalize first sends "MLD.Destroy" and waits; should
// that fail, the error propagates (the holder logs it) and the destructor
// releases the children. Then (or so) the sessions go first to last, each
// awaiting its counters' and its own destroy, then the counters. The
// destructor never sends "MLD.Destroy".
//
// Group texts are parsed as IPv6 addresses before anything is sent
// (Quandrel::IPv6Address::ParseError otherwise) and sent in full lower-case
// form; whether an address is a multicast group is the server's to judge.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class IPv6Configuration;
class MLDMulticastListenerSession;
class MLDProtocolInfo;
class MLDv1MulticastListenerSession;
class MLDv2MulticastListenerSession;

class MLDProtocol : public AbstractObject,
                    public Quandrel::RPC::ClientObject<MLDProtocol>,
                    public proxy::Proxiable<MLDProtocol> {
public:
    // Sends "MLD.Create" and waits; its error leaves no object.
    explicit MLDProtocol(IPv6Configuration& configuration);
    ~MLDProtocol() override;

    bool Initialize() override;
    bool Finalize() override;

    // "MLD.CreateSession" (protocol, version, address), awaited; the new
    // session is listed last.
    MLDv1MulticastListenerSession* SessionV1Add(const std::string& multicastAddress);
    MLDv2MulticastListenerSession* SessionV2Add(const std::string& multicastAddress);
    // Every session, in creation order.
    std::vector<MLDMulticastListenerSession*> SessionGet();
    // Releases the session when this protocol holds it; else nothing.
    void SessionDestroy(MLDv1MulticastListenerSession& session);
    void SessionDestroy(MLDv2MulticastListenerSession& session);

    // Made on the first call ("MLD.ProtocolInfo.Create" and one reading)
    // and kept until ProtocolInfoDestroy.
    MLDProtocolInfo* ProtocolInfoGet();
    // std::runtime_error when none is held or `info` is another object.
    void ProtocolInfoDestroy(MLDProtocolInfo& info);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
