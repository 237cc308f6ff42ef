// The root singleton. Destroying it is for good in a process, so those cases
// run in a fresh child process (death tests in the "threadsafe" style, which
// re-run the test binary for just that test).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "api/core/LiveObjects.h"
#include "api/core/Loadweaver.h"

namespace {

// Exit code 0 when InstanceGet raises the "already destroyed" error.
[[noreturn]] void ExitWithInstanceGetVerdict() {
    // The child has no other way to report back than its exit code, so 0 means InstanceGet threw
    // the exact "already destroyed" text, 1 means a runtime_error with some other text, and 2
    // means it returned normally.
    try {
        API::Loadweaver::InstanceGet();
    } catch (const std::runtime_error& e) {
        std::exit(std::strcmp(e.what(), "LW Instance already destroyed.") == 0 ? 0 : 1);
    }
    std::exit(2);
}

}  // namespace

TEST(Loadweaver, InstanceGetReturnsTheOneRoot) {
    API::Loadweaver* root = API::Loadweaver::InstanceGet();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(API::Loadweaver::InstanceGet(), root);
    EXPECT_EQ(root->APIVersionGet(), "2.21.0");
    EXPECT_EQ(root->ParentGet(), nullptr);
    EXPECT_EQ(root->GetMetaDataName(), "Loadweaver");
    EXPECT_EQ(root->DescriptionGet(), "Loadweaver: {\n}\n");
}

TEST(Loadweaver, RootIsTrackedAsALiveObjectOfItsClass) {
    // Track records the root in the live-object record; IsLiveAs then has to accept the handle as
    // both the concrete Loadweaver class and its AbstractObject base.
    API::LiveObjects::Handle handle = API::LiveObjects::Track(API::Loadweaver::InstanceGet());
    EXPECT_TRUE(API::LiveObjects::IsLiveAs<API::Loadweaver>(handle));
    EXPECT_TRUE(API::LiveObjects::IsLiveAs<API::AbstractObject>(handle));
}

// The value is in nanoseconds: 10,000,000,000 ns is 10 s.
TEST(Loadweaver, DefaultTimeoutIsTenSeconds) { EXPECT_EQ(API::Loadweaver::DefaultTimeout, 10000000000LL); }

TEST(LoadweaverDeathTest, AfterDestroyInstanceTheRootIsGoneForGood) {
    // The flag is set inside each death test, so only these child processes re-run the binary
    // rather than forking the current one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Calling DestroyInstance twice checks that the second call is harmless; exit code 3 marks a
    // handle that is still live after the root is gone.
    EXPECT_EXIT(
        {
            API::LiveObjects::Handle handle = API::LiveObjects::Track(API::Loadweaver::InstanceGet());
            API::Loadweaver::DestroyInstance();
            API::Loadweaver::DestroyInstance();
            if (API::LiveObjects::IsLive(handle)) std::exit(3);
            ExitWithInstanceGetVerdict();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(LoadweaverDeathTest, DestroyInstanceAsFirstCallCreatesAndDestroysTheRoot) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Destroying before any InstanceGet must still leave the live-object record empty, and
    // InstanceGet must refuse afterwards.
    EXPECT_EXIT(
        {
            API::Loadweaver::DestroyInstance();
            if (API::LiveObjects::Count() != 0) std::exit(3);
            ExitWithInstanceGetVerdict();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(LoadweaverDeathTest, AFinalizedRootRefusesUseWithItsText) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            API::Loadweaver* root = API::Loadweaver::InstanceGet();
            root->Finalize();
            try {
                // ServerCount stands in for an ordinary member call on a root that Finalize has
                // shut down.
                root->ServerCount();
            } catch (const std::runtime_error& e) {
                std::exit(std::strcmp(e.what(), "Loadweaver: the root has been finalized") == 0 ? 0 : 1);
            }
            std::exit(2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(LoadweaverDeathTest, ExitFinalisesALiveRootWithoutLeakReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The "^$" pattern demands empty standard error, so exiting with the root still alive must
    // finalise it without printing the leak report.
    EXPECT_EXIT(
        {
            API::Loadweaver::InstanceGet();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^$");
}
