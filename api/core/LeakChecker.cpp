#include "api/core/LeakChecker.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "api/core/CountedInstance.h"
#include "api/core/Utilities.h"
#include "api/detail/LiveSet.h"

namespace API {

namespace {
void ReportAtExit() {
    try {
        LeakChecker::Instance()->ReportLeaks();
    } catch (const std::exception&) {
        // Memory exhaustion while exiting: the report ends silently.
    }
}
}  // namespace

LeakChecker* LeakChecker::Instance() {
    static LeakChecker* const checker = [] {
        LeakChecker* created = new LeakChecker();
        std::atexit(&ReportAtExit);
        return created;
    }();
    return checker;
}

void LeakChecker::Push(CountedInstance* object) { Detail::LiveSet::Instance().Insert(object); }

void LeakChecker::Pop(CountedInstance* object) { Detail::LiveSet::Instance().Erase(object); }

void LeakChecker::ReportLeaks() {
    const auto live = Detail::LiveSet::Instance().Snapshot();
    if (live.empty()) return;
    std::cerr << std::endl;
    std::cerr << "*** Leaks detected! ***" << std::endl;
    for (const auto& object : live) {
        // The recorded type needs no access to the object; an object that was
        // never completed is still alive here and can be asked.
        const std::type_info& type = object.second.type != nullptr ? *object.second.type : typeid(*object.first);
        std::cerr << static_cast<const void*>(object.first) << " " << Demangle(type.name()) << std::endl;
    }
    std::cerr << std::endl;
}

LeakChecker::~LeakChecker() {
    try {
        ReportLeaks();
    } catch (const std::exception&) {
    }
}

}  // namespace API
