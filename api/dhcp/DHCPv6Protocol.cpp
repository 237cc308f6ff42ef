/*
 * Mirrors the DHCPv6 client of an IPv6 configuration and drives its twenty stage settings from one
 * table. The X-macro LW_DHCPV6_STAGE expands each of five stages into four RemoteSettingRow
 * entries, four attribute registrations and eight getter and setter members. All of them are
 * addressed by DHCPv6StageRow(stage, setting). Impl owns the pending perform, the RemoteSettings
 * built on the row table and the session-information child made on first request. Release, the
 * release switch and the retransmission policy bypass the table and send one command each.
 */
#include "api/dhcp/DHCPv6Protocol.h"

#include <cstddef>

#include "api/core/Duration.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/RemoteSetting.h"
#include "api/detail/SendTo.h"
#include "api/dhcp/DHCPCore.h"
#include "api/dhcp/DHCPv6SessionInfo.h"
#include "api/dhcp/RetransmissionConversions.h"
#include "api/port/IPv6Configuration.h"
#include "api/port/LoadweaverPort.h"
#include "communication/DHCPv6Types.h"

namespace API {

namespace DHCPv6Cmd = Quandrel::Communication::DHCPv6;

namespace {

// The stage settings: one row per stage and setting, stage by stage in the
// order below, the four settings of a stage in the order of the macro.
// Nothing is kept: every read asks the server.
#define LW_DHCPV6_STAGE(X) X(Solicit) X(Request) X(Confirm) X(Renew) X(Inform)
// One Live row with no check: the read and write functions come from pasting the stage and setting
// into the command names. For example, Renew with MaxRetries yields GetRenewMaxRetries and
// SetRenewMaxRetries.
#define LW_DHCPV6_SETTING_ROW(Stage, Setting) \
    {Detail::Caching::Live, Detail::SettingCheck::None, &Detail::ReadSetting<DHCPv6Cmd::Get##Stage##Setting>, \
     &Detail::WriteSetting<DHCPv6Cmd::Set##Stage##Setting>, 0},
// The rows of a stage follow the order of DHCPv6StageSetting, which DHCPv6StageRow relies on.
#define LW_DHCPV6_STAGE_ROWS(Stage)                    \
    LW_DHCPV6_SETTING_ROW(Stage, InitialTimeout)       \
    LW_DHCPV6_SETTING_ROW(Stage, MaxTimeout)           \
    LW_DHCPV6_SETTING_ROW(Stage, MaxRetries)           \
    LW_DHCPV6_SETTING_ROW(Stage, MaxDuration)

// Five stages times four settings; an expansion with more rows than this would not compile.
constexpr std::size_t kDHCPv6StageSettings = 20;
// Enumerator order must match the order in LW_DHCPV6_STAGE, since each enumerator is the number of
// its stage's row block.
enum DHCPv6Stage : std::size_t { kSolicit, kRequest, kConfirm, kRenew, kInform };
enum DHCPv6StageSetting : std::size_t { kInitialTimeout, kMaxTimeout, kMaxRetries, kMaxDuration };

const Detail::RemoteSettingRow kDHCPv6StageRows[kDHCPv6StageSettings] = {LW_DHCPV6_STAGE(LW_DHCPV6_STAGE_ROWS)};
#undef LW_DHCPV6_STAGE_ROWS
#undef LW_DHCPV6_SETTING_ROW

// Rows are grouped per stage, so Renew (3) and MaxRetries (2) give 3 × 4 + 2 = 14, the third row
// of Renew's block 12 to 15.
constexpr std::size_t DHCPv6StageRow(DHCPv6Stage stage, DHCPv6StageSetting setting) { return stage * 4 + setting; }

}  // namespace

// Teardown (PrivateRecord.h) runs bottom-up: the session information first,
// then the pending perform, dropped unread.
class DHCPv6Protocol::Impl {
public:
    static constexpr const char* kFinalized = "DHCPv6Protocol: the DHCP client has been removed.";

    explicit Impl(DHCPv6Protocol& o) : owner(o), stages(kDHCPv6StageRows) {}

    Detail::DHCPPerform<DHCPv6Cmd::Perform> perform;
    DHCPv6Protocol& owner;
    // Mutable because the const getters call RemoteSettings::Get.
    mutable Detail::RemoteSettings<kDHCPv6StageSettings> stages;
    ChildObject<DHCPv6SessionInfo> sessionInfo;

    long long get(DHCPv6Stage stage, DHCPv6StageSetting setting) const {
        return stages.Get(DHCPv6StageRow(stage, setting), owner);
    }
    // No stage setting has a check that needs the server.
    void set(DHCPv6Stage stage, DHCPv6StageSetting setting, long long value) const {
        stages.Set(DHCPv6StageRow(stage, setting), owner, value, []() -> LoadweaverServer* { return nullptr; });
    }
};

// The id comes from the configuration, so no create command is sent; the RPC client is the port's.
DHCPv6Protocol::DHCPv6Protocol(IPv6Configuration& configuration, const Quandrel::RPC::RemoteId& id)
    : AbstractObject(configuration, "DHCPv6"),
      Quandrel::RPC::ClientObject<DHCPv6Protocol>(configuration.PortGet()->getClient(), id),
      fImpl(*this) {}

DHCPv6Protocol::~DHCPv6Protocol() = default;

bool DHCPv6Protocol::Initialize() {
    // One function-pointer converter serves the three time settings; MaxRetries is registered
    // without it, as a plain count.
    const auto duration = +[](int64_t ns) { return Duration(ns); };
    RegisterAttribute("RetransmissionPolicy", &DHCPv6Protocol::RetransmissionPolicyGet,
                      &ConvertRetransmissionPolicyToString);
// Attribute names join stage and setting, so "Solicit" "InitialTimeout" becomes
// "SolicitInitialTimeout".
#define LW_DHCPV6_STAGE_ATTRIBUTES(Stage)                                                              \
    RegisterAttribute(#Stage "InitialTimeout", &DHCPv6Protocol::Stage##InitialTimeoutGet, duration); \
    RegisterAttribute(#Stage "MaxTimeout", &DHCPv6Protocol::Stage##MaxTimeoutGet, duration);         \
    RegisterAttribute(#Stage "MaxRetries", &DHCPv6Protocol::Stage##MaxRetriesGet);                   \
    RegisterAttribute(#Stage "MaxDuration", &DHCPv6Protocol::Stage##MaxDurationGet, duration);
    LW_DHCPV6_STAGE(LW_DHCPV6_STAGE_ATTRIBUTES)
#undef LW_DHCPV6_STAGE_ATTRIBUTES
    return AbstractObject::Initialize();
}

bool DHCPv6Protocol::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void DHCPv6Protocol::Perform() { fImpl->perform.perform(*this); }
void DHCPv6Protocol::PerformAsync() { fImpl->perform.restart(*this); }
void DHCPv6Protocol::Release() { Detail::SendTo<DHCPv6Cmd::Release>(fImpl->owner); }

void DHCPv6Protocol::ReleaseEnable(bool enable) { Detail::SendTo<DHCPv6Cmd::SetReleaseEnabled>(fImpl->owner, enable); }
bool DHCPv6Protocol::ReleaseIsEnabled() const { return Detail::SendTo<DHCPv6Cmd::GetReleaseEnabled>(fImpl->owner); }

// Refuses Unknown and values outside the enumeration as the DHCPv4 client
// does, rather than sending nothing and reporting success.
void DHCPv6Protocol::RetransmissionPolicySet(RetransmissionPolicy policy) {
    // The cast back to the wire enumeration runs only for 110 or 120, since the conversion raises
    // for any other policy.
    const int wire = Detail::RetransmissionPolicyToWire(policy);
    Detail::SendTo<DHCPv6Cmd::SetRetransmissionPolicy>(fImpl->owner,
                                                       static_cast<DHCPv6Cmd::RetransmissionPolicy>(wire));
}

RetransmissionPolicy DHCPv6Protocol::RetransmissionPolicyGet() const {
    return Detail::RetransmissionPolicyFromWire(Detail::SendTo<DHCPv6Cmd::GetRetransmissionPolicy>(fImpl->owner));
}

// Expands to eight members per stage; the retries getter narrows the row's long long to int32_t.
#define LW_DHCPV6_STAGE_MEMBERS(Stage)                                                                            \
    void DHCPv6Protocol::Stage##InitialTimeoutSet(int64_t ns) { fImpl->set(k##Stage, kInitialTimeout, ns); }     \
    int64_t DHCPv6Protocol::Stage##InitialTimeoutGet() const { return fImpl->get(k##Stage, kInitialTimeout); }   \
    void DHCPv6Protocol::Stage##MaxTimeoutSet(int64_t ns) { fImpl->set(k##Stage, kMaxTimeout, ns); }             \
    int64_t DHCPv6Protocol::Stage##MaxTimeoutGet() const { return fImpl->get(k##Stage, kMaxTimeout); }           \
    void DHCPv6Protocol::Stage##MaxRetriesSet(int32_t retries) { fImpl->set(k##Stage, kMaxRetries, retries); }   \
    int32_t DHCPv6Protocol::Stage##MaxRetriesGet() const {                                                       \
        return static_cast<int32_t>(fImpl->get(k##Stage, kMaxRetries));                                          \
    }                                                                                                            \
    void DHCPv6Protocol::Stage##MaxDurationSet(int64_t ns) { fImpl->set(k##Stage, kMaxDuration, ns); }           \
    int64_t DHCPv6Protocol::Stage##MaxDurationGet() const { return fImpl->get(k##Stage, kMaxDuration); }
LW_DHCPV6_STAGE(LW_DHCPV6_STAGE_MEMBERS)
#undef LW_DHCPV6_STAGE_MEMBERS
#undef LW_DHCPV6_STAGE

DHCPv6SessionInfo* DHCPv6Protocol::DHCPv6SessionInfoGet() {
    Impl& impl = fImpl.Get();
    // The new child is built before the assignment, so a throwing constructor leaves sessionInfo
    // unset and the next call tries again.
    if (!impl.sessionInfo.IsSet()) impl.sessionInfo = AdoptChild(new DHCPv6SessionInfo(*this));
    return impl.sessionInfo.Get();
}

}  // namespace API
