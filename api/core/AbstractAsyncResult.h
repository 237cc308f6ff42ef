#pragma once
// A batched refresh request that has been sent and whose reply has not been
// applied yet. AcceptResults waits for the reply (without time-out) and hands
// each record to its result object; it may be called once.
//
// Threads: created and accepted on the thread that runs API calls; the
// connection's I/O thread completes the reply in between.
namespace API {

class AbstractAsyncResult {
public:
    virtual ~AbstractAsyncResult();
    virtual void AcceptResults() = 0;
};

}  // namespace API
