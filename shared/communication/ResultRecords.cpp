/*
 * Builds a stream's runtime status record: the constructor stamps the current wall-clock time and
 * fills the three status entries with their defaults, and the two setters overwrite those entries
 * in place.
 */
#include "communication/ResultRecords.h"

#include <chrono>

namespace Quandrel {
namespace Communication {
namespace Stream {

// The three entries exist from the start, so a reader finds each key even if nothing ever sets it.
RuntimeStatusResult::RuntimeStatusResult()
    : timestamp(std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count()),
      status{{RuntimeStatusId::TransmitStatus, static_cast<int>(TransmitStatus::Inactive)},
             {RuntimeStatusId::TransmitErrorStatus, static_cast<int>(TransmitErrorStatus::None)},
             {RuntimeStatusId::TransmitErrorSource, static_cast<int>(TransmitErrorSource::None)}} {}

void RuntimeStatusResult::setActive(bool active) {
    status[RuntimeStatusId::TransmitStatus] =
        static_cast<int>(active ? TransmitStatus::Active : TransmitStatus::Inactive);
}

// Writes both error entries in one call, so the source always belongs to the status set last; the
// transmit entry is left alone.
void RuntimeStatusResult::setError(TransmitErrorStatus errorStatus, TransmitErrorSource errorSource) {
    status[RuntimeStatusId::TransmitErrorStatus] = static_cast<int>(errorStatus);
    status[RuntimeStatusId::TransmitErrorSource] = static_cast<int>(errorSource);
}

}  // namespace Stream
}  // namespace Communication
}  // namespace Quandrel
