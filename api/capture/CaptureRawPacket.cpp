/*
 * Binds the port's raw frame capture to the shared receive-analyser core through CaptureRecord.
 * The record names the Capture commands and states that a filter clears nothing and that a clear
 * runs its local part first. The constructor creates the server object through the core before
 * anything else, Initialize registers the filter attribute, and Finalize runs the core's teardown
 * before the base's. Start and Stop each send one command, and Start first clears the result
 * snapshot if one has been made.
 */
#include "api/capture/CaptureRawPacket.h"

#include "api/capture/CaptureResultSnapshot.h"
#include "api/detail/ChildList.h"
#include "api/detail/ChildObject.h"
#include "api/detail/ReceiveAnalyser.h"
#include "api/port/LoadweaverPort.h"
#include "communication/CaptureTypes.h"

namespace API {

namespace {

namespace CaptureCommands = Quandrel::Communication::Capture;

// The record ReceiveAnalyser reads for this capture: the commands it sends, and when results are
// cleared.
struct CaptureRecord {
    using Create = CaptureCommands::Add;
    using Destroy = CaptureCommands::Destroy;
    using SetFilter = CaptureCommands::SetFilter;
    using Clear = CaptureCommands::Clear;
    // A filter changes what is captured from now on; the frames held stay.
    static constexpr bool kFilterSetClears = false;
    // A clear drops the local results before "Capture.Clear" is sent, so a refused command finds
    // them already gone.
    static constexpr Detail::ResultClearOrder kClearOrder = Detail::ResultClearOrder::LocalFirst;
    // The core tears down the results before it sends the destroy command.
    static constexpr bool kResultsGoBeforeDestroy = true;
};

using CaptureAnalyser = Detail::ReceiveAnalyser<CaptureRecord>;

}  // namespace

class CaptureRawPacket::Impl {
public:
    // The text of the std::runtime_error raised by any operation once the capture has been
    // removed.
    static constexpr const char* kFinalized = "CaptureRawPacket: the capture has been removed.";

    // The core sends as this capture's own client object, using the remote identifier the
    // constructor got.
    explicit Impl(const CaptureRawPacket& self) : analyser(self) {}

    CaptureAnalyser analyser;
    // Stays unset until ResultGet makes the snapshot; Start looks at it.
    ChildObject<CaptureResultSnapshot> resultSnapshot;
};

// The create is sent while the bases are built: CaptureAnalyser::Create(port) yields the remote
// identifier the client object keeps. fImpl is built last, so the core can be bound to *this.
CaptureRawPacket::CaptureRawPacket(LoadweaverPort& port)
    : Capture(port, "CaptureRawPacket"),
      Quandrel::RPC::ClientObject<CaptureRawPacket>(port.getClient(), CaptureAnalyser::Create(port)),
      fImpl(*this) {}

CaptureRawPacket::~CaptureRawPacket() = default;

bool CaptureRawPacket::Initialize() {
    RegisterAttribute("Filter", &CaptureRawPacket::FilterGet);
    // "Filter" is registered before the base's Initialize runs.
    return Capture::Initialize();
}

bool CaptureRawPacket::Finalize() {
    // The core's teardown gets fImpl, since it holds the snapshot to release before the destroy
    // command.
    CaptureAnalyser::Finalize(*this, fImpl);
    return Capture::Finalize();
}

void CaptureRawPacket::FilterSet(const std::string& filter) {
    // No local results to drop; since the record says a filter clears nothing, no clear follows
    // either way.
    fImpl->analyser.FilterSet(filter, Detail::NoLocalResults{});
}

std::string CaptureRawPacket::FilterGet() const { return fImpl->analyser.Filter(); }

// Derived from the remote identifier, with no request: an identifier that reads "5" gives
// "Capture_5.out".
std::string CaptureRawPacket::FileNameRemoteGet() { return "Capture_" + getRemoteId().toString() + ".out"; }

void CaptureRawPacket::Start() {
    Impl& impl = fImpl.Get();
    // Cleared first: a clear after the start would wipe what arrived in
    // between. A failed clear raises before the start is sent.
    if (impl.resultSnapshot.IsSet()) impl.resultSnapshot.Get()->Clear();
    impl.analyser.send<CaptureCommands::Start>();
}

// A single command; no state about running is kept here.
void CaptureRawPacket::Stop() { fImpl->analyser.send<CaptureCommands::Stop>(); }

// ResultGet produces the snapshot held in `resultSnapshot`.
LW_ANALYSER_RESULT_ONCE(CaptureRawPacket, CaptureResultSnapshot, ResultGet, resultSnapshot)

}  // namespace API
