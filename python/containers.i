/* Container types: the lists, maps and the pair through which lists cross
 * between Python and the API.
 *
 * Included after every API declaration: the API's list parameters and
 * results were wrapped before these templates exist, so a list parameter
 * accepts only its container type (never a Python list) and a list result is
 * an owned container object. A new area's lists go into the tables below,
 * not into its own file.
 */

#ifndef LW_CONTAINERS_I
#define LW_CONTAINERS_I

%include <std_container.i>
%include "iterators.swg"

/* ---- What a container argument accepts ----------------------------------
 *
 * A container operation takes a container of its own type, never a Python
 * list, dict or bytes object: appending b'ab' to a BufferList, a dict to a
 * StatsList, or assigning a Python list to a slice is a TypeError, like any
 * argument of the wrong type. The one place where a Python sequence (or a
 * dict, for a map) becomes a container is the constructor (new_ + type, one
 * argument): its items convert to the element type, which for containers of
 * containers again means a container object, and an item that does not
 * convert raises TypeError "in sequence element N ..." naming it.
 */
%fragment("LwSequences", "header", fragment="StdTraits") {
%#include <cstring>
%#include <string>
%#include <type_traits>

namespace swig {

  /* Whether the argument now converting may be a Python sequence: set by the
   * constructors' conversion, taken (and so cleared) by the conversion it
   * lets through, so that the items of that sequence are not welcome. */
  inline bool& LwSequenceWelcome() {
    static bool welcome = false;
    return welcome;
  }

  class LwWelcomeSequences {
  public:
    explicit LwWelcomeSequences(const char* symname) : fBefore(LwSequenceWelcome()) {
      LwSequenceWelcome() = std::strncmp(symname, "new_", 4) == 0;
    }
    ~LwWelcomeSequences() { LwSequenceWelcome() = fBefore; }
    LwWelcomeSequences(const LwWelcomeSequences&) = delete;
    LwWelcomeSequences& operator=(const LwWelcomeSequences&) = delete;

  private:
    bool fBefore;
  };

  inline bool LwTakeWelcome() {
    const bool welcome = LwSequenceWelcome();
    LwSequenceWelcome() = false;
    return welcome;
  }

  /* A container argument that is a wrapped container of type `Seq`: SWIG_OLDOBJ,
   * or an error; a list of API objects handed in this way is remembered as
   * the source of a copy (runtime.swg, ListRecords). */
  template <class Seq>
  int LwWrappedContainer(PyObject* obj, Seq** seq) {
    Seq* p = 0;
    swig_type_info* descriptor = swig::type_info<Seq>();
    if (!descriptor) return SWIG_ERROR;
    int res = ::SWIG_ConvertPtr(obj, (void**)&p, descriptor, 0);
    if (!SWIG_IsOK(res)) return res;
    if (seq) {
      if (p && lw_py::FindObjectList(descriptor)) lw_py::NoteCopySource(p, descriptor);
      *seq = p;
    }
    return SWIG_OLDOBJ;
  }

  /* The name of an element type in a message: a wrapped class's Python
   * name (Buffer, LoadweaverPort), else the C++ name (int). */
  template <class T>
  std::string LwItemTypeName() {
    swig_type_info* ti = swig::type_info<typename std::remove_pointer<T>::type>();
    SwigPyClientData* data = ti ? (SwigPyClientData*)ti->clientdata : 0;
    if (data && data->klass && PyType_Check(data->klass)) return ((PyTypeObject*)data->klass)->tp_name;
    return swig::type_name<T>();
  }

  /* Why `res` refused an item, for "in sequence element N ...". */
  template <class T>
  void LwRefuseItem(Py_ssize_t index, int res) {
    PyErr_Clear();
    const std::string name = LwItemTypeName<T>();
    const char* type = name.c_str();
    if (res == LW_SWIG_DeadObjectError)
      PyErr_Format(PyExc_TypeError, "in sequence element %zd no longer exists", index);
    else if (res == SWIG_OverflowError)
      PyErr_Format(PyExc_TypeError, "in sequence element %zd is out of range for '%s'", index, type);
    else
      PyErr_Format(PyExc_TypeError, "in sequence element %zd is not of type '%s'", index, type);
  }

  template <class Seq>
  int LwSequenceAsPtr(PyObject* obj, Seq** seq) {
    typedef typename Seq::value_type value_type;
    const bool welcome = LwTakeWelcome();
    if (obj == Py_None || SWIG_Python_GetSwigThis(obj)) return LwWrappedContainer(obj, seq);
    if (!PySequence_Check(obj)) return SWIG_ERROR;
    /* Overload resolution: any sequence selects the signature, whose
     * conversion refuses it (an operation) or names a bad item (a
     * constructor). */
    if (!seq) return SWIG_OK;
    if (!welcome) return SWIG_ERROR;
    SwigVar_PyObject items = PySequence_Fast(obj, "a sequence is expected");
    if (!items) return SWIG_ERROR;
    const Py_ssize_t size = PySequence_Fast_GET_SIZE((PyObject*)items);
    Seq* made = new Seq();
    for (Py_ssize_t i = 0; i < size; ++i) {
      value_type value = value_type();
      int res = swig::asval<value_type>(PySequence_Fast_GET_ITEM((PyObject*)items, i), &value);
      if (!SWIG_IsOK(res)) {
        delete made;
        LwRefuseItem<value_type>(i, res);
        return SWIG_ERROR;
      }
      made->insert(made->end(), value);
    }
    *seq = made;
    return SWIG_NEWOBJ;
  }

} // namespace swig
}

/* SWIG's vector traits (std_vector.i), converting through the above. */
%fragment("StdVectorTraits", "header", fragment="StdSequenceTraits", fragment="LwSequences")
%{
  namespace swig {
    template <class T>
    struct traits_reserve<std::vector<T> > {
      static void reserve(std::vector<T> &seq, typename std::vector<T>::size_type n) {
        seq.reserve(n);
      }
    };

    template <class T>
    struct traits_asptr<std::vector<T> >  {
      static int asptr(PyObject *obj, std::vector<T> **vec) {
        return LwSequenceAsPtr<std::vector<T> >(obj, vec);
      }
    };

    template <class T>
    struct traits_from<std::vector<T> > {
      static PyObject *from(const std::vector<T>& vec) {
        return traits_from_stdseq<std::vector<T> >::from(vec);
      }
    };
  }
%}

/* SWIG's argument typemaps of the container types (ptrtypes.swg), with the
 * constructors welcoming a Python sequence; a conversion that set its own
 * error (an item of a sequence) raises that. */
#undef %ptr_in_typemap
%define %ptr_in_typemap(asptr_meth,frag,Type...)
  %typemap(in,fragment=frag) Type {
    Type *ptr = (Type *)0;
    int res;
    {
      swig::LwWelcomeSequences welcome("$symname");
      res = asptr_meth($input, &ptr);
    }
    if (!SWIG_IsOK(res) || !ptr) {
      if (!SWIG_IsOK(res) && PyErr_Occurred()) SWIG_fail;
      %argument_fail((ptr ? res : SWIG_TypeError), "$type", $symname, $argnum);
    }
    $1 = *ptr;
    if (SWIG_IsNewObj(res)) %delete(ptr);
  }
  %typemap(freearg) Type ""
  %typemap(in,fragment=frag) const Type & (int res = SWIG_OLDOBJ) {
    Type *ptr = (Type *)0;
    {
      swig::LwWelcomeSequences welcome("$symname");
      res = asptr_meth($input, &ptr);
    }
    if (!SWIG_IsOK(res)) {
      if (PyErr_Occurred()) SWIG_fail;
      %argument_fail(res,"$type",$symname, $argnum);
    }
    if (!ptr) { %argument_nullref("$type",$symname, $argnum); }
    $1 = ptr;
  }
  %typemap(freearg,noblock=1) const Type &  {
    if (SWIG_IsNewObj(res$argnum)) %delete($1);
  }
%enddef


/* SWIG's list methods (pycontainer.swg), with an erase that checks its
 * positions in place of the unchecked one of std_container.i. */
#undef %swig_sequence_methods
%define %swig_sequence_methods(Sequence...)
  %swig_sequence_methods_non_resizable(%arg(Sequence))
  %extend {
    value_type pop() throw (std::out_of_range) {
      if (self->size() == 0)
        throw std::out_of_range("pop from empty container");
      Sequence::value_type x = self->back();
      self->pop_back();
      return x;
    }

    void append(const value_type& x) {
      self->push_back(x);
    }

    LW_SEQUENCE_ERASE
  }
%enddef

#undef %swig_sequence_methods_val
%define %swig_sequence_methods_val(Sequence...)
  %swig_sequence_methods_non_resizable_val(%arg(Sequence))
  %extend {
    value_type pop() throw (std::out_of_range) {
      if (self->size() == 0)
        throw std::out_of_range("pop from empty container");
      Sequence::value_type x = self->back();
      self->pop_back();
      return x;
    }

    void append(value_type x) {
      self->push_back(x);
    }

    LW_SEQUENCE_ERASE
  }
%enddef

%define LW_SEQUENCE_ERASE
    iterator lw_erase(iterator pos) throw (std::out_of_range) {
      if (pos == self->end()) throw std::out_of_range("cannot erase the end of a container");
      return self->erase(pos);
    }
    iterator lw_erase(iterator first, iterator last) throw (std::out_of_range) {
      if (!swig::LwOrdered(*self, first, last)) throw std::out_of_range("range ends before it begins");
      return self->erase(first, last);
    }
%enddef

%ignore std::vector::erase;
%rename(erase) std::vector::lw_erase;
%ignore std::map::erase;
%rename(erase) std::map::lw_erase;

%include <std_vector.i>
%include "maps.swg"
%include <std_pair.i>

/* A container's own operations accept lists holding None or objects that
 * are gone: they can still be read, changed and cleared. */
LW_PLAIN_OBJECT_TYPEMAPS

/* The first, the last and the removal of the last element of an empty list
 * raise IndexError, as pop does. */
%define LW_NOT_EMPTY(Method, Text)
%exception std::vector::Method {
  if (arg1->empty()) SWIG_exception_fail(SWIG_IndexError, Text);
  try {
    $action
  } catch (...) {
    SetPythonException();
    SWIG_fail;
  }
}
%enddef
LW_NOT_EMPTY(front, "front of empty container")
LW_NOT_EMPTY(back, "back of empty container")
LW_NOT_EMPTY(pop_back, "pop_back from empty container")

/* A list of API objects holds addresses and never owns its objects. An API
 * operation that takes one checks every element (common.i). */
%define LW_OBJECT_LIST(Name, Class)
%{ namespace API { class Class; } %}
namespace API { class Class; }
%template(Name) std::vector< API::Class * >;
%init %{
  lw_py::RegisterObjectList< API::Class >(swig::type_info< std::vector< API::Class * > >(),
                                          SWIG_TypeQuery("API::" #Class " *"));
%}
%enddef

LW_OBJECT_LIST(StreamResultList, StreamResultData)
LW_OBJECT_LIST(TCPResultDataList, TCPResultData)
LW_OBJECT_LIST(TCPResultSnapshotList, TCPResultSnapshot)
LW_OBJECT_LIST(HTTPResultDataList, HTTPResultData)
LW_OBJECT_LIST(HTTPResultSnapshotList, HTTPResultSnapshot)
LW_OBJECT_LIST(PAPProtocolList, PAPProtocol)
LW_OBJECT_LIST(CHAPProtocolList, CHAPProtocol)
LW_OBJECT_LIST(IPCPProtocolList, IPv4CPProtocol)
LW_OBJECT_LIST(IPv6CPProtocolList, IPv6CPProtocol)
LW_OBJECT_LIST(FrameResultSnapshotList, FrameResultSnapshot)
LW_OBJECT_LIST(FrameResultDataList, FrameResultData)
LW_OBJECT_LIST(TriggerBasicResultDataList, TriggerBasicResultData)
LW_OBJECT_LIST(OutOfSequenceResultDataList, OutOfSequenceResultData)
LW_OBJECT_LIST(LatencyBasicResultDataList, LatencyBasicResultData)
LW_OBJECT_LIST(LatencyDistributionResultDataList, LatencyDistributionResultData)
LW_OBJECT_LIST(LoadweaverPortResultDataList, LoadweaverPortResultData)
LW_OBJECT_LIST(AbstractObjectList, AbstractObject)
LW_OBJECT_LIST(ScheduleGroupList, ScheduleGroup)
LW_OBJECT_LIST(RendoraList, Rendora)
LW_OBJECT_LIST(RoamletList, Roamlet)
LW_OBJECT_LIST(NetworkInfoMonitorResultList, NetworkInfoMonitorResultData)
LW_OBJECT_LIST(NetworkInterfaceList, NetworkInterface)
LW_OBJECT_LIST(NetworkInfoMonitorList, NetworkInfoMonitor)
LW_OBJECT_LIST(AbstractRefreshableResultList, AbstractRefreshableResult)
LW_OBJECT_LIST(UserList, User)
LW_OBJECT_LIST(UserMobileList, UserMobile)
LW_OBJECT_LIST(LoadweaverServerList, LoadweaverServer)
LW_OBJECT_LIST(PhysicalInterfaceList, PhysicalInterface)
LW_OBJECT_LIST(LoadweaverInterfaceList, LoadweaverInterface)
LW_OBJECT_LIST(LoadweaverPortList, LoadweaverPort)
LW_OBJECT_LIST(Layer25VlanList, VLANTag)
LW_OBJECT_LIST(Layer25PPPoEList, PPPoEClient)
LW_OBJECT_LIST(ScheduleList, Schedule)
LW_OBJECT_LIST(StreamList, Stream)
LW_OBJECT_LIST(StreamMobileList, StreamMobile)
LW_OBJECT_LIST(FrameList, Frame)
LW_OBJECT_LIST(FrameMobileList, FrameMobile)
LW_OBJECT_LIST(FrameModifierFieldRandomList, FrameFieldModifierRandom)
LW_OBJECT_LIST(FrameModifierFieldIncrementalList, FrameFieldModifierIncremental)
LW_OBJECT_LIST(TriggerBasicList, TriggerBasic)
LW_OBJECT_LIST(TriggerBasicMobileList, TriggerBasicMobile)
LW_OBJECT_LIST(TriggerSizeDistributionList, TriggerSizeDistribution)
LW_OBJECT_LIST(LatencyBasicList, LatencyBasic)
LW_OBJECT_LIST(LatencyBasicMobileList, LatencyBasicMobile)
LW_OBJECT_LIST(LatencyDistributionList, LatencyDistribution)
LW_OBJECT_LIST(LatencyDistributionMobileList, LatencyDistributionMobile)
LW_OBJECT_LIST(OutOfSequenceList, OutOfSequence)
LW_OBJECT_LIST(HTTPClientList, HTTPClient)
LW_OBJECT_LIST(HTTPMultiDataList, HTTPMultiResultData)
LW_OBJECT_LIST(HTTPMultiClientList, HTTPMultiClient)
LW_OBJECT_LIST(HTTPClientMobileList, HTTPClientMobile)
LW_OBJECT_LIST(HTTPServerList, HTTPServer)
LW_OBJECT_LIST(HTTPMultiServerList, HTTPMultiServer)
LW_OBJECT_LIST(TelnetClientList, TelnetClient)
LW_OBJECT_LIST(TCPTunnelList, TCPTunnel)
LW_OBJECT_LIST(ICMPEchoSessionList, ICMPEchoSession)
LW_OBJECT_LIST(ICMPv6EchoSessionList, ICMPv6EchoSession)
LW_OBJECT_LIST(CaptureRawPacketList, CaptureRawPacket)
LW_OBJECT_LIST(CapturedFrameList, CapturedFrame)
LW_OBJECT_LIST(CapabilityList, Capability)

/* Lists of values; elements convert as the arguments and results of module
 * functions do. */
%template(Int64List) std::vector< int64_t >;
%template(IntegerList) std::vector< int >;
%template(UnsignedIntegerList) std::vector< unsigned int >;
%template(StringList) std::vector< std::string >;
%template(Buffer) std::vector< unsigned char >;
%template(BufferList) std::vector< std::vector< unsigned char > >;

/* Maps, ordered by key. */
%template(Stats) std::map< std::string, int64_t >;
%template(StatsList) std::vector< std::map< std::string, int64_t > >;
%template(StatsByTime) std::map< int64_t, std::map< std::string, int64_t > >;
%template(Int64StringMap) std::map< int64_t, std::string >;

/* Two signed 64-bit integers; also a latency-distribution range.
 *
 * A pair is a sequence of exactly two items: SWIG's own item access answers
 * every index (index % 2), so iterating one (tuple(p), a, b = p) would never
 * end. Indexes 0, 1, -1 and -2 reach the items, any other raises IndexError;
 * .first and .second stay. Every pair type of the module takes these. */
%define LW_PAIR_SEQUENCE(Name, Type)
%extend Type {
%pythoncode %{
def _item_index(self, index):
    import operator
    index = operator.index(index)
    if index < 0:
        index += 2
    if index not in (0, 1):
        raise IndexError("%s index out of range" % type(self).__name__)
    return index
def __getitem__(self, index):
    return self.second if self._item_index(index) else self.first
def __setitem__(self, index, value):
    if self._item_index(index):
        self.second = value
    else:
        self.first = value
def __iter__(self):
    yield self.first
    yield self.second
%}
}
%template(Name) Type;
%enddef

LW_PAIR_SEQUENCE(Int64Pair, %arg(std::pair< int64_t, int64_t >))

#endif
