/* Roamlets (from Rendora_DeviceGet and Rendora_DeviceListGet), their device
 * and network information and network interfaces. Python never creates or
 * deletes one; each comes borrowed from its owner. */

#ifndef LW_ROAMLET_I
#define LW_ROAMLET_I

%{
#include "api/relay/Rendora.h"
#include "api/roamlet/DeviceInfo.h"
#include "api/roamlet/NetworkInfo.h"
#include "api/roamlet/NetworkInfoMonitor.h"
#include "api/roamlet/NetworkInfoMonitorResultData.h"
#include "api/roamlet/NetworkInfoMonitorResultHistory.h"
#include "api/roamlet/NetworkInterface.h"
#include "api/roamlet/Roamlet.h"
#include "api/roamlet/FrameMobile.h"
#include "api/roamlet/HTTPClientMobile.h"
#include "api/roamlet/StreamMobile.h"
#include "api/roamlet/LatencyBasicMobile.h"
#include "api/roamlet/LatencyDistributionMobile.h"
#include "api/roamlet/TriggerBasicMobile.h"
#include "api/server/Capability.h"
%}

%include "docs/roamlet/roamlet_docs.i"
%include "docs/roamlet/monitor_docs.i"
%include "docs/roamlet/stream_mobile_docs.i"
%include "docs/roamlet/http_client_mobile_docs.i"
%include "results/families.i"

LW_API_CLASS(Roamlet)
/* Python reaches the relay through the one non-const form. */
%ignore API::Roamlet::RendoraGet() const;
%ignore API::Roamlet::Impl;
%ignore API::Detail::ScenarioReplyBoundMs;

LW_API_CLASS(DeviceInfo)
LW_API_CLASS(NetworkInfo)

LW_API_CLASS(NetworkInterface)
/* Built and updated from the device's records by the library only. */
%ignore API::NetworkInterface::Update;
%ignore API::NetworkInterface::Texts;

/* The monitor's history and samples, like the traffic results: the samples
 * as a tuple, the index as a 'size_t' (an index from 2**32 raises
 * OverflowError, never wraps), the time as a 'std::int64_t'. */
LW_API_CLASS(NetworkInfoMonitor)
LW_RESULT_REFRESHABLE(NetworkInfoMonitorResultHistory)
LW_TUPLE_RESULT_VALUE(IntervalGet, NetworkInfoMonitorResultData)
%ignore API::NetworkInfoMonitorResultHistory::IntervalGetByIndex(uint32_t) const;
%ignore API::NetworkInfoMonitorResultHistory::IntervalGetByTime(int64_t) const;
%extend API::NetworkInfoMonitorResultHistory {
  API::NetworkInfoMonitorResultData* IntervalGetByIndex(size_t index) const {
    return $self->IntervalGetByIndex(static_cast<uint32_t>(index));
  }
  API::NetworkInfoMonitorResultData* IntervalGetByTime(std::int64_t timestamp) const {
    return $self->IntervalGetByTime(timestamp);
  }
}
LW_RESULT_SAMPLE(NetworkInfoMonitorResultData)

/* A Roamlet's traffic: its stream and frame. The result classes they
 * return are wrapped with the port streams' (results/stream_results.i). */
LW_API_CLASS(StreamMobile)
LW_API_CLASS(FrameMobile)
namespace API {
class StreamResultSnapshot;
class StreamResultHistory;
}

%include "api/roamlet/Roamlet.h"
%include "api/roamlet/DeviceInfo.h"
%include "api/roamlet/NetworkInfo.h"
%include "api/roamlet/NetworkInterface.h"
%include "api/roamlet/NetworkInfoMonitor.h"
%include "api/roamlet/NetworkInfoMonitorResultHistory.h"
%include "api/roamlet/NetworkInfoMonitorResultData.h"
%include "api/roamlet/StreamMobile.h"
%include "api/roamlet/FrameMobile.h"
%include "roamlet/mobile_analysers.i"

/* A Roamlet's HTTP client; its session information and results are the
 * port clients' (http/http.i, results/). */
LW_API_CLASS(HTTPClientMobile)
%include "api/roamlet/HTTPClientMobile.h"

#endif
