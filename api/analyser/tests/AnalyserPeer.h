#pragma once
// A test traffic server that also serves the analyser areas and the part of
// the stream and frame areas a transmit tag needs: identifiers from 700 up,
// a filter and tag settings per analyser (the server's defaults: time stamp
// {0, 2}, sequence number {1, 1}, metrics {8, 1}, position 8), a tracker
// range of 0 to 1 s with 1000 buckets, and frame tags whose settings the
// test sets in `frameTags`.
//
// Helpers read the journal back: the names of the requests after a mark,
// and each request's arguments decoded as the command declares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "api/detail/ReceiveAnalyser.h"
#include "api/testing/Connected.h"
#include "communication/FrameTypes.h"
#include "communication/LatencyTypes.h"
#include "communication/OutOfSequenceTypes.h"
#include "communication/SizeDistributionTypes.h"
#include "communication/StreamTypes.h"
#include "communication/TriggerTypes.h"

namespace AnalyserPeer {

namespace C = Quandrel::Communication;
using TrafficServer::RemoteId;

struct TagSettings {
    packet::TagFormat format;
    packet::TagMetrics metrics{8, 1};
    int position = 8;
};

inline TagSettings DefaultTag(packet::TagType type) {
    TagSettings tag;
    tag.format = type == packet::TimeStamp ? packet::TagFormat(packet::TimeStamp, 2)
                                           : packet::TagFormat(packet::SequenceNumber, 1);
    return tag;
}

// What the served areas keep; read and changed under the lock.
struct State {
    std::mutex mutex;
    long long next = 700;
    std::map<RemoteId, std::string> filters;
    std::map<RemoteId, TagSettings> tags;
    std::map<RemoteId, std::pair<long long, long long>> ranges;
    // The transmit tags every frame reports, by wire tag type.
    std::map<int, TagSettings> frameTags{{packet::TimeStamp, DefaultTag(packet::TimeStamp)},
                                         {packet::SequenceNumber, DefaultTag(packet::SequenceNumber)}};
    static constexpr int kBucketCount = 1000;

    RemoteId make() {
        std::lock_guard<std::mutex> lock(mutex);
        return RemoteId(next++);
    }
};

// The create, filter, clear and destroy commands of an area.
template <class Create, class Destroy, class SetFilter, class Clear>
void ServeAnalyser(TrafficServer::Server& peer, const std::shared_ptr<State>& state,
                   packet::TagType tagType = packet::TimeStamp) {
    peer.serve<Create>([state, tagType](const RemoteId&) {
        const RemoteId id = state->make();
        std::lock_guard<std::mutex> lock(state->mutex);
        state->tags[id] = DefaultTag(tagType);
        state->ranges[id] = {0, 1000000000LL};
        return id;
    });
    peer.serve<Destroy>([](const RemoteId&) {});
    peer.serve<SetFilter>([state](const RemoteId& id, const std::string& filter) {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->filters[id] = filter;
    });
    peer.serve<Clear>([](const RemoteId&) {});
}

// The nine tag commands of a tagged area.
template <class Area>
void ServeTag(TrafficServer::Server& peer, const std::shared_ptr<State>& state) {
    auto edit = [state](const RemoteId& id, auto change) {
        std::lock_guard<std::mutex> lock(state->mutex);
        change(state->tags[id]);
    };
    auto read = [state](const RemoteId& id) {
        std::lock_guard<std::mutex> lock(state->mutex);
        return state->tags[id];
    };
    peer.serve<typename Area::SetTagFormat>([edit](const RemoteId& id, const packet::TagFormat& f) {
        edit(id, [&](TagSettings& t) { t.format = f; });
    });
    peer.serve<typename Area::SetTagMetrics>([edit](const RemoteId& id, const packet::TagMetrics& m) {
        edit(id, [&](TagSettings& t) { t.metrics = m; });
    });
    peer.serve<typename Area::SetTagPosition>(
        [edit](const RemoteId& id, int p) { edit(id, [&](TagSettings& t) { t.position = p; }); });
    peer.serve<typename Area::SetDefaultTagFormat>([edit](const RemoteId& id) {
        edit(id, [](TagSettings& t) { t.format = DefaultTag(t.format.type).format; });
    });
    peer.serve<typename Area::SetDefaultTagMetrics>(
        [edit](const RemoteId& id) { edit(id, [](TagSettings& t) { t.metrics = packet::TagMetrics(8, 1); }); });
    peer.serve<typename Area::SetDefaultTagPosition>(
        [edit](const RemoteId& id) { edit(id, [](TagSettings& t) { t.position = t.metrics.length; }); });
    peer.serve<typename Area::GetTagFormat>([read](const RemoteId& id) { return read(id).format; });
    peer.serve<typename Area::GetTagMetrics>([read](const RemoteId& id) { return read(id).metrics; });
    peer.serve<typename Area::GetTagPosition>([read](const RemoteId& id) { return read(id).position; });
}

// The tag commands of each tagged area, as ServeTag takes them.
struct LatencyBasicTag {
    LW_RECEIVE_TAG_COMMANDS(C::Latency::Basic)
};
struct LatencyTrackerTag {
    LW_RECEIVE_TAG_COMMANDS(C::Latency::Tracker)
};
struct OutOfSequenceTag {
    LW_RECEIVE_TAG_COMMANDS(C::OutOfSequence)
};

// The tracker's range and buckets: SetRange refuses a minimum that is not
// below the maximum with "InvalidRangeBoundaries".
inline void ServeTracker(TrafficServer::Server& peer, const std::shared_ptr<State>& state) {
    namespace LT = C::Latency::Tracker;
    peer.serve<LT::GetRange>([state](const RemoteId& id) {
        std::lock_guard<std::mutex> lock(state->mutex);
        return state->ranges[id];
    });
    peer.serve<LT::SetRange>([state](const RemoteId& id, long long minimum, long long maximum) {
        if (minimum >= maximum)
            throw Quandrel::RPC::Exception("bad range", {"DomainError", "ConfigError", "InvalidRangeBoundaries"});
        std::lock_guard<std::mutex> lock(state->mutex);
        state->ranges[id] = {minimum, maximum};
    });
    peer.serve<LT::GetBucketCount>([](const RemoteId&) { return State::kBucketCount; });
    peer.serve<LT::GetBucketWidth>([state](const RemoteId& id) {
        std::lock_guard<std::mutex> lock(state->mutex);
        return (state->ranges[id].second - state->ranges[id].first) / State::kBucketCount;
    });
}

// Streams and frames, as far as a transmit tag needs them.
inline void ServeFrames(TrafficServer::Server& peer, const std::shared_ptr<State>& state) {
    peer.serve<C::Stream::Create>([state](const RemoteId&) { return state->make(); });
    peer.serve<C::Stream::Destroy>([](const RemoteId&) {});
    peer.serve<C::Frame::Create>([state](const RemoteId&) { return state->make(); });
    peer.serve<C::Frame::Destroy>([](const RemoteId&) {});
    peer.serve<C::Frame::EnableTag>([](const RemoteId&, packet::TagType, bool) {});
    auto read = [state](packet::TagType type) {
        std::lock_guard<std::mutex> lock(state->mutex);
        return state->frameTags[type];
    };
    peer.serve<C::Frame::GetTagFormat>([read](const RemoteId&, packet::TagType t) { return read(t).format; });
    peer.serve<C::Frame::GetTagMetrics>([read](const RemoteId&, packet::TagType t) { return read(t).metrics; });
    peer.serve<C::Frame::GetTagPosition>([read](const RemoteId&, packet::TagType t) { return read(t).position; });
}

inline TrafficServer::Server::Options WithAnalysers(std::shared_ptr<State> state = std::make_shared<State>()) {
    TrafficServer::Server::Options options;
    options.extra = [state](TrafficServer::Server& peer) {
        namespace LB = C::Latency::Basic;
        namespace LT = C::Latency::Tracker;
        namespace OOS = C::OutOfSequence;
        namespace SD = C::SizeDistribution;
        namespace T = C::Trigger;
        ServeAnalyser<T::CreateBasic, T::Destroy, T::SetFilter, T::ClearCounters>(peer, state);
        ServeAnalyser<SD::Create, SD::Destroy, SD::SetFilter, SD::ClearCounters>(peer, state);
        ServeAnalyser<LB::Create, LB::Destroy, LB::SetFilter, LB::ClearCounters>(peer, state);
        ServeAnalyser<LT::Create, LT::Destroy, LT::SetFilter, LT::Reset>(peer, state);
        ServeAnalyser<OOS::Create, OOS::Destroy, OOS::SetFilter, OOS::ClearCounters>(peer, state,
                                                                                     packet::SequenceNumber);
        ServeTag<LatencyBasicTag>(peer, state);
        ServeTag<LatencyTrackerTag>(peer, state);
        ServeTag<OutOfSequenceTag>(peer, state);
        ServeTracker(peer, state);
        ServeFrames(peer, state);
    };
    return options;
}

// The requests that arrived after `mark` requests, by name.
inline std::vector<std::string> NamesAfter(TrafficServer::Server& peer, std::size_t mark) {
    const std::vector<std::string> all = peer.names();
    return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end());
}

// The arguments of the last request of `name`, decoded as Cmd declares them.
template <class Cmd>
typename Cmd::argument_type LastArguments(TrafficServer::Server& peer) {
    const auto trees = peer.arguments(Quandrel::RPC::WireName<Cmd>::get());
    if (trees.empty()) throw std::runtime_error("no " + Quandrel::RPC::WireName<Cmd>::get());
    return Quandrel::RPC::Extract<typename Cmd::argument_type>(trees.back());
}

}  // namespace AnalyserPeer
