#pragma once
// A port with a basic trigger, a basic latency analyser and a
// size-distribution trigger on an in-process traffic server that answers
// their result reads (and the "/Batch" forms) and sampling settings from a
// model the test fills, per analyser identifier; the counts of requests per
// command are read from the server's journal.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "api/analyser/LatencyBasic.h"
#include "api/analyser/TriggerBasic.h"
#include "api/analyser/TriggerSizeDistribution.h"
#include "api/port/LoadweaverPort.h"
#include "api/server/LoadweaverServer.h"
#include "api/testing/Connected.h"
#include "communication/LatencyTypes.h"
#include "communication/PortTypes.h"
#include "communication/SizeDistributionTypes.h"
#include "communication/TriggerTypes.h"
#include "ResultWorld.h"

namespace AnalyserResultWorld {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RemoteId;

struct Model {
    std::mutex mutex;
    std::map<long long, C::Trigger::Result> triggerCounters;
    std::map<long long, C::Trigger::History> triggerHistory;
    std::map<long long, C::Latency::Basic::Result> latencyCounters;
    std::map<long long, C::Latency::Basic::History> latencyHistory;
    std::map<long long, C::SizeDistribution::SizeDistributionCounters> sizes;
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

// The sampling commands of an area, as ServeSampling takes them.
#define LW_TEST_SAMPLING_COMMANDS(Area)                             \
    using GetIntervalDuration = Area::GetIntervalDuration;         \
    using SetIntervalDuration = Area::SetIntervalDuration;         \
    using GetIntervalBufferLength = Area::GetIntervalBufferLength; \
    using SetIntervalBufferLength = Area::SetIntervalBufferLength;
struct TriggerSampling {
    LW_TEST_SAMPLING_COMMANDS(C::Trigger)
};
struct LatencySampling {
    LW_TEST_SAMPLING_COMMANDS(C::Latency::Basic)
};

template <class Area>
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

template <class Create, class Destroy, class SetFilter>
void ServeAnalyser(TrafficServer::Server& s, const std::shared_ptr<long long>& next) {
    s.serve<Create>([next](const RemoteId&) { return RemoteId((*next)++); });
    s.serve<Destroy>([](const RemoteId&) {});
    s.serve<SetFilter>([](const RemoteId&, const std::string&) {});
}

inline TrafficServer::Server::Options Serving(std::shared_ptr<Model> model, std::set<std::string> omit = {}) {
    return {std::move(omit), [model](TrafficServer::Server& s) {
                auto next = std::make_shared<long long>(700);
                s.serve<C::Port::GetMaximumMDL>([](const RemoteId&) { return 9000; });
                ServeAnalyser<C::Trigger::CreateBasic, C::Trigger::Destroy, C::Trigger::SetFilter>(s, next);
                ServeAnalyser<C::Latency::Basic::Create, C::Latency::Basic::Destroy, C::Latency::Basic::SetFilter>(
                    s, next);
                ServeAnalyser<C::SizeDistribution::Create, C::SizeDistribution::Destroy,
                              C::SizeDistribution::SetFilter>(s, next);
                s.serve<C::Trigger::ClearCounters>([](const RemoteId&) {});
                s.serve<C::Latency::Basic::ClearCounters>([](const RemoteId&) {});
                s.serve<C::SizeDistribution::ClearCounters>([](const RemoteId&) {});
                ServeRead<C::Trigger::GetCounters>(s, model, &Model::triggerCounters);
                ServeRead<C::Trigger::GetHistoryCounters>(s, model, &Model::triggerHistory);
                ServeRead<C::Latency::Basic::GetCounters>(s, model, &Model::latencyCounters);
                ServeRead<C::Latency::Basic::GetHistoryCounters>(s, model, &Model::latencyHistory);
                ServeRead<C::SizeDistribution::GetCounters>(s, model, &Model::sizes);
                ServeSampling<TriggerSampling>(s, model);
                ServeSampling<LatencySampling>(s, model);
            }};
}

// The server, a port and one analyser of each kind.
struct World {
    explicit World(std::set<std::string> omit = {})
        : model(std::make_shared<Model>()), peer(Serving(model, std::move(omit))) {
        server = root.add(peer);
        port = server->PortCreate("trunk-1-1");
        trigger = port->RxTriggerBasicAdd();
        latency = port->RxLatencyBasicAdd();
        sizes = port->RxTriggerSizeDistributionAdd();
        peer.forget();
    }
    long long triggerId() const { return trigger->getRemoteId().asInt64(); }
    long long latencyId() const { return latency->getRemoteId().asInt64(); }
    long long sizesId() const { return sizes->getRemoteId().asInt64(); }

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
    API::TriggerBasic* trigger = nullptr;
    API::LatencyBasic* latency = nullptr;
    API::TriggerSizeDistribution* sizes = nullptr;
};

}  // namespace AnalyserResultWorld
