#include "host/Console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>

namespace updater {
namespace {

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// How many bytes at the end of `text` begin a UTF-8 sequence that has not
// ended yet: they wait for the rest rather than be written as two halves.
std::size_t unfinishedTail(const std::string& text) {
    const std::size_t look = std::min<std::size_t>(text.size(), 3);
    for (std::size_t back = 1; back <= look; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;  // a continuation byte: look further back
        }
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// A stream buffer that writes UTF-8 to a console as UTF-16, whole
// characters at a time; bytes that are no UTF-8 show as U+FFFD.
class ConsoleBuffer final : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}
    ~ConsoleBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            pending_.push_back(traits_type::to_char_type(c));
            if (pending_.size() >= kFlushBytes) sync();
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        if (pending_.size() >= kFlushBytes) sync();
        return count;
    }
    int sync() override {
        const std::size_t whole = pending_.size() - unfinishedTail(pending_);
        if (whole == 0) return 0;
        const int units = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(units), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), wide.data(), units);
        pending_.erase(0, whole);
        const wchar_t* from = wide.data();
        std::size_t left = wide.size();
        while (left > 0) {
            DWORD written = 0;
            if (!WriteConsoleW(console_, from, static_cast<DWORD>(left), &written, nullptr) || written == 0) {
                return -1;
            }
            from += written;
            left -= written;
        }
        return 0;
    }

private:
    static constexpr std::size_t kFlushBytes = 4096;
    HANDLE console_;
    std::string pending_;
};

// One of the two streams: on a console through a ConsoleBuffer, otherwise
// binary, so that "\n" is written as it is.
struct PreparedStream {
    PreparedStream(std::ostream& stream, DWORD which, std::FILE* file) : stream_(stream) {
        const HANDLE handle = GetStdHandle(which);
        if (isConsole(handle)) {
            DWORD mode = 0;
            GetConsoleMode(handle, &mode);
            // The bars redraw with \r and erase with escape sequences.
            SetConsoleMode(handle, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
            buffer_ = std::make_unique<ConsoleBuffer>(handle);
            previous_ = stream.rdbuf(buffer_.get());
        } else {
            std::fflush(file);
            _setmode(_fileno(file), _O_BINARY);
        }
    }
    ~PreparedStream() {
        if (buffer_) {
            stream_.flush();
            stream_.rdbuf(previous_);
        }
    }
    PreparedStream(const PreparedStream&) = delete;
    PreparedStream& operator=(const PreparedStream&) = delete;

    std::ostream& stream_;
    std::unique_ptr<ConsoleBuffer> buffer_;
    std::streambuf* previous_ = nullptr;
};

}  // namespace

struct ConsoleStreams::State {
    PreparedStream out{std::cout, STD_OUTPUT_HANDLE, stdout};
    PreparedStream error{std::cerr, STD_ERROR_HANDLE, stderr};
};

ConsoleStreams::ConsoleStreams() : state_(std::make_unique<State>()) {}

ConsoleStreams::~ConsoleStreams() = default;

int terminalColumns() {
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO information{};
    if (!isConsole(handle) || !GetConsoleScreenBufferInfo(handle, &information)) {
        return 0;
    }
    const int columns = information.srWindow.Right - information.srWindow.Left + 1;
    constexpr int kDefaultColumns = 80;
    return columns > 0 ? columns : kDefaultColumns;
}

}  // namespace updater
