#include "update/RunHistory.h"

#include "UniqueFd.h"
#include "host/CivilTime.h"
#include "update/NumberText.h"

#include <fcntl.h>
#include <nettle/sha2.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <system_error>

namespace updater {

namespace {

constexpr std::string_view kFolderName = "receiver-updater";
constexpr std::string_view kFileName = "history.jsonl";
constexpr std::string_view kBuiltInImageName = "built-in";
// A writer that finds the file renamed under it (another's rotation) opens
// it again; so many times in a row means something keeps replacing it.
constexpr int kMaxOpenAttempts = 8;
// How much of a file is read at a time.
constexpr std::size_t kReadChunkBytes = 64U * 1024U;

std::string errnoText(std::string_view step, const std::filesystem::path& file, int error) {
    return std::string(step) + " " + file.string() + ": " + std::generic_category().message(error);
}

int lockRetryingInterrupts(int fd, int operation) {
    int status = 0;
    do {
        status = ::flock(fd, operation);
    } while (status != 0 && errno == EINTR);
    return status;
}

// Writes all of `bytes` at the end of `fd`; errno is left set on failure.
bool writeWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads the lines of one file into `reading`; nothing when it is missing.
void readLines(const std::filesystem::path& file, HistoryReading& reading) {
    const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        if (errno != ENOENT) {
            reading.problems.push_back(errnoText("open", file, errno));
        }
        return;
    }
    // A writer's line is written whole under its lock: none is read half-written.
    static_cast<void>(lockRetryingInterrupts(fd.get(), LOCK_SH));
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
    std::array<char, kReadChunkBytes> chunk{};
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            reading.problems.push_back(errnoText("read", file, errno));
            break;
        }
        if (got == 0) {
            break;
        }
        std::string_view rest(chunk.data(), static_cast<std::size_t>(got));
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
    std::filesystem::path state;
    // As the XDG base directories have it: a relative path is to be ignored.
    if (const char* xdgState = std::getenv("XDG_STATE_HOME"); xdgState != nullptr && xdgState[0] == '/') {
        state = xdgState;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        state = std::filesystem::path(home) / ".local" / "state";
    } else {
        return std::nullopt;
    }
    return state / kFolderName / kFileName;
}

std::filesystem::path rotatedHistoryFile(const std::filesystem::path& file) {
    std::filesystem::path rotated = file;
    rotated.replace_filename(file.stem().string() + ".1" + file.extension().string());
    return rotated;
}

HistoryFile::HistoryFile(std::filesystem::path file, bool makeFolder, std::uintmax_t rotationBytes)
    : file_(std::move(file)), makeFolder_(makeFolder), rotationBytes_(rotationBytes) {}

std::optional<std::string> HistoryFile::append(std::string_view line) const {
    if (makeFolder_) {
        const std::filesystem::path folder = file_.parent_path();
        std::error_code error;
        if (std::filesystem::create_directories(folder, error)) {
            std::filesystem::permissions(folder, static_cast<std::filesystem::perms>(kHistoryFolderMode), error);
        } else if (error) {
            return "mkdir " + folder.string() + ": " + error.message();
        }
    }
    for (int attempt = 0; attempt < kMaxOpenAttempts; ++attempt) {
        // Read too: the last byte tells whether the last line was ended.
        const UniqueFd fd(::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, kHistoryFileMode));
        if (!fd) {
            return errnoText("open", file_, errno);
        }
        if (lockRetryingInterrupts(fd.get(), LOCK_EX) != 0) {
            return errnoText("lock", file_, errno);
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd.get(), &opened) != 0) {
            return errnoText("stat", file_, errno);
        }
        // Another writer rotated the file while this one waited for the
        // lock: what was opened is history.1.jsonl now.
        if (::stat(file_.c_str(), &named) != 0 || named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
            continue;
        }
        if (static_cast<std::uintmax_t>(opened.st_size) >= rotationBytes_) {
            const std::filesystem::path rotated = rotatedHistoryFile(file_);
            if (::rename(file_.c_str(), rotated.c_str()) != 0) {
                return errnoText("rename", file_, errno);
            }
            continue;  // the lock goes with the old file; the next open makes a new one
        }
        std::string whole;
        whole.reserve(line.size() + 2);
        // A line cut short (a crash, a full disk) is ended, so that it
        // spoils none but itself.
        char last = '\n';
        if (opened.st_size > 0 && ::pread(fd.get(), &last, 1, opened.st_size - 1) != 1) {
            return errnoText("read", file_, errno);
        }
        if (last != '\n') {
            whole += '\n';
        }
        whole.append(line);
        whole += '\n';
        if (!writeWhole(fd.get(), whole)) {
            const int error = errno;
            // What was written of it would be a line cut short: taken back.
            static_cast<void>(::ftruncate(fd.get(), opened.st_size));
            return errnoText("write", file_, error);
        }
        return std::nullopt;
    }
    return "open " + file_.string() + ": it kept being replaced while it was opened";
}

HistoryReading readHistory(const std::filesystem::path& file) {
    HistoryReading reading;
    readLines(rotatedHistoryFile(file), reading);
    readLines(file, reading);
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
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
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

RunHistory::RunHistory(std::optional<HistoryFile> file, HistoryWriter writer, ProblemNote note)
    : file_(std::move(file)), writer_(std::move(writer)), note_(std::move(note)) {}

void RunHistory::write(std::string_view event, const std::function<void(jsonline::JsonLine&)>& fields) {
    if (!file_) {
        return;
    }
    jsonline::JsonLine line;
    line.field("event", event)
        .field("time", recordedTime(std::chrono::system_clock::now()))
        .field("program", writer_.program)
        .field("version", writer_.version);
    fields(line);
    line.field("emulator", writer_.emulated);
    if (const std::optional<std::string> failed = file_->append(line.text())) {
        if (!told_.exchange(true) && note_) {
            note_({file_->path(), *failed});
        }
    }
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
    image_ = RecordedImage{imageName.empty() ? std::string(kBuiltInImageName) : std::move(imageName), 0, 0, checksum,
                           {}};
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
                .field("config", std::vector<std::string>{"0x" + hex32(target_->config0), "0x" + hex32(target_->config1)});
        }
        line.field("image", image_.name).field("checksum", hex16(image_.checksum));
        if (imageKnown_) {
            line.field("length", image_.length).field("start", hexAddress(image_.startAddress)).field("sha256", image_.sha256);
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
