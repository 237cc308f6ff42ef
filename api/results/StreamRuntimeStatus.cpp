/*
 * Implements the runtime status of one stream. Impl pairs a ResultSource for the GetRuntimeStatus
 * command with the last reply. RefreshImpl fetches a reply and passes it to AcceptResult, which is
 * also where a batched reply arrives after AppendToBatch. The getters turn raw entries of that
 * reply into the enumerations, and the convert functions and stream operators turn those into text
 * through the tables below.
 */
#include "api/results/StreamRuntimeStatus.h"

#include <ostream>

#include "api/detail/EnumTexts.h"
#include "api/results/detail/ResultSource.h"
#include "api/stream/Stream.h"

namespace API {

namespace {
namespace Wire = Quandrel::Communication::Stream;
using Status = StreamRuntimeStatus::transmit_status;
using ErrorStatus = StreamRuntimeStatus::transmit_error_status;
using ErrorSource = StreamRuntimeStatus::transmit_error_source;

// There is one entry for every enumerator, UNKNOWN included, so each value a getter can return has
// a text.
constexpr Detail::EnumText<Status> kStatusTexts[] = {
    {Status::UNKNOWN, "UnknownTransmitStatus"}, {Status::INACTIVE, "Inactive"}, {Status::ACTIVE, "Active"}};
constexpr Detail::EnumText<ErrorStatus> kErrorStatusTexts[] = {{ErrorStatus::UNKNOWN, "UnknownErrorStatus"},
                                                               {ErrorStatus::NONE, "None"},
                                                               {ErrorStatus::OUT_OF_RESOURCES, "OutOfResources"}};
// INTERFACE_HARDWARE reads as "Interface", and both error tables use "None" for NONE.
constexpr Detail::EnumText<ErrorSource> kErrorSourceTexts[] = {{ErrorSource::UNKNOWN, "UnknownErrorSource"},
                                                               {ErrorSource::NONE, "None"},
                                                               {ErrorSource::INTERFACE_HARDWARE, "Interface"},
                                                               {ErrorSource::SCHEDULING_CONFLICT, "SchedulingConflict"},
                                                               {ErrorSource::TXUSER, "TxUser"}};
}  // namespace

class StreamRuntimeStatus::Impl {
public:
    static constexpr const char* kFinalized = "StreamRuntimeStatus: the status has been removed.";

    explicit Impl(Stream& stream) : source(static_cast<Quandrel::RPC::ClientObject<Stream>&>(stream)) {
        // Until the first reply the record is empty, so ErrorStatusGet and ErrorSourceGet read the
        // value 0 and give NONE.
        record.timestamp = 0;
        record.status.clear();
    }

    // A value the reply lacks reads as 0.
    int value(Wire::RuntimeStatusId id) const {
        const auto found = record.status.find(id);
        return found == record.status.end() ? 0 : found->second;
    }

    Detail::ResultSource<Wire::GetRuntimeStatus> source;
    // Holds the whole last reply: its time stamp and its map of status entries by identifier.
    Wire::RuntimeStatusResult record;
};

StreamRuntimeStatus::StreamRuntimeStatus(Stream& stream)
    : AbstractRefreshableResult(stream, "StreamRuntimeStatus"), fImpl(stream) {
    // Refreshes before the object is usable; an exception leaves the constructor.
    RefreshImpl();
}

StreamRuntimeStatus::~StreamRuntimeStatus() = default;

bool StreamRuntimeStatus::Initialize() {
    RegisterAttribute("Refresh timestamp", &StreamRuntimeStatus::RefreshTimestampGet);
    RegisterAttribute("Status", &StreamRuntimeStatus::StatusGet);
    RegisterAttribute("ErrorStatus", &StreamRuntimeStatus::ErrorStatusGet);
    RegisterAttribute("ErrorSource", &StreamRuntimeStatus::ErrorSourceGet);
    return AbstractObject::Initialize();
}

bool StreamRuntimeStatus::Finalize() {
    // The held reply goes before the base finalization.
    fImpl.Release();
    return AbstractObject::Finalize();
}

// Nothing changes before the reply was decoded whole.
void StreamRuntimeStatus::RefreshImpl() { AcceptResult(fImpl->source.Fetch()); }

void StreamRuntimeStatus::AppendToBatch(Refreshing::BatchType& batch) { fImpl->source.Append(batch); }

// Replaces the record whole, time stamp included. An entry missing from the new reply then reads
// as 0, not as its old value.
void StreamRuntimeStatus::AcceptResult(const Refreshing::Record& record) { fImpl->record = record; }

StreamRuntimeStatus::transmit_status StreamRuntimeStatus::StatusGet() const {
    // Matches each wire value by case instead of casting it. Any value other than the wire's
    // Inactive and Active gives UNKNOWN.
    switch (fImpl->value(Wire::RuntimeStatusId::TransmitStatus)) {
        case static_cast<int>(Wire::TransmitStatus::Inactive):
            return Status::INACTIVE;
        case static_cast<int>(Wire::TransmitStatus::Active):
            return Status::ACTIVE;
        default:
            return Status::UNKNOWN;
    }
}

StreamRuntimeStatus::transmit_error_status StreamRuntimeStatus::ErrorStatusGet() const {
    const int value = fImpl->value(Wire::RuntimeStatusId::TransmitErrorStatus);
    // Casts straight from the wire here: 1 gives OUT_OF_RESOURCES, an absent entry (0) gives NONE,
    // and 5 or -1 gives UNKNOWN.
    return value == 0 || value == 1 ? static_cast<ErrorStatus>(value) : ErrorStatus::UNKNOWN;
}

StreamRuntimeStatus::transmit_error_source StreamRuntimeStatus::ErrorSourceGet() const {
    const int value = fImpl->value(Wire::RuntimeStatusId::TransmitErrorSource);
    // Works the same way for the source over 0 to 3: 2 gives SCHEDULING_CONFLICT, 3 gives TXUSER,
    // and 4 gives UNKNOWN.
    return value >= 0 && value <= 3 ? static_cast<ErrorSource>(value) : ErrorSource::UNKNOWN;
}

int64_t StreamRuntimeStatus::RefreshTimestampGet() const { return fImpl->record.timestamp; }

std::string ConvertRuntimeTransmitStatus(StreamRuntimeStatus::transmit_status status) {
    return Detail::EnumToText(kStatusTexts, status);
}
std::string ConvertRuntimeTransmitErrorStatus(StreamRuntimeStatus::transmit_error_status status) {
    return Detail::EnumToText(kErrorStatusTexts, status);
}
std::string ConvertRuntimeTransmitErrorSource(StreamRuntimeStatus::transmit_error_source source) {
    return Detail::EnumToText(kErrorSourceTexts, source);
}
// Prints the same text as the convert functions, so a value outside a table fails the same way.
std::ostream& operator<<(std::ostream& os, StreamRuntimeStatus::transmit_status status) {
    return os << ConvertRuntimeTransmitStatus(status);
}
std::ostream& operator<<(std::ostream& os, StreamRuntimeStatus::transmit_error_status status) {
    return os << ConvertRuntimeTransmitErrorStatus(status);
}
std::ostream& operator<<(std::ostream& os, StreamRuntimeStatus::transmit_error_source source) {
    return os << ConvertRuntimeTransmitErrorSource(source);
}

}  // namespace API
