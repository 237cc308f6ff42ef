#pragma once
// A port's out-of-sequence analyser: the server reads the sequence-number
// tag of every received frame that matches the filter and counts frames
// received out of sequence, missing and invalid frames and the biggest gap
// between sequence numbers.
//
// Mirrors the server-side analyser "OutOfSequence.Create" made under the
// port, which owns it (RxOutOfSequenceBasicAdd, RxOutOfSequenceBasicGet,
// RxOutOfSequenceBasicRemove). A new analyser has the empty filter and cleared
// counters (three requests: create, filter, clear). Kept here: the filter
// the server last accepted; every accepted filter clears the results. The
// receive tag's settings are not kept: each tag operation is one request.
//
// The result snapshot and history are children of the analyser, released
// before its destroy command.
//
// Finalize releases the results, sends "OutOfSequence.Destroy" without
// waiting, then releases the receive tag; after that every operation raises
// std::runtime_error "OutOfSequence: the analyser has been removed.".
//
// Threads: the thread that runs API calls; each command blocks it.
#include <string>

#include "api/analyser/TaggedRx.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverPort;
class OutOfSequenceResultSnapshot;
class OutOfSequenceResultHistory;

class OutOfSequence : public TaggedRx,
                     public Quandrel::RPC::ClientObject<OutOfSequence>,
                     public proxy::Proxiable<OutOfSequence> {
public:
    // Sends "OutOfSequence.Create" with the port's identifier; a server
    // error leaves no analyser behind.
    explicit OutOfSequence(LoadweaverPort& port);
    ~OutOfSequence() override;

    // Registers "Filter", then sets the empty filter (which clears the
    // counters). A failure makes the port discard the analyser, which sends
    // its destroy command.
    bool Initialize() override;
    bool Finalize() override;

    // "OutOfSequence.SetFilter", then keeps the text, then ResultClear. A
    // refused filter keeps the old one and clears nothing.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

    // "OutOfSequence.ClearCounters", then, once the server accepted, the
    // local snapshot and history; a refusal leaves them as they were.
    void ResultClear();
    // The result snapshot and history, each made on the first call (one
    // read; a failed one leaves none, and the next call tries again) and
    // kept; later calls return the same object and send nothing.
    OutOfSequenceResultSnapshot* ResultGet();
    OutOfSequenceResultHistory* ResultHistoryGet();

    // The receive tag's commands ("OutOfSequence.<operation>").
    void SetTagFormat(const packet::TagFormat& format) override;
    void SetTagMetrics(const packet::TagMetrics& metrics) override;
    void SetTagPosition(unsigned int position) override;
    void SetDefaultTagFormat() override;
    void SetDefaultTagMetrics() override;
    void SetDefaultTagPosition() override;
    packet::TagFormat GetTagFormat() const override;
    packet::TagMetrics GetTagMetrics() const override;
    unsigned int GetTagPosition() const override;

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

}  // namespace API
