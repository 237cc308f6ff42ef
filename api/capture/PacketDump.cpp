#include "api/capture/PacketDump.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "api/core/DataSize.h"
#include "api/detail/CreatedId.h"
#include "api/detail/LocalFile.h"
#include "api/detail/OptionalCommand.h"
#include "api/server/LoadweaverInterface.h"
#include "api/server/PhysicalInterface.h"
#include "communication/PacketDumpTypes.h"
#include "rpc/Abandoner.h"
#include "rpc/Logging.h"

namespace API {

namespace Dump = Quandrel::Communication::PacketDump;

namespace {

// The most bytes one "PacketDump.DownloadPart" asks for.
constexpr int kPartSize = 1048576;
// The pause after an empty part.
constexpr std::chrono::seconds kIdlePause(1);
// How long Stop waits at most for a part asked for before it, and how often
// it looks (see Download::Stop).
constexpr std::chrono::seconds kPartGrace(4);
constexpr std::chrono::milliseconds kGraceSlice(1);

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

    // "PacketDump.Stop" (once, its reply unused), the join, the close; the
    // error that ended the download, or that the close met, if any.
    //
    // A part the thread asked for before is still written when it comes
    // before the reply to "PacketDump.Stop" (a server answers in order: one
    // that answers the stop has answered the part already, if it will), or
    // at the latest after kPartGrace, for a server that answers nothing.
    // Otherwise it is abandoned: nobody else waits for it, and a server that
    // never answers it would hold the join for ever.
    std::exception_ptr Stop() noexcept {
        bool wasRequested;
        {
            std::lock_guard<std::mutex> lock(fPauseMutex);
            wasRequested = fStopRequested.exchange(true);
        }
        fPause.notify_all();
        if (!wasRequested) {
            const Quandrel::RPC::Future<void> stopped = SendStop();
            const auto until = std::chrono::steady_clock::now() + kPartGrace;
            while (fAsking.load() && stopped.valid() && !stopped.wait_for(kGraceSlice) &&
                   std::chrono::steady_clock::now() < until) {
            }
        }
        fAbandoner.abandon("the packet dump is stopping");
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
    // True in a process forked from the one that started the download: the
    // thread is missing there, and the file (let go of by the fork, see
    // rpc/Descriptors.h) is the parent's.
    bool Inherited() const noexcept { return ::getpid() != fStartedBy; }

private:
    // "PacketDump.Stop" as fire-and-forget commands go (nothing when the
    // server does not offer it, no error reported), but with its reply's
    // arrival to be seen; an empty future when it could not be sent.
    Quandrel::RPC::Future<void> SendStop() const noexcept {
        try {
            const Quandrel::RPC::Client& client = fOwner.getClient();
            if (client.offers<Dump::Stop>())
                return client.do_send_async<Dump::Stop>(std::make_tuple(fOwner.getRemoteId()));
        } catch (...) {
        }
        return {};
    }

    void Run() noexcept {
        Quandrel::RPC::Abandoner::Scope abandonable(fAbandoner);
        try {
            while (!fStopRequested.load()) {
                fAsking.store(true);
                std::string part;
                try {
                    part = fOwner.getClient().send<Dump::DownloadPart>(fOwner.getRemoteId(), fBytesWritten.load(),
                                                                       kPartSize);
                } catch (...) {
                    fAsking.store(false);
                    throw;
                }
                fAsking.store(false);
                fFile.Write(part.data(), part.size());
                fBytesWritten.fetch_add(static_cast<long long>(part.size()));
                if (part.empty()) {
                    fFile.Flush();
                    std::unique_lock<std::mutex> lock(fPauseMutex);
                    fPause.wait_for(lock, kIdlePause, [this] { return fStopRequested.load(); });
                }
            }
        } catch (const Quandrel::RPC::Client::RequestAbandoned&) {
            // Given up by Stop, or by the connection's closing: reported
            // once, here, and no failure of the download.
            Warn(std::current_exception());
        } catch (...) {
            fError = std::current_exception();
            Warn(fError);
            // After the WARNING: whoever reads "Failed" finds it logged.
            fFailed.store(true);
        }
    }

    void Warn(const std::exception_ptr& error) const noexcept {
        try {
            QLOG(Quandrel::Logging::WARNING) << "PacketDump " << fOwner.getRemoteId() << ": downloading into " << fPath
                                             << " stopped. Reason: " << ReasonOf(error);
        } catch (...) {
        }
    }

    const pid_t fStartedBy = ::getpid();
    PacketDump& fOwner;
    const std::string fPath;
    Detail::LocalFileWriter fFile;
    std::atomic<long long> fBytesWritten{0};
    std::atomic<bool> fStopRequested{false};
    std::atomic<bool> fFailed{false};
    // While the thread waits for a part.
    std::atomic<bool> fAsking{false};
    std::mutex fPauseMutex;
    std::condition_variable fPause;
    // The thread's requests, given up by Stop.
    Quandrel::RPC::Abandoner fAbandoner;
    // Set by the thread before it ends; read after the join.
    std::exception_ptr fError;
    // Last: it is started when everything above exists.
    std::thread fThread;
};

PacketDump::PacketDump(LoadweaverInterface& interface)
    : AbstractObject(interface, "PacketDump"),
      Quandrel::RPC::ClientObject<PacketDump>(interface.getClient(),
                                              Detail::CreatedId(Detail::SendOrRaise<Dump::Create>(
                                                  interface.getClient(), "PacketDump", interface.getRemoteId()))),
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
    if (fDownload->Inherited()) {
        // A forked child's copy: nothing to join or close, kept for good.
        fFileSize = fDownload->BytesWritten();
        static_cast<void>(fDownload.release());
        return;
    }
    const std::exception_ptr error = fDownload->Stop();
    fFileSize = fDownload->BytesWritten();
    fDownload.reset();
    if (error) std::rethrow_exception(error);
}

}  // namespace API
