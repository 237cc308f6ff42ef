#pragma once
// A port's frame capture.
//
// Mirrors the server-side capture "Capture.Add" made under the port. The
// port owns it (RxCaptureBasicAdd, RxCaptureBasicGet, RxCaptureBasicRemove);
// a new capture has the empty filter (two requests: add, filter) and records
// nothing until started. Kept here: the filter the server last accepted (a
// new filter clears nothing) and the result snapshot, made on first use.
// Whether the capture runs is the server's business only.
//
// Start sends "Capture.Clear" before "Capture.Start" once the snapshot
// exists, so that no frame captured after the start is wiped: a start that
// follows a failed clear is not sent.
//
// Finalize releases the snapshot, then sends "Capture.Destroy" without
// waiting; after that every operation raises std::runtime_error
// "CaptureRawPacket: the capture has been removed.".
//
// Threads: the thread that runs API calls; each command blocks it.
#include <string>

#include "api/capture/Capture.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverPort;

class CaptureRawPacket : public Capture,
                         public Quandrel::RPC::ClientObject<CaptureRawPacket>,
                         public proxy::Proxiable<CaptureRawPacket> {
public:
    // Sends "Capture.Add" with the port's identifier.
    explicit CaptureRawPacket(LoadweaverPort& port);
    ~CaptureRawPacket() override;

    // Registers "Filter", then sets the empty filter; a failure makes the
    // port discard the capture, which sends its destroy command.
    bool Initialize() override;
    bool Finalize() override;

    // "Capture.SetFilter"; the text is kept once accepted.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

    // "Capture_<identifier>.out".
    std::string FileNameRemoteGet() override;
    void Start() override;
    void Stop() override;
    CaptureResultSnapshot* ResultGet() override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
