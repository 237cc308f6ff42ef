/*
 * Implements a version 2 session. `Impl` keeps the last filter the server accepted.
 * `MulticastListen` checks the mode and the sources before it sends anything. The listen schedule
 * keeps a filter of its own, which starts as Exclude, and its constructor sends that mode to the
 * server.
 */
#include "api/multicast/MLDv2MulticastListenerSession.h"

#include "api/detail/CreatedId.h"
#include "api/multicast/MldFamily.h"

namespace API {

namespace MLD = Quandrel::Communication::MLD;

class MLDv2MulticastListenerSession::Impl {
public:
    static constexpr const char* kFinalized = "MLDv2MulticastListenerSession: the session has been removed.";

    // Starts as Include with no sources; this is assumed, not read from the server.
    Detail::SourceFilterState filter{MulticastSourceFilter::Include};
};

MLDv2MulticastListenerSession::MLDv2MulticastListenerSession(MLDProtocol& protocol, const Quandrel::RPC::RemoteId& id,
                                                             Quandrel::IPv6Address group)
    : MLDMulticastListenerSession(protocol, id, MLD::Version::V2, group) {}

MLDv2MulticastListenerSession::~MLDv2MulticastListenerSession() = default;

bool MLDv2MulticastListenerSession::Initialize() {
    // These are registered ahead of the base's attributes.
    RegisterAttribute("SourceFilterMode", &MLDv2MulticastListenerSession::SourceFilterModeGet);
    RegisterAttribute("SourceList", &MLDv2MulticastListenerSession::SourceListGet);
    return MLDMulticastListenerSession::Initialize();
}

bool MLDv2MulticastListenerSession::Finalize() {
    // The kept filter is dropped before the base `Finalize` runs.
    fImpl.Release();
    return MLDMulticastListenerSession::Finalize();
}

void MLDv2MulticastListenerSession::MulticastListen(MulticastSourceFilter mode,
                                                    const std::vector<std::string>& sources) {
    // For example, Exclude with {"2001:db8::1", "bad"} raises on "bad", sends nothing and keeps
    // the previous filter.
    fImpl->filter.listen<Detail::MLDListenFamily>(*this, mode, sources);
}

MulticastSourceFilter MLDv2MulticastListenerSession::SourceFilterModeGet() const { return fImpl->filter.mode; }

// Texts come back as written: "2001:DB8::1" stays upper-case.
std::vector<std::string> MLDv2MulticastListenerSession::SourceListGet() const { return fImpl->filter.sources; }

Schedule* MLDv2MulticastListenerSession::createSchedule(const std::type_info& type) {
    if (type == typeid(MLDv2IPMulticastListen)) return new MLDv2IPMulticastListen(*this);
    Detail::RefuseScheduleType("MLDv2MulticastListenerSession", type);
}

MLDv2IPMulticastListen::MLDv2IPMulticastListen(MLDv2MulticastListenerSession& session)
    : ScheduleHelper(session, Detail::CreateOn<MLD::CreateIPMulticastListenSchedule>(session),
                     "MLDv2IPMulticastListen") {
    // Sends the kept Exclude so that the server schedule matches `fListen`.
    try {
        SourceFilterSet(fListen.state.mode);
    } catch (...) {
        // A failure destroys the new server schedule without waiting, then rethrows, so no server
        // schedule is left unmirrored.
        getClient().send_no_return<Quandrel::Communication::Schedule::Destroy>(getRemoteId());
        throw;
    }
}

MLDv2IPMulticastListen::~MLDv2IPMulticastListen() = default;

void MLDv2IPMulticastListen::SourceFilterSet(MulticastSourceFilter mode) {
    // `RequireOwner` runs first, so a schedule that outlived its session sends nothing.
    fListen.setFilter<Detail::MLDListenFamily>(*this, mode);
}

MulticastSourceFilter MLDv2IPMulticastListen::SourceFilterGet() const { return fListen.state.mode; }

void MLDv2IPMulticastListen::MulticastSourcesSet(std::vector<std::string> sources) {
    // Every text is parsed before the send; only success replaces the kept list.
    fListen.setSources<Detail::MLDListenFamily>(*this, sources);
}

std::vector<std::string> MLDv2IPMulticastListen::MulticastSourcesGet() const { return fListen.state.sources; }

}  // namespace API
