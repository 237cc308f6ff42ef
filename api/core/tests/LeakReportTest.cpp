// The leak report at process exit. Each scenario runs in a fresh process (this
// test binary re-executed with a filter), whose standard error is compared.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "api/testing/TestObjects.h"

using TestObjects::Leaf;
using TestObjects::Node;

namespace {

const char kScenarioVariable[] = "LW_LEAK_SCENARIO";

bool InScenarioProcess() { return std::getenv(kScenarioVariable) != nullptr; }

// Objects a scenario leaves alive on purpose; reachable from here, so the
// sanitizer's own leak check does not count them.
std::vector<API::AbstractObject*> gLeftAlive;

// Tells the parent where an object's live-object record is.
void Announce(const API::AbstractObject* object) {
    std::printf("ADDR %p\n", static_cast<const void*>(static_cast<const API::CountedInstance*>(object)));
    std::fflush(stdout);
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::string> addresses;
};

Outcome RunScenario(const std::string& name) {
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        ::close(err[0]);
        ::close(err[1]);
        ::setenv(kScenarioVariable, "1", 1);
        const std::string filter = "--gtest_filter=LeakReportScenario.DISABLED_" + name;
        ::execl("/proc/self/exe", "api_tests", filter.c_str(), "--gtest_also_run_disabled_tests",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    Outcome outcome;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&outcome.out, &outcome.err};
    int open = 2;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    ::waitpid(pid, &outcome.status, 0);
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("ADDR ", 0) == 0) outcome.addresses.push_back(line.substr(5));
    return outcome;
}

std::string Report(const std::vector<std::string>& lines) {
    std::string text = "\n*** Leaks detected! ***\n";
    for (const std::string& line : lines) text += line + "\n";
    return text + "\n";
}

void ExpectCleanExit(const Outcome& outcome) {
    ASSERT_TRUE(WIFEXITED(outcome.status)) << outcome.err;
    EXPECT_EQ(WEXITSTATUS(outcome.status), 0) << outcome.out << outcome.err;
}

}  // namespace

// ---- The scenarios, run only in the re-executed process. ----

TEST(LeakReportScenario, DISABLED_TreeTornDown) {
    if (!InScenarioProcess()) GTEST_SKIP();
    API::ChildObject<Node> root(new Node(nullptr, "Root"));
    root.Get()->AddChild("A")->AddChild("A1");
    root.Get()->AddChild("B");
}

TEST(LeakReportScenario, DISABLED_OneObjectLeft) {
    if (!InScenarioProcess()) GTEST_SKIP();
    gLeftAlive.push_back(new Node(nullptr, "Kept"));
    Announce(gLeftAlive.back());
}

TEST(LeakReportScenario, DISABLED_TwoObjectsLeft) {
    if (!InScenarioProcess()) GTEST_SKIP();
    API::ChildObject<Node> root(new Node(nullptr, "Root"));
    gLeftAlive.push_back(new Leaf(root.Get()));
    gLeftAlive.push_back(new Node(nullptr, "Kept"));
    for (auto* object : gLeftAlive) Announce(object);
}

// The owner of the tree is registered for exit after the first API object was
// made (as the root's owner is), so it goes before the report.
TEST(LeakReportScenario, DISABLED_OwnerReleasedBeforeTheReport) {
    if (!InScenarioProcess()) GTEST_SKIP();
    { Node first(nullptr, "First"); }
    static API::ChildObject<Node> owner(new Node(nullptr, "Root"));
    owner.Get()->AddChild("Child");
}

// An owner registered before the first API object is released after the
// report: its object is reported, and leaving the live set afterwards is safe.
TEST(LeakReportScenario, DISABLED_OwnerReleasedAfterTheReport) {
    if (!InScenarioProcess()) GTEST_SKIP();
    static std::unique_ptr<Node> owner;
    owner.reset(new Node(nullptr, "Late"));
    Announce(owner.get());
}

// ---- The checks, in the parent process. ----

TEST(LeakReport, SilentWhenTheTreeIsGone) {
    for (const char* scenario : {"TreeTornDown", "OwnerReleasedBeforeTheReport"}) {
        const Outcome outcome = RunScenario(scenario);
        ExpectCleanExit(outcome);
        EXPECT_EQ(outcome.err, "") << scenario;
        EXPECT_NE(outcome.out.find("[       OK ]"), std::string::npos) << scenario << ": " << outcome.out;
    }
}

TEST(LeakReport, ListsTheObjectStillAlive) {
    const Outcome outcome = RunScenario("OneObjectLeft");
    ExpectCleanExit(outcome);
    ASSERT_EQ(outcome.addresses.size(), 1u) << outcome.out;
    EXPECT_EQ(outcome.err, Report({outcome.addresses[0] + " TestObjects::Node"}));
}

TEST(LeakReport, ListsObjectsInIncreasingAddressOrder) {
    const Outcome outcome = RunScenario("TwoObjectsLeft");
    ExpectCleanExit(outcome);
    ASSERT_EQ(outcome.addresses.size(), 2u) << outcome.out;
    std::vector<std::pair<unsigned long long, std::string>> expected = {
        {std::stoull(outcome.addresses[0], nullptr, 16), outcome.addresses[0] + " TestObjects::Leaf"},
        {std::stoull(outcome.addresses[1], nullptr, 16), outcome.addresses[1] + " TestObjects::Node"},
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(outcome.err, Report({expected[0].second, expected[1].second}));
}

TEST(LeakReport, ObjectsReleasedAfterTheReportLeaveSafely) {
    const Outcome outcome = RunScenario("OwnerReleasedAfterTheReport");
    ExpectCleanExit(outcome);
    ASSERT_EQ(outcome.addresses.size(), 1u) << outcome.out;
    EXPECT_EQ(outcome.err, Report({outcome.addresses[0] + " TestObjects::Node"}));
}
