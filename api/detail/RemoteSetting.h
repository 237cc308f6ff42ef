#pragma once
// The settings of a server object that are set and read one command each
// (an HTTP client's ports, segment size, window, history defaults, ...):
// one table of rows per class, each row giving the setting's two commands,
// the check a value must pass before it is sent and how the object keeps
// the value:
//
//   Local  kept from the start (a default) and after every accepted set;
//          never asked, so a server that changed it behind the object's
//          back is not seen.
//   Once   asked on the first read and kept; an accepted set replaces it.
//   Live   never kept: every read asks the server.
//   OnceNonZero
//          as Once, but 0 counts as not known: a kept 0 (an answer or an
//          accepted set) is asked for again on the next read.
//   OnceNotInitial
//          as Once, but the row's `initial` counts as not known (a port
//          whose -1 means unset): kept from the start, asked while kept.
//
// A refused set, a failed read or a failed check leaves the kept value as it
// was. Numbers, switches and the narrower wire widths travel through one
// signed 64-bit value; each row's functions narrow it to its command's own
// width (the public setters take values of that width, so nothing is cut).
//
//     const RemoteSettingRow rows[] = {
//         {Caching::Once, SettingCheck::None, &ReadSetting<Get>, &WriteSetting<Set>, 0},
//     };
//     RemoteSettings<1> settings(rows);
//     settings.Set(0, target, 1460, serverOf);   // sends, then keeps 1460
//
// A class's private record that keeps the table of its server object
// derives from RemoteSettingOwner (below), which gives it the get/set pair.
//
// Threads: that of its owner; nothing is locked.
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "api/detail/TryInstantiate.h"
#include "communication/RangedValue.h"
#include "rpc/ClientObject.h"

namespace API {
namespace Detail {

enum class Caching { Local, Once, Live, OnceNonZero, OnceNotInitial };

// What a value must be before it is sent.
enum class SettingCheck {
    None,
    // A TCP port number: at least 1 (the server judges the upper bound).
    PortNumber,
    // As PortNumber, but the InvalidConfig of a port below 1 leaves as it
    // is, through no server connection's error translation.
    PortNumberUntranslated
};

struct RemoteSettingRow {
    Caching caching;
    SettingCheck check;
    // Null for a setting without a read command (a Local one).
    long long (*read)(const Quandrel::RPC::Client&, const Quandrel::RPC::RemoteId&);
    void (*write)(const Quandrel::RPC::Client&, const Quandrel::RPC::RemoteId&, long long);
    // The value a Local setting starts with.
    long long initial;
};

template <class Get>
long long ReadSetting(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id) {
    return static_cast<long long>(client.send<Get>(id));
}

template <class Set>
void WriteSetting(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id, long long value) {
    using Wire = std::tuple_element_t<1, typename Set::argument_type>;
    if constexpr (std::is_same<Wire, bool>::value)
        client.send<Set>(id, value != 0);
    else
        client.send<Set>(id, static_cast<Wire>(value));
}

template <std::size_t N>
class RemoteSettings {
public:
    explicit RemoteSettings(const RemoteSettingRow (&rows)[N]) : fRows(rows) {
        for (std::size_t i = 0; i < N; ++i)
            if (rows[i].caching == Caching::Local || rows[i].caching == Caching::OnceNotInitial)
                fValues[i] = rows[i].initial;
    }

    // The kept value, or the server's answer (kept for a Once setting).
    long long Get(std::size_t setting, const Quandrel::RPC::AbstractClientObject& target) {
        const RemoteSettingRow& row = fRows[setting];
        if (Known(setting)) return *fValues[setting];
        const long long value = row.read(target.getClient(), target.getRemoteId());
        if (row.caching != Caching::Live) fValues[setting] = value;
        return value;
    }

    // Checks `value` (a port number below 1 is handed to the server
    // connection `serverOf()` gives, whose error translation raises), sends
    // it, and keeps it unless the setting is Live.
    template <class ServerOf>
    void Set(std::size_t setting, const Quandrel::RPC::AbstractClientObject& target, long long value,
             ServerOf serverOf) {
        const RemoteSettingRow& row = fRows[setting];
        if (row.check == SettingCheck::PortNumber)
            try_instantiate<Quandrel::Communication::RangedValue<int, 1, 2147483647>, int>(*serverOf(),
                                                                                            static_cast<int>(value));
        Set(setting, target, value);
    }

    // As above, for a setting whose check needs no server connection.
    void Set(std::size_t setting, const Quandrel::RPC::AbstractClientObject& target, long long value) {
        if (fRows[setting].check == SettingCheck::PortNumberUntranslated)
            Quandrel::Communication::RangedValue<int, 1, 2147483647>(static_cast<int>(value));
        Send(setting, target, value);
    }

    // Keeps `value` as the server's own (an answer that carried it).
    void Keep(std::size_t setting, long long value) { fValues[setting] = value; }

private:
    void Send(std::size_t setting, const Quandrel::RPC::AbstractClientObject& target, long long value) {
        const RemoteSettingRow& row = fRows[setting];
        row.write(target.getClient(), target.getRemoteId(), value);
        if (row.caching != Caching::Live) fValues[setting] = value;
    }

    bool Known(std::size_t setting) const {
        const std::optional<long long>& kept = fValues[setting];
        switch (fRows[setting].caching) {
            case Caching::Live:
                return false;
            case Caching::OnceNonZero:
                return kept && *kept != 0;
            case Caching::OnceNotInitial:
                return kept && *kept != fRows[setting].initial;
            default:
                return kept.has_value();
        }
    }

    const RemoteSettingRow (&fRows)[N];
    std::array<std::optional<long long>, N> fValues{};
};

template <class Owner, class = void>
struct HasSettingServer : std::false_type {};
template <class Owner>
struct HasSettingServer<Owner, std::void_t<decltype(std::declval<const Owner&>().settingServer())>>
    : std::true_type {};

// The get/set pair of a record that keeps the settings of one server
// object (a class's private record), over one table of N rows. The record
// derives from RemoteSettingOwner<Record, N> and gives
//
//   const Quandrel::RPC::AbstractClientObject& settingTarget() const;
//       the server object the rows' commands go to;
//   LoadweaverServer* settingServer() const;   (optional)
//       the server connection whose error translation raises for a port
//       number below 1, asked only then (a record without it keeps no
//       SettingCheck::PortNumber row).
//
//     class Thing::Impl : public Detail::RemoteSettingOwner<Thing::Impl, 2> {
//     public:
//         Impl(Thing& t) : RemoteSettingOwner(kThingSettingRows), thing(t) {}
//         const Quandrel::RPC::AbstractClientObject& settingTarget() const { return thing; }
//         Thing& thing;
//     };
//     impl.set(kThingPort, 8080);   // as RemoteSettings::Set
//     impl.get(kThingPort);         // as RemoteSettings::Get
template <class Owner, std::size_t N>
class RemoteSettingOwner {
public:
    long long get(std::size_t setting) const { return fSettings.Get(setting, owner().settingTarget()); }

    void set(std::size_t setting, long long value) const {
        if constexpr (HasSettingServer<Owner>::value)
            fSettings.Set(setting, owner().settingTarget(), value, [this] { return owner().settingServer(); });
        else
            fSettings.Set(setting, owner().settingTarget(), value);
    }

    // As RemoteSettings::Keep.
    void keep(std::size_t setting, long long value) const { fSettings.Keep(setting, value); }

protected:
    explicit RemoteSettingOwner(const RemoteSettingRow (&rows)[N]) : fSettings(rows) {}

private:
    const Owner& owner() const { return static_cast<const Owner&>(*this); }

    mutable RemoteSettings<N> fSettings;
};

}  // namespace Detail
}  // namespace API
