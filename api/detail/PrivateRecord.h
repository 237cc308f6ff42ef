#pragma once
// The private record of an API object: the object's state and its children,
// owned through this holder from the object's constructor until Finalize.
//
// Teardown is the record's own and runs the same way whether Finalize or,
// when Finalize never ran, the owner's destructor releases it (the owner
// keeps this holder as a member and calls Release in Finalize): first the
// record's destructor body, which is only for what members cannot say (a
// callback taken back from the client), then its members in the reverse of
// their declaration order, as C++ destroys them. So a record declares
// first what its children still use while they go (the connection, the
// owner's texts), then its slots (ChildObject) and ChildLists (ChildList.h)
// in the reverse of their release order: the one declared last goes first,
// each list first to last. A record with fifteen kinds of children is a
// plain list of fifteen members and needs no destructor of its own.
//
// Every access after the release raises std::runtime_error with the text
// Record::kFinalized, the owning class's own ("LoadweaverServer: the
// connection has been closed."). The record is detached before it is torn
// down, so a call that reaches its owner during the teardown is refused as
// well.
//
// The record's type may be incomplete where the holder is declared; the
// owner's constructor and destructor, where the holder is made and
// destroyed, must see it whole.
//
// Threads: that of its owner.
#include <memory>
#include <stdexcept>
#include <utility>

namespace API {
namespace Detail {

template <class Record>
class PrivateRecord {
public:
    template <class... Args>
    explicit PrivateRecord(Args&&... args) : fRecord(new Record(std::forward<Args>(args)...)) {}
    PrivateRecord(const PrivateRecord&) = delete;
    PrivateRecord& operator=(const PrivateRecord&) = delete;
    ~PrivateRecord() { Release(); }

    // The record; Record::kFinalized once it has been released.
    Record& Get() const {
        if (!fRecord) throw std::runtime_error(Record::kFinalized);
        return *fRecord;
    }
    Record* operator->() const { return &Get(); }

    bool IsSet() const noexcept { return static_cast<bool>(fRecord); }

    // Tears the record down (see above); nothing after the first call.
    void Release() noexcept {
        std::unique_ptr<Record> record = std::move(fRecord);
        record.reset();
    }

private:
    std::unique_ptr<Record> fRecord;
};

}  // namespace Detail
}  // namespace API
