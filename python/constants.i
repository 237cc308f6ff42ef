/* The module's integer constants and the read-only limits object cvar, in
 * the order module initialisation installs them.
 *
 * An enumeration's constants are generated from the enumeration itself: SWIG
 * reads its declaration below, at the enumeration's place in the table, and
 * installs <Enumeration>_<Enumerator> with the enumerator's C++ value for
 * every enumerator, so no value is written twice and none can drift. Only the
 * enumerations of the headers read here become constants: their functions
 * are declared in functions.i, in the order of the function table. SWIG reads
 * a file once, so no area file installs these enumerators a second time.
 *
 * How an area adds its enumeration's constants (take them from the
 * enumeration): declare the enumeration as an enum class in its own header,
 * api/<area>/<Enumeration>.h, and %include that header here at the place its
 * constants take in the table (new ones at the end). Where a declaration of
 * the same name waits among the pending ones, move it into the header
 * unchanged and delete it here (the compiler refuses the two together). A
 * pending declaration named <Class>_<Enumeration> becomes the enumeration
 * nested in that class, and a nested enumeration or a class constant is
 * installed from its C++ value, as CapabilityValue_Type and
 * Loadweaver_DefaultTimeout are: the class's header is read by its area
 * file.
 */

#ifndef LW_CONSTANTS_I
#define LW_CONSTANTS_I

%{
#include "api/core/AbstractObject.h"
#include "api/server/CapabilityValue.h"
#include "api/port/EthernetEncoding.h"
#include "api/stream/FrameTagType.h"
#include "api/server/LinkStatus.h"
#include "api/server/LinkType.h"
#include "api/core/Loadweaver.h"
#include "api/server/PhysicalInterfaceType.h"
#include "api/core/ResultDataType.h"
#include "api/core/ScheduleGroupStatus.h"
#include "api/stream/SequenceNumberFormat.h"
#include "api/stream/TimeStampFormat.h"
#include "api/core/TimeUnit.h"
#include "api/stream/FrameSizeModifier.h"
#include "api/stream/FrameSizeModifierGrowing.h"
#include "api/stream/ModifierType.h"
#include "api/results/StreamRuntimeStatus.h"
#include "api/results/LoadweaverPortResultRxData.h"
#include "api/http/HTTPClient.h"
#include "api/http/HTTPMultiClientStatus.h"
#include "api/http/HTTPMultiServerStatus.h"
#include "api/http/HTTPRequestMethod.h"
#include "api/http/HTTPRequestStatus.h"
#include "api/http/HTTPRequestType.h"
#include "api/http/HTTPServerStatus.h"
#include "api/tcp/TCPConnectionState.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/http/TCPCongestionAvoidanceAlgorithm.h"
#include "api/dhcp/RetransmissionPolicy.h"
#include "api/roamlet/DeviceOsType.h"
#include "api/roamlet/DeviceStatus.h"
#include "api/roamlet/LogLevel.h"
#include "api/roamlet/NetworkInterfaceType.h"
#include "api/multicast/IGMPVersion.h"
#include "api/multicast/MLDVersion.h"
#include "api/multicast/MulticastSourceFilter.h"
#include "api/pppoe/PPPoEStatus.h"

/* Limits of the integer types, read through cvar. MAX_INT16 has always
 * read 65535; scripts rely on the value as it is. */
static const unsigned short MAX_U_INT16 = 65535;
static const unsigned int MAX_U_INT32 = 4294967295U;
static const unsigned long long MAX_U_INT64 = 18446744073709551615ULL;
static const int MAX_INT16 = 65535;
static const int MAX_INT32 = 2147483647;
static const long long MAX_INT64 = 9223372036854775807LL;
%}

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

/* Enumerations only, from here to the end of the enumeration headers; their
 * stream operators are for C++ callers. */
%rename("$ignore", %$isfunction) "";
%ignore API::operator<<;

%include "api/core/ResultDataType.h"

%include "api/stream/FrameTagType.h"
%include "api/stream/TimeStampFormat.h"
%include "api/stream/SequenceNumberFormat.h"

%include "api/server/LinkStatus.h"
%include "api/server/LinkType.h"
%include "api/server/PhysicalInterfaceType.h"

%include "api/multicast/IGMPVersion.h"
%include "api/multicast/MLDVersion.h"
%include "api/multicast/MulticastSourceFilter.h"

%include "api/dhcp/RetransmissionPolicy.h"

%include "api/core/TimeUnit.h"

%rename("%s", %$isfunction) "";
/* End of the enumeration headers. */

%constant int DescriptionFormat_PlainText = static_cast<int>(API::DescriptionFormat::PlainText);
%constant long long Loadweaver_DefaultTimeout = API::Loadweaver::DefaultTimeout;

/* The stream runtime status's enumerations, nested in its class. */
%constant int StreamRuntimeStatus_transmit_error_status_UNKNOWN = static_cast<int>(API::StreamRuntimeStatus::transmit_error_status::UNKNOWN);
%constant int StreamRuntimeStatus_transmit_error_status_NONE = static_cast<int>(API::StreamRuntimeStatus::transmit_error_status::NONE);
%constant int StreamRuntimeStatus_transmit_error_status_OUT_OF_RESOURCES = static_cast<int>(API::StreamRuntimeStatus::transmit_error_status::OUT_OF_RESOURCES);
%constant int StreamRuntimeStatus_transmit_error_source_UNKNOWN = static_cast<int>(API::StreamRuntimeStatus::transmit_error_source::UNKNOWN);
%constant int StreamRuntimeStatus_transmit_error_source_NONE = static_cast<int>(API::StreamRuntimeStatus::transmit_error_source::NONE);
%constant int StreamRuntimeStatus_transmit_error_source_INTERFACE_HARDWARE = static_cast<int>(API::StreamRuntimeStatus::transmit_error_source::INTERFACE_HARDWARE);
%constant int StreamRuntimeStatus_transmit_error_source_SCHEDULING_CONFLICT = static_cast<int>(API::StreamRuntimeStatus::transmit_error_source::SCHEDULING_CONFLICT);
%constant int StreamRuntimeStatus_transmit_error_source_TXUSER = static_cast<int>(API::StreamRuntimeStatus::transmit_error_source::TXUSER);
%constant int StreamRuntimeStatus_transmit_status_UNKNOWN = static_cast<int>(API::StreamRuntimeStatus::transmit_status::UNKNOWN);
%constant int StreamRuntimeStatus_transmit_status_INACTIVE = static_cast<int>(API::StreamRuntimeStatus::transmit_status::INACTIVE);
%constant int StreamRuntimeStatus_transmit_status_ACTIVE = static_cast<int>(API::StreamRuntimeStatus::transmit_status::ACTIVE);

/* "None" is Python's: the constant has always carried SWIG's keyword
 * prefix. Enumerations only, as above. */
%rename(_None) API::TCPCongestionAvoidanceAlgorithm::None;
%rename("$ignore", %$isfunction) "";
%include "api/tcp/TCPConnectionState.h"
%include "api/http/TCPCongestionAvoidanceAlgorithm.h"
%include "api/http/HTTPRequestMethod.h"
%include "api/http/HTTPRequestStatus.h"
%include "api/http/HTTPMultiClientStatus.h"
%include "api/http/HTTPRequestType.h"
%rename("%s", %$isfunction) "";
%constant int HTTPSessionInfo_Role_Client = static_cast<int>(API::HTTPSessionInfo::Role::Client);
%constant int HTTPSessionInfo_Role_Server = static_cast<int>(API::HTTPSessionInfo::Role::Server);
%rename("$ignore", %$isfunction) "";
%include "api/http/HTTPMultiServerStatus.h"
%rename("%s", %$isfunction) "";
%constant int HTTPClient_RequestStartType_Direct = static_cast<int>(API::HTTPClient::RequestStartType::Direct);
%constant int HTTPClient_RequestStartType_Scheduled = static_cast<int>(API::HTTPClient::RequestStartType::Scheduled);
%rename("$ignore", %$isfunction) "";
%include "api/http/HTTPServerStatus.h"
%rename("%s", %$isfunction) "";

/* The enumeration only, as above: its converters are in functions.i. */
%rename("$ignore", %$isfunction) "";
%include "api/port/EthernetEncoding.h"
%rename("%s", %$isfunction) "";

%rename("$ignore", %$isfunction) "";
%include "api/pppoe/PPPoEStatus.h"
%rename("%s", %$isfunction) "";

%include "api/stream/ModifierType.h"

/* Class constants of the frame-size modifiers. */
%constant int FrameSizeModifier_DEFAULT_MIN_SIZE = API::FrameSizeModifier::DEFAULT_MIN_SIZE;
%constant int FrameSizeModifier_DEFAULT_MAX_SIZE = API::FrameSizeModifier::DEFAULT_MAX_SIZE;
%constant int FrameSizeModifierGrowing_DEFAULT_ITERATION = API::FrameSizeModifierGrowing::DEFAULT_ITERATION;
%constant int FrameSizeModifierGrowing_DEFAULT_STEP_SIZE = API::FrameSizeModifierGrowing::DEFAULT_STEP_SIZE;

/* The port receive counter set's kind, nested in its class. */
%constant int LoadweaverPortResultRxData_CounterType_RxBroadcast = static_cast<int>(API::LoadweaverPortResultRxData::RxBroadcast);
%constant int LoadweaverPortResultRxData_CounterType_RxUnicast = static_cast<int>(API::LoadweaverPortResultRxData::RxUnicast);
%constant int LoadweaverPortResultRxData_CounterType_RxAll = static_cast<int>(API::LoadweaverPortResultRxData::RxAll);

%include "api/core/ScheduleGroupStatus.h"

%include "api/roamlet/LogLevel.h"
%include "api/roamlet/DeviceStatus.h"

%constant int CapabilityValue_Type_BOOLEAN = static_cast<int>(API::CapabilityValue::Type::BOOLEAN);
%constant int CapabilityValue_Type_INTEGER = static_cast<int>(API::CapabilityValue::Type::INTEGER);
%constant int CapabilityValue_Type_STRING = static_cast<int>(API::CapabilityValue::Type::STRING);

%include "api/roamlet/DeviceOsType.h"
%include "api/roamlet/NetworkInterfaceType.h"

#endif
