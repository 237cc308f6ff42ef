#pragma once
// The root of the API object tree and the entry point of every script. It
// mirrors no server object: it is a process-wide singleton, created on first
// use (InstanceGet) and owned by one holder that DestroyInstance, or the end
// of the process, releases; releasing it finalises and deletes the whole tree
// below it. After that the root cannot be created again in the same process.
//
// Pointers it hands out are borrowed: the root keeps ownership.
//
// Threads: used by the thread that runs API calls; its creation is guarded,
// so threads racing for the first InstanceGet get one root.
#include <cstdint>
#include <memory>
#include <string>

#include "api/AbstractObject.h"
#include "api/detail/Proxy.h"

namespace API {

class Loadweaver;
#ifndef SWIG
template <class T>
class ChildObject;

namespace Detail {
// The owner of the root: the root is created, wrapped in its holder and
// initialised by the first call; empty once DestroyInstance has run.
std::shared_ptr<ChildObject<Loadweaver>>& GetLWPtr();
}  // namespace Detail
#endif

class Loadweaver : public AbstractObject, public proxy::Proxiable<Loadweaver> {
public:
    // Connect time-out (nanoseconds) that the Python functions ServerAdd and
    // RendoraAdd apply when none is given.
    static constexpr int64_t DefaultTimeout = 10000000000LL;

    // The root, created by the first call of the process. Every call after
    // DestroyInstance raises std::runtime_error "LW Instance already
    // destroyed.".
    static Loadweaver* InstanceGet();
    // Finalises and deletes the root and everything below it, for good (the
    // root is created first if it never existed). A second call does nothing.
    static void DestroyInstance();

    // The library version, "2.21.0".
    std::string APIVersionGet() const;

    bool Initialize() override;
    // Releases the root's children; the root keeps no record afterwards.
    bool Finalize() override;

    ~Loadweaver() override;

private:
#ifndef SWIG
    friend std::shared_ptr<ChildObject<Loadweaver>>& Detail::GetLWPtr();
#endif
    Loadweaver();
    Loadweaver(const Loadweaver&) = delete;
    Loadweaver& operator=(const Loadweaver&) = delete;

    struct Impl;
    std::unique_ptr<Impl> fImpl;  // null once Finalize has run
};

}  // namespace API
