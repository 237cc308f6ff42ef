/*
 * Keeps every stream value in one private record and sends each change to the relay's stream
 * object before keeping it. The three timing values and the type of service live only in the
 * record. The two ports go through a two-row settings table that asks the relay while the held
 * value is 0, and the address is fetched on first read while it is empty. Frames and result
 * objects are children adopted into the same record, and Finalize releases them before the
 * stream's own destroy goes out.
 */
#include "api/roamlet/StreamMobile.h"

#include "api/core/Duration.h"
#include "api/detail/ChildFamily.h"
#include "api/detail/ChildList.h"
#include "api/detail/CreatedId.h"
#include "api/detail/RemoteSetting.h"
#include "api/detail/SendTo.h"
#include "api/results/StreamResultHistory.h"
#include "api/results/StreamResultSnapshot.h"
#include "api/roamlet/FrameMobile.h"
#include "api/roamlet/Roamlet.h"
#include "communication/StreamTypes.h"

namespace API {

namespace StreamCmd = Quandrel::Communication::Stream;

namespace {

using Detail::Caching;
using Detail::SettingCheck;

// The ports are asked of the relay while 0 is kept (the address, a text,
// while it is empty: kept apart).
enum Setting { kSourcePort, kDestinationPort };

// The rows are indexed by the Setting enumeration, so their order must follow it. The source port
// pairs with the relay's local-port commands and the destination port with its remote-port
// commands. Both start at 0, which stands for not yet known.
const Detail::RemoteSettingRow kSettings[] = {
    {Caching::OnceNonZero, SettingCheck::None, &Detail::ReadSetting<StreamCmd::GetLocalPort>,
     &Detail::WriteSetting<StreamCmd::SetLocalPort>, 0},
    {Caching::OnceNonZero, SettingCheck::None, &Detail::ReadSetting<StreamCmd::GetRemotePort>,
     &Detail::WriteSetting<StreamCmd::SetRemotePort>, 0},
};

}  // namespace

// Teardown (PrivateRecord.h), bottom-up: the history, the snapshot, then the
// frames first to last, each sending its "Frame.Destroy" before the
// stream's "Stream.Destroy".
class StreamMobile::Impl {
public:
    static constexpr const char* kFinalized = "StreamMobile: the stream has been removed.";

    explicit Impl(StreamMobile& self) : stream(self) {}

    // Sends first and assigns only after SendTo has returned, so a send that raises leaves the
    // field untouched. For example, a refused NumberOfFramesSet(50) keeps the held 100, and
    // NumberOfFramesGet still answers 100.
    template <class Cmd, class Field, class Value>
    void set(Field& field, Value value) {
        Detail::SendTo<Cmd>(stream, value);
        field = value;
    }

    // A port goes out as the ranged value, which refuses one below 1 with
    // InvalidConfig before anything is sent.
    void SetPort(Setting setting, int port) {
        // The upper bound is the int maximum, so 70000, above any UDP port, passes here and
        // reaches the relay unchanged.
        const Quandrel::Communication::RangedValue<int, 1, 2147483647> checked(port);
        // Checked here already: no server connection to translate with.
        settings.Set(setting, stream, checked.get(), [] { return static_cast<LoadweaverServer*>(nullptr); });
    }

    StreamMobile& stream;
    long long numberOfFrames = 100;
    long long interFrameGap = 10000000;  // 10 ms
    long long initialTimeToWait = 0;
    std::string destinationAddress;
    Detail::RemoteSettings<2> settings{kSettings};
    int typeOfService = 0;
    ChildList<FrameMobile> frames;
    ChildObject<StreamResultSnapshot> resultSnapshot;
    ChildObject<StreamResultHistory> resultHistory;
};

// The ClientObject base takes the identifier returned by the create command, so the relay's stream
// exists before fImpl is built. If the create raises, the exception leaves before any record is
// made.
StreamMobile::StreamMobile(Roamlet& roamlet)
    : AbstractObject(roamlet, "StreamMobile"),
      GroupSchedulableObject(),
      Quandrel::RPC::ClientObject<StreamMobile>(roamlet.getClient(), Detail::CreateOn<StreamCmd::Create>(roamlet)),
      fImpl(*this) {}

StreamMobile::~StreamMobile() = default;

// The port and address getters are registered as they are, so reading a description may send relay
// requests while those values are still 0 or empty.
bool StreamMobile::Initialize() {
    RegisterAttribute("Source Port", &StreamMobile::SourcePortGet);
    RegisterAttribute("Destination Address", &StreamMobile::DestinationAddressGet);
    RegisterAttribute("Destination Port", &StreamMobile::DestinationPortGet);
    RegisterAttribute("NumberOfFrames", [this] { return NumberOfFramesGet(); });
    RegisterAttribute("InterPacketGap", [this] { return Duration(InterFrameGapGet()); });
    RegisterAttribute("InitialTimeToWait", [this] { return Duration(InitialTimeToWaitGet()); });
    return AbstractObject::Initialize();
}

// Release goes first, so the children's destroy commands reach the relay before this stream's.
bool StreamMobile::Finalize() {
    fImpl.Release();
    getClient().send_no_return<StreamCmd::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

int64 StreamMobile::NumberOfFramesGet() const { return fImpl->numberOfFrames; }
void StreamMobile::NumberOfFramesSet(int64 count) { fImpl->set<StreamCmd::SetNumberOfFrames>(fImpl->numberOfFrames, count); }
int64 StreamMobile::InterFrameGapGet() const { return fImpl->interFrameGap; }
void StreamMobile::InterFrameGapSet(int64 nanoseconds) {
    fImpl->set<StreamCmd::SetInterFrameGap>(fImpl->interFrameGap, nanoseconds);
}
int64 StreamMobile::InitialTimeToWaitGet() const { return fImpl->initialTimeToWait; }
void StreamMobile::InitialTimeToWaitSet(int64 nanoseconds) {
    fImpl->set<StreamCmd::SetInitialTimeToWait>(fImpl->initialTimeToWait, nanoseconds);
}

// The relay is cleared before the local results. A failing clear command therefore raises before
// either local object is touched, and both keep their last counters.
void StreamMobile::ResultClear() {
    Detail::SendTo<StreamCmd::ClearCounters>(fImpl->stream);
    if (fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot.Get()->Clear();
    if (fImpl->resultHistory.IsSet()) fImpl->resultHistory.Get()->Clear();
}

StreamResultSnapshot* StreamMobile::ResultGet() {
    if (!fImpl->resultSnapshot.IsSet()) fImpl->resultSnapshot = AdoptChild(new StreamResultSnapshot(*this));
    return fImpl->resultSnapshot.Get();
}

StreamResultHistory* StreamMobile::ResultHistoryGet() {
    if (!fImpl->resultHistory.IsSet()) fImpl->resultHistory = AdoptChild(new StreamResultHistory(*this));
    return fImpl->resultHistory.Get();
}

// Makes the snapshot when there is none; the refresh of the children that
// follows reads it (once more for a new one), so the held snapshot is
// refreshed in place and its handles stay valid.
void StreamMobile::RefreshImpl() { ResultGet(); }

FrameMobile* StreamMobile::FrameAdd() { return Detail::FamilyAdd(fImpl->frames, *this, Detail::NoPrecondition()); }
std::vector<FrameMobile*> StreamMobile::FrameGet() { return Detail::FamilyGet(fImpl->frames); }
void StreamMobile::FrameDestroy(FrameMobile& frame) { Detail::FamilyRemove(fImpl->frames, frame); }

void StreamMobile::SourcePortSet(int port) { fImpl->SetPort(kSourcePort, port); }
// This getter is const, yet it may send a request while the held port is 0; the stored value is
// narrowed to int.
int StreamMobile::SourcePortGet() const { return static_cast<int>(fImpl->settings.Get(kSourcePort, *this)); }
void StreamMobile::DestinationPortSet(int port) { fImpl->SetPort(kDestinationPort, port); }
int StreamMobile::DestinationPortGet() const {
    return static_cast<int>(fImpl->settings.Get(kDestinationPort, *this));
}

void StreamMobile::DestinationAddressSet(const std::string& address) {
    fImpl->set<StreamCmd::SetRemoteAddress>(fImpl->destinationAddress, address);
}

// fImpl.Get() gives the mutable record, so this const getter can keep the fetched address. An
// empty answer from the relay is not kept, so each later call asks again.
std::string StreamMobile::DestinationAddressGet() const {
    Impl& impl = fImpl.Get();
    if (impl.destinationAddress.empty())
        impl.destinationAddress = Detail::SendTo<StreamCmd::GetRemoteAddress>(impl.stream);
    return impl.destinationAddress;
}

void StreamMobile::TypeOfServiceSet(int typeOfService) {
    fImpl->set<StreamCmd::SetTypeOfService>(fImpl->typeOfService, typeOfService);
}
int StreamMobile::TypeOfServiceGet() const { return fImpl->typeOfService; }

}  // namespace API
