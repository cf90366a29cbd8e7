// The detached signatures of firmware files: Ed25519 itself (RFC 8032's
// vectors), and a file checked against its FILE.sig as signify writes it,
// made at test time with the keys kept for tests (tests/unit/image/keys),
// which no product carries.

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "HexRecords.h"
#include "image/FirmwareFile.h"
#include "image/Signature.h"

// POSIX leaves this declaration to the program. It has to stand outside the namespaces, or it
// would name a different variable; sign() hands it to signify as its environment.
extern char** environ;

namespace updater {
namespace {

// Takes two digits at a time, so af82 becomes 0xAF, 0x82. The test i + 1 < size leaves out an
// unpaired last digit and copes with empty text.
std::vector<std::uint8_t> bytesOf(std::string_view hexText) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hexText.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(std::string(hexText.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(Ed25519, VerifiesTheRfc8032VectorsAndNothingElse) {
    const struct {
        std::string_view publicKey, message, signature;
    } vectors[] = {
        {"d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bb"
         "e24"
         "655141438e7a100b"},
        {"3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302"
         "a"
         "eeb00d291612bb0c00"},
        {"fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
         "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed"
         "2"
         "8dc027beceea1ec40a"},
    };
    for (const auto& vector : vectors) {
        SCOPED_TRACE(vector.message);
        const std::vector<std::uint8_t> key = bytesOf(vector.publicKey);
        const std::vector<std::uint8_t> bytes = bytesOf(vector.message);
        std::vector<std::uint8_t> signature = bytesOf(vector.signature);
        const std::string message(bytes.begin(), bytes.end());
        // A span of fixed extent does not check the length it is given, so the key text must
        // decode to at least that many bytes, and the signature to 64.
        const std::span<const std::uint8_t, kEd25519PublicKeyBytes> keyView(key.data(), kEd25519PublicKeyBytes);
        EXPECT_TRUE(ed25519Verifies(keyView, message, std::span<const std::uint8_t, 64>(signature.data(), 64)));
        EXPECT_FALSE(ed25519Verifies(keyView, message + "x", std::span<const std::uint8_t, 64>(signature.data(), 64)));
        // Has to come after the checks that need the signature intact. Byte 40 lies in the second
        // half of an Ed25519 signature, the scalar S, so a single flipped bit there must be enough
        // for refusal.
        signature[40] ^= 0x01;
        EXPECT_FALSE(ed25519Verifies(keyView, message, std::span<const std::uint8_t, 64>(signature.data(), 64)));
    }
}

// Binary mode keeps each byte as it is on disk, which matters because signatures cover exact
// bytes. A file that cannot be opened reads as empty text.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::filesystem::path& file, std::string_view text) {
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before signify or the checker opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Gives each test a folder, two parsed public keys, and an image and pump that all of its checks
// share. The usual path is image() to write a file, sign() to put a signature beside it, then
// check() with the keys to accept.
class SignedFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() / ("signed-file-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        // The order fixes the indexes used later: keys_[0] is first, keys_[1] is second. If a key
        // does not parse, the ASSERT is fatal and gtest skips the test body, which would index a
        // shorter vector.
        for (const char* name : {"first", "second"}) {
            std::string why;
            const auto key = parsePublicKey(readAll(keyFile(name, ".pub")), &why);
            ASSERT_TRUE(key) << name << ": " << why;
            keys_.push_back(*key);
        }
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static std::filesystem::path keyFile(const std::string& name, const char* suffix) {
        return std::filesystem::path(UPDATER_TEST_KEYS) / (name + suffix);
    }

    // An image file named `name`, holding `bytes`.
    std::filesystem::path image(const std::string& name, std::vector<std::uint8_t> bytes) {
        const auto file = folder_ / name;
        writeAll(file, test::data(0, bytes) + "\n" + test::endOfFile() + "\n");
        return file;
    }

    // signify-openbsd -S -s KEY.sec -m FILE, which writes FILE.sig.
    static void sign(const std::filesystem::path& file, const std::string& key) {
        const std::string secret = keyFile(key, ".sec").string();
        const std::string message = file.string();
        std::vector<std::string> arguments = {UPDATER_SIGNIFY, "-S", "-s", secret, "-m", message};
        std::vector<char*> argv;
        // posix_spawn wants writable char pointers, so they point into the strings of arguments;
        // that vector must not change from here until the call. The null pointer added next ends
        // the list.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        // Returns an error number instead of setting errno, and takes the path as given without
        // searching PATH.
        ASSERT_EQ(posix_spawn(&child, UPDATER_SIGNIFY, nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        // Waits for signify to end, so the signature file is complete when sign() returns.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The exit status has meaning only if the process exited by itself, hence WIFEXITED first.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signify failed on " << message;
    }

    FirmwareCheckResult check(const std::filesystem::path& file, std::vector<FirmwareKey> keys) {
        return checkFirmwareFile(file, keys, *image_, pump_);
    }

    std::filesystem::path folder_;
    std::vector<FirmwareKey> keys_;  // first, second
    std::unique_ptr<FirmwareImage> image_ = test::makeImage();
    test::CountingPump pump_;
};

TEST_F(SignedFileTest, OnlyAFileSignedWithOneOfTheKeysOverItsExactBytesIsTaken) {
    const FirmwareKey first = keys_[0];
    const FirmwareKey second = keys_[1];
    // The signature text of a file holding 1, 2, 3, kept as raw material: rows below cut it up,
    // extend it or put it beside a different file.
    const std::string goodSignature = [&] {
        const auto file = image("good.hex", {1, 2, 3});
        sign(file, "first");
        return readAll(signatureFileOf(file));
    }();
    // The signature's key number, as signify's base64 carries it: bytes 2..9 of the line.
    const auto withKeyNumberOf = [](const std::string& signatureText, const FirmwareKey& key) {
        const auto signature = parseSignature(signatureText);
        EXPECT_TRUE(signature);
        std::string comment = signatureText.substr(0, signatureText.find('\n') + 1);
        // Rebuilds the decoded line: two bytes of algorithm, the key number, then the signature
        // bytes unchanged. Only the number is swapped, so the signature itself still comes from
        // the key that made it.
        std::string decoded = "Ed";
        decoded.append(key.number.begin(), key.number.end());
        decoded.append(signature->bytes.begin(), signature->bytes.end());
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string encoded;
        // Base64 by hand, three bytes to four characters, with = where the last group is short.
        // The cast to uint8_t comes before widening because a negative char would otherwise fill
        // the upper bits of the group.
        for (std::size_t i = 0; i < decoded.size(); i += 3) {
            const std::uint32_t group =
                (std::uint32_t(std::uint8_t(decoded[i])) << 16) |
                (i + 1 < decoded.size() ? std::uint32_t(std::uint8_t(decoded[i + 1])) << 8 : 0) |
                (i + 2 < decoded.size() ? std::uint32_t(std::uint8_t(decoded[i + 2])) : 0);
            encoded += kAlphabet[(group >> 18) & 63];
            encoded += kAlphabet[(group >> 12) & 63];
            encoded += i + 1 < decoded.size() ? kAlphabet[(group >> 6) & 63] : '=';
            encoded += i + 2 < decoded.size() ? kAlphabet[group & 63] : '=';
        }
        return comment + encoded + "\n";
    };

    enum class Expect { Taken, Missing, Malformed, UnknownKey, Mismatch, Unreadable };
    // The make function runs only when the loop reaches its row, so files appear one after another
    // in the shared folder.
    struct Row {
        std::string name;
        std::vector<FirmwareKey> keys;
        // Makes the file and its signature; returns the file offered.
        std::function<std::filesystem::path()> make;
        Expect expect;
    };
    const auto signedWith = [&](const std::string& name, const std::string& key) {
        // Name and key are captured by copy, since the parameters are gone by the time the row
        // calls this lambda. The reference capture serves for the fixture's members.
        return [&, name, key] {
            const auto file = image(name, {1, 2, 3});
            sign(file, key);
            return file;
        };
    };
    const auto withSignatureText = [&](const std::string& name, std::string text) {
        return [&, name, text] {
            const auto file = image(name, {1, 2, 3});
            writeAll(signatureFileOf(file), text);
            return file;
        };
    };
    const std::string comment = goodSignature.substr(0, goodSignature.find('\n') + 1);
    // The comment keeps its line feed, while this drops the final one, so rows can add or omit it
    // themselves.
    const std::string line = goodSignature.substr(comment.size(), goodSignature.size() - comment.size() - 1);
    // File names differ between rows because the folder is shared and a signature left by an
    // earlier row would be found again. In the row for another algorithm, RU in place of the first
    // two characters turns the second decoded byte from d (0x64) into D (0x44), and the rest stays
    // as signed.
    const Row rows[] = {
        {"good", {first}, signedWith("good.hex", "first"), Expect::Taken},
        {"no line feed after the signature", {first}, withSignatureText("bare.hex", comment + line), Expect::Taken},
        {"two keys, the second signing", {first, second}, signedWith("rotated.hex", "second"), Expect::Taken},
        {"one byte of the file changed",
         {first},
         [&] {
             const auto file = image("changed.hex", {1, 2, 3});
             sign(file, "first");
             image("changed.hex", {1, 2, 4});  // rewritten after the signing
             return file;
         },
         Expect::Mismatch},
        {"the signature of another file",
         {first},
         [&] {
             // The signature is genuine and its key number is known, but it covers the bytes 1, 2,
             // 3, so only the check over the content can refuse it.
             const auto file = image("other.hex", {9, 9, 9});
             writeAll(signatureFileOf(file), goodSignature);
             return file;
         },
         Expect::Mismatch},
        {"the right signature under another key",
         {first},
         [&] {
             const auto file = image("forged.hex", {1, 2, 3});
             sign(file, "stranger");
             // With the number of first written in, the key lookup succeeds and the refusal has to
             // come from the Ed25519 check. Without this step the row would end as UnknownKey.
             writeAll(signatureFileOf(file), withKeyNumberOf(readAll(signatureFileOf(file)), first));
             return file;
         },
         Expect::Mismatch},
        {"an unknown key number", {first, second}, signedWith("stranger.hex", "stranger"), Expect::UnknownKey},
        {"a missing signature",
         {first},
         [&] {
             return image("unsigned.hex", {1, 2, 3});
         },
         Expect::Missing},
        {"a signature that is a folder",
         {first},
         [&] {
             const auto file = image("folder.hex", {1, 2, 3});
             // Something exists at the signature's path but is no file, which must be reported as
             // unreadable and not as missing.
             std::filesystem::create_directory(signatureFileOf(file));
             return file;
         },
         Expect::Unreadable},
        {"truncated",
         {first},
         withSignatureText("truncated.hex", comment + line.substr(0, 50) + "\n"),
         Expect::Malformed},
        {"empty", {first}, withSignatureText("empty.hex", ""), Expect::Malformed},
        {"no comment line", {first}, withSignatureText("nocomment.hex", line + "\n"), Expect::Malformed},
        {"not base64",
         {first},
         withSignatureText("notbase64.hex", comment + "!" + line.substr(1) + "\n"),
         Expect::Malformed},
        {"a third line", {first}, withSignatureText("third.hex", goodSignature + line + "\n"), Expect::Malformed},
        {"a public key in its place",
         {first},
         withSignatureText("key.hex", readAll(keyFile("first", ".pub"))),
         Expect::Malformed},
        {"another algorithm",
         {first},
         withSignatureText("algorithm.hex", comment + "RU" + line.substr(2) + "\n"),
         Expect::Malformed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::filesystem::path file = row.make();
        // Rows that are taken run the parser and raise the count, so it is reset before each check
        // for the zero expected below.
        pump_.calls = 0;
        const FirmwareCheckResult result = check(file, row.keys);
        if (row.expect == Expect::Taken) {
            EXPECT_TRUE(result.firmware) << result.error;
            continue;
        }
        ASSERT_FALSE(result.firmware);
        EXPECT_TRUE(result.refusal.badSignature);
        EXPECT_EQ(result.refusal.source, file.string()) << "the message names the file";
        // Rows expecting Taken have already gone on to the next one. The view returned stays valid
        // because it refers to string literals.
        const std::string_view expected = [&] {
            switch (row.expect) {
            case Expect::Missing: return "has no signature beside it";
            case Expect::Malformed: return "is malformed";
            case Expect::UnknownKey: return "was made with key";
            case Expect::Mismatch: return "does not match it";
            case Expect::Unreadable: return "cannot be read";
            case Expect::Taken: break;
            }
            return "";
        }();
        EXPECT_NE(result.error.find(expected), std::string::npos) << result.error;
        EXPECT_EQ(pump_.calls, 0) << "the Intel HEX parser saw a file whose signature failed";
    }
}

// With an empty key list the file is accepted although no signature was ever written beside it.
TEST_F(SignedFileTest, WithoutKeysNoSignatureIsAskedFor) {
    const FirmwareCheckResult result = check(image("plain.hex", {1, 2, 3}), {});
    EXPECT_TRUE(result.firmware) << result.error;
}

}  // namespace
}  // namespace updater
