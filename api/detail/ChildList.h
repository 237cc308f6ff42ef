#pragma once
// The parent's side of ChildObject: making a child and keeping an ordered
// list of children of one kind.
//
// AdoptChild is the one way a child comes to life: the object, fully
// constructed, goes into its holder and then runs Initialize; should that
// fail, the holder releases it (Finalize, delete) and the error propagates.
// A parent that holds one child of a kind keeps the holder AdoptChild
// returns (a slot); a parent that holds many keeps a ChildList.
//
// A ChildList releases its children first to last when it is destroyed, so
// a private record (PrivateRecord.h) that declares its lists and slots as
// plain members releases them in the reverse of their declaration order.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "api/detail/ChildObject.h"

namespace API {

// Holds `object` and runs its Initialize. An Initialize that throws leaves
// nothing behind: the holder finalises and deletes the object, and the
// error reaches the caller.
template <class T>
ChildObject<T> AdoptChild(T* object) {
    ChildObject<T> holder(object);
    holder.Get()->Initialize();
    return holder;
}

template <class T>
class ChildList {
public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList() { ReleaseAll(); }

    // Constructs a T from `args`, adopts it (AdoptChild) and appends it. A
    // constructor or an Initialize that fails leaves the list as it was.
    template <class... Args>
    T* Create(Args&&... args) {
        return Append(AdoptChild(new T(std::forward<Args>(args)...)));
    }

    // Adopts an object made elsewhere (a factory's product) and appends it;
    // an Initialize that fails leaves the list as it was.
    T* Adopt(T* object) { return Append(AdoptChild(object)); }

    // Takes the holder of exactly this object (identity) off the list and
    // releases it; the later children keep their order. An object the list
    // does not hold is ignored; the answer says whether it was listed.
    bool Release(const T& object) noexcept {
        const auto found = std::find_if(fHolders.begin(), fHolders.end(),
                                        [&object](const ChildObject<T>& holder) { return holder.Get() == &object; });
        if (found == fHolders.end()) return false;
        // Off the list before its Finalize runs: while it is torn down the
        // list no longer shows it.
        ChildObject<T> released = std::move(*found);
        fHolders.erase(found);
        return true;
    }

    // Releases every child, first to last. The list is empty before the
    // first child is released, so a child's teardown never meets a
    // half-released list.
    void ReleaseAll() noexcept {
        std::vector<ChildObject<T>> released;
        released.swap(fHolders);
        for (auto& holder : released) holder.reset();
    }

    // The children, first to last, as borrowed pointers.
    std::vector<T*> Objects() const {
        std::vector<T*> objects;
        objects.reserve(fHolders.size());
        for (const auto& holder : fHolders) objects.push_back(holder.Get());
        return objects;
    }

    // The child at `index` (std::out_of_range past the end), for walks that
    // read the length again after each step because a step may change it.
    T* at(std::size_t index) const { return fHolders.at(index).Get(); }

    std::size_t size() const noexcept { return fHolders.size(); }
    bool empty() const noexcept { return fHolders.empty(); }

private:
    T* Append(ChildObject<T>&& holder) {
        T* object = holder.Get();
        fHolders.push_back(std::move(holder));  // a failed push_back leaves `holder` the owner: released
        return object;
    }

    // Never holds an empty holder.
    std::vector<ChildObject<T>> fHolders;
};

}  // namespace API
