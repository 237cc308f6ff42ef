#pragma once
// Keeps the set of live API objects and, at process exit, lists on standard
// error those still alive:
//
//     (empty line)
//     *** Leaks detected! ***
//     0x55d0c2a4e2b0 API::Stream
//     (empty line)
//
// one line per object in increasing address order (the address of its
// CountedInstance part). Nothing is written when no object is left.
//
// The checker is created with the first API object; the report is registered
// for process exit at that moment, so an owner registered later (the root's)
// is torn down before the report runs, and the report lists only objects that
// outlived the tree. The checker itself is never freed, so objects destroyed
// after the report can still leave the set.
namespace API {

class CountedInstance;

class LeakChecker {
public:
    static LeakChecker* Instance();

    void Push(CountedInstance* object);
    void Pop(CountedInstance* object);
    void ReportLeaks();

    ~LeakChecker();

private:
    LeakChecker() = default;
    LeakChecker(const LeakChecker&) = delete;
    LeakChecker& operator=(const LeakChecker&) = delete;
};

}  // namespace API
