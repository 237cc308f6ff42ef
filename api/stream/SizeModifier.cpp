/*
 * Holds the size check shared by the stream-level size modifiers; Initialize and Finalize only
 * forward to AbstractModifier.
 */
#include "api/stream/SizeModifier.h"

#include "api/core/PrivateExceptions.h"
#include "api/port/LoadweaverPort.h"
#include "api/stream/FrameSizeModifier.h"
#include "api/stream/Stream.h"

namespace API {

SizeModifier::SizeModifier(Stream& stream, const std::string& typeName, ModifierType type)
    : AbstractModifier(stream, typeName, type) {}

SizeModifier::~SizeModifier() = default;

bool SizeModifier::Initialize() { return AbstractModifier::Initialize(); }

bool SizeModifier::Finalize() { return AbstractModifier::Finalize(); }

void SizeModifier::checkSize(std::uint64_t size) const {
    // The minimum is compared as unsigned, so a negative size arriving as a huge number passes
    // here and fails only the maximum check.
    if (size < static_cast<std::uint64_t>(FrameSizeModifier::DEFAULT_MIN_SIZE))
        throw PrivateExceptions::FrameTooSmall(size);
    const std::uint64_t mdl = GetLoadweaverStream()->PortGet()->MDLMaximumGet();
    // A size equal to the port's maximum is accepted; only a larger one throws.
    if (mdl < size) throw PrivateExceptions::FrameSizeExceedsMDL(size);
}

}  // namespace API
