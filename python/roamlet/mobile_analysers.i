/* A Roamlet's receive analysers: the basic trigger, the basic latency and
 * the latency distribution. Each has the mobile receive filter's ten
 * functions (one macro for the family); the tagged ones reach their tag
 * through TaggedRx_ and FrameTagRx_ functions, as the port's analysers. */

#ifndef LW_ROAMLET_MOBILE_ANALYSERS_I
#define LW_ROAMLET_MOBILE_ANALYSERS_I

%include "docs/roamlet/mobile_analysers_docs.i"

/* The filter's operations are declared by one macro in the headers: SWIG
 * reads them spelled out. */
#define LW_MOBILE_FILTER_OPERATIONS \
    void FilterSourceAddressSet(const std::string& address); \
    std::string FilterSourceAddressGet() const; \
    void FilterUdpSourcePortSet(int32_t port); \
    int FilterUdpSourcePortGet() const; \
    void FilterUdpDestinationPortSet(int32_t port); \
    int FilterUdpDestinationPortGet() const; \
    void DurationSet(std::int64_t duration); \
    long long DurationGet() const; \
    void FilterSet(const std::string& filter); \
    std::string FilterGet() const;

LW_API_CLASS(TriggerBasicMobile)
LW_API_CLASS(LatencyBasicMobile)
LW_RECEIVE_TAG_OPERATIONS_HIDDEN(LatencyBasicMobile)
LW_API_CLASS(LatencyDistributionMobile)
LW_RECEIVE_TAG_OPERATIONS_HIDDEN(LatencyDistributionMobile)

%include "api/roamlet/TriggerBasicMobile.h"
%include "api/roamlet/LatencyBasicMobile.h"
%include "api/roamlet/LatencyDistributionMobile.h"

#endif
