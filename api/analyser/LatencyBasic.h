#pragma once
// A port's basic latency analyser: the server reads the time-stamp tag of
// every received frame that matches the filter and counts frames and bytes
// with minimum, average and maximum latency and jitter.
//
// Mirrors the server-side analyser "Latency.Basic.Create" made under the
// port, which owns it (RxLatencyBasicAdd, RxLatencyBasicGet,
// RxLatencyBasicRemove). A new analyser has the empty filter and cleared
// counters (three requests: create, filter, clear). Kept here: the filter
// the server last accepted; every accepted filter clears the results. The
// receive tag's settings are not kept: each tag operation is one request.
//
// The result snapshot and history are made on first use and kept as
// children until the analyser goes.
//
// Finalize releases the results, sends "Latency.Basic.Destroy" without
// waiting, then releases the receive tag; after that every operation raises
// std::runtime_error "LatencyBasic: the analyser has been removed.".
//
// Threads: the thread that runs API calls; each command blocks it.
#include <string>

#include "api/analyser/Latency.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "rpc/ClientObject.h"

namespace API {

class LoadweaverPort;
class LatencyBasicResultSnapshot;
class LatencyBasicResultHistory;

class LatencyBasic : public Latency,
                     public Quandrel::RPC::ClientObject<LatencyBasic>,
                     public proxy::Proxiable<LatencyBasic> {
public:
    // Sends "Latency.Basic.Create" with the port's identifier; a server
    // error leaves no analyser behind.
    explicit LatencyBasic(LoadweaverPort& port);
    ~LatencyBasic() override;

    // Registers "Filter", then sets the empty filter (which clears the
    // counters). A failure makes the port discard the analyser, which sends
    // its destroy command.
    bool Initialize() override;
    bool Finalize() override;

    // "Latency.Basic.SetFilter", then keeps the text, then ResultClear. A
    // refused filter keeps the old one and clears nothing.
    void FilterSet(const std::string& filter) override;
    std::string FilterGet() const override;

    // The local results first (they stay emptied should the command fail),
    // then "Latency.Basic.ClearCounters".
    void ResultClear();
    // Made on first use (each with its first read) and kept; a failing
    // first read leaves none, and the next call tries again.
    LatencyBasicResultSnapshot* ResultGet();
    LatencyBasicResultHistory* ResultHistoryGet();

    // The receive tag's commands ("Latency.Basic.<operation>").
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
