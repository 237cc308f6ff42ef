#pragma once
// Base of every stream-level modifier: the stream size modifiers (through
// SizeModifier) and the timing modifiers. It holds the owning stream and the
// modifier's kind, both fixed for the modifier's life.
//
// A stream-level modifier owns no server object: it is a setting of the
// stream's server object, or of its frames'. The stream keeps one size and
// one timing modifier (GrowingSizeModifierAdd, MultipleBurstModifierAdd...)
// and hands them out borrowed, as this class; releasing one sends nothing.
//
// Threads: the thread that runs API calls; nothing is locked.
#include <string>

#include "api/core/AbstractObject.h"
#include "api/stream/ModifierType.h"

namespace API {

class Stream;

class AbstractModifier : public AbstractObject {
public:
    // A child of `stream` in the description tree.
    AbstractModifier(Stream& stream, const std::string& typeName, ModifierType type);
    ~AbstractModifier() override;

    // Nothing of their own; true.
    bool Initialize() override;
    bool Finalize() override;

    Stream* GetLoadweaverStream();
    const Stream* GetLoadweaverStream() const;
    ModifierType GetModifierType() const;

private:
    Stream& fStream;
    const ModifierType fType;
};

}  // namespace API
