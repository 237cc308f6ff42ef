#pragma once
// The in-process server of the RTP and RTCP tests: the areas' commands
// served on TrafficServer::Server, every setting accepted, the reads
// answered from tables per object (as the test fills them under the lock),
// and a world of a server with one port on it.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "communication/RTPTypes.h"

namespace RTPServer {

namespace C = Quandrel::Communication;
namespace RTP = Quandrel::Communication::RTP;
using Quandrel::RPC::RecursiveAttribute;
using Quandrel::RPC::RemoteId;

struct Model {
    std::mutex mutex;
    long long next = 900;
    std::map<long long, std::vector<RTP::InboundCounters>> rtpInbound;
    std::map<long long, RTP::OutboundCounters> rtpOutbound;
    std::map<long long, std::vector<RTP::PacketInfo>> rtpPackets;

    RemoteId make() {
        std::lock_guard<std::mutex> lock(mutex);
        return RemoteId(next++);
    }
    template <class T>
    T read(std::map<long long, T> Model::*table, const RemoteId& id) {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = (this->*table).find(id.asInt64());
        return found == (this->*table).end() ? T() : found->second;
    }
};

// Accepts Cmd whatever its value.
template <class Cmd, class... A>
void Accept(TrafficServer::Server& s) {
    s.serve<Cmd>([](const RemoteId&, const A&...) {});
}

inline void ServeRTP(TrafficServer::Server& s, const std::shared_ptr<Model>& model) {
    s.serve<RTP::Create>([model](const RemoteId&) { return model->make(); });
    Accept<RTP::StartInbound>(s);
    Accept<RTP::StopInbound>(s);
    Accept<RTP::StartOutbound>(s);
    s.serve<RTP::GetLastPackets>([model](const RemoteId& id, int) { return model->read(&Model::rtpPackets, id); });
    s.serve<RTP::GetInboundResults>([model](const RemoteId& id) { return model->read(&Model::rtpInbound, id); });
    s.serve<RTP::GetOutboundResult>([model](const RemoteId& id) { return model->read(&Model::rtpOutbound, id); });
    Accept<RTP::SetLocalPort, int>(s);
    Accept<RTP::SetRemoteAddress, std::string>(s);
    Accept<RTP::SetRemotePort, int>(s);
    Accept<RTP::SetLocalSSRC, long long>(s);
    Accept<RTP::SetOutboundInterPacketGap, long long>(s);
    Accept<RTP::SetOutboundMinimumPacketSize, int>(s);
    Accept<RTP::SetOutboundEncryptionProtocol, RTP::EncryptionProtocol>(s);
    Accept<RTP::SetOutboundAuthenticationProtocol, RTP::AuthenticationProtocol>(s);
    Accept<RTP::SetOutboundLossFraction, double>(s);
    Accept<RTP::SetOutboundInitialTimeStamp, long long>(s);
    Accept<RTP::SetOutboundForceWrongMac, bool>(s);
    Accept<RTP::SetInboundTimeStampUnits, double>(s);
    Accept<RTP::SetInboundEncryptionProtocol, RTP::EncryptionProtocol>(s);
    Accept<RTP::SetInboundAuthenticationProtocol, RTP::AuthenticationProtocol>(s);
    Accept<RTP::SetOutboundSecret, std::vector<unsigned char>>(s);
    Accept<RTP::SetOutboundPad, std::vector<unsigned char>>(s);
    Accept<RTP::SetInboundSecret, std::vector<unsigned char>>(s);
    Accept<RTP::SetInboundPad, std::vector<unsigned char>>(s);
    Accept<RTP::SetInboundPayloadBufferSize, int>(s);
    Accept<RTP::SetOutboundContributingSources, std::vector<long long>>(s);
    Accept<RTP::SetOutboundPayloadBlock, std::vector<RTP::PayloadBlock>>(s);
}

// A server serving `serve` with a model, one port on it.
struct World {
    explicit World(void (*serve)(TrafficServer::Server&, const std::shared_ptr<Model>&))
        : model(std::make_shared<Model>()), peer(Options(serve, model)) {}

    static TrafficServer::Server::Options Options(void (*serve)(TrafficServer::Server&, const std::shared_ptr<Model>&),
                                                  std::shared_ptr<Model> model) {
        TrafficServer::Server::Options options;
        options.extra = [serve, model](TrafficServer::Server& s) { serve(s, model); };
        return options;
    }

    // The value node of the last request of `name` (the argument after the
    // object's identifier).
    RecursiveAttribute lastValue(const std::string& name) {
        const std::vector<RecursiveAttribute> all = peer.arguments(name);
        if (all.empty()) throw std::logic_error("no request " + name);
        return all.back().elements<RecursiveAttribute>().at(1);
    }

    std::shared_ptr<Model> model;
    TrafficServer::Server peer;
    Connected::Root root;
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
};

}  // namespace RTPServer
