/*
 * Wraps an unchanging copy of one packet::TagFormat and decodes its raw type and format code only
 * when asked. The static_asserts pin the API enums to the wire numbers, so decoding is a range
 * check followed by a cast. The two helpers do that range check for each tag type. TypeGet, the
 * typed format getters and FormatStringGet each judge the record on every call and raise when it
 * names nothing.
 */
#include "api/stream/FrameTagFormat.h"

#include "api/core/InvalidEnumException.h"
#include "api/core/PrivateExceptions.h"

namespace API {

// The wire codes are the API's numbers; nothing translates between them.
static_assert(static_cast<int>(FrameTagType::TimeStamp) == packet::TimeStamp &&
                  static_cast<int>(FrameTagType::SequenceNumber) == packet::SequenceNumber,
              "tag types");
// If either enum list is reordered, compilation stops here, so the casts below cannot silently map
// a code to a different format.
static_assert(static_cast<int>(TimeStampFormat::Microseconds) == packet::TagFormat::Microseconds &&
                  static_cast<int>(TimeStampFormat::Microseconds_CRC) == packet::TagFormat::Microseconds_CRC &&
                  static_cast<int>(TimeStampFormat::TenNanoseconds) == packet::TagFormat::TenNanoseconds,
              "time-stamp formats");
static_assert(static_cast<int>(SequenceNumberFormat::SequenceNumber_0) == packet::TagFormat::SequenceNumber_0 &&
                  static_cast<int>(SequenceNumberFormat::SequenceNumber_0_CRC) ==
                      packet::TagFormat::SequenceNumber_0_CRC,
              "sequence-number formats");

// The const member keeps the record as read for the object's whole life.
class FrameTagFormat::Impl {
public:
    static constexpr const char* kFinalized = "FrameTagFormat: the format has been removed.";

    explicit Impl(const packet::TagFormat& f) : format(f) {}

    const packet::TagFormat format;
};

namespace {
using PrivateExceptions::BadCastException;

// The code as a time-stamp or sequence-number format; a negative code counts
// as above the range.
TimeStampFormat TimeStampCode(int code) {
    // The unsigned cast turns a negative code into a very large value, so one comparison rejects
    // both ends. For example, -1 fails here just like a code above TenNanoseconds. This relies on
    // the codes running without gaps from zero.
    if (static_cast<unsigned>(code) > packet::TagFormat::TenNanoseconds)
        throw InvalidEnumException<packet::TagFormat::TimeStampFormat>(
            static_cast<packet::TagFormat::TimeStampFormat>(code));
    return static_cast<TimeStampFormat>(code);
}

SequenceNumberFormat SequenceNumberCode(int code) {
    // The same single comparison, with SequenceNumber_0_CRC as the top code.
    if (static_cast<unsigned>(code) > packet::TagFormat::SequenceNumber_0_CRC)
        throw InvalidEnumException<packet::TagFormat::SequenceNumberFormat>(
            static_cast<packet::TagFormat::SequenceNumberFormat>(code));
    return static_cast<SequenceNumberFormat>(code);
}
}  // namespace

FrameTagFormat::FrameTagFormat(AbstractObject* parent, const packet::TagFormat& format)
    : AbstractObject(parent, "FrameTagFormat"), fImpl(format) {}

FrameTagFormat::~FrameTagFormat() = default;

bool FrameTagFormat::Initialize() {
    RegisterAttributes();
    return AbstractObject::Initialize();
}

bool FrameTagFormat::Finalize() {
    fImpl.Release();
    return AbstractObject::Finalize();
}

void FrameTagFormat::RegisterAttributes() {
    // Both attributes decode the record when read, so describing a format whose type or code names
    // nothing raises from them.
    RegisterAttribute("Format", &FrameTagFormat::FormatStringGet);
    RegisterAttribute("Type", &FrameTagFormat::TypeGet, ConvertFrameTagTypeToString);
}

// Returns a copy, so a caller cannot alter the kept record.
packet::TagFormat FrameTagFormat::GetPacketTagFormat() const { return fImpl->format; }

FrameTagType FrameTagFormat::TypeGet() const {
    const packet::TagType type = fImpl->format.type;
    // The type is compared with the wire values rather than cast, so an unknown type raises
    // instead of becoming an enum value with no name.
    if (type == packet::TimeStamp) return FrameTagType::TimeStamp;
    if (type == packet::SequenceNumber) return FrameTagType::SequenceNumber;
    throw InvalidEnumException<packet::TagType>(type);
}

TimeStampFormat FrameTagFormat::TimeStampFormatGet() const {
    const packet::TagFormat& format = fImpl->format;
    // The type is checked before the code, so a sequence-number record asked for its time-stamp
    // format raises BadCastException even when its code would be in range.
    if (format.type != packet::TimeStamp) throw BadCastException("LoadweaverPacketTagFormat::TimeStampFormat");
    return TimeStampCode(format.format);
}

SequenceNumberFormat FrameTagFormat::SequenceNumberFormatGet() const {
    const packet::TagFormat& format = fImpl->format;
    if (format.type != packet::SequenceNumber)
        throw BadCastException("LoadweaverPacketTagFormat::SequenceNumberFormat");
    return SequenceNumberCode(format.format);
}

std::string FrameTagFormat::FormatStringGet() const {
    const packet::TagFormat& format = fImpl->format;
    // Each branch checks the code against its own type's range. Code 2 is therefore a valid
    // time-stamp format but raises for a sequence number, whose top is SequenceNumber_0_CRC.
    if (format.type == packet::TimeStamp) return ConvertTimeStampFormatToString(TimeStampCode(format.format));
    if (format.type == packet::SequenceNumber)
        return ConvertSequenceNumberFormatToString(SequenceNumberCode(format.format));
    // Reached only when the type is neither time stamp nor sequence number.
    throw BadCastException("LoadweaverPacketTagFormat::PacketTagFormat");
}

}  // namespace API
