#pragma once
// What the ICMP (IPv4) and ICMPv6 echo classes share, over a traits record
// per family (IcmpFamilies.h): the identifier counter, the protocol's list
// of sessions, the session's settings and the statistics' reading.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "api/detail/ChildList.h"
#include "api/detail/OptionalCommand.h"
#include "api/detail/RemoteSetting.h"
#include "api/detail/SendTo.h"
#include "api/results/detail/ResultSource.h"
#include "rpc/Logging.h"

namespace API {
namespace Detail {

// The next echo identifier of the family: one counter per process and
// family, started at the low 16 bits of the first rand() it asks for (the
// generator is never seeded here), wrapping from 65535 to 0. The value is
// used up before anything is sent.
template <class Family>
int NextEchoIdentifier() {
    static std::uint16_t identifier = static_cast<std::uint16_t>(std::rand() & 0xFFFF);
    return identifier++;
}

// The session's settings, in the order Initialize pushes the first four.
enum EchoSetting : std::size_t { kEchoDataSize, kEchoLoopCount, kEchoLoopInterval, kEchoHopLimit, kEchoClass };

template <class Family>
const RemoteSettingRow (&EchoSettingRows())[5] {
    static const RemoteSettingRow rows[] = {
        {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<typename Family::SetDataSize>, 56},
        {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<typename Family::SetEchoLoopCount>,
         std::numeric_limits<long long>::max()},
        {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<typename Family::SetEchoLoopInterval>, 1000000000LL},
        {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<typename Family::SetHopLimit>,
         Family::kHopLimit},
        {Caching::Local, SettingCheck::None, nullptr, &WriteSetting<typename Family::SetClass>, 0},
    };
    return rows;
}

// A session's record: its statistics child, its protocol, the destination
// as the server last accepted it and the settings kept after every
// accepted set (none is asked back). Declared so that the destination goes
// before the statistics child.
template <class Family>
class EchoSessionRecord : public RemoteSettingOwner<EchoSessionRecord<Family>, 5> {
public:
    using Session = typename Family::Session;
    using Protocol = typename Family::Protocol;
    using Info = typename Family::Info;

    EchoSessionRecord(const Session& s, Protocol& p, int id)
        : RemoteSettingOwner<EchoSessionRecord<Family>, 5>(EchoSettingRows<Family>()),
          self(s),
          protocol(p),
          identifier(id) {}

    ChildObject<Info> info;
    const Session& self;  // the session the record belongs to
    Protocol& protocol;
    int identifier;
    std::string remoteAddress;

    const Quandrel::RPC::AbstractClientObject& settingTarget() const { return self; }
    LoadweaverServer* settingServer() const { return protocol.PortGet()->ServerGet(); }

    void setRemoteAddress(const Session& session, const std::string& address) {
        Family::RequireAddress(address);
        SendTo<typename Family::SetDestinationIP>(session, address);
        remoteAddress = address;
    }

    template <class Cmd>
    void command(const Session& session) const {
        SendTo<Cmd>(session);
    }

    // The four settings a new session starts with, told to the server.
    void pushDefaults() const {
        for (std::size_t setting : {kEchoDataSize, kEchoLoopCount, kEchoLoopInterval, kEchoHopLimit})
            this->set(setting, this->get(setting));
    }

    Info* sessionInfo(Session& session) {
        if (!info.IsSet()) info = AdoptChild(new Info(session));
        return info.Get();
    }
};

// A protocol's record: its configuration and its sessions, in creation
// order; a session goes first to last when the record is released.
template <class Family>
class EchoProtocolRecord {
public:
    using Session = typename Family::Session;
    using Configuration = typename Family::Configuration;

    explicit EchoProtocolRecord(Configuration& c) : configuration(c) {}

    Configuration& configuration;
    ChildList<Session> sessions;
};

// The statistics' reading: the session's cumulative snapshot with the
// server's time stamp, or, from a server without that command, the older
// counters alone (time stamp kept, INFO logged at every such reading).
template <class Family>
class EchoStatisticsRecord {
public:
    using Cumulative = typename Family::GetCumulativeSnapshot;
    using Result = typename Cumulative::result_type;

    explicit EchoStatisticsRecord(const Quandrel::RPC::AbstractClientObject& session) : source(session) {}

    ResultSource<Cumulative> source;
    Result result;

    void read() {
        const Quandrel::RPC::AbstractClientObject& session = source.Owner();
        result = SendOr<Cumulative>(
            session.getClient(),
            [&] {
                QLOG(Quandrel::Logging::INFO) << Family::kOlderReadMessage;
                Result older;
                older.timestamp = result.timestamp;
                older.snapshot = source.template Send<typename Family::GetStats>();
                return older;
            },
            session.getRemoteId());
    }
};

}  // namespace Detail
}  // namespace API
