#pragma once
// A scripted conversation for exchange tests: for each request the host is
// expected to write, what the receiver then does — answer (whole, short, with
// any number or echo), stay silent, or fail. Whatever departs from the script
// is recorded, so a test ends with EXPECT_THAT(chat->departures(), IsEmpty()).

#include "hid/HidHandle.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace updater {

using Packet = std::array<std::uint8_t, 64>;

// One completion offered to a read.
struct ChatRead {
    enum class Kind {
        Report,     // completes with `length` bytes of `report`
        ZeroBytes,  // completes with 0 bytes
        Fails,      // goes pending, then every poll fails
        Refused,    // the read is refused at once
    };
    Kind kind = Kind::Report;
    std::array<std::uint8_t, 65> report{};
    std::size_t length = 65;
};

enum class ChatWrite {
    Done,     // written at once
    Pending,  // under way, taken within the wait
    Stuck,    // never taken
    Refused,  // refused at once
};

struct ChatStep {
    // The packet the host must write (all 64 bytes compared).
    Packet expect{};
    ChatWrite write = ChatWrite::Done;
    // Completions for the reads after this request, in order; when they are
    // used up the receiver is silent (reads stay pending).
    std::vector<ChatRead> reads;
};

namespace chat {

// The request a host builds with beginRequest: code, number and payload from byte 8.
Packet request(std::uint32_t code, std::uint32_t number, std::initializer_list<std::uint8_t> payload = {});
// The answer a boot loader gives to `to`: its echo and its number + 1, with
// `payload` from byte 8; `numberOffset` and `echoOffset` bend either.
ChatRead answerTo(const Packet& to, std::initializer_list<std::uint8_t> payload = {}, std::int64_t numberOffset = 1,
                  int echoOffset = 0);
ChatRead shortAnswerTo(const Packet& to);
ChatRead zeroByteRead();
ChatRead failingRead();
ChatRead refusedRead();

}  // namespace chat

class Chat {
public:
    explicit Chat(std::vector<ChatStep> steps) : steps_(std::move(steps)) {}

    const std::vector<Packet>& written() const { return written_; }
    const std::vector<std::string>& departures() const { return departures_; }
    std::size_t stepsTaken() const { return next_; }
    bool finished() const { return next_ == steps_.size(); }
    int cancelCalls() const { return cancelCalls_; }
    int openHandles() const { return openHandles_; }

private:
    friend class ScriptedHidHandle;
    std::vector<ChatStep> steps_;
    std::size_t next_ = 0;      // the step whose request comes next
    std::size_t readStep_ = 0;  // the step whose reads are being served
    std::size_t nextRead_ = 0;
    std::vector<Packet> written_;
    std::vector<std::string> departures_;
    int cancelCalls_ = 0;
    int openHandles_ = 0;
};

class ScriptedHidHandle final : public HidHandle {
public:
    explicit ScriptedHidHandle(std::shared_ptr<Chat> chat);
    ~ScriptedHidHandle() override;
    ScriptedHidHandle(const ScriptedHidHandle&) = delete;
    ScriptedHidHandle& operator=(const ScriptedHidHandle&) = delete;

    IoStatus startWrite(std::span<const std::uint8_t> report) override;
    bool waitWrite(std::chrono::milliseconds limit) override;
    IoResult startRead(std::span<std::uint8_t> buffer) override;
    IoResult waitRead(std::chrono::milliseconds limit) override;
    void cancelIo() override;

private:
    // The read begun by startRead, looked at without waiting.
    IoResult lookAtRead();
    IoResult complete(const ChatRead& read);

    std::shared_ptr<Chat> chat_;
    std::span<std::uint8_t> buffer_;
    bool readOutstanding_ = false;
    bool readFailing_ = false;
    ChatWrite write_ = ChatWrite::Done;
};

}  // namespace updater
