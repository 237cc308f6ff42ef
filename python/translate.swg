/* SetPythonException: the one place where a C++ exception becomes a Python
 * error. Every module function calls it from the handler of its %exception
 * block (loadweaver.i). The Python classes it raises are those registered
 * for the API exception classes (exceptions.i); it only needs their type
 * records. */

%{
#include <exception>
#include <new>
#include <string>
#include <typeinfo>

#include "api/core/Exception.h"
#include "api/core/Utilities.h"
%}

%header %{
namespace lw_py {

/* Raises a copy of `caught`, made as class K, as an instance of the Python
 * class registered for K (RuntimeError holding the bare wrapped object when
 * none is). */
template <class K>
void RaiseApiException(const K& caught, swig_type_info* ty) {
  K* copy = new K(caught);
  PyObject* value = SWIG_NewPointerObj(SWIG_as_voidptr(copy), ty, SWIG_POINTER_OWN);
  if (value) SWIG_Python_Raise(value, "", ty);
  /* Otherwise making the value failed and set its own error; the copy went
   * with the wrapped object that owned it. */
}

inline void RaiseStdException(const std::exception& caught) {
  const char* name = typeid(caught).name();
  if (*name == '*') ++name;
  std::string text = API::Demangle(name);
  text += ": ";
  text += caught.what();
  PyErr_SetString(PyExc_RuntimeError, text.c_str());
}

} // namespace lw_py

/* Translates the exception being handled into a Python error. Call it only
 * from a handler that caught everything; it leaves exactly one Python error
 * set and throws nothing. The first matching row wins, so every class comes
 * before its bases; classes below the listed ones (the private errors) are
 * raised as their nearest listed ancestor. */
static void SetPythonException() {
  try {
    try {
      throw;
    } catch (const API::LoadweaverServerUnreachable& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__LoadweaverServerUnreachable);
    } catch (const API::RendoraUnreachable& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__RendoraUnreachable);
    } catch (const API::LoadweaverServerIncompatible& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__LoadweaverServerIncompatible);
    } catch (const API::UnsupportedFeature& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__UnsupportedFeature);
    } catch (const API::ResponseTimeout& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__ResponseTimeout);
    } catch (const API::AddressResolutionFailed& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__AddressResolutionFailed);
    } catch (const API::DHCPFailed& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__DHCPFailed);
    } catch (const API::RouterRequired& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__RouterRequired);
    } catch (const API::RouterSolicitationFailed& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__RouterSolicitationFailed);
    } catch (const API::TCPAlreadyConnected& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__TCPAlreadyConnected);
    } catch (const API::TCPConnectionRefused& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__TCPConnectionRefused);
    } catch (const API::TCPConnectionTimout& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__TCPConnectionTimout);
    } catch (const API::TCPConnectionResetByPeer& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__TCPConnectionResetByPeer);
    } catch (const API::TCPConnectionAborted& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__TCPConnectionAborted);
    } catch (const API::PortNumberAlreadyUsed& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__PortNumberAlreadyUsed);
    } catch (const API::ConfigError& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__ConfigError);
    } catch (const API::InitializationError& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__InitializationError);
    } catch (const API::InProgressError& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__InProgressError);
    } catch (const API::TechnicalError& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__TechnicalError);
    } catch (const API::DomainError& e) {
      lw_py::RaiseApiException(e, SWIGTYPE_p_API__DomainError);
    } catch (const std::exception& e) {
      lw_py::RaiseStdException(e);
    } catch (...) {
      PyErr_SetString(PyExc_RuntimeError, "C++ anonymous exception");
    }
  } catch (...) {
    /* Only making the copy or the text can fail here, for lack of memory. */
    PyErr_NoMemory();
  }
}
%}
