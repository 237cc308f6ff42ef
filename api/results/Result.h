#pragma once
// What every set of result counters answers, whatever class holds it: the
// time stamps of the set, of the first and of the last packet counted, in
// nanoseconds. An interface without state; each result class answers from
// its own counter map and raises PrivateExceptions::CounterUnavailable for
// a counter the server did not report.
#include <cstdint>

namespace API {

class Result {
public:
    virtual int64_t TimestampGet() const = 0;
    virtual int64_t TimestampFirstGet() const = 0;
    virtual int64_t TimestampLastGet() const = 0;
    virtual ~Result() {}
};

}  // namespace API
