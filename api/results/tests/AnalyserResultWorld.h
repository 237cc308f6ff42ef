/*
 * Builds the server options and the fixture the analyser result tests run against. Serving returns
 * the omitted command names with a setup callback that installs the handlers, and World hands it
 * to PortWorld and then adds the three analysers through the port. The create handlers share one
 * counter, so the analysers get distinct remote identifiers, and the read handlers find the model
 * entry for each identifier.
 */
#pragma once
// A port with a basic trigger, a basic latency analyser and a
// size-distribution trigger on an in-process traffic server that answers
// their result reads (and the "/Batch" forms) and sampling settings from a
// model the test fills, per analyser identifier; the counts of requests per
// command are read from the server's journal.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "api/analyser/LatencyBasic.h"
#include "api/analyser/TriggerBasic.h"
#include "api/analyser/TriggerSizeDistribution.h"
#include "communication/LatencyTypes.h"
#include "communication/PortTypes.h"
#include "communication/SizeDistributionTypes.h"
#include "communication/TriggerTypes.h"
#include "ResultServer.h"
#include "ResultWorld.h"

namespace AnalyserResultWorld {

namespace C = Quandrel::Communication;
using Quandrel::RPC::RemoteId;
using ResultServer::ServeRead;
using ResultServer::ServeSampling;

// Each map is keyed by an analyser's remote identifier as World's id getters return it; the
// interval and other sampling values live in the SamplingModel base.
struct Model : ResultServer::SamplingModel {
    std::map<long long, C::Trigger::Result> triggerCounters;
    std::map<long long, C::Trigger::History> triggerHistory;
    std::map<long long, C::Latency::Basic::Result> latencyCounters;
    std::map<long long, C::Latency::Basic::History> latencyHistory;
    std::map<long long, C::SizeDistribution::SizeDistributionCounters> sizes;
};

struct TriggerSampling {
    LW_TEST_SAMPLING_COMMANDS(C::Trigger)
};
struct LatencySampling {
    LW_TEST_SAMPLING_COMMANDS(C::Latency::Basic)
};

// Each create answers with the shared counter's value and then advances it, so analysers of
// different kinds on one server never share an identifier; destroy and set-filter change nothing.
template <class Create, class Destroy, class SetFilter>
void ServeAnalyser(TrafficServer::Server& s, const std::shared_ptr<long long>& next) {
    s.serve<Create>([next](const RemoteId&) { return RemoteId((*next)++); });
    s.serve<Destroy>([](const RemoteId&) {});
    s.serve<SetFilter>([](const RemoteId&, const std::string&) {});
}

// The callback holds the model's shared pointer, so the handlers keep it alive and see each edit
// the test makes later.
inline TrafficServer::Server::Options Serving(std::shared_ptr<Model> model, std::set<std::string> omit = {}) {
    return {std::move(omit), [model](TrafficServer::Server& s) {
                // A new counter for each server built from these options: the first create answers
                // 700, the next 701.
                auto next = std::make_shared<long long>(700);
                s.serve<C::Port::GetMaximumMDL>([](const RemoteId&) { return 9000; });
                ServeAnalyser<C::Trigger::CreateBasic, C::Trigger::Destroy, C::Trigger::SetFilter>(s, next);
                ServeAnalyser<C::Latency::Basic::Create, C::Latency::Basic::Destroy, C::Latency::Basic::SetFilter>(
                    s, next);
                ServeAnalyser<C::SizeDistribution::Create, C::SizeDistribution::Destroy,
                              C::SizeDistribution::SetFilter>(s, next);
                // A clear leaves the model as it is, so the next read gets the same served entry
                // again.
                s.serve<C::Trigger::ClearCounters>([](const RemoteId&) {});
                s.serve<C::Latency::Basic::ClearCounters>([](const RemoteId&) {});
                s.serve<C::SizeDistribution::ClearCounters>([](const RemoteId&) {});
                ServeRead<C::Trigger::GetCounters>(s, model, &Model::triggerCounters);
                ServeRead<C::Trigger::GetHistoryCounters>(s, model, &Model::triggerHistory);
                ServeRead<C::Latency::Basic::GetCounters>(s, model, &Model::latencyCounters);
                ServeRead<C::Latency::Basic::GetHistoryCounters>(s, model, &Model::latencyHistory);
                ServeRead<C::SizeDistribution::GetCounters>(s, model, &Model::sizes);
                // Sampling commands are served for the trigger and the latency analyser; the
                // size-distribution trigger gets none.
                ServeSampling<TriggerSampling>(s, model);
                ServeSampling<LatencySampling>(s, model);
            }};
}

// The server, a port and one analyser of each kind.
struct World : ResultServer::PortWorld<Model> {
    explicit World(std::set<std::string> omit = {}) : PortWorld(Serving, std::move(omit)) {
        trigger = port->RxTriggerBasicAdd();
        latency = port->RxLatencyBasicAdd();
        sizes = port->RxTriggerSizeDistributionAdd();
        // Clears the journal after the adds, so a test's request lists start with its own calls.
        peer.forget();
    }
    long long triggerId() const { return trigger->getRemoteId().asInt64(); }
    long long latencyId() const { return latency->getRemoteId().asInt64(); }
    long long sizesId() const { return sizes->getRemoteId().asInt64(); }

    // Set by the port's add calls in the constructor; World never deletes them.
    API::TriggerBasic* trigger = nullptr;
    API::LatencyBasic* latency = nullptr;
    API::TriggerSizeDistribution* sizes = nullptr;
};

}  // namespace AnalyserResultWorld
