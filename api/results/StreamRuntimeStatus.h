#pragma once
// Whether a port's transmit stream is running, and, when it ran into an
// error condition, which error and where it came from (the source means
// something only while the error status is not NONE).
//
// Reads the server's runtime status of the stream ("Stream.GetRuntimeStatus"
// on the stream's identifier, batched as "Stream.GetRuntimeStatus/Batch")
// and keeps the last reply; only a refresh sends. The stream makes it on its
// first StatusGet and keeps it as a child; the constructor refreshes once,
// and a failing first refresh leaves no status. Finalize releases the held
// reply.
//
// The wire's transmit status (1 inactive, 2 active) is translated to
// INACTIVE and ACTIVE; the error status and source pass through when in
// range. Anything else reads as UNKNOWN, and an entry the reply lacks reads
// as the value 0.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "api/core/AbstractRefreshableResult.h"
#include "api/detail/PrivateRecord.h"
#include "api/detail/Proxy.h"
#include "api/detail/RefreshableResultImpl.h"
#include "communication/StreamTypes.h"

namespace API {

class Stream;

class StreamRuntimeStatus
    : public AbstractRefreshableResult,
      private RefreshableResultImpl<StreamRuntimeStatus, Quandrel::Communication::Stream::GetRuntimeStatus>,
      public proxy::Proxiable<StreamRuntimeStatus> {
public:
    using Refreshing = RefreshableResultImpl<StreamRuntimeStatus, Quandrel::Communication::Stream::GetRuntimeStatus>;

    enum class transmit_status : int { UNKNOWN = -1, INACTIVE = 0, ACTIVE = 1 };
    enum class transmit_error_status : int { UNKNOWN = -1, NONE = 0, OUT_OF_RESOURCES = 1 };
    enum class transmit_error_source : int {
        UNKNOWN = -1,
        NONE = 0,
        INTERFACE_HARDWARE = 1,
        SCHEDULING_CONFLICT = 2,
        TXUSER = 3
    };

    explicit StreamRuntimeStatus(Stream& stream);
    ~StreamRuntimeStatus() override;

    bool Initialize() override;
    bool Finalize() override;
    void RefreshImpl() override;

    transmit_status StatusGet() const;
    transmit_error_status ErrorStatusGet() const;
    transmit_error_source ErrorSourceGet() const;
    // The server's time of the last accepted reply, ns since the epoch.
    int64_t RefreshTimestampGet() const;

    void AppendToBatch(Refreshing::BatchType& batch);
    void AcceptResult(const Refreshing::Record& record);

private:
    class Impl;
    Detail::PrivateRecord<Impl> fImpl;
};

// The texts of the enumerations; a value outside one raises
// InvalidEnumException of that enumeration.
std::string ConvertRuntimeTransmitStatus(StreamRuntimeStatus::transmit_status status);
std::string ConvertRuntimeTransmitErrorStatus(StreamRuntimeStatus::transmit_error_status status);
std::string ConvertRuntimeTransmitErrorSource(StreamRuntimeStatus::transmit_error_source source);
std::ostream& operator<<(std::ostream& os, StreamRuntimeStatus::transmit_status status);
std::ostream& operator<<(std::ostream& os, StreamRuntimeStatus::transmit_error_status status);
std::ostream& operator<<(std::ostream& os, StreamRuntimeStatus::transmit_error_source source);

}  // namespace API
