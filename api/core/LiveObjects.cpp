/*
 * Answers liveness questions from the live set alone. Track turns a pointer into an
 * address-and-serial handle, and each later query requires that address to still map to that same
 * serial, so an object built later at the same address is reported dead.
 */
#include "api/core/LiveObjects.h"

#include "api/detail/LiveSet.h"

namespace API {

namespace {
// The entry of the handle's object when that object is alive.
bool LiveEntry(const LiveObjects::Handle& handle, Detail::LiveSet::Entry& entry) {
    // A default handle (null address or serial 0) is refused without a look-up. A retired entry,
    // whose teardown has begun, counts as dead even though it is still listed.
    if (handle.address == nullptr || handle.serial == 0) return false;
    return Detail::LiveSet::Instance().Find(handle.address, entry) && entry.serial == handle.serial &&
           !entry.retired;
}

bool Lookup(const LiveObjects::Handle& handle, const std::type_info* cls) {
    if (handle.address == nullptr || handle.serial == 0) return false;
    return Detail::LiveSet::Instance().IsLive(handle.address, handle.serial, cls);
}
}  // namespace

LiveObjects::Handle LiveObjects::Track(const CountedInstance* object, const std::type_info& mostDerived) {
    Handle handle;
    if (object == nullptr) return handle;
    Detail::LiveSet& live = Detail::LiveSet::Instance();
    // The type is recorded first so that TypeOf and IsLiveAs can answer later without reading the
    // object. An unlisted or retired object leaves the handle at serial 0, so it is never live.
    live.Complete(object, mostDerived);
    Detail::LiveSet::Entry entry;
    if (live.Find(object, entry) && !entry.retired) {
        handle.address = object;
        handle.serial = entry.serial;
    }
    return handle;
}

bool LiveObjects::IsLive(const Handle& handle) { return Lookup(handle, nullptr); }

bool LiveObjects::IsLiveAs(const Handle& handle, const std::type_info& cls) { return Lookup(handle, &cls); }

const std::type_info* LiveObjects::TypeOf(const Handle& handle) {
    Detail::LiveSet::Entry entry;
    return LiveEntry(handle, entry) ? entry.type : nullptr;
}

std::uint64_t LiveObjects::SerialOf(const CountedInstance* object) {
    Detail::LiveSet::Entry entry;
    if (object == nullptr || !Detail::LiveSet::Instance().Find(object, entry) || entry.retired) return 0;
    return entry.serial;
}

std::size_t LiveObjects::Count() { return Detail::LiveSet::Instance().Size(); }

}  // namespace API
