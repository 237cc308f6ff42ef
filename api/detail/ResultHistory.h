#pragma once
// What every sampled history offers besides its refresh: the sampling the
// server applies, and the samples it returned, cumulative (totals since the
// start) and per interval, by position, by time and latest.
//
// Implemented publicly, next to AbstractRefreshableResult, by each history
// class; T is its sample class. Samples stay owned by the history, which
// merges each refresh into its lists (api/results/detail/HistoryCore.h);
// the pointers it hands out are borrowed.
//
// Threads: the thread that runs API calls.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace API {

template <class T>
class ResultHistory {
public:
    // Nanoseconds; setting it makes the history collected so far invalid.
    virtual int64_t SamplingIntervalDurationGet() const = 0;
    virtual void SamplingIntervalDurationSet(int64_t nanoseconds) = 0;
    // Samples the server keeps before they are fetched.
    virtual int64_t SamplingBufferLengthGet() const = 0;
    virtual void SamplingBufferLengthSet(int64_t length) = 0;

    virtual std::vector<T*> CumulativeGet() const = 0;
    virtual T* CumulativeGetByIndex(unsigned int index) const = 0;
    virtual T* CumulativeGetByTime(int64_t timestamp) const = 0;
    virtual T* CumulativeLatestGet() const = 0;
    virtual size_t CumulativeLengthGet() const = 0;

    virtual std::vector<T*> IntervalGet() const = 0;
    virtual T* IntervalGetByIndex(unsigned int index) const = 0;
    virtual T* IntervalGetByTime(int64_t timestamp) const = 0;
    virtual T* IntervalLatestGet() const = 0;
    virtual size_t IntervalLengthGet() const = 0;

    // Server time of the last refresh, nanoseconds since the epoch.
    virtual int64_t RefreshTimestampGet() const = 0;

    virtual ~ResultHistory() {}
};

}  // namespace API
