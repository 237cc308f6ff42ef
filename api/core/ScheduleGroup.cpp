/*
 * Tracks three sets of members that it does not own (schedules, HTTP clients and streams) in an
 * Impl that lives in a PrivateRecord. Each member is held by a Proxy on its group base, and the
 * Proxy turns null when that member is destroyed. Prepare, Start and Stop first build one
 * identifier list per server with PerServer, then send one awaited request per server through
 * SendAll. The status is set only after every request has returned. Finalize and the destructor
 * release the Impl, and releasing it clears the group record of every member that is still alive.
 */
#include "api/core/ScheduleGroup.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "api/core/GroupSchedulableObject.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/Schedule.h"
#include "api/http/HTTPClient.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/stream/Stream.h"
#include "communication/ScheduleGroupTypes.h"
#include "rpc/Client.h"

namespace API {

namespace {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RemoteId;

// One member: watched through its group base, so a destroyed member reads
// as null and is skipped; `object` is only used while `watch` is set.
template <class T>
struct Member {
    proxy::Proxy<GroupSchedulableObject> watch;
    T* object;
};

template <class T>
using MemberSet = std::vector<Member<T>>;

template <class T>
void Prune(MemberSet<T>& set) {
    // Drops the entries whose object has been destroyed. Add and remove call this first, so dead
    // entries do not pile up and a freed address is not mistaken for a live member.
    set.erase(std::remove_if(set.begin(), set.end(), [](const Member<T>& m) { return !m.watch; }), set.end());
}

template <class T>
typename MemberSet<T>::iterator Find(MemberSet<T>& set, const GroupSchedulableObject* object) {
    // Matching is by the address of the group base, which is the same pointer that Insert and
    // Erase are given.
    return std::find_if(set.begin(), set.end(), [object](const Member<T>& m) { return m.watch.get() == object; });
}

template <class T>
void Insert(MemberSet<T>& set, T& object, GroupSchedulableObject& base) {
    Prune(set);
    // Pairs the base, which is watched, with the full object, which PerServer needs for the server
    // and the id. Adding a member a second time leaves the set unchanged.
    if (Find(set, &base) == set.end()) set.push_back(Member<T>{proxy::Proxy<GroupSchedulableObject>(&base), &object});
}

// Erases `object` when the set holds it and clears its group record; true
// when it was there.
template <class T>
bool Erase(MemberSet<T>& set, GroupSchedulableObject& object) {
    Prune(set);
    auto found = Find(set, &object);
    if (found == set.end()) return false;
    set.erase(found);
    object.UnsetScheduleGroup();
    return true;
}

template <class T>
void UnsetAll(MemberSet<T>& set) {
    // Skips members that have already been destroyed, whose record can no longer be reached.
    for (const Member<T>& m : set)
        if (GroupSchedulableObject* alive = m.watch.get()) alive->UnsetScheduleGroup();
}

LoadweaverServer* ServerOf(Stream& stream) {
    LoadweaverPort* port = stream.PortGet();
    LoadweaverServer* server = port == nullptr ? nullptr : port->ServerGet();
    // A stream without a port, or a port without a server, cannot be sent to, so it raises an
    // error here instead.
    if (server == nullptr) throw std::runtime_error("There is no server");
    return server;
}

LoadweaverServer* ServerOf(HTTPClient& client) { return client.ServerGet(); }

LoadweaverServer* ServerOf(Schedule& schedule) {
    LoadweaverServer* server = schedule.ServerGet();
    // The Proxy turns null once the server is gone, and that case raises an error too.
    if (server == nullptr) throw std::runtime_error("There is no server");
    return server;
}

}  // namespace

// The member record.
struct ScheduleGroup::Impl {
    static constexpr const char* kFinalized = "ScheduleGroup: the group has been finalized";

    explicit Impl(ServerOrder order) : serverOrder(std::move(order)) {}
    // Runs when the record is released, from Finalize or from the group's destructor.
    ~Impl() {
        UnsetAll(streams);
        UnsetAll(httpClients);
        UnsetAll(schedules);
    }

    // The servers' lists of identifiers, streams first, then HTTP clients,
    // then schedules, the servers in the root's order. Raises before
    // anything is sent when a member has no server.
    std::vector<std::pair<LoadweaverServer*, std::vector<RemoteId>>> PerServer() const {
        std::vector<std::pair<LoadweaverServer*, std::vector<RemoteId>>> lists;
        // Each server gets one list, in the order the server is first met. Ids are added in member
        // order, with streams before HTTP clients before schedules.
        auto append = [&lists](LoadweaverServer* server, const RemoteId& id) {
            auto found = std::find_if(lists.begin(), lists.end(), [server](const auto& l) { return l.first == server; });
            if (found == lists.end()) {
                lists.emplace_back(server, std::vector<RemoteId>{});
                found = lists.end() - 1;
            }
            found->second.push_back(id);
        };
        for (const Member<Stream>& m : streams)
            if (m.watch) append(ServerOf(*m.object), m.object->getRemoteId());
        for (const Member<HTTPClient>& m : httpClients)
            if (m.watch) append(ServerOf(*m.object), m.object->getRemoteId());
        for (const Member<Schedule>& m : schedules)
            if (m.watch) append(ServerOf(*m.object), m.object->getRemoteId());
        // A server missing from the order gets the rank order.size(), which places it after every
        // listed server.
        const std::vector<LoadweaverServer*> order = serverOrder ? serverOrder() : std::vector<LoadweaverServer*>{};
        auto rank = [&order](LoadweaverServer* server) {
            return static_cast<std::size_t>(std::find(order.begin(), order.end(), server) - order.begin());
        };
        // For example, with stream S on A, client H on B, schedule X on A and the order {B, A},
        // the lists are built as A:{S,X}, B:{H} and sorted to B:{H}, A:{S,X}. Because the sort is
        // stable, unlisted servers keep their first-met order.
        std::stable_sort(lists.begin(), lists.end(),
                         [&rank](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
        return lists;
    }

    template <class Cmd>
    void SendAll(ScheduleGroupStatus next) {
        // PerServer runs to the end before anything is sent, so a member without a server fails
        // the call with no traffic. A failure on a later server leaves the earlier servers already
        // sent to, and the status unchanged.
        for (const auto& list : PerServer()) list.first->getClient().send<Cmd>(list.second);
        status = next;
    }

    ServerOrder serverOrder;
    MemberSet<Schedule> schedules;
    MemberSet<HTTPClient> httpClients;
    MemberSet<Stream> streams;
    ScheduleGroupStatus status = ScheduleGroupStatus::Configuration;
};

ScheduleGroup::ScheduleGroup(AbstractObject& root, ServerOrder order)
    : AbstractObject(root, "ScheduleGroup"), fImpl(std::move(order)) {}

ScheduleGroup::~ScheduleGroup() {
    // The record is released before ClearProxies, so members lose their group record while the
    // group is still whole.
    fImpl.Release();
    ClearProxies();
}

bool ScheduleGroup::Initialize() {
    RegisterAttribute("Number of members", [this] { return std::to_string(MembersLengthGet()); });
    RegisterAttribute("Status", [this] { return ConvertScheduleGroupStatusToString(StatusGet()); });
    return AbstractObject::Initialize();
}

bool ScheduleGroup::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void ScheduleGroup::MembersAdd(Schedule& schedule) {
    Impl& impl = fImpl.Get();
    // Members may be added while the group is Configuration, Prepared or Stopped, but not while it
    // is Started.
    if (impl.status == ScheduleGroupStatus::Started) throw PrivateExceptions::ScheduleNotPrepared();
    Insert(impl.schedules, schedule, schedule);
    // Adding a member, even one already present, sends the group back to Configuration, so it has
    // to be prepared again before Start.
    impl.status = ScheduleGroupStatus::Configuration;
}

void ScheduleGroup::MembersAdd(HTTPClient& client) {
    Impl& impl = fImpl.Get();
    if (impl.status == ScheduleGroupStatus::Started) throw PrivateExceptions::ScheduleNotPrepared();
    Insert(impl.httpClients, client, client);
    impl.status = ScheduleGroupStatus::Configuration;
}

void ScheduleGroup::MembersAdd(Stream& stream) {
    Impl& impl = fImpl.Get();
    if (impl.status == ScheduleGroupStatus::Started) throw PrivateExceptions::ScheduleNotPrepared();
    Insert(impl.streams, stream, stream);
    impl.status = ScheduleGroupStatus::Configuration;
}

// Remove accepts any status, including Started, and leaves the status unchanged.
void ScheduleGroup::MembersRemove(Schedule& schedule) { Erase(fImpl->schedules, schedule); }

void ScheduleGroup::MembersRemove(HTTPClient& client) { Erase(fImpl->httpClients, client); }

void ScheduleGroup::MembersRemove(Stream& stream) { Erase(fImpl->streams, stream); }

void ScheduleGroup::MembersRemove(GroupSchedulableObject& object) {
    Impl& impl = fImpl.Get();
    // The object is of one kind only, so at most one set holds it.
    if (Erase(impl.httpClients, object)) return;
    if (Erase(impl.schedules, object)) return;
    Erase(impl.streams, object);
}

void ScheduleGroup::MembersClear() {
    Impl& impl = fImpl.Get();
    // Records are cleared before the sets are emptied, because once the sets are empty the members
    // can no longer be reached.
    UnsetAll(impl.streams);
    UnsetAll(impl.httpClients);
    UnsetAll(impl.schedules);
    impl.streams.clear();
    impl.httpClients.clear();
    impl.schedules.clear();
}

std::vector<AbstractObject*> ScheduleGroup::MembersGet() const {
    const Impl& impl = fImpl.Get();
    std::vector<AbstractObject*> members;
    for (const Member<HTTPClient>& m : impl.httpClients)
        if (m.watch) members.push_back(m.object);
    for (const Member<Stream>& m : impl.streams)
        if (m.watch) members.push_back(m.object);
    return members;
}

// Counts the entries MembersGet returns, so schedules are not included in the number.
long long ScheduleGroup::MembersLengthGet() const { return static_cast<long long>(MembersGet().size()); }

ScheduleGroupStatus ScheduleGroup::StatusGet() const { return fImpl->status; }

// Prepare is not gated by the status, so a started group can be prepared again.
void ScheduleGroup::Prepare() { fImpl->SendAll<C::ScheduleGroup::Prepare>(ScheduleGroupStatus::Prepared); }

void ScheduleGroup::Start() {
    Impl& impl = fImpl.Get();
    // Start is accepted only from Prepared, so a Stopped group has to be prepared again before it
    // can be started.
    if (impl.status != ScheduleGroupStatus::Prepared) throw PrivateExceptions::ScheduleNotPrepared();
    impl.SendAll<C::ScheduleGroup::Start>(ScheduleGroupStatus::Started);
}

void ScheduleGroup::Stop() {
    Impl& impl = fImpl.Get();
    if (impl.status != ScheduleGroupStatus::Started) throw PrivateExceptions::ScheduleNotPrepared();
    impl.SendAll<C::ScheduleGroup::Stop>(ScheduleGroupStatus::Stopped);
}

}  // namespace API
