/*
 * Tests get an in-process TrafficServer::Server that answers the RTP and RTCP command sets from a
 * shared Model. Create commands hand out fresh identifiers from the Model's counter. Setting
 * commands are accepted with their argument types and then dropped. Read commands return copies of
 * whatever the test stored in the Model's per-object tables. World builds the Model first and
 * passes it to a serve function through the server's extra option, then connects a root to that
 * server and creates one port. Tests write the tables under Model::mutex, and the handlers read
 * them under the same lock.
 */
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
#include "communication/CaptureTypes.h"
#include "communication/RTCPTypes.h"
#include "communication/RTPTypes.h"

namespace RTPServer {

namespace C = Quandrel::Communication;
namespace RTP = Quandrel::Communication::RTP;
namespace RTCP = Quandrel::Communication::RTCP;
using Quandrel::RPC::RecursiveAttribute;
using Quandrel::RPC::RemoteId;

// The handlers share this through the shared_ptr each lambda captures, and the test shares it
// through World::model. Every table is keyed by the 64-bit value of an object's remote identifier.
struct Model {
    std::mutex mutex;
    // One counter serves RTP, RTCP and capture creates alike, so the first object made is 900, the
    // next 901, whatever its kind.
    long long next = 900;
    std::map<long long, std::vector<RTP::InboundCounters>> rtpInbound;
    std::map<long long, RTP::OutboundCounters> rtpOutbound;
    std::map<long long, std::vector<RTP::PacketInfo>> rtpPackets;
    std::map<long long, std::vector<RTCP::InboundResult>> rtcpInbound;
    std::map<long long, RTCP::OutboundResult> rtcpOutbound;
    // GetInboundCaptureId returns this one value for every RTCP object; it stays 0 unless a test
    // sets it.
    long long inboundCaptureId = 0;

    // Post-increment under the lock: two concurrent creates never get the same identifier, and
    // each returns the value before the step.
    RemoteId make() {
        std::lock_guard<std::mutex> lock(mutex);
        return RemoteId(next++);
    }
    // Returns a copy taken under the lock, or a default-constructed T for an identifier the test
    // never filled. An unset object therefore reads as an empty list or an empty map, not as an
    // error.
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
    // A holds the argument types that follow the remote identifier; it is empty for commands such
    // as StartInbound. The handler ignores its arguments and returns nothing.
    s.serve<Cmd>([](const RemoteId&, const A&...) {});
}

inline void ServeRTP(TrafficServer::Server& s, const std::shared_ptr<Model>& model) {
    s.serve<RTP::Create>([model](const RemoteId&) { return model->make(); });
    Accept<RTP::StartInbound>(s);
    Accept<RTP::StopInbound>(s);
    Accept<RTP::StartOutbound>(s);
    // The requested count is ignored; the whole stored list is returned.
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

// The RTCP area (and the RTP area, whose sessions RTCP watches, and the
// captures, which RTCP asks the port for).
inline void ServeRTCP(TrafficServer::Server& s, const std::shared_ptr<Model>& model) {
    // The RTP handlers are registered on the same server first, so one server answers both areas
    // and shares one identifier counter.
    ServeRTP(s, model);
    s.serve<C::Capture::Add>([model](const RemoteId&) { return model->make(); });
    Accept<C::Capture::SetFilter, std::string>(s);
    Accept<C::Capture::Destroy>(s);
    s.serve<RTCP::Create>([model](const RemoteId&) { return model->make(); });
    Accept<RTCP::StartOutbound>(s);
    Accept<RTCP::WatchRTPSession, RemoteId>(s);
    // Read under the model's lock, because a test may set the value while the server thread
    // answers.
    s.serve<RTCP::GetInboundCaptureId>([model](const RemoteId&) {
        std::lock_guard<std::mutex> lock(model->mutex);
        return model->inboundCaptureId;
    });
    s.serve<RTCP::GetInboundResults>([model](const RemoteId& id) { return model->read(&Model::rtcpInbound, id); });
    s.serve<RTCP::GetOutboundResult>([model](const RemoteId& id) { return model->read(&Model::rtcpOutbound, id); });
    Accept<RTCP::SetLocalPort, int>(s);
    Accept<RTCP::SetRemotePort, int>(s);
    Accept<RTCP::SetRemoteIP, std::string>(s);
    Accept<RTCP::SetLocalSSRC, long long>(s);
    Accept<RTCP::SetPacketizationPeriod, int>(s);
    Accept<RTCP::SetSessionBandwidth, int>(s);
    Accept<RTCP::SetTimestampUnit, int>(s);
    Accept<RTCP::SetControlTrafficFrag, double>(s);
    Accept<RTCP::SetSDESCName, std::string>(s);
    Accept<RTCP::SetSDESName, std::string>(s);
    Accept<RTCP::SetSDESEmail, std::string>(s);
    Accept<RTCP::SetSDESPhone, std::string>(s);
    Accept<RTCP::SetSDESLoc, std::string>(s);
    Accept<RTCP::SetSDESTool, std::string>(s);
    Accept<RTCP::SetSDESNote, std::string>(s);
    Accept<RTCP::SetSDESSendCName, bool>(s);
    Accept<RTCP::SetSDESSendName, bool>(s);
    Accept<RTCP::SetSDESSendEmail, bool>(s);
    Accept<RTCP::SetSDESSendPhone, bool>(s);
    Accept<RTCP::SetSDESSendLoc, bool>(s);
    Accept<RTCP::SetSDESSendNote, bool>(s);
    Accept<RTCP::SetSDESSendTool, bool>(s);
    Accept<RTCP::SetInboundEncryptionProtocol, RTCP::EncryptionProtocol>(s);
    Accept<RTCP::SetOutboundEncryptionProtocol, RTCP::EncryptionProtocol>(s);
    Accept<RTCP::SetInboundAuthenticationProtocol, RTCP::AuthenticationProtocol>(s);
    Accept<RTCP::SetOutboundAuthenticationProtocol, RTCP::AuthenticationProtocol>(s);
    Accept<RTCP::SetMinRtcpPacketSize, int>(s);
    Accept<RTCP::SetWrongRtcpMacBytes, bool>(s);
    Accept<RTCP::SetDisableRtcpReports, bool>(s);
    Accept<RTCP::SetDisableRtcpBye, bool>(s);
    Accept<RTCP::SetEnableRtcpXr, bool>(s);
    Accept<RTCP::SetOutboundCaptureId, long long>(s);
    Accept<RTCP::SetInboundSecret, std::vector<unsigned char>>(s);
    Accept<RTCP::SetInboundPad, std::vector<unsigned char>>(s);
    Accept<RTCP::SetOutboundSecret, std::vector<unsigned char>>(s);
    Accept<RTCP::SetOutboundPad, std::vector<unsigned char>>(s);
    Accept<RTCP::SetSequenceNumbers, std::vector<int>>(s);
}

// A server serving `serve` with a model, one port on it.
struct World {
    // model is declared before peer, so it already exists when Options captures it for the serve
    // callback.
    explicit World(void (*serve)(TrafficServer::Server&, const std::shared_ptr<Model>&))
        : model(std::make_shared<Model>()), peer(Options(serve, model)) {}

    // The callback captures its own shared_ptr, so the Model lives as long as the server keeps the
    // callback, even past World::model.
    static TrafficServer::Server::Options Options(void (*serve)(TrafficServer::Server&, const std::shared_ptr<Model>&),
                                                  std::shared_ptr<Model> model) {
        TrafficServer::Server::Options options;
        options.extra = [serve, model](TrafficServer::Server& s) { serve(s, model); };
        return options;
    }

    // The value node of the last request of `name` (the argument after the
    // object's identifier).
    RecursiveAttribute lastValue(const std::string& name) {
        // These are the recorded argument lists of every request of that name, oldest first.
        // Asking with no request recorded raises std::logic_error rather than indexing an empty
        // list.
        const std::vector<RecursiveAttribute> all = peer.arguments(name);
        if (all.empty()) throw std::logic_error("no request " + name);
        // Element 0 is the object's identifier. at(1) raises std::out_of_range when a request
        // carried nothing after it.
        return all.back().elements<RecursiveAttribute>().at(1);
    }

    std::shared_ptr<Model> model;
    TrafficServer::Server peer;
    Connected::Root root;
    // Members are built in declaration order, so root.add runs after peer exists, and PortCreate
    // runs after server is set.
    API::LoadweaverServer* server = root.add(peer);
    API::LoadweaverPort* port = server->PortCreate("trunk-1-1");
};

}  // namespace RTPServer
