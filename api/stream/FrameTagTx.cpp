#include "api/stream/FrameTagTx.h"

#include <stdexcept>
#include <utility>

#include "api/detail/SendTo.h"
#include "api/roamlet/FrameMobile.h"
#include "api/stream/Frame.h"
#include "api/stream/FrameTagWire.h"
#include "communication/FrameTypes.h"

namespace API {

namespace FrameCmd = Quandrel::Communication::Frame;

// How the tag reaches its frame's server object, and the one tag setting
// kept on the client.
class FrameTagTx::Impl {
public:
    explicit Impl(FrameTagType t) : type(t) {}
    virtual ~Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    virtual const Quandrel::RPC::Client& getClient() const = 0;
    virtual const Quandrel::RPC::RemoteId& getRemoteId() const = 0;

    // A tag command: the frame's identifier, the tag type, then `arguments`.
    // A type outside the enumeration is refused before anything is sent.
    template <class Cmd, class... A>
    typename Cmd::result_type send(A&&... arguments) const {
        const packet::TagType wireType = Detail::ToPacketTagType(type);
        return Detail::SendTo<Cmd>(*this, wireType, std::forward<A>(arguments)...);
    }

    const FrameTagType type;
    bool enabled = false;
};

// A frame's server object, whichever server it lives on: a port's frame on
// the traffic server, a Roamlet's frame on the relay.
class FrameTagTx::DefaultImpl : public FrameTagTx::Impl {
public:
    DefaultImpl(const Quandrel::RPC::AbstractClientObject& f, FrameTagType t) : Impl(t), frame(f) {}

    const Quandrel::RPC::Client& getClient() const override { return frame.getClient(); }
    const Quandrel::RPC::RemoteId& getRemoteId() const override { return frame.getRemoteId(); }

    const Quandrel::RPC::AbstractClientObject& frame;
};

FrameTagTx::FrameTagTx(Frame& frame, FrameTagType type)
    : FrameTag(frame, "FrameTagTx", type),
      fImpl(new DefaultImpl(static_cast<Quandrel::RPC::ClientObject<Frame>&>(frame), type)) {}

FrameTagTx::FrameTagTx(FrameMobile& frame, FrameTagType type)
    : FrameTag(frame, "FrameTagTx", type),
      fImpl(new DefaultImpl(static_cast<Quandrel::RPC::ClientObject<FrameMobile>&>(frame), type)) {}

FrameTagTx::~FrameTagTx() = default;

bool FrameTagTx::Initialize() {
    Enable(IsEnabled());
    RegisterAttribute("Enabled", &FrameTagTx::IsEnabled);
    return FrameTag::Initialize();
}

bool FrameTagTx::Finalize() {
    fImpl.reset();
    return FrameTag::Finalize();
}

FrameTagTx::Impl& FrameTagTx::Strategy() const {
    if (!fImpl) throw std::runtime_error("FrameTagTx: the tag has been removed.");
    return *fImpl;
}

void FrameTagTx::Enable(bool enable) {
    Impl& impl = Strategy();
    impl.send<FrameCmd::EnableTag>(enable);
    impl.enabled = enable;
}

bool FrameTagTx::IsEnabled() const { return Strategy().enabled; }

FrameTag::frame_position_type FrameTagTx::PositionGet() {
    return Detail::PositionFromWire(Strategy().send<FrameCmd::GetTagPosition>());
}

void FrameTagTx::PositionSet(frame_position_type position) {
    Strategy().send<FrameCmd::SetTagPosition>(Detail::PositionToWire(position));
}

void FrameTagTx::PositionAutomaticSet() { Strategy().send<FrameCmd::SetAutomaticTagPosition>(); }

packet::TagFormat FrameTagTx::GetFormat() { return Strategy().send<FrameCmd::GetTagFormat>(); }

packet::TagMetrics FrameTagTx::GetMetrics() { return Strategy().send<FrameCmd::GetTagMetrics>(); }

}  // namespace API
