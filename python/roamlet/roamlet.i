/* Roamlets (from Rendora_DeviceGet and Rendora_DeviceListGet), their device
 * and network information and network interfaces. Python never creates or
 * deletes one; each comes borrowed from its owner. */

#ifndef LW_ROAMLET_I
#define LW_ROAMLET_I

%{
#include "api/relay/Rendora.h"
#include "api/roamlet/DeviceInfo.h"
#include "api/roamlet/NetworkInfo.h"
#include "api/roamlet/NetworkInterface.h"
#include "api/roamlet/Roamlet.h"
#include "api/server/Capability.h"
%}

%include "docs/roamlet/roamlet_docs.i"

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

%include "api/roamlet/Roamlet.h"
%include "api/roamlet/DeviceInfo.h"
%include "api/roamlet/NetworkInfo.h"
%include "api/roamlet/NetworkInterface.h"

#endif
