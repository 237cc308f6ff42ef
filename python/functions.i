/* Free functions: the root shortcut, type names, time units and the text
 * converters of the API's enumerations, in the order of the module's
 * function table. Each area adds its converters here as its enumerations
 * land (constants.i reads the enumerations themselves, and only them, from
 * the same headers). */

#ifndef LW_FUNCTIONS_I
#define LW_FUNCTIONS_I

%{
#include "api/server/CapabilityValue.h"
#include "api/port/EthernetEncoding.h"
#include "api/http/HTTPMultiClientStatus.h"
#include "api/http/HTTPRequestMethod.h"
#include "api/http/HTTPRequestStatus.h"
#include "api/http/HTTPRequestType.h"
#include "api/http/RequestStartTypeTexts.h"
#include "api/http/TCPCongestionAvoidanceAlgorithm.h"
#include "api/tcp/TCPConnectionState.h"
#include "api/server/LinkStatus.h"
#include "api/server/LinkType.h"
#include "api/core/Loadweaver.h"
#include "api/core/ScheduleGroupStatus.h"
#include "api/server/PhysicalInterfaceType.h"
#include "api/core/TimeUnit.h"
#include "api/core/Utilities.h"
#include "api/results/StreamRuntimeStatus.h"
#include "api/results/LoadweaverPortResultRxData.h"
#include "api/roamlet/LogLevel.h"
#include "api/roamlet/NetworkInterfaceType.h"
#include "api/multicast/IGMPVersion.h"
#include "api/multicast/MLDVersion.h"
#include "api/multicast/MulticastSourceFilter.h"
#include "api/pppoe/PPPoEStatus.h"

/* The root, as Loadweaver_InstanceGet returns it. */
static API::Loadweaver* LW() { return API::Loadweaver::InstanceGet(); }
%}

namespace API {
std::string Demangle(const char* name);
std::string ConvertLinkStatusToString(LinkStatus status);
LinkStatus ParseLinkStatus(std::string text);
std::string ConvertLinkTypeToString(LinkType type);
LinkType ParseLinkType(std::string text);
std::string ConvertPhysicalInterfaceTypeToString(PhysicalInterfaceType type);
PhysicalInterfaceType ParsePhysicalInterfaceType(const std::string& text);
std::string ConvertTimeUnitToString(TimeUnit unit);
TimeUnit ParseTimeUnitFromString(const std::string& text);
int64_t ToNanoseconds(TimeUnit unit);
}
API::Loadweaver* LW();
namespace API {
std::string ConvertTCPCongestionAvoidanceAlgorithmToString(TCPCongestionAvoidanceAlgorithm algorithm);
TCPCongestionAvoidanceAlgorithm ParseTCPCongestionAvoidanceAlgorithmFromString(std::string text);
std::string ConvertTCPConnectionStateToString(TCPConnectionState state);
TCPConnectionState ParseTCPConnectionStateFromString(const std::string& text);
std::string ConvertHTTPMultiClientStatusToString(HTTPMultiClientStatus status);
std::string ConvertHTTPRequestMethodToString(HTTPRequestMethod method);
HTTPRequestMethod ParseHTTPRequestMethodFromString(const std::string& text);
std::string ConvertHTTPRequestStatusToString(HTTPRequestStatus status);
HTTPRequestStatus ParseHTTPRequestStatusFromString(const std::string& text);
std::string ConvertHTTPRequestTypeToString(HTTPRequestType type);
HTTPRequestType ParseHTTPRequestTypeFromString(std::string text);
std::string ConvertRequestStartTypeToString(HTTPClient::RequestStartType type);
HTTPClient::RequestStartType ParseRequestStartType(std::string text);
}
namespace API {
std::string ConvertEthernetEncodingToString(EthernetEncoding encoding);
EthernetEncoding ParseEthernetEncoding(std::string text);
}

/* The capability value type's stream operator. No module function hands out
 * a stream, so from Python it always fails at its first argument; as an
 * operator it then answers NotImplemented instead of raising. */
namespace std { class ostream; }
%feature("python:maybecall") API::operator<<(std::ostream&, API::CapabilityValue::Type);
%rename(__lshift__) API::operator<<(std::ostream&, API::CapabilityValue::Type);
namespace API {
std::ostream& operator<<(std::ostream& os, API::CapabilityValue::Type type);
}

namespace API {
std::string ConvertScheduleGroupStatusToString(ScheduleGroupStatus status);
}

namespace API {
std::string ConvertRuntimeTransmitStatus(StreamRuntimeStatus::transmit_status status);
std::string ConvertRuntimeTransmitErrorStatus(StreamRuntimeStatus::transmit_error_status status);
std::string ConvertRuntimeTransmitErrorSource(StreamRuntimeStatus::transmit_error_source source);
}

/* Any value is passed on: one outside the enumeration reads "UNKNOWN". */
namespace API {
std::string ConvertCounterType(LoadweaverPortResultRxData::CounterType type);
}

/* The mobile devices' converters: a log level outside the enumeration
 * raises, an interface type outside it reads "unknown". */
namespace API {
std::string ConvertToString(LogLevel level);
LogLevel ConvertLogLevelFromString(const std::string& text);
std::string NetworkInterfaceTypeToString(NetworkInterfaceType type);
}

/* The multicast enumerations' converters. */
namespace API {
IGMPVersion ParseIGMPVersion(const std::string& text);
std::string IGMPVersionToString(IGMPVersion version);
MLDVersion ParseMLDVersion(const std::string& text);
std::string MLDVersionToString(MLDVersion version);
MulticastSourceFilter ParseMulticastFilter(const std::string& text);
std::string MulticastFilterToString(MulticastSourceFilter filter);
}

namespace API {
std::string ConvertPPPoEStatusToString(PPPoEStatus status);
}

#endif
