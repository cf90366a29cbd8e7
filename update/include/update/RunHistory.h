#pragma once
// A record of every update run, kept by both programs as JSON lines in one
// file: a "started" line before the run's first data packet and a "result"
// line with its verdict, joined by the run's ID. A run killed in between
// leaves its started line alone.
//
// Several writers at once (the runs of one command on their threads, other
// processes, the window) each append whole lines under an exclusive lock on
// the file. A line cut short by a crash or a full disk is ended before the
// next is appended, and skipped when the file is read. A file that has grown
// past a size is renamed to history.1.jsonl (one older file is kept) and a
// new one begun. Recording never costs an update: the lines are written by a
// thread of their own, every wait on the file is bounded, a record that
// cannot be written is told once, and the update goes on.
//
// The file is opened through host/RecordFiles.h: never through a link, never
// anything but the user's own regular file, in a folder that, at the default
// place, is the user's alone.

#include "host/Host.h"
#include "image/FirmwareImage.h"
#include "jsonline/JsonLine.h"
#include "protocol/BootLoader.h"
#include "update/Verdict.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace updater {

// A history file that reaches this size is rotated before the next line.
inline constexpr std::uintmax_t kHistoryRotationBytes = 8U * 1024U * 1024U;
// The longest line read back: a record takes well under 2 KiB, so a longer
// line is no record, and reading it whole would be unbounded.
inline constexpr std::size_t kMaxHistoryLineBytes = 64U * 1024U;

// The most read of one history file: a file is rotated at
// kHistoryRotationBytes, so a larger one is none of ours.
inline constexpr std::uint64_t kMaxHistoryReadBytes = 2U * kHistoryRotationBytes;

// The file's folder and the file itself are made for the user alone.
inline constexpr unsigned kHistoryFolderMode = 0700;
inline constexpr unsigned kHistoryFileMode = 0600;

// How long a writer or a reader waits for the file's lock, which another
// program may hold for ever, and how often it tries again meanwhile.
inline constexpr std::chrono::milliseconds kHistoryLockBound{1000};
inline constexpr std::chrono::milliseconds kHistoryLockRetry{50};
// How long the lines written so far may take to reach the file once the
// program ends: a started and a result line, each of which may wait out
// the lock's bound.
inline constexpr std::chrono::milliseconds kHistoryDrainBound{3000};
// Lines waiting for the writer's thread beyond this are dropped (and told):
// a run writes two.
inline constexpr std::size_t kMaxQueuedHistoryLines = 64;

// Where the history is kept unless the user names another file:
// $XDG_STATE_HOME/receiver-updater/history.jsonl, or, without an absolute
// XDG_STATE_HOME, ~/.local/state/receiver-updater/history.jsonl. nullopt
// when there is no home to put it in.
std::optional<std::filesystem::path> defaultHistoryFile();

// Where rotation moves `file`: history.jsonl -> history.1.jsonl.
std::filesystem::path rotatedHistoryFile(const std::filesystem::path& file);

// One history file, appended to by whole lines.
class HistoryFile {
public:
    // `makeFolder`: the default place. Its folder is made (for the user
    // alone) when missing, and refused unless it is the user's alone; a file
    // the user names must be in a folder that exists. `clock` bounds the
    // wait for the lock (the machine's clock when null).
    explicit HistoryFile(std::filesystem::path file, bool makeFolder = false,
                         std::uintmax_t rotationBytes = kHistoryRotationBytes, Clock* clock = nullptr);

    // Appends `line` and a newline in one write, under an exclusive lock on
    // the file, creating it with kHistoryFileMode; a last line left without
    // its newline is ended first. Safe from any thread and process. Never
    // waits for the lock longer than kHistoryLockBound on its clock. nullopt
    // when the line was written; otherwise what failed, with the file and
    // the reason: "open /x/history.jsonl: Permission denied".
    std::optional<std::string> append(std::string_view line) const;

    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
    bool makeFolder_;
    std::uintmax_t rotationBytes_;
    Clock* clock_;
};

// The lines of a history read back, the rotated file's first, in the order written.
struct HistoryReading {
    struct Line {
        std::string text;  // as written
        jsonline::JsonObject record;
    };
    std::vector<Line> lines;
    // Lines passed over: longer than kMaxHistoryLineBytes, cut short (a last
    // line without its newline), or not a record.
    int skipped = 0;
    // A file that is there but could not be read, or is not the user's
    // regular file, with the reason; a missing file is an empty history.
    std::vector<std::string> problems;
};

// Reads `file` and the file it was rotated to, each opened as HistoryFile
// opens it (`defaultPlace` as its `makeFolder`, though nothing is made) and
// read to at most kMaxHistoryReadBytes. A lock held past kHistoryLockBound
// on `clock` (the machine's when null) is read past.
HistoryReading readHistory(const std::filesystem::path& file, bool defaultPlace = false, Clock* clock = nullptr);

// One run as the history tells it: its started line and its result line,
// when it has one.
struct RecordedRun {
    std::string id;
    std::vector<const HistoryReading::Line*> lines;  // as written
    const jsonline::JsonObject* started = nullptr;
    const jsonline::JsonObject* result = nullptr;  // null: no verdict recorded

    // The facts of the run: the result's, else the started line's.
    const jsonline::JsonObject& facts() const { return result != nullptr ? *result : *started; }
    std::string time() const;  // when it started, as recorded
};

// Which runs to show: those started at or after `since` (a recorded time,
// "2027-01-02T00:40:48.123Z"), on `port`.
struct RunFilter {
    std::optional<std::chrono::system_clock::time_point> since;
    std::optional<std::string> port;
};

// The runs of `reading` that pass `filter`, newest first. A result line
// whose started line is missing (rotated away) stands for its run alone.
std::vector<RecordedRun> recordedRuns(const HistoryReading& reading, const RunFilter& filter = {});

// A recorded time, "2027-01-02T00:40:48.123Z" (UTC, milliseconds), and back.
std::string recordedTime(std::chrono::system_clock::time_point time);
std::optional<std::chrono::system_clock::time_point> parseRecordedTime(std::string_view text);

// What the user gives after --since: a date, "2027-01-02", or a date and a
// time, "2027-01-02T08:30" or "2027-01-02 08:30:15", in the local time zone,
// or in UTC when it ends in Z. nullopt when it is none of these.
std::optional<std::chrono::system_clock::time_point> parseSinceDate(std::string_view text);

// A history that could not be written: the file, and what failed.
struct HistoryProblem {
    std::filesystem::path file;
    std::string detail;
};

// Which program writes the records.
struct HistoryWriter {
    std::string program;  // "receiver-updater-cli", "receiver-updater"
    std::string version;
    bool emulated = false;  // the receivers are the receiver emulator's
};

// The history both front ends hand their runs: the file, or none when
// recording is off, and how to tell the user, once, that it cannot be
// written. Safe from any thread. The lines are appended in order by a thread
// of its own, so that no caller waits on the file.
class RunHistory {
public:
    // Called at most once: on the writer's thread, or on the caller's when
    // the queue is full.
    using ProblemNote = std::function<void(const HistoryProblem&)>;

    RunHistory(std::optional<HistoryFile> file, HistoryWriter writer, ProblemNote note);
    // Lets the lines written so far reach the file, for at most
    // kHistoryDrainBound; a writer stuck in the file system past it is left
    // behind, and told nothing more.
    ~RunHistory();
    RunHistory(const RunHistory&) = delete;
    RunHistory& operator=(const RunHistory&) = delete;

    // Queues one record: the event, the time, the program and its version,
    // then `fields`, then the emulator's mark. Returns at once. A failure is
    // told through the note the first time only; the run goes on either way.
    void write(std::string_view event, const std::function<void(jsonline::JsonLine&)>& fields);

    // Waits at most `bound` (real time) for the lines queued so far to be
    // appended or to have failed; true when they have.
    bool waitWritten(std::chrono::milliseconds bound);

    bool recording() const { return queue_ != nullptr; }
    // The ID of a new run: 128 random bits as hex.
    static std::string newRunId();

private:
    struct Queue;

    HistoryWriter writer_;
    std::shared_ptr<Queue> queue_;  // shared with the writer's thread, which may outlive this
    std::thread thread_;
};

// How a record names the image built into the program, in place of a file's name.
inline constexpr std::string_view kBuiltInImageRecordName = "built-in";

// The image a run writes, as the record names it.
struct RecordedImage {
    std::string name;  // the file's name, without its folder; "built-in" for the built-in image
    std::uint32_t length = 0;
    std::uint32_t startAddress = 0;
    std::uint16_t checksum = 0;  // the 16-bit sum the boot loader must report
    std::string sha256;          // of the image's bytes, as lower-case hex
};

// The SHA-256 of `bytes`, as lower-case hex.
std::string sha256Hex(std::span<const std::uint8_t> bytes);

// The two lines of one run after another, filled in by the update run as it
// learns each fact and ended by whoever judges its verdict.
class RunRecord {
public:
    explicit RunRecord(RunHistory* history) : history_(history) {}

    // A new run on the receiver at `path`, plugged in at `port`.
    void begin(std::string path, std::string port, std::string imageName, std::uint16_t checksum);
    void connected(const TargetInfo& target) { target_ = target; }
    // Before the first data packet: the image is known, the started line is written.
    void programmingStarts(const FirmwareImage& image);
    void packets(std::uint32_t sent, std::uint32_t resent) {
        packetsSent_ = sent;
        packetsResent_ = resent;
    }
    // The result line (after the started line, when the run ended before
    // programming). Once for each begin: a second call, and a call before
    // the first begin, write nothing.
    void finish(Verdict verdict);

private:
    void writeLine(std::string_view event, std::optional<Verdict> verdict);

    RunHistory* history_;
    bool begun_ = false;
    bool startedWritten_ = false;
    std::string id_;
    std::string path_;
    std::string port_;
    std::optional<TargetInfo> target_;
    RecordedImage image_;
    bool imageKnown_ = false;
    std::uint32_t packetsSent_ = 0;
    std::uint32_t packetsResent_ = 0;
    std::chrono::steady_clock::time_point startedAt_;
};

}  // namespace updater
