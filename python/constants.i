/* The module's integer constants and the read-only limits object cvar, in
 * the order module initialisation installs them.
 *
 * Each enumeration's constants are installed here, whichever area declares
 * the enumeration: an area file that includes a header with an enumeration
 * hides its enumerators (%ignore) so that they are not installed twice.
 * Values of enumerations the library already has are taken from their C++
 * enumerators; the others are written out until their area lands.
 */

#ifndef LW_CONSTANTS_I
#define LW_CONSTANTS_I

%{
#include "api/core/AbstractObject.h"
#include "api/server/CapabilityValue.h"
#include "api/server/LinkStatus.h"
#include "api/server/LinkType.h"
#include "api/core/Loadweaver.h"
#include "api/server/PhysicalInterfaceType.h"
#include "api/core/ResultDataType.h"
#include "api/core/TimeUnit.h"

/* Limits of the integer types, read through cvar. MAX_INT16 has always
 * read 65535; scripts rely on the value as it is. */
static const unsigned short MAX_U_INT16 = 65535;
static const unsigned int MAX_U_INT32 = 4294967295U;
static const unsigned long long MAX_U_INT64 = 18446744073709551615ULL;
static const int MAX_INT16 = 65535;
static const int MAX_INT32 = 2147483647;
static const long long MAX_INT64 = 9223372036854775807LL;
%}

/* The enumeration types that module functions take, for SWIG's conversions. */
namespace API {
enum class LinkStatus;
enum class LinkType;
enum class PhysicalInterfaceType;
enum class ResultDataType;
enum class TimeUnit;
}

/* Build flags. */
%constant int QUANDREL_ARCHLIB_HAVE_COMPAT_WARNINGS = 0;
%constant int QUANDREL_ARCHLIB_HAVE_COMPAT_TYPES = 0;
%constant int QUANDREL_ARCHLIB_HAVE_COMPAT_LIMITS = 0;
%constant int QUANDREL_ARCHLIB_HAVE_COMPAT_LOGGING = 0;

/* cvar: read-only limits. */
%immutable;
unsigned short MAX_U_INT16;
unsigned int MAX_U_INT32;
unsigned long long MAX_U_INT64;
int MAX_INT16;
int MAX_INT32;
long long MAX_INT64;
%mutable;

%constant int ResultDataType_Cumulative = static_cast<int>(API::ResultDataType::Cumulative);
%constant int ResultDataType_Interval = static_cast<int>(API::ResultDataType::Interval);

%constant int FrameTagType_TimeStamp = 0;
%constant int FrameTagType_SequenceNumber = 1;

%constant int TimeStampFormat_Microseconds = 0;
%constant int TimeStampFormat_Microseconds_CRC = 1;
%constant int TimeStampFormat_TenNanoseconds = 2;

%constant int SequenceNumberFormat_SequenceNumber_0 = 0;
%constant int SequenceNumberFormat_SequenceNumber_0_CRC = 1;

%constant int LinkStatus_Offline = static_cast<int>(API::LinkStatus::Offline);
%constant int LinkStatus_Online = static_cast<int>(API::LinkStatus::Online);
%constant int LinkStatus_Unplugged = static_cast<int>(API::LinkStatus::Unplugged);
%constant int LinkStatus_Unknown = static_cast<int>(API::LinkStatus::Unknown);

%constant int LinkType_Ethernet = static_cast<int>(API::LinkType::Ethernet);
%constant int LinkType_USB = static_cast<int>(API::LinkType::USB);

%constant int PhysicalInterfaceType_Trunk = static_cast<int>(API::PhysicalInterfaceType::Trunk);
%constant int PhysicalInterfaceType_NonTrunk = static_cast<int>(API::PhysicalInterfaceType::NonTrunk);
%constant int PhysicalInterfaceType_NonTrunkUSB = static_cast<int>(API::PhysicalInterfaceType::NonTrunkUSB);

%constant int IGMPVersion_IGMPv1 = 1;
%constant int IGMPVersion_IGMPv2 = 2;
%constant int IGMPVersion_IGMPv3 = 3;

%constant int MLDVersion_MLDv1 = 1;
%constant int MLDVersion_MLDv2 = 2;

%constant int MulticastSourceFilter_Exclude = 0;
%constant int MulticastSourceFilter_Include = 1;

%constant int RetransmissionPolicy_Unknown = 0;
%constant int RetransmissionPolicy_RfcSuggested = 1;
%constant int RetransmissionPolicy_FixedTiming = 2;

%constant int TimeUnit_Seconds = static_cast<int>(API::TimeUnit::Seconds);
%constant int TimeUnit_Milliseconds = static_cast<int>(API::TimeUnit::Milliseconds);
%constant int TimeUnit_Microseconds = static_cast<int>(API::TimeUnit::Microseconds);
%constant int TimeUnit_Nanoseconds = static_cast<int>(API::TimeUnit::Nanoseconds);

%constant int DescriptionFormat_PlainText = static_cast<int>(API::DescriptionFormat::PlainText);

%constant long long Loadweaver_DefaultTimeout = API::Loadweaver::DefaultTimeout;

%constant int StreamRuntimeStatus_transmit_error_status_UNKNOWN = -1;
%constant int StreamRuntimeStatus_transmit_error_status_NONE = 0;
%constant int StreamRuntimeStatus_transmit_error_status_OUT_OF_RESOURCES = 1;

%constant int StreamRuntimeStatus_transmit_error_source_UNKNOWN = -1;
%constant int StreamRuntimeStatus_transmit_error_source_NONE = 0;
%constant int StreamRuntimeStatus_transmit_error_source_INTERFACE_HARDWARE = 1;
%constant int StreamRuntimeStatus_transmit_error_source_SCHEDULING_CONFLICT = 2;
%constant int StreamRuntimeStatus_transmit_error_source_TXUSER = 3;

%constant int StreamRuntimeStatus_transmit_status_UNKNOWN = -1;
%constant int StreamRuntimeStatus_transmit_status_INACTIVE = 0;
%constant int StreamRuntimeStatus_transmit_status_ACTIVE = 1;

%constant int TCPConnectionState_CLOSED = 1;
%constant int TCPConnectionState_LISTEN = 2;
%constant int TCPConnectionState_SYN_RECEIVED = 3;
%constant int TCPConnectionState_SYN_SENT = 4;
%constant int TCPConnectionState_ESTABLISHED = 5;
%constant int TCPConnectionState_FIN_WAIT_1 = 6;
%constant int TCPConnectionState_FIN_WAIT_2 = 7;
%constant int TCPConnectionState_CLOSING = 8;
%constant int TCPConnectionState_CLOSE_WAIT = 9;
%constant int TCPConnectionState_LAST_ACK = 10;
%constant int TCPConnectionState_TIME_WAIT = 11;

%constant int TCPCongestionAvoidanceAlgorithm__None = 0;
%constant int TCPCongestionAvoidanceAlgorithm_NewReno = 1;
%constant int TCPCongestionAvoidanceAlgorithm_NewRenoWithCubic = 2;
%constant int TCPCongestionAvoidanceAlgorithm_Sack = 3;
%constant int TCPCongestionAvoidanceAlgorithm_SackWithCubic = 4;

%constant int HTTPRequestMethod_Undefined = 0;
%constant int HTTPRequestMethod_Options = 1;
%constant int HTTPRequestMethod_Get = 2;
%constant int HTTPRequestMethod_Head = 3;
%constant int HTTPRequestMethod_Post = 4;
%constant int HTTPRequestMethod_Put = 5;
%constant int HTTPRequestMethod_Delete = 6;
%constant int HTTPRequestMethod_Trace = 7;

%constant int HTTPRequestStatus_Configuration = 0;
%constant int HTTPRequestStatus_Scheduled = 1;
%constant int HTTPRequestStatus_Connecting = 2;
%constant int HTTPRequestStatus_Running = 3;
%constant int HTTPRequestStatus_Finished = 4;
%constant int HTTPRequestStatus_Stopped = 5;
%constant int HTTPRequestStatus_Error = 6;

%constant int HTTPMultiClientStatus_Configuration = 0;
%constant int HTTPMultiClientStatus_Scheduled = 1;
%constant int HTTPMultiClientStatus_Running = 2;
%constant int HTTPMultiClientStatus_Finished = 3;
%constant int HTTPMultiClientStatus_Stopped = 4;

%constant int HTTPRequestType_Size = 0;
%constant int HTTPRequestType_Duration = 1;

%constant int HTTPSessionInfo_Role_Client = 0;
%constant int HTTPSessionInfo_Role_Server = 1;

%constant int HTTPMultiServerStatus_Stopped = 0;
%constant int HTTPMultiServerStatus_Started = 1;

%constant int HTTPClient_RequestStartType_Direct = 0;
%constant int HTTPClient_RequestStartType_Scheduled = 1;

%constant int HTTPServerStatus_Running = 0;
%constant int HTTPServerStatus_Stopped = 1;
%constant int HTTPServerStatus_Error = 2;
%constant int HTTPServerStatus_Unknown = 3;

%constant int EthernetEncoding_SNAP = 0;
%constant int EthernetEncoding_DIX = 1;

%constant int PPPoEStatus_Initial = 0;
%constant int PPPoEStatus_Discovering = 1;
%constant int PPPoEStatus_Requesting = 2;
%constant int PPPoEStatus_SessionActive = 3;
%constant int PPPoEStatus_Terminated = 4;

%constant int ModifierType_GrowingSize = 0;
%constant int ModifierType_RandomSize = 1;
%constant int ModifierType_MultiBurst = 2;
%constant int ModifierType_NormalDistributionTiming = 3;

%constant int FrameSizeModifier_DEFAULT_MIN_SIZE = 60;
%constant int FrameSizeModifier_DEFAULT_MAX_SIZE = 1514;

%constant int FrameSizeModifierGrowing_DEFAULT_ITERATION = 1;
%constant int FrameSizeModifierGrowing_DEFAULT_STEP_SIZE = 1;

%constant int LoadweaverPortResultRxData_CounterType_RxBroadcast = 0;
%constant int LoadweaverPortResultRxData_CounterType_RxUnicast = 1;
%constant int LoadweaverPortResultRxData_CounterType_RxAll = 2;

%constant int ScheduleGroupStatus_Configuration = 0;
%constant int ScheduleGroupStatus_Prepared = 1;
%constant int ScheduleGroupStatus_Started = 2;
%constant int ScheduleGroupStatus_Stopped = 3;
%constant int ScheduleGroupStatus_Error = 4;

%constant int LogLevel_Debug = 0;
%constant int LogLevel_Info = 1;
%constant int LogLevel_Warning = 2;
%constant int LogLevel_Error = 3;
%constant int LogLevel_Critical = 4;

%constant int DeviceStatus_Unavailable = 0;
%constant int DeviceStatus_Available = 1;
%constant int DeviceStatus_Reserved = 2;
%constant int DeviceStatus_Starting = 3;
%constant int DeviceStatus_Running = 4;

%constant int CapabilityValue_Type_BOOLEAN = static_cast<int>(API::CapabilityValue::Type::BOOLEAN);
%constant int CapabilityValue_Type_INTEGER = static_cast<int>(API::CapabilityValue::Type::INTEGER);
%constant int CapabilityValue_Type_STRING = static_cast<int>(API::CapabilityValue::Type::STRING);

%constant int DeviceOsType_Android = 0;
%constant int DeviceOsType_iOS = 1;
%constant int DeviceOsType_OSx = 2;
%constant int DeviceOsType_Linux = 3;
%constant int DeviceOsType_Windows = 4;
%constant int DeviceOsType_Unknown = 5;

%constant int NetworkInterfaceType_Unknown = 0;
%constant int NetworkInterfaceType_Loopback = 1;
%constant int NetworkInterfaceType_Ethernet = 2;
%constant int NetworkInterfaceType_WiFi = 3;

#endif
