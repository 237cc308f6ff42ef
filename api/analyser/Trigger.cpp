/*
 * Passes construction, Initialize and Finalize of the counting-analyser base straight through to
 * Rx.
 */
#include "api/analyser/Trigger.h"

namespace API {

Trigger::Trigger(AbstractObject& parent, const std::string& typeName) : Rx(parent, typeName) {}

Trigger::~Trigger() = default;

bool Trigger::Initialize() { return Rx::Initialize(); }

bool Trigger::Finalize() { return Rx::Finalize(); }

}  // namespace API
