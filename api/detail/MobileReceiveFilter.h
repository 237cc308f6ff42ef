#pragma once
// The receive filter of a Roamlet's analysers (basic trigger, basic latency,
// latency distribution): a source address, a UDP source and destination
// port and how long the analyser listens, each set and read by one command
// of the analyser's area. No free filter text: FilterSet is accepted and
// ignored, FilterGet writes " ip src <address> && udp src <port> && udp dst
// <port>" from the three getters.
//
// Each value is kept once set or read, and asked of the relay while it is
// not known: an empty address (so an empty answer is asked again), a port
// of -1, a duration of 0. Ports and durations below 1 are refused with
// Quandrel::Communication::InvalidConfig (not translated: no relay error)
// before they are sent, and so is such an answer, which is not kept.
//
// The area's commands come in a record (LW_MOBILE_FILTER_COMMANDS).
//
// Threads: that of its owner; nothing is locked.
#include <sstream>
#include <string>
#include <utility>

#include "api/detail/SendTo.h"
#include "communication/RangedValue.h"
#include "rpc/ClientObject.h"

// The eight commands of an area through which the filter reaches its
// analyser, named alike in every area.
#define LW_MOBILE_FILTER_COMMANDS(Area)                                \
    using SetFilterSourceAddress = Area::SetFilterSourceAddress;      \
    using GetFilterSourceAddress = Area::GetFilterSourceAddress;      \
    using SetFilterSourceUdpPort = Area::SetFilterSourceUdpPort;      \
    using GetFilterSourceUdpPort = Area::GetFilterSourceUdpPort;      \
    using SetFilterDestinationUdpPort = Area::SetFilterDestinationUdpPort; \
    using GetFilterDestinationUdpPort = Area::GetFilterDestinationUdpPort; \
    using SetDuration = Area::SetDuration;                            \
    using GetDuration = Area::GetDuration;

// The ten filter operations of an analyser class, each one call of the
// filter in its private record (`fImpl->filter`).
#define LW_MOBILE_FILTER_FORWARDERS(Class)                                                                      \
    void Class::FilterSourceAddressSet(const std::string& address) { fImpl->filter.SourceAddressSet(address); } \
    std::string Class::FilterSourceAddressGet() const { return fImpl->filter.SourceAddressGet(); }               \
    void Class::FilterUdpSourcePortSet(int port) { fImpl->filter.SourcePortSet(port); }                          \
    int Class::FilterUdpSourcePortGet() const { return fImpl->filter.SourcePortGet(); }                          \
    void Class::FilterUdpDestinationPortSet(int port) { fImpl->filter.DestinationPortSet(port); }                \
    int Class::FilterUdpDestinationPortGet() const { return fImpl->filter.DestinationPortGet(); }                \
    void Class::DurationSet(long long duration) { fImpl->filter.DurationSet(duration); }                         \
    long long Class::DurationGet() const { return fImpl->filter.DurationGet(); }                                 \
    void Class::FilterSet(const std::string&) {}                                                                 \
    std::string Class::FilterGet() const { return fImpl->filter.Text(); }

// The ten declarations, for the class's header.
#define LW_MOBILE_FILTER_OPERATIONS                           \
    void FilterSourceAddressSet(const std::string& address); \
    std::string FilterSourceAddressGet() const;             \
    void FilterUdpSourcePortSet(int port);                   \
    int FilterUdpSourcePortGet() const;                      \
    void FilterUdpDestinationPortSet(int port);              \
    int FilterUdpDestinationPortGet() const;                 \
    void DurationSet(long long duration);                    \
    long long DurationGet() const;                           \
    void FilterSet(const std::string& filter) override;      \
    std::string FilterGet() const override;

namespace API {
namespace Detail {

template <class Commands>
class MobileReceiveFilter {
public:
    using Port = Quandrel::Communication::RangedValue<int, 1, 2147483647>;
    using Duration = Quandrel::Communication::RangedValue<long long, 1ll, 9223372036854775807ll>;

    // `self` is the analyser whose relay object the commands address.
    explicit MobileReceiveFilter(const Quandrel::RPC::AbstractClientObject& self) : fSelf(self) {}
    MobileReceiveFilter(const MobileReceiveFilter&) = delete;
    MobileReceiveFilter& operator=(const MobileReceiveFilter&) = delete;

    std::string SourceAddressGet() const {
        if (fAddress.empty()) fAddress = SendTo<typename Commands::GetFilterSourceAddress>(fSelf);
        return fAddress;
    }
    void SourceAddressSet(const std::string& address) {
        SendTo<typename Commands::SetFilterSourceAddress>(fSelf, address);
        fAddress = address;
    }
    int SourcePortGet() const { return Lazy<typename Commands::GetFilterSourceUdpPort>(fSourcePort, -1); }
    void SourcePortSet(int port) { Store<typename Commands::SetFilterSourceUdpPort, Port>(fSourcePort, port); }
    int DestinationPortGet() const {
        return Lazy<typename Commands::GetFilterDestinationUdpPort>(fDestinationPort, -1);
    }
    void DestinationPortSet(int port) {
        Store<typename Commands::SetFilterDestinationUdpPort, Port>(fDestinationPort, port);
    }
    long long DurationGet() const { return Lazy<typename Commands::GetDuration>(fDuration, 0ll); }
    void DurationSet(long long duration) { Store<typename Commands::SetDuration, Duration>(fDuration, duration); }

    // The relay is asked, where it must be, for the address, then the
    // source port, then the destination port.
    std::string Text() const {
        std::ostringstream text;
        text << " ip src " << SourceAddressGet();
        text << " && udp src " << SourcePortGet();
        text << " && udp dst " << DestinationPortGet();
        return text.str();
    }

    // "Duration", "Filter.SourceAddress", "Filter.Udp.SourcePort",
    // "Filter.Udp.DestinationPort", each read through the owner's getter.
    template <class Owner>
    static void RegisterAttributes(Owner& owner) {
        owner.RegisterAttribute("Duration", &Owner::DurationGet);
        owner.RegisterAttribute("Filter.SourceAddress", &Owner::FilterSourceAddressGet);
        owner.RegisterAttribute("Filter.Udp.SourcePort", &Owner::FilterUdpSourcePortGet);
        owner.RegisterAttribute("Filter.Udp.DestinationPort", &Owner::FilterUdpDestinationPortGet);
    }

private:
    // The answer unpacks as a ranged value, so one below 1 raises before it
    // is kept.
    template <class Get, class T>
    T Lazy(T& kept, T unknown) const {
        if (kept == unknown) kept = SendTo<Get>(fSelf).get();
        return kept;
    }

    template <class Cmd, class Ranged, class T>
    void Store(T& kept, T value) {
        const Ranged checked(value);
        SendTo<Cmd>(fSelf, checked);
        kept = value;
    }

    const Quandrel::RPC::AbstractClientObject& fSelf;
    mutable std::string fAddress;
    mutable int fSourcePort = -1;
    mutable int fDestinationPort = -1;
    mutable long long fDuration = 0;
};

}  // namespace Detail
}  // namespace API
