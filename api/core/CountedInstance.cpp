/*
 * Registers each instance with the LeakChecker singleton on construction, copies included, and
 * removes it on destruction.
 */
#include "api/core/CountedInstance.h"

#include "api/core/LeakChecker.h"

namespace API {

CountedInstance::CountedInstance() { LeakChecker::Instance()->Push(this); }

CountedInstance::CountedInstance(const CountedInstance&) { LeakChecker::Instance()->Push(this); }

// Assignment leaves both objects registered as they were; nothing is pushed or popped.
CountedInstance& CountedInstance::operator=(const CountedInstance&) { return *this; }

CountedInstance::~CountedInstance() { LeakChecker::Instance()->Pop(this); }

}  // namespace API
