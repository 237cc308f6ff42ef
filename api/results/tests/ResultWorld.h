#pragma once
// A port with one stream, one frame and a random size modifier on an
// in-process traffic server that answers the result reads of streams and
// frames (and their "/Batch" forms) from a model the test fills: counters,
// histories, size tables, runtime status and the sampling settings, per
// object identifier.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/stream/Frame.h"
#include "api/stream/FrameSizeModifierRandom.h"
#include "api/stream/Stream.h"
#include "api/testing/Connected.h"
#include "communication/FrameTypes.h"
#include "communication/PortTypes.h"
#include "communication/StreamTypes.h"

namespace ResultWorld {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RemoteId;

struct Model {
    std::mutex mutex;
    std::map<long long, C::Stream::StreamResult> streamCounters;
    std::map<long long, C::Frame::Result> frameCounters;
    std::map<long long, C::Stream::History> streamHistory;
    std::map<long long, C::Frame::History> frameHistory;
    std::map<long long, C::Frame::FrameSizeModifierResult> sizes;
    std::map<long long, C::Stream::RuntimeStatusResult> status;
    long long interval = 1000000000;
    long long bufferLength = 10;
};

// Serves Cmd from `table` (the record of the object, or the default one)
// and its batched form from the same table.
template <class Cmd, class Record>
void ServeRead(TrafficServer::Server& s, std::shared_ptr<Model> model, std::map<long long, Record> Model::*table) {
    auto one = [model, table](const RemoteId& id) {
        std::lock_guard<std::mutex> lock(model->mutex);
        auto& records = (*model).*table;
        auto found = records.find(id.asInt64());
        return found == records.end() ? Record() : found->second;
    };
    s.serve<Cmd>(one);
    s.serve<C::Batch<C::Bound<Cmd>>>([one](const std::vector<RemoteId>& ids) {
        std::vector<Record> records;
        for (const auto& id : ids) records.push_back(one(id));
        return records;
    });
}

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
                auto interval = [model](const RemoteId&) {
                    std::lock_guard<std::mutex> lock(model->mutex);
                    return model->interval;
                };
                auto length = [model](const RemoteId&) {
                    std::lock_guard<std::mutex> lock(model->mutex);
                    return model->bufferLength;
                };
                auto setInterval = [model](const RemoteId&, long long v) {
                    std::lock_guard<std::mutex> lock(model->mutex);
                    model->interval = v;
                };
                auto setLength = [model](const RemoteId&, long long v) {
                    std::lock_guard<std::mutex> lock(model->mutex);
                    model->bufferLength = v;
                };
                s.serve<C::Stream::GetIntervalDuration>(interval);
                s.serve<C::Frame::GetIntervalDuration>(interval);
                s.serve<C::Stream::GetIntervalBufferLength>(length);
                s.serve<C::Frame::GetIntervalBufferLength>(length);
                s.serve<C::Stream::SetIntervalDuration>(setInterval);
                s.serve<C::Frame::SetIntervalDuration>(setInterval);
                s.serve<C::Stream::SetIntervalBufferLength>(setLength);
                s.serve<C::Frame::SetIntervalBufferLength>(setLength);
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
struct World {
    explicit World(std::set<std::string> omit = {})
        : model(std::make_shared<Model>()), peer(Serving(model, std::move(omit))) {
        server = root.add(peer);
        port = server->PortCreate("trunk-1-1");
        stream = port->TxStreamAdd();
        frame = stream->FrameAdd();
        modifier = frame->ModifierSizeRandomSet();
        peer.forget();
    }
    long long streamId() const { return stream->getRemoteId().asInt64(); }
    long long frameId() const { return frame->getRemoteId().asInt64(); }

    template <class F>
    void edit(F change) {
        std::lock_guard<std::mutex> lock(model->mutex);
        change(*model);
    }

    std::shared_ptr<Model> model;
    TrafficServer::Server peer;
    Connected::Root root;
    API::LoadweaverServer* server = nullptr;
    API::LoadweaverPort* port = nullptr;
    API::Stream* stream = nullptr;
    API::Frame* frame = nullptr;
    API::FrameSizeModifier* modifier = nullptr;
};

}  // namespace ResultWorld
