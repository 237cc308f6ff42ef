#pragma once
// What the port's receive analysers (basic and size-distribution triggers,
// basic latency, latency distribution, out-of-sequence) share: the create
// command under the port, the filter kept once the server accepted it, the
// result clear in the analyser's order, the receive tag's nine commands and
// the destroy command in Finalize.
//
// Each analyser names its area's commands and its rules in a small record
// (in its own .cpp):
//
//     struct LatencyBasicRecord {
//         using Create = Cmd::Create;          // (port id) -> the analyser's id
//         using Destroy = Cmd::Destroy;        // (id), unawaited
//         using SetFilter = Cmd::SetFilter;    // (id, text)
//         using Clear = Cmd::ClearCounters;    // (id)
//         // An accepted filter also clears the results.
//         static constexpr bool kFilterSetClears = true;
//         static constexpr ResultClearOrder kClearOrder = ResultClearOrder::LocalFirst;
//         // Finalize releases the private record (the results) before the
//         // destroy command; otherwise the destructor does, after it.
//         static constexpr bool kResultsGoBeforeDestroy = true;
//         LW_RECEIVE_TAG_COMMANDS(Cmd)         // tagged analysers only
//     };
//
// and keeps one ReceiveAnalyser<Record> in its private record; each of its
// operations is one call of it. The local results (snapshot, history) are
// the analyser's own: it hands its clear of them in as a function.
//
// Threads: the thread that runs API calls; every command but the destroy
// blocks it until the reply.
#include <string>
#include <utility>

#include "api/detail/ChildObject.h"
#include "api/detail/CreatedId.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/SendTo.h"
#include "api/stream/FrameTagWire.h"
#include "communication/PacketTagSupport.h"
#include "rpc/ClientObject.h"

// The nine commands of an area through which a receive tag reaches its
// analyser, named alike in every tagged area.
#define LW_RECEIVE_TAG_COMMANDS(Area)                         \
    using SetTagFormat = Area::SetTagFormat;                  \
    using SetTagMetrics = Area::SetTagMetrics;                \
    using SetTagPosition = Area::SetTagPosition;              \
    using SetDefaultTagFormat = Area::SetDefaultTagFormat;    \
    using SetDefaultTagMetrics = Area::SetDefaultTagMetrics;  \
    using SetDefaultTagPosition = Area::SetDefaultTagPosition; \
    using GetTagFormat = Area::GetTagFormat;                  \
    using GetTagMetrics = Area::GetTagMetrics;                \
    using GetTagPosition = Area::GetTagPosition;

// The nine receive-tag operations of a tagged analyser class, each one
// call of the ReceiveAnalyser in its private record (`fImpl->analyser`).
// The class still declares them in its header.
#define LW_RECEIVE_TAG_FORWARDERS(Class)                                                                   \
    void Class::SetTagFormat(const packet::TagFormat& format) { fImpl->analyser.SetTagFormat(format); }     \
    void Class::SetTagMetrics(const packet::TagMetrics& metrics) { fImpl->analyser.SetTagMetrics(metrics); } \
    void Class::SetTagPosition(unsigned int position) { fImpl->analyser.SetTagPosition(position); }         \
    void Class::SetDefaultTagFormat() { fImpl->analyser.SetDefaultTagFormat(); }                            \
    void Class::SetDefaultTagMetrics() { fImpl->analyser.SetDefaultTagMetrics(); }                          \
    void Class::SetDefaultTagPosition() { fImpl->analyser.SetDefaultTagPosition(); }                        \
    packet::TagFormat Class::GetTagFormat() const { return fImpl->analyser.GetTagFormat(); }                \
    packet::TagMetrics Class::GetTagMetrics() const { return fImpl->analyser.GetTagMetrics(); }             \
    unsigned int Class::GetTagPosition() const { return fImpl->analyser.GetTagPosition(); }

// A result getter that makes its result (a child of the analyser, kept in
// the private record's `Member`) on its first call and hands out the same
// one afterwards.
#define LW_ANALYSER_RESULT_ONCE(Class, Result, Getter, Member)                          \
    Result* Class::Getter() {                                                           \
        Impl& impl = fImpl.Get();                                                       \
        if (!impl.Member.IsSet()) impl.Member = AdoptChild(new Result(*this));          \
        return impl.Member.Get();                                                       \
    }

namespace API {
namespace Detail {

// When a result clear empties the analyser's local results.
enum class ResultClearOrder {
    // First, then the clear command; they stay emptied when it fails.
    LocalFirst,
    // Only once the server accepted the clear command.
    ServerFirst,
    // Never: only the command is sent.
    ServerOnly,
};

template <class Record>
class ReceiveAnalyser {
public:
    using Object = Quandrel::RPC::AbstractClientObject;

    // Creates the analyser's server object under `port`, on the port's
    // connection; the new object's identifier (a reply that is none is
    // refused, CreatedId.h).
    static Quandrel::RPC::RemoteId Create(const Object& port) { return CreateOn<typename Record::Create>(port); }

    // Runs `read`, the first requests on the server object just created by
    // `self`'s constructor. Should it fail, that server object is destroyed
    // (unawaited) before the error propagates: nothing would mirror it.
    template <class Read>
    static void ReadAfterCreate(const Object& self, Read&& read) {
        try {
            std::forward<Read>(read)();
        } catch (...) {
            Destroy(self);
            throw;
        }
    }

    // The analyser's part of Finalize; the base's follows. The private
    // record goes first where the record says so (its results are finalised
    // in the reverse of their declaration), then the destroy command leaves
    // without waiting; its outcome is never seen.
    template <class Impl>
    static void Finalize(const Object& self, PrivateRecord<Impl>& record) noexcept {
        if constexpr (Record::kResultsGoBeforeDestroy) record.Release();
        Destroy(self);
    }

    static void Destroy(const Object& self) noexcept { SendNoReturnTo<typename Record::Destroy>(self); }

    // `self` is the analyser whose server object the commands address.
    explicit ReceiveAnalyser(const Object& self) : fSelf(self) {}
    ReceiveAnalyser(const ReceiveAnalyser&) = delete;
    ReceiveAnalyser& operator=(const ReceiveAnalyser&) = delete;

    // The filter the server last accepted; empty at first.
    const std::string& Filter() const noexcept { return fFilter; }

    // Sends the filter unexamined and keeps it once accepted; where the
    // record says so, then clears the results as ResultClear does. A
    // refused filter keeps the old one and clears nothing.
    template <class ClearLocal>
    void FilterSet(const std::string& filter, ClearLocal&& clearLocal) {
        send<typename Record::SetFilter>(filter);
        fFilter = filter;
        if constexpr (Record::kFilterSetClears) ResultClear(std::forward<ClearLocal>(clearLocal));
    }

    // The clear command, with `clearLocal` (the analyser's local results in
    // its own order) run where the record's order puts it.
    template <class ClearLocal>
    void ResultClear(ClearLocal&& clearLocal) {
        if constexpr (Record::kClearOrder == ResultClearOrder::LocalFirst) clearLocal();
        send<typename Record::Clear>();
        if constexpr (Record::kClearOrder == ResultClearOrder::ServerFirst) clearLocal();
    }

    // The receive tag's commands: each one request, nothing kept. A
    // position travels as the INT32 with the same bits; a format whose tag
    // type is neither 0 nor 1 cannot be packed (std::logic_error "Invalid
    // tag format", nothing sent).
    void SetTagFormat(const packet::TagFormat& format) const { send<typename Record::SetTagFormat>(format); }
    void SetTagMetrics(const packet::TagMetrics& metrics) const { send<typename Record::SetTagMetrics>(metrics); }
    void SetTagPosition(unsigned int position) const {
        send<typename Record::SetTagPosition>(PositionToWire(position));
    }
    void SetDefaultTagFormat() const { send<typename Record::SetDefaultTagFormat>(); }
    void SetDefaultTagMetrics() const { send<typename Record::SetDefaultTagMetrics>(); }
    void SetDefaultTagPosition() const { send<typename Record::SetDefaultTagPosition>(); }
    packet::TagFormat GetTagFormat() const { return send<typename Record::GetTagFormat>(); }
    packet::TagMetrics GetTagMetrics() const { return send<typename Record::GetTagMetrics>(); }
    unsigned int GetTagPosition() const { return PositionFromWire(send<typename Record::GetTagPosition>()); }

    // Any other command of the area on the analyser's server object.
    template <class Cmd, class... A>
    typename Cmd::result_type send(A&&... arguments) const {
        return SendTo<Cmd>(fSelf, std::forward<A>(arguments)...);
    }

private:
    const Object& fSelf;
    std::string fFilter;
};

// The clear of an analyser that keeps no local results.
struct NoLocalResults {
    void operator()() const noexcept {}
};

// An analyser's local results, each made on first use (LW_ANALYSER_RESULT_ONCE
// with `results.snapshot` or `results.history`). Teardown: the snapshot,
// then the history.
template <class Snapshot, class History>
struct AnalyserResults {
    ChildObject<History> history;
    ChildObject<Snapshot> snapshot;

    // The history before the snapshot, each where it exists.
    void Clear() {
        if (history.IsSet()) history.Get()->Clear();
        if (snapshot.IsSet()) snapshot.Get()->Clear();
    }
};

}  // namespace Detail
}  // namespace API
