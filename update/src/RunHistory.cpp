#include "update/RunHistory.h"

#include "host/CivilTime.h"
#include "host/NumberText.h"
#include "host/RecordFiles.h"
#include "host/SystemClock.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <random>

namespace updater {

namespace {

constexpr std::string_view kFolderName = "receiver-updater";
constexpr std::string_view kFileName = "history.jsonl";
// A writer that finds the file renamed under it (another's rotation) opens
// it again; so many times in a row means something keeps replacing it.
constexpr int kMaxOpenAttempts = 8;
// How much of a file is read at a time.
constexpr std::size_t kReadChunkBytes = 64U * 1024U;

Clock& machineClock() {
    static SystemClock clock;  // holds no state
    return clock;
}

enum class Locking { Taken, StillHeld, Failed };

// Takes `lock` on `file`, trying again until kHistoryLockBound has passed on
// `clock`. StillHeld: another program holds it ("lock /x/history.jsonl:
// another program has held it for 1000 ms" in `problem`).
Locking lockWithin(RecordFile& file, RecordLock lock, Clock& clock, const std::filesystem::path& path,
                   std::string& problem) {
    const std::uint32_t start = clock.tickCount();
    for (;;) {
        bool taken = false;
        if (std::optional<std::string> failed = file.tryLock(lock, taken)) {
            problem = *failed;
            return Locking::Failed;
        }
        if (taken) {
            return Locking::Taken;
        }
        // Unsigned difference: right across the tick count's wrap.
        if (clock.tickCount() - start >= static_cast<std::uint32_t>(kHistoryLockBound.count())) {
            problem = "lock " + path.string() + ": another program has held it for " +
                      std::to_string(kHistoryLockBound.count()) + " ms";
            return Locking::StillHeld;
        }
        clock.sleep(kHistoryLockRetry);
    }
}

std::unique_ptr<RecordFolder> historyFolder(const std::filesystem::path& file, bool defaultPlace,
                                            std::string& problem) {
    return openRecordFolder(file.parent_path(), defaultPlace ? RecordFolderRule::Private : RecordFolderRule::Named,
                            problem);
}

// Opens `path` in `folder` for reading; null when it is missing or refused
// (the problem then in `reading`).
std::unique_ptr<RecordFile> openForReading(RecordFolder& folder, const std::filesystem::path& path,
                                           HistoryReading& reading) {
    std::string problem;
    std::unique_ptr<RecordFile> file = folder.open(path.filename().string(), false, problem);
    if (!file && !problem.empty()) {
        reading.problems.push_back(problem);
    }
    return file;
}

// Reads the lines of `file` into `reading`, to at most kMaxHistoryReadBytes.
void readLines(RecordFile& file, const std::filesystem::path& path, HistoryReading& reading) {
    std::string line;
    bool overlong = false;
    const auto lineEnded = [&] {
        if (overlong) {
            ++reading.skipped;
        } else if (std::optional<jsonline::JsonObject> record = jsonline::parseJsonObject(line);
                   record && record->text("run") && record->text("event") && record->text("time")) {
            reading.lines.push_back({std::move(line), std::move(*record)});
        } else if (!line.empty()) {
            ++reading.skipped;
        }
        line.clear();
        overlong = false;
    };
    std::vector<char> chunk(kReadChunkBytes);
    std::uint64_t offset = 0;
    for (;;) {
        if (offset >= kMaxHistoryReadBytes) {
            reading.problems.push_back("read " + path.string() + ": larger than " +
                                       std::to_string(kMaxHistoryReadBytes) +
                                       " bytes, which no history grows to; the rest was not read");
            break;
        }
        std::size_t got = 0;
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), kMaxHistoryReadBytes - offset));
        if (std::optional<std::string> failed = file.readAt(offset, std::span(chunk.data(), wanted), got)) {
            reading.problems.push_back(*failed);
            break;
        }
        if (got == 0) {
            break;
        }
        offset += got;
        std::string_view rest(chunk.data(), got);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view piece = rest.substr(0, end);
            if (!overlong) {
                if (line.size() + piece.size() > kMaxHistoryLineBytes) {
                    overlong = true;
                    line.clear();
                } else {
                    line.append(piece);
                }
            }
            if (end == std::string_view::npos) {
                break;
            }
            lineEnded();
            rest.remove_prefix(end + 1);
        }
    }
    // A last line without its newline was cut short.
    if (overlong || !line.empty()) {
        ++reading.skipped;
    }
}

bool readDecimal(std::string_view& text, std::size_t digits, int& value) {
    if (text.size() < digits) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(digits);
    return true;
}

bool readChar(std::string_view& text, std::string_view accepted) {
    if (text.empty() || accepted.find(text.front()) == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

struct DateParts {
    std::tm fields{};
    int milliseconds = 0;
};

// "YYYY-MM-DD", then optionally [T ]HH:MM[:SS[.mmm]]: what is left is the rest.
std::optional<DateParts> readDate(std::string_view& text, bool timeRequired) {
    DateParts parts;
    std::tm& tm = parts.fields;
    int year = 0;
    int month = 0;
    if (!readDecimal(text, 4, year) || !readChar(text, "-") || !readDecimal(text, 2, month) || !readChar(text, "-") ||
        !readDecimal(text, 2, tm.tm_mday)) {
        return std::nullopt;
    }
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    if (readChar(text, "T ")) {
        if (!readDecimal(text, 2, tm.tm_hour) || !readChar(text, ":") || !readDecimal(text, 2, tm.tm_min)) {
            return std::nullopt;
        }
        if (readChar(text, ":")) {
            if (!readDecimal(text, 2, tm.tm_sec)) {
                return std::nullopt;
            }
            if (readChar(text, ".") && !readDecimal(text, 3, parts.milliseconds)) {
                return std::nullopt;
            }
        }
    } else if (timeRequired) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60) {
        return std::nullopt;
    }
    return parts;
}

// The moment `parts` name, taken as UTC or as local time; nullopt for a
// date that does not exist (the 31st of April).
std::optional<std::chrono::system_clock::time_point> momentOf(DateParts parts, bool utc) {
    std::tm normalised = parts.fields;
    normalised.tm_isdst = -1;
    const std::time_t seconds = utc ? utcSeconds(normalised) : std::mktime(&normalised);
    if (seconds == static_cast<std::time_t>(-1) || normalised.tm_mday != parts.fields.tm_mday) {
        return std::nullopt;
    }
    return std::chrono::system_clock::from_time_t(seconds) + std::chrono::milliseconds(parts.milliseconds);
}

}  // namespace

std::optional<std::filesystem::path> defaultHistoryFile() {
    const std::optional<std::filesystem::path> state = userStateFolder();
    if (!state) {
        return std::nullopt;
    }
    return *state / kFolderName / kFileName;
}

std::filesystem::path rotatedHistoryFile(const std::filesystem::path& file) {
    std::filesystem::path rotated = file;
    rotated.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return rotated;
}

HistoryFile::HistoryFile(std::filesystem::path file, bool makeFolder, std::uintmax_t rotationBytes, Clock* clock)
    : file_(std::move(file)),
      makeFolder_(makeFolder),
      rotationBytes_(rotationBytes),
      clock_(clock != nullptr ? clock : &machineClock()) {}

std::optional<std::string> HistoryFile::append(std::string_view line) const {
    std::string problem;
    const std::unique_ptr<RecordFolder> folder = historyFolder(file_, makeFolder_, problem);
    if (!folder) {
        return problem;
    }
    const std::string name = file_.filename().string();
    for (int attempt = 0; attempt < kMaxOpenAttempts; ++attempt) {
        const std::unique_ptr<RecordFile> file = folder->open(name, true, problem);
        if (!file) {
            return problem;
        }
        if (lockWithin(*file, RecordLock::Exclusive, *clock_, file_, problem) != Locking::Taken) {
            return problem;
        }
        // Another writer rotated the file while this one waited for the
        // lock: what was opened is history.1.jsonl now.
        bool named = false;
        if (std::optional<std::string> failed = file->stillNamed(named)) {
            return failed;
        }
        if (!named) {
            continue;
        }
        std::uint64_t size = 0;
        if (std::optional<std::string> failed = file->size(size)) {
            return failed;
        }
        if (size >= rotationBytes_) {
            // A link at the rotated name is replaced, never followed.
            if (std::optional<std::string> failed =
                    folder->rename(name, rotatedHistoryFile(file_).filename().string())) {
                return failed;
            }
            continue;  // the lock goes with the old file; the next open makes a new one
        }
        std::string whole;
        whole.reserve(line.size() + 2);
        // A line cut short (a crash, a full disk) is ended, so that it
        // spoils none but itself.
        char last = '\n';
        if (size > 0) {
            std::size_t got = 0;
            if (std::optional<std::string> failed = file->readAt(size - 1, std::span(&last, 1), got)) {
                return failed;
            }
        }
        if (last != '\n') {
            whole += '\n';
        }
        whole.append(line);
        whole += '\n';
        if (std::optional<std::string> failed = file->append(whole)) {
            // What was written of it would be a line cut short: taken back.
            static_cast<void>(file->truncate(size));
            return failed;
        }
        return std::nullopt;
    }
    return "open " + file_.string() + ": it kept being replaced while it was opened";
}

HistoryReading readHistory(const std::filesystem::path& file, bool defaultPlace, Clock* clock) {
    HistoryReading reading;
    std::error_code error;
    // At the default place, a missing folder is an empty history, not one to make.
    if (defaultPlace &&
        std::filesystem::symlink_status(file.parent_path(), error).type() == std::filesystem::file_type::not_found) {
        return reading;
    }
    std::string problem;
    const std::unique_ptr<RecordFolder> folder = historyFolder(file, defaultPlace, problem);
    if (!folder) {
        reading.problems.push_back(problem);
        return reading;
    }
    Clock& lockClock = clock != nullptr ? *clock : machineClock();
    // Under a shared lock on the file no writer can rotate it: the older
    // file read next is the one before this, and no line falls between.
    std::unique_ptr<RecordFile> current;
    for (int attempt = 0; attempt < kMaxOpenAttempts; ++attempt) {
        current = openForReading(*folder, file, reading);
        if (!current) {
            break;
        }
        // A writer's line is written whole under its lock: none is read
        // half-written. A lock held past the bound is another program's, not
        // a writer's: the file is read all the same, and a line cut short at
        // its end is skipped like any other.
        const Locking locking = lockWithin(*current, RecordLock::Shared, lockClock, file, problem);
        if (locking == Locking::Failed) {
            reading.problems.push_back(problem);
            return reading;
        }
        bool named = false;
        if (std::optional<std::string> failed = current->stillNamed(named)) {
            reading.problems.push_back(*failed);
            return reading;
        }
        if (named || locking == Locking::StillHeld) {
            break;
        }
        current.reset();  // rotated while it was opened: the new one is read
    }
    const std::filesystem::path rotated = rotatedHistoryFile(file);
    if (const std::unique_ptr<RecordFile> older = openForReading(*folder, rotated, reading)) {
        readLines(*older, rotated, reading);
    }
    if (current) {
        readLines(*current, file, reading);
    }
    return reading;
}

std::string RecordedRun::time() const {
    return lines.empty() ? std::string() : lines.front()->record.text("time").value_or("");
}

std::vector<RecordedRun> recordedRuns(const HistoryReading& reading, const RunFilter& filter) {
    std::vector<RecordedRun> runs;
    std::map<std::string, std::size_t, std::less<>> byId;
    for (const HistoryReading::Line& line : reading.lines) {
        const std::string id = *line.record.text("run");
        auto [found, added] = byId.try_emplace(id, runs.size());
        if (added) {
            runs.push_back({id, {}, nullptr, nullptr});
        }
        RecordedRun& run = runs[found->second];
        run.lines.push_back(&line);
        const std::string event = *line.record.text("event");
        if (event == "started" && run.started == nullptr) {
            run.started = &line.record;
        } else if (event == "result" && run.result == nullptr) {
            run.result = &line.record;
        }
    }
    std::erase_if(runs, [&](const RecordedRun& run) {
        if (run.started == nullptr && run.result == nullptr) {
            return true;
        }
        if (filter.port && run.facts().text("port") != *filter.port) {
            return true;
        }
        if (filter.since) {
            const auto time = parseRecordedTime(run.time());
            return !time || *time < *filter.since;
        }
        return false;
    });
    // Newest first; of runs started in the same millisecond, the one written later.
    std::ranges::reverse(runs);
    std::ranges::stable_sort(runs, std::ranges::greater{}, [](const RecordedRun& run) {
        return parseRecordedTime(run.time()).value_or(std::chrono::system_clock::time_point{});
    });
    return runs;
}

std::string recordedTime(std::chrono::system_clock::time_point time) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const auto seconds = static_cast<std::time_t>(milliseconds / 1000);
    const std::tm utc = utcFields(seconds);
    char text[96];  // room for any int in each field, as the compiler counts
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(milliseconds % 1000));
    return text;
}

std::optional<std::chrono::system_clock::time_point> parseRecordedTime(std::string_view text) {
    const std::optional<DateParts> parts = readDate(text, true);
    if (!parts || text != "Z") {
        return std::nullopt;
    }
    return momentOf(*parts, true);
}

std::optional<std::chrono::system_clock::time_point> parseSinceDate(std::string_view text) {
    const std::optional<DateParts> parts = readDate(text, false);
    const bool utc = text == "Z";
    if (!parts || (!text.empty() && !utc)) {
        return std::nullopt;
    }
    return momentOf(*parts, utc);
}

// The lines waiting for the writer's thread, and what it needs to tell a
// problem; shared with that thread, which a stalled file system may keep
// past the RunHistory's end.
struct RunHistory::Queue {
    explicit Queue(HistoryFile historyFile, ProblemNote problemNote)
        : file(std::move(historyFile)), note(std::move(problemNote)) {}

    // Tells `detail` through the note, the first time only.
    void tell(const std::string& detail) {
        const std::lock_guard lock(noteMutex);
        if (!told && note) {
            told = true;
            note({file.path(), detail});
        }
    }

    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return closing || !lines.empty(); });
            if (lines.empty()) {
                return;
            }
            const std::string line = std::move(lines.front());
            lines.pop_front();
            busy = true;
            lock.unlock();
            const std::optional<std::string> failed = file.append(line);
            if (failed) {
                tell(*failed);
            }
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }

    const HistoryFile file;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> lines;
    bool busy = false;
    bool closing = false;
    std::mutex noteMutex;
    ProblemNote note;  // dropped when the writer is left behind
    bool told = false;
};

RunHistory::RunHistory(std::optional<HistoryFile> file, HistoryWriter writer, ProblemNote note)
    : writer_(std::move(writer)) {
    if (file) {
        queue_ = std::make_shared<Queue>(std::move(*file), std::move(note));
        thread_ = std::thread([queue = queue_] { queue->run(); });
    }
}

RunHistory::~RunHistory() {
    if (!queue_) {
        return;
    }
    const bool drained = waitWritten(kHistoryDrainBound);
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->closing = true;
    }
    queue_->changed.notify_all();
    if (drained) {
        thread_.join();
        return;
    }
    {
        // Whoever the note tells may be gone by the time the file system answers.
        const std::lock_guard lock(queue_->noteMutex);
        queue_->note = nullptr;
    }
    thread_.detach();
}

void RunHistory::write(std::string_view event, const std::function<void(jsonline::JsonLine&)>& fields) {
    if (!queue_) {
        return;
    }
    jsonline::JsonLine line;
    line.field("event", event)
        .field("time", recordedTime(std::chrono::system_clock::now()))
        .field("program", writer_.program)
        .field("version", writer_.version);
    fields(line);
    line.field("emulator", writer_.emulated);
    {
        const std::lock_guard lock(queue_->mutex);
        if (queue_->lines.size() < kMaxQueuedHistoryLines) {
            queue_->lines.push_back(line.text());
            queue_->changed.notify_all();
            return;
        }
    }
    queue_->tell("write " + queue_->file.path().string() + ": the file takes the lines slower than they come");
}

bool RunHistory::waitWritten(std::chrono::milliseconds bound) {
    if (!queue_) {
        return true;
    }
    std::unique_lock lock(queue_->mutex);
    return queue_->changed.wait_for(lock, bound, [&] { return queue_->lines.empty() && !queue_->busy; });
}

std::string RunHistory::newRunId() {
    std::random_device random;
    std::string id;
    for (int word = 0; word < 4; ++word) {
        id += hex32(random());
    }
    return id;
}

std::string sha256Hex(std::span<const std::uint8_t> bytes) {
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, bytes.size(), bytes.data());
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    std::string hex;
    for (const std::uint8_t byte : digest) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned>(byte));
        hex += pair;
    }
    return hex;
}

void RunRecord::begin(std::string path, std::string port, std::string imageName, std::uint16_t checksum) {
    begun_ = true;
    startedWritten_ = false;
    id_ = RunHistory::newRunId();
    path_ = std::move(path);
    port_ = std::move(port);
    target_.reset();
    image_ = RecordedImage{
        imageName.empty() ? std::string(kBuiltInImageRecordName) : std::move(imageName), 0, 0, checksum, {}};
    imageKnown_ = false;
    packetsSent_ = 0;
    packetsResent_ = 0;
    startedAt_ = std::chrono::steady_clock::now();
}

void RunRecord::programmingStarts(const FirmwareImage& image) {
    if (!begun_) {
        return;
    }
    image_.length = image.length;
    image_.startAddress = image.startAddress;
    image_.sha256 = sha256Hex(imageBytes(image));
    imageKnown_ = true;
    writeLine("started", std::nullopt);
    startedWritten_ = true;
}

void RunRecord::finish(Verdict verdict) {
    if (!begun_) {
        return;
    }
    if (!startedWritten_) {
        writeLine("started", std::nullopt);
    }
    writeLine("result", verdict);
    begun_ = false;
}

void RunRecord::writeLine(std::string_view event, std::optional<Verdict> verdict) {
    if (history_ == nullptr) {
        return;
    }
    history_->write(event, [&](jsonline::JsonLine& line) {
        line.field("run", id_).field("path", path_).field("port", port_);
        if (target_) {
            line.field("bootLoaderVersion", target_->bootLoaderVersion)
                .field("deviceId", hex32(target_->deviceId))
                .field("config",
                       std::vector<std::string>{"0x" + hex32(target_->config0), "0x" + hex32(target_->config1)});
        }
        line.field("image", image_.name).field("checksum", hex16(image_.checksum));
        if (imageKnown_) {
            line.field("length", image_.length)
                .field("start", hexAddress(image_.startAddress))
                .field("sha256", image_.sha256);
        }
        if (verdict) {
            const auto duration =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startedAt_);
            line.field("reason", reasonName(*verdict))
                .field("durationMs", static_cast<std::int64_t>(duration.count()))
                .field("packetsSent", packetsSent_)
                .field("packetsResent", packetsResent_);
        }
    });
}

}  // namespace updater
