/*
 * Implements one TCP history sample. Impl holds the counter map and reads values, totals and the
 * connection state from it through TcpCounters over a flat map, and the getter macro answers from
 * those reads. The history builds the sample and replaces its map through update; nothing is
 * fetched here.
 */
#include "api/results/TCPResultData.h"

#include <utility>

#include "api/results/TCPResultHistory.h"
#include "api/results/detail/TcpCounterTable.h"

namespace API {

namespace {
using Id = Detail::TcpCounterTable::Id;
using Counters = Detail::TcpCounters<Detail::TcpFlatMap>;
}  // namespace

class TCPResultData::Impl {
public:
    static constexpr const char* kFinalized = "TCPResultData: the sample has been removed.";

    explicit Impl(CounterMap counters) : counters(std::move(counters)) {}

    long long Value(Id id) const { return Counters::Value(counters, id); }
    long long Total(Id a, Id b) const { return Counters::Total(counters, a, b); }
    int State() const { return Counters::State(counters); }

    CounterMap counters;
};

// Off the history's list of children at once; the parent link stays.
TCPResultData::TCPResultData(TCPResultHistory& history, CounterMap counters)
    : AbstractObject(history, "TCPResultData"), fImpl(std::move(counters)) {
    history.UnregisterChild(this);
}

TCPResultData::~TCPResultData() = default;

bool TCPResultData::Initialize() {
    Counters::RegisterAttributes(*this, fImpl->counters, false);
    return AbstractObject::Initialize();
}

bool TCPResultData::Finalize() { return AbstractObject::Finalize(); }

void TCPResultData::RefreshImpl() {}

// Replaces the whole map, so a counter the new map lacks is no longer read from the old one.
void TCPResultData::update(CounterMap counters) { fImpl->counters = std::move(counters); }

LW_TCP_COUNTER_GETTERS(TCPResultData)

}  // namespace API
