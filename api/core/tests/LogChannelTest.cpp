// The exported log channels: level switches, channel lists and the file
// channel's open, close and append behaviour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "api/core/FileLogChannel.h"
#include "api/core/LoadweaverLogger.h"

using API::Logging::LoadweaverLogger;
using API::Logging::Channel::FileLogChannel;
using API::Logging::Channel::LogChannel;

namespace {

// Records each line the logger hands it; clearing `open` makes IsOpen false, which lets a test
// check that the logger skips closed channels.
class MemoryChannel : public LogChannel {
public:
    bool open = true;
    std::vector<std::string> lines;
    bool IsOpen() const override { return open; }
    void LogToChannel(const std::string& text) override { lines.push_back(text); }
};

// A private directory for the files of one test, removed afterwards.
class TempDir {
public:
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern has to be a writable buffer
    // rather than a literal.
    TempDir() {
        std::string pattern = ::testing::TempDir() + "lwlogXXXXXX";
        path_ = ::mkdtemp(pattern.data());
    }
    // Only paths handed out by file() are removed; rmdir fails on a directory that is not empty,
    // so a file made under any other name would keep the directory.
    ~TempDir() {
        for (const std::string& f : files_) std::remove(f.c_str());
        ::rmdir(path_.c_str());
    }
    // The path is recorded for removal even if the test never creates that file.
    std::string file(const std::string& name) {
        files_.push_back(path_ + "/" + name);
        return files_.back();
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> files_;
};

// Reads the whole file into one string; a file that cannot be opened reads as empty.
std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// Each level is listed with its name and its switch at start: DEPRECATED, ERROR and WARNING are
// on, INFO, DEBUG and TRACE are off, both for a new logger and for the shared instance.
TEST(LoadweaverLogger, LevelNamesAndInitialSwitches) {
    LoadweaverLogger logger;
    const struct {
        LoadweaverLogger::LogLevel level;
        const char* name;
        bool on;
    } cases[] = {
        {LoadweaverLogger::DEPRECATED, "DEPRECATED", true}, {LoadweaverLogger::ERROR, "ERROR", true},
        {LoadweaverLogger::WARNING, "WARNING", true},       {LoadweaverLogger::INFO, "INFO", false},
        {LoadweaverLogger::DEBUG, "DEBUG", false},          {LoadweaverLogger::TRACE, "TRACE", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadweaverLogger::LogLevelName(c.level), c.name);
        EXPECT_EQ(logger.IsEnabled(c.level), c.on) << c.name;
        EXPECT_EQ(LoadweaverLogger::GetInstance().IsEnabled(c.level), c.on) << c.name;
    }
    EXPECT_EQ(&LoadweaverLogger::GetInstance(), &LoadweaverLogger::instance);
    logger.Enable(LoadweaverLogger::TRACE);
    logger.Disable(LoadweaverLogger::ERROR);
    EXPECT_TRUE(logger.IsEnabled(LoadweaverLogger::TRACE));
    EXPECT_FALSE(logger.IsEnabled(LoadweaverLogger::ERROR));
}

TEST(LoadweaverLogger, LevelsOutsideTheTableAreHarmless) {
    LoadweaverLogger logger;
    // Values 6 and 7 lie outside the level table: enabling one does not turn it on, disabling one
    // changes nothing, and its name reads UNKNOWN.
    const auto bad = static_cast<LoadweaverLogger::LogLevel>(6);
    logger.Enable(bad);
    EXPECT_FALSE(logger.IsEnabled(bad));
    logger.Disable(static_cast<LoadweaverLogger::LogLevel>(7));
    EXPECT_EQ(LoadweaverLogger::LogLevelName(bad), "UNKNOWN");
}

TEST(LoadweaverLogger, WritesToOpenChannelsInOrderWhateverTheSwitch) {
    LoadweaverLogger logger;
    MemoryChannel first, closed, second;
    first.DisableTimestamp();
    second.DisableTimestamp();
    closed.open = false;
    // With no channels listed, logging is a no-op.
    logger.Log(LoadweaverLogger::ERROR, "nobody listens");
    logger.AddLogChannel(first);
    logger.AddLogChannel(closed);
    logger.AddLogChannel(second);
    logger.Log(LoadweaverLogger::ERROR, "text");
    // Log does not consult the level switch, so a line at a disabled level is still written.
    // Without a timestamp a line is "[LEVEL] text".
    logger.Log(LoadweaverLogger::INFO, "switched off but written");
    EXPECT_FALSE(logger.IsEnabled(LoadweaverLogger::INFO));
    const std::vector<std::string> expected = {"[ERROR] text", "[INFO] switched off but written"};
    EXPECT_EQ(first.lines, expected);
    EXPECT_EQ(second.lines, expected);
    EXPECT_TRUE(closed.lines.empty());
    logger.RemoveLogChannel(first);
    logger.RemoveLogChannel(closed);
    logger.RemoveLogChannel(second);
    // Once all three channels are removed, `first` keeps only its two earlier lines.
    logger.Log(LoadweaverLogger::ERROR, "after");
    EXPECT_EQ(first.lines.size(), 2u);
}

TEST(LoadweaverLogger, DuplicatesReceiveEveryLineAndLeaveTogether) {
    LoadweaverLogger logger;
    MemoryChannel twice, other;
    twice.DisableTimestamp();
    other.DisableTimestamp();
    logger.AddLogChannel(twice);
    logger.AddLogChannel(other);
    // Adding the same channel twice lists it twice, so it receives each line twice; a single
    // RemoveLogChannel takes out both entries.
    logger.AddLogChannel(twice);
    logger.Log(LoadweaverLogger::WARNING, "a");
    EXPECT_EQ(twice.lines, (std::vector<std::string>{"[WARNING] a", "[WARNING] a"}));
    logger.RemoveLogChannel(twice);
    logger.Log(LoadweaverLogger::WARNING, "b");
    EXPECT_EQ(twice.lines.size(), 2u);
    EXPECT_EQ(other.lines, (std::vector<std::string>{"[WARNING] a", "[WARNING] b"}));
}

TEST(LoadweaverLogger, TimestampPrecedesTheLine) {
    LoadweaverLogger logger;
    MemoryChannel channel;
    logger.AddLogChannel(channel);
    logger.Log(LoadweaverLogger::DEBUG, "stamped");
    ASSERT_EQ(channel.lines.size(), 1u);
    // The timestamp is left on; only the " - [DEBUG] stamped" ending is checked exactly, since the
    // time text before it varies.
    const std::string suffix = " - [DEBUG] stamped";
    const std::string& line = channel.lines[0];
    ASSERT_GT(line.size(), suffix.size());
    EXPECT_EQ(line.substr(line.size() - suffix.size()), suffix);
    EXPECT_FALSE(channel.getLocalTime().empty());
    logger.RemoveLogChannel(channel);
}

TEST(LoadweaverLogger, NeitherSideIsLeftPointingAtTheOther) {
    // A channel destroyed while listed leaves the list.
    LoadweaverLogger logger;
    MemoryChannel survivor;
    survivor.DisableTimestamp();
    {
        // Destroyed while listed twice, the channel must drop out of both entries; otherwise the
        // Log call below would write through a dangling reference.
        MemoryChannel shortLived;
        logger.AddLogChannel(shortLived);
        logger.AddLogChannel(survivor);
        logger.AddLogChannel(shortLived);
    }
    logger.Log(LoadweaverLogger::ERROR, "still fine");
    EXPECT_EQ(survivor.lines, (std::vector<std::string>{"[ERROR] still fine"}));

    // A logger destroyed first lets its channels forget it.
    auto channel = std::make_unique<MemoryChannel>();
    {
        LoadweaverLogger shortLogger;
        shortLogger.AddLogChannel(*channel);
        logger.AddLogChannel(*channel);
    }
    channel.reset();
    logger.Log(LoadweaverLogger::ERROR, "again");
    logger.RemoveLogChannel(survivor);
}

TEST(FileLogChannel, AppendsLinesAfterExistingContent) {
    TempDir dir;
    const std::string path = dir.file("run.log");
    { std::ofstream(path) << "earlier\n"; }
    LoadweaverLogger logger;
    FileLogChannel channel(path);
    channel.DisableTimestamp();
    ASSERT_TRUE(channel.IsOpen());
    EXPECT_EQ(channel.GetFileName(), path);
    logger.AddLogChannel(channel);
    logger.Log(LoadweaverLogger::ERROR, "text");
    EXPECT_EQ(Contents(path), "earlier\n[ERROR] text\n");
    logger.RemoveLogChannel(channel);
}

TEST(FileLogChannel, OpenCloseAndNameRules) {
    TempDir dir;
    const std::string first = dir.file("first.log");
    const std::string second = dir.file("second.log");

    // A default-constructed channel is closed with an empty name, and any line logged to it is
    // dropped.
    FileLogChannel channel;
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(channel.GetFileName(), "");
    channel.LogToChannel("dropped");

    channel.SetFileName(first);
    EXPECT_TRUE(channel.IsOpen());
    channel.LogToChannel("one");
    // Opening a second path closes the first, so each line lands only in the file that is current
    // when it is written.
    channel.OpenLogFile(second);
    EXPECT_EQ(channel.GetFileName(), second);
    channel.LogToChannel("two");
    EXPECT_EQ(Contents(first), "one\n");
    EXPECT_EQ(Contents(second), "two\n");

    // An empty name closes the channel and clears the stored name.
    channel.OpenLogFile("");
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(channel.GetFileName(), "");

    // A file that cannot be opened: closed, name kept, lines dropped.
    const std::string missing = dir.path() + "/no-such-dir/x.log";
    channel.OpenLogFile(missing);
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(channel.GetFileName(), missing);
    // CloseLogFile keeps the name, whereas Close further down clears it.
    channel.CloseLogFile();
    EXPECT_EQ(channel.GetFileName(), missing);
    channel.LogToChannel("dropped");

    // Reopening after a failed open works.
    channel.OpenLogFile(first);
    EXPECT_TRUE(channel.IsOpen());
    // Reopening `first` appends, so it ends up holding "one\nthree\n".
    channel.LogToChannel("three");
    channel.Close();
    EXPECT_FALSE(channel.IsOpen());
    EXPECT_EQ(channel.GetFileName(), "");
    EXPECT_EQ(Contents(first), "one\nthree\n");

    // Constructing with a path that cannot be opened behaves like a failed OpenLogFile: the
    // channel is closed and the name is kept.
    FileLogChannel failed(missing);
    EXPECT_FALSE(failed.IsOpen());
    EXPECT_EQ(failed.GetFileName(), missing);
}
