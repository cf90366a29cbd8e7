#pragma once
// Detached Ed25519 signatures of firmware files, in signify's formats: a
// public key file and a FILE.sig beside the file, each an "untrusted
// comment:" line and one line of base64. The key number a signature carries
// picks its key among those the build names (UPDATER_FIRMWARE_KEYS), so that
// a vendor can rotate keys.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace updater {

inline constexpr std::size_t kKeyNumberBytes = 8;
inline constexpr std::size_t kEd25519PublicKeyBytes = 32;
inline constexpr std::size_t kEd25519SignatureBytes = 64;
// A signature file is two short lines; a larger one is no signature.
inline constexpr std::uintmax_t kMaxSignatureFileBytes = 4096;

using KeyNumber = std::array<std::uint8_t, kKeyNumberBytes>;

struct FirmwareKey {
    KeyNumber number{};
    std::array<std::uint8_t, kEd25519PublicKeyBytes> publicKey{};
};

struct DetachedSignature {
    KeyNumber keyNumber{};
    std::array<std::uint8_t, kEd25519SignatureBytes> bytes{};
};

// Pure Ed25519 (RFC 8032): whether `signature` is `publicKey`'s over exactly
// `message`.
bool ed25519Verifies(std::span<const std::uint8_t, kEd25519PublicKeyBytes> publicKey, std::string_view message,
                     std::span<const std::uint8_t, kEd25519SignatureBytes> signature);

// A public key file's text; nullopt, with why in `error`, when it is not one.
std::optional<FirmwareKey> parsePublicKey(std::string_view text, std::string* error = nullptr);
// A signature file's text; nullopt, with why in `error`, when it is not one.
std::optional<DetachedSignature> parseSignature(std::string_view text, std::string* error = nullptr);

enum class SignatureCheck {
    Good,        // made with one of the keys over exactly these bytes
    Malformed,   // not a signature file
    UnknownKey,  // made with a key that is not among them
    Mismatch,    // its key's, but not over these bytes
};

struct SignatureResult {
    SignatureCheck check = SignatureCheck::Malformed;
    KeyNumber keyNumber{};  // the signature's, once it parsed
    std::string detail;     // for Malformed: what was wrong, in English
};

// Checks the signature file's text `signatureText` of `message` against `keys`.
SignatureResult checkSignature(std::string_view message, std::string_view signatureText,
                               std::span<const FirmwareKey> keys);

// A key number as signify's files carry it, in hex ("1f2e..."), for messages.
std::string keyNumberText(const KeyNumber& number);

}  // namespace updater
