#pragma once
// What a frame capture holds: the capture's status counters (packets,
// bytes, CRC errors, duration, state) as the last single refresh read them
// ("Capture.GetStatus"), and the frames downloaded so far
// ("Capture.GetFrames", batched as "Capture.GetFrames/Batch"), which it
// owns as CapturedFrame children in download order.
//
// A single refresh reads the status, downloads the frames the server counts
// beyond those held (at most 1000 per request, each request starting at the
// number held), then reads the status again and keeps that map. A reply
// without records ends the download of that refresh. A batched refresh asks
// for 1000 frames per snapshot from the number held and leaves the counters
// alone. Frames only grow until Clear (the capture's Start clears as well)
// or teardown; getters send nothing.
//
// Saves write the frames held as a pcap file; a path that cannot be
// written, a failed write or close raise, and the last file name then keeps
// its previous value.
//
// The capture makes it on its first ResultGet (with its first refresh; a
// failing one leaves none) and keeps it; the snapshot takes itself out of
// the capture's description. Finalize sends "Capture.Clear" and frees the
// frames; a failed clear is raised after everything was freed.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>
#include <vector>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "communication/CaptureTypes.h"

namespace API {

class CaptureRawPacket;
class CapturedFrame;

class CaptureResultSnapshot
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<CaptureResultSnapshot, Quandrel::Communication::Capture::GetFrames>,
      public proxy::Proxiable<CaptureResultSnapshot> {
public:
    using Refreshing = RefreshableResultImpl<CaptureResultSnapshot, Quandrel::Communication::Capture::GetFrames>;

    explicit CaptureResultSnapshot(CaptureRawPacket& capture);
    ~CaptureResultSnapshot() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    // Counters of the last single refresh; CounterUnavailable when its map
    // lacked them (and after Clear).
    long long PacketCountGet() const;
    long long ByteCountGet() const;
    long long ErrorCountGet() const;
    // Nanoseconds.
    long long CaptureDurationGet() const;
    // "unknown", "unavailable", "inactive", "active", or "invalid".
    std::string StateNameGet() const;

    std::vector<CapturedFrame*> FramesGet();
    // PrivateExceptions::OutOfRange at or past the number of frames held.
    CapturedFrame* FramesGetByIndex(unsigned int index);
    // The server's time of the last frame download, nanoseconds.
    long long RefreshTimestampGet() const;
    const std::string& PcapLastFileNameGet() const;

    // Frees the frames, sends "Capture.Clear", then forgets the counters.
    void Clear();
    // Microsecond and nanosecond time stamps.
    void PcapSave(std::string path);
    void PcapNanoSave(std::string path);

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    friend class RefreshableResultImpl<CaptureResultSnapshot, Quandrel::Communication::Capture::GetFrames>;
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
