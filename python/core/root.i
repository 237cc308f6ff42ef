/* The root object: the entry point of every script, and the owner of the
 * traffic-server connections. */

#ifndef LW_ROOT_I
#define LW_ROOT_I

%{
#include "api/core/AbstractRefreshableResult.h"
#include "api/core/Loadweaver.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/relay/Rendora.h"
#include "api/roamlet/Roamlet.h"
%}

%include "docs/core/root_docs.i"

LW_API_CLASS(Loadweaver)
/* Installed with the other constants (constants.i). */
%ignore API::Loadweaver::DefaultTimeout;
/* The holder of the root is the library's. */
%ignore API::Detail::GetLWPtr;
/* The operation itself has no defaults: the port and time-out a script may
 * leave out are the Python function's, one signature per argument count. The
 * declaration is hidden while SWIG reads the header and the extension below
 * takes its name (SWIG fails on an extension that redefines a member it has
 * wrapped). */
%ignore API::Loadweaver::ServerAdd;
%ignore API::Loadweaver::RendoraAdd;

/* A host text is handed to the resolver as a C string, which ends at the
 * first NUL: "127.0.0.1\0.elsewhere" would connect to 127.0.0.1 while the
 * server and its errors name the whole text. Such a host is refused before
 * anything connects. */
%typemap(check, noblock=1) const std::string& host {
  if ($1->find('\0') != std::string::npos) {
    PyErr_SetString(PyExc_ValueError, "embedded null character in method '$symname', argument $argnum of type '$type'");
    SWIG_fail;
  }
}

%include "api/core/Loadweaver.h"

%rename("%s") API::Loadweaver::ServerAdd;
%extend API::Loadweaver {
  API::LoadweaverServer* ServerAdd(const std::string& host, int port = 9002,
                                   int64_t timeout = API::Loadweaver::DefaultTimeout) {
    return $self->ServerAdd(host, port, timeout);
  }
}

%rename("%s") API::Loadweaver::RendoraAdd;
%extend API::Loadweaver {
  API::Rendora* RendoraAdd(const std::string& host, int port = 9101,
                           int64_t timeout = API::Loadweaver::DefaultTimeout) {
    return $self->RendoraAdd(host, port, timeout);
  }
}

%clear const std::string& host;

#endif
