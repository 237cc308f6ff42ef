#pragma once
// Binds a result class R to the command Cmd that reads one of its objects,
// for single and batched refresh.
//
// R derives publicly from AbstractRefreshableResult and, non-publicly, from
// RefreshableResultImpl<R, Cmd>; Cmd is the read command (for example
// Stream::GetCounters, or Bound<Trigger::GetCounters>). R supplies, found by
// name (they may be private if R befriends this template):
//
//     void AppendToBatch(Batch<Bound<Cmd>>& batch);   // this object's arguments of Cmd
//     void AcceptResult(const Cmd::result_type& record);
//     void RefreshImpl() override;                     // one Cmd request for this object
//
// and so a new result class is its command, its record and its getters. A
// class whose record holds large arrays may add AcceptResult(Record&&): the
// records of a batched reply are handed over by move, so that overload takes
// them without a copy.
//
// Every construction of an R registers RefreshObjects for R. RefreshObjects
// sends one "<Cmd>/Batch" request for a group of R objects when the server
// lists that name, without waiting, and hands back the pending reply, whose
// records are applied to the objects by position; otherwise it refreshes the
// objects one by one while sending and hands back nothing to apply.
//
// Threads: the thread that runs API calls.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "api/core/AbstractAsyncResult.h"
#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/RefreshRegistry.h"
#include "communication/Batch.h"
#include "rpc/Client.h"

namespace API {

template <class R, class Cmd>
class RefreshableResultImpl {
public:
    using BatchType = Quandrel::Communication::Batch<Quandrel::Communication::Bound<Cmd>>;
    using Record = typename Quandrel::Communication::Bound<Cmd>::result_type;

    RefreshableResultImpl() { Detail::RegisterRefreshFunction(typeid(R), &RefreshObjects); }

    // The reply of one batched request, applied to its objects by position.
    class AsyncResult : public AbstractAsyncResult {
    public:
        AsyncResult(std::vector<AbstractRefreshableResult*> objects,
                    Quandrel::RPC::Future<typename BatchType::result_type> reply)
            : fObjects(std::move(objects)), fReply(std::move(reply)) {}

        // Waits for the reply; a server error raises through the connection's
        // translation. The records go to the objects by position. A reply
        // whose count differs from the objects' is an error once the records
        // that fit were applied: a surplus record raises std::out_of_range
        // after every object was updated, and so does a missing one, whose
        // objects keep their old values (a short reply must not pass for a
        // refresh of every object).
        void AcceptResults() override {
            auto records = fReply.get();
            for (std::size_t n = 0; n < records.size(); ++n)
                dynamic_cast<R&>(*fObjects.at(n)).AcceptResult(std::move(records[n]));
            if (records.size() < fObjects.size())
                throw std::out_of_range("Batch reply: " + std::to_string(records.size()) + " records for " +
                                        std::to_string(fObjects.size()) + " results.");
        }

    private:
        std::vector<AbstractRefreshableResult*> fObjects;
        Quandrel::RPC::Future<typename BatchType::result_type> fReply;
    };

    static std::shared_ptr<AbstractAsyncResult> RefreshObjects(const Quandrel::RPC::Client& client,
                                                               const std::vector<AbstractRefreshableResult*>& results) {
        if (client.offers<BatchType>()) {
            BatchType batch;
            for (AbstractRefreshableResult* result : results) dynamic_cast<R&>(*result).AppendToBatch(batch);
            return std::make_shared<AsyncResult>(results, client.do_send_async<BatchType>(batch.arguments()));
        }
        for (AbstractRefreshableResult* result : results) dynamic_cast<R&>(*result).Refresh();
        return std::make_shared<Detail::AsyncNoResult>();
    }
};

}  // namespace API
