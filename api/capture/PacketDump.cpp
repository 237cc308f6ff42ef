#include "api/capture/PacketDump.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "api/core/DataSize.h"
#include "api/detail/LocalFile.h"
#include "api/detail/OptionalCommand.h"
#include "api/server/LoadweaverInterface.h"
#include "api/server/PhysicalInterface.h"
#include "communication/PacketDumpTypes.h"
#include "rpc/Logging.h"

namespace API {

namespace Dump = Quandrel::Communication::PacketDump;

namespace {

// The most bytes one "PacketDump.DownloadPart" asks for.
constexpr int kPartSize = 1048576;
// The pause after an empty part.
constexpr std::chrono::seconds kIdlePause(1);

std::string ReasonOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

// One download, from Start to Stop. The thread owns the file between its
// start and the join; the Python thread reads only the atomics until then,
// and the error after the join.
class PacketDump::Download {
public:
    Download(PacketDump& owner, const std::string& path) : fOwner(owner), fPath(path), fFile(path) {}
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;
    // A download whose thread never ran (its start was refused) closes its
    // file and sends nothing.
    ~Download() {
        if (fThread.joinable()) Stop();
    }

    void Launch() { fThread = std::thread([this] { Run(); }); }

    // "PacketDump.Stop" (unawaited, once), the join, the close; the error
    // that ended the download, or that the close met, if any.
    std::exception_ptr Stop() noexcept {
        bool wasRequested;
        {
            std::lock_guard<std::mutex> lock(fPauseMutex);
            wasRequested = fStopRequested.exchange(true);
        }
        fPause.notify_all();
        if (!wasRequested) fOwner.getClient().send_no_return<Dump::Stop>(fOwner.getRemoteId());
        if (fThread.joinable()) fThread.join();
        try {
            fFile.Close();
        } catch (...) {
            if (!fError) fError = std::current_exception();
        }
        return fError;
    }

    long long BytesWritten() const noexcept { return fBytesWritten.load(); }
    bool Failed() const noexcept { return fFailed.load(); }

private:
    void Run() noexcept {
        try {
            while (!fStopRequested.load()) {
                const std::string part = fOwner.getClient().send<Dump::DownloadPart>(
                    fOwner.getRemoteId(), fBytesWritten.load(), kPartSize);
                fFile.Write(part.data(), part.size());
                fBytesWritten.fetch_add(static_cast<long long>(part.size()));
                if (part.empty()) {
                    fFile.Flush();
                    std::unique_lock<std::mutex> lock(fPauseMutex);
                    fPause.wait_for(lock, kIdlePause, [this] { return fStopRequested.load(); });
                }
            }
        } catch (...) {
            fError = std::current_exception();
            try {
                QLOG(Quandrel::Logging::WARNING) << "PacketDump " << fOwner.getRemoteId() << ": downloading into "
                                                 << fPath << " stopped. Reason: " << ReasonOf(fError);
            } catch (...) {
            }
            // After the WARNING: whoever reads "Failed" finds it logged.
            fFailed.store(true);
        }
    }

    PacketDump& fOwner;
    const std::string fPath;
    Detail::LocalFileWriter fFile;
    std::atomic<long long> fBytesWritten{0};
    std::atomic<bool> fStopRequested{false};
    std::atomic<bool> fFailed{false};
    std::mutex fPauseMutex;
    std::condition_variable fPause;
    // Set by the thread before it ends; read after the join.
    std::exception_ptr fError;
    // Last: it is started when everything above exists.
    std::thread fThread;
};

PacketDump::PacketDump(LoadweaverInterface& interface)
    : AbstractObject(interface, "PacketDump"),
      Quandrel::RPC::ClientObject<PacketDump>(
          interface.getClient(),
          Detail::SendOrRaise<Dump::Create>(interface.getClient(), "PacketDump", interface.getRemoteId())),
      fInterface(interface) {
    try {
        fFilter = getClient().send<Dump::GetFilter>(getRemoteId());
        fSnapshotLength = getClient().send<Dump::GetSnapshotLength>(getRemoteId());
    } catch (...) {
        // Nothing would mirror the server object just created.
        getClient().send_no_return<Dump::Destroy>(getRemoteId());
        throw;
    }
}

PacketDump::~PacketDump() = default;

bool PacketDump::Initialize() {
    RegisterAttribute("SnapshotLength", &PacketDump::SnapshotLengthGet);
    RegisterAttribute("Filter", &PacketDump::FilterGet);
    RegisterAttribute("Status", &PacketDump::StatusText);
    RegisterAttribute("Size", [this] { return DataSize(FileSizeGet()); });
    RegisterAttribute("File", &PacketDump::FileNameGet);
    return AbstractObject::Initialize();
}

bool PacketDump::Finalize() {
    try {
        Stop();
    } catch (...) {
        // Reported by the download's WARNING already.
    }
    getClient().send_no_return<Dump::Destroy>(getRemoteId());
    return AbstractObject::Finalize();
}

std::string PacketDump::FilterGet() const { return fFilter; }

void PacketDump::FilterSet(const std::string& filter) {
    getClient().send<Dump::SetFilter>(getRemoteId(), filter);
    fFilter = filter;
}

int PacketDump::SnapshotLengthGet() const { return fSnapshotLength; }

void PacketDump::SnapshotLengthSet(int length) {
    getClient().send<Dump::SetSnapshotLength>(getRemoteId(), length);
    fSnapshotLength = length;
}

std::string PacketDump::FileNameGet() const { return fFileName; }

long long PacketDump::FileSizeGet() const {
    if (fDownload) fFileSize = fDownload->BytesWritten();
    return fFileSize;
}

LoadweaverServer* PacketDump::ServerGet() { return fInterface.GetPhysicalInterface()->GetLoadweaverServer(); }

LoadweaverInterface* PacketDump::GetLoadweaverInterface() { return &fInterface; }

std::string PacketDump::StatusText() const {
    if (!fDownload) return "Inactive";
    return fDownload->Failed() ? "Failed" : "Active";
}

void PacketDump::Start(const std::string& path) {
    if (fDownload) return;
    auto download = std::make_unique<Download>(*this, path);
    getClient().send<Dump::Start>(getRemoteId());
    download->Launch();
    fDownload = std::move(download);
    fFileName = path;
}

void PacketDump::Stop() {
    if (!fDownload) return;
    const std::exception_ptr error = fDownload->Stop();
    fFileSize = fDownload->BytesWritten();
    fDownload.reset();
    if (error) std::rethrow_exception(error);
}

}  // namespace API
