#pragma once
// The transmit stream of a Roamlet: its agent sends a number of UDP
// datagrams, one every inter-frame gap after an initial wait, from a source
// port to a destination address and port, with a type-of-service byte; the
// payload is its one frame's (FrameMobile). It mirrors the relay's "Stream"
// object made under the Roamlet ("Stream.Create") and reads its results
// with the port streams' result classes.
//
// No start or stop: the Roamlet runs its scenario as a whole. Nothing is
// pushed at creation, so the local values start as below whatever the
// relay holds. The three stream values and the type of service are
// answered locally; the two ports (while 0) and the address (while empty)
// are asked of the relay and kept; a set keeps what the relay accepted.
// Ports below 1 raise Quandrel::Communication::InvalidConfig (untranslated)
// before anything is sent.
//
// Every refresh that reaches the stream (its own, an ancestor's, a
// description) reads the counters into its snapshot, made if absent and
// otherwise refreshed in place, so a snapshot handle stays valid.
//
// Made and owned by its Roamlet; Finalize releases the history, the
// snapshot and the frames (each sends "Frame.Destroy"), then sends
// "Stream.Destroy"; neither is awaited.
//
// Threads: the thread that runs API calls.
#include <cstdint>
#include <string>
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/GroupSchedulableObject.h"
#include "api/core/IntegerTypes.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/stream/AbstractStream.h"
#include "rpc/ClientObject.h"

namespace API {

class FrameMobile;
class Roamlet;

class StreamMobile : public AbstractStream,
                     public AbstractObject,
                     public GroupSchedulableObject,
                     public Quandrel::RPC::ClientObject<StreamMobile>,
                     public proxy::Proxiable<StreamMobile> {
public:
    // Sends "Stream.Create" with the Roamlet's identifier and nothing else.
    explicit StreamMobile(Roamlet& roamlet);
    ~StreamMobile() override;

    // 100 frames, 10 ms, no wait until set.
    int64 NumberOfFramesGet() const override;
    void NumberOfFramesSet(int64 count) override;
    int64 InterFrameGapGet() const override;
    void InterFrameGapSet(int64 nanoseconds) override;
    int64 InitialTimeToWaitGet() const override;
    void InitialTimeToWaitSet(int64 nanoseconds) override;

    // "Stream.ClearCounters", then the snapshot and the history that exist.
    void ResultClear() override;
    StreamResultSnapshot* ResultGet() override;
    StreamResultHistory* ResultHistoryGet() override;

    // Registers "Source Port", "Destination Address", "Destination Port",
    // "NumberOfFrames", "InterPacketGap" and "InitialTimeToWait".
    bool Initialize() override;
    bool Finalize() override;

    // A new frame; the relay refuses a second one (OnlyOneFrameAllowed),
    // which leaves the list as it was.
    FrameMobile* FrameAdd();
    std::vector<FrameMobile*> FrameGet();
    // Releases this very frame; one the stream does not hold is ignored.
    void FrameDestroy(FrameMobile& frame);

    void SourcePortSet(int32_t port);
    int SourcePortGet() const;
    void DestinationAddressSet(const std::string& address);
    std::string DestinationAddressGet() const;
    void DestinationPortSet(int32_t port);
    int DestinationPortGet() const;
    // Unchecked here.
    void TypeOfServiceSet(int32_t typeOfService);
    int TypeOfServiceGet() const;

protected:
    void RefreshImpl() override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
