/*
 * Version 3 member session. The private record holds the last accepted source filter, starting as
 * Include with no sources. MulticastListen hands that state the IPv4 command family, which
 * validates, sends and stores in one step. The getters answer from the stored state, never from
 * the server.
 */
#include "api/multicast/IGMPv3MemberSession.h"

#include "api/multicast/IGMPIPMulticastListen.h"
#include "api/multicast/IgmpFamily.h"
#include "api/multicast/MulticastCore.h"

namespace API {

class IGMPv3MemberSession::Impl {
public:
    static constexpr const char* kFinalized = "IGMPv3MemberSession: the session has been removed.";

    Detail::SourceFilterState filter{MulticastSourceFilter::Include};
};

IGMPv3MemberSession::IGMPv3MemberSession(IGMPProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                                         Quandrel::IPv4Address group)
    : IGMPMemberSession(protocol, id, Quandrel::Communication::IGMP::Version::V3, group) {}

IGMPv3MemberSession::~IGMPv3MemberSession() = default;

// The two filter attributes are added only after the base initialisation succeeded.
bool IGMPv3MemberSession::Initialize() {
    const bool initialized = IGMPMemberSession::Initialize();
    if (initialized) {
        RegisterAttribute("SourceFilterMode", &IGMPv3MemberSession::SourceFilterModeGet);
        RegisterAttribute("SourceList", &IGMPv3MemberSession::SourceListGet);
    }
    return initialized;
}

bool IGMPv3MemberSession::Finalize() {
    // The kept filter is dropped before the base's Finalize runs.
    fImpl.Release();
    return IGMPMemberSession::Finalize();
}

void IGMPv3MemberSession::MulticastListen(MulticastSourceFilter mode, const std::vector<std::string>& sources) {
    // The family picks IPv4 addresses and the IGMP listen commands; the filter state decides what
    // is kept.
    fImpl->filter.listen<Detail::IGMPListenFamily>(*this, mode, sources);
}

MulticastSourceFilter IGMPv3MemberSession::SourceFilterModeGet() const { return fImpl->filter.mode; }

// A copy, so callers cannot change the kept list.
std::vector<std::string> IGMPv3MemberSession::SourceListGet() const { return fImpl->filter.sources; }

Schedule* IGMPv3MemberSession::createSchedule(const std::type_info& type) {
    // Only the listen schedule exists for version 3; join and leave schedules are refused.
    if (type == typeid(IGMPIPMulticastListen)) return new IGMPIPMulticastListen(*this);
    Detail::RefuseScheduleType("IGMPv3MemberSession", type);
}

}  // namespace API
