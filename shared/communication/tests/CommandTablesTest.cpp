// Every command of the area tables: the name it travels under and the shape
// of its arguments and reply, written out here by hand. A command whose
// declaration changes what goes on the wire fails to compile or fails here.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <type_traits>
#include <vector>

#include "communication/IPv4Types.h"
#include "communication/IPv6Types.h"
#include "communication/InterfaceTypes.h"
#include "communication/PacketDumpTypes.h"
#include "communication/PortTypes.h"
#include "communication/ScheduleTypes.h"
#include "communication/ServerTypes.h"
#include "communication/StreamTypes.h"
#include "communication/FrameTypes.h"
#include "communication/FrameModifierTypes.h"
#include "communication/VLANTypes.h"
#include "communication/TriggerTypes.h"
#include "communication/SizeDistributionTypes.h"
#include "communication/LatencyTypes.h"
#include "communication/OutOfSequenceTypes.h"

namespace {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RemoteId;
using Text = std::string;

// The wire name of Cmd, which must reply with R to the arguments A...
template <class Cmd, class R, class... A>
std::string Declared() {
    // Each entry of the table below instantiates this function with its own types, so both checks
    // run at compile time, once per command. The first requires argument_type to be exactly
    // std::tuple of the listed argument types. For example, Port::SetMDL with A = RemoteId, int
    // must declare std::tuple<RemoteId, int>. A command listed with no arguments, such as
    // Server::GetVersion, must declare std::tuple<>. is_same allows no conversion, so int where
    // long long is listed, or an added const or reference, stops the build with the message shown.
    static_assert(std::is_same<typename Cmd::argument_type, std::tuple<A...>>::value, "argument shape changed");
    // The reply type must match R just as exactly, with void for commands that send back nothing.
    // If Server::GetCurrentTimestamp declared int instead of long long, this file would no longer
    // compile. A command type without argument_type or result_type also fails to compile here,
    // before this message is reached.
    static_assert(std::is_same<typename Cmd::result_type, R>::value, "reply shape changed");
    // Only this line does anything at run time. The argument is a value-initialised Identity<Cmd>,
    // carrying nothing but the command type, and the text GetTypeName gives for it is handed back
    // for the test to compare.
    return C::GetTypeName(Quandrel::RPC::Identity<Cmd>());
}

// Shape changes and name changes are caught at different times. A changed shape fails the build of
// the whole test binary, because the table is filled by calling Declared for every entry. A
// changed name fails only at run time, and only in its own entry. Only commands written into the
// table are checked, so a new command has no coverage until an entry with its types and expected
// name is added.
TEST(CommandTables, EveryCommandKeepsItsWireNameAndShape) {
    // The array is filled when the test body runs, so every Declared call happens before any
    // comparison. Entries are independent and their order has no effect on the result.
    const struct {
        // The name GetTypeName reported for the command; nested areas appear as dotted paths, as
        // in "Latency.Basic.Create" for C::Latency::Basic::Create.
        std::string name;
        // The name written out by hand. It is the fixed reference that name must equal character
        // for character, including case, as in "Server.GetServiceID" beside "Server.GetMachineId".
        std::string expected;
    } cases[] = {
        {Declared<C::Server::GetInterfaces, std::vector<C::Server::PhysicalInterfaceDescriptor>>(), "Server.GetInterfaces"},
        {Declared<C::Server::GetUsers, std::map<RemoteId, std::vector<Text>>>(), "Server.GetUsers"},
        {Declared<C::Server::GetCurrentTimestamp, long long>(), "Server.GetCurrentTimestamp"},
        {Declared<C::Server::StartPorts, void, std::vector<RemoteId>>(), "Server.StartPorts"},
        {Declared<C::Server::StopPorts, void, std::vector<RemoteId>>(), "Server.StopPorts"},
        {Declared<C::Server::GetVersion, Text>(), "Server.GetVersion"},
        {Declared<C::Server::GetType, Text>(), "Server.GetType"},
        {Declared<C::Server::GetServiceType, Text>(), "Server.GetServiceType"},
        {Declared<C::Server::GetSeries, Text>(), "Server.GetSeries"},
        {Declared<C::Server::GetMachineId, Text>(), "Server.GetMachineId"},
        {Declared<C::Server::GetServiceID, Text>(), "Server.GetServiceID"},
        {Declared<C::Interface::GetSpeed, long long, RemoteId>(), "Interface.GetSpeed"},
        {Declared<C::Interface::GetSwitchId, long long, RemoteId>(), "Interface.GetSwitchId"},
        {Declared<C::Port::Create, RemoteId, RemoteId, Text>(), "Port.Create"},
        {Declared<C::Port::Destroy, void, RemoteId>(), "Port.Destroy"},
        {Declared<C::Port::SetMDL, void, RemoteId, int>(), "Port.SetMDL"},
        {Declared<C::Port::GetMDL, int, RemoteId>(), "Port.GetMDL"},
        {Declared<C::Port::GetMaximumMDL, int, RemoteId>(), "Port.GetMaximumMDL"},
        {Declared<C::Port::Start, void, RemoteId>(), "Port.Start"},
        {Declared<C::Port::Stop, void, RemoteId>(), "Port.Stop"},
        {Declared<C::Port::ResetCounters, void, RemoteId>(), "Port.ResetCounters"},
        {Declared<C::Port::SetMAC, void, RemoteId, Text>(), "Port.SetMAC"},
        {Declared<C::Port::CapabilitiesGet, C::CapabilityList, RemoteId>(), "Port.CapabilitiesGet"},
        {Declared<C::IPv4::AddIPv4Protocol, RemoteId, RemoteId>(), "IPv4.AddIPv4Protocol"},
        {Declared<C::IPv4::SetIP, void, RemoteId, Text>(), "IPv4.SetIP"},
        {Declared<C::IPv4::SetNetmask, void, RemoteId, Text>(), "IPv4.SetNetmask"},
        {Declared<C::IPv4::SetGateway, void, RemoteId, Text>(), "IPv4.SetGateway"},
        {Declared<C::IPv4::GetIP, Text, RemoteId>(), "IPv4.GetIP"},
        {Declared<C::IPv4::GetNetmask, Text, RemoteId>(), "IPv4.GetNetmask"},
        {Declared<C::IPv4::GetGateway, Text, RemoteId>(), "IPv4.GetGateway"},
        {Declared<C::IPv4::ResolveIP, Text, RemoteId, Text, int>(), "IPv4.ResolveIP"},
        {Declared<C::IPv4::SendGratuitousARPRequest, void, RemoteId>(), "IPv4.SendGratuitousARPRequest"},
        {Declared<C::IPv4::SendGratuitousARPReply, void, RemoteId>(), "IPv4.SendGratuitousARPReply"},
        {Declared<C::IPv6::AddIPv6Protocol, RemoteId, RemoteId>(), "IPv6.AddIPv6Protocol"},
        {Declared<C::IPv6::AddManualIP, void, RemoteId, Text, int>(), "IPv6.AddManualIP"},
        {Declared<C::IPv6::RemoveManualIP, void, RemoteId, Text>(), "IPv6.RemoveManualIP"},
        {Declared<C::IPv6::ClearManualIPs, void, RemoteId>(), "IPv6.ClearManualIPs"},
        {Declared<C::IPv6::GetManualIPs, std::vector<Text>, RemoteId>(), "IPv6.GetManualIPs"},
        {Declared<C::IPv6::GetStatelessIPs, std::vector<Text>, RemoteId>(), "IPv6.GetStatelessIPs"},
        {Declared<C::IPv6::GetDHCPIPs, std::vector<Text>, RemoteId>(), "IPv6.GetDHCPIPs"},
        {Declared<C::IPv6::GetLinkLocalIP, Text, RemoteId>(), "IPv6.GetLinkLocalIP"},
        {Declared<C::IPv6::SetGateway, void, RemoteId, Text>(), "IPv6.SetGateway"},
        {Declared<C::IPv6::GetGateway, Text, RemoteId>(), "IPv6.GetGateway"},
        {Declared<C::IPv6::GetRouters, std::vector<Text>, RemoteId>(), "IPv6.GetRouters"},
        {Declared<C::IPv6::StatelessAutoconfiguration, void, RemoteId>(), "IPv6.StatelessAutoconfiguration"},
        {Declared<C::IPv6::NeighborDiscovery, Text, RemoteId, Text>(), "IPv6.NeighborDiscovery"},
        {Declared<C::IPv6::Resolve, Text, RemoteId, Text>(), "IPv6.Resolve"},
        {Declared<C::IPv6::SelectSourceAddress, Text, RemoteId, Text>(), "IPv6.SelectSourceAddress"},
        {Declared<C::VLAN::AddVLANTag, void, RemoteId>(), "VLAN.AddVLANTag"},
        {Declared<C::VLAN::GetCount, int, RemoteId>(), "VLAN.GetCount"},
        {Declared<C::VLAN::GetIdByIndex, int, RemoteId, int>(), "VLAN.GetIdByIndex"},
        {Declared<C::VLAN::SetIdByIndex, void, RemoteId, int, int>(), "VLAN.SetIdByIndex"},
        {Declared<C::VLAN::GetPriorityByIndex, int, RemoteId, int>(), "VLAN.GetPriorityByIndex"},
        {Declared<C::VLAN::SetPriorityByIndex, void, RemoteId, int, int>(), "VLAN.SetPriorityByIndex"},
        {Declared<C::VLAN::GetDropEligibleByIndex, bool, RemoteId, int>(), "VLAN.GetDropEligibleByIndex"},
        {Declared<C::VLAN::SetDropEligibleByIndex, void, RemoteId, int, bool>(), "VLAN.SetDropEligibleByIndex"},
        {Declared<C::VLAN::GetProtocolIdByIndex, int, RemoteId, int>(), "VLAN.GetProtocolIdByIndex"},
        {Declared<C::VLAN::SetProtocolIdByIndex, void, RemoteId, int, int>(), "VLAN.SetProtocolIdByIndex"},
        {Declared<C::VLAN::GetId, int, RemoteId>(), "VLAN.GetId"},
        {Declared<C::VLAN::SetId, void, RemoteId, int>(), "VLAN.SetId"},
        {Declared<C::VLAN::GetPriority, int, RemoteId>(), "VLAN.GetPriority"},
        {Declared<C::VLAN::SetPriority, void, RemoteId, int>(), "VLAN.SetPriority"},
        {Declared<C::VLAN::GetDropEligible, bool, RemoteId>(), "VLAN.GetDropEligible"},
        {Declared<C::VLAN::SetDropEligible, void, RemoteId, bool>(), "VLAN.SetDropEligible"},
        {Declared<C::PacketDump::Create, RemoteId, RemoteId>(), "PacketDump.Create"},
        {Declared<C::PacketDump::Destroy, void, RemoteId>(), "PacketDump.Destroy"},
        {Declared<C::PacketDump::GetFilter, Text, RemoteId>(), "PacketDump.GetFilter"},
        {Declared<C::PacketDump::GetSnapshotLength, int, RemoteId>(), "PacketDump.GetSnapshotLength"},
        {Declared<C::Schedule::SetInitialTimeToWait, void, RemoteId, long long>(), "Schedule.SetInitialTimeToWait"},
        {Declared<C::Schedule::Prepare, void, RemoteId>(), "Schedule.Prepare"},
        {Declared<C::Schedule::Start, void, RemoteId>(), "Schedule.Start"},
        {Declared<C::Schedule::Stop, void, RemoteId>(), "Schedule.Stop"},
        {Declared<C::Schedule::Destroy, void, RemoteId>(), "Schedule.Destroy"},
        {Declared<C::Stream::Create, RemoteId, RemoteId>(), "Stream.Create"},
        {Declared<C::Stream::Destroy, void, RemoteId>(), "Stream.Destroy"},
        {Declared<C::Stream::SetNumberOfFrames, void, RemoteId, long long>(), "Stream.SetNumberOfFrames"},
        {Declared<C::Stream::SetInterFrameGap, void, RemoteId, long long>(), "Stream.SetInterFrameGap"},
        {Declared<C::Stream::SetInitialTimeToWait, void, RemoteId, long long>(), "Stream.SetInitialTimeToWait"},
        {Declared<C::Stream::Start, void, RemoteId>(), "Stream.Start"},
        {Declared<C::Stream::Stop, void, RemoteId>(), "Stream.Stop"},
        {Declared<C::Stream::ClearCounters, void, RemoteId>(), "Stream.ClearCounters"},
        {Declared<C::Stream::SetMultipleBurstModifier, void, RemoteId, long long, long long>(),
         "Stream.SetMultipleBurstModifier"},
        {Declared<C::Stream::SetNormalDistributionModifier, void, RemoteId, long long>(),
         "Stream.SetNormalDistributionModifier"},
        {Declared<C::Stream::GetCounters, C::Stream::StreamResult, RemoteId>(), "Stream.GetCounters"},
        {Declared<C::Stream::GetHistoryCounters, C::Stream::History, RemoteId>(), "Stream.GetHistoryCounters"},
        {Declared<C::Stream::GetIntervalDuration, long long, RemoteId>(), "Stream.GetIntervalDuration"},
        {Declared<C::Stream::SetIntervalDuration, void, RemoteId, long long>(), "Stream.SetIntervalDuration"},
        {Declared<C::Stream::GetIntervalBufferLength, long long, RemoteId>(), "Stream.GetIntervalBufferLength"},
        {Declared<C::Stream::SetIntervalBufferLength, void, RemoteId, long long>(), "Stream.SetIntervalBufferLength"},
        {Declared<C::Stream::GetRuntimeStatus, C::Stream::RuntimeStatusResult, RemoteId>(), "Stream.GetRuntimeStatus"},
        {Declared<C::Frame::Create, RemoteId, RemoteId>(), "Frame.Create"},
        {Declared<C::Frame::Destroy, void, RemoteId>(), "Frame.Destroy"},
        {Declared<C::Frame::SetBytes, void, RemoteId, std::vector<unsigned char>>(), "Frame.SetBytes"},
        {Declared<C::Frame::SetL3AutoChecksumEnabled, void, RemoteId, bool>(), "Frame.SetL3AutoChecksumEnabled"},
        {Declared<C::Frame::SetL3AutoLengthEnabled, void, RemoteId, bool>(), "Frame.SetL3AutoLengthEnabled"},
        {Declared<C::Frame::SetL4AutoChecksumEnabled, void, RemoteId, bool>(), "Frame.SetL4AutoChecksumEnabled"},
        {Declared<C::Frame::SetL4AutoLengthEnabled, void, RemoteId, bool>(), "Frame.SetL4AutoLengthEnabled"},
        {Declared<C::Frame::GetL3AutoChecksumEnabled, bool, RemoteId>(), "Frame.GetL3AutoChecksumEnabled"},
        {Declared<C::Frame::GetL3AutoLengthEnabled, bool, RemoteId>(), "Frame.GetL3AutoLengthEnabled"},
        {Declared<C::Frame::GetL4AutoChecksumEnabled, bool, RemoteId>(), "Frame.GetL4AutoChecksumEnabled"},
        {Declared<C::Frame::GetL4AutoLengthEnabled, bool, RemoteId>(), "Frame.GetL4AutoLengthEnabled"},
        {Declared<C::Frame::ClearCounters, void, RemoteId>(), "Frame.ClearCounters"},
        {Declared<C::Frame::EnableTag, void, RemoteId, packet::TagType, bool>(), "Frame.EnableTag"},
        {Declared<C::Frame::SetTagPosition, void, RemoteId, packet::TagType, int>(), "Frame.SetTagPosition"},
        {Declared<C::Frame::SetAutomaticTagPosition, void, RemoteId, packet::TagType>(),
         "Frame.SetAutomaticTagPosition"},
        {Declared<C::Frame::GetTagPosition, int, RemoteId, packet::TagType>(), "Frame.GetTagPosition"},
        {Declared<C::Frame::GetTagFormat, packet::TagFormat, RemoteId, packet::TagType>(), "Frame.GetTagFormat"},
        {Declared<C::Frame::GetTagMetrics, packet::TagMetrics, RemoteId, packet::TagType>(), "Frame.GetTagMetrics"},
        {Declared<C::Frame::SetGrowingSizeModifier, void, RemoteId, long long, long long, long long, long long>(),
         "Frame.SetGrowingSizeModifier"},
        {Declared<C::Frame::SetRandomSizeModifier, void, RemoteId, long long, long long>(),
         "Frame.SetRandomSizeModifier"},
        {Declared<C::Frame::GetCumulativeSnapshot, C::Frame::Result, RemoteId>(), "Frame.GetCumulativeSnapshot"},
        {Declared<C::Frame::GetHistoryCounters, C::Frame::History, RemoteId>(), "Frame.GetHistoryCounters"},
        {Declared<C::Frame::GetIntervalDuration, long long, RemoteId>(), "Frame.GetIntervalDuration"},
        {Declared<C::Frame::SetIntervalDuration, void, RemoteId, long long>(), "Frame.SetIntervalDuration"},
        {Declared<C::Frame::GetIntervalBufferLength, long long, RemoteId>(), "Frame.GetIntervalBufferLength"},
        {Declared<C::Frame::SetIntervalBufferLength, void, RemoteId, long long>(), "Frame.SetIntervalBufferLength"},
        {Declared<C::Frame::GetFrameSizeModifierResult, C::Frame::FrameSizeModifierResult, RemoteId>(),
         "Frame.GetFrameSizeModifierResult"},
        {Declared<C::FrameModifier::AddIncrementalFieldModifier, RemoteId, RemoteId>(),
         "FrameModifier.AddIncrementalFieldModifier"},
        {Declared<C::FrameModifier::AddRandomFieldModifier, RemoteId, RemoteId>(),
         "FrameModifier.AddRandomFieldModifier"},
        {Declared<C::FrameModifier::DestroyFieldModifier, void, RemoteId>(), "FrameModifier.DestroyFieldModifier"},
        {Declared<C::FrameModifier::GetFieldModifierOffset, int, RemoteId>(), "FrameModifier.GetFieldModifierOffset"},
        {Declared<C::FrameModifier::SetFieldModifierOffset, void, RemoteId, int>(),
         "FrameModifier.SetFieldModifierOffset"},
        {Declared<C::FrameModifier::GetFieldModifierLength, int, RemoteId>(), "FrameModifier.GetFieldModifierLength"},
        {Declared<C::FrameModifier::SetFieldModifierLength, void, RemoteId, int>(),
         "FrameModifier.SetFieldModifierLength"},
        {Declared<C::FrameModifier::GetFieldModifierInitialValue, long long, RemoteId>(),
         "FrameModifier.GetFieldModifierInitialValue"},
        {Declared<C::FrameModifier::SetFieldModifierInitialValue, void, RemoteId, long long>(),
         "FrameModifier.SetFieldModifierInitialValue"},
        {Declared<C::FrameModifier::GetFieldModifierMinimumValue, long long, RemoteId>(),
         "FrameModifier.GetFieldModifierMinimumValue"},
        {Declared<C::FrameModifier::SetFieldModifierMinimumValue, void, RemoteId, long long>(),
         "FrameModifier.SetFieldModifierMinimumValue"},
        {Declared<C::FrameModifier::GetFieldModifierMaximumValue, long long, RemoteId>(),
         "FrameModifier.GetFieldModifierMaximumValue"},
        {Declared<C::FrameModifier::SetFieldModifierMaximumValue, void, RemoteId, long long>(),
         "FrameModifier.SetFieldModifierMaximumValue"},
        {Declared<C::FrameModifier::GetFieldModifierValueStep, long long, RemoteId>(),
         "FrameModifier.GetFieldModifierValueStep"},
        {Declared<C::FrameModifier::SetFieldModifierValueStep, void, RemoteId, long long>(),
         "FrameModifier.SetFieldModifierValueStep"},
        {Declared<C::Trigger::CreateBasic, RemoteId, RemoteId>(), "Trigger.CreateBasic"},
        {Declared<C::Trigger::Destroy, void, RemoteId>(), "Trigger.Destroy"},
        {Declared<C::Trigger::SetFilter, void, RemoteId, Text>(), "Trigger.SetFilter"},
        {Declared<C::Trigger::ClearCounters, void, RemoteId>(), "Trigger.ClearCounters"},
        {Declared<C::SizeDistribution::Create, RemoteId, RemoteId>(), "SizeDistribution.Create"},
        {Declared<C::SizeDistribution::Destroy, void, RemoteId>(), "SizeDistribution.Destroy"},
        {Declared<C::SizeDistribution::SetFilter, void, RemoteId, Text>(), "SizeDistribution.SetFilter"},
        {Declared<C::SizeDistribution::ClearCounters, void, RemoteId>(), "SizeDistribution.ClearCounters"},
        {Declared<C::Latency::Basic::Create, RemoteId, RemoteId>(), "Latency.Basic.Create"},
        {Declared<C::Latency::Basic::Destroy, void, RemoteId>(), "Latency.Basic.Destroy"},
        {Declared<C::Latency::Basic::SetFilter, void, RemoteId, Text>(), "Latency.Basic.SetFilter"},
        {Declared<C::Latency::Basic::ClearCounters, void, RemoteId>(), "Latency.Basic.ClearCounters"},
        {Declared<C::Latency::Basic::SetTagFormat, void, RemoteId, packet::TagFormat>(), "Latency.Basic.SetTagFormat"},
        {Declared<C::Latency::Basic::SetTagMetrics, void, RemoteId, packet::TagMetrics>(),
         "Latency.Basic.SetTagMetrics"},
        {Declared<C::Latency::Basic::SetTagPosition, void, RemoteId, int>(), "Latency.Basic.SetTagPosition"},
        {Declared<C::Latency::Basic::SetDefaultTagFormat, void, RemoteId>(), "Latency.Basic.SetDefaultTagFormat"},
        {Declared<C::Latency::Basic::SetDefaultTagMetrics, void, RemoteId>(), "Latency.Basic.SetDefaultTagMetrics"},
        {Declared<C::Latency::Basic::SetDefaultTagPosition, void, RemoteId>(), "Latency.Basic.SetDefaultTagPosition"},
        {Declared<C::Latency::Basic::GetTagFormat, packet::TagFormat, RemoteId>(), "Latency.Basic.GetTagFormat"},
        {Declared<C::Latency::Basic::GetTagMetrics, packet::TagMetrics, RemoteId>(), "Latency.Basic.GetTagMetrics"},
        {Declared<C::Latency::Basic::GetTagPosition, int, RemoteId>(), "Latency.Basic.GetTagPosition"},
        {Declared<C::Latency::Tracker::Create, RemoteId, RemoteId>(), "Latency.Tracker.Create"},
        {Declared<C::Latency::Tracker::Destroy, void, RemoteId>(), "Latency.Tracker.Destroy"},
        {Declared<C::Latency::Tracker::GetRange, std::pair<long long, long long>, RemoteId>(),
         "Latency.Tracker.GetRange"},
        {Declared<C::Latency::Tracker::SetRange, void, RemoteId, long long, long long>(), "Latency.Tracker.SetRange"},
        {Declared<C::Latency::Tracker::GetBucketWidth, long long, RemoteId>(), "Latency.Tracker.GetBucketWidth"},
        {Declared<C::Latency::Tracker::GetBucketCount, int, RemoteId>(), "Latency.Tracker.GetBucketCount"},
        {Declared<C::Latency::Tracker::SetFilter, void, RemoteId, Text>(), "Latency.Tracker.SetFilter"},
        {Declared<C::Latency::Tracker::Reset, void, RemoteId>(), "Latency.Tracker.Reset"},
        {Declared<C::Latency::Tracker::SetTagFormat, void, RemoteId, packet::TagFormat>(),
         "Latency.Tracker.SetTagFormat"},
        {Declared<C::Latency::Tracker::SetTagMetrics, void, RemoteId, packet::TagMetrics>(),
         "Latency.Tracker.SetTagMetrics"},
        {Declared<C::Latency::Tracker::SetTagPosition, void, RemoteId, int>(), "Latency.Tracker.SetTagPosition"},
        {Declared<C::Latency::Tracker::SetDefaultTagFormat, void, RemoteId>(), "Latency.Tracker.SetDefaultTagFormat"},
        {Declared<C::Latency::Tracker::SetDefaultTagMetrics, void, RemoteId>(), "Latency.Tracker.SetDefaultTagMetrics"},
        {Declared<C::Latency::Tracker::SetDefaultTagPosition, void, RemoteId>(),
         "Latency.Tracker.SetDefaultTagPosition"},
        {Declared<C::Latency::Tracker::GetTagFormat, packet::TagFormat, RemoteId>(), "Latency.Tracker.GetTagFormat"},
        {Declared<C::Latency::Tracker::GetTagMetrics, packet::TagMetrics, RemoteId>(), "Latency.Tracker.GetTagMetrics"},
        {Declared<C::Latency::Tracker::GetTagPosition, int, RemoteId>(), "Latency.Tracker.GetTagPosition"},
        {Declared<C::OutOfSequence::Create, RemoteId, RemoteId>(), "OutOfSequence.Create"},
        {Declared<C::OutOfSequence::Destroy, void, RemoteId>(), "OutOfSequence.Destroy"},
        {Declared<C::OutOfSequence::SetFilter, void, RemoteId, Text>(), "OutOfSequence.SetFilter"},
        {Declared<C::OutOfSequence::ClearCounters, void, RemoteId>(), "OutOfSequence.ClearCounters"},
        {Declared<C::OutOfSequence::SetTagFormat, void, RemoteId, packet::TagFormat>(), "OutOfSequence.SetTagFormat"},
        {Declared<C::OutOfSequence::SetTagMetrics, void, RemoteId, packet::TagMetrics>(),
         "OutOfSequence.SetTagMetrics"},
        {Declared<C::OutOfSequence::SetTagPosition, void, RemoteId, int>(), "OutOfSequence.SetTagPosition"},
        {Declared<C::OutOfSequence::SetDefaultTagFormat, void, RemoteId>(), "OutOfSequence.SetDefaultTagFormat"},
        {Declared<C::OutOfSequence::SetDefaultTagMetrics, void, RemoteId>(), "OutOfSequence.SetDefaultTagMetrics"},
        {Declared<C::OutOfSequence::SetDefaultTagPosition, void, RemoteId>(), "OutOfSequence.SetDefaultTagPosition"},
        {Declared<C::OutOfSequence::GetTagFormat, packet::TagFormat, RemoteId>(), "OutOfSequence.GetTagFormat"},
        {Declared<C::OutOfSequence::GetTagMetrics, packet::TagMetrics, RemoteId>(), "OutOfSequence.GetTagMetrics"},
        {Declared<C::OutOfSequence::GetTagPosition, int, RemoteId>(), "OutOfSequence.GetTagPosition"},
    };
    // EXPECT_EQ records a failure and carries on, so one run reports every command whose name
    // differs, each with both strings shown, rather than stopping at the first.
    for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
}

}  // namespace
