/* The API's errors in Python: LoadweaverAPIException (API::Exception) and the
 * twenty public classes below it, and (translate.swg) SetPythonException, the
 * one place where a C++ exception becomes a Python exception.
 *
 * Python owns every exception object it holds: the one its constructor makes
 * and the copy that a failed call raises.
 */

#ifndef LW_EXCEPTIONS_I
#define LW_EXCEPTIONS_I

%{
#include "api/core/Exception.h"
%}

/* API::Exception's base RemoteException is not exposed. */
%warnfilter(401) API::Exception;
%rename(LoadweaverAPIException) API::Exception;
/* The class layer raises these classes, so they derive from Exception. */
%exceptionclass API::Exception;

%ignore API::Exception::Exception(const Exception&);
%ignore API::Exception::operator=;
%ignore API::Exception::updateMessage;

%extend API::Exception {
  %pythoncode %{
    def __str__(self):
        return self.getMessage()
  %}
}

%include "api/core/Exception.h"

%include "translate.swg"

#endif
