/* The connection to a relay server (made by Loadweaver_RendoraAdd), its
 * service information and users. Python never creates or deletes any of
 * them: they come from the root and the relay, borrowed, and a handle of a
 * user kept past the next UsersGet raises ReferenceError. */

#ifndef LW_RELAY_I
#define LW_RELAY_I

%{
#include "api/relay/Rendora.h"
#include "api/relay/RendoraServiceInfo.h"
#include "api/relay/UserMobile.h"
#include "api/roamlet/Roamlet.h"
%}

%include "docs/relay/relay_docs.i"

LW_API_CLASS(Rendora)
/* The connection's client and error translation are the library's
 * business. */
%ignore API::Rendora::getClient;
%ignore API::Rendora::HandleError;
%ignore API::Rendora::Impl;

LW_API_CLASS(RendoraServiceInfo)
%ignore API::RendoraServiceInfo::getClient;
%ignore API::RendoraServiceInfo::kDefaultSeries;
%ignore API::Detail::RendoraTypeOfCombined;

LW_API_CLASS(UserMobile)

%include "api/relay/Rendora.h"
%include "api/relay/RendoraServiceInfo.h"
%include "api/relay/UserMobile.h"

#endif
