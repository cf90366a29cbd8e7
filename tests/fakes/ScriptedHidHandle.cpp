/*
 * Plays the steps of a Chat to whatever code drives the handle. startWrite takes the next step,
 * compares the packet and makes that step's reads current; startRead and waitRead then hand these
 * out one at a time through lookAtRead and complete. The place in the script and the departures
 * live in the shared Chat, so a test can read them after the handle is gone and a later handle
 * goes on from the same place. The buffer and the progress flags belong to the one handle.
 */
#include "ScriptedHidHandle.h"

#include <algorithm>
#include <cstdio>

namespace updater {

namespace {

// Least significant byte first: 0x1234 is stored as 34 12 00 00.
void put32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint32_t get32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

std::string hex(const Packet& packet) {
    std::string text;
    char byte[4];
    for (std::uint8_t value : packet) {
        std::snprintf(byte, sizeof byte, "%02X ", value);
        text += byte;
    }
    return text;
}

}  // namespace

namespace chat {

Packet request(std::uint32_t code, std::uint32_t number, std::initializer_list<std::uint8_t> payload) {
    Packet packet{};
    put32(packet.data(), code);
    put32(packet.data() + 4, number);
    // The header takes 8 of the 64 bytes, so a payload is cut at 56; bytes it doesn't fill stay
    // zero.
    std::copy_n(payload.begin(), std::min<std::size_t>(payload.size(), 56), packet.begin() + 8);
    return packet;
}

ChatRead answerTo(const Packet& to, std::initializer_list<std::uint8_t> payload, std::int64_t numberOffset,
                  int echoOffset) {
    ChatRead read;
    // Byte 0 of the report is the report ID, left at 0; the packet follows it.
    std::uint8_t* packet = read.report.data() + 1;
    std::uint32_t sum = 0;
    for (std::uint8_t value : to) {
        sum += value;
    }
    // The echo is the sum of all 64 request bytes, kept to 16 bits. A request with code 0x10,
    // number 2 and no payload sums to 0x12, so its answer starts 12 00 and carries number 3.
    const auto echo = static_cast<std::uint16_t>(sum + static_cast<std::uint32_t>(echoOffset));
    packet[0] = static_cast<std::uint8_t>(echo);
    packet[1] = static_cast<std::uint8_t>(echo >> 8);
    put32(packet + 4, static_cast<std::uint32_t>(get32(to.data() + 4) + numberOffset));
    std::copy_n(payload.begin(), std::min<std::size_t>(payload.size(), 56), packet + 8);
    return read;
}

ChatRead shortAnswerTo(const Packet& to) {
    ChatRead read = answerTo(to);
    read.length = 64;
    return read;
}

ChatRead zeroByteRead() { return ChatRead{ChatRead::Kind::ZeroBytes, {}, 0}; }
ChatRead failingRead() { return ChatRead{ChatRead::Kind::Fails, {}, 0}; }
ChatRead refusedRead() { return ChatRead{ChatRead::Kind::Refused, {}, 0}; }

}  // namespace chat

ScriptedHidHandle::ScriptedHidHandle(std::shared_ptr<Chat> chat) : chat_(std::move(chat)) { ++chat_->openHandles_; }

ScriptedHidHandle::~ScriptedHidHandle() { --chat_->openHandles_; }

IoStatus ScriptedHidHandle::startWrite(std::span<const std::uint8_t> report) {
    Chat& chat = *chat_;
    if (write_ == ChatWrite::Pending || write_ == ChatWrite::Stuck) {
        chat.departures_.push_back("a write started while another was in progress");
    }
    Packet packet{};
    if (report.size() != 65 || report[0] != 0) {
        chat.departures_.push_back("a write of " + std::to_string(report.size()) + " bytes with report ID " +
                                   std::to_string(report.empty() ? -1 : report[0]));
    }
    if (report.size() > 1) {
        std::copy_n(report.begin() + 1, std::min<std::size_t>(report.size() - 1, 64), packet.begin());
    }
    // Kept before the script is consulted, so written() also holds requests that depart from it.
    chat.written_.push_back(packet);
    if (chat.next_ >= chat.steps_.size()) {
        chat.departures_.push_back("request beyond the script: " + hex(packet));
        return IoStatus::Failed;
    }
    const ChatStep& step = chat.steps_[chat.next_];
    // A wrong packet is only recorded: the step still counts as taken and its reads are served, so
    // the exchange runs on.
    if (packet != step.expect) {
        chat.departures_.push_back("step " + std::to_string(chat.next_ + 1) + ": expected " + hex(step.expect) +
                                   "\n   got " + hex(packet));
    }
    chat.readStep_ = chat.next_;
    // Completions of the previous step that no read has taken are dropped here.
    chat.nextRead_ = 0;
    ++chat.next_;
    write_ = step.write;
    switch (step.write) {
    case ChatWrite::Done: return IoStatus::Done;
    case ChatWrite::Pending:
    case ChatWrite::Stuck: return IoStatus::Pending;
    case ChatWrite::Refused: return IoStatus::Failed;
    }
    return IoStatus::Failed;
}

bool ScriptedHidHandle::waitWrite(std::chrono::milliseconds) {
    if (write_ == ChatWrite::Stuck) {
        return false;
    }
    write_ = ChatWrite::Done;
    return true;
}

IoResult ScriptedHidHandle::complete(const ChatRead& read) {
    switch (read.kind) {
    case ChatRead::Kind::Report:
        std::copy_n(read.report.begin(), std::min(read.length, buffer_.size()), buffer_.begin());
        readOutstanding_ = false;
        return {IoStatus::Done, read.length};
    case ChatRead::Kind::ZeroBytes: readOutstanding_ = false; return {IoStatus::Done, 0};
    // The read stays outstanding with readFailing_ set, so each later look at it fails until
    // cancelIo clears it.
    case ChatRead::Kind::Fails: readFailing_ = true; return {IoStatus::Pending, 0};
    case ChatRead::Kind::Refused: readOutstanding_ = false; return {IoStatus::Failed, 0};
    }
    return {IoStatus::Failed, 0};
}

IoResult ScriptedHidHandle::startRead(std::span<std::uint8_t> buffer) {
    if (readOutstanding_) {
        chat_->departures_.push_back("a read started while another was in progress");
        return {IoStatus::Failed, 0};
    }
    buffer_ = buffer;
    readOutstanding_ = true;
    readFailing_ = false;
    return lookAtRead();
}

IoResult ScriptedHidHandle::lookAtRead() {
    if (!readOutstanding_ || readFailing_) {
        return {IoStatus::Failed, 0};
    }
    Chat& chat = *chat_;
    // Before the first request readStep_ is already 0, so without this test a read would receive
    // the first step's answer too early.
    if (chat.next_ == 0) {
        return {IoStatus::Pending, 0};
    }
    const std::vector<ChatRead>& reads = chat.steps_[chat.readStep_].reads;
    if (chat.nextRead_ >= reads.size()) {
        return {IoStatus::Pending, 0};
    }
    // The index moves on first, so each completion is served once, even one that leaves the read
    // pending.
    return complete(reads[chat.nextRead_++]);
}

// A conversation has no clock: what comes next comes at once, or never.
IoResult ScriptedHidHandle::waitRead(std::chrono::milliseconds) { return lookAtRead(); }

// Drops the handle's own reads and writes but leaves the script's place alone: completions not yet
// served go to the next read.
void ScriptedHidHandle::cancelIo() {
    ++chat_->cancelCalls_;
    write_ = ChatWrite::Done;
    readOutstanding_ = false;
    readFailing_ = false;
    buffer_ = {};
}

}  // namespace updater
