// Refreshing stream result snapshots, batched ("Stream.GetCounters/Batch",
// one request per refresh) and one by one (one "Stream.GetCounters" each),
// for 1 to 10,000 snapshots, against the library's own serving side in this
// process; 100 latency distribution snapshots of 10,000 buckets each,
// batched and one by one; and the resident memory that 100,000 mirrored
// streams with one frame each add.
//
// The serving side answers with reply trees packed before the clock starts
// (one record, or the batch of N records), so it only frames and sends them:
// the figures are the library's, not a test server's.
//
// Times per result: wall time, and the CPU time of the calling thread (the
// library's packing, decoding and accepting; the connection's I/O thread and
// the serving side are not counted; a caller waiting for a single reply
// spins for a while first, and that spin is counted). Bytes: the frames of
// one refresh on the wire, request and reply, headers included (compressed
// when the protocol compresses them). Run on a quiet machine:
//
//     build/bench/results_bench
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "api/analyser/LatencyDistribution.h"
#include "api/detail/ResultsRefresh.h"
#include "api/detail/ServerRegistry.h"
#include "api/port/LoadweaverPort.h"
#include "api/results/LatencyDistributionResultSnapshot.h"
#include "api/results/StreamResultSnapshot.h"
#include "api/server/LoadweaverServer.h"
#include "api/stream/Frame.h"
#include "api/stream/Stream.h"
#include "api/testing/TestObjects.h"
#include "api/testing/TrafficServer.h"
#include "communication/FrameTypes.h"
#include "communication/LatencyTypes.h"
#include "communication/StreamTypes.h"
#include "rpc/Command.h"
#include "rpc/Message.h"
#include "rpc/Pack.h"
#include "rpc/RecursiveAttribute.h"

namespace {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RecursiveAttribute;
using Quandrel::RPC::RemoteId;
using BatchRead = C::Batch<C::Bound<C::Stream::GetCounters>>;

C::Stream::StreamResult Record() {
    C::Stream::StreamResult record;
    record.timestamp = 1700000000000000000LL;
    const long long values[] = {1000000, 64000000, 1700000000000000000LL, 1, 2, 64, 1514, 1000000000};
    const C::Stream::CounterId ids[] = {C::Stream::PacketCount,      C::Stream::ByteCount,
                                        C::Stream::Timestamp,        C::Stream::TimestampFirst,
                                        C::Stream::TimestampLast,    C::Stream::FramesizeMinimum,
                                        C::Stream::FramesizeMaximum, C::Stream::IntervalDuration};
    for (int i = 0; i < 8; ++i) record.counters[ids[i]] = values[i];
    return record;
}

TrafficServer::Server::Options Serving() {
    return {{}, [](TrafficServer::Server& s) {
                auto next = std::make_shared<long long>(100);
                auto create = [next](const RemoteId&) { return RemoteId((*next)++); };
                s.serve<C::Stream::Create>(create);
                s.serve<C::Frame::Create>(create);
                s.serve<C::Stream::Destroy>([](const RemoteId&) {});
                s.serve<C::Frame::Destroy>([](const RemoteId&) {});
                // Registered for the handshake; answered by the trees that
                // main() scripts.
                s.serve<C::Stream::GetCounters>([](const RemoteId&) { return Record(); });
                s.serve<BatchRead>([](const std::vector<RemoteId>& ids) {
                    return std::vector<C::Stream::StreamResult>(ids.size(), Record());
                });
            }};
}

// The bytes of the frame that carries `body` (a serialized tree).
std::size_t FrameBytes(const RecursiveAttribute& tree) {
    return Quandrel::RPC::MessageProtocol::Message(Quandrel::RPC::Serialize(tree)).data().size();
}

// The reply frame of the serving side for a payload: code 100, then it.
std::size_t ReplyBytes(const RecursiveAttribute& payload) {
    return FrameBytes(Quandrel::RPC::Pack(std::make_tuple(Quandrel::RPC::RESULT_SUCCESS, payload)));
}

// The request frame of the first journalled request.
std::size_t RequestBytes(TrafficServer::Server& peer) {
    const auto journal = peer.journal();
    if (journal.empty()) return 0;
    return FrameBytes(RecursiveAttribute(std::vector<RecursiveAttribute>{Quandrel::RPC::Pack(journal[0].name),
                                                                          journal[0].arguments}));
}

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Figures {
    double wall, cpu;
    std::size_t requests, requestBytes;
};

template <class F>
Figures Measure(TrafficServer::Server& peer, F refresh) {
    peer.forget();
    const double wall = Seconds(CLOCK_MONOTONIC), cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    refresh();
    const double wallSpent = Seconds(CLOCK_MONOTONIC) - wall, cpuSpent = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
    return {wallSpent, cpuSpent, peer.journal().size(), RequestBytes(peer)};
}

// ---- Latency distribution snapshots: 100 of them, 10,000 buckets each ----

using TrackerRead = C::Batch<C::Bound<C::Latency::Tracker::GetCounters>>;

C::Latency::Tracker::Result TrackerRecord() {
    namespace LT = C::Latency::Tracker;
    LT::Result record;
    record.timestamp = 1700000000000000000LL;
    const LT::CounterId ids[] = {LT::PacketCount,   LT::ByteCount,      LT::Timestamp,      LT::MinimumLatency,
                                 LT::AverageLatency, LT::MaximumLatency, LT::Jitter,         LT::RangeMinimum,
                                 LT::RangeMaximum,   LT::BucketWidth,    LT::BucketCount,    LT::PacketCountInvalid};
    const long long values[] = {1000000, 64000000, 1700000000000000000LL, 9000, 10000, 11000, 50,
                                0,       1000000000, 100000, 10000, 0};
    for (int i = 0; i < 12; ++i) record.counters[ids[i]] = values[i];
    record.buckets.resize(10000);
    for (std::size_t i = 0; i < record.buckets.size(); ++i) record.buckets[i] = static_cast<long long>(i * 7 % 1000);
    return record;
}

TrafficServer::Server::Options ServingTrackers() {
    namespace LT = C::Latency::Tracker;
    return {{}, [](TrafficServer::Server& s) {
                auto next = std::make_shared<long long>(100);
                s.serve<LT::Create>([next](const RemoteId&) { return RemoteId((*next)++); });
                s.serve<LT::Destroy>([](const RemoteId&) {});
                s.serve<LT::GetRange>(
                    [](const RemoteId&) { return std::pair<long long, long long>(0, 1000000000LL); });
                s.serve<LT::SetFilter>([](const RemoteId&, const std::string&) {});
                // Registered for the handshake; answered by scripted trees.
                s.serve<LT::GetCounters>([](const RemoteId&) { return TrackerRecord(); });
                s.serve<TrackerRead>([](const std::vector<RemoteId>& ids) {
                    return std::vector<C::Latency::Tracker::Result>(ids.size(), TrackerRecord());
                });
            }};
}

// 100 latency distribution snapshots of 10,000 buckets each, refreshed
// batched and one by one, on a server of their own.
void LatencyDistributionFigures(API::Detail::ServerRegistry& servers, TestObjects::Node& root) {
    TrafficServer::Server peer(ServingTrackers());
    API::LoadweaverServer* server = servers.ServerAdd(root, "127.0.0.1", peer.port(), 10000000000LL);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    const RecursiveAttribute oneRecord = Quandrel::RPC::Pack(TrackerRecord());
    peer.answer(Quandrel::RPC::WireName<C::Latency::Tracker::GetCounters>::get(), oneRecord);
    const std::size_t n = 100, rounds = 20;
    std::vector<API::AbstractRefreshableResult*> results;
    for (std::size_t i = 0; i < n; ++i) results.push_back(port->RxLatencyDistributionAdd()->ResultGet());
    const RecursiveAttribute batch = Quandrel::RPC::Pack(std::vector<C::Latency::Tracker::Result>(n, TrackerRecord()));
    peer.answer(Quandrel::RPC::WireName<TrackerRead>::get(), batch);
    const Figures batched = Measure(peer, [&] {
        for (std::size_t r = 0; r < rounds; ++r) API::Detail::ResultsRefresh(results);
    });
    const Figures single = Measure(peer, [&] {
        for (std::size_t r = 0; r < rounds; ++r)
            for (auto* result : results) result->Refresh();
    });
    const double count = static_cast<double>(n * rounds);
    std::printf("\n%8s  %-10s %14s %14s %9s %14s %14s\n", "tracker", "refresh", "wall us/res", "cpu us/res",
                "requests", "request bytes", "reply bytes");
    std::printf("%8zu  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", n, "batched", batched.wall / count * 1e6,
                batched.cpu / count * 1e6, batched.requests / rounds, batched.requestBytes, ReplyBytes(batch));
    std::printf("%8zu  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", n, "one by one", single.wall / count * 1e6,
                single.cpu / count * 1e6, single.requests / rounds, single.requestBytes * n,
                ReplyBytes(oneRecord) * n);
    std::printf("100 latency distribution snapshots of 10,000 buckets: batched %.1fx faster than one by one (wall)\n",
                single.wall / batched.wall);
    peer.forget();
    servers.ServerRemove(*server);
}

}  // namespace

int main() {
    TrafficServer::Server peer(Serving());
    TestObjects::Node root(nullptr, "Loadweaver");
    API::Detail::ServerRegistry servers([](const std::string&) { return false; });
    API::LoadweaverServer* server = servers.ServerAdd(root, "127.0.0.1", peer.port(), 10000000000LL);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");

    const RecursiveAttribute oneRecord = Quandrel::RPC::Pack(Record());
    peer.answer(Quandrel::RPC::WireName<C::Stream::GetCounters>::get(), oneRecord);
    const std::size_t singleReplyBytes = ReplyBytes(oneRecord);

    std::printf("%8s  %-10s %14s %14s %9s %14s %14s\n", "results", "refresh", "wall us/res", "cpu us/res", "requests",
                "request bytes", "reply bytes");
    std::vector<API::AbstractRefreshableResult*> results;
    double batched10k = 0, single10k = 0;
    for (std::size_t n : {1u, 100u, 1000u, 10000u}) {
        while (results.size() < n) results.push_back(port->TxStreamAdd()->ResultGet());
        const RecursiveAttribute batch = Quandrel::RPC::Pack(std::vector<C::Stream::StreamResult>(n, Record()));
        peer.answer(Quandrel::RPC::WireName<BatchRead>::get(), batch);
        // About 10,000 results refreshed per figure (at least 5 rounds), so
        // small groups repeat.
        const std::size_t rounds = n >= 2000 ? 5 : 10000 / n;
        const Figures batched = Measure(peer, [&] {
            for (std::size_t r = 0; r < rounds; ++r) API::Detail::ResultsRefresh(results);
        });
        const Figures single = Measure(peer, [&] {
            for (std::size_t r = 0; r < rounds; ++r)
                for (auto* result : results) result->Refresh();
        });
        const double count = static_cast<double>(n * rounds);
        std::printf("%8zu  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", n, "batched", batched.wall / count * 1e6,
                    batched.cpu / count * 1e6, batched.requests / rounds, batched.requestBytes, ReplyBytes(batch));
        std::printf("%8zu  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", n, "one by one", single.wall / count * 1e6,
                    single.cpu / count * 1e6, single.requests / rounds, single.requestBytes * n,
                    singleReplyBytes * n);
        if (n == 10000) {
            batched10k = batched.wall;
            single10k = single.wall;
        }
    }
    std::printf("10,000 results: batched %.1fx faster than one by one (wall)\n", single10k / batched10k);

    LatencyDistributionFigures(servers, root);

    // Memory of mirrored objects: 100,000 streams with one frame each, on a
    // port of their own; the serving side keeps nothing per object (its
    // journal is emptied as it goes).
    API::LoadweaverPort* bulk = server->PortCreate("trunk-1-2");
    const long before = ResidentKiB();
    for (int i = 0; i < 100000; ++i) {
        bulk->TxStreamAdd()->FrameAdd();
        if (i % 1000 == 999) peer.forget();
    }
    const long after = ResidentKiB();
    std::printf("100,000 streams with one frame each: %ld KiB resident, %.0f bytes per stream and frame\n",
                after - before, static_cast<double>(after - before) * 1024.0 / 100000.0);

    peer.forget();
    servers.ServerRemoveAll();
    return 0;
}
