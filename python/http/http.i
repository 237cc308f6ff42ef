/* HTTP traffic of a port: the single-session HTTP client, the HTTP server,
 * the information on one exchange and the captured data of a client. Python
 * never creates or deletes one: LoadweaverPort_ProtocolHttpClientAdd and
 * ...ServerAdd hand out clients and servers borrowed, they hand out their
 * session information and captured data borrowed, and a removed object's
 * handle raises ReferenceError. The page-request schedule of a scheduled
 * client is reached as a Schedule (HTTPClient_ScheduleGet). */

#ifndef LW_HTTP_I
#define LW_HTTP_I

%{
#include "api/http/CapturedHTTPData.h"
#include "api/http/HTTPClient.h"
#include "api/http/HTTPMultiClient.h"
#include "api/http/HTTPMultiServer.h"
#include "api/http/HTTPServer.h"
#include "api/http/HTTPSessionInfo.h"
%}

%include "docs/http/http_docs.i"
%include "docs/http/http_multi_docs.i"

/* The waits hold the interpreter lock while they sleep (like every call). */
LW_API_CLASS(HTTPClient)
%ignore API::HTTPClient::createSchedule;
/* Installed with the other constants (constants.i). */
%ignore API::HTTPClient::RequestStartType::Direct;
%ignore API::HTTPClient::RequestStartType::Scheduled;
%include "api/http/HTTPClient.h"

LW_API_CLASS(HTTPServer)
%include "api/http/HTTPServer.h"

/* The multi-session client's local port range comes back as a new
 * IntegerList each call. */
LW_API_CLASS(HTTPMultiClient)
%include "api/http/HTTPMultiClient.h"

LW_API_CLASS(HTTPMultiServer)
%include "api/http/HTTPMultiServer.h"

LW_API_CLASS(HTTPSessionInfo)
%ignore API::HTTPSessionInfo::Role::Client;
%ignore API::HTTPSessionInfo::Role::Server;
%ignore API::HTTPSessionInfo::RegisterAttributes;
%ignore API::HTTPSessionInfo::calculateBytesPerSecond;
%include "api/http/HTTPSessionInfo.h"

LW_FILE_NAMES(fileName)
LW_API_CLASS(CapturedHTTPData)
%include "api/http/CapturedHTTPData.h"
LW_FILE_NAMES_END(fileName)

#endif
