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

/* Raises `caught` as the Python class registered for its nearest public
 * class, or returns false when it has none (a bare API::Exception).
 * LW_API_PUBLIC_ERRORS lists every class after its base and the hierarchy is
 * a single chain, so the last listed class that `caught` is one of is its
 * nearest; a private error is raised as that class. */
static bool RaiseNearestPublic(const API::Exception& caught) {
  void (*raise)(const API::Exception&) = nullptr;
#define LW_PY_NEAREST_PUBLIC(Name, Base, Format)                                          \
  if (dynamic_cast<const API::Name*>(&caught))                                            \
    raise = [](const API::Exception& e) {                                                 \
      lw_py::RaiseApiException(static_cast<const API::Name&>(e), SWIGTYPE_p_API__##Name); \
    };
  LW_API_PUBLIC_ERRORS(LW_PY_NEAREST_PUBLIC)
#undef LW_PY_NEAREST_PUBLIC
  if (!raise) return false;
  raise(caught);
  return true;
}

/* Translates the exception being handled into a Python error. Call it only
 * from a handler that caught everything; it leaves exactly one Python error
 * set and throws nothing. */
static void SetPythonException() {
  try {
    try {
      throw;
    } catch (const API::Exception& e) {
      if (!RaiseNearestPublic(e)) lw_py::RaiseStdException(e);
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
