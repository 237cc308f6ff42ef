// The slice watcher's replacement: once SetSliceWatcher has returned, the
// watcher it replaced runs on no other thread and is called no more, while
// a watcher may report and install from inside without waiting for itself.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rpc/SliceWatch.h"

namespace {
namespace slice_watch {

using Quandrel::RPC::Detail::SetSliceWatcher;
using Quandrel::RPC::Detail::SliceWatcher;
using Quandrel::RPC::Detail::WatchSlice;
using Slice = std::chrono::duration<double>;

// What the watchers of the first test share with it: a watcher is a plain
// function, so its state is the file's.
struct Stage {
    std::mutex mutex;
    std::condition_variable entered;
    bool inHolding = false;
    std::atomic<bool> nextCalled{false};
    SliceWatcher replacedFromInside = nullptr;
    std::vector<std::string> journal;

    void note(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        journal.push_back(what);
    }
};
Stage* gStage = nullptr;

// Installed in Holding's place: replaces itself from inside its own call.
void Next(Slice) {
    gStage->replacedFromInside = SetSliceWatcher(nullptr);
    gStage->nextCalled = true;
}

// Runs on the reporting thread until the test has put Next in its place,
// which it sees by reporting from inside (its own nested calls return).
void Holding(Slice) {
    {
        std::lock_guard<std::mutex> lock(gStage->mutex);
        if (gStage->inHolding) return;
        gStage->inHolding = true;
    }
    gStage->entered.notify_all();
    while (!gStage->nextCalled) {
        WatchSlice(Slice(0));
        std::this_thread::yield();
    }
    gStage->note("Holding left");
}

TEST(SliceWatch, ReplacingWaitsForTheReplacedWatchersCallOnAnotherThreadButNotForItsOwn) {
    Stage stage;
    gStage = &stage;
    ASSERT_EQ(SetSliceWatcher(&Holding), nullptr);
    std::thread reporter([] { WatchSlice(Slice(1)); });
    {
        std::unique_lock<std::mutex> lock(stage.mutex);
        stage.entered.wait(lock, [&] { return stage.inHolding; });
    }
    EXPECT_EQ(SetSliceWatcher(&Next), &Holding);
    stage.note("replaced");
    reporter.join();
    EXPECT_EQ(stage.journal, (std::vector<std::string>{"Holding left", "replaced"}));
    EXPECT_EQ(stage.replacedFromInside, &Next);
    EXPECT_EQ(SetSliceWatcher(nullptr), nullptr) << "Next removed itself";
    gStage = nullptr;
}

// Two watchers take turns while threads report: each counts its calls and
// checks, as it leaves, that it is still installed or that its replacement
// has not yet returned.
std::atomic<bool> gLive[2];
std::atomic<int> gCalls[2];
std::atomic<int> gLate{0};

template <int N>
void Turn(Slice) {
    ++gCalls[N];
    std::this_thread::yield();
    if (!gLive[N]) ++gLate;
}

TEST(SliceWatch, AReplacedWatcherIsNeitherRunningNorCalledOnceTheReplacementReturns) {
    const SliceWatcher turns[2] = {&Turn<0>, &Turn<1>};
    gLate = 0;
    gCalls[0] = 0;
    gCalls[1] = 0;
    gLive[0] = true;
    gLive[1] = false;
    SetSliceWatcher(turns[0]);
    std::atomic<bool> done{false};
    std::vector<std::thread> reporters;
    for (int t = 0; t < 3; ++t)
        reporters.emplace_back([&] {
            while (!done) WatchSlice(Slice(0));
        });
    for (int swap = 1; swap <= 200; ++swap) {
        const int next = swap % 2;
        // The reporters are in the installed watcher before it is replaced.
        const int calls = gCalls[1 - next];
        while (gCalls[1 - next] < calls + 3) std::this_thread::yield();
        gLive[next] = true;
        SetSliceWatcher(turns[next]);
        gLive[1 - next] = false;
    }
    SetSliceWatcher(nullptr);
    gLive[0] = false;
    gLive[1] = false;
    done = true;
    for (auto& t : reporters) t.join();
    EXPECT_EQ(gLate.load(), 0);
}

}  // namespace slice_watch
}  // namespace
