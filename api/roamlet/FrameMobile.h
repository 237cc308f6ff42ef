#pragma once
// The frame of a Roamlet's stream: the UDP payload the agent sends in every
// datagram (the headers come from the stream), its time-stamp tag and its
// transmit results (the port frames' result classes). It mirrors the
// relay's "Frame" object made under the stream ("Frame.Create").
//
// The payload is kept here: 60 zero bytes until the first PayloadSet (not
// pushed at creation). PayloadSet stores the new bytes before it sends them,
// so a refused payload stays stored. There is no sequence-number tag.
//
// Made and owned by its stream; Finalize sends "Frame.Destroy" without
// waiting, and deleting the frame then releases its history, snapshot and
// tag.
//
// Threads: the thread that runs API calls.
#include <string>

#include "api/core/AbstractObject.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class FrameResultHistory;
class FrameResultSnapshot;
class FrameTagTx;
class StreamMobile;

class FrameMobile : public AbstractObject,
                    public Quandrel::RPC::ClientObject<FrameMobile>,
                    public proxy::Proxiable<FrameMobile> {
public:
    // Sends "Frame.Create" with the stream's identifier and nothing else.
    explicit FrameMobile(StreamMobile& stream);
    ~FrameMobile() override;

    // Registers "Payload".
    bool Initialize() override;
    bool Finalize() override;

    // Text as "0x01 0x02", "0102" or "01 02"; std::invalid_argument for an
    // odd number of digits, std::out_of_range for another character, before
    // anything changes.
    void PayloadSet(const std::string& bytes);
    // Two lower-case digits per byte; sends nothing.
    std::string PayloadGet() const;

    // Made on the first call (which sends "Frame.EnableTag", disabled).
    FrameTagTx* FrameTagTimeGet();
    StreamMobile* StreamGet();

    FrameResultSnapshot* ResultGet();
    FrameResultHistory* ResultHistoryGet();
    // "Frame.ClearCounters", then the history and the snapshot that exist.
    void ResultClear();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
