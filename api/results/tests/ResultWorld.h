#pragma once
// A port with one stream, one frame and a random size modifier on an
// in-process traffic server that answers the result reads of streams and
// frames (and their "/Batch" forms) from a model the test fills: counters,
// histories, size tables, runtime status and the sampling settings, per
// object identifier.
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "api/stream/Frame.h"
#include "api/stream/FrameSizeModifierRandom.h"
#include "api/stream/Stream.h"
#include "communication/FrameTypes.h"
#include "communication/PortTypes.h"
#include "communication/StreamTypes.h"
#include "ResultServer.h"

namespace ResultWorld {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RemoteId;
using ResultServer::ServeRead;
using ResultServer::ServeSampling;

struct Model : ResultServer::SamplingModel {
    std::map<long long, C::Stream::StreamResult> streamCounters;
    std::map<long long, C::Frame::Result> frameCounters;
    std::map<long long, C::Stream::History> streamHistory;
    std::map<long long, C::Frame::History> frameHistory;
    std::map<long long, C::Frame::FrameSizeModifierResult> sizes;
    std::map<long long, C::Stream::RuntimeStatusResult> status;
};

struct StreamSampling {
    LW_TEST_SAMPLING_COMMANDS(C::Stream)
};
struct FrameSampling {
    LW_TEST_SAMPLING_COMMANDS(C::Frame)
};

inline TrafficServer::Server::Options Serving(std::shared_ptr<Model> model, std::set<std::string> omit = {}) {
    return {std::move(omit), [model](TrafficServer::Server& s) {
                auto next = std::make_shared<long long>(100);
                auto create = [next](const RemoteId&) { return RemoteId((*next)++); };
                s.serve<C::Stream::Create>(create);
                s.serve<C::Frame::Create>(create);
                s.serve<C::Stream::Destroy>([](const RemoteId&) {});
                s.serve<C::Frame::Destroy>([](const RemoteId&) {});
                s.serve<C::Stream::ClearCounters>([](const RemoteId&) {});
                s.serve<C::Frame::ClearCounters>([](const RemoteId&) {});
                s.serve<C::Port::GetMaximumMDL>([](const RemoteId&) { return 9000; });
                s.serve<C::Frame::SetRandomSizeModifier>([](const RemoteId&, long long, long long) {});
                ServeRead<C::Stream::GetCounters>(s, model, &Model::streamCounters);
                ServeRead<C::Frame::GetCumulativeSnapshot>(s, model, &Model::frameCounters);
                ServeRead<C::Stream::GetHistoryCounters>(s, model, &Model::streamHistory);
                ServeRead<C::Frame::GetHistoryCounters>(s, model, &Model::frameHistory);
                ServeRead<C::Frame::GetFrameSizeModifierResult>(s, model, &Model::sizes);
                ServeRead<C::Stream::GetRuntimeStatus>(s, model, &Model::status);
                ServeSampling<StreamSampling>(s, model);
                ServeSampling<FrameSampling>(s, model);
            }};
}

// A counter map of (id, value) pairs, in order.
template <class Map>
Map Counters(std::initializer_list<std::pair<int, long long>> entries) {
    Map map;
    for (const auto& e : entries) {
        map.keys.push_back(static_cast<typename Map::key_type>(e.first));
        map.values.push_back(e.second);
    }
    return map;
}

// The server, a port, a stream, a frame and a size modifier on the frame.
struct World : ResultServer::PortWorld<Model> {
    explicit World(std::set<std::string> omit = {}) : PortWorld(Serving, std::move(omit)) {
        stream = port->TxStreamAdd();
        frame = stream->FrameAdd();
        modifier = frame->ModifierSizeRandomSet();
        peer.forget();
    }
    long long streamId() const { return stream->getRemoteId().asInt64(); }
    long long frameId() const { return frame->getRemoteId().asInt64(); }

    API::Stream* stream = nullptr;
    API::Frame* frame = nullptr;
    API::FrameSizeModifier* modifier = nullptr;
};

}  // namespace ResultWorld
