#pragma once
// An HTTP client's exchange on an in-process traffic server that answers
// the TCP session area from a model the test fills: the live state, the
// segment size and algorithm, the snapshot and history records per TCP
// session information (and their "/Batch" forms), the sampling settings.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "api/http/HTTPClient.h"
#include "api/http/HTTPSessionInfo.h"
#include "api/results/TCPResultHistory.h"
#include "api/results/TCPResultSnapshot.h"
#include "api/results/tests/ResultServer.h"
#include "api/tcp/TCPSessionInfo.h"
#include "communication/HTTPTypes.h"
#include "communication/TCPTypes.h"

namespace TcpWorld {

namespace C = Quandrel::Communication;
namespace T = Quandrel::Communication::TCP::SessionInfo;
using Quandrel::RPC::RemoteId;
using Map = T::CounterMap;

struct Model : ResultServer::SamplingModel {
    std::map<long long, T::Snapshot> snapshots;
    std::map<long long, T::History> histories;
    int state = 5;
    int segmentSize = 1460;
    std::string algorithm = "newreno";
};

// Serves Cmd [id] with the model's `field`, read under its lock.
template <class Cmd, class T, class Owner>
void ServeField(TrafficServer::Server& s, const std::shared_ptr<Model>& model, T Owner::*field) {
    s.serve<Cmd>([model, field](const RemoteId&) {
        std::lock_guard<std::mutex> lock(model->mutex);
        return (*model).*field;
    });
}

inline TrafficServer::Server::Options Serving(std::shared_ptr<Model> model, std::set<std::string> omit = {}) {
    return {std::move(omit), [model](TrafficServer::Server& s) {
                namespace H = C::HTTP;
                auto next = std::make_shared<long long>(1000);
                s.serve<H::Client::Create>([](const RemoteId&) { return RemoteId(900); });
                s.serve<H::Client::Destroy>([](const RemoteId&) {});
                s.serve<H::SessionInfo::CreateClientInfo>([](const RemoteId&) { return RemoteId(950); });
                s.serve<H::SessionInfo::GetRequestType>([](const RemoteId&) { return H::RequestType::Size; });
                s.serve<H::SessionInfo::GetRequestValue>([](const RemoteId&) { return 1000LL; });
                s.serve<H::SessionInfo::GetMethod>([](const RemoteId&) { return std::string("GET"); });
                s.serve<H::SessionInfo::Destroy>([](const RemoteId&) {});
                // The HTTP session information reads its own snapshot when made.
                s.serve<H::SessionInfo::GetCumulativeSnapshot>([](const RemoteId&) { return H::SessionInfo::Result(); });
                s.serve<T::Create>([next](const RemoteId&) { return RemoteId((*next)++); });
                ServeField<T::GetConnectionState>(s, model, &Model::state);
                ServeField<T::GetMaximumSegmentSize>(s, model, &Model::segmentSize);
                ServeField<T::GetCongestionAvoidanceAlgorithm>(s, model, &Model::algorithm);
                ResultServer::ServeRead<T::GetCumulativeSnapshot>(s, model, &Model::snapshots);
                ResultServer::ServeRead<T::GetCombinedSnapshotHistory>(s, model, &Model::histories);
                ServeField<T::GetIntervalDuration>(s, model, &Model::interval);
                ServeField<T::GetBufferLength>(s, model, &Model::bufferLength);
                s.serve<T::SetIntervalDuration>([](const RemoteId&, long long) {});
                s.serve<T::SetIntervalBufferLength>([](const RemoteId&, long long) {});
            }};
}

// The server, a port, an HTTP client on it and the client's session
// information; the TCP session information is made by the test.
struct World : ResultServer::PortWorld<Model> {
    explicit World(std::set<std::string> omit = {}) : PortWorld(&Serving, std::move(omit)) {
        client = port->ProtocolHttpClientAdd();
        info = client->HttpSessionInfoGet();
        peer.forget();
    }

    // The TCP session information (made on first use) and its identifier
    // on the server.
    API::TCPSessionInfo* tcp() { return info->TcpSessionInfoGet(); }
    long long tcpId() { return tcp()->getRemoteId().asInt64(); }

    // The snapshot record the server answers for the TCP session
    // information from now on.
    void serve(const Map& counters, long long timestamp = 5) {
        const long long id = tcpId();
        edit([&](Model& m) { m.snapshots[id] = T::Snapshot(timestamp, counters); });
    }
    void serveHistory(const T::History& history) {
        const long long id = tcpId();
        edit([&](Model& m) { m.histories[id] = history; });
    }

    API::HTTPClient* client = nullptr;
    API::HTTPSessionInfo* info = nullptr;
};

}  // namespace TcpWorld
