/* Test support module _lwtest: a second extension module of the same kind as
 * _loadweaver. It shares _loadweaver's type table (the ring of shared tables)
 * and its translation of C++ exceptions, and offers what the API itself does
 * not have yet: a function that throws whatever the tests name, so that every
 * row of the translation can be exercised, functions with a list parameter
 * and a list result of API objects, a small result class for the batched
 * refresh, and capabilities made from records of the test's choosing.
 *
 * It uses the library inside _loadweaver (one root, one object tree), so the
 * objects it hands out can be passed to _loadweaver's functions. Built with
 * the tests only; scripts never see it. */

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
#define LW_TEST_ERROR_TYPE(Name, Base, Format) , API::Name *
%types(API::Exception * LW_API_PUBLIC_ERRORS(LW_TEST_ERROR_TYPE));

namespace API { class AbstractObject; }
LW_TUPLE_RESULT(ObjectsGet, AbstractObject)

%{
#include "api/core/AbstractObject.h"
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

#include "api/core/AbstractObject.h"
#include "api/core/Loadweaver.h"
#include "api/detail/ChildObject.h"


#include "api/core/Exception.h"
#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"
#include "api/core/TimeUnit.h"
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

/* _loadweaver's own count (this module keeps its own tables). */
extern "C" std::size_t LW_KeptArgumentCount();
%}

%inline %{
/* A list parameter and list results (a container, a tuple) of API objects;
 * the objects are this module's root. */
std::size_t ObjectsCount(const std::vector<API::AbstractObject*>& objects) { return objects.size(); }
/* Lists of API objects that the C++ side changes: emptied, or with every
 * element replaced by the root (the size stays). */
void ObjectsClear(std::vector<API::AbstractObject*>& objects) { objects.clear(); }
void ObjectsToRoot(std::vector<API::AbstractObject*>& objects) {
  for (API::AbstractObject*& object : objects) object = API::Loadweaver::InstanceGet();
}
std::vector<API::AbstractObject*> ObjectsMake() {
  return std::vector<API::AbstractObject*>(1, API::Loadweaver::InstanceGet());
}
void RootDestroy() { API::Loadweaver::DestroyInstance(); }
/* The object as its AbstractObject base, to compare with the members of a
 * list of that type (the base may sit at another address). */
API::AbstractObject* AsObject(API::AbstractObject* object) { return object; }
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

/* How many arguments _loadweaver's functions keep now: none between calls,
 * whatever the call did (returned, raised, failed a conversion). */
std::size_t KeptArgumentsCount() { return LW_KeptArgumentCount(); }

/* Text and truth values through the module's conversions. */
std::string Echo(const std::string& text) { return text; }
std::string WithByte(int byte) { return std::string("a") + static_cast<char>(byte) + "b"; }
bool Negate(bool value) { return !value; }

/* Throws the exception named `kind` (a class name as the tests spell it:
 * every public and private API error class by its own name), built from
 * `info` where the class takes an information text. */
void Throw(const std::string& kind, const std::string& info) {
  if (kind == "Exception") { API::Exception e; if (!info.empty()) e.setInfo(info); throw e; }
#define LW_TEST_THROW(Name, Base, Format) \
  if (kind == #Name) ThrowApi<Name>(info);
  {
    using namespace API;
    using namespace API::PrivateExceptions;
    LW_API_PUBLIC_ERRORS(LW_TEST_THROW)
    LW_API_PRIVATE_ERRORS(LW_TEST_THROW)
  }
#undef LW_TEST_THROW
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

/* ---- A result class for the batched refresh ------------------------------
 *
 * SpeedResult reads the speed of a port-creation interface
 * ("Interface.GetSpeed", batched as "Interface.GetSpeed/Batch"), as a result
 * class of the library would read its counters. The results hang below their
 * interfaces and are held here until SpeedResultsClear, which a test calls
 * before its server goes. */

%{
#include <memory>

#include "api/core/AbstractRefreshableResult.h"
#include "api/server/Capability.h"
#include "api/server/CapabilityValue.h"
#include "api/server/LoadweaverInterface.h"
#include "api/roamlet/Roamlet.h"
#include "api/detail/ChildList.h"
#include "communication/MobileDeviceTypes.h"
#include "api/detail/RefreshableResultImpl.h"
#include "communication/Capabilities.h"
#include "communication/InterfaceTypes.h"
#include "rpc/ClientObject.h"

namespace API {
class SpeedResult : public AbstractRefreshableResult,
                    public Quandrel::RPC::ClientObject<SpeedResult>,
                    private RefreshableResultImpl<SpeedResult, Quandrel::Communication::Interface::GetSpeed> {
public:
  using Cmd = Quandrel::Communication::Interface::GetSpeed;

  explicit SpeedResult(LoadweaverInterface& interface)
      : AbstractRefreshableResult(interface, "SpeedResult"),
        Quandrel::RPC::ClientObject<SpeedResult>(interface.getClient(), interface.getRemoteId()) {}
  bool Initialize() override { return AbstractObject::Initialize(); }
  bool Finalize() override { return AbstractObject::Finalize(); }
  void RefreshImpl() override { AcceptResult(getClient().send<Cmd>(getRemoteId())); }

  void AppendToBatch(RefreshableResultImpl::BatchType& batch) { batch.append(getRemoteId()); }
  void AcceptResult(long long speed) {
    value = speed;
    ++accepted;
  }

  long long value = -1;
  int accepted = 0;
};
}  // namespace API

namespace API {
/* Reads a Roamlet's heartbeat count ("MobileDevice.GetHeartbeatCount",
 * batched as "MobileDevice.GetHeartbeatCount/Batch"): a result below a
 * Roamlet, for the relays' groups of the batched refresh. */
class HeartbeatResult : public AbstractRefreshableResult,
                        public Quandrel::RPC::ClientObject<HeartbeatResult>,
                        private RefreshableResultImpl<HeartbeatResult,
                                                      Quandrel::Communication::MobileDevice::GetHeartbeatCount> {
public:
  using Cmd = Quandrel::Communication::MobileDevice::GetHeartbeatCount;

  explicit HeartbeatResult(Roamlet& roamlet)
      : AbstractRefreshableResult(roamlet, "HeartbeatResult"),
        Quandrel::RPC::ClientObject<HeartbeatResult>(roamlet.getClient(), roamlet.getRemoteId()) {}
  bool Initialize() override { return AbstractObject::Initialize(); }
  bool Finalize() override { return AbstractObject::Finalize(); }
  void RefreshImpl() override { AcceptResult(getClient().send<Cmd>(getRemoteId())); }

  void AppendToBatch(RefreshableResultImpl::BatchType& batch) { batch.append(getRemoteId()); }
  void AcceptResult(long long count) { value = count; }

  long long value = -1;
};
}  // namespace API

static std::vector<API::ChildObject<API::HeartbeatResult>>& HeartbeatResults() {
  static std::vector<API::ChildObject<API::HeartbeatResult>> results;
  return results;
}

static std::vector<API::ChildObject<API::SpeedResult>>& SpeedResults() {
  static std::vector<API::ChildObject<API::SpeedResult>> results;
  return results;
}

/* Capabilities of the test's choosing, below the root, held here until
 * CapabilitiesClear. Each keeps its record alive as long as it exists. */
struct HeldCapability {
  std::unique_ptr<Quandrel::Communication::BaseCapability> record;
  API::ChildObject<API::Capability> capability;
};
static std::vector<HeldCapability>& HeldCapabilities() {
  static std::vector<HeldCapability> held;
  return held;
}

template <class T>
static API::Capability* HoldCapability(int type, T value, const std::string& version) {
  auto* record = new Quandrel::Communication::Capability<T>(
      static_cast<Quandrel::Communication::CapabilityType>(type), std::move(value), version);
  HeldCapability held;
  held.record.reset(record);
  held.capability = API::AdoptChild(new API::Capability(API::Loadweaver::InstanceGet(), *record));
  HeldCapabilities().push_back(std::move(held));
  return HeldCapabilities().back().capability.Get();
}
%}

/* Objects made here reach Python only as elements of a container: indexing
 * the container wraps them in _loadweaver, whose functions then accept
 * them. */
%init %{
  lw_py::RegisterTreeClass< API::LoadweaverInterface >(SWIG_TypeQuery("API::LoadweaverInterface *"));
  lw_py::RegisterTreeClass< API::AbstractRefreshableResult >(SWIG_TypeQuery("API::AbstractRefreshableResult *"));
  lw_py::RegisterTreeClass< API::Roamlet >(SWIG_TypeQuery("API::Roamlet *"));
  lw_py::RegisterObjectList< API::Roamlet >(SWIG_TypeQuery("std::vector< API::Roamlet * > *"),
                                           SWIG_TypeQuery("API::Roamlet *"));
  lw_py::RegisterObjectList< API::LoadweaverInterface >(
      SWIG_TypeQuery("std::vector< API::LoadweaverInterface * > *"), SWIG_TypeQuery("API::LoadweaverInterface *"));
  lw_py::RegisterObjectList< API::AbstractRefreshableResult >(
      SWIG_TypeQuery("std::vector< API::AbstractRefreshableResult * > *"),
      SWIG_TypeQuery("API::AbstractRefreshableResult *"));
%}

%inline %{
/* `count` results, spread over the interfaces in turn. */
std::vector<API::AbstractRefreshableResult*> SpeedResultsMake(const std::vector<API::LoadweaverInterface*>& interfaces,
                                                              int count) {
  std::vector<API::AbstractRefreshableResult*> made;
  for (int n = 0; n < count && !interfaces.empty(); ++n) {
    auto holder = API::AdoptChild(new API::SpeedResult(*interfaces[n % interfaces.size()]));
    made.push_back(holder.Get());
    SpeedResults().push_back(std::move(holder));
  }
  return made;
}
/* The last speed each result took (-1: none yet), and how many it took. */
std::vector<int64_t> SpeedResultValues(const std::vector<API::AbstractRefreshableResult*>& results) {
  std::vector<int64_t> values;
  for (API::AbstractRefreshableResult* result : results) values.push_back(dynamic_cast<API::SpeedResult&>(*result).value);
  return values;
}
std::vector<int> SpeedResultAccepted(const std::vector<API::AbstractRefreshableResult*>& results) {
  std::vector<int> counts;
  for (API::AbstractRefreshableResult* result : results) counts.push_back(dynamic_cast<API::SpeedResult&>(*result).accepted);
  return counts;
}
void SpeedResultsClear() { SpeedResults().clear(); }

/* One heartbeat-count result below each Roamlet, held until
 * HeartbeatResultsClear; and the count each last took (-1: none yet). */
std::vector<API::AbstractRefreshableResult*> HeartbeatResultsMake(const std::vector<API::Roamlet*>& roamlets) {
  std::vector<API::AbstractRefreshableResult*> made;
  for (API::Roamlet* roamlet : roamlets) {
    auto holder = API::AdoptChild(new API::HeartbeatResult(*roamlet));
    made.push_back(holder.Get());
    HeartbeatResults().push_back(std::move(holder));
  }
  return made;
}
std::vector<int64_t> HeartbeatResultValues(const std::vector<API::AbstractRefreshableResult*>& results) {
  std::vector<int64_t> values;
  for (API::AbstractRefreshableResult* result : results)
    values.push_back(dynamic_cast<API::HeartbeatResult&>(*result).value);
  return values;
}
void HeartbeatResultsClear() { HeartbeatResults().clear(); }

/* Four capabilities below the root: IPv6 (boolean true, "2.1"), Vlan.Stacking
 * (integer -5, "2.3"), type 104 (text "", "2.9") and type 999 (boolean
 * false, "0"). */
std::vector<API::Capability*> CapabilitiesMake() {
  return {HoldCapability<bool>(2, true, "2.1"), HoldCapability<long long>(3, -5, "2.3"),
          HoldCapability<std::string>(104, "", "2.9"), HoldCapability<bool>(999, false, "0")};
}
void CapabilitiesClear() { HeldCapabilities().clear(); }
%}

/* ---- The appliance series set ---------------------------------------------
 *
 * The module never sets it (only a C++ program does); tests replace it with
 * the series named in `series`, one per line ("" empties it), and empty it
 * again before their server goes. */

%{
#include <set>
#include <sstream>

#include "api/port/PortCapabilityDefaults.h"
%}

%inline %{
void ApplianceSeriesReplace(const std::string& series) {
  std::set<std::string> names;
  std::istringstream lines(series);
  for (std::string line; std::getline(lines, line);) names.insert(line);
  API::ApplianceSeriesSet(names);
}
%}

/* ---- A schedulable object and its schedule kind ----------------------------
 *
 * TestSchedulable stands in for the protocol objects that own server-side
 * schedules: it hangs below a port ("Test.Schedulable.Create" with the
 * port's identifier) and makes schedules of one kind, TestSchedule
 * ("Test.Schedulable.CreateSchedule" with its own identifier), which act
 * through the common "Schedule.*" commands. The objects are held here until
 * TestSchedulableDestroy or TestSchedulablesClear, which a test calls before
 * its port goes. */

%{
#include <algorithm>

#include "api/core/SchedulableObject.h"
#include "api/core/Schedule.h"
#include "api/core/ScheduleHelper.h"
#include "api/port/LoadweaverPort.h"

namespace Quandrel {
namespace Communication {
namespace Test {
namespace Schedulable {
struct Create : OnObject<RPC::RemoteId> {};
struct CreateSchedule : OnObject<RPC::RemoteId> {};
struct Destroy : OnObject<void> {};
}  // namespace Schedulable
}  // namespace Test
}  // namespace Communication
}  // namespace Quandrel

namespace API {
class TestSchedulable;

class TestSchedule : public ScheduleHelper<TestSchedule> {
public:
  explicit TestSchedule(TestSchedulable& owner);
};

class TestSchedulable : public SchedulableObject, public Quandrel::RPC::ClientObject<TestSchedulable> {
public:
  explicit TestSchedulable(LoadweaverPort& port)
      : SchedulableObject(port, "TestSchedulable"),
        Quandrel::RPC::ClientObject<TestSchedulable>(
            port.getClient(), port.getClient().send<Quandrel::Communication::Test::Schedulable::Create>(port.getRemoteId())) {}
  bool Initialize() override { return SchedulableObject::Initialize(); }
  bool Finalize() override {
    SchedulableObject::Finalize();
    getClient().send_no_return<Quandrel::Communication::Test::Schedulable::Destroy>(getRemoteId());
    return true;
  }
  Schedule* createSchedule(const std::type_info& type) override {
    if (type == typeid(TestSchedule)) return new TestSchedule(*this);
    throw std::runtime_error("TestSchedulable makes TestSchedule only");
  }
};

TestSchedule::TestSchedule(TestSchedulable& owner)
    : ScheduleHelper(owner,
                     owner.getClient().send<Quandrel::Communication::Test::Schedulable::CreateSchedule>(owner.getRemoteId()),
                     "TestSchedule") {}
}  // namespace API

static std::vector<API::ChildObject<API::TestSchedulable>>& TestSchedulables() {
  static std::vector<API::ChildObject<API::TestSchedulable>> held;
  return held;
}
%}

%init %{
  lw_py::RegisterTreeClass< API::SchedulableObject >(SWIG_TypeQuery("API::SchedulableObject *"));
  lw_py::RegisterTreeClass< API::Schedule >(SWIG_TypeQuery("API::Schedule *"));
  lw_py::RegisterTreeClass< API::LoadweaverPort >(SWIG_TypeQuery("API::LoadweaverPort *"));
%}

%inline %{
/* A new test schedulable below `port`, initialised and held here. */
API::SchedulableObject* TestSchedulableMake(API::LoadweaverPort& port) {
  auto holder = API::AdoptChild(new API::TestSchedulable(port));
  API::SchedulableObject* made = holder.Get();
  TestSchedulables().push_back(std::move(holder));
  return made;
}
/* A new schedule of the test kind, adopted into the owner's list. */
API::Schedule* TestScheduleAdd(API::SchedulableObject& owner) {
  return &dynamic_cast<API::TestSchedulable&>(owner).createTypedSchedule<API::TestSchedule>();
}
/* Finalises and deletes one held test schedulable (its schedules go with
 * it), or all of them. */
void TestSchedulableDestroy(API::SchedulableObject& owner) {
  auto& held = TestSchedulables();
  held.erase(std::remove_if(held.begin(), held.end(),
                            [&](API::ChildObject<API::TestSchedulable>& h) { return h.Get() == &owner; }),
             held.end());
}
void TestSchedulablesClear() { TestSchedulables().clear(); }
%}

/* The waits' sleep seam: a recorder in place of the real sleep, so a test
 * sees every sleep a wait takes (in ns) without waiting. */
%{
#include "api/detail/Sleep.h"

static std::vector<long long>& RecordedSleeps() {
  static std::vector<long long> sleeps;
  return sleeps;
}
static void RecordSleep(long long nanoseconds) { RecordedSleeps().push_back(nanoseconds); }
%}

%inline %{
/* Puts the recorder in place, with no sleep recorded. */
void SleepRecorderInstall() {
  RecordedSleeps().clear();
  API::Detail::SetSleeper(&RecordSleep);
}
/* The real sleep again. */
void SleepRecorderRemove() { API::Detail::SetSleeper(nullptr); }
int SleepCount() { return static_cast<int>(RecordedSleeps().size()); }
long long SleepAt(int index) { return RecordedSleeps().at(static_cast<std::size_t>(index)); }
%}

%inline %{
/* Connections close without the close's time bounds (see the seam in
 * rpc/Client.h): the emulated servers answer every request, and a loaded
 * machine must not turn a slow answer into a lost frame. Returns the
 * setting before. */
bool UnboundedCloseSet(bool unbounded) { return Quandrel::RPC::Detail::SetUnboundedClose(unbounded); }
%}

/* The log records the library makes at WARNING and above, kept in place of
 * the sink (the module installs none); the tunnel's and the dump's threads
 * log too, hence the lock. Each installation is a generation of its own:
 * the records are cleared before the new sink replaces the old one, and the
 * old one, until it is replaced, records nothing. The lock is never held
 * while the sink is replaced: a replacement waits for the running calls of
 * the sink it replaces, which take the lock. */
%{
#include <cstdint>
#include <mutex>
#include "rpc/Logging.h"

static std::mutex& LogLock() {
  static std::mutex lock;
  return lock;
}
static std::vector<std::string>& LoggedRecords() {
  static std::vector<std::string> records;
  return records;
}
static std::uint64_t& LogGeneration() {
  static std::uint64_t generation = 0;
  return generation;
}
%}

%inline %{
void LogRecorderInstall() {
  std::uint64_t generation = 0;
  {
    std::lock_guard<std::mutex> guard(LogLock());
    LoggedRecords().clear();
    generation = ++LogGeneration();
  }
  Quandrel::Logging::Logger::Instance().setFlushFunction([generation](const Quandrel::Logging::LogRecord& record) {
    std::lock_guard<std::mutex> held(LogLock());
    if (generation != LogGeneration()) return;
    LoggedRecords().push_back(std::string(Quandrel::Logging::ToString(record.first)) + " " + record.second);
  });
}
void LogRecorderRemove() { Quandrel::Logging::Logger::Instance().setFlushFunction(nullptr); }
/* "<LEVEL> <text>" of each record so far, in order, one a line. */
std::string LogRecords() {
  std::lock_guard<std::mutex> guard(LogLock());
  std::string out;
  for (const std::string& record : LoggedRecords()) out += record + "\n";
  return out;
}
%}

/* The tunnel's accept seam: the next accepts of every started tunnel wait
 * until TunnelAcceptRelease, then fail as `kind` says: "fail" (the system
 * refuses the accept: too many open files), "throw" (a standard exception,
 * "injected"), "other" (an exception of no standard class). */
%{
#include <cerrno>
#include <condition_variable>
#include "api/tunnel/TunnelAcceptHook.h"

namespace {
struct AcceptGate {
  std::mutex lock;
  std::condition_variable opened;
  bool open = false;
  std::string kind;
};
AcceptGate& TheAcceptGate() {
  static AcceptGate* gate = new AcceptGate();
  return *gate;
}
void GatedAccept(int& error) {
  AcceptGate& gate = TheAcceptGate();
  std::string kind;
  {
    std::unique_lock<std::mutex> held(gate.lock);
    gate.opened.wait(held, [&] { return gate.open; });
    kind = gate.kind;
  }
  if (kind == "fail") error = EMFILE;
  if (kind == "throw") throw std::runtime_error("injected");
  if (kind == "other") throw 42;
}
}  // namespace
%}

%inline %{
void TunnelAcceptHookInstall(const std::string& kind) {
  AcceptGate& gate = TheAcceptGate();
  {
    std::lock_guard<std::mutex> held(gate.lock);
    gate.open = false;
    gate.kind = kind;
  }
  API::Detail::SetTunnelAcceptHook(&GatedAccept);
}
void TunnelAcceptRelease() {
  AcceptGate& gate = TheAcceptGate();
  {
    std::lock_guard<std::mutex> held(gate.lock);
    gate.open = true;
  }
  gate.opened.notify_all();
}
/* Opens the gate (an accept waiting there goes on as installed) and takes
 * the hook out. */
void TunnelAcceptHookRemove() {
  TunnelAcceptRelease();
  API::Detail::SetTunnelAcceptHook(nullptr);
}
%}
