#pragma once
// A recording of all traffic of one port-creation interface, made on the
// server and streamed into a local file.
//
// Mirrors the server-side dump known by the identifier "PacketDump.Create"
// returned. The interface it was created on owns it; tearing it down stops
// a running download, then sends "PacketDump.Destroy" without waiting for
// the reply. Kept here: the filter and snapshot length as the server last
// reported or accepted them, the local file's name and size.
//
// Start opens the local file and runs one download thread, which asks for
// the dump part by part ("PacketDump.DownloadPart", at most 1 MiB each, from
// the number of bytes written) and appends each part to the file, pausing
// 1 s after an empty part (Stop cuts the pause short). The first failure
// (a request, a write) ends the thread with a WARNING; "Status" then reads
// "Failed" and Stop raises that error once everything is cleaned up. Stop
// sends "PacketDump.Stop" (its reply unused), joins the thread and closes
// the file; what the server has not handed out by then is not fetched. A
// part asked for before Stop is still written when it comes before the
// stop's reply, or within 4 s should the server answer nothing; otherwise it
// is abandoned rather than waited for (the thread's WARNING reports it; no
// failure: Stop raises nothing for it).
//
// Threads: the thread that runs API calls, besides the download thread,
// which uses only the messaging client, the identifier and the download's
// own record (the file and its atomic counters) until Stop joins it.
#include <memory>
#include <string>

#include "api/core/AbstractObject.h"
#include "rpc/ClientObject.h"
#include "api/detail/Proxy.h"

namespace API {

class LoadweaverInterface;
class LoadweaverServer;

class PacketDump : public AbstractObject,
                   public Quandrel::RPC::ClientObject<PacketDump>,
                   public proxy::Proxiable<PacketDump> {
public:
    // API::UnsupportedFeature "PacketDump" when the server does not list
    // "PacketDump.Create" (nothing is sent then); otherwise creates the dump
    // and reads its filter and snapshot length. Should a read fail, the new
    // server object is destroyed (unawaited) before the error propagates.
    explicit PacketDump(LoadweaverInterface& interface);
    ~PacketDump() override;

    // Registers "File", "Filter", "Size", "SnapshotLength", "Status".
    bool Initialize() override;
    // Stops a running download as Stop does, then sends
    // "PacketDump.Destroy"; raises nothing.
    bool Finalize() override;

    std::string FilterGet() const;
    // Kept once the server accepted it.
    void FilterSet(const std::string& filter);
    int SnapshotLengthGet() const;
    void SnapshotLengthSet(int length);
    // The path of the last successful Start; empty before.
    std::string FileNameGet() const;
    // Bytes written to the local file by the running download, or by the
    // last one.
    long long FileSizeGet() const;
    LoadweaverServer* ServerGet();
    LoadweaverInterface* GetLoadweaverInterface();

    // Nothing while running. Otherwise opens (creates or truncates) `path`
    // (a NUL in it: std::invalid_argument; a file that cannot be opened:
    // PrivateExceptions::InvalidArgumentException "Could not open ..."; then
    // nothing is sent), sends "PacketDump.Start" and starts the download.
    void Start(const std::string& path);
    // Nothing when not running; otherwise the teardown above, after which
    // the error that ended the download, if one did, is raised.
    void Stop();

private:
    class Download;

    std::string StatusText() const;

    LoadweaverInterface& fInterface;
    std::string fFilter;
    int fSnapshotLength = 0;
    std::string fFileName;
    mutable long long fFileSize = 0;
    std::unique_ptr<Download> fDownload;
};

}  // namespace API
