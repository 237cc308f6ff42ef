#pragma once
// What the two kinds of frame field modifier (incremental, random) share:
// the table of their settings and the record that mirrors one server
// modifier, made once for both kinds from a small description of each.
//
// A kind names its create command, the settings it reads back at creation
// (in that order) and the settings it reads back after a set of one of them.
// The table gives each setting its read and write command, its wire width
// (INT32 for offset and length, INT64 for the values) and its description
// attribute.
//
// The record is the modifier's identity on the server: releasing it sends
// "FrameModifier.DestroyFieldModifier" unawaited, so a modifier whose
// construction fails after its create command succeeded still destroys the
// server object it made.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "api/detail/CreatedId.h"
#include "api/detail/OptionalCommand.h"
#include "communication/FrameModifierTypes.h"
#include "rpc/ClientObject.h"

namespace API {
namespace Detail {

enum class FieldSetting { Offset, Length, InitialValue, Minimum, Maximum, Step };

// One setting: its description attribute and its two commands, the write
// narrowed to the command's own width (the public setters already take
// values of that width, so nothing is cut).
struct FieldSettingRow {
    FieldSetting setting;
    const char* attribute;
    long long (*read)(const Quandrel::RPC::Client&, const Quandrel::RPC::RemoteId&);
    void (*write)(const Quandrel::RPC::Client&, const Quandrel::RPC::RemoteId&, long long);
};

template <class Get>
long long ReadFieldSetting(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id) {
    return client.send<Get>(id);
}

template <class Set>
void WriteFieldSetting(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& id, long long value) {
    using Wire = std::tuple_element_t<1, typename Set::argument_type>;
    client.send<Set>(id, static_cast<Wire>(value));
}

inline const FieldSettingRow& FieldSettingOf(FieldSetting setting) {
    namespace FM = Quandrel::Communication::FrameModifier;
    static const FieldSettingRow rows[] = {
        {FieldSetting::Offset, "Offset", &ReadFieldSetting<FM::GetFieldModifierOffset>,
         &WriteFieldSetting<FM::SetFieldModifierOffset>},
        {FieldSetting::Length, "Length", &ReadFieldSetting<FM::GetFieldModifierLength>,
         &WriteFieldSetting<FM::SetFieldModifierLength>},
        {FieldSetting::InitialValue, "Initial value", &ReadFieldSetting<FM::GetFieldModifierInitialValue>,
         &WriteFieldSetting<FM::SetFieldModifierInitialValue>},
        {FieldSetting::Minimum, "Minimum value", &ReadFieldSetting<FM::GetFieldModifierMinimumValue>,
         &WriteFieldSetting<FM::SetFieldModifierMinimumValue>},
        {FieldSetting::Maximum, "Maximum value", &ReadFieldSetting<FM::GetFieldModifierMaximumValue>,
         &WriteFieldSetting<FM::SetFieldModifierMaximumValue>},
        {FieldSetting::Step, "Step", &ReadFieldSetting<FM::GetFieldModifierValueStep>,
         &WriteFieldSetting<FM::SetFieldModifierValueStep>},
    };
    return rows[static_cast<std::size_t>(setting)];
}

// The two kinds.
struct IncrementalFieldModifierKind {
    using Create = Quandrel::Communication::FrameModifier::AddIncrementalFieldModifier;
    static constexpr const char* kTypeName = "FrameFieldModifierIncremental";
    static constexpr std::array<FieldSetting, 6> kSettings = {FieldSetting::Offset,   FieldSetting::Length,
                                                              FieldSetting::InitialValue, FieldSetting::Minimum,
                                                              FieldSetting::Maximum,  FieldSetting::Step};
    static constexpr std::array<FieldSetting, 3> kReRead = {FieldSetting::InitialValue, FieldSetting::Minimum,
                                                            FieldSetting::Maximum};
};

struct RandomFieldModifierKind {
    using Create = Quandrel::Communication::FrameModifier::AddRandomFieldModifier;
    static constexpr const char* kTypeName = "FrameFieldModifierRandom";
    static constexpr std::array<FieldSetting, 4> kSettings = {FieldSetting::Offset, FieldSetting::Length,
                                                              FieldSetting::Minimum, FieldSetting::Maximum};
    static constexpr std::array<FieldSetting, 2> kReRead = {FieldSetting::Minimum, FieldSetting::Maximum};
};

// The private record of a field modifier of kind `Kind`; `Owner` is the
// record class itself (each public class has a client object of its own).
template <class Owner, class Kind>
class FieldModifierRecord : public Quandrel::RPC::ClientObject<Owner> {
public:
    // Sends Kind's create command for the frame `frameId`, or raises
    // UnsupportedFeature "Frame Field Modifiers" without sending anything
    // when the server does not offer it; then reads the settings back. A
    // read that fails leaves the record to its destructor, which destroys
    // the new server modifier.
    FieldModifierRecord(const Quandrel::RPC::Client& client, const Quandrel::RPC::RemoteId& frameId)
        : Quandrel::RPC::ClientObject<Owner>(
              client, CreatedId(SendOrRaise<typename Kind::Create>(client, "Frame Field Modifiers", frameId))) {}

    ~FieldModifierRecord() override {
        this->getClient().template send_no_return<Quandrel::Communication::FrameModifier::DestroyFieldModifier>(
            this->getRemoteId());
    }

    // Every setting of the kind, in the kind's order, each stored as soon
    // as its reply arrives.
    void ReadAll() { ReadBack(Kind::kSettings); }

    long long Get(FieldSetting setting) const { return fValues[static_cast<std::size_t>(setting)]; }

    // Sends the value; once accepted, either re-reads the kind's re-read
    // settings (when `setting` is one of them) or stores the value sent.
    // A refused value changes nothing; a failed re-read keeps what was read
    // before it.
    void Set(FieldSetting setting, long long value) {
        FieldSettingOf(setting).write(this->getClient(), this->getRemoteId(), value);
        if (std::find(Kind::kReRead.begin(), Kind::kReRead.end(), setting) != Kind::kReRead.end())
            ReadBack(Kind::kReRead);
        else
            fValues[static_cast<std::size_t>(setting)] = value;
    }

private:
    template <class Settings>
    void ReadBack(const Settings& settings) {
        for (FieldSetting setting : settings)
            fValues[static_cast<std::size_t>(setting)] =
                FieldSettingOf(setting).read(this->getClient(), this->getRemoteId());
    }

    std::array<long long, 6> fValues{};
};

}  // namespace Detail
}  // namespace API
