#pragma once
// What every transmit stream offers, whichever server it lives on (a port's
// stream, a Roamlet's stream): the three configured values (how many
// frames, the gap between two of them, the wait before the first) and the
// stream's transmit results.
//
// No data and no requests of its own: each implementation keeps the values
// and talks to its own server object. The getters answer from the stored
// values; a setter sends first and stores only what the server accepted.
// Values are not checked here: only the server refuses one.
//
// Threads: the thread that runs API calls.
namespace API {

class StreamResultSnapshot;
class StreamResultHistory;

class AbstractStream {
public:
    // -1 frames: the stream sends until it is stopped (a port's stream).
    virtual long long NumberOfFramesGet() const = 0;
    virtual void NumberOfFramesSet(long long count) = 0;
    // Nanoseconds.
    virtual long long InterFrameGapGet() const = 0;
    virtual void InterFrameGapSet(long long nanoseconds) = 0;
    virtual long long InitialTimeToWaitGet() const = 0;
    virtual void InitialTimeToWaitSet(long long nanoseconds) = 0;
    // The server's counters, then the local result objects that exist.
    virtual void ResultClear() = 0;
    // Made on the first call and kept by the stream.
    virtual StreamResultSnapshot* ResultGet() = 0;
    virtual StreamResultHistory* ResultHistoryGet() = 0;
    virtual ~AbstractStream();
};

}  // namespace API
