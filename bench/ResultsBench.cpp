// Figures of the result refresh, against the library's own serving side in
// this process, in sections (all of them by default, or those named on the
// command line, in that order):
//
//   streams   1 to 10,000 stream result snapshots refreshed batched
//             ("Stream.GetCounters/Batch", one request per refresh) and one
//             by one (one "Stream.GetCounters" each);
//   ports     10,000 port result snapshots (one per port), batched and one
//             by one, with the interval duration in the replies and without
//             it (each accepted reply then also costs one
//             "Port.GetIntervalDuration" of the port's history);
//   tracker   100 latency distribution snapshots of 10,000 buckets each,
//             batched and one by one;
//   memory    the resident memory that 100,000 mirrored streams with one
//             frame each add;
//   triggers  10,000 basic-trigger result snapshots, whose every accepted
//             record becomes a new sample object, batched and one by one;
//   history   the resident memory of a trigger's result history refreshed
//             100,000 times, each refresh bringing one new interval and one
//             new cumulative sample;
//   refill    for N = 10,000, 20,000 and 40,000, every kind of result
//             history (port first) refreshed with a reply of N new interval
//             and N new cumulative samples, then with that same reply again,
//             as a server that returns its whole sample buffer at every read
//             does: the client CPU per received sample of each refresh;
//   icmp      10,000 ICMP echo statistics refreshed batched
//             ("ICMPv4.SessionInfo.GetCumulativeSnapshot/Batch") and one by
//             one, and the resident memory that 100,000 mirrored echo
//             sessions with their statistics add;
//   captures  10,000 capture snapshots refreshed batched
//             ("Capture.GetFrames/Batch", each asking for the frames after
//             those it holds) and one by one (its status, then the status
//             again, no frames being due), and 100,000 captured frames of 64
//             and of 1514 bytes downloaded by one snapshot in requests of
//             1,000: the client CPU per frame and the resident memory per
//             frame beyond its bytes;
//   relay     a relay's device list of 1,000 Roamlets read twice (the
//             first read makes the Roamlets, the second only matches), and
//             the resident memory per mirrored Roamlet;
//   pppoe     10,000 PPPoE clients started in flight (every StartAsync,
//             then every Start) and one by one (Start after Start), and the
//             resident memory of 100,000 mirrored clients with their PPP
//             objects;
//   tcp       10,000 TCP snapshots of HTTP exchanges (41 counters each)
//             refreshed batched ("TCP.SessionInfo.GetCumulativeSnapshot/
//             Batch") and one by one, the resident memory their counters
//             take, and that of a TCP history refreshed 100,000 times, each
//             refresh bringing one new interval and one new cumulative
//             sample;
//   http      10,000 HTTP session snapshots refreshed batched
//             ("HTTP.SessionInfo.GetCumulativeSnapshot/Batch") and one by
//             one, and the resident memory that 100,000 session
//             informations of one HTTP server, each with its snapshot, add;
//   multi     1,000 multi-session snapshots (every counter, so that each
//             accepted map rebuilds 45 debug counters) refreshed batched and
//             one by one, and the resident memory per sample of a
//             multi-session history refreshed 100,000 times, each refresh
//             bringing one interval and one cumulative sample;
//   mobile    10,000 network-information monitor histories, each refresh
//             bringing one new sample ("MobileDevice.NetworkInfoMonitor
//             HistoryGet/Batch"), and 10,000 snapshots of a Roamlet's
//             streams, refreshed batched and one by one; and the resident
//             memory of a Roamlet's stream with its frame;
//   multicast 10,000 IGMP and 10,000 MLD sessions, each with its counter
//             object: the resident memory they add, then their counter
//             objects refreshed batched
//             ("IGMP.SessionInfo.GetCumulativeSnapshot/Batch",
//             "MLD.SessionInfo.GetCumulativeSnapshot/Batch") and one by one.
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
//     build/bench/results_bench [streams|ports|tracker|memory|triggers|history|refill|icmp|captures|relay|pppoe|tcp|http|multi|multicast]...
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/analyser/LatencyBasic.h"
#include "api/capture/CaptureRawPacket.h"
#include "api/capture/CaptureResultSnapshot.h"
#include "api/analyser/LatencyDistribution.h"
#include "api/analyser/OutOfSequence.h"
#include "api/analyser/TriggerBasic.h"
#include "api/detail/ResultsRefresh.h"
#include "api/detail/ServerRegistry.h"
#include "api/http/HTTPMultiClient.h"
#include "api/http/HTTPServer.h"
#include "api/icmp/ICMPEchoSession.h"
#include "api/icmp/ICMPEchoSessionInfo.h"
#include "api/icmp/ICMPProtocol.h"
#include "api/port/IPv4Configuration.h"
#include "api/port/LoadweaverPort.h"
#include "api/pppoe/PPPProtocol.h"
#include "api/pppoe/PPPoEClient.h"
#include "api/results/HTTPMultiResultHistory.h"
#include "api/results/HTTPMultiResultSnapshot.h"
#include "api/results/HTTPResultSnapshot.h"
#include "api/results/FrameResultHistory.h"
#include "api/results/LatencyBasicResultHistory.h"
#include "api/results/LatencyDistributionResultHistory.h"
#include "api/results/LatencyDistributionResultSnapshot.h"
#include "api/results/LoadweaverPortResultHistory.h"
#include "api/results/LoadweaverPortResultSnapshot.h"
#include "api/results/OutOfSequenceResultHistory.h"
#include "api/results/StreamResultHistory.h"
#include "api/results/StreamResultSnapshot.h"
#include "api/results/TriggerBasicResultHistory.h"
#include "api/results/TriggerBasicResultSnapshot.h"
#include "api/relay/RelayRegistry.h"
#include "api/relay/Rendora.h"
#include "api/roamlet/DeviceInfo.h"
#include "api/roamlet/NetworkInfo.h"
#include "api/roamlet/NetworkInfoMonitor.h"
#include "api/roamlet/NetworkInfoMonitorResultHistory.h"
#include "api/roamlet/Roamlet.h"
#include "api/roamlet/FrameMobile.h"
#include "api/roamlet/StreamMobile.h"
#include "api/server/LoadweaverServer.h"
#include "api/stream/Frame.h"
#include "api/stream/Stream.h"
#include "api/http/HTTPClient.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/multicast/IGMPMemberSessionInfo.h"
#include "api/multicast/IGMPProtocol.h"
#include "api/multicast/IGMPv2MemberSession.h"
#include "api/multicast/IgmpFamily.h"
#include "api/multicast/MLDMulticastListenerSessionInfo.h"
#include "api/multicast/MLDProtocol.h"
#include "api/multicast/MLDv2MulticastListenerSession.h"
#include "api/multicast/MldFamily.h"
#include "api/port/IPv6Configuration.h"
#include "api/results/TCPResultHistory.h"
#include "api/results/TCPResultSnapshot.h"
#include "api/tcp/TCPSessionInfo.h"
#include "api/testing/TestObjects.h"
#include "api/testing/TrafficServer.h"
#include "communication/CaptureTypes.h"
#include "communication/FrameTypes.h"
#include "communication/HTTPTypes.h"
#include "communication/ICMPv4Types.h"
#include "communication/IPv4Types.h"
#include "communication/LatencyTypes.h"
#include "communication/MobileDeviceTypes.h"
#include "communication/OutOfSequenceTypes.h"
#include "communication/RDDaemonTypes.h"
#include "communication/PPPTypes.h"
#include "communication/PPPoETypes.h"
#include "communication/StreamTypes.h"
#include "communication/TriggerTypes.h"
#include "communication/HTTPTypes.h"
#include "communication/IGMPTypes.h"
#include "communication/IPv6Types.h"
#include "communication/MLDTypes.h"
#include "communication/TCPTypes.h"
#include "rpc/Command.h"
#include "rpc/Message.h"
#include "rpc/Pack.h"
#include "rpc/RecursiveAttribute.h"

namespace {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RecursiveAttribute;
using Quandrel::RPC::RemoteId;
using BatchRead = C::Batch<C::Bound<C::Stream::GetCounters>>;
using PortBatchRead = C::Batch<C::Bound<C::Port::GetCounters>>;
using TriggerBatchRead = C::Batch<C::Bound<C::Trigger::GetCounters>>;
using EchoRead = C::ICMPv4::SessionInfo::GetCumulativeSnapshot;
using EchoBatchRead = C::Batch<C::Bound<EchoRead>>;
using CaptureBatchRead = C::Batch<C::Bound<C::Capture::GetFrames>>;
using SessionRead = C::HTTP::SessionInfo::GetCumulativeSnapshot;
using SessionBatchRead = C::Batch<C::Bound<SessionRead>>;
using MultiRead = C::HTTP::MultiClient::GetCumulativeSnapshot;
using MultiBatchRead = C::Batch<C::Bound<MultiRead>>;

// A capture's status: `frames` captured, of `bytes` each, while active.
C::Capture::StatusMap CaptureStatus(long long frames, long long bytes) {
    using Id = C::Capture::StatusInfoId;
    C::Capture::StatusMap status;
    status.keys = {Id::PacketCount, Id::ByteCount, Id::ErrorCount, Id::Duration, Id::State};
    status.values = {frames, frames * bytes, 0, 1000000000LL, 3};
    return status;
}

// A download reply of `count` frames of `bytes` bytes each.
C::Capture::CaptureResult CaptureFrames(long long count, std::size_t bytes) {
    C::Capture::CaptureResult reply;
    reply.timestamp = 1700000000000000000LL;
    reply.frames.resize(static_cast<std::size_t>(count));
    for (long long i = 0; i < count; ++i) {
        auto& frame = reply.frames[static_cast<std::size_t>(i)];
        frame.timestamp = 1700000000000000000LL + i * 1000;
        frame.bytes.assign(bytes, static_cast<unsigned char>(i));
    }
    return reply;
}

// An echo session's statistics after a loop of a thousand requests.
C::ICMPv4::ICMPv4Result EchoRecord() {
    C::ICMPv4::ICMPv4Result record;
    record.timestamp = 1700000000000000000LL;
    record.snapshot.rxEchoRequests = 0;
    record.snapshot.rxEchoReplies = 998;
    record.snapshot.txEchoRequests = 1000;
    record.snapshot.txEchoReplies = 0;
    return record;
}

// A trigger's counters, the interval duration included (so no history is
// made for it).
C::Trigger::Result TriggerRecord() {
    C::Trigger::Result record;
    record.timestamp = 1700000000000000000LL;
    const long long values[] = {1000000, 64000000, 1700000000000000000LL, 1, 2, 64, 1514, 1000000000};
    const C::Trigger::CounterId ids[] = {C::Trigger::PacketCount,      C::Trigger::ByteCount,
                                         C::Trigger::Timestamp,        C::Trigger::TimestampFirst,
                                         C::Trigger::TimestampLast,    C::Trigger::FramesizeMinimum,
                                         C::Trigger::FramesizeMaximum, C::Trigger::IntervalDuration};
    for (int i = 0; i < 8; ++i) record.counters[ids[i]] = values[i];
    return record;
}

// A trigger history reply of one new interval sample and one new
// cumulative sample: time stamps that move on at every read.
C::Trigger::History TriggerHistory(long long t) {
    C::Trigger::CounterMap m = TriggerRecord().counters;
    m[C::Trigger::Timestamp] = t;
    return C::Trigger::History(t, {m}, {m});
}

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

// A port's reply: unicast and broadcast maps of eight counters each, or of
// seven without the interval duration.
C::Port::Result PortRecord(bool withInterval) {
    C::Port::Result record;
    record.timestamp = 1700000000000000000LL;
    using Id = C::Trigger::CounterId;
    const Id ids[] = {Id::PacketCount,      Id::ByteCount,        Id::Timestamp,       Id::TimestampFirst,
                      Id::TimestampLast,    Id::FramesizeMinimum, Id::FramesizeMaximum, Id::IntervalDuration};
    const long long values[] = {1000000, 64000000, 1700000000000000000LL, 1, 2, 64, 1514, 1000000000};
    for (int i = 0; i < (withInterval ? 8 : 7); ++i) {
        record.counters.unicast[ids[i]] = values[i];
        record.counters.broadcast[ids[i]] = values[i] / 100;
    }
    // Same time stamp and interval on both sides, as a current server
    // sends them (so that the merge warns of nothing).
    record.counters.broadcast[Id::Timestamp] = values[2];
    if (withInterval) record.counters.broadcast[Id::IntervalDuration] = values[7];
    return record;
}

// One HTTP exchange's counters: every counter of its table.
C::HTTP::SessionInfo::Result SessionRecord() {
    C::HTTP::SessionInfo::Result record;
    record.timestamp = 1700000000000000000LL;
    for (int id : {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 1000, 1010,
                   1020}) {
        record.counters.keys.push_back(static_cast<C::HTTP::SessionInfo::CounterId>(id));
        record.counters.values.push_back(1000003LL * id);
    }
    return record;
}

// A multi-session flow's counters: all 45, time stamp `t`.
C::HTTP::MultiClient::CounterMap MultiCounters(long long t) {
    C::HTTP::MultiClient::CounterMap map;
    for (int id : {100, 110, 120, 200, 210, 220, 230, 250, 260, 270, 280, 300, 310, 320, 330, 340, 350, 360, 370,
                   380, 390, 400, 410, 420, 430, 510, 520, 530, 540, 550, 560, 570, 580, 600, 601, 602, 603, 604,
                   605, 606, 607, 608, 609, 610, 700}) {
        map.keys.push_back(static_cast<C::HTTP::MultiClient::CounterId>(id));
        map.values.push_back(id == 100 ? t : 1000003LL * id);
    }
    return map;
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
                s.serve<C::Port::GetCounters>([](const RemoteId&) { return PortRecord(true); });
                s.serve<PortBatchRead>([](const std::vector<RemoteId>& ids) {
                    return std::vector<C::Port::Result>(ids.size(), PortRecord(true));
                });
                s.serve<C::Port::GetHistoryCounters>([](const RemoteId&) { return C::Port::History(); });
                s.serve<C::Port::GetIntervalDuration>([](const RemoteId&) { return 1000000000LL; });
                s.serve<C::Trigger::CreateBasic>(create);
                s.serve<C::Trigger::Destroy>([](const RemoteId&) {});
                s.serve<C::Trigger::SetFilter>([](const RemoteId&, const std::string&) {});
                s.serve<C::Trigger::ClearCounters>([](const RemoteId&) {});
                s.serve<C::Trigger::GetCounters>([](const RemoteId&) { return TriggerRecord(); });
                s.serve<TriggerBatchRead>([](const std::vector<RemoteId>& ids) {
                    return std::vector<C::Trigger::Result>(ids.size(), TriggerRecord());
                });
                auto stamp = std::make_shared<long long>(1);
                s.serve<C::Trigger::GetHistoryCounters>([stamp](const RemoteId&) { return TriggerHistory((*stamp)++); });
                s.serve<C::Trigger::GetIntervalDuration>([](const RemoteId&) { return 1000000000LL; });
                // The histories of the refill section, answered by scripted
                // trees.
                namespace LB = C::Latency::Basic;
                namespace LT = C::Latency::Tracker;
                namespace OOS = C::OutOfSequence;
                s.serve<C::Stream::GetHistoryCounters>([](const RemoteId&) { return C::Stream::History(); });
                s.serve<C::Frame::GetHistoryCounters>([](const RemoteId&) { return C::Frame::History(); });
                s.serve<LB::Create>(create);
                s.serve<LB::Destroy>([](const RemoteId&) {});
                s.serve<LB::SetFilter>([](const RemoteId&, const std::string&) {});
                s.serve<LB::ClearCounters>([](const RemoteId&) {});
                s.serve<LB::GetHistoryCounters>([](const RemoteId&) { return LB::History(); });
                s.serve<LT::Create>(create);
                s.serve<LT::Destroy>([](const RemoteId&) {});
                s.serve<LT::SetFilter>([](const RemoteId&, const std::string&) {});
                s.serve<LT::Reset>([](const RemoteId&) {});
                s.serve<LT::GetRange>([](const RemoteId&) { return std::pair<long long, long long>(0, 1000000000LL); });
                s.serve<LT::GetHistoryCounters>([](const RemoteId&) { return LT::ResultHistory(); });
                s.serve<OOS::Create>(create);
                s.serve<OOS::Destroy>([](const RemoteId&) {});
                s.serve<OOS::SetFilter>([](const RemoteId&, const std::string&) {});
                s.serve<OOS::ClearCounters>([](const RemoteId&) {});
                s.serve<OOS::GetHistoryCounters>([](const RemoteId&) { return OOS::History(); });
                // The echo sessions of the icmp section, on ports' IPv4
                // configurations; their reads answered by scripted trees.
                namespace I4 = C::ICMPv4;
                s.serve<C::IPv4::AddIPv4Protocol>(create);
                s.serve<I4::CreateSession>([next](const RemoteId&, int) { return RemoteId((*next)++); });
                s.serve<I4::DestroySession>([](const RemoteId&) {});
                s.serve<I4::SetDataSize>([](const RemoteId&, int) {});
                s.serve<I4::SetEchoLoopCount>([](const RemoteId&, long long) {});
                s.serve<I4::SetEchoLoopInterval>([](const RemoteId&, long long) {});
                s.serve<I4::SetTTL>([](const RemoteId&, int) {});
                s.serve<EchoRead>([](const RemoteId&) { return EchoRecord(); });
                s.serve<EchoBatchRead>([](const std::vector<RemoteId>& ids) {
                    return std::vector<C::ICMPv4::ICMPv4Result>(ids.size(), EchoRecord());
                });
                // The captures section's; its reads answered by scripted
                // trees.
                namespace Cap = C::Capture;
                s.serve<Cap::Add>(create);
                s.serve<Cap::Destroy>([](const RemoteId&) {});
                s.serve<Cap::SetFilter>([](const RemoteId&, const std::string&) {});
                s.serve<Cap::Start>([](const RemoteId&) {});
                s.serve<Cap::Stop>([](const RemoteId&) {});
                s.serve<Cap::Clear>([](const RemoteId&) {});
                s.serve<Cap::GetStatus>([](const RemoteId&) { return CaptureStatus(0, 0); });
                s.serve<Cap::GetFrames>(
                    [](const RemoteId&, long long, long long) { return Cap::CaptureResult(); });
                s.serve<CaptureBatchRead>([](const std::vector<RemoteId>& ids, const std::vector<long long>&,
                                             const std::vector<long long>&) {
                    return std::vector<Cap::CaptureResult>(ids.size(), Cap::CaptureResult());
                });
                // The http and multi sections'; their reads answered by
                // scripted trees.
                namespace HS = C::HTTP::Server;
                namespace SI = C::HTTP::SessionInfo;
                namespace MC = C::HTTP::MultiClient;
                s.serve<HS::Create>(create);
                s.serve<HS::Destroy>([](const RemoteId&) {});
                s.serve<SI::CreateServerInfoForClient>(
                    [next](const RemoteId&, const std::string&) { return RemoteId((*next)++); });
                s.serve<SI::GetRequestType>([](const RemoteId&) { return C::HTTP::RequestType::Size; });
                s.serve<SI::GetRequestValue>([](const RemoteId&) { return 1000000LL; });
                s.serve<SI::GetMethod>([](const RemoteId&) { return std::string("GET"); });
                s.serve<SI::Destroy>([](const RemoteId&) {});
                s.serve<SessionRead>([](const RemoteId&) { return SessionRecord(); });
                s.serve<SessionBatchRead>([](const std::vector<RemoteId>& ids) {
                    return std::vector<SI::Result>(ids.size(), SessionRecord());
                });
                s.serve<MC::Create>(create);
                s.serve<MC::Destroy>([](const RemoteId&) {});
                s.serve<MultiRead>([](const RemoteId&) { return MultiCounters(0); });
                s.serve<MultiBatchRead>([](const std::vector<RemoteId>& ids) {
                    return std::vector<MC::CounterMap>(ids.size(), MultiCounters(0));
                });
                s.serve<MC::GetHistory>([](const RemoteId&) { return MC::History(); });
                // The pppoe section's: every start answers at once.
                s.serve<C::PPPoE::Client::Create>(create);
                s.serve<C::PPPoE::Client::Start>([](const RemoteId&) { return 1; });
                s.serve<C::PPP::CreateOnTopOfPPPoE>(create);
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

// What every section has: the serving side, a root, one server and a port.
struct Bench {
    TrafficServer::Server& peer;
    TestObjects::Node& root;
    API::Detail::ServerRegistry& servers;
    API::LoadweaverServer* server;
    API::LoadweaverPort* port;
};

void StreamFigures(Bench& b) {
    auto& peer = b.peer;
    API::LoadweaverPort* port = b.port;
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
}

void PortFigures(Bench& b) {
    auto& peer = b.peer;
    API::LoadweaverServer* server = b.server;
    // Port snapshots: 10,000 ports, each with its snapshot and its history
    // (made here, so that the figures without interval count the interval
    // reads, not the histories' first reads).
    std::vector<API::AbstractRefreshableResult*> ports;
    for (int i = 0; i < 10000; ++i) {
        API::LoadweaverPort* p = server->PortCreate("trunk-1-3");
        ports.push_back(p->ResultGet());
        p->ResultHistoryGet();
        if (i % 1000 == 999) peer.forget();
    }
    std::printf("%8s  %-10s %-17s %14s %14s %9s %14s\n", "ports", "refresh", "replies", "wall us/res", "cpu us/res",
                "requests", "reply bytes");
    for (bool withInterval : {true, false}) {
        const RecursiveAttribute one = Quandrel::RPC::Pack(PortRecord(withInterval));
        const RecursiveAttribute batch =
            Quandrel::RPC::Pack(std::vector<C::Port::Result>(ports.size(), PortRecord(withInterval)));
        peer.answer(Quandrel::RPC::WireName<C::Port::GetCounters>::get(), one);
        peer.answer(Quandrel::RPC::WireName<PortBatchRead>::get(), batch);
        const char* replies = withInterval ? "with 170" : "without 170";
        const Figures batched = Measure(peer, [&] { API::Detail::ResultsRefresh(ports); });
        const Figures single = Measure(peer, [&] {
            for (auto* result : ports) result->Refresh();
        });
        const double count = static_cast<double>(ports.size());
        std::printf("%8zu  %-10s %-17s %14.3f %14.3f %9zu %14zu\n", ports.size(), "batched", replies,
                    batched.wall / count * 1e6, batched.cpu / count * 1e6, batched.requests, ReplyBytes(batch));
        std::printf("%8zu  %-10s %-17s %14.3f %14.3f %9zu %14zu\n", ports.size(), "one by one", replies,
                    single.wall / count * 1e6, single.cpu / count * 1e6, single.requests, ReplyBytes(one) * ports.size());
    }
}

void TrackerFigures(Bench& b) { LatencyDistributionFigures(b.servers, b.root); }

void MemoryFigures(Bench& b) {
    auto& peer = b.peer;
    API::LoadweaverServer* server = b.server;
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
}

void TriggerFigures(Bench& b) {
    auto& peer = b.peer;
    API::LoadweaverServer* server = b.server;
    // Basic-trigger snapshots: a new sample object per accepted record.
    {
        API::LoadweaverPort* rx = server->PortCreate("trunk-1-3");
        std::vector<API::AbstractRefreshableResult*> triggers;
        for (int i = 0; i < 10000; ++i) {
            triggers.push_back(rx->RxTriggerBasicAdd()->ResultGet());
            if (i % 1000 == 999) peer.forget();
        }
        peer.answer(Quandrel::RPC::WireName<C::Trigger::GetCounters>::get(), Quandrel::RPC::Pack(TriggerRecord()));
        const RecursiveAttribute batch = Quandrel::RPC::Pack(std::vector<C::Trigger::Result>(10000, TriggerRecord()));
        peer.answer(Quandrel::RPC::WireName<TriggerBatchRead>::get(), batch);
        const std::size_t rounds = 5;
        const Figures batched = Measure(peer, [&] {
            for (std::size_t r = 0; r < rounds; ++r) API::Detail::ResultsRefresh(triggers);
        });
        const Figures single = Measure(peer, [&] {
            for (std::size_t r = 0; r < rounds; ++r)
                for (auto* result : triggers) result->Refresh();
        });
        const double count = 10000.0 * rounds;
        std::printf("%8d  %-10s %14.3f %14.3f %9zu %14zu %14zu  (trigger snapshots)\n", 10000, "batched",
                    batched.wall / count * 1e6, batched.cpu / count * 1e6, batched.requests / rounds,
                    batched.requestBytes, ReplyBytes(batch));
        std::printf("%8d  %-10s %14.3f %14.3f %9zu %14zu %14zu  (trigger snapshots)\n", 10000, "one by one",
                    single.wall / count * 1e6, single.cpu / count * 1e6, single.requests / rounds,
                    single.requestBytes * 10000, ReplyBytes(Quandrel::RPC::Pack(TriggerRecord())) * 10000);
        std::printf("10,000 trigger snapshots: batched %.1fx faster than one by one (wall)\n",
                    single.wall / batched.wall);
    }
}

void TriggerHistoryFigures(Bench& b) {
    auto& peer = b.peer;
    API::LoadweaverServer* server = b.server;
    // A trigger's history over a long run: 100,000 refreshes, each adding
    // two samples that the history keeps until it is cleared.
    {
        API::TriggerBasic* trigger = server->PortCreate("trunk-1-4")->RxTriggerBasicAdd();
        API::TriggerBasicResultHistory* history = trigger->ResultHistoryGet();
        const long before = ResidentKiB();
        const double wall = Seconds(CLOCK_MONOTONIC);
        for (int i = 0; i < 100000; ++i) {
            history->Refresh();
            if (i % 1000 == 999) peer.forget();
        }
        const double spent = Seconds(CLOCK_MONOTONIC) - wall;
        const long after = ResidentKiB();
        const double samples = static_cast<double>(history->CumulativeLengthGet() + history->IntervalLengthGet());
        std::printf("trigger history refreshed 100,000 times: %.0f samples, %ld KiB resident, %.0f bytes per "
                    "sample, %.1f us per refresh\n",
                    samples, after - before, static_cast<double>(after - before) * 1024.0 / samples,
                    spent / 100000.0 * 1e6);
        history->Clear();
    }
}

// ---- History refills ----

// A counter map holding `ids`, every counter a plausible constant except the
// time stamp (120 in every area), which is `t`.
template <class Map>
Map Sampled(const std::vector<int>& ids, long long t) {
    Map m;
    for (int id : ids) m[static_cast<typename Map::key_type>(id)] = id == 120 ? t : 1000LL * id + 7;
    return m;
}

const std::vector<int> kFlow = {100, 110, 120, 130, 140, 150, 160, 170};
const std::vector<int> kLatency = {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220};
const std::vector<int> kTracker = {100, 110, 120, 130, 140, 150, 160, 170, 180, 190,
                                   200, 220, 230, 240, 250, 260, 270, 280, 290};
const std::vector<int> kSequence = {100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210};
constexpr std::size_t kRefillBuckets = 16;

// N samples per list with the time stamps 1..N, as a history reply of the
// area packs them.
template <class History, class Map>
RecursiveAttribute FlowHistoryReply(const std::vector<int>& ids, std::size_t n) {
    std::vector<Map> samples;
    samples.reserve(n);
    for (std::size_t i = 1; i <= n; ++i) samples.push_back(Sampled<Map>(ids, static_cast<long long>(i)));
    return Quandrel::RPC::Pack(History(static_cast<long long>(n), samples, samples));
}

RecursiveAttribute PortHistoryReply(std::size_t n) {
    std::vector<C::Port::Snapshot> samples;
    samples.reserve(n);
    for (std::size_t i = 1; i <= n; ++i) {
        const auto unicast = Sampled<C::Port::CounterMap>(kFlow, static_cast<long long>(i));
        samples.emplace_back(unicast, unicast);
    }
    return Quandrel::RPC::Pack(C::Port::History(static_cast<long long>(n), samples, samples));
}

RecursiveAttribute TrackerHistoryReply(std::size_t n) {
    namespace LT = C::Latency::Tracker;
    LT::ResultHistory history;
    history.timestamp = static_cast<long long>(n);
    for (std::size_t i = 1; i <= n; ++i)
        history.interval.push_back(Sampled<LT::CounterMap>(kTracker, static_cast<long long>(i)));
    history.cumulative = history.interval;
    history.intervalBuckets.assign(n, std::vector<long long>(kRefillBuckets, 3));
    history.cumulativeBuckets = history.intervalBuckets;
    return Quandrel::RPC::Pack(history);
}

// What the refill figures do with a history of a kind: count the samples
// it holds, and clear it locally.
struct HistoryOps {
    std::function<std::size_t(API::AbstractRefreshableResult*)> held;
    std::function<void(API::AbstractRefreshableResult*)> clear;
};

template <class History>
HistoryOps OpsOf() {
    return {[](API::AbstractRefreshableResult* h) {
                const auto* history = static_cast<History*>(h);
                return history->CumulativeLengthGet() + history->IntervalLengthGet();
            },
            [](API::AbstractRefreshableResult* h) { static_cast<History*>(h)->Clear(); }};
}

// One kind of history in the refill figures: its read, how it is made on
// the bench's port (after an empty first read), its reply of N samples per
// list, and what is done with it.
struct RefillKind {
    const char* name;
    std::string read;
    std::function<API::AbstractRefreshableResult*(Bench&)> make;
    std::function<RecursiveAttribute(std::size_t)> reply;
    HistoryOps ops;
};

std::vector<RefillKind> RefillKinds() {
    namespace LB = C::Latency::Basic;
    namespace LT = C::Latency::Tracker;
    namespace OOS = C::OutOfSequence;
    using Quandrel::RPC::WireName;
    return {
        {"port", WireName<C::Port::GetHistoryCounters>::get(),
         [](Bench& b) -> API::AbstractRefreshableResult* {
             return b.server->PortCreate("trunk-1-2")->ResultHistoryGet();
         },
         PortHistoryReply, OpsOf<API::LoadweaverPortResultHistory>()},
        {"stream", WireName<C::Stream::GetHistoryCounters>::get(),
         [](Bench& b) -> API::AbstractRefreshableResult* { return b.port->TxStreamAdd()->ResultHistoryGet(); },
         [](std::size_t n) { return FlowHistoryReply<C::Stream::History, C::Stream::CounterMap>(kFlow, n); },
         OpsOf<API::StreamResultHistory>()},
        {"frame", WireName<C::Frame::GetHistoryCounters>::get(),
         [](Bench& b) -> API::AbstractRefreshableResult* {
             return b.port->TxStreamAdd()->FrameAdd()->ResultHistoryGet();
         },
         [](std::size_t n) { return FlowHistoryReply<C::Frame::History, C::Frame::CounterMap>(kFlow, n); },
         OpsOf<API::FrameResultHistory>()},
        {"trigger", WireName<C::Trigger::GetHistoryCounters>::get(),
         [](Bench& b) -> API::AbstractRefreshableResult* { return b.port->RxTriggerBasicAdd()->ResultHistoryGet(); },
         [](std::size_t n) { return FlowHistoryReply<C::Trigger::History, C::Trigger::CounterMap>(kFlow, n); },
         OpsOf<API::TriggerBasicResultHistory>()},
        {"latency", WireName<LB::GetHistoryCounters>::get(),
         [](Bench& b) -> API::AbstractRefreshableResult* { return b.port->RxLatencyBasicAdd()->ResultHistoryGet(); },
         [](std::size_t n) { return FlowHistoryReply<LB::History, LB::CounterMap>(kLatency, n); },
         OpsOf<API::LatencyBasicResultHistory>()},
        {"tracker", WireName<LT::GetHistoryCounters>::get(),
         [](Bench& b) -> API::AbstractRefreshableResult* {
             return b.port->RxLatencyDistributionAdd()->ResultHistoryGet();
         },
         TrackerHistoryReply, OpsOf<API::LatencyDistributionResultHistory>()},
        {"sequence", WireName<OOS::GetHistoryCounters>::get(),
         [](Bench& b) -> API::AbstractRefreshableResult* {
             return b.port->RxOutOfSequenceBasicAdd()->ResultHistoryGet();
         },
         [](std::size_t n) { return FlowHistoryReply<OOS::History, OOS::CounterMap>(kSequence, n); },
         OpsOf<API::OutOfSequenceResultHistory>()},
    };
}

void RefillFigures(Bench& b) {
    auto& peer = b.peer;
    std::printf("%-9s %8s %8s %18s %18s %10s\n", "history", "N", "received", "first cpu us/smp", "repeat cpu us/smp",
                "held after");
    for (const RefillKind& kind : RefillKinds()) {
        API::AbstractRefreshableResult* history = kind.make(b);
        for (std::size_t n : {10000u, 20000u, 40000u}) {
            peer.answer(kind.read, kind.reply(n));
            const Figures first = Measure(peer, [&] { history->Refresh(); });
            const Figures repeat = Measure(peer, [&] { history->Refresh(); });
            const double received = 2.0 * static_cast<double>(n);
            // The samples held after the repeat show the kind's merge rule:
            // N per list when equal time stamps merge, about 2N when only
            // the newest sample is compared.
            const std::size_t held = kind.ops.held(history);
            std::printf("%-9s %8zu %8.0f %18.3f %18.3f %10zu\n", kind.name, n, received, first.cpu / received * 1e6,
                        repeat.cpu / received * 1e6, held);
            std::fflush(stdout);  // a long section: each row as it comes
            kind.ops.clear(history);
            peer.forget();
        }
        peer.clear(kind.read);
    }
}

// ---- ICMP echo statistics ----

// A port with an IPv4 configuration and its echo host.
API::ICMPProtocol* EchoHost(Bench& b, const std::string& interface) {
    API::LoadweaverPort* port = b.server->PortCreate(interface);
    port->Layer2EthIISet();
    return port->Layer3IPv4Set()->ProtocolIcmpGet();
}

void EchoFigures(Bench& b) {
    auto& peer = b.peer;
    // 10,000 sessions' statistics, refreshed batched and one by one.
    {
        API::ICMPProtocol* icmp = EchoHost(b, "trunk-1-3");
        std::vector<API::AbstractRefreshableResult*> infos;
        for (int i = 0; i < 10000; ++i) {
            infos.push_back(icmp->SessionAdd()->SessionInfoGet());
            if (i % 1000 == 999) peer.forget();
        }
        const RecursiveAttribute one = Quandrel::RPC::Pack(EchoRecord());
        const RecursiveAttribute batch = Quandrel::RPC::Pack(std::vector<C::ICMPv4::ICMPv4Result>(10000, EchoRecord()));
        peer.answer(Quandrel::RPC::WireName<EchoRead>::get(), one);
        peer.answer(Quandrel::RPC::WireName<EchoBatchRead>::get(), batch);
        const std::size_t rounds = 5;
        const Figures batched = Measure(peer, [&] {
            for (std::size_t r = 0; r < rounds; ++r) API::Detail::ResultsRefresh(infos);
        });
        const Figures single = Measure(peer, [&] {
            for (std::size_t r = 0; r < rounds; ++r)
                for (auto* result : infos) result->Refresh();
        });
        const double count = 10000.0 * rounds;
        std::printf("%8s  %-10s %14s %14s %9s %14s %14s\n", "echo", "refresh", "wall us/res", "cpu us/res",
                    "requests", "request bytes", "reply bytes");
        std::printf("%8d  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", 10000, "batched", batched.wall / count * 1e6,
                    batched.cpu / count * 1e6, batched.requests / rounds, batched.requestBytes, ReplyBytes(batch));
        std::printf("%8d  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", 10000, "one by one", single.wall / count * 1e6,
                    single.cpu / count * 1e6, single.requests / rounds, single.requestBytes * 10000,
                    ReplyBytes(one) * 10000);
        std::printf("10,000 echo statistics: batched %.1fx faster than one by one (wall)\n",
                    single.wall / batched.wall);
        peer.clear(Quandrel::RPC::WireName<EchoRead>::get());
        peer.clear(Quandrel::RPC::WireName<EchoBatchRead>::get());
    }
    // The memory of 100,000 mirrored sessions, each with its statistics
    // read once, on a port of their own.
    {
        API::ICMPProtocol* icmp = EchoHost(b, "trunk-1-4");
        peer.forget();
        const long before = ResidentKiB();
        for (int i = 0; i < 100000; ++i) {
            icmp->SessionAdd()->SessionInfoGet();
            if (i % 1000 == 999) peer.forget();
        }
        const long after = ResidentKiB();
        std::printf("100,000 echo sessions with statistics: %ld KiB resident, %.0f bytes per session\n",
                    after - before, static_cast<double>(after - before) * 1024.0 / 100000.0);
    }
}

// ---- Captures ----

void CaptureFigures(Bench& b) {
    auto& peer = b.peer;
    using Quandrel::RPC::WireName;
    const std::string status = WireName<C::Capture::GetStatus>::get();
    const std::string read = WireName<C::Capture::GetFrames>::get();
    const std::string batchRead = WireName<CaptureBatchRead>::get();
    // 10,000 snapshots with nothing new to download: what a refresh costs
    // without the frames.
    {
        API::LoadweaverPort* rx = b.server->PortCreate("trunk-1-3");
        std::vector<API::AbstractRefreshableResult*> snapshots;
        for (int i = 0; i < 10000; ++i) {
            snapshots.push_back(rx->RxCaptureBasicAdd()->ResultGet());
            if (i % 1000 == 999) peer.forget();
        }
        C::Capture::CaptureResult empty;
        empty.timestamp = 1700000000000000000LL;
        const RecursiveAttribute one = Quandrel::RPC::Pack(CaptureStatus(0, 0));
        const RecursiveAttribute batch = Quandrel::RPC::Pack(std::vector<C::Capture::CaptureResult>(10000, empty));
        peer.answer(status, one);
        peer.answer(batchRead, batch);
        const std::size_t rounds = 5;
        const Figures batched = Measure(peer, [&] {
            for (std::size_t r = 0; r < rounds; ++r) API::Detail::ResultsRefresh(snapshots);
        });
        const Figures single = Measure(peer, [&] {
            for (std::size_t r = 0; r < rounds; ++r)
                for (auto* result : snapshots) result->Refresh();
        });
        const double count = 10000.0 * rounds;
        std::printf("%8s  %-10s %14s %14s %9s %14s %14s\n", "captures", "refresh", "wall us/res", "cpu us/res",
                    "requests", "request bytes", "reply bytes");
        std::printf("%8d  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", 10000, "batched", batched.wall / count * 1e6,
                    batched.cpu / count * 1e6, batched.requests / rounds, batched.requestBytes, ReplyBytes(batch));
        // One by one: two status reads per snapshot.
        std::printf("%8d  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", 10000, "one by one", single.wall / count * 1e6,
                    single.cpu / count * 1e6, single.requests / rounds, single.requestBytes * 20000,
                    ReplyBytes(one) * 20000);
        std::printf("10,000 capture snapshots: batched %.1fx faster than one by one (wall)\n",
                    single.wall / batched.wall);
        peer.clear(status);
        peer.clear(batchRead);
        b.server->PortDestroy(*rx);
        peer.forget();
    }
    // 100,000 frames downloaded by one snapshot, 1,000 per request (the
    // serving side answers every request with the same 1,000 frames).
    std::printf("%8s  %6s %14s %14s %9s %16s\n", "frames", "bytes", "wall us/frm", "cpu us/frm", "requests",
                "resident B/frm");
    for (std::size_t size : {64u, 1514u}) {
        API::LoadweaverPort* rx = b.server->PortCreate("trunk-1-4");
        API::CaptureResultSnapshot* snapshot = rx->RxCaptureBasicAdd()->ResultGet();
        peer.answer(status, Quandrel::RPC::Pack(CaptureStatus(100000, static_cast<long long>(size))));
        peer.answer(read, Quandrel::RPC::Pack(CaptureFrames(1000, size)));
        // Freed memory goes back first, so that the frames cannot hide in
        // what earlier figures left.
        malloc_trim(0);
        const long before = ResidentKiB();
        const Figures download = Measure(peer, [&] { snapshot->Refresh(); });
        const long after = ResidentKiB();
        const double frames = static_cast<double>(snapshot->FramesGet().size());
        std::printf("%8.0f  %6zu %14.3f %14.3f %9zu %16.0f\n", frames, size, download.wall / frames * 1e6,
                    download.cpu / frames * 1e6, download.requests,
                    static_cast<double>(after - before) * 1024.0 / frames - static_cast<double>(size));
        peer.clear(status);
        peer.clear(read);
        snapshot->Clear();
        b.server->PortDestroy(*rx);
        peer.forget();
    }
}

// ---- Relay: a device list of 1,000 Roamlets ----

// A relay serving `devices` devices, each with one Wi-Fi interface and no
// capability records of its own (the Roamlet's eleven defaults apply).
TrafficServer::Server::Options ServingRelay(long long devices) {
    namespace MD = C::MobileDevice;
    namespace RD = C::RDDaemon;
    return {{}, [devices](TrafficServer::Server& s) {
                s.serve<RD::GetDevices>([devices](const std::string&) {
                    std::vector<RemoteId> ids;
                    for (long long i = 0; i < devices; ++i) ids.emplace_back(1000 + i);
                    return ids;
                });
                s.serve<MD::DeviceIdGet>([](const RemoteId& id) { return "device-" + id.toString(); });
                s.serve<MD::NetworkInfoExtendGet>([](const RemoteId&) {
                    MD::InterfaceExt wifi;
                    wifi.type = MD::InterfaceExt::kWiFi;
                    wifi.name = "wlan0";
                    wifi.ipv4 = {"10.20.0.2"};
                    wifi.stringValues = {{MD::InterfaceExt::StringTypes::Ssid, "lab"},
                                         {MD::InterfaceExt::StringTypes::Bssid, "02:00:5e:30:ff:01"}};
                    wifi.intValues = {{MD::InterfaceExt::IntTypes::Rssi, -55}};
                    MD::NetworkInfoExt info;
                    info.interfaces.push_back(wifi);
                    return info;
                });
                s.serve<MD::CapabilitiesGet>([](const RemoteId&) { return C::CapabilityList(); });
                s.serve<MD::Destroy>([](const RemoteId&) {});
            }};
}

// DeviceListGet of 1,000 devices: the first call makes every Roamlet (three
// requests each), the second only matches the list against the registry;
// and the resident memory each mirrored Roamlet adds, with its device and
// network information, interface and capabilities.
void RelayFigures(Bench& b) {
    const long long devices = 1000;
    TrafficServer::Server peer(ServingRelay(devices));
    API::Detail::RendoraRegistry relays;
    API::Rendora* relay = relays.Add(b.root, "127.0.0.1", peer.port(), 10000000000LL);
    malloc_trim(0);
    const long before = ResidentKiB();
    std::vector<API::Roamlet*> roamlets;
    const Figures first = Measure(peer, [&] { roamlets = relay->DeviceListGet(); });
    const long after = ResidentKiB();
    const Figures again = Measure(peer, [&] { relay->DeviceListGet(); });
    API::Roamlet* one = roamlets.front();
    const double objects = 3.0 + static_cast<double>(one->DeviceInfoGet()->NetworkInfoGet()->InterfaceGet().size()) +
                           2.0 * static_cast<double>(one->CapabilityListGet().size());
    const double perRoamlet = static_cast<double>(after - before) * 1024.0 / static_cast<double>(roamlets.size());
    std::printf("\n%8s  %-12s %14s %14s %9s\n", "relay", "DeviceListGet", "wall ms", "cpu ms", "requests");
    std::printf("%8lld  %-12s %14.3f %14.3f %9zu\n", devices, "first", first.wall * 1e3, first.cpu * 1e3,
                first.requests);
    std::printf("%8lld  %-12s %14.3f %14.3f %9zu\n", devices, "again", again.wall * 1e3, again.cpu * 1e3,
                again.requests);
    std::printf("resident memory per mirrored Roamlet: %.0f B (%.0f objects: %.0f B per object)\n", perRoamlet,
                objects, perRoamlet / objects);
    relays.RemoveAll();
    peer.forget();
}

// ---- PPPoE ----

void PPPoEFigures(Bench& b) {
    auto& peer = b.peer;
    // 10,000 clients started twice: all in flight, then one after another.
    {
        API::LoadweaverPort* port = b.server->PortCreate("trunk-1-3");
        port->Layer2EthIISet();
        std::vector<API::PPPoEClient*> clients;
        for (int i = 0; i < 10000; ++i) {
            clients.push_back(port->Layer25PPPoEAdd());
            if (i % 1000 == 999) peer.forget();
        }
        // Answered by a reply packed before the clock starts.
        const std::string start = Quandrel::RPC::WireName<C::PPPoE::Client::Start>::get();
        peer.answer(start, Quandrel::RPC::Pack(1));
        const Figures inFlight = Measure(peer, [&] {
            for (auto* client : clients) client->StartAsync();
            for (auto* client : clients) client->Start();
        });
        const Figures oneByOne = Measure(peer, [&] {
            for (auto* client : clients) client->Start();
        });
        const double count = 10000.0;
        std::printf("%8s  %-10s %14s %14s %9s\n", "pppoe", "start", "wall us/start", "cpu us/start", "requests");
        std::printf("%8d  %-10s %14.3f %14.3f %9zu\n", 10000, "in flight", inFlight.wall / count * 1e6,
                    inFlight.cpu / count * 1e6, inFlight.requests);
        std::printf("%8d  %-10s %14.3f %14.3f %9zu\n", 10000, "one by one", oneByOne.wall / count * 1e6,
                    oneByOne.cpu / count * 1e6, oneByOne.requests);
        std::printf("10,000 PPPoE starts: in flight %.1fx faster than one by one (wall)\n",
                    oneByOne.wall / inFlight.wall);
        peer.clear(start);
        b.server->PortDestroy(*port);
        peer.forget();
    }
    // The memory of 100,000 mirrored clients, each with its PPP object.
    {
        API::LoadweaverPort* port = b.server->PortCreate("trunk-1-4");
        port->Layer2EthIISet();
        malloc_trim(0);
        const long before = ResidentKiB();
        for (int i = 0; i < 100000; ++i) {
            port->Layer25PPPoEAdd();
            if (i % 1000 == 999) peer.forget();
        }
        const long after = ResidentKiB();
        std::printf("100,000 PPPoE clients with their PPP objects: %ld KiB resident, %.0f bytes per client\n",
                    after - before, static_cast<double>(after - before) * 1024.0 / 100000.0);
        b.server->PortDestroy(*port);
        peer.forget();
    }
}

// The client's own part of a batched refresh of `results` (all of class
// Result): decoding the reply body that carries `batch` and accepting its
// records, on this thread alone, `rounds` times; CPU microseconds per
// result. The batched figures also count the caller's wait for the serving
// side, which serializes and compresses the same scripted reply again for
// every refresh (some 4 MB for 10,000 records of 41 counters): this is the
// figure the library answers for.
template <class Result, class Record>
double ClientPartOfBatch(const Quandrel::RPC::Client& client,
                         const std::vector<API::AbstractRefreshableResult*>& results, const RecursiveAttribute& batch,
                         std::size_t rounds) {
    const std::string body = Quandrel::RPC::Serialize(
        Quandrel::RPC::Pack(std::make_tuple(static_cast<int>(Quandrel::RPC::RESULT_SUCCESS), batch)));
    std::vector<Result*> typed;
    for (auto* result : results) typed.push_back(dynamic_cast<Result*>(result));
    const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    for (std::size_t r = 0; r < rounds; ++r) {
        auto records = client.deserialize_maybe_result<std::vector<Record>>(body);
        for (std::size_t i = 0; i < records.size(); ++i) typed[i]->AcceptResult(std::move(records[i]));
    }
    return (Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu) / static_cast<double>(results.size() * rounds) * 1e6;
}

// What the serving side spends on the batched reply of `batch` for
// `results` records at every refresh: serializing the scripted tree and
// framing (compressing) it; CPU microseconds per result, on this thread.
// The batched wall figures wait for this; the client does not do it.
double ServingPartOfBatch(const RecursiveAttribute& batch, std::size_t results, std::size_t rounds) {
    const RecursiveAttribute reply =
        Quandrel::RPC::Pack(std::make_tuple(static_cast<int>(Quandrel::RPC::RESULT_SUCCESS), batch));
    std::size_t bytes = 0;
    const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    for (std::size_t r = 0; r < rounds; ++r) bytes += FrameBytes(reply);
    const double spent = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
    return bytes == 0 ? 0.0 : spent / static_cast<double>(results * rounds) * 1e6;
}

// ---- TCP results of HTTP exchanges ----

namespace Tcp = C::TCP::SessionInfo;

// The bytes the allocator has handed out and not taken back: unlike the
// resident size, not blurred by what a decoded reply leaves free.
double InUseBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}
using TcpBatchRead = C::Batch<C::Bound<Tcp::GetCumulativeSnapshot>>;

// A counter map of all 41 TCP counters, the time stamp `t`.
Tcp::CounterMap TcpCounters(long long t) {
    Tcp::CounterMap m;
    long long v = 1000;
#define LW_BENCH_TCP_COUNTER(Name, value) m[Tcp::Name] = v += 7919;
    LW_TCP_SESSION_INFO_COUNTERS(LW_BENCH_TCP_COUNTER)
#undef LW_BENCH_TCP_COUNTER
    m[Tcp::TimeSnapshotCreated] = t;
    m[Tcp::ConnectionState] = 5;
    return m;
}

// HTTP clients with their session information, and their TCP session
// information, whose reads the section scripts.
TrafficServer::Server::Options ServingTcp() {
    namespace H = C::HTTP;
    return {{}, [](TrafficServer::Server& s) {
                auto next = std::make_shared<long long>(100);
                auto create = [next](const RemoteId&) { return RemoteId((*next)++); };
                s.serve<H::Client::Create>(create);
                s.serve<H::Client::Destroy>([](const RemoteId&) {});
                s.serve<H::SessionInfo::CreateClientInfo>(create);
                s.serve<H::SessionInfo::GetRequestType>([](const RemoteId&) { return H::RequestType::Size; });
                s.serve<H::SessionInfo::GetRequestValue>([](const RemoteId&) { return 1000000LL; });
                s.serve<H::SessionInfo::GetMethod>([](const RemoteId&) { return std::string("GET"); });
                s.serve<H::SessionInfo::Destroy>([](const RemoteId&) {});
                s.serve<H::SessionInfo::GetCumulativeSnapshot>(
                    [](const RemoteId&) { return H::SessionInfo::Result(); });
                s.serve<Tcp::Create>(create);
                // An empty map until the section scripts the full record.
                s.serve<Tcp::GetCumulativeSnapshot>([](const RemoteId&) { return Tcp::Snapshot(); });
                s.serve<TcpBatchRead>(
                    [](const std::vector<RemoteId>& ids) { return std::vector<Tcp::Snapshot>(ids.size()); });
                auto stamp = std::make_shared<long long>(1);
                s.serve<Tcp::GetCombinedSnapshotHistory>([stamp](const RemoteId&) {
                    const long long t = (*stamp)++;
                    return Tcp::History(t, {TcpCounters(t)}, {TcpCounters(t)});
                });
            }};
}

void TcpFigures(Bench& b) {
    TrafficServer::Server peer(ServingTcp());
    API::LoadweaverServer* server = b.servers.ServerAdd(b.root, "127.0.0.1", peer.port(), 10000000000LL);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    const std::size_t n = 10000, rounds = 5;
    std::vector<API::HTTPSessionInfo*> infos;
    for (std::size_t i = 0; i < n; ++i) {
        infos.push_back(port->ProtocolHttpClientAdd()->HttpSessionInfoGet());
        if (i % 1000 == 999) peer.forget();
    }
    const RecursiveAttribute one = Quandrel::RPC::Pack(Tcp::Snapshot(7, TcpCounters(5)));
    const RecursiveAttribute batch =
        Quandrel::RPC::Pack(std::vector<Tcp::Snapshot>(n, Tcp::Snapshot(7, TcpCounters(5))));
    // The TCP objects with an empty snapshot, then the counters they take.
    peer.forget();
    const double beforeObjects = InUseBytes();
    std::vector<API::AbstractRefreshableResult*> snapshots;
    for (auto* info : infos) snapshots.push_back(info->TcpSessionInfoGet()->ResultGet());
    peer.forget();
    peer.answer(Quandrel::RPC::WireName<Tcp::GetCumulativeSnapshot>::get(), one);
    peer.answer(Quandrel::RPC::WireName<TcpBatchRead>::get(), batch);
    const double beforeCounters = InUseBytes();
    API::Detail::ResultsRefresh(snapshots);
    peer.forget();
    const double afterCounters = InUseBytes();

    const Figures batched = Measure(peer, [&] {
        for (std::size_t r = 0; r < rounds; ++r) API::Detail::ResultsRefresh(snapshots);
    });
    const Figures single = Measure(peer, [&] {
        for (std::size_t r = 0; r < rounds; ++r)
            for (auto* result : snapshots) result->Refresh();
    });
    const double count = static_cast<double>(n * rounds);
    std::printf("%8s  %-10s %14s %14s %9s %14s %14s\n", "tcp", "refresh", "wall us/res", "cpu us/res", "requests",
                "request bytes", "reply bytes");
    std::printf("%8zu  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", n, "batched", batched.wall / count * 1e6,
                batched.cpu / count * 1e6, batched.requests / rounds, batched.requestBytes, ReplyBytes(batch));
    std::printf("%8zu  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", n, "one by one", single.wall / count * 1e6,
                single.cpu / count * 1e6, single.requests / rounds, single.requestBytes * n, ReplyBytes(one) * n);
    std::printf("10,000 TCP snapshots: batched %.1fx faster than one by one (wall)\n", single.wall / batched.wall);
    std::printf("10,000 TCP snapshots: %.3f us client CPU per result to decode and accept a batched reply\n",
                ClientPartOfBatch<API::TCPResultSnapshot, Tcp::Snapshot>(server->getClient(), snapshots, batch,
                                                                          rounds));
    std::printf("10,000 TCP snapshots: %.3f us serving-side CPU per result to serialize and frame a batched reply\n",
                ServingPartOfBatch(batch, n, rounds));
    std::printf("10,000 TCP session informations with snapshots: %.0f bytes each, of which %.0f the 41 counters\n",
                (afterCounters - beforeObjects) / static_cast<double>(n),
                (afterCounters - beforeCounters) / static_cast<double>(n));

    // One history over a long run: 100,000 refreshes, two new samples each.
    API::TCPResultHistory* history = infos.front()->TcpSessionInfoGet()->ResultHistoryGet();
    peer.forget();
    const double before = InUseBytes();
    const double wall = Seconds(CLOCK_MONOTONIC), cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < 100000; ++i) {
        history->Refresh();
        if (i % 1000 == 999) peer.forget();
    }
    const double wallSpent = Seconds(CLOCK_MONOTONIC) - wall, cpuSpent = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
    const double after = InUseBytes();
    const double samples = static_cast<double>(history->CumulativeLengthGet() + history->IntervalLengthGet());
    std::printf("TCP history refreshed 100,000 times: %.0f samples, %.0f KiB allocated, %.0f bytes per sample, "
                "%.1f us per refresh (%.1f us CPU)\n",
                samples, (after - before) / 1024.0, (after - before) / samples,
                wallSpent / 100000.0 * 1e6, cpuSpent / 100000.0 * 1e6);
    history->Clear();
    peer.forget();
    b.servers.ServerRemove(*server);
}

// ---- HTTP session results ----

// `results` refreshed `rounds` times batched and one by one, their reads
// answered with `one` and `batch`: a table row each and the ratio of the
// two, under `label` (the section) and `what` (the results in the ratio
// line).
void BatchedAndSingle(Bench& b, const char* label, const char* what,
                      const std::vector<API::AbstractRefreshableResult*>& results, const std::string& read,
                      const RecursiveAttribute& one, const std::string& batchRead, const RecursiveAttribute& batch,
                      std::size_t rounds) {
    auto& peer = b.peer;
    peer.answer(read, one);
    peer.answer(batchRead, batch);
    const Figures batched = Measure(peer, [&] {
        for (std::size_t r = 0; r < rounds; ++r) API::Detail::ResultsRefresh(results);
    });
    const Figures single = Measure(peer, [&] {
        for (std::size_t r = 0; r < rounds; ++r)
            for (auto* result : results) result->Refresh();
    });
    const std::size_t n = results.size();
    const double count = static_cast<double>(n * rounds);
    std::printf("%8s  %-10s %14s %14s %9s %14s %14s\n", label, "refresh", "wall us/res", "cpu us/res", "requests",
                "request bytes", "reply bytes");
    std::printf("%8zu  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", n, "batched", batched.wall / count * 1e6,
                batched.cpu / count * 1e6, batched.requests / rounds, batched.requestBytes, ReplyBytes(batch));
    std::printf("%8zu  %-10s %14.3f %14.3f %9zu %14zu %14zu\n", n, "one by one", single.wall / count * 1e6,
                single.cpu / count * 1e6, single.requests / rounds, single.requestBytes * n, ReplyBytes(one) * n);
    std::printf("%s: batched %.1fx faster than one by one (wall)\n", what, single.wall / batched.wall);
    peer.clear(read);
    peer.clear(batchRead);
}

void HttpFigures(Bench& b) {
    auto& peer = b.peer;
    using Quandrel::RPC::WireName;
    const std::string read = WireName<SessionRead>::get();
    const std::string batchRead = WireName<SessionBatchRead>::get();
    // 10,000 session snapshots (one server, one client key each).
    {
        API::HTTPServer* server = b.server->PortCreate("trunk-1-3")->ProtocolHttpServerAdd();
        std::vector<API::AbstractRefreshableResult*> snapshots;
        for (int i = 0; i < 10000; ++i) {
            snapshots.push_back(server->ResultGet("client-" + std::to_string(i)));
            if (i % 1000 == 999) peer.forget();
        }
        const RecursiveAttribute batch =
            Quandrel::RPC::Pack(std::vector<C::HTTP::SessionInfo::Result>(10000, SessionRecord()));
        BatchedAndSingle(b, "http", "10,000 HTTP session snapshots", snapshots, read,
                         Quandrel::RPC::Pack(SessionRecord()), batchRead, batch, 5);
        std::printf("10,000 HTTP session snapshots: %.3f us client CPU per result to decode and accept a batched "
                    "reply\n",
                    ClientPartOfBatch<API::HTTPResultSnapshot, C::HTTP::SessionInfo::Result>(b.server->getClient(),
                                                                                               snapshots, batch, 5));
        std::printf("10,000 HTTP session snapshots: %.3f us serving-side CPU per result to serialize and frame a "
                    "batched reply\n",
                    ServingPartOfBatch(batch, snapshots.size(), 5));
    }
    // The memory of 100,000 session informations with their snapshots.
    {
        API::HTTPServer* server = b.server->PortCreate("trunk-1-4")->ProtocolHttpServerAdd();
        peer.forget();
        malloc_trim(0);
        const long before = ResidentKiB();
        for (int i = 0; i < 100000; ++i) {
            server->HttpSessionInfoGet("client-" + std::to_string(i));
            if (i % 1000 == 999) peer.forget();
        }
        const long after = ResidentKiB();
        std::printf("100,000 HTTP session informations with snapshot: %ld KiB resident, %.0f bytes each\n",
                    after - before, static_cast<double>(after - before) * 1024.0 / 100000.0);
    }
}

// ---- Multi-session results ----

void MultiFigures(Bench& b) {
    auto& peer = b.peer;
    using Quandrel::RPC::WireName;
    const std::string read = WireName<MultiRead>::get();
    const std::string batchRead = WireName<MultiBatchRead>::get();
    API::LoadweaverPort* port = b.server->PortCreate("trunk-1-3");
    {
        std::vector<API::AbstractRefreshableResult*> snapshots;
        for (int i = 0; i < 1000; ++i) snapshots.push_back(port->ProtocolHttpMultiClientAdd()->ResultGet());
        BatchedAndSingle(b, "multi", "1,000 multi-session snapshots", snapshots, read,
                         Quandrel::RPC::Pack(MultiCounters(1)), batchRead,
                         Quandrel::RPC::Pack(std::vector<C::HTTP::MultiClient::CounterMap>(1000, MultiCounters(1))),
                         20);
    }
    // One history refreshed 100,000 times, one new sample per list each.
    {
        const std::string historyRead = WireName<C::HTTP::MultiClient::GetHistory>::get();
        API::HTTPMultiResultHistory* history = port->ProtocolHttpMultiClientAdd()->ResultHistoryGet();
        C::HTTP::MultiClient::History reply;
        reply.timestamp = 1;
        reply.interval.push_back(MultiCounters(1));
        reply.cumulative.push_back(MultiCounters(1));
        peer.answer(historyRead, Quandrel::RPC::Pack(reply));
        peer.forget();
        malloc_trim(0);
        const long before = ResidentKiB();
        const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
        for (int i = 0; i < 100000; ++i) {
            history->Refresh();
            if (i % 1000 == 999) peer.forget();
        }
        const double cpuSpent = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
        const long after = ResidentKiB();
        const double samples = static_cast<double>(history->CumulativeLengthGet() + history->IntervalLengthGet());
        std::printf("multi-session history, 100,000 refreshes: %.0f samples, %.0f bytes per sample, "
                    "%.3f us client CPU per refresh\n",
                    samples, static_cast<double>(after - before) * 1024.0 / samples, cpuSpent / 100000.0 * 1e6);
        peer.clear(historyRead);
    }
    b.server->PortDestroy(*port);
    peer.forget();
}

// ---- Mobile: monitors and streams of a Roamlet ----

// A relay of one device that also makes monitors, streams and frames, and
// answers every monitor read with one new sample (its time stamp counts up
// across reads, so each refresh appends one).
TrafficServer::Server::Options ServingMobile() {
    namespace MD = C::MobileDevice;
    TrafficServer::Server::Options options = ServingRelay(1);
    auto relay = options.extra;
    options.extra = [relay](TrafficServer::Server& s) {
        relay(s);
        auto next = std::make_shared<long long>(5000);
        auto create = [next](const RemoteId&) { return RemoteId((*next)++); };
        s.serve<MD::NetworkInfoMonitorCreate>(create);
        s.serve<MD::NetworkInfoMonitorDestroy>([](const RemoteId&) {});
        s.serve<C::Stream::Create>(create);
        s.serve<C::Frame::Create>(create);
        s.serve<C::Stream::Destroy>([](const RemoteId&) {});
        s.serve<C::Frame::Destroy>([](const RemoteId&) {});
        s.serve<C::Stream::GetCounters>([](const RemoteId&) { return Record(); });
        s.serve<BatchRead>([](const std::vector<RemoteId>& ids) {
            return std::vector<C::Stream::StreamResult>(ids.size(), Record());
        });
        auto clock = std::make_shared<long long>(0);  // one new sample per read
        auto sample = [clock] {
            MD::NetworkInfoMonitorResultHistory history;
            history.timestamp = ++*clock;
            MD::NetworkInfoMonitorResultData data;
            data.timestamp = *clock;
            data.intervalDuration = 1000000000;
            history.samples.push_back(data);
            return history;
        };
        s.serve<MD::NetworkInfoMonitorHistoryGet>([sample](const RemoteId&) { return sample(); });
        s.serve<C::Batch<C::Bound<MD::NetworkInfoMonitorHistoryGet>>>([sample](const std::vector<RemoteId>& ids) {
            return std::vector<MD::NetworkInfoMonitorResultHistory>(ids.size(), sample());
        });
    };
    return options;
}

void MobileFigures(Bench& b) {
    TrafficServer::Server peer(ServingMobile());
    API::Detail::RendoraRegistry relays;
    API::Rendora* relay = relays.Add(b.root, "127.0.0.1", peer.port(), 10000000000LL);
    API::Roamlet* roamlet = relay->DeviceListGet().front();
    const std::size_t n = 10000;
    std::vector<API::AbstractRefreshableResult*> histories, snapshots;
    for (std::size_t i = 0; i < n; ++i) {
        histories.push_back(roamlet->DeviceInfoGet()->NetworkInfoMonitorAdd()->ResultHistoryGet());
        snapshots.push_back(roamlet->TxStreamAdd()->ResultGet());
        if (i % 1000 == 999) peer.forget();
    }
    std::printf("%8s  %-20s %14s %14s %9s\n", "mobile", "refresh", "wall us/res", "cpu us/res", "requests");
    const double count = static_cast<double>(n);
    for (const auto& row : {std::make_pair("monitor histories", &histories), std::make_pair("stream snapshots", &snapshots)}) {
        const std::vector<API::AbstractRefreshableResult*>& results = *row.second;
        const Figures batched = Measure(peer, [&] { API::Detail::ResultsRefresh(results); });
        const Figures single = Measure(peer, [&] {
            for (auto* result : results) result->Refresh();
        });
        std::printf("%8zu  %-20s %14.3f %14.3f %9zu\n", n, (std::string(row.first) + " batched").c_str(),
                    batched.wall / count * 1e6, batched.cpu / count * 1e6, batched.requests);
        std::printf("%8zu  %-20s %14.3f %14.3f %9zu\n", n, (std::string(row.first) + " single").c_str(),
                    single.wall / count * 1e6, single.cpu / count * 1e6, single.requests);
        std::printf("10,000 %s: batched %.1fx faster than one by one (wall)\n", row.first,
                    single.wall / batched.wall);
    }
    // The memory of 10,000 Roamlet streams with one frame each: the stream,
    // the frame and the stream's snapshot.
    peer.forget();
    malloc_trim(0);
    const long before = ResidentKiB();
    for (std::size_t i = 0; i < n; ++i) {
        roamlet->TxStreamAdd()->FrameAdd();
        if (i % 1000 == 999) peer.forget();
    }
    const long after = ResidentKiB();
    const double perStream = static_cast<double>(after - before) * 1024.0 / count;
    std::printf("resident memory per Roamlet stream with one frame: %.0f B (2 objects: %.0f B per object)\n",
                perStream, perStream / 2.0);
    relays.RemoveAll();
    peer.forget();
}

// ---- Multicast: IGMP and MLD session counters ----

// A session's reading with every counter of its table, as a server sends it.
template <class Reading, class Id, std::size_t N>
Reading MulticastReading(const Id (&ids)[N]) {
    Reading reading;
    reading.timestamp = 1700000000000000000LL;
    for (std::size_t i = 0; i < N; ++i) reading.counters[ids[i]] = 1000 + static_cast<long long>(i);
    return reading;
}

C::IGMP::SessionInfo::Result IgmpSessionReading() {
    using Id = C::IGMP::SessionInfo::CounterId;
    const Id ids[] = {Id::Rx, Id::RxQueries, Id::RxVersion1Reports, Id::RxVersion2Reports, Id::Tx,
                      Id::TxVersion1Reports, Id::TxVersion2Reports, Id::TxVersion2Leaves, Id::TxVersion3Reports};
    return MulticastReading<C::IGMP::SessionInfo::Result>(ids);
}

C::MLD::SessionInfo::Result MldSessionReading() {
    using Id = C::MLD::SessionInfo::CounterId;
    const Id ids[] = {Id::Rx, Id::RxListenerQueries, Id::RxVersion1ListenerReports, Id::Tx,
                      Id::TxVersion1ListenerReports, Id::TxVersion1ListenerDones, Id::TxVersion2ListenerReports};
    return MulticastReading<C::MLD::SessionInfo::Result>(ids);
}

using IgmpCountersRead = API::Detail::IGMPSessionCounters::GetCumulativeSnapshot;
using MldCountersRead = API::Detail::MLDSessionCounters::GetCumulativeSnapshot;

// One multicast area's hosts, their sessions and the sessions' counter
// objects (`Counters`: its create, read and destroy commands), the reads
// answering `reading()` until the figures script them; identifiers from
// `next`.
template <class Create, class Destroy, class CreateSession, class DestroySession, class Counters>
void ServeMulticastArea(TrafficServer::Server& s, const std::shared_ptr<long long>& next,
                        typename Counters::GetCumulativeSnapshot::result_type (*reading)()) {
    using Read = typename Counters::GetCumulativeSnapshot;
    auto create = [next](const RemoteId&) { return RemoteId((*next)++); };
    auto none = [](const RemoteId&) {};
    s.serve<Create>(create);
    s.serve<Destroy>(none);
    s.serve<CreateSession>([next](const RemoteId&, auto, const auto&) { return RemoteId((*next)++); });
    s.serve<DestroySession>(none);
    s.serve<typename Counters::Create>(create);
    s.serve<typename Counters::Destroy>(none);
    s.serve<Read>([reading](const RemoteId&) { return reading(); });
    s.serve<C::Batch<C::Bound<Read>>>([reading](const std::vector<RemoteId>& ids) {
        return std::vector<typename Read::result_type>(ids.size(), reading());
    });
}

// The IGMP and MLD hosts of ports' IPv4 and IPv6 configurations.
TrafficServer::Server::Options ServingMulticast() {
    namespace IGMP = C::IGMP;
    namespace MLD = C::MLD;
    return {{}, [](TrafficServer::Server& s) {
                auto next = std::make_shared<long long>(100);
                s.serve<C::IPv4::AddIPv4Protocol>([next](const RemoteId&) { return RemoteId((*next)++); });
                s.serve<C::IPv6::AddIPv6Protocol>([next](const RemoteId&) { return RemoteId((*next)++); });
                ServeMulticastArea<IGMP::Create, IGMP::Destroy, IGMP::CreateSession, IGMP::DestroySession,
                                   API::Detail::IGMPSessionCounters>(s, next, IgmpSessionReading);
                ServeMulticastArea<MLD::Create, MLD::Destroy, MLD::CreateSession, MLD::DestroySession,
                                   API::Detail::MLDSessionCounters>(s, next, MldSessionReading);
            }};
}

// `n` sessions of one family, each made with its counter object by
// `add(i)`, and the resident memory they add (the serving side's journal
// emptied as it goes). Both families are made before any refresh, so that
// neither fills what the other's refreshes freed.
std::vector<API::AbstractRefreshableResult*> SessionsWithCounters(
    TrafficServer::Server& peer, const char* family, int n,
    const std::function<API::AbstractRefreshableResult*(int)>& add) {
    std::vector<API::AbstractRefreshableResult*> infos;
    infos.reserve(static_cast<std::size_t>(n));
    malloc_trim(0);
    peer.forget();
    const long before = ResidentKiB();
    for (int i = 0; i < n; ++i) {
        infos.push_back(add(i));
        if (i % 1000 == 999) peer.forget();
    }
    const long after = ResidentKiB();
    // Two mirrored objects per session: the session and its counter object.
    const double perSession = static_cast<double>(after - before) * 1024.0 / n;
    std::printf("%d %s sessions with counter objects: %ld KiB resident, %.0f bytes per session, %.0f per mirrored "
                "object\n",
                n, family, after - before, perSession, perSession / 2.0);
    return infos;
}

// The counter objects of one family refreshed batched and one by one, on
// the section's own server (`b`).
template <class Read>
void SessionCounterFigures(Bench& b, const char* family, const std::vector<API::AbstractRefreshableResult*>& infos,
                           const typename Read::result_type& record) {
    using Quandrel::RPC::WireName;
    const std::string what = std::to_string(infos.size()) + " " + family + " session counters";
    BatchedAndSingle(b, family, what.c_str(), infos, WireName<Read>::get(), Quandrel::RPC::Pack(record),
                     WireName<C::Batch<C::Bound<Read>>>::get(),
                     Quandrel::RPC::Pack(std::vector<typename Read::result_type>(infos.size(), record)), 5);
}

// 10,000 IGMP version 2 sessions on an IPv4 port and 10,000 MLD version 2
// sessions on an IPv6 port, on a server of their own.
void MulticastFigures(Bench& b) {
    const int n = 10000;
    TrafficServer::Server peer(ServingMulticast());
    API::LoadweaverServer* server = b.servers.ServerAdd(b.root, "127.0.0.1", peer.port(), 10000000000LL);
    API::LoadweaverPort* v4 = server->PortCreate("trunk-1-1");
    v4->Layer2EthIISet();
    API::IGMPProtocol* igmp = v4->Layer3IPv4Set()->ProtocolIgmpGet();
    API::LoadweaverPort* v6 = server->PortCreate("trunk-1-2");
    v6->Layer2EthIISet();
    API::MLDProtocol* mld = v6->Layer3IPv6Set()->ProtocolMldGet();
    std::printf("\n");
    const auto igmpInfos = SessionsWithCounters(peer, "IGMP", n, [igmp](int i) {
        const std::string group = "232.1." + std::to_string(i / 256) + "." + std::to_string(i % 256);
        return igmp->SessionV2Add(group)->SessionInfoGet();
    });
    const auto mldInfos = SessionsWithCounters(peer, "MLD", n, [mld](int i) {
        char group[32];
        std::snprintf(group, sizeof group, "ff3e::8000:%x", i);
        return mld->SessionV2Add(group)->SessionInfoGet();
    });
    Bench own{peer, b.root, b.servers, server, v4};
    SessionCounterFigures<IgmpCountersRead>(own, "IGMP", igmpInfos, IgmpSessionReading());
    SessionCounterFigures<MldCountersRead>(own, "MLD", mldInfos, MldSessionReading());
    peer.forget();
    b.servers.ServerRemove(*server);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::pair<std::string, std::function<void(Bench&)>>> sections = {
        {"streams", StreamFigures}, {"ports", PortFigures},       {"tracker", TrackerFigures},
        {"memory", MemoryFigures},  {"triggers", TriggerFigures}, {"history", TriggerHistoryFigures},
        {"refill", RefillFigures},  {"icmp", EchoFigures},        {"captures", CaptureFigures},
        {"relay", RelayFigures},
        {"pppoe", PPPoEFigures},
        {"tcp", TcpFigures},
        {"http", HttpFigures},      {"multi", MultiFigures},
        {"mobile", MobileFigures},
        {"multicast", MulticastFigures},
    };
    std::vector<std::string> chosen(argv + 1, argv + argc);
    if (chosen.empty())
        for (const auto& section : sections) chosen.push_back(section.first);
    TrafficServer::Server peer(Serving());
    TestObjects::Node root(nullptr, "Loadweaver");
    API::Detail::ServerRegistry servers([](const std::string&) { return false; });
    API::LoadweaverServer* server = servers.ServerAdd(root, "127.0.0.1", peer.port(), 10000000000LL);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
    Bench bench{peer, root, servers, server, port};
    for (const auto& name : chosen) {
        bool found = false;
        for (const auto& section : sections) {
            if (section.first != name) continue;
            section.second(bench);
            peer.forget();
            found = true;
        }
        if (!found) {
            std::fprintf(stderr, "results_bench: no section \"%s\"\n", name.c_str());
            return 2;
        }
    }
    peer.forget();
    servers.ServerRemoveAll();
    return 0;
}
