#pragma once
// One transmit stream of a port: its frames, how many frames it sends, the
// gap between two of them and the wait before the first.
//
// Mirrors the server-side stream "Stream.Create" made under the port. The
// port owns the stream (its stream family: TxStreamAdd, TxStreamGet,
// TxStreamRemove); the stream owns its frames and, once made, its modifiers
// and results; everything it hands out is borrowed. Finalize releases the
// children first (each frame sends "Frame.Destroy"), then sends
// "Stream.Destroy" without waiting; after that every operation raises
// std::runtime_error "Stream: the stream has been removed.".
//
// The three configured values are kept here: they start at 100 frames,
// 10,000,000 ns and 0 ns without any request, change only after the server
// accepted a new value and are never read back. Whether the stream runs is
// the server's alone.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <vector>

#include "api/core/AbstractObject.h"
#include "api/core/GroupSchedulableObject.h"
#include "api/core/IntegerTypes.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/stream/AbstractStream.h"
#include "rpc/ClientObject.h"

namespace API {

class Frame;
class LoadweaverPort;
class AbstractModifier;
class StreamGrowingSizeModifier;
class StreamRandomSizeModifier;
class MultipleBurstModifier;
class NormalDistributionTimingModifier;
class StreamRuntimeStatus;

class Stream : public AbstractStream,
               public AbstractObject,
               public GroupSchedulableObject,
               public Quandrel::RPC::ClientObject<Stream>,
               public proxy::Proxiable<Stream> {
public:
    // Sends "Stream.Create" with the port's identifier and nothing else; a
    // server error leaves no stream behind.
    explicit Stream(LoadweaverPort& port);
    ~Stream() override;

    // The configured values: stored, answered without a request; a setter
    // sends the value unchecked and stores it once the server accepted it.
    int64 NumberOfFramesGet() const override;
    void NumberOfFramesSet(int64 count) override;
    int64 InterFrameGapGet() const override;
    void InterFrameGapSet(int64 nanoseconds) override;
    int64 InitialTimeToWaitGet() const override;
    void InitialTimeToWaitSet(int64 nanoseconds) override;

    // "Stream.ClearCounters", then, once the server cleared the counters,
    // the local snapshot and history where they exist.
    void ResultClear() override;
    // Made on the first call (the constructor reads the result once), kept
    // as a child and returned again without a request; a failing first read
    // keeps nothing, so the next call tries again.
    StreamResultSnapshot* ResultGet() override;
    StreamResultHistory* ResultHistoryGet() override;
    // Whether the stream transmits; made and kept as the results are.
    StreamRuntimeStatus* StatusGet();

    // Registers the description attributes "NumberOfFrames",
    // "InterPacketGap" and "InitialTimeToWait" (the durations in their text
    // form); sends nothing.
    bool Initialize() override;
    // Releases the children, then sends "Stream.Destroy" unawaited.
    bool Finalize() override;

    LoadweaverPort* PortGet();
    const LoadweaverPort* PortGet() const;

    // "Stream.Start", "Stream.Stop"; nothing local changes.
    void Start();
    void Stop();

    // A new frame (its constructor sends "Frame.Create"), listed last. A
    // frame whose construction fails leaves the list as it was.
    Frame* FrameAdd();
    // A copy of the frames, in the order they were added.
    std::vector<Frame*> FrameGet() const;
    // Releases the frame that is this very object (it sends "Frame.Destroy"
    // unawaited); one the stream does not hold is ignored.
    void FrameDestroy(Frame& frame);

    // ---- Modifiers ----
    // One size modifier and one timing modifier, each of either kind. An add
    // constructs the new modifier (a size modifier checks its sizes and
    // configures every frame the stream has now; a timing modifier sends its
    // setting), initialises it and puts it in the slot, and only then
    // releases the previous one; a failure keeps the previous one. Nothing is
    // sent when a modifier goes: the frames and the server keep what it set.
    StreamGrowingSizeModifier* GrowingSizeModifierAdd();
    StreamRandomSizeModifier* RandomSizeModifierAdd();
    // The size modifier, or null.
    AbstractModifier* ModifierFrameGet();
    void ModifierFrameDestroy();
    MultipleBurstModifier* MultipleBurstModifierAdd();
    NormalDistributionTimingModifier* NormalDistributionTimingModifierAdd();
    // The timing modifier; std::runtime_error
    // "API::ChildObject<API::AbstractModifier>*: value not set." without one.
    AbstractModifier* ModifierTimingGet();
    void ModifierTimingDestroy();

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
