/*
 * Creates the server's PPP object on top of a PPPoE client and owns four lists of child protocol
 * objects, two for authentication and two for network control. Each Add call creates one child in
 * its list through the family helpers, and each Get returns that list's current members. The Impl
 * record also keeps the port and client references taken at construction.
 */
#include "api/pppoe/PPPProtocol.h"

#include "api/detail/ChildFamily.h"
#include "api/detail/ChildList.h"
#include "api/detail/CreatedId.h"
#include "api/pppoe/CHAPProtocol.h"
#include "api/pppoe/IPv4CPProtocol.h"
#include "api/pppoe/IPv6CPProtocol.h"
#include "api/pppoe/PAPProtocol.h"
#include "api/pppoe/PPPoEClient.h"
#include "communication/PPPTypes.h"

namespace API {

// Teardown (PrivateRecord.h) runs bottom-up: IPv6CP, IPCP, CHAP, PAP, each
// list first to last.
class PPPProtocol::Impl {
public:
    static constexpr const char* kFinalized = "PPPProtocol: the PPPoE client has been removed.";

    Impl(LoadweaverPort& p, PPPoEClient& c) : port(p), client(c) {}

    LoadweaverPort& port;
    PPPoEClient& client;
    // Moving one of these lists changes the order in which its children are torn down.
    ChildList<PAPProtocol> pap;
    ChildList<CHAPProtocol> chap;
    ChildList<IPv4CPProtocol> ipcp;
    ChildList<IPv6CPProtocol> ipv6cp;
};

// Bases are built before members, so the server object is made from the client before fImpl
// exists. fImpl dereferences client.PortGet(), so the client must have a port.
PPPProtocol::PPPProtocol(PPPoEClient& client)
    : AbstractObject(client, "PPP"),
      Quandrel::RPC::ClientObject<PPPProtocol>(
          client.getClient(), Detail::CreateOn<Quandrel::Communication::PPP::CreateOnTopOfPPPoE>(client)),
      fImpl(*client.PortGet(), client) {}

PPPProtocol::~PPPProtocol() = default;

bool PPPProtocol::Initialize() { return AbstractObject::Initialize(); }

bool PPPProtocol::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

PAPProtocol* PPPProtocol::AuthProtocolPapAdd() {
    // NoPrecondition means nothing is checked before adding. The getters return vectors, so
    // several children of one kind can be held.
    return Detail::FamilyAdd(fImpl->pap, *this, Detail::NoPrecondition{});
}
CHAPProtocol* PPPProtocol::AuthProtocolChapAdd() {
    return Detail::FamilyAdd(fImpl->chap, *this, Detail::NoPrecondition{});
}
IPv4CPProtocol* PPPProtocol::NcpIpcpAdd() { return Detail::FamilyAdd(fImpl->ipcp, *this, Detail::NoPrecondition{}); }
IPv6CPProtocol* PPPProtocol::NcpIpv6cpAdd() {
    return Detail::FamilyAdd(fImpl->ipv6cp, *this, Detail::NoPrecondition{});
}

// The pointers stay owned by the list; the vector only lists them.
std::vector<PAPProtocol*> PPPProtocol::AuthProtocolPapGet() const { return Detail::FamilyGet(fImpl->pap); }
std::vector<CHAPProtocol*> PPPProtocol::AuthProtocolChapGet() const { return Detail::FamilyGet(fImpl->chap); }
std::vector<IPv4CPProtocol*> PPPProtocol::NcpIpcpGet() const { return Detail::FamilyGet(fImpl->ipcp); }
std::vector<IPv6CPProtocol*> PPPProtocol::NcpIpv6cpGet() const { return Detail::FamilyGet(fImpl->ipv6cp); }

const LoadweaverPort* PPPProtocol::PortGet() const { return &fImpl->port; }
LoadweaverPort* PPPProtocol::PortGet() { return &fImpl->port; }

}  // namespace API
