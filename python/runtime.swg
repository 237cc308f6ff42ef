/* Runtime hooks of the module: how wrapped objects stay safe to use.
 *
 * SWIG's own runtime hands a script raw addresses: a Python object that still
 * refers to an API object the library has since removed, a value deleted by
 * its delete_ function, or None in place of an object would all reach freed
 * or null memory. Everything here sits between SWIG's runtime and the
 * generated wrappers (the wrappers call SWIG_ConvertPtr, SWIG_NewPointerObj
 * and friends, which are redirected below), so every argument and every
 * result passes through it:
 *
 * - Library-owned ("tree") classes are registered with LW_API_CLASS (see
 *   common.i). When such an object is wrapped, the wrapped object gets a
 *   liveness handle (API::LiveObjects: address and a serial number that is
 *   never reused). Before any wrapped tree object is used as an argument, its
 *   handle is asked; a dead one fails with ReferenceError. Python never owns
 *   a tree object: its ownership flag cannot be set.
 * - Python-owned values are cleared from their wrapped object when their
 *   delete_ function frees them; a later use fails with ReferenceError.
 * - Resolving the "this" attribute of an instance is bounded, so a cycle
 *   ("x.this = x") is an ordinary type error instead of a stack overflow, and
 *   chains of wrapped objects cannot be linked into a loop.
 * - Registering a class whose instances cannot be created fails at creation
 *   with an error instead of calling a null slot.
 *
 * All of it runs on Python threads holding the interpreter lock; the tables
 * have no lock of their own.
 */

%runtime %{
#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "api/core/CountedInstance.h"
#include "api/core/LiveObjects.h"

/* Result code of a conversion that found a wrapped tree object whose object
 * no longer exists; the wrappers raise it as ReferenceError. */
#define LW_SWIG_DeadObjectError (-110)
/* Extra conversion flag: only test whether the argument has the right type
 * (overload resolution); liveness is checked by the conversion proper. */
#define LW_POINTER_TYPECHECK 0x100

namespace lw_py {

/* A library-owned class: its C++ type and how to find the live-object record
 * of an object of it without reading the object. */
struct TreeClass {
  const std::type_info* cls;
  const API::CountedInstance* (*counted)(void* object);
};

/* Lists of library-owned objects (LW_OBJECT_LIST in containers.i): how to
 * check the elements of one handed to an operation. */
typedef int (*ListChecker)(const void* list, const swig_type_info* element, std::size_t* index);
struct ObjectList {
  ListChecker check;
  const swig_type_info* element;
};

/* The tables of this module. They are never destroyed, since wrapped objects
 * may still be released while the process exits. Each module of this kind
 * keeps its own: each links its own copy of the library, so an object made
 * by one is not an object of the other's tree. */
struct Tables {
  std::unordered_map<const swig_type_info*, TreeClass> treeClasses;
  std::unordered_map<const SwigPyObject*, API::LiveObjects::Handle> handles;
  std::unordered_map<const swig_type_info*, ObjectList> objectLists;
};

inline Tables& ModuleTables() {
  static Tables* tables = new Tables();
  return *tables;
}

inline std::unordered_map<const swig_type_info*, TreeClass>& TreeClasses() { return ModuleTables().treeClasses; }
inline std::unordered_map<const SwigPyObject*, API::LiveObjects::Handle>& Handles() { return ModuleTables().handles; }
inline std::unordered_map<const swig_type_info*, ObjectList>& ObjectLists() { return ModuleTables().objectLists; }

inline const TreeClass* FindTreeClass(const swig_type_info* ty) {
  if (!ty) return 0;
  auto it = TreeClasses().find(ty);
  return it == TreeClasses().end() ? 0 : &it->second;
}

template <class X>
const API::CountedInstance* CountedOf(void* object) {
  return static_cast<const API::CountedInstance*>(static_cast<X*>(object));
}

template <class X>
void RegisterTreeClass(swig_type_info* ty) {
  static_assert(std::is_base_of<API::CountedInstance, X>::value,
                "a library-owned class must carry a live-object record");
  if (ty) TreeClasses()[ty] = TreeClass{&typeid(X), &CountedOf<X>};
}

/* The handle of the object of class `tc` at `object`, or an empty (never
 * live) handle when no live object of that class is there. The object is
 * read only after the live set has confirmed that a live object has its
 * record at that address. */
inline API::LiveObjects::Handle HandleOf(const TreeClass& tc, void* object) {
  if (!object) return API::LiveObjects::Handle();
  const API::CountedInstance* counted = tc.counted(object);
  if (API::LiveObjects::SerialOf(counted) == 0) return API::LiveObjects::Handle();
  API::LiveObjects::Handle handle = API::LiveObjects::Track(counted, typeid(*counted));
  if (!API::LiveObjects::IsLiveAs(handle, *tc.cls)) return API::LiveObjects::Handle();
  return handle;
}

/* Whether `sobj`, a wrapped object of a tree class, still refers to its
 * object. A wrapped object of a tree class that never received a handle is
 * not trusted. */
inline bool IsLive(const SwigPyObject* sobj) {
  auto it = Handles().find(sobj);
  return it != Handles().end() && API::LiveObjects::IsLive(it->second);
}

/* A list holds addresses only, so its elements are checked by address and
 * class: each must be a live object of the element class (or a class below
 * it) at the address the list holds. */
template <class X>
int CheckElements(const void* list, const swig_type_info* element, std::size_t* index) {
  const std::vector<X*>& items = *static_cast<const std::vector<X*>*>(list);
  const TreeClass* tc = FindTreeClass(element);
  for (std::size_t i = 0; i < items.size(); ++i) {
    *index = i;
    if (!items[i]) return SWIG_NullReferenceError;
    if (tc && HandleOf(*tc, static_cast<void*>(items[i])).serial == 0) return LW_SWIG_DeadObjectError;
  }
  return SWIG_OK;
}

template <class X>
void RegisterObjectList(const swig_type_info* list, const swig_type_info* element) {
  if (list) ObjectLists()[list] = ObjectList{&CheckElements<X>, element};
}

/* SWIG_OK, or the error of the first bad element of a registered list. */
inline int CheckObjectList(const void* list, const swig_type_info* listType, std::size_t* index) {
  if (!list || ObjectLists().empty()) return SWIG_OK;
  auto it = ObjectLists().find(listType);
  if (it == ObjectLists().end()) return SWIG_OK;
  return it->second.check(list, it->second.element, index);
}

/* The wrapped object behind `obj`: obj itself, or its "this" attribute,
 * followed through at most a few levels of instances. */
inline SwigPyObject* GetSwigThis(PyObject* obj) {
  for (int depth = 0; obj && depth < 16; ++depth) {
    if (SwigPyObject_Check(obj)) return (SwigPyObject*)obj;
    PyObject* attr = PyObject_GetAttr(obj, SWIG_This());
    if (!attr) {
      if (PyErr_Occurred()) PyErr_Clear();
      return 0;
    }
    Py_DECREF(attr); /* the instance keeps it alive */
    obj = attr;
  }
  return 0;
}

/* Whether the wrapped object `sobj` (of its own type) is accepted as `ty`. */
inline bool Matches(SwigPyObject* sobj, swig_type_info* ty) {
  return !ty || sobj->ty == ty || SWIG_TypeCheck(sobj->ty->name, ty) != 0;
}

} // namespace lw_py

/* Conversion of an argument to a native pointer of type `ty`. */
SWIGRUNTIME int LW_ConvertPtr(PyObject* obj, void** ptr, swig_type_info* ty, int flags) {
  const bool typecheckOnly = (flags & LW_POINTER_TYPECHECK) != 0;
  flags &= ~LW_POINTER_TYPECHECK;
  if (!obj) return SWIG_ERROR;
  if (obj == Py_None) return SWIG_Python_ConvertPtrAndOwn(obj, ptr, ty, flags, 0);

  SwigPyObject* sobj = lw_py::GetSwigThis(obj);
  while (sobj && !lw_py::Matches(sobj, ty)) sobj = (SwigPyObject*)sobj->next;
  if (!sobj) return SWIG_ERROR;
  /* From here on SWIG's own conversion starts at the object that matched. */

  if (lw_py::FindTreeClass(sobj->ty)) {
    /* Python never owns a tree object: nothing to disown or clear. */
    flags &= ~(SWIG_POINTER_DISOWN | SWIG_POINTER_CLEAR);
    if (!typecheckOnly && !lw_py::IsLive(sobj)) return LW_SWIG_DeadObjectError;
    return SWIG_Python_ConvertPtrAndOwn((PyObject*)sobj, ptr, ty, flags, 0);
  }

  /* A value handed over for deletion is taken out of its wrapped object, so
   * no later call can reach it. */
  const bool release = (flags & SWIG_POINTER_DISOWN) != 0;
  flags &= ~SWIG_POINTER_CLEAR;
  int res = SWIG_Python_ConvertPtrAndOwn((PyObject*)sobj, ptr, ty, flags, 0);
  if (SWIG_IsOK(res) && release && !typecheckOnly) sobj->ptr = 0;
  return res;
}

/* Wrapping of a native pointer: a tree object's wrapped object gets its
 * liveness handle. */
SWIGRUNTIME PyObject* LW_NewPointerObj(void* ptr, swig_type_info* ty, int flags) {
  const lw_py::TreeClass* tc = ptr ? lw_py::FindTreeClass(ty) : 0;
  if (tc) flags &= ~SWIG_POINTER_OWN;
  PyObject* result = SWIG_Python_NewPointerObj(NULL, ptr, ty, flags);
  if (result && tc) {
    SwigPyObject* sobj = lw_py::GetSwigThis(result);
    if (sobj) lw_py::Handles()[sobj] = lw_py::HandleOf(*tc, ptr);
  }
  return result;
}

/* The error class of a conversion result code. */
SWIGRUNTIME PyObject* LW_ErrorType(int code) {
  if (code == LW_SWIG_DeadObjectError) return PyExc_ReferenceError;
  return SWIG_Python_ErrorType(code);
}

/* Adds `next` to the chain of wrapped objects that starts at `v`, directly
 * behind `v`. An object already in the chain is refused, since linking it
 * again would close a loop. */
SWIGRUNTIME PyObject* LW_AppendSwigThis(PyObject* v, PyObject* next) {
  if (!SwigPyObject_Check(next)) {
    PyErr_SetString(PyExc_TypeError, "Attempt to append a non SwigPyObject");
    return NULL;
  }
  for (PyObject* link = v; link; link = ((SwigPyObject*)link)->next) {
    if (link == next) {
      PyErr_SetString(PyExc_ValueError, "the object is already in this chain");
      return NULL;
    }
  }
  return SwigPyObject_append(v, next);
}

/* Constructor glue (class name + "_swiginit"): the new wrapped object becomes
 * the instance's "this", or joins the chain of the one it already carries. */
SWIGRUNTIME PyObject* LW_InitShadowInstance(PyObject* args) {
  PyObject* obj[2];
  if (!SWIG_Python_UnpackTuple(args, "swiginit", 2, 2, obj)) return NULL;
  SwigPyObject* sthis = lw_py::GetSwigThis(obj[0]);
  if (sthis) {
    PyObject* done = LW_AppendSwigThis((PyObject*)sthis, obj[1]);
    if (!done) return NULL;
    Py_DECREF(done);
  } else if (SWIG_Python_SetSwigThis(obj[0], obj[1]) != 0) {
    return NULL;
  }
  return SWIG_Py_Void();
}

/* Class registration: a type whose instances cannot be allocated is
 * registered through its "__new__", which then reports the failure. */
SWIGRUNTIME SwigPyClientData* LW_NewClientData(PyObject* obj) {
  SwigPyClientData* data = SwigPyClientData_New(obj);
  if (data && !data->newraw && data->newargs && PyType_Check(data->newargs) &&
      ((PyTypeObject*)data->newargs)->tp_new == NULL) {
    PyObject* newraw = PyObject_GetAttrString(obj, "__new__");
    if (newraw) {
      PyObject* newargs = PyTuple_Pack(1, obj);
      if (newargs) {
        Py_DECREF(data->newargs);
        data->newraw = newraw;
        data->newargs = newargs;
      } else {
        Py_DECREF(newraw);
      }
    }
    PyErr_Clear();
  }
  return data;
}

#undef SWIG_ConvertPtr
#define SWIG_ConvertPtr(obj, pptr, type, flags) LW_ConvertPtr(obj, pptr, type, flags)
#undef SWIG_ConvertInstance
#define SWIG_ConvertInstance(obj, pptr, type, flags) LW_ConvertPtr(obj, pptr, type, flags)
#undef SWIG_NewPointerObj
#define SWIG_NewPointerObj(ptr, type, flags) LW_NewPointerObj(ptr, type, flags)
#undef SWIG_InternalNewPointerObj
#define SWIG_InternalNewPointerObj(ptr, type, flags) LW_NewPointerObj(ptr, type, flags)
#undef SWIG_ErrorType
#define SWIG_ErrorType(code) LW_ErrorType(code)
#undef SWIG_NewClientData
#define SWIG_NewClientData(obj) LW_NewClientData(obj)
#define SWIG_Python_InitShadowInstance(args) LW_InitShadowInstance(args)
#define SWIG_Python_GetSwigThis(obj) lw_py::GetSwigThis(obj)
%}

/* After SWIG's own module set-up: the wrapped-object type forgets liveness
 * handles with its objects and refuses to let Python own a tree object. */
%init %{
  lw_py_InstallObjectHooks();
%}

%header %{
namespace lw_py {

static destructor gSwigPyObjectDealloc = 0;

/* A released wrapped object forgets its handle; a tree object it refers to
 * is never destroyed from Python, whatever its ownership flag says. */
static void SwigPyObjectDealloc(PyObject* v) {
  SwigPyObject* sobj = (SwigPyObject*)v;
  if (!Handles().empty()) Handles().erase(sobj);
  if (sobj->own && FindTreeClass(sobj->ty)) {
    /* Balance the reference SWIG took on the shared capsule for an object it
     * believed owned, without calling a destroy function. */
    sobj->own = 0;
    Py_XDECREF(Swig_Capsule_global);
  }
  gSwigPyObjectDealloc(v);
}

/* Ownership changes keep SWIG's count of owning wrapped objects balanced and
 * never give Python a tree object. */
static PyObject* SetOwnership(SwigPyObject* sobj, int own) {
  if (own && FindTreeClass(sobj->ty)) {
    PyErr_SetString(PyExc_ValueError, "the library owns this object; Python cannot take ownership of it");
    return NULL;
  }
  if (own && !sobj->own) Py_XINCREF(Swig_Capsule_global);
  if (!own && sobj->own) Py_XDECREF(Swig_Capsule_global);
  sobj->own = own ? SWIG_POINTER_OWN : 0;
  return SWIG_Py_Void();
}

static PyObject* SwigPyObjectDisown(PyObject* v, PyObject* SWIGUNUSEDPARM(args)) {
  return SetOwnership((SwigPyObject*)v, 0);
}

static PyObject* SwigPyObjectAcquire(PyObject* v, PyObject* SWIGUNUSEDPARM(args)) {
  return SetOwnership((SwigPyObject*)v, 1);
}

static PyObject* SwigPyObjectOwn(PyObject* v, PyObject* args) {
  PyObject* val = 0;
  if (!PyArg_UnpackTuple(args, "own", 0, 1, &val)) return NULL;
  SwigPyObject* sobj = (SwigPyObject*)v;
  PyObject* before = PyBool_FromLong(sobj->own);
  if (val) {
    int truth = PyObject_IsTrue(val);
    if (truth < 0) {
      Py_DECREF(before);
      return NULL;
    }
    PyObject* done = SetOwnership(sobj, truth);
    if (!done) {
      Py_DECREF(before);
      return NULL;
    }
    Py_DECREF(done);
  }
  return before;
}

static PyObject* SwigPyObjectAppend(PyObject* v, PyObject* next) {
  return LW_AppendSwigThis(v, next);
}

static PyMethodDef gWrappedObjectMethods[] = {
  {"disown", SwigPyObjectDisown, METH_NOARGS, "releases ownership of the pointer"},
  {"acquire", SwigPyObjectAcquire, METH_NOARGS, "acquires ownership of the pointer"},
  {"own", SwigPyObjectOwn, METH_VARARGS, "returns/sets ownership of the pointer"},
  {"append", SwigPyObjectAppend, METH_O, "appends another 'this' object"},
  {0, 0, 0, 0}
};

} // namespace lw_py

static void lw_py_InstallObjectHooks() {
  PyTypeObject* type = SwigPyObject_type();
  if (!type || lw_py::gSwigPyObjectDealloc) return;
  lw_py::gSwigPyObjectDealloc = type->tp_dealloc;
  type->tp_dealloc = lw_py::SwigPyObjectDealloc;
  for (PyMethodDef* def = lw_py::gWrappedObjectMethods; def->ml_name; ++def) {
    PyObject* descr = PyDescr_NewMethod(type, def);
    if (descr) {
      PyDict_SetItemString(type->tp_dict, def->ml_name, descr);
      Py_DECREF(descr);
    }
  }
  PyType_Modified(type);
}
%}
