// The run history: lines appended whole by writers at once, a line cut
// short spoiling none but itself, rotation, reading back, and what a run
// over the simulated boot loader records.

#include "FakeHidBus.h"
#include "FakeHost.h"
#include "FakeRunHost.h"
#include "host/NumberText.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareImage.h"
#include "protocol/IspPacket.h"
#include "update/ReceiverService.h"
#include "update/RunHistory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace updater {
namespace {

namespace fs = std::filesystem;

// A descriptor the test holds a lock through, closed when replaced.
struct UniqueFdForTest {
    UniqueFdForTest() = default;
    explicit UniqueFdForTest(int held) : fd(held) {}
    UniqueFdForTest(UniqueFdForTest&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    UniqueFdForTest& operator=(UniqueFdForTest&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    ~UniqueFdForTest() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int fd = -1;
};

class HistoryFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "run-history-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file() const { return folder_ / "history.jsonl"; }
    void writeRaw(const fs::path& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string record(const std::string& run, const std::string& event, const std::string& time,
                              const std::string& port = "usb-1") {
        return R"({"event":")" + event + R"(","time":")" + time + R"(","run":")" + run + R"(","port":")" + port +
               R"("})";
    }

    fs::path folder_;
};

struct SpoiltLine {
    const char* name;
    std::string bytes;  // after one whole record
};

TEST_F(HistoryFolder, ASpoiltLineIsSkippedCountedAndSpoilsNeitherTheNextWriteNorTheRest) {
    const std::string whole = record("a", "started", "2027-01-01T10:00:00.000Z") + "\n";
    const std::vector<SpoiltLine> rows = {
        {"cut short at the end", R"({"event":"result","time":"2027-01-01T10:0)"},
        {"longer than a record can be", std::string(kMaxHistoryLineBytes + 10, 'x') + "\n"},
        {"longer and cut short", std::string(kMaxHistoryLineBytes * 3, 'x')},
        {"not a record", "{\"event\":\"started\"}\n"},
        {"not JSON", "\x01\x02 garbage\n"},
    };
    for (const SpoiltLine& row : rows) {
        SCOPED_TRACE(row.name);
        writeRaw(file(), whole + row.bytes);
        HistoryReading before = readHistory(file());
        EXPECT_EQ(before.lines.size(), 1u);
        EXPECT_EQ(before.skipped, 1);

        const HistoryFile history(file());
        ASSERT_EQ(history.append(record("b", "started", "2027-01-01T11:00:00.000Z")), std::nullopt);
        const HistoryReading after = readHistory(file());
        ASSERT_EQ(after.lines.size(), 2u);
        EXPECT_EQ(after.lines[1].record.text("run"), "b");
        EXPECT_EQ(after.skipped, 1);
        EXPECT_TRUE(after.problems.empty());
    }
}

TEST_F(HistoryFolder, IsMadeForTheUserAloneInAFolderOfItsOwn) {
    const fs::path nested = folder_ / "state" / "receiver-updater" / "history.jsonl";
    const mode_t previous = ::umask(0);  // the modes must not rely on the caller's mask
    const std::optional<std::string> failed = HistoryFile(nested, true).append("{}");
    ::umask(previous);
    ASSERT_EQ(failed, std::nullopt);
    struct stat file {};
    struct stat folder {};
    ASSERT_EQ(::stat(nested.c_str(), &file), 0);
    ASSERT_EQ(::stat(nested.parent_path().c_str(), &folder), 0);
    EXPECT_EQ(file.st_mode & 0777, kHistoryFileMode);
    EXPECT_EQ(folder.st_mode & 0777, kHistoryFolderMode);
    // A file the user names is put in no folder that is not there.
    EXPECT_THAT(HistoryFile(folder_ / "missing" / "h.jsonl").append("{}").value_or(""),
                testing::HasSubstr("No such file or directory"));
}

TEST_F(HistoryFolder, RotatesPastItsSizeKeepingOneOlderFile) {
    constexpr std::uintmax_t kSmall = 400;  // bytes: a few records a file
    const HistoryFile history(file(), false, kSmall);
    constexpr int kLines = 40;
    for (int i = 0; i < kLines; ++i) {
        const std::string time = "2027-01-01T10:00:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".000Z";
        ASSERT_EQ(history.append(record(std::to_string(i), "started", time)), std::nullopt);
        EXPECT_LT(fs::file_size(file()), kSmall + 100);
    }
    EXPECT_TRUE(fs::exists(folder_ / "history.1.jsonl"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 2);

    const HistoryReading reading = readHistory(file());
    EXPECT_EQ(reading.skipped, 0);
    ASSERT_GT(reading.lines.size(), 4u);
    ASSERT_LT(reading.lines.size(), static_cast<std::size_t>(kLines));
    // The newest lines, the older file's first, none missing in between.
    for (std::size_t i = 0; i < reading.lines.size(); ++i) {
        EXPECT_EQ(reading.lines[i].record.text("run"), std::to_string(kLines - reading.lines.size() + i));
    }
}

// Writers in several processes and threads at once, rotating or not: every
// line is read back whole, each writer's in its order, none lost while the
// file does not rotate.
TEST_F(HistoryFolder, WritersAtOnceEachWriteWholeLines) {
    constexpr int kProcesses = 2;
    constexpr int kThreads = 3;
    constexpr int kLinesEach = 300;
    for (const std::uintmax_t rotation : {kHistoryRotationBytes, std::uintmax_t{20000}}) {
        SCOPED_TRACE(rotation);
        fs::remove(file());
        fs::remove(rotatedHistoryFile(file()));
        const HistoryFile history(file(), false, rotation);
        const auto writeLines = [&](const std::string& writer) {
            for (int i = 0; i < kLinesEach; ++i) {
                // Padded so that a torn line would show.
                const std::string padding(static_cast<std::size_t>(50 + i % 70), 'p');
                const std::string line = R"({"event":"started","time":"2027-01-01T10:00:00.000Z","run":")" + writer +
                                         "-" + std::to_string(i) + R"(","pad":")" + padding + R"("})";
                if (history.append(line)) {
                    std::abort();
                }
            }
        };
        std::vector<pid_t> children;
        for (int p = 0; p < kProcesses; ++p) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                writeLines("process" + std::to_string(p));
                ::_exit(0);
            }
            children.push_back(child);
        }
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(writeLines, "thread" + std::to_string(t));
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        const HistoryReading reading = readHistory(file());
        EXPECT_EQ(reading.skipped, 0);
        std::map<std::string, int> lastOf;
        for (const HistoryReading::Line& line : reading.lines) {
            const std::string run = *line.record.text("run");
            const std::size_t dash = run.rfind('-');
            const int index = std::stoi(run.substr(dash + 1));
            const auto [last, first] = lastOf.try_emplace(run.substr(0, dash), index);
            if (!first) {
                EXPECT_GT(index, last->second) << run;
                last->second = index;
            }
        }
        if (rotation == kHistoryRotationBytes) {
            EXPECT_EQ(reading.lines.size(), static_cast<std::size_t>((kProcesses + kThreads) * kLinesEach));
        } else {
            EXPECT_TRUE(fs::exists(rotatedHistoryFile(file())));
        }
    }
}

TEST_F(HistoryFolder, AHistoryThatCannotBeWrittenIsToldOnceAndTheWriterGoesOn) {
    writeRaw(folder_ / "a-file", "");
    std::vector<HistoryProblem> told;
    RunHistory history(HistoryFile(folder_ / "a-file" / "receiver-updater" / "history.jsonl", true),
                       HistoryWriter{"receiver-updater-cli", "1.0", false},
                       [&](const HistoryProblem& problem) { told.push_back(problem); });
    for (int i = 0; i < 3; ++i) {
        history.write("started", [](jsonline::JsonLine&) {});
    }
    ASSERT_TRUE(history.waitWritten(kHistoryDrainBound));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0].detail, testing::HasSubstr("Not a directory"));
    EXPECT_THAT(told[0].detail, testing::HasSubstr((folder_ / "a-file").string()));
}

// What may lie at the history's place: another program's lock, a FIFO, a
// link, a device, a folder others may write in. Each is refused within the
// lock's bound on the clock, a link's target is never made or changed, and
// reading returns at once.
TEST_F(HistoryFolder, AHostilePlaceIsRefusedAtOnceAndNoLinkIsFollowed) {
    const std::string kept = record("kept", "started", "2027-01-01T10:00:00.000Z") + "\n";
    struct Row {
        const char* name;
        // Makes the place; returns the history's file.
        std::function<fs::path(const fs::path& folder)> make;
        bool defaultPlace;
        const char* problem;
        std::chrono::milliseconds waited;  // on the clock, by append
    };
    UniqueFdForTest holder;
    const fs::path target = folder_ / "target";
    const std::vector<Row> rows = {
        {"a lock held by another descriptor",
         [&](const fs::path& folder) {
             writeRaw(folder / "history.jsonl", kept);
             holder = UniqueFdForTest(::open((folder / "history.jsonl").c_str(), O_RDWR));
             EXPECT_EQ(::flock(holder.fd, LOCK_EX), 0);
             return folder / "history.jsonl";
         },
         false, "another program has held it", kHistoryLockBound},
        {"a FIFO",
         [](const fs::path& folder) {
             EXPECT_EQ(::mkfifo((folder / "history.jsonl").c_str(), 0600), 0);
             return folder / "history.jsonl";
         },
         false,
         "not a regular file",
         {}},
        {"a dangling link",
         [&](const fs::path& folder) {
             fs::create_symlink(target, folder / "history.jsonl");
             return folder / "history.jsonl";
         },
         false,
         "a symbolic link",
         {}},
        {"a link to an existing file",
         [&](const fs::path& folder) {
             writeRaw(target, kept);
             fs::create_symlink(target, folder / "history.jsonl");
             return folder / "history.jsonl";
         },
         false,
         "a symbolic link",
         {}},
        {"a link to /dev/zero",
         [](const fs::path& folder) {
             fs::create_symlink("/dev/zero", folder / "history.jsonl");
             return folder / "history.jsonl";
         },
         true,
         "a symbolic link",
         {}},
        {"/dev/zero named as the file",
         [](const fs::path&) { return fs::path("/dev/zero"); },
         false,
         "not a regular file",
         {}},
        {"a folder others may write in",
         [](const fs::path& folder) {
             fs::create_directory(folder / "receiver-updater");
             fs::permissions(folder / "receiver-updater", fs::perms::all);
             return folder / "receiver-updater" / "history.jsonl";
         },
         true,
         "others may write in it",
         {}},
        {"the default place's folder a link",
         [&](const fs::path& folder) {
             fs::create_directory(target);
             fs::permissions(target, fs::perms::owner_all);
             fs::create_directory_symlink(target, folder / "receiver-updater");
             return folder / "receiver-updater" / "history.jsonl";
         },
         true,
         "a symbolic link",
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path place = folder_ / "place";
        fs::remove_all(place);
        fs::remove_all(target);
        fs::create_directory(place);
        const fs::path history = row.make(place);
        const std::string targetBefore = fs::is_regular_file(target) ? read(target) : "";
        const bool targetThere = fs::exists(target);

        FakeClock clock;
        const HistoryFile file(history, row.defaultPlace, kHistoryRotationBytes, &clock);
        EXPECT_THAT(file.append(record("new", "started", "2027-01-01T11:00:00.000Z")).value_or("written"),
                    testing::HasSubstr(row.problem));
        EXPECT_GE(clock.slept(), row.waited);
        EXPECT_LT(clock.slept(), row.waited + 2 * kHistoryLockRetry);
        EXPECT_EQ(fs::exists(target), targetThere);
        if (targetThere && fs::is_regular_file(target)) {
            EXPECT_EQ(read(target), targetBefore);
        }

        const HistoryReading reading = readHistory(history, row.defaultPlace, &clock);
        if (holder.fd >= 0) {
            // Another's lock is read past: the lines are all there.
            EXPECT_EQ(reading.lines.size(), 1u);
            holder = UniqueFdForTest();
        } else {
            EXPECT_TRUE(reading.lines.empty());
            ASSERT_EQ(reading.problems.size(), 1u);
            EXPECT_THAT(reading.problems[0], testing::HasSubstr(row.problem));
        }
    }
}

// The rotated file is renamed over whatever is at its name: a link there is
// replaced, never followed, and a link there is not read.
TEST_F(HistoryFolder, RotationReplacesALinkAtTheOlderFilesNameWithoutFollowingIt) {
    const fs::path target = folder_ / "target";
    writeRaw(target, "theirs\n");
    fs::create_symlink(target, rotatedHistoryFile(file()));
    EXPECT_THAT(readHistory(file()).problems, testing::ElementsAre(testing::HasSubstr("a symbolic link")));

    writeRaw(file(), record("old", "started", "2027-01-01T10:00:00.000Z") + "\n");
    const HistoryFile history(file(), false, 10);
    ASSERT_EQ(history.append(record("new", "started", "2027-01-01T11:00:00.000Z")), std::nullopt);
    EXPECT_EQ(read(target), "theirs\n");
    EXPECT_FALSE(fs::is_symlink(rotatedHistoryFile(file())));
    const HistoryReading reading = readHistory(file());
    ASSERT_EQ(reading.lines.size(), 2u);
    EXPECT_EQ(reading.lines[0].record.text("run"), "old");
}

// A writer held on the file (here: waiting for another's lock) holds no
// caller: write() returns at once, and lines past the queue's bound are
// dropped and told, once, rather than kept without end.
TEST_F(HistoryFolder, AWriterHeldOnTheFileHoldsNoCallerAndQueuesBoundedly) {
    writeRaw(file(), "");
    UniqueFdForTest holder(::open(file().c_str(), O_RDWR));
    ASSERT_EQ(::flock(holder.fd, LOCK_EX), 0);
    std::mutex gate;
    std::unique_lock closed(gate);  // the writer's thread waits here at its first retry
    FakeClock clock;
    clock.onSleep = [&](std::chrono::milliseconds) { const std::lock_guard passed(gate); };
    std::vector<HistoryProblem> told;
    {
        RunHistory history(HistoryFile(file(), false, kHistoryRotationBytes, &clock), HistoryWriter{"t", "1", false},
                           [&](const HistoryProblem& problem) { told.push_back(problem); });
        for (std::size_t i = 0; i < kMaxQueuedHistoryLines + 5; ++i) {
            history.write("started", [](jsonline::JsonLine&) {});
        }
        EXPECT_FALSE(history.waitWritten(std::chrono::milliseconds(0)));
        closed.unlock();
        EXPECT_TRUE(history.waitWritten(kHistoryDrainBound));
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0].detail, testing::HasSubstr("slower than they come"));
    EXPECT_EQ(read(file()), "");
}

// A file far past any history's size is read only to the cap.
TEST_F(HistoryFolder, ReadingStopsAtItsCap) {
    writeRaw(file(), record("a", "started", "2027-01-01T10:00:00.000Z") + "\n");
    fs::resize_file(file(), 3 * kMaxHistoryReadBytes);  // sparse: no time or room to make
    const HistoryReading reading = readHistory(file());
    EXPECT_EQ(reading.lines.size(), 1u);
    EXPECT_THAT(reading.problems, testing::ElementsAre(testing::HasSubstr("the rest was not read")));
}

TEST_F(HistoryFolder, RunsAreJoinedByTheirIdNewestFirstAndFiltered) {
    writeRaw(file(), record("old", "started", "2027-01-01T09:00:00.000Z", "usb-2") + "\n" +
                         record("killed", "started", "2027-01-01T10:00:00.000Z") + "\n" +
                         record("new", "started", "2027-01-01T11:00:00.000Z") + "\n" +
                         record("old", "result", "2027-01-01T09:00:05.000Z", "usb-2") + "\n" +
                         record("new", "result", "2027-01-01T11:00:05.000Z") + "\n");
    const HistoryReading reading = readHistory(file());
    const auto ids = [](const std::vector<RecordedRun>& runs) {
        std::vector<std::string> names;
        for (const RecordedRun& run : runs) {
            names.push_back(run.id);
        }
        return names;
    };
    const std::vector<RecordedRun> all = recordedRuns(reading);
    EXPECT_EQ(ids(all), (std::vector<std::string>{"new", "killed", "old"}));
    EXPECT_EQ(all[1].result, nullptr);  // no verdict recorded
    EXPECT_EQ(all[0].lines.size(), 2u);
    EXPECT_EQ(ids(recordedRuns(reading, {std::nullopt, "usb-2"})), std::vector<std::string>{"old"});
    EXPECT_EQ(ids(recordedRuns(reading, {parseRecordedTime("2027-01-01T10:00:00.000Z"), std::nullopt})),
              (std::vector<std::string>{"new", "killed"}));
    EXPECT_EQ(ids(recordedRuns(reading, {parseRecordedTime("2027-01-01T10:00:00.000Z"), "usb-2"})),
              std::vector<std::string>{});
}

TEST(RecordedTimes, DatesAreReadAsRecordedOrAsTheUserGivesThem) {
    // The local zone is fixed for the test, so that it means the same anywhere.
    const char* zone = std::getenv("TZ");
    const std::optional<std::string> previous = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    const auto utc = [](const char* text) { return parseRecordedTime(text).value(); };
    EXPECT_EQ(recordedTime(utc("2027-01-02T00:40:48.123Z")), "2027-01-02T00:40:48.123Z");
    struct Given {
        const char* text;
        std::optional<std::string> recorded;  // the same moment, as recorded
    };
    const std::vector<Given> rows = {
        {"2027-01-02", "2027-01-01T23:00:00.000Z"},
        {"2027-01-02T08:30", "2027-01-02T07:30:00.000Z"},
        {"2027-01-02 08:30:15", "2027-01-02T07:30:15.000Z"},
        {"2027-01-02T08:30Z", "2027-01-02T08:30:00.000Z"},
        {"2027-02-30", std::nullopt},
        {"2027-1-2", std::nullopt},
        {"2027-01-02T24:00", std::nullopt},
        {"2027-01-02T08:30 ", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
    };
    for (const Given& row : rows) {
        SCOPED_TRACE(row.text);
        const auto moment = parseSinceDate(row.text);
        ASSERT_EQ(moment.has_value(), row.recorded.has_value());
        if (moment) {
            EXPECT_EQ(recordedTime(*moment), *row.recorded);
        }
    }
    if (previous) {
        ::setenv("TZ", previous->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

// One update run over the fake bus and the simulated boot loader, recording into `file`.
struct RecordingRig {
    RecordingRig(const fs::path& file, sim::Settings settings, std::uint16_t checksum = kBuiltInFirmwareChecksum,
                 std::vector<std::uint32_t> deviceIds = {})
        : simulated(std::make_shared<sim::SimulatedBootLoader>(settings)),
          bus(simulated),
          history(HistoryFile(file), HistoryWriter{"receiver-updater", "9.9", true}, nullptr),
          service(bus, clock, log, &history),
          firmware{builtInFirmwareLines(), checksum, true, {}, std::move(deviceIds)} {}
    RunResult run(RunHost& host) { return service.update(firmware, {}, host); }

    std::shared_ptr<sim::SimulatedBootLoader> simulated;
    FakeHidBus bus;
    FakeClock clock{0, 1};
    RecordingLog log;
    RunHistory history;
    ReceiverService service;
    FirmwareSource firmware;
};

// A run over the simulated boot loader records what it learnt: the started
// line before the first data packet, the result with the packets, resends
// included, once the verdict is known.
TEST_F(HistoryFolder, ARunRecordsItsReceiverImageVerdictAndPackets) {
    RecordingRig rig(file(), {.deviceId = 0x00B21402});
    // A few requests into the image (past the connect, the synchronisation and the first data packet),
    // one chunk answered short.
    rig.simulated->arm({sim::Fault::ShortAnswer, 12});
    rig.bus.plugReceiver(ReceiverMode::BootLoader);
    FakeRunHost host;
    std::size_t linesAtVerification = 0;
    host.onVerified = [&] {
        EXPECT_TRUE(rig.history.waitWritten(kHistoryDrainBound));
        linesAtVerification = readHistory(file()).lines.size();
    };

    ASSERT_TRUE(rig.run(host).returnPending);
    EXPECT_EQ(linesAtVerification, 1u);
    EXPECT_EQ(readHistory(file()).lines.size(), 1u);  // the result waits for the return
    static_cast<void>(rig.service.judgeReturnNow(std::chrono::milliseconds{5000}));

    ASSERT_TRUE(rig.history.waitWritten(kHistoryDrainBound));
    const HistoryReading reading = readHistory(file());
    ASSERT_EQ(reading.lines.size(), 2u);
    const jsonline::JsonObject& started = reading.lines[0].record;
    const jsonline::JsonObject& result = reading.lines[1].record;
    EXPECT_EQ(started.text("event"), "started");
    EXPECT_EQ(result.text("event"), "result");
    EXPECT_EQ(started.text("run"), result.text("run"));
    EXPECT_EQ(started.text("program"), "receiver-updater");
    EXPECT_EQ(started.text("deviceId"), "00b21402");
    EXPECT_EQ(started.integer("bootLoaderVersion"), 38);
    EXPECT_EQ(started.texts("config"), (std::vector<std::string>{"0xffffff7f", "0xffffffff"}));
    EXPECT_EQ(started.text("image"), "built-in");
    const auto image = std::make_unique<FirmwareImage>();
    FakeMessagePump pump;
    ASSERT_TRUE(loadApplicationImage(*image, builtInFirmwareLines(), pump));
    EXPECT_EQ(started.integer("length"), image->length);
    EXPECT_EQ(started.text("checksum"), hex16(kBuiltInFirmwareChecksum));
    EXPECT_EQ(started.text("sha256"), sha256Hex(imageBytes(*image)));
    EXPECT_EQ(started.boolean("emulator"), true);
    EXPECT_FALSE(started.contains("reason"));
    // The receiver went back to normal mode on the fake bus only if it was made to: no return here.
    EXPECT_EQ(result.text("reason"), "not-back");
    // The first packet, the continuations, and for the short-answered chunk its ResendPacket, then the chunk again.
    const std::int64_t continuations = (image->length - kFirstChunkSize + kContinueChunkSize - 1) / kContinueChunkSize;
    EXPECT_EQ(result.integer("packetsSent"), 1 + continuations + 2);
    EXPECT_EQ(result.integer("packetsResent"), 1);
}

// A run that ends before the application is started records its verdict at
// once, with what it had learnt by then: the host may never ask for the return.
TEST_F(HistoryFolder, ARunThatFailsEarlyRecordsItsVerdictAtItsEnd) {
    struct Row {
        const char* name;
        bool plugged;
        sim::Settings settings;
        std::uint16_t checksumOffset;
        const char* reason;
        bool imageKnown;
        bool targetKnown;
        std::vector<std::uint32_t> deviceIds = {};
    };
    const std::vector<Row> rows = {
        {"no receiver", false, {}, 0, "no-receiver", false, false},
        {"connect refused", true, {.version = 39}, 0, "connect-failed", false, false},
        {"another product's device ID",
         true,
         {.deviceId = 0x12345678},
         0,
         "wrong-device-id",
         false,
         true,
         {0x00A31601}},
        {"not verified", true, {}, 1, "programming-failed", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(file());
        RecordingRig rig(file(), row.settings,
                         static_cast<std::uint16_t>(kBuiltInFirmwareChecksum + row.checksumOffset), row.deviceIds);
        if (row.plugged) {
            rig.bus.plugReceiver(ReceiverMode::BootLoader);
        }
        FakeRunHost host;
        static_cast<void>(rig.run(host));

        ASSERT_TRUE(rig.history.waitWritten(kHistoryDrainBound));
        const HistoryReading reading = readHistory(file());
        ASSERT_EQ(reading.lines.size(), 2u);
        EXPECT_EQ(reading.lines[0].record.text("event"), "started");
        EXPECT_EQ(reading.lines[1].record.text("reason"), row.reason);
        EXPECT_EQ(reading.lines[1].record.contains("sha256"), row.imageKnown);
        EXPECT_EQ(reading.lines[1].record.contains("deviceId"), row.targetKnown);
        if (row.targetKnown) {
            EXPECT_EQ(reading.lines[1].record.text("deviceId"), hex32(rig.simulated->settings().deviceId));
        }
    }
}

// A run that ends on an exception (a host's handler that throws) is a
// failure like any other: recorded once, at its end, however often it is
// judged afterwards.
TEST_F(HistoryFolder, ARunEndedByAnExceptionIsRecordedOnceAtItsEnd) {
    RecordingRig rig(file(), {});
    rig.bus.plugReceiver(ReceiverMode::BootLoader);
    FakeRunHost host;
    host.onPosition = [&](int) {
        if (rig.simulated->requests().size() > 10) {  // in the middle of the image
            throw std::runtime_error("out of memory in a handler");
        }
    };
    const RunResult result = rig.run(host);
    EXPECT_EQ(result.verdict, Verdict::ProgrammingFailed);
    EXPECT_EQ(result.unexpected, "out of memory in a handler");

    for (int judged = 0; judged < 2; ++judged) {
        EXPECT_EQ(rig.service.judgeReturnNow(std::chrono::milliseconds{5000}).verdict, Verdict::ProgrammingFailed);
    }
    ASSERT_TRUE(rig.history.waitWritten(kHistoryDrainBound));
    const HistoryReading reading = readHistory(file());
    ASSERT_EQ(reading.lines.size(), 2u);
    EXPECT_EQ(reading.lines[1].record.text("reason"), "programming-failed");
}

TEST(RunHistorySha256, IsTheStandardDigest) {
    const std::string abc = "abc";
    EXPECT_EQ(sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size())),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace updater
