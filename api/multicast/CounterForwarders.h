#pragma once
// The members of the multicast counter objects (IGMP and MLD, of a session
// and of a protocol) that are the same in every class, over the machinery
// of MulticastCore.h. Every class still declares its members in its header
// (the Python layer is generated from the headers). Use inside
// `namespace API`.
#include <utility>

#include "api/multicast/MulticastCore.h"

// The record, construction (create, then the first reading), teardown, the
// refresh hooks and the owner's getter. `Traits` names the counter traits
// in API::Detail; `Owner` is the session or protocol class and `OwnerGetter`
// the class's getter of it.
#define LW_MULTICAST_COUNTER_OBJECT(Class, Traits, Owner, OwnerGetter)                                 \
    class Class::Impl : public Detail::MulticastCounters<Detail::Traits> {                             \
    public:                                                                                            \
        static constexpr const char* kFinalized = #Class ": the counters have been removed.";          \
        Impl(const Class& self, Owner& o) : MulticastCounters(self), owner(o) {}                       \
        Owner& owner;                                                                                  \
    };                                                                                                 \
    Class::Class(Owner& owner)                                                                         \
        : AbstractRefreshableResult(owner, #Class),                                                    \
          Quandrel::RPC::ClientObject<Class>(owner.getClient(), Detail::CreateCounterObject<Detail::Traits>(owner)), \
          fImpl(*this, owner) {                                                                        \
        Detail::TakeFirstReading(fImpl.Get(), *this);                                                  \
    }                                                                                                  \
    Class::~Class() = default;                                                                         \
    bool Class::Finalize() {                                                                           \
        Detail::DestroyCounterObject<Detail::Traits>(fImpl, *this);                                    \
        return AbstractObject::Finalize();                                                             \
    }                                                                                                  \
    void Class::RefreshImpl() { fImpl->read(); }                                                       \
    void Class::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }          \
    void Class::AcceptResult(const Refreshing::Record& record) { fImpl->accept(record); }             \
    void Class::AcceptResult(Refreshing::Record&& record) { fImpl->accept(std::move(record)); }       \
    int64_t Class::RefreshTimestampGet() const { return fImpl->reading.timestamp; }                   \
    Owner* Class::OwnerGetter() { return &fImpl->owner; }

// One counter getter: the count of the id of its own name.
#define LW_MULTICAST_COUNTER(Class, Name) \
    int64_t Class::Name##Get() const { return fImpl->get(Impl::Id::Name); }
