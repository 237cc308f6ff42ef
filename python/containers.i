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

/* Two signed 64-bit integers; also a latency-distribution range. */
%template(Int64Pair) std::pair< int64_t, int64_t >;

#endif
