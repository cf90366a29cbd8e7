#pragma once
// Text that may carry names from outside (a firmware file's name, a device
// path, an emulator's answer) as it goes to a terminal: a control character
// in it would be obeyed, not shown. An escape sequence in a file's name could
// set the window title, write the clipboard or clear the screen.

#include <string>
#include <string_view>

namespace updater {

// `text` with every C0 control but line feed and tab, DEL, and every C1
// control shown as "\xNN" (its code in two lower-case hex digits): "\x1b" for
// ESC. A C1 control is U+0080..U+009F in UTF-8 (C2 80..C2 9F), or a byte
// 0x80..0x9F outside a UTF-8 sequence, which an 8-bit terminal obeys as one.
// Everything else, UTF-8 or not, passes unchanged.
inline std::string shownText(std::string_view text) {
    constexpr char kDigits[] = "0123456789abcdef";
    constexpr unsigned char kDelete = 0x7F;
    constexpr unsigned char kFirstC1 = 0x80;
    constexpr unsigned char kLastC1 = 0x9F;
    constexpr unsigned char kC1Lead = 0xC2;  // the first byte of U+0080..U+00BF
    std::string shown;
    shown.reserve(text.size());
    const auto escape = [&](unsigned char code) {
        shown += "\\x";
        shown += kDigits[code >> 4];
        shown += kDigits[code & 0x0F];
    };
    const auto isContinuation = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte == kDelete) {
            if (byte == '\n' || byte == '\t') {
                shown += static_cast<char>(byte);
            } else {
                escape(byte);
            }
            ++at;
            continue;
        }
        if (byte < kFirstC1) {
            shown += static_cast<char>(byte);
            ++at;
            continue;
        }
        // The length of the UTF-8 sequence this byte would start; 0 for a
        // byte that starts none.
        const std::size_t length = byte >= 0xC2 && byte <= 0xDF   ? 2
                                   : byte >= 0xE0 && byte <= 0xEF ? 3
                                   : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                                  : 0;
        bool whole = length != 0 && at + length <= text.size();
        for (std::size_t i = 1; whole && i < length; ++i) {
            whole = isContinuation(static_cast<unsigned char>(text[at + i]));
        }
        if (!whole) {
            if (byte <= kLastC1) {
                escape(byte);
            } else {
                shown += static_cast<char>(byte);
            }
            ++at;
            continue;
        }
        const auto second = static_cast<unsigned char>(text[at + 1]);
        if (byte == kC1Lead && second <= kLastC1) {
            escape(second);
        } else {
            shown.append(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}

}  // namespace updater
