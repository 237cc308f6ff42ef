/* Typemaps and macros shared by every area of the module.
 *
 * Conventions every module function follows (argument conversion, results,
 * ownership) come from SWIG's standard typemaps; this file adds what makes
 * them safe, and the macros the area files use to declare their classes:
 *
 *   LW_API_CLASS(Name)          a library-owned class API::Name (every class
 *                               below AbstractObject, and any other class
 *                               whose objects the library owns): Python never
 *                               constructs, owns or deletes it, never sees
 *                               its lifecycle hooks, and every wrapped object
 *                               of it is checked for liveness before use. An
 *                               area file says this one line per class, then
 *                               %ignores only what is particular to it.
 *   LW_API_CLASS_DELETE(Name)   the same, for the few library-owned classes
 *                               that keep a delete_ function: it only drops
 *                               Python's claim and never frees the object.
 *   LW_API_CLASS_CONSTRUCTIBLE(Name)
 *                               a class of the tree whose constructor Python
 *                               may call: the object it makes belongs to its
 *                               Python object and is freed with it, or
 *                               earlier by delete_ (which frees nothing for
 *                               None, a borrowed object or one already
 *                               freed); objects the library hands out stay
 *                               borrowed. Python cannot give up or take
 *                               ownership. The class must keep no link its
 *                               tree could leave dangling either way (the
 *                               description tree's parent link is an
 *                               observer, and a node leaves its parent's
 *                               list when it is destroyed).
 *   LW_TUPLE_RESULT(Function, Class)
 *                               a function returning a constant reference to
 *                               a list of API::Class pointers hands Python a
 *                               tuple of borrowed instances instead.
 *   LW_TUPLE_RESULT_VALUE(Function, Class)
 *                               the same for a list returned by value.
 *   LW_DOC(Symbol, Text)        the documentation text of a function.
 *   LW_FILE_NAMES(Name) ... LW_FILE_NAMES_END(Name)
 *                               the parameters called Name of the functions
 *                               declared in between are local file names
 *                               (saves and downloads): one holding a NUL is
 *                               refused with ValueError.
 */

#ifndef LW_COMMON_I
#define LW_COMMON_I

%include <stdint.i>
%include <std_string.i>
%include "runtime.swg"

/* ---- Object arguments ------------------------------------------------- */

/* The object of an operation: None or an emptied wrapped object never reaches
 * the operation. A delete_ function (whose object is disowned) takes None as
 * "nothing to delete". */
%typemap(in, noblock=1) SWIGTYPE *self (void *argp = 0, int res = 0, lw_py::KeptArgument kept) {
  res = LW_ConvertPtrKept($input, &argp, $descriptor, $disown | 0, &kept, std::addressof($1), lw_py::kKeepListOperand);
  if (!SWIG_IsOK(res)) {
    %argument_fail(res, "$type", $symname, $argnum);
  }
  if (!argp && !($disown | 0)) {
    %argument_fail(($input == Py_None ? SWIG_TypeError : LW_SWIG_DeadObjectError), "$type", $symname, $argnum);
  }
  $1 = %reinterpret_cast(argp, $ltype);
}

%typemap(in, noblock=1) SWIGTYPE * (void *argp = 0, int res = 0, lw_py::KeptArgument kept) {
  res = LW_ConvertPtrKept($input, &argp, $descriptor, $disown | %convertptr_flags, &kept, std::addressof($1), lw_py::kKeepObject);
  if (!SWIG_IsOK(res)) {
    %argument_fail(res, "$type", $symname, $argnum);
  }
  $1 = %reinterpret_cast(argp, $ltype);
}

/* After the last argument is converted, with no Python code until the call:
 * every object argument is asked again whether it still is what its
 * conversion found (see KeptArgument in runtime.swg); a list of API objects
 * handed to an API operation must hold live objects only. An argument's slot
 * is the address of the function's variable itself (std::addressof): SWIG
 * holds some arguments by value in a SwigValueWrapper, whose operator&
 * yields the value it holds (null before the conversion, a new address
 * after it), not the variable. */
%typemap(check, noblock=1) SWIGTYPE *, SWIGTYPE *self, SWIGTYPE &, const SWIGTYPE &, SWIGTYPE {
  if (!LW_ArgumentHolds(std::addressof($1), "$symname", $argnum, "$type")) SWIG_fail;
}

/* Overload resolution tests the type only: a wrapped object whose object is
 * gone still selects its signature, whose conversion then reports it. */
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE * {
  void *vptr = 0;
  int res = SWIG_ConvertPtr($input, &vptr, $descriptor, LW_POINTER_TYPECHECK);
  $1 = SWIG_CheckState(res);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE *const& {
  void *vptr = 0;
  int res = SWIG_ConvertPtr($input, &vptr, $*descriptor, LW_POINTER_TYPECHECK);
  $1 = SWIG_CheckState(res);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE &, const SWIGTYPE & {
  void *vptr = 0;
  int res = SWIG_ConvertPtr($input, &vptr, $descriptor, SWIG_POINTER_NO_NULL | LW_POINTER_TYPECHECK);
  $1 = SWIG_CheckState(res);
}
%typemap(typecheck, precedence=SWIG_TYPECHECK_POINTER, noblock=1) SWIGTYPE {
  void *vptr = 0;
  int res = SWIG_ConvertPtr($input, &vptr, $&descriptor, SWIG_POINTER_NO_NULL | LW_POINTER_TYPECHECK);
  $1 = SWIG_CheckState(res);
}

/* Object arguments by reference and by value. `LW_REF_MODE` and
 * `LW_VALUE_MODE` say what the check before the call asks of them besides
 * being alive (KeptMode in runtime.swg). */
%define LW_OBJECT_TYPEMAPS(LW_REF_MODE, LW_VALUE_MODE)
%typemap(in, noblock=1) SWIGTYPE & (void *argp = 0, int res = 0, lw_py::KeptArgument kept), const SWIGTYPE & (void *argp = 0, int res = 0, lw_py::KeptArgument kept) {
  res = LW_ConvertPtrKept($input, &argp, $descriptor, %convertptr_flags, &kept, std::addressof($1), LW_REF_MODE);
  if (!SWIG_IsOK(res)) {
    %argument_fail(res, "$type", $symname, $argnum);
  }
  if (!argp) { %argument_nullref("$type", $symname, $argnum); }
  $1 = %reinterpret_cast(argp, $ltype);
}
%typemap(in) SWIGTYPE (void *argp, int res = 0, lw_py::KeptArgument kept) {
  res = LW_ConvertPtrKept($input, &argp, $&descriptor, %convertptr_flags, &kept, std::addressof($1), LW_VALUE_MODE);
  if (!SWIG_IsOK(res)) {
    %argument_fail(res, "$type", $symname, $argnum);
  }
  if (!argp) {
    %argument_nullref("$type", $symname, $argnum);
  }
  $1 = *(%reinterpret_cast(argp, $&ltype));
}
%enddef

/* API operations: a list of API objects must hold live objects only. */
%define LW_CHECKED_OBJECT_TYPEMAPS
LW_OBJECT_TYPEMAPS(lw_py::kKeepCheckedList, lw_py::kKeepCheckedList)
%enddef

/* The container types' own operations (containers.i) use these: a list may
 * hold None or objects that are gone, and can still be inspected, changed
 * and cleared. */
%define LW_PLAIN_OBJECT_TYPEMAPS
LW_OBJECT_TYPEMAPS(lw_py::kKeepListOperand, lw_py::kKeepObject)
%enddef

LW_CHECKED_OBJECT_TYPEMAPS

/* ---- Integers --------------------------------------------------------- */

/* Counts and indexes are 32-bit wide, as on the platform the module was
 * made for: a larger value is an OverflowError, not a huge request. */
%apply unsigned int { size_t, std::size_t };
%apply int { ptrdiff_t, std::ptrdiff_t };

/* ---- File names ------------------------------------------------------- */

/* A file name is a path the system reads up to its first NUL, so one holding
 * a NUL would name another file: it is refused with ValueError before the
 * operation runs, so nothing is opened or sent and the object keeps what it
 * had (the last file name included). A header declares the name as a text
 * by value or by constant reference; both are covered. */
%define LW_FILE_NAME_CHECK(Text)
  if ((Text).find('\0') != std::string::npos) {
    PyErr_SetString(PyExc_ValueError, "in method '$symname', argument $argnum: embedded null character");
    SWIG_fail;
  }
%enddef
%typemap(check, noblock=1) const std::string& LW_FILE_NAME { LW_FILE_NAME_CHECK(*$1) }
%typemap(check, noblock=1) std::string LW_FILE_NAME { LW_FILE_NAME_CHECK($1) }

%define LW_FILE_NAMES(Name)
%apply const std::string& LW_FILE_NAME { const std::string& Name };
%apply std::string LW_FILE_NAME { std::string Name };
%enddef
%define LW_FILE_NAMES_END(Name)
%clear const std::string& Name;
%clear std::string Name;
%enddef

/* ---- Class macros ----------------------------------------------------- */

/* What every library-owned class hides from Python: the bases that are the
 * library's business (messaging side, observers, description tree: SWIG's
 * warning 401 about them is expected), its constructors (objects come from
 * their parents), and the lifecycle hooks that the library alone runs
 * (Initialize, Finalize, RefreshImpl); and its liveness registration. */
%define LW_API_CLASS_COMMON(Name)
%warnfilter(401) API::Name;
%nodefaultctor API::Name;
%ignore API::Name::Name;
%ignore API::Name::Initialize;
%ignore API::Name::Finalize;
%ignore API::Name::RefreshImpl;
%init %{
  lw_py::RegisterTreeClass< API::Name >(SWIG_TypeQuery("API::" #Name " *"));
%}
%enddef

%define LW_API_CLASS(Name)
LW_API_CLASS_COMMON(Name)
%nodefaultdtor API::Name;
%ignore API::Name::~Name;
%enddef

%define LW_API_CLASS_DELETE(Name)
LW_API_CLASS_COMMON(Name)
/* The library's tree owns the object: delete_ only gives up Python's claim,
 * whether or not the class declares its destructor. */
%feature("unref") API::Name "(void)$this;";
%enddef

%define LW_API_CLASS_CONSTRUCTIBLE(Name)
%warnfilter(401) API::Name;
%ignore API::Name::Initialize;
%ignore API::Name::Finalize;
%ignore API::Name::RefreshImpl;
%init %{
  lw_py::RegisterOwnedTreeClass< API::Name >(SWIG_TypeQuery("API::" #Name " *"));
%}
%enddef

/* The tuple of borrowed instances made from the list `List`. */
%define LW_TUPLE_OF(List, Class)
  static swig_type_info* lw_element = SWIG_TypeQuery("API::" #Class " *");
  $result = PyTuple_New((Py_ssize_t)(List).size());
  if (!$result) SWIG_fail;
  for (std::size_t i = 0; i < (List).size(); ++i) {
    PyObject* item = SWIG_NewPointerObj(%as_voidptr((List)[i]), lw_element, 0);
    if (!item) { Py_DECREF($result); $result = 0; SWIG_fail; }
    PyTuple_SET_ITEM($result, (Py_ssize_t)i, item);
  }
%enddef

%define LW_TUPLE_RESULT(Function, Class)
%typemap(out) const std::vector< API::Class * > & Function {
  LW_TUPLE_OF(*$1, Class)
}
%enddef

/* The same for a function that returns the list by value. */
%define LW_TUPLE_RESULT_VALUE(Function, Class)
%typemap(out) std::vector< API::Class * > Function {
  LW_TUPLE_OF($1, Class)
}
%enddef

%define LW_DOC(Symbol, Text)
%feature("docstring") Symbol Text;
%enddef

#endif
