/*
 * Mirrors an IGMPv3 session's listen schedule on the server. The base initializer creates the
 * server schedule through CreateOn. The constructor body then sends the filter mode that fListen
 * starts with. The setters go through ListenScheduleState for the IGMP listen family, and the
 * getters return the state it kept.
 */
#include "api/multicast/IGMPIPMulticastListen.h"

#include "api/detail/CreatedId.h"
#include "api/multicast/IGMPv3MemberSession.h"
#include "api/multicast/IgmpFamily.h"

namespace API {

IGMPIPMulticastListen::IGMPIPMulticastListen(IGMPv3MemberSession& session)
    : ScheduleHelper(session, Detail::CreateOn<Quandrel::Communication::IGMP::CreateIPMulticastListenSchedule>(session),
                     "IpMulticastListen") {
    // fListen is built before the body runs, so its default mode can be sent. If sending fails, no
    // destructor or Finalize will ever run for this object, so the server schedule is destroyed
    // here before rethrowing.
    try {
        SourceFilterSet(fListen.state.mode);
    } catch (...) {
        getClient().send_no_return<Quandrel::Communication::Schedule::Destroy>(getRemoteId());
        throw;
    }
}

IGMPIPMulticastListen::~IGMPIPMulticastListen() = default;

bool IGMPIPMulticastListen::Initialize() { return Schedule::Initialize(); }

bool IGMPIPMulticastListen::Finalize() { return Schedule::Finalize(); }

void IGMPIPMulticastListen::SourceFilterSet(MulticastSourceFilter mode) {
    fListen.setFilter<Detail::IGMPListenFamily>(*this, mode);
}

MulticastSourceFilter IGMPIPMulticastListen::SourceFilterGet() const { return fListen.state.mode; }

void IGMPIPMulticastListen::MulticastSourcesSet(std::vector<std::string> sources) {
    fListen.setSources<Detail::IGMPListenFamily>(*this, sources);
}

std::vector<std::string> IGMPIPMulticastListen::MulticastSourcesGet() const { return fListen.state.sources; }

}  // namespace API
