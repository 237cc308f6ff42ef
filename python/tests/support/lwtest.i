/* Test support module _lwtest: a second extension module of the same kind as
 * _loadweaver. It shares _loadweaver's type table (the ring of shared tables)
 * and its translation of C++ exceptions, and offers what the API itself does
 * not have yet: a function that throws whatever the tests name, so that every
 * row of the translation can be exercised, and functions with a list
 * parameter and a list result of API objects.
 *
 * It links its own copy of the library, so the API objects it hands out (its
 * own root) belong to it: use them with its functions only. Built with the
 * tests only; scripts never see it. */

%module lwtest

%include "common.i"
%include "translate.swg"
%import "exceptions.i"
/* The list template is known but not instantiated here, as for the API's
 * own declarations: the list type is _loadweaver's container type. */
%import <std_vector.i>

%exception {
  try {
    $action
  } catch (...) {
    SetPythonException();
    SWIG_fail;
  }
}

/* The exception classes' records, resolved against _loadweaver's table. */
%types(API::Exception *, API::TechnicalError *, API::DomainError *, API::ConfigError *,
       API::InitializationError *, API::InProgressError *, API::UnsupportedFeature *,
       API::ResponseTimeout *, API::LoadweaverServerUnreachable *, API::LoadweaverServerIncompatible *,
       API::RendoraUnreachable *, API::TCPConnectionResetByPeer *, API::TCPConnectionAborted *,
       API::PortNumberAlreadyUsed *, API::AddressResolutionFailed *, API::DHCPFailed *,
       API::RouterRequired *, API::RouterSolicitationFailed *, API::TCPAlreadyConnected *,
       API::TCPConnectionRefused *, API::TCPConnectionTimout *);

namespace API { class AbstractObject; }
LW_TUPLE_RESULT(ObjectsGet, AbstractObject)

%{
#include "api/AbstractObject.h"
#include "api/detail/ChildObject.h"

namespace API {
/* A library-owned object of this module, held by the module itself, whose
 * class keeps a delete_ function (LW_API_CLASS_DELETE). */
class TestNode : public AbstractObject, public proxy::Proxiable<TestNode> {
public:
  TestNode() : AbstractObject(nullptr, "TestNode") {}
  bool Initialize() override { return AbstractObject::Initialize(); }
  bool Finalize() override { return AbstractObject::Finalize(); }
  int Number() const { return 7; }
};
}  // namespace API

static API::ChildObject<API::TestNode>& TestNodeHolder() {
  static API::ChildObject<API::TestNode> holder(new API::TestNode());
  return holder;
}
%}

/* Its bases are this module's business. */
LW_API_CLASS_DELETE(TestNode)
namespace API {
class TestNode {
public:
  int Number() const;
};
}

/* This module's own liveness registrations, on the shared type records. */
%init %{
  lw_py::RegisterTreeClass< API::AbstractObject >(SWIG_TypeQuery("API::AbstractObject *"));
  lw_py::RegisterTreeClass< API::Loadweaver >(SWIG_TypeQuery("API::Loadweaver *"));
  lw_py::RegisterObjectList< API::AbstractObject >(SWIG_TypeQuery("std::vector< API::AbstractObject * > *"),
                                                   SWIG_TypeQuery("API::AbstractObject *"));
%}

%{
#include <stdexcept>
#include <vector>

#include "api/AbstractObject.h"
#include "api/Loadweaver.h"
#include "api/detail/ChildObject.h"


#include "api/Exception.h"
#include "api/InvalidEnumException.h"
#include "api/PrivateExceptions.h"
#include "api/TimeUnit.h"
#include "rpc/Client.h"
#include "rpc/Exception.h"

namespace {
/* A class whose run-time type name is marked as local ("*..."). */
struct LocalError : std::runtime_error {
  LocalError() : std::runtime_error("local") {}
};

template <class E>
void ThrowApi(const std::string& info) {
  if (info.empty()) throw E();
  throw E(info);
}
}  // namespace
%}

%inline %{
/* A list parameter and list results (a container, a tuple) of API objects;
 * the objects are this module's root. */
std::size_t ObjectsCount(const std::vector<API::AbstractObject*>& objects) { return objects.size(); }
std::vector<API::AbstractObject*> ObjectsMake() {
  return std::vector<API::AbstractObject*>(1, API::Loadweaver::InstanceGet());
}
void RootDestroy() { API::Loadweaver::DestroyInstance(); }
const std::vector<API::AbstractObject*>& ObjectsGet() {
  static std::vector<API::AbstractObject*> objects;
  objects.assign(1, API::Loadweaver::InstanceGet());
  objects.push_back(nullptr);
  return objects;
}

/* The held node, and whether it is still alive. */
API::TestNode* TestNodeGet() { return TestNodeHolder().Get(); }
bool TestNodeAlive() {
  return TestNodeHolder().IsSet() && TestNodeHolder().Get()->GetMetaDataName() == "TestNode";
}

/* Text and truth values through the module's conversions. */
std::string Echo(const std::string& text) { return text; }
std::string WithByte(int byte) { return std::string("a") + static_cast<char>(byte) + "b"; }
bool Negate(bool value) { return !value; }

/* Throws the exception named `kind` (a class name as the tests spell it),
 * built from `info` where the class takes an information text. */
void Throw(const std::string& kind, const std::string& info) {
  if (kind == "Exception") { API::Exception e; if (!info.empty()) e.setInfo(info); throw e; }
  if (kind == "TechnicalError") ThrowApi<API::TechnicalError>(info);
  if (kind == "DomainError") ThrowApi<API::DomainError>(info);
  if (kind == "ConfigError") ThrowApi<API::ConfigError>(info);
  if (kind == "InitializationError") ThrowApi<API::InitializationError>(info);
  if (kind == "InProgressError") ThrowApi<API::InProgressError>(info);
  if (kind == "UnsupportedFeature") ThrowApi<API::UnsupportedFeature>(info);
  if (kind == "ResponseTimeout") ThrowApi<API::ResponseTimeout>(info);
  if (kind == "LoadweaverServerUnreachable") ThrowApi<API::LoadweaverServerUnreachable>(info);
  if (kind == "LoadweaverServerIncompatible") ThrowApi<API::LoadweaverServerIncompatible>(info);
  if (kind == "RendoraUnreachable") ThrowApi<API::RendoraUnreachable>(info);
  if (kind == "TCPConnectionResetByPeer") ThrowApi<API::TCPConnectionResetByPeer>(info);
  if (kind == "TCPConnectionAborted") ThrowApi<API::TCPConnectionAborted>(info);
  if (kind == "PortNumberAlreadyUsed") ThrowApi<API::PortNumberAlreadyUsed>(info);
  if (kind == "AddressResolutionFailed") ThrowApi<API::AddressResolutionFailed>(info);
  if (kind == "DHCPFailed") ThrowApi<API::DHCPFailed>(info);
  if (kind == "RouterRequired") ThrowApi<API::RouterRequired>(info);
  if (kind == "RouterSolicitationFailed") ThrowApi<API::RouterSolicitationFailed>(info);
  if (kind == "TCPAlreadyConnected") ThrowApi<API::TCPAlreadyConnected>(info);
  if (kind == "TCPConnectionRefused") ThrowApi<API::TCPConnectionRefused>(info);
  if (kind == "TCPConnectionTimout") ThrowApi<API::TCPConnectionTimout>(info);
  if (kind == "ParseEnumException") throw API::PrivateExceptions::ParseEnumException(info);
  if (kind == "UnknownLoadweaverInterface") throw API::PrivateExceptions::UnknownLoadweaverInterface(info);
  if (kind == "BadIPv4Address") throw API::PrivateExceptions::BadIPv4Address(info);
  if (kind == "CounterUnavailable") throw API::PrivateExceptions::CounterUnavailable(info);
  if (kind == "BadCastException") throw API::PrivateExceptions::BadCastException(info);
  if (kind == "NotImplemented") throw API::PrivateExceptions::NotImplemented(info);
  if (kind == "ConfigAttemptedDuringRun") throw API::PrivateExceptions::ConfigAttemptedDuringRun(info);
  if (kind == "PPPoEDiscoveryTimeout") throw API::PrivateExceptions::PPPoEDiscoveryTimeout(info);
  if (kind == "InvalidEnumException") throw API::InvalidEnumException<API::TimeUnit>(static_cast<API::TimeUnit>(7));
  if (kind == "RemoteException") throw RemoteException("host", "Code", info);
  if (kind == "UnknownCommand") throw Quandrel::RPC::UnknownCommand(info);
  if (kind == "BadResultCode") throw Quandrel::RPC::Client::BadResultCode(102);
  if (kind == "runtime_error") throw std::runtime_error(info);
  if (kind == "out_of_range") throw std::out_of_range(info);
  if (kind == "bad_alloc") throw std::bad_alloc();
  if (kind == "LocalError") throw LocalError();
  if (kind == "int") throw 42;
  throw std::invalid_argument("no such kind: " + kind);
}
%}
