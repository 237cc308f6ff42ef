#pragma once
// Non-owning observer pointers that never dangle.
//
// An object that may be watched derives from proxy::Proxiable<T> (T is its own
// class). A proxy::Proxy<T> watching it is registered in the object's list of
// observers; when the object is destroyed it sets every registered observer to
// null. An observer that goes first (or is pointed elsewhere) takes itself out
// of the object's list, so the object never writes through a stale observer
// either.
// Copies of an observer register themselves, so observers may be kept in
// standard containers.
//
// Threads: observers and their targets belong to the thread that runs API
// calls; nothing here is locked.
#include <set>
#include <stdexcept>

namespace proxy {

template <class T>
class Proxy;

template <class T>
class Proxiable {
public:
    Proxiable() = default;
    // A copy is a new object that nobody watches yet.
    Proxiable(const Proxiable&) {}
    Proxiable& operator=(const Proxiable&) { return *this; }
    ~Proxiable() { ClearProxies(); }

    // Sets every observer of this object to null.
    void ClearProxies() noexcept {
        while (fObservers != nullptr) {
            Proxy<T>* observer = fObservers;
            fObservers = observer->fNext;
            observer->fTarget = nullptr;
            observer->fPrevious = observer->fNext = nullptr;
        }
    }

private:
    friend class Proxy<T>;
    // The observers, linked through themselves (each at most once), so that
    // watching costs no allocation and a watched object one pointer: an
    // object may have a hundred thousand watching children.
    Proxy<T>* fObservers = nullptr;
};

template <class T>
class Proxy {
public:
    Proxy() noexcept = default;
    explicit Proxy(T* target) { reset(target); }
    Proxy(const Proxy& other) { reset(other.get()); }
    Proxy& operator=(const Proxy& other) {
        if (this != &other) reset(other.get());
        return *this;
    }
    ~Proxy() { detach(); }

    // Watches `target` instead (null: watches nothing).
    void reset(T* target = nullptr) {
        Proxiable<T>* subject = target;
        if (subject == fTarget) return;
        detach();
        if (subject != nullptr) {
            fNext = subject->fObservers;
            if (fNext != nullptr) fNext->fPrevious = this;
            subject->fObservers = this;
            fTarget = subject;
        }
    }

    // Watches nothing any more; unlike reset(), usable where T is only
    // declared.
    void clear() noexcept { detach(); }

    // The watched object, or null when there is none or it was destroyed.
    T* get() const noexcept { return fTarget == nullptr ? nullptr : static_cast<T*>(fTarget); }
    explicit operator bool() const noexcept { return fTarget != nullptr; }

    // The watched object; std::logic_error "Proxy Subject is null." without one.
    T& subject() const {
        if (fTarget == nullptr) throw std::logic_error("Proxy Subject is null.");
        return *static_cast<T*>(fTarget);
    }
    T* operator->() const { return &subject(); }
    T& operator*() const { return subject(); }

private:
    friend class Proxiable<T>;

    void detach() noexcept {
        if (fTarget == nullptr) return;
        if (fPrevious != nullptr)
            fPrevious->fNext = fNext;
        else
            fTarget->fObservers = fNext;
        if (fNext != nullptr) fNext->fPrevious = fPrevious;
        fTarget = nullptr;
        fPrevious = fNext = nullptr;
    }

    Proxiable<T>* fTarget = nullptr;
    // Neighbours in the target's list of observers.
    Proxy* fPrevious = nullptr;
    Proxy* fNext = nullptr;
};

}  // namespace proxy
