// The private record of an API object: one teardown order whichever path
// releases it, and its owner's text for every use afterwards.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "api/testing/TestObjects.h"
#include "api/detail/ChildList.h"
#include "api/detail/PrivateRecord.h"

using TestObjects::Node;
using Journal = std::vector<std::string>;

namespace {

// A member that notes when it goes.
struct Noted {
    Noted(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    ~Noted() { journal.push_back("~" + name); }
    Journal& journal;
    std::string name;
};

// Shaped like a record with a connection, two kinds of children and a slot.
struct Record {
    static constexpr const char* kFinalized = "Owner: the record has been released.";

    explicit Record(Journal& journal) : connection(journal, "connection"), tail(journal, "tail") {}
    ~Record() { connection.journal.push_back("record body"); }

    Noted connection;
    API::ChildObject<Node> slot;
    API::ChildList<Node> later;
    API::ChildList<Node> first;
    Noted tail;
};

using Holder = API::Detail::PrivateRecord<Record>;

void Fill(Holder& record, Journal& journal) {
    record->slot = API::AdoptChild(new Node(nullptr, "S", &journal));
    for (const char* name : {"L1", "L2"}) record->later.Create(nullptr, name, &journal);
    for (const char* name : {"F1", "F2"}) record->first.Create(nullptr, name, &journal);
    journal.clear();
}

const Journal kTeardown{"record body", "~tail",       "Finalize F1", "~F1", "Finalize F2", "~F2", "Finalize L1",
                        "~L1",         "Finalize L2", "~L2",         "Finalize S",  "~S",  "~connection"};

}  // namespace

// Release (Finalize's path) and the holder's destructor (the owner destroyed
// without Finalize) tear the record down in the one order: the record's own
// body, then its members in the reverse of their declaration, each list
// first to last.
TEST(PrivateRecord, BothPathsTearDownInReverseDeclarationOrder) {
    for (const bool byDestructor : {false, true}) {
        SCOPED_TRACE(byDestructor ? "destructor" : "Release");
        Journal journal;
        {
            Holder record(journal);
            Fill(record, journal);
            if (!byDestructor) {
                record.Release();
                EXPECT_EQ(journal, kTeardown);
                record.Release();
            }
        }
        EXPECT_EQ(journal, kTeardown);
    }
}

// After the release every access raises the owner's text, also from a child
// that reaches back to its owner while the record is torn down.
TEST(PrivateRecord, RefusesUseAfterReleaseWithTheOwnersText) {
    Journal journal;
    Holder record(journal);
    EXPECT_TRUE(record.IsSet());
    Node* child = record->first.Create(nullptr, "C", &journal);
    child->onFinalize = [&journal, &record] {
        try {
            record->first.size();
            journal.push_back("reached the record");
        } catch (const std::runtime_error& e) {
            journal.push_back(e.what());
        }
    };
    journal.clear();
    record.Release();
    EXPECT_FALSE(record.IsSet());
    EXPECT_EQ(journal, (Journal{"record body", "~tail", "Finalize C", "Owner: the record has been released.", "~C",
                                "~connection"}));
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            record.Get();
            ADD_FAILURE() << "Get after Release";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), Record::kFinalized);
        }
        EXPECT_THROW(static_cast<void>(record->tail.name), std::runtime_error);
    }
}
