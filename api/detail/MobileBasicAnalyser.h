#pragma once
// The private record of a Roamlet's basic analyser (trigger, latency): the
// analyser, its receive filter and its local results. The class's Impl
// derives from it and adds its kFinalized text. Teardown (PrivateRecord.h),
// bottom-up: the snapshot, the history, the filter, the analyser.
#include "api/detail/MobileReceiveFilter.h"
#include "api/detail/ReceiveAnalyser.h"

namespace API {
namespace Detail {

template <class Record, class Snapshot, class History>
struct MobileBasicAnalyserParts {
    explicit MobileBasicAnalyserParts(const Quandrel::RPC::AbstractClientObject& self)
        : analyser(self), filter(self) {}

    // The local results and the clear command, in Record::kClearOrder.
    void ResultClear() { analyser.ResultClear([this] { results.Clear(); }); }

    ReceiveAnalyser<Record> analyser;
    MobileReceiveFilter<Record> filter;
    AnalyserResults<Snapshot, History> results;
};

}  // namespace Detail
}  // namespace API
