/* The _loadweaver extension module: one interface file per API area, in the
 * order of the module's function table. The container types come last: the
 * list parameters and results of the API are declared before them, so that a
 * list parameter accepts only its container type and a list result is an
 * owned container. */

%module loadweaver

%include "common.i"

/* Every module function hands whatever its operation throws to the one
 * translation into a Python error. */
%exception {
  try {
    $action
  } catch (...) {
    SetPythonException();
    SWIG_fail;
  }
}

%include "exceptions.i"
%include "constants.i"
%include "core/values.i"
%include "core/object.i"
%include "core/results.i"
%include "core/schedules.i"
%include "port/port.i"
%include "stream/stream.i"
%include "stream/frametag.i"
%include "analyser/analyser.i"
%include "results/stream_results.i"
%include "results/port_results.i"
%include "results/latency_results.i"
%include "results/trigger_results.i"
%include "results/size_distribution_results.i"
%include "results/out_of_sequence_results.i"
%include "results/latency_distribution_results.i"
%include "results/http_results.i"
%include "results/http_multi_results.i"
%include "http/http.i"
%include "tcp/tcp.i"
%include "results/tcp_results.i"
%include "tunnel/tunnel.i"
%include "icmp/icmp.i"
%include "dhcp/dhcp.i"
%include "multicast/igmp.i"
%include "multicast/mld.i"
%include "pppoe/pppoe.i"
%include "capture/capture.i"
%include "server/interfaces.i"
%include "server/server.i"
%include "relay/relay.i"
%include "roamlet/roamlet.i"
%include "core/root.i"
%include "server/capabilities.i"
%include "functions.i"
%include "containers.i"

/* Every class below AbstractObject is library-owned; one exposed without
 * LW_API_CLASS would hand scripts unchecked addresses, so the import fails
 * instead. */
%init %{
  for (swig_cast_info* cast = SWIGTYPE_p_API__AbstractObject->cast; cast; cast = cast->next) {
    if (!lw_py::FindTreeClass(cast->type)) {
      PyErr_Format(PyExc_ImportError, "%s is exposed without LW_API_CLASS", SWIG_TypePrettyName(cast->type));
      return NULL;
    }
  }
%}

/* For the test-support module, which links against this one: how many
 * arguments this module's functions keep now (none between calls). */
%header %{
extern "C" SWIGEXPORT std::size_t LW_KeptArgumentCount() { return lw_py::KeptArgument::Count(); }
%}
