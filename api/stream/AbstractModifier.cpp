/*
 * Keeps the owning stream as a reference and the modifier's kind as a constant, handing the stream
 * to AbstractObject as the parent; Initialize and Finalize only forward to AbstractObject.
 */
#include "api/stream/AbstractModifier.h"

#include "api/stream/Stream.h"

namespace API {

AbstractModifier::AbstractModifier(Stream& stream, const std::string& typeName, ModifierType type)
    : AbstractObject(stream, typeName), fStream(stream), fType(type) {}

AbstractModifier::~AbstractModifier() = default;

bool AbstractModifier::Initialize() { return AbstractObject::Initialize(); }

bool AbstractModifier::Finalize() { return AbstractObject::Finalize(); }

// The pointer is the address of the stored reference, so it is never null.
Stream* AbstractModifier::GetLoadweaverStream() { return &fStream; }

const Stream* AbstractModifier::GetLoadweaverStream() const { return &fStream; }

ModifierType AbstractModifier::GetModifierType() const { return fType; }

}  // namespace API
