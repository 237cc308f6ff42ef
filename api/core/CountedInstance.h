#pragma once
// The live-object record of every API object (a base of AbstractObject): it
// enters the process-wide live set when the object is constructed and leaves
// it when the object is destroyed. The leak report and the liveness look-ups
// (LiveObjects.h) are built on that set.
namespace API {

class CountedInstance {
public:
    CountedInstance();
    // A copy is another live object with a serial of its own.
    CountedInstance(const CountedInstance& other);
    CountedInstance& operator=(const CountedInstance& other);
    virtual ~CountedInstance();
};

}  // namespace API
