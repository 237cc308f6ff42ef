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
 * - Since converting one argument can run Python code that frees another,
 *   every object argument is asked once more after the last conversion,
 *   right before the call (KeptArgument).
 * - A list of API objects keeps each element's serial beside it, so an
 *   element whose address a new object took still reads as gone
 *   (ListRecords).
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
#include <cstdint>
#include <cassert>
#include <cstring>
#include <memory>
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
 * of an object of it without reading the object. `destroy` is set only for a
 * class whose constructor Python may call (LW_API_CLASS_CONSTRUCTIBLE): it
 * frees an object that Python made and owns. */
struct TreeClass {
  const std::type_info* cls;
  const API::CountedInstance* (*counted)(void* object);
  void (*destroy)(void* object);
};

/* Lists of library-owned objects (LW_OBJECT_LIST in containers.i): the
 * element class, and how to read the addresses a list of that kind holds
 * (all of them, how many, one). */
typedef void (*ListReader)(const void* list, std::vector<void*>* out);
struct ObjectList {
  ListReader read;
  std::size_t (*size)(const void* list);
  void* (*at)(const void* list, std::size_t index);
  const swig_type_info* element;
};

/* What a list of API objects recorded of one element address (see
 * ListRecords below): the serial its object had when it entered the list,
 * and how many of the list's elements hold that address. */
struct ElementRecord {
  std::uint64_t serial;
  std::size_t count;
};
typedef std::unordered_map<const void*, ElementRecord> ElementSerials;

/* The record of one list of API objects: its elements' serials, and the
 * list's size when the record was last brought up to date. `verified` is
 * cleared when the list is handed to a function other than its own
 * operations, which may change it. `generation` is a number no other update
 * of any record had, so an operation can tell whether another one updated
 * the record while it ran. */
struct ListRecord {
  ElementSerials elements;
  std::size_t size = 0;
  bool verified = false;
  std::uint64_t generation = 0;
};

/* The tables of this module. They are never destroyed, since wrapped objects
 * may still be released while the process exits. Each module of this kind
 * keeps its own: each links its own copy of the library, so an object made
 * by one is not an object of the other's tree. */

class KeptArgument;

struct Tables {
  std::unordered_map<const swig_type_info*, TreeClass> treeClasses;
  std::unordered_map<const SwigPyObject*, API::LiveObjects::Handle> handles;
  std::unordered_map<const swig_type_info*, ObjectList> objectLists;
  /* By list address, for every list of API objects Python holds. */
  std::unordered_map<const void*, ListRecord> listRecords;
  /* The arguments of the module functions now converting or running,
   * innermost last (see KeptArgument). */
  std::vector<KeptArgument*> kept;
};

inline Tables& ModuleTables() {
  static Tables* tables = new Tables();
  return *tables;
}

inline std::unordered_map<const swig_type_info*, TreeClass>& TreeClasses() { return ModuleTables().treeClasses; }
inline std::unordered_map<const SwigPyObject*, API::LiveObjects::Handle>& Handles() { return ModuleTables().handles; }
inline std::unordered_map<const swig_type_info*, ObjectList>& ObjectLists() { return ModuleTables().objectLists; }
inline std::unordered_map<const void*, ListRecord>& ListRecords() { return ModuleTables().listRecords; }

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
  if (ty) TreeClasses()[ty] = TreeClass{&typeid(X), &CountedOf<X>, 0};
}

template <class X>
void DestroyOwned(void* object) {
  delete static_cast<X*>(object);
}

/* A tree class whose objects Python may make: the object a constructor
 * returns belongs to its wrapped object, every other one stays borrowed. */
template <class X>
void RegisterOwnedTreeClass(swig_type_info* ty) {
  RegisterTreeClass<X>(ty);
  if (ty) TreeClasses()[ty].destroy = &DestroyOwned<X>;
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

inline const ObjectList* FindObjectList(const swig_type_info* ty) {
  if (!ty || ObjectLists().empty()) return 0;
  auto it = ObjectLists().find(ty);
  return it == ObjectLists().end() ? 0 : &it->second;
}

/* ---- Lists of API objects ------------------------------------------------
 *
 * A list holds addresses only. Looked up by address alone, an element whose
 * object was destroyed, and whose address a new object then took, would
 * stand for the new object: a script's stale list could remove a port it
 * never saw. So each list Python holds keeps, beside its elements, the
 * serial each element's object had when it entered the list (ListRecords);
 * an element read from the list or checked as an argument is alive only
 * while its address still holds the object of that serial.
 *
 * When the serials are taken:
 * - a list is wrapped (a list the library filled, a new, copied or sliced
 *   list): from the list it was copied from, where the copy came from one,
 *   else the object's serial now (those elements were just handed over by
 *   the library, or converted from live wrapped objects);
 * - after each operation of a list's own that changes it (append, insert,
 *   slices, swap, ...): an address the list already recorded keeps its
 *   serial, one that came from another list of the operation keeps that
 *   list's serial, and a new one takes its object's serial now (it was
 *   converted from a live object). A list that holds a stale element and is
 *   then given a new object at the same address reads both as the stale
 *   one: never the wrong object.
 *
 * The operation a list is handed to makes it "active" (ActiveList) from its
 * argument checks until the function returns; its record is then brought up
 * to date. Reads change nothing, appending or removing the last element
 * counts that one element in or out; any other change recomputes the
 * records of all lists of that operation together (a swap exchanges them).
 * A record is taken as it stands only while it is verified and the list
 * still has the size recorded; otherwise, before the list is next read,
 * changed or checked, it is recomputed from the list as it is (addresses
 * the record knows keep their serials, others take their object's now).
 */

/* What an operation of a list's own does to it, as far as its record is
 * concerned. */
enum ListChange {
  kListChangesAny,    /* anything: the record is recomputed */
  kListReads,         /* nothing */
  kListAppends,       /* one element added at the end */
  kListRemovesLast    /* the last element removed */
};

struct ActiveList {
  ActiveList(const void* l, const ObjectList* k, std::uint64_t p, ListChange c)
      : list(l), kind(k), phase(p), change(c) {}

  const void* list;
  const ObjectList* kind;
  std::uint64_t phase;
  ListChange change;
  /* The wrapped object the list was handed as and what it held: a list
   * deleted while its operation ran is no longer read. */
  const SwigPyObject* holder = 0;
  void* raw = 0;
  /* The list's record when the operation began. */
  std::size_t size = 0;
  std::uint64_t generation = 0;
  void* last = 0;            /* kListRemovesLast: the last element */
  bool captured = false;     /* kListChangesAny: the elements ... */
  std::vector<void*> before; /* ... when the operation began */
};

struct Frames {
  /* Lists of the operations now running, innermost last; one operation's
   * lists share a phase. */
  std::vector<ActiveList> active;
  /* Counts argument conversions: the check typemaps of one function run
   * with no conversion between them, so lists made active with the same
   * count belong to one operation. */
  std::uint64_t phase = 1;
  /* The last generation given to a list's record. */
  std::uint64_t generation = 0;
  /* A list of API objects handed to a container operation by value or
   * constant reference (a copy's source): its addresses and serials. */
  bool pending = false;
  std::vector<void*> pendingItems;
  ElementSerials pendingSerials;
};

inline Frames& TheFrames() {
  static Frames* frames = new Frames();
  return *frames;
}

/* The serial of the object at `object` now; 0 when none is alive there. */
inline std::uint64_t SerialNow(const TreeClass* tc, void* object) {
  return tc ? HandleOf(*tc, object).serial : 0;
}

/* Counts one more element at `item` in `elements`: an address already
 * there keeps its serial, a new one takes `serialOf(item)`. */
template <class SerialOf>
void CountElement(ElementSerials& elements, void* item, SerialOf serialOf) {
  if (!item) return;
  auto it = elements.find(item);
  if (it != elements.end()) ++it->second.count;
  else elements.emplace(item, ElementRecord{serialOf(item), 1});
}

inline void UncountElement(ElementSerials& elements, void* item) {
  if (!item) return;
  auto it = elements.find(item);
  if (it != elements.end() && --it->second.count == 0) elements.erase(it);
}

/* The record of the elements `items`: an address `known` holds keeps its
 * serial there, another one takes `serialOf(item)`. */
template <class SerialOf>
ElementSerials RecordOf(const std::vector<void*>& items, const ElementSerials* known, SerialOf serialOf) {
  ElementSerials elements;
  for (void* item : items) {
    CountElement(elements, item, [&](void* address) {
      if (known) {
        auto it = known->find(address);
        if (it != known->end()) return it->second.serial;
      }
      return serialOf(address);
    });
  }
  return elements;
}

/* Marks `record` as brought up to date, for a list of `size` elements. */
inline void Settle(ListRecord& record, std::size_t size) {
  record.size = size;
  record.verified = true;
  record.generation = ++TheFrames().generation;
}

/* The record of `list`, first recomputed from the list as it is when it
 * may not describe it: none yet, not verified, or another size. */
inline ListRecord& CurrentRecord(const void* list, const ObjectList& kind) {
  ListRecord& record = ListRecords()[list];
  if (record.verified && record.size == kind.size(list)) return record;
  std::vector<void*> items;
  kind.read(list, &items);
  const TreeClass* tc = FindTreeClass(kind.element);
  record.elements = RecordOf(items, &record.elements, [&](void* item) { return SerialNow(tc, item); });
  Settle(record, items.size());
  return record;
}

/* A list of API objects handed to a function other than its own operations
 * (which may change it): its record is recomputed before its next use. */
inline void DoubtRecord(const void* list, const swig_type_info* listType) {
  if (!list || !FindObjectList(listType)) return;
  auto it = ListRecords().find(list);
  if (it != ListRecords().end()) it->second.verified = false;
}

/* The serial recorded for `element` by the lists of the running operation;
 * false when none of them holds it. */
inline bool FrameSerialIn(std::uint64_t phase, const void* element, std::uint64_t* serial) {
  Frames& frames = TheFrames();
  for (std::size_t i = frames.active.size(); i-- > 0;) {
    if (frames.active[i].phase != phase) continue;
    auto list = ListRecords().find(frames.active[i].list);
    if (list == ListRecords().end()) continue;
    auto it = list->second.elements.find(element);
    if (it != list->second.elements.end()) {
      *serial = it->second.serial;
      return true;
    }
  }
  return false;
}

/* The same, for the innermost operation. */
inline bool FrameSerial(const void* element, std::uint64_t* serial) {
  Frames& frames = TheFrames();
  return !frames.active.empty() && FrameSerialIn(frames.active.back().phase, element, serial);
}

/* Ends the lists of operation `phase`. Another thread may have begun an
 * operation meanwhile (Python code runs while a result is wrapped), so they
 * are looked for, not taken from the top. */
inline void EndFrame(std::uint64_t phase) {
  std::vector<ActiveList>& active = TheFrames().active;
  for (std::size_t i = active.size(); i-- > 0;)
    if (active[i].phase == phase) active.erase(active.begin() + (std::ptrdiff_t)i);
}

inline std::uint64_t PendingSerial(const void* element, bool* found) {
  Frames& frames = TheFrames();
  auto it = frames.pending ? frames.pendingSerials.find(element) : frames.pendingSerials.end();
  *found = frames.pending && it != frames.pendingSerials.end();
  return *found ? it->second.serial : 0;
}

/* A list of API objects handed to a container operation as a copy's
 * source (a constructor's list, a list assigned to a slice). */
inline void NoteCopySource(const void* list, const swig_type_info* listType) {
  const ObjectList* kind = FindObjectList(listType);
  if (!kind) return;
  Frames& frames = TheFrames();
  frames.pendingSerials = CurrentRecord(list, *kind).elements;
  kind->read(list, &frames.pendingItems);
  frames.pending = true;
}

/* Records the serials of a list that Python now holds for the first time. */
inline void RecordNewList(const void* list, const ObjectList& kind) {
  std::vector<void*> items;
  kind.read(list, &items);
  const TreeClass* tc = FindTreeClass(kind.element);
  Frames& frames = TheFrames();
  const bool copy = frames.pending && frames.pendingItems == items;
  ElementSerials elements = RecordOf(items, copy ? &frames.pendingSerials : 0, [&](void* item) {
    std::uint64_t serial = 0;
    return FrameSerial(item, &serial) ? serial : SerialNow(tc, item);
  });
  if (copy) frames.pending = false;
  ListRecord& record = ListRecords()[list];
  record.elements = std::move(elements);
  Settle(record, items.size());
}

/* What the operation named `symname` (a list's own: "<list class>_<name>")
 * does to its list. Every name not listed may change anything. */
inline ListChange ChangeOf(const char* symname) {
  static std::unordered_map<const char*, ListChange>* known = new std::unordered_map<const char*, ListChange>();
  auto found = known->find(symname);
  if (found != known->end()) return found->second;
  /* Longer names first where one ends another ("_push_back", "_back"). */
  static const struct {
    const char* tail;
    ListChange change;
  } kOperations[] = {
      {"_append", kListAppends},       {"_push_back", kListAppends},    {"_pop_back", kListRemovesLast},
      {"_pop", kListRemovesLast},      {"___getitem__", kListReads},    {"___getslice__", kListReads},
      {"___len__", kListReads},        {"___bool__", kListReads},       {"___nonzero__", kListReads},
      {"_size", kListReads},           {"_empty", kListReads},          {"_front", kListReads},
      {"_back", kListReads},           {"_begin", kListReads},          {"_end", kListReads},
      {"_rbegin", kListReads},         {"_rend", kListReads},           {"_iterator", kListReads},
      {"_capacity", kListReads},       {"_reserve", kListReads},        {"_get_allocator", kListReads},
  };
  ListChange change = kListChangesAny;
  const std::size_t length = symname ? std::strlen(symname) : 0;
  for (const auto& operation : kOperations) {
    const std::size_t tail = std::strlen(operation.tail);
    if (length > tail && std::strcmp(symname + length - tail, operation.tail) == 0) {
      change = operation.change;
      break;
    }
  }
  if (symname) (*known)[symname] = change;
  return change;
}

/* Recomputes the records of the lists `lists` of operation `phase` after
 * it ran (all computed from the records before the operation, then
 * stored). */
inline void RecomputeRecords(std::uint64_t phase, const std::vector<const ActiveList*>& lists) {
  std::vector<ElementSerials> fresh(lists.size());
  std::vector<std::size_t> sizes(lists.size());
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const ActiveList& active = *lists[i];
    std::vector<void*> items;
    active.kind->read(active.list, &items);
    sizes[i] = items.size();
    /* Whole contents of another list of the operation (a swap, the one
     * operation with two lists it may change): its serials come along, even
     * for an address both lists held. */
    const ActiveList* from = 0;
    for (const ActiveList* other : lists)
      if (other->list != active.list && other->captured && other->before == items) from = other;
    if (from) {
      fresh[i] = ListRecords()[from->list].elements;
      continue;
    }
    const TreeClass* tc = FindTreeClass(active.kind->element);
    fresh[i] = RecordOf(items, &ListRecords()[active.list].elements, [&](void* item) {
      std::uint64_t serial = 0;
      bool found = false;
      if (FrameSerialIn(phase, item, &serial)) return serial;
      serial = PendingSerial(item, &found);
      return found ? serial : SerialNow(tc, item);
    });
  }
  for (std::size_t i = 0; i < lists.size(); ++i) {
    ListRecord& record = ListRecords()[lists[i]->list];
    record.elements = std::move(fresh[i]);
    Settle(record, sizes[i]);
  }
}

/* Brings the record of `active`, the one list of its operation, up to date
 * from what the operation did; false when only recomputing it will do (the
 * list changed otherwise than the operation says, or another operation
 * updated the record meanwhile). */
inline bool FollowChange(const ActiveList& active) {
  auto found = ListRecords().find(active.list);
  if (found == ListRecords().end() || found->second.generation != active.generation) return false;
  ListRecord& record = found->second;
  const std::size_t size = active.kind->size(active.list);
  if (size == active.size) return active.change != kListChangesAny; /* nothing happened (or it failed) */
  if (active.change == kListAppends && size == active.size + 1) {
    void* item = active.kind->at(active.list, size - 1);
    const TreeClass* tc = FindTreeClass(active.kind->element);
    CountElement(record.elements, item, [&](void* address) {
      bool pending = false;
      std::uint64_t serial = PendingSerial(address, &pending);
      return pending ? serial : SerialNow(tc, address);
    });
  } else if (active.change == kListRemovesLast && size + 1 == active.size) {
    UncountElement(record.elements, active.last);
  } else {
    return false;
  }
  Settle(record, size);
  return true;
}

/* Brings the records of the lists of operation `phase` up to date and ends
 * that operation. */
inline void ResyncFrame(std::uint64_t phase) {
  Frames& frames = TheFrames();
  std::vector<const ActiveList*> lists;
  for (const ActiveList& active : frames.active)
    if (active.phase == phase && (!active.holder || active.holder->ptr == active.raw)) lists.push_back(&active);
  if (lists.size() != 1 || !FollowChange(*lists[0])) RecomputeRecords(phase, lists);
  EndFrame(phase);
  frames.pending = false;
}

/* A list made active for the reads of one step (an iterator's value). */
class ListReadScope {
public:
  ListReadScope(const void* list, const swig_type_info* listType) : fPhase(0) {
    const ObjectList* kind = FindObjectList(listType);
    if (kind && list) {
      CurrentRecord(list, *kind);
      fPhase = ++TheFrames().phase;
      TheFrames().active.emplace_back(list, kind, fPhase, kListReads);
    }
  }
  ~ListReadScope() {
    if (fPhase) EndFrame(fPhase);
  }
  ListReadScope(const ListReadScope&) = delete;
  ListReadScope& operator=(const ListReadScope&) = delete;

private:
  std::uint64_t fPhase;
};

template <class X>
void ReadList(const void* list, std::vector<void*>* out) {
  const std::vector<X*>& items = *static_cast<const std::vector<X*>*>(list);
  out->assign(items.begin(), items.end());
}

template <class X>
std::size_t ListSize(const void* list) {
  return static_cast<const std::vector<X*>*>(list)->size();
}

template <class X>
void* ListElement(const void* list, std::size_t index) {
  return (*static_cast<const std::vector<X*>*>(list))[index];
}

template <class X>
void RegisterObjectList(const swig_type_info* list, const swig_type_info* element) {
  if (list) ObjectLists()[list] = ObjectList{&ReadList<X>, &ListSize<X>, &ListElement<X>, element};
}

/* SWIG_OK, or the error of the first bad element of a registered list: every
 * element must be present, and alive as the object the list received. */
inline int CheckObjectList(const void* list, const swig_type_info* listType, std::size_t* index) {
  const ObjectList* kind = list ? FindObjectList(listType) : 0;
  if (!kind) return SWIG_OK;
  const ElementSerials& recorded = CurrentRecord(list, *kind).elements;
  const TreeClass* tc = FindTreeClass(kind->element);
  const std::size_t size = kind->size(list);
  for (std::size_t i = 0; i < size; ++i) {
    void* item = kind->at(list, i);
    *index = i;
    if (!item) return SWIG_NullReferenceError;
    if (!tc) continue;
    const std::uint64_t now = HandleOf(*tc, item).serial;
    auto it = recorded.find(item);
    if (now == 0 || (it != recorded.end() && it->second.serial != now)) return LW_SWIG_DeadObjectError;
  }
  return SWIG_OK;
}

/* ---- Arguments: converted first, checked together before the call -----
 *
 * Converting an argument can run Python code (a "this" property, a
 * __getattr__, and with it a thread switch) that removes or deletes what an
 * earlier argument was converted to. So each conversion of an object
 * argument keeps what it found (KeptArgument, a local of the module
 * function) and the function's check typemaps, which run after the last
 * conversion and right before the call with no Python code between them,
 * ask every kept argument again: a tree object must still be the live object
 * of the serial it had, a Python-owned value must not have been deleted, and
 * a list of API objects handed to an API operation must still hold live
 * elements only.
 */

enum KeptMode {
  kKeepObject,       /* an object argument */
  kKeepCheckedList,  /* ... whose elements must be alive (API operations) */
  kKeepListOperand   /* ... a list an operation of the lists works on */
};

class KeptArgument {
public:
  KeptArgument() : fSlot(0), fObject(0), fRaw(0), fPtr(0), fType(0), fTree(false), fMode(kKeepObject), fActive(false) {}
  ~KeptArgument() {
    /* The first list of an operation to go brings them all up to date (a
     * later one finds its operation ended). A list handed to any other
     * function may have been changed by it. */
    if (fActive) ResyncFrame(fPhase);
    else if (fObject && !fTree && fMode != kKeepListOperand) DoubtRecord(fPtr, fType);
    /* Listed exactly when something was kept: the list must never keep the
     * address of a local whose function has returned. */
    if (fObject) {
      std::vector<KeptArgument*>& kept = ModuleTables().kept;
      for (std::size_t i = kept.size(); i-- > 0;) {
        if (kept[i] == this) {
          kept.erase(kept.begin() + (std::ptrdiff_t)i);
          break;
        }
      }
    }
    Py_XDECREF(fObject);
  }
  KeptArgument(const KeptArgument&) = delete;
  KeptArgument& operator=(const KeptArgument&) = delete;

  /* `slot` is the function's variable that receives the argument; the
   * reference to `sobj` keeps a script from freeing it meanwhile. */
  void Keep(const void* slot, SwigPyObject* sobj, void* ptr, const swig_type_info* ty, bool tree, KeptMode mode) {
    assert(slot && "an argument is kept under the address of its variable");
    if (fObject || !slot) return;
    fSlot = slot;
    fObject = sobj;
    Py_INCREF(sobj);
    fRaw = sobj->ptr;
    fPtr = ptr;
    fType = ty;
    fTree = tree;
    fMode = mode;
    if (tree) {
      auto it = Handles().find(sobj);
      if (it != Handles().end()) fHandle = it->second;
    }
    ModuleTables().kept.push_back(this);
  }

  /* SWIG_OK, LW_SWIG_DeadObjectError when the argument itself is gone, or
   * the error of a bad element (its position in `index`). `symname` names
   * the function. */
  int Check(std::size_t* index, const char* symname) {
    if (fTree) {
      if (!API::LiveObjects::IsLive(fHandle)) return LW_SWIG_DeadObjectError;
    } else if (fObject->ptr == 0 || fObject->ptr != fRaw) {
      return LW_SWIG_DeadObjectError;
    }
    if (fMode == kKeepCheckedList) {
      int code = CheckObjectList(fPtr, fType, index);
      return code == SWIG_OK ? code : code - kElementErrors;
    }
    if (fMode == kKeepListOperand) Activate(symname);
    return SWIG_OK;
  }

  /* Check's codes for a bad element of a list: the element's own code
   * shifted below every code of SWIG's. */
  static const int kElementErrors = 1000;
  static bool ElementError(int code) { return code <= -kElementErrors; }
  static int ElementCode(int code) { return code + kElementErrors; }

  /* How many arguments are kept now: none between calls. */
  static std::size_t Count() { return ModuleTables().kept.size(); }

  static KeptArgument* Find(const void* slot) {
    std::vector<KeptArgument*>& kept = ModuleTables().kept;
    for (std::size_t i = kept.size(); i-- > 0;)
      if (kept[i]->fSlot == slot) return kept[i];
    return 0;
  }

private:

  void Activate(const char* symname) {
    const ObjectList* kind = FindObjectList(fType);
    if (!kind || fActive) return;
    Frames& frames = TheFrames();
    const ListRecord& record = CurrentRecord(fPtr, *kind);
    fPhase = frames.phase;
    frames.active.emplace_back(fPtr, kind, fPhase, ChangeOf(symname));
    ActiveList& active = frames.active.back();
    active.holder = fObject;
    active.raw = fRaw;
    active.size = record.size;
    active.generation = record.generation;
    if (active.change == kListRemovesLast && active.size) active.last = kind->at(fPtr, active.size - 1);
    if (active.change == kListChangesAny) {
      kind->read(fPtr, &active.before);
      active.captured = true;
    }
    fActive = true;
  }

  const void* fSlot;
  SwigPyObject* fObject;
  void* fRaw; /* what the wrapped object held */
  void* fPtr; /* the argument: fRaw cast to the declared class */
  const swig_type_info* fType;
  bool fTree;
  KeptMode fMode;
  bool fActive;
  std::uint64_t fPhase = 0;
  API::LiveObjects::Handle fHandle;
};

/* The check of the argument in `slot`, as a result code (see Check); an
 * argument that kept nothing (None, a number, a text) passes. */
inline int CheckKept(const void* slot, std::size_t* index, const char* symname) {
  KeptArgument* kept = KeptArgument::Find(slot);
  return kept ? kept->Check(index, symname) : SWIG_OK;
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

/* Conversion of an argument to a native pointer of type `ty`. With `kept`,
 * what it found is kept for the check before the call (KeptArgument). */
SWIGRUNTIME int LW_ConvertPtrKept(PyObject* obj, void** ptr, swig_type_info* ty, int flags, lw_py::KeptArgument* kept,
                                  const void* slot, lw_py::KeptMode mode) {
  const bool typecheckOnly = (flags & LW_POINTER_TYPECHECK) != 0;
  flags &= ~LW_POINTER_TYPECHECK;
  if (!obj) return SWIG_ERROR;
  if (obj == Py_None) return SWIG_Python_ConvertPtrAndOwn(obj, ptr, ty, flags, 0);
  ++lw_py::TheFrames().phase;
  /* An operation of the lists starts: a copy source noted before is not its. */
  if (mode == lw_py::kKeepListOperand && kept) lw_py::TheFrames().pending = false;

  SwigPyObject* sobj = lw_py::GetSwigThis(obj);
  while (sobj && !lw_py::Matches(sobj, ty)) sobj = (SwigPyObject*)sobj->next;
  if (!sobj) return SWIG_ERROR;
  /* From here on SWIG's own conversion starts at the object that matched;
   * no Python code runs any more. */

  if (lw_py::FindTreeClass(sobj->ty)) {
    /* A tree object handed to its class's delete_ function: only one that
     * Python made and still owns is handed over (once; the wrapped object
     * owns it no more). Any other converts to null, which frees nothing: a
     * borrowed object stays its owner's, one already freed is gone. */
    if ((flags & SWIG_POINTER_DISOWN) && !typecheckOnly) {
      if (!sobj->own || !lw_py::IsLive(sobj)) {
        *ptr = 0;
        return SWIG_OK;
      }
      int res = SWIG_Python_ConvertPtrAndOwn((PyObject*)sobj, ptr, ty, flags & ~SWIG_POINTER_CLEAR, 0);
      if (SWIG_IsOK(res)) {
        sobj->own = 0;
        Py_XDECREF(Swig_Capsule_global); /* the reference its ownership held */
      }
      return res;
    }
    /* Otherwise Python never gives up or clears a tree object. */
    flags &= ~(SWIG_POINTER_DISOWN | SWIG_POINTER_CLEAR);
    if (!typecheckOnly && !lw_py::IsLive(sobj)) return LW_SWIG_DeadObjectError;
    int res = SWIG_Python_ConvertPtrAndOwn((PyObject*)sobj, ptr, ty, flags, 0);
    if (SWIG_IsOK(res) && kept && !typecheckOnly) kept->Keep(slot, sobj, *ptr, ty, true, mode);
    return res;
  }

  /* A value handed over for deletion is taken out of its wrapped object, so
   * no later call can reach it. */
  const bool release = (flags & SWIG_POINTER_DISOWN) != 0;
  flags &= ~SWIG_POINTER_CLEAR;
  void* held = sobj->ptr;
  int res = SWIG_Python_ConvertPtrAndOwn((PyObject*)sobj, ptr, ty, flags, 0);
  if (SWIG_IsOK(res) && !typecheckOnly) {
    if (release) {
      sobj->ptr = 0;
      if (held) lw_py::ListRecords().erase(held);
    } else if (kept && held) {
      kept->Keep(slot, sobj, *ptr, ty, false, mode);
    }
  }
  return res;
}

SWIGRUNTIME int LW_ConvertPtr(PyObject* obj, void** ptr, swig_type_info* ty, int flags) {
  return LW_ConvertPtrKept(obj, ptr, ty, flags, 0, 0, lw_py::kKeepObject);
}

/* Wrapping of a native pointer: a tree object's wrapped object gets its
 * liveness handle (an element read by an operation of its list: the serial
 * the list recorded) and is borrowed, unless its class lets Python own what
 * its constructor makes; a list of API objects Python now owns records its
 * elements' serials. */
SWIGRUNTIME PyObject* LW_NewPointerObj(void* ptr, swig_type_info* ty, int flags) {
  const lw_py::TreeClass* tc = ptr ? lw_py::FindTreeClass(ty) : 0;
  if (tc && !tc->destroy) flags &= ~SWIG_POINTER_OWN;
  const lw_py::ObjectList* list = (ptr && (flags & SWIG_POINTER_OWN)) ? lw_py::FindObjectList(ty) : 0;
  if (list) lw_py::RecordNewList(ptr, *list);
  PyObject* result = SWIG_Python_NewPointerObj(NULL, ptr, ty, flags);
  if (result && tc) {
    SwigPyObject* sobj = lw_py::GetSwigThis(result);
    if (sobj) {
      API::LiveObjects::Handle handle = lw_py::HandleOf(*tc, ptr);
      std::uint64_t recorded = 0;
      if (lw_py::FrameSerial(ptr, &recorded) && recorded != handle.serial) handle = API::LiveObjects::Handle();
      lw_py::Handles()[sobj] = handle;
    }
  }
  return result;
}

/* The error class of a conversion result code. */
SWIGRUNTIME PyObject* LW_ErrorType(int code) {
  if (code == LW_SWIG_DeadObjectError) return PyExc_ReferenceError;
  return SWIG_Python_ErrorType(code);
}

/* The check before the call of the argument in `slot` (see KeptArgument):
 * false with the Python error set when the argument itself is gone
 * (ReferenceError, as its conversion would have said) or an element of a
 * list is None or gone. */
SWIGRUNTIME bool LW_ArgumentHolds(const void* slot, const char* symname, int argnum, const char* type) {
  std::size_t index = 0;
  const int code = lw_py::CheckKept(slot, &index, symname);
  if (code == SWIG_OK) return true;
  if (lw_py::KeptArgument::ElementError(code)) {
    const bool dead = lw_py::KeptArgument::ElementCode(code) == LW_SWIG_DeadObjectError;
    PyErr_Format(dead ? PyExc_ReferenceError : PyExc_ValueError, "in method '%s', argument %d of type '%s', element %zu %s",
                 symname, argnum, type, index, dead ? "no longer exists" : "is None");
  } else {
    PyErr_Format(LW_ErrorType(code), "in method '%s', argument %d of type '%s'", symname, argnum, type);
  }
  return false;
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
 * is destroyed from Python only when Python made it and still owns it (and
 * then directly, as its delete_ function would, while it is still alive). */
static void SwigPyObjectDealloc(PyObject* v) {
  SwigPyObject* sobj = (SwigPyObject*)v;
  const TreeClass* tc = FindTreeClass(sobj->ty);
  const bool destroy = sobj->own && tc && tc->destroy && sobj->ptr && IsLive(sobj);
  if (!Handles().empty()) Handles().erase(sobj);
  if (sobj->own && sobj->ptr && !ListRecords().empty()) ListRecords().erase(sobj->ptr);
  if (sobj->own && tc) {
    /* Balance the reference SWIG took on the shared capsule for an object it
     * owned, without calling a destroy function. */
    sobj->own = 0;
    if (destroy) tc->destroy(sobj->ptr);
    Py_XDECREF(Swig_Capsule_global);
  }
  gSwigPyObjectDealloc(v);
}

/* Ownership changes keep SWIG's count of owning wrapped objects balanced and
 * never give Python a tree object; one that Python made stays its wrapped
 * object's until that goes or its delete_ function frees it. */
static PyObject* SetOwnership(SwigPyObject* sobj, int own) {
  if (own && !sobj->own && FindTreeClass(sobj->ty)) {
    PyErr_SetString(PyExc_ValueError, "the library owns this object; Python cannot take ownership of it");
    return NULL;
  }
  if (!own && sobj->own && FindTreeClass(sobj->ty)) {
    PyErr_SetString(PyExc_ValueError, "this object belongs to its Python object; delete it instead of giving it up");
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
