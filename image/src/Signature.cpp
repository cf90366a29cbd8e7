/*
 * Reads signify's public key and signature files and checks Ed25519 signatures with nettle. Both
 * parsers hand their text to one decoder, which insists on the two-line form and an exact byte
 * count, then cut the result into algorithm, key number and payload. A check parses the signature,
 * picks the key whose number matches, and only then runs the verification. No state is kept
 * between calls; the reason for a refusal travels back through an optional string.
 */
#include "image/Signature.h"

#include <nettle/base64.h>
#include <nettle/eddsa.h>

#include <algorithm>
#include <vector>

namespace updater {
namespace {

// nettle takes bare pointers and reads its own fixed sizes from them, so a differing size here
// would make it read past the arrays.
static_assert(kEd25519PublicKeyBytes == ED25519_KEY_SIZE);
static_assert(kEd25519SignatureBytes == ED25519_SIGNATURE_SIZE);

constexpr std::string_view kCommentHead = "untrusted comment: ";
// signify's own bound on the comment.
constexpr std::size_t kMaxCommentCharacters = 1024;
// Every key and signature of signify's starts with its algorithm: Ed25519.
constexpr std::string_view kAlgorithm = "Ed";

// A null `error` means the caller wants no reason, and the text is dropped.
void tell(std::string* error, std::string what) {
    if (error != nullptr) {
        *error = std::move(what);
    }
}

// The next line of `rest` without its line feed (and a carriage return
// before it), or nullopt when no line feed ends it.
std::optional<std::string_view> takeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    // `rest` stays untouched here, so the caller can still take the unterminated remainder as a
    // last line.
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view line = rest.substr(0, end);
    // Drops the line feed as well: "a\r\nb" yields "a" and leaves "b".
    rest.remove_prefix(end + 1);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Whole groups of four, padded with at most two '=' at the end.
bool isBase64(std::string_view text) {
    constexpr std::size_t kMaxPadding = 2;
    // If the text is all '=', find_last_not_of gives npos and npos + 1 wraps to 0, so `digits` is
    // empty. "====" then counts four padding characters and is refused, while "QUI=" has one and
    // passes.
    std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.empty() || text.size() % 4 != 0 || text.size() - digits.size() > kMaxPadding) {
        return false;
    }
    return std::ranges::all_of(digits, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    });
}

// The bytes of signify's two-line form: the comment line, then one line of
// base64 that decodes to exactly `bytes` bytes beginning with "Ed", then the
// end of the text.
std::optional<std::vector<std::uint8_t>> decodeFile(std::string_view text, std::size_t bytes, std::string* error) {
    std::string_view rest = text;
    const std::optional<std::string_view> comment = takeLine(rest);
    // The bound applies to what follows the 19-character head, so the whole line may have 1043
    // characters.
    if (!comment || !comment->starts_with(kCommentHead) ||
        comment->size() > kCommentHead.size() + kMaxCommentCharacters) {
        tell(error, "its first line is not \"untrusted comment: ...\"");
        return std::nullopt;
    }
    std::optional<std::string_view> encoded = takeLine(rest);
    // If the text stops after the comment line, `encoded` becomes empty and isBase64 refuses it
    // below.
    if (!encoded) {
        // The last line may lack its line feed.
        encoded = rest;
        rest = {};
    }
    // Even one blank line after the second leaves a line feed in `rest` and is refused.
    if (!rest.empty()) {
        tell(error, "it goes on after its second line");
        return std::nullopt;
    }
    // nettle's decoder skips white space, so this stricter test has to come before it.
    if (!isBase64(*encoded)) {
        tell(error, "its second line is not base64");
        return std::nullopt;
    }
    // An upper bound, as padding yields fewer bytes: "QUI=" reserves 3 and decodes to 2. The
    // resize below cuts the buffer to the length nettle reports.
    std::vector<std::uint8_t> decoded(BASE64_DECODE_LENGTH(encoded->size()));
    base64_decode_ctx context{};
    base64_decode_init(&context);
    std::size_t length = decoded.size();
    if (base64_decode_update(&context, &length, decoded.data(), encoded->size(), encoded->data()) != 1 ||
        base64_decode_final(&context) != 1) {
        tell(error, "its second line is not base64");
        return std::nullopt;
    }
    decoded.resize(length);
    // Must precede the algorithm test, which reads two bytes without checking the end; it also
    // keeps the callers' fixed-size copies within bounds.
    if (decoded.size() != bytes) {
        tell(error, "it holds " + std::to_string(decoded.size()) + " bytes, not " + std::to_string(bytes));
        return std::nullopt;
    }
    if (!std::equal(kAlgorithm.begin(), kAlgorithm.end(), decoded.begin())) {
        tell(error, "its algorithm is not Ed25519");
        return std::nullopt;
    }
    return decoded;
}

}  // namespace

bool ed25519Verifies(std::span<const std::uint8_t, kEd25519PublicKeyBytes> publicKey, std::string_view message,
                     std::span<const std::uint8_t, kEd25519SignatureBytes> signature) {
    // The fixed-extent spans settle the key and signature sizes at compile time; only the message
    // length is passed on.
    return ed25519_sha512_verify(publicKey.data(), message.size(),
                                 reinterpret_cast<const std::uint8_t*>(message.data()), signature.data()) == 1;
}

std::optional<FirmwareKey> parsePublicKey(std::string_view text, std::string* error) {
    const auto decoded = decodeFile(text, kAlgorithm.size() + kKeyNumberBytes + kEd25519PublicKeyBytes, error);
    if (!decoded) {
        return std::nullopt;
    }
    FirmwareKey key;
    // The key number starts right after the two algorithm bytes, and the key itself follows it to
    // the end.
    const auto number = decoded->begin() + static_cast<std::ptrdiff_t>(kAlgorithm.size());
    std::copy_n(number, kKeyNumberBytes, key.number.begin());
    std::copy_n(number + kKeyNumberBytes, kEd25519PublicKeyBytes, key.publicKey.begin());
    return key;
}

std::optional<DetachedSignature> parseSignature(std::string_view text, std::string* error) {
    const auto decoded = decodeFile(text, kAlgorithm.size() + kKeyNumberBytes + kEd25519SignatureBytes, error);
    if (!decoded) {
        return std::nullopt;
    }
    DetachedSignature signature;
    // Same layout as a public key file, with the signature in place of the key.
    const auto number = decoded->begin() + static_cast<std::ptrdiff_t>(kAlgorithm.size());
    std::copy_n(number, kKeyNumberBytes, signature.keyNumber.begin());
    std::copy_n(number + kKeyNumberBytes, kEd25519SignatureBytes, signature.bytes.begin());
    return signature;
}

SignatureResult checkSignature(std::string_view message, std::string_view signatureText,
                               std::span<const FirmwareKey> keys) {
    SignatureResult result;
    const std::optional<DetachedSignature> signature = parseSignature(signatureText, &result.detail);
    if (!signature) {
        // `check` still has its initial value here; `detail` holds the parser's reason.
        return result;
    }
    result.keyNumber = signature->keyNumber;
    // The number only selects a key and proves nothing by itself. If two keys share a number, the
    // first one is tried and the other is not.
    const auto key = std::ranges::find(keys, signature->keyNumber, &FirmwareKey::number);
    if (key == keys.end()) {
        result.check = SignatureCheck::UnknownKey;
        return result;
    }
    result.check =
        ed25519Verifies(key->publicKey, message, signature->bytes) ? SignatureCheck::Good : SignatureCheck::Mismatch;
    return result;
}

std::string keyNumberText(const KeyNumber& number) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : number) {
        // High half first, so 0x0a becomes "0a" and each byte takes two digits.
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

}  // namespace updater
