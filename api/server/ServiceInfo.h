#pragma once
// What kind of service sits behind a connection: its type, series, software
// version, the identifier of its machine and of the service itself.
//
// The base of the service descriptions of a traffic server and of a relay
// server. Each text is asked of the derived class (its hook) on the first
// successful call of its getter and kept for the object's life, an empty
// answer included; a hook that raises stores nothing, so the next call asks
// again. Refreshing the object never renews the texts.
//
// Threads: the thread that runs API calls; the caches are not locked.
#include <string>

#include "api/core/AbstractObject.h"

namespace API {

class ServiceInfo : public AbstractObject {
public:
    ServiceInfo(AbstractObject& parent, const std::string& typeName);
    ~ServiceInfo() override;

    // Registers "Type", "Series", "Version", "MachineID" and "ServiceID".
    bool Initialize() override;
    bool Finalize() override;

    std::string TypeGet() const;
    std::string SeriesGet() const;
    std::string VersionGet() const;
    std::string MachineIDGet() const;
    std::string ServiceIDGet() const;

    // The dotted text of the first IPv4 address `host` resolves to; `host`
    // itself when it resolves to none.
    static std::string ResolveHostname(const std::string& host);

protected:
    virtual std::string TypeGetImpl() const = 0;
    virtual std::string SeriesGetImpl() const = 0;
    virtual std::string VersionGetImpl() const = 0;
    virtual std::string MachineIDGetImpl() const = 0;
    virtual std::string ServiceIDGetImpl() const = 0;

private:
    // One answer of a hook; `held` also for an empty text.
    struct CachedText {
        bool held = false;
        std::string text;
    };
    std::string Cached(CachedText& cache, std::string (ServiceInfo::*hook)() const) const;

    mutable CachedText fType;
    mutable CachedText fSeries;
    mutable CachedText fVersion;
    mutable CachedText fMachineID;
    mutable CachedText fServiceID;
};

}  // namespace API
