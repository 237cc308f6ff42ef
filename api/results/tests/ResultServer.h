#pragma once
// What the in-process servers of the results tests share: a model that the
// test fills and the server reads under one lock (tables of records per
// object identifier, which each world declares, and the sampling settings),
// a read command served from one table with its "/Batch" form, an area's
// four sampling commands served from the settings, a world of a server with
// one port on it, and the sampling settings of a history as tests drive them.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"

namespace ResultServer {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RemoteId;

// The lock and the sampling settings; a world's model adds its tables.
struct SamplingModel {
    std::mutex mutex;
    long long interval = 1000000000;
    long long bufferLength = 10;
};

// Serves Cmd from `table` (the record of the object, or the default one)
// and its batched form from the same table.
template <class Cmd, class Model, class Record>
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

// The sampling commands of an area, as ServeSampling takes them.
#define LW_TEST_SAMPLING_COMMANDS(Area)                             \
    using GetIntervalDuration = Area::GetIntervalDuration;         \
    using SetIntervalDuration = Area::SetIntervalDuration;         \
    using GetIntervalBufferLength = Area::GetIntervalBufferLength; \
    using SetIntervalBufferLength = Area::SetIntervalBufferLength;

// The four sampling commands of Area, all objects sharing the model's
// settings.
template <class Area, class Model>
void ServeSampling(TrafficServer::Server& s, const std::shared_ptr<Model>& model) {
    s.serve<typename Area::GetIntervalDuration>([model](const RemoteId&) {
        std::lock_guard<std::mutex> lock(model->mutex);
        return model->interval;
    });
    s.serve<typename Area::GetIntervalBufferLength>([model](const RemoteId&) {
        std::lock_guard<std::mutex> lock(model->mutex);
        return model->bufferLength;
    });
    s.serve<typename Area::SetIntervalDuration>([model](const RemoteId&, long long v) {
        std::lock_guard<std::mutex> lock(model->mutex);
        model->interval = v;
    });
    s.serve<typename Area::SetIntervalBufferLength>([model](const RemoteId&, long long v) {
        std::lock_guard<std::mutex> lock(model->mutex);
        model->bufferLength = v;
    });
}

// One sampling setting of a history as the sampling tests drive it: the
// read command, the model's field the server answers it from, the making of
// the history (the owner's first ResultHistoryGet, which reads the history
// once), the getter and the setter.
template <class World>
struct SamplingSetting {
    std::string title;
    std::string read;
    long long SamplingModel::*served;
    std::function<void(World&)> make;
    std::function<long long(World&)> get;
    std::function<void(World&, long long)> set;
};

// What two gets of a setting answered, and the requests they sent.
struct TwoGets {
    std::vector<long long> answers;
    std::vector<std::string> requests;
};

// Makes the history, has the server answer -1 for `setting` and gets it
// twice.
template <class World>
TwoGets GetTwiceWhileTheServerAnswersMinusOne(World& w, const SamplingSetting<World>& setting) {
    setting.make(w);
    w.edit([&](SamplingModel& m) { m.*setting.served = -1; });
    w.peer.forget();
    TwoGets gets;
    gets.answers.push_back(setting.get(w));
    gets.answers.push_back(setting.get(w));
    gets.requests = w.peer.names();
    return gets;
}

// The interval and the buffer length of the history that `history(world)`
// gives, whose commands are those of `area` ("Stream", "Trigger", ...),
// appended to `settings`.
template <class World, class HistoryOf>
void AddSamplingSettings(std::vector<SamplingSetting<World>>& settings, const std::string& area, HistoryOf history) {
    const auto make = [history](World& w) { history(w); };
    settings.push_back({area + " interval", area + ".GetIntervalDuration", &SamplingModel::interval, make,
                        [history](World& w) { return history(w)->SamplingIntervalDurationGet(); },
                        [history](World& w, long long v) { history(w)->SamplingIntervalDurationSet(v); }});
    settings.push_back({area + " buffer", area + ".GetIntervalBufferLength", &SamplingModel::bufferLength, make,
                        [history](World& w) { return history(w)->SamplingBufferLengthGet(); },
                        [history](World& w, long long v) { history(w)->SamplingBufferLengthSet(v); }});
}

// A server serving a new Model as `serving` sets it up, and the port
// "trunk-1-1" on it. A world adds its objects to the port, then forgets
// the journal.
template <class Model>
struct PortWorld {
    using Setup = TrafficServer::Server::Options (*)(std::shared_ptr<Model>, std::set<std::string>);

    PortWorld(Setup serving, std::set<std::string> omit)
        : model(std::make_shared<Model>()), peer(serving(model, std::move(omit))) {
        server = root.add(peer);
        port = server->PortCreate("trunk-1-1");
    }

    // Changes the model under its lock.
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
};

}  // namespace ResultServer
