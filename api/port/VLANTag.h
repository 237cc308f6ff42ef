#pragma once
// One IEEE 802.1Q tag of a port's layer 2.5 configuration: VLAN identifier,
// priority, drop-eligible indicator and tag protocol identifier (TPID).
//
// Mirrors a tag the server keeps for the port; the tag has no identifier of
// its own. Every command names the port and, on a server that stacks tags
// (it lists "VLAN.GetCount"), the tag's position in the port's list, fixed
// when the tag is made; a server without stacking takes one tag per port,
// and the protocol identifier then lives in the client only (0x8100 at
// first, never sent). The choice is made once, at construction.
//
// The port owns the tag (its VLAN family: Layer25VlanAdd, Layer25VlanGet,
// Layer25VlanRemove); callers hold borrowed pointers. The server keeps the
// tag until the port goes: removing it from the port sends nothing, and the
// positions of the other tags stay valid.
//
// Identifier, priority and drop-eligible indicator are cached: read from the
// server on the first get, stored after a set the server accepted, never
// cleared. The protocol identifier is asked for on every call. No value is
// checked here; the server judges them.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>

#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/port/Layer25Configuration.h"

namespace API {

class VLANTag : public Layer25Configuration, public proxy::Proxiable<VLANTag> {
public:
    // Sends "VLAN.AddVLANTag", then, where the server lists it,
    // "VLAN.GetCount": the new tag is the last of the port's tags. A failure
    // of either leaves no tag on the client (the server keeps one it added).
    explicit VLANTag(LoadweaverPort& port);
    ~VLANTag() override;

    // Registers the description attributes "ID", "TPID", "Priority",
    // "DropEligible", each read through its getter when printed.
    bool Initialize() override;
    // Drops the tag's state; sends nothing.
    bool Finalize() override;

    // Cached after the first successful get or set; a failed set keeps the
    // previous value.
    int32_t IDGet() const;
    void IDSet(int32_t id);
    int32_t PriorityGet() const;
    void PrioritySet(int32_t priority);
    bool DropEligibleGet() const;
    void DropEligibleSet(bool enable);

    // Not cached: one request per call with stacking, none without.
    int32_t ProtocolIDGet() const;
    void ProtocolIDSet(int32_t protocolId);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
