// image-facts: what the build needs to know of the image it builds in, found
// with the program's own checks (image/), so that the build and the program
// judge an image alike. Run by image/CMakeLists.txt at build time:
//
//   image-facts --stand-in STAND_IN.hex --firmware FIRMWARE.hex [--checksum XXXX]
//               [--device-ids ID,ID...] [--key KEY.pub]...
//               --header FACTS.h --blocks BLOCKS.cpp --cmake FACTS.cmake
//
// Checks both images with every rule the program applies, takes the checksum
// the boot loader must report (the image's sum, which a checksum given with
// --checksum or by the file's name "_XXXX.hex" must equal), reads the device
// IDs the image is for (none: any) and the public keys firmware files must be
// signed with (none: no signature asked for), checks that a built-in image
// that is not the stand-in is signed with one of them (FIRMWARE.hex.sig), and
// writes:
// FACTS.h, the facts of the built-in image for the program; BLOCKS.cpp, the
// table of the stand-in's distinctive blocks; FACTS.cmake, whether the
// built-in image is the stand-in, for the package. A file is rewritten only
// when its content changes. Exits 1, saying which file and why, when an image
// fails a check, a checksum differs or a key or the signature fails; 2 on a
// usage error.

#include "host/Host.h"
#include "host/NumberText.h"
#include "image/DeviceIds.h"
#include "image/FirmwareCheck.h"
#include "image/FirmwareImage.h"
#include "image/Signature.h"
#include "image/StandIn.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using namespace updater;

namespace {

// A firmware text larger than this is no receiver's image (its flash holds
// 69,632 bytes, about 200 KB as Intel HEX).
constexpr std::uintmax_t kMaxTextBytes = 4 * 1024 * 1024;

struct Failure {
    std::string message;
};

struct NoEvents final : MessagePump {
    void processMessages() override {}
};

// The lines of `file`, each without its line end.
std::vector<std::string> readLines(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw Failure{file.string() + ": " + error.message()};
    if (size > kMaxTextBytes) {
        throw Failure{file.string() + ": " + std::to_string(size) + " bytes, more than the " +
                      std::to_string(kMaxTextBytes) + " a firmware text may have"};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{file.string() + ": cannot be read"};
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    lines.emplace_back();  // the final empty line, as the built-in text has it
    return lines;
}

// `file` checked with every rule the program applies, its image in `image`,
// the stand-in judged by `standIn`.
FirmwareSummary checked(const fs::path& file, FirmwareImage& image, std::span<const StandInBlock> standIn) {
    const std::vector<std::string> text = readLines(file);
    const std::vector<std::string_view> lines(text.begin(), text.end());
    NoEvents pump;
    HexLoadError error;
    const auto summary = checkFirmwareImage(lines, image, pump, standIn, &error);
    if (!summary) throw Failure{error.describe(file.string())};
    return *summary;
}

// The checksum the boot loader must report after writing `file`, whose sum is
// `sum`: every declaration must equal it.
std::uint16_t expectedChecksum(const fs::path& file, std::uint16_t sum, std::string_view declared) {
    if (!declared.empty()) {
        std::string_view digits = declared;
        if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
        if (digits.size() != 4 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
            throw Failure{"UPDATER_FIRMWARE_CHECKSUM is \"" + std::string(declared) +
                          "\"; expected four hex digits, e.g. a34a"};
        }
        const auto value = static_cast<std::uint16_t>(std::stoul(std::string(digits), nullptr, 16));
        if (value != sum) {
            throw Failure{file.string() + ": UPDATER_FIRMWARE_CHECKSUM declares 0x" + hexDigits(value, 4) +
                          ", but the image's computed checksum is 0x" + hexDigits(sum, 4)};
        }
    }
    if (const auto named = checksumDeclaredByName(file.filename().string()); named && *named != sum) {
        throw Failure{file.string() + ": the file's name declares checksum 0x" + hexDigits(*named, 4) +
                      ", but the image's computed checksum is 0x" + hexDigits(sum, 4)};
    }
    return sum;
}

// Writes `content` to `file` unless it holds that already, so that an
// unchanged fact rebuilds nothing.
void writeIfChanged(const fs::path& file, const std::string& content) {
    {
        std::ifstream in(file, std::ios::binary);
        if (in && std::string(std::istreambuf_iterator<char>(in), {}) == content) return;
    }
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) throw Failure{file.string() + ": cannot be written"};
}

// The device IDs UPDATER_FIRMWARE_DEVICE_IDS names; none when it is empty.
std::vector<std::uint32_t> deviceIds(std::string_view named) {
    if (named.empty()) {
        return {};
    }
    const std::optional<std::vector<std::uint32_t>> ids = parseDeviceIds(named);
    if (!ids) {
        throw Failure{"UPDATER_FIRMWARE_DEVICE_IDS is \"" + std::string(named) +
                      "\"; expected device IDs in hex apart by commas, none 0, e.g. 00a31601,00a31602"};
    }
    return *ids;
}

// The whole of a small file, as its bytes are.
std::string readSmallFile(const fs::path& file, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw Failure{file.string() + ": " + error.message()};
    if (size > limit) {
        throw Failure{file.string() + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
                      " such a file may have"};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{file.string() + ": cannot be read"};
    return {std::istreambuf_iterator<char>(in), {}};
}

// The keys UPDATER_FIRMWARE_KEYS names: signify public key files.
std::vector<FirmwareKey> firmwareKeys(const std::vector<fs::path>& files) {
    std::vector<FirmwareKey> keys;
    for (const fs::path& file : files) {
        std::string why;
        const std::optional<FirmwareKey> key = parsePublicKey(readSmallFile(file, kMaxSignatureFileBytes), &why);
        if (!key) {
            throw Failure{"UPDATER_FIRMWARE_KEYS names " + file.string() +
                          ", which is not a signify public key: " + why};
        }
        if (std::ranges::find(keys, key->number, &FirmwareKey::number) != keys.end()) {
            throw Failure{"UPDATER_FIRMWARE_KEYS names key number " + keyNumberText(key->number) + " twice (" +
                          file.string() + ")"};
        }
        keys.push_back(*key);
    }
    return keys;
}

// Stops the build unless `firmware` has a signature beside it made with one of `keys`.
void checkSigned(const fs::path& firmware, std::span<const FirmwareKey> keys) {
    const fs::path signatureFile = firmware.string() + ".sig";
    if (!fs::is_regular_file(signatureFile)) {
        throw Failure{firmware.string() +
                      ": UPDATER_FIRMWARE_KEYS names keys, but the image has no signature beside it (" +
                      signatureFile.string() + "); sign it with signify-openbsd -S -s KEY.sec -m " + firmware.string()};
    }
    const SignatureResult result = checkSignature(readSmallFile(firmware, kMaxTextBytes),
                                                  readSmallFile(signatureFile, kMaxSignatureFileBytes), keys);
    switch (result.check) {
    case SignatureCheck::Good: return;
    case SignatureCheck::Malformed:
        throw Failure{signatureFile.string() + ": not a signify signature: " + result.detail};
    case SignatureCheck::UnknownKey:
        throw Failure{signatureFile.string() + ": made with key number " + keyNumberText(result.keyNumber) +
                      ", which UPDATER_FIRMWARE_KEYS does not name"};
    case SignatureCheck::Mismatch:
        throw Failure{signatureFile.string() + ": does not match " + firmware.string() +
                      " (the file was changed, or the signature is of another file)"};
    }
}

std::string byteList(std::span<const std::uint8_t> bytes) {
    std::string list;
    for (const std::uint8_t byte : bytes) list += (list.empty() ? "0x" : ", 0x") + hexDigits(byte, 2);
    return "{" + list + "}";
}

std::string headerText(const fs::path& firmware, std::uint16_t checksum, const std::vector<std::uint32_t>& ids,
                       const std::vector<FirmwareKey>& keys, const std::string& digest, bool standIn) {
    std::string idList;
    for (const std::uint32_t id : ids) {
        idList += (idList.empty() ? "0x" : ", 0x") + hexDigits(id, 8) + "U";
    }
    std::string keyList;
    for (const FirmwareKey& key : keys) {
        keyList += "    FirmwareKey{" + byteList(key.number) + ",\n                " + byteList(key.publicKey) + "},\n";
    }
    return "#pragma once\n"
           "// Generated by image-facts (image/tool) at build time; do not edit.\n"
           "\n"
           "#include \"image/Signature.h\"\n"
           "\n"
           "#include <array>\n"
           "#include <cstdint>\n"
           "#include <string_view>\n"
           "\n"
           "namespace updater {\n"
           "\n"
           "// The checksum a boot loader reports after writing exactly the built-in image\n"
           "// (" +
           firmware.filename().string() +
           ").\n"
           "inline constexpr std::uint16_t kBuiltInFirmwareChecksum = 0x" +
           hexDigits(checksum, 4) +
           ";\n"
           "\n"
           "// The device IDs of the receivers the built-in image is for\n"
           "// (UPDATER_FIRMWARE_DEVICE_IDS); none: any.\n"
           "inline constexpr std::array<std::uint32_t, " +
           std::to_string(ids.size()) + "> kBuiltInFirmwareDeviceIds = {" + idList +
           "};\n"
           "\n"
           "// The keys a firmware file must be signed with (UPDATER_FIRMWARE_KEYS); none:\n"
           "// no signature is asked for.\n"
           "inline constexpr std::array<FirmwareKey, " +
           std::to_string(keys.size()) + "> kFirmwareKeys = {\n" + keyList +
           "};\n"
           "\n"
           "// imageDigest() of the built-in image.\n"
           "inline constexpr std::string_view kBuiltInImageDigest = \"" +
           digest +
           "\";\n"
           "\n"
           "// Whether the built-in image is the stand-in, as the build judged it.\n"
           "inline constexpr bool kBuiltInIsStandIn = " +
           (standIn ? "true" : "false") +
           ";\n"
           "\n"
           "}  // namespace updater\n";
}

std::string blocksText(const std::vector<StandInBlock>& blocks) {
    std::string rows;
    for (const StandInBlock& block : blocks) {
        rows += "    {0x" + hexDigits(block.head, 16) + "ULL, 0x" + hexDigits(block.digest, 16) + "ULL},\n";
    }
    return "// Generated by image-facts (image/tool) at build time from the stand-in; do not edit.\n"
           "#include \"image/StandIn.h\"\n"
           "\n"
           "namespace updater {\n"
           "namespace {\n"
           "\n"
           "constexpr StandInBlock kStandInBlocks[" +
           std::to_string(blocks.size()) + "] = {\n" + rows +
           "};\n"
           "\n"
           "}  // namespace\n"
           "\n"
           "std::span<const StandInBlock> standInBlocks() { return kStandInBlocks; }\n"
           "\n"
           "}  // namespace updater\n";
}

int run(const std::map<std::string, std::string>& options, const std::vector<fs::path>& keyFiles) {
    const fs::path standInFile = options.at("--stand-in");
    const fs::path firmwareFile = options.at("--firmware");
    const auto declared = options.find("--checksum");

    auto image = std::make_unique<FirmwareImage>();
    // The stand-in's blocks come from the stand-in, once it passes the checks
    // (it is judged by no table yet).
    checked(standInFile, *image, {});
    const std::vector<StandInBlock> blocks = distinctiveBlocks(imageBytes(*image));
    if (!isStandInImage(*image, blocks)) throw Failure{standInFile.string() + ": not recognised as the stand-in"};

    const FirmwareSummary builtIn = checked(firmwareFile, *image, blocks);
    const std::uint16_t checksum =
        expectedChecksum(firmwareFile, builtIn.sum, declared == options.end() ? "" : declared->second);
    const std::string digest = digestText(imageDigest(*image));
    const auto named = options.find("--device-ids");
    const std::vector<std::uint32_t> ids = deviceIds(named == options.end() ? "" : named->second);
    const std::vector<FirmwareKey> keys = firmwareKeys(keyFiles);
    // The stand-in is never signed: it is written to virtual receivers only.
    if (!keys.empty() && !builtIn.standIn) {
        checkSigned(firmwareFile, keys);
    }

    writeIfChanged(options.at("--header"), headerText(firmwareFile, checksum, ids, keys, digest, builtIn.standIn));
    writeIfChanged(options.at("--blocks"), blocksText(blocks));
    writeIfChanged(options.at("--cmake"),
                   "# Generated by image-facts (image/tool) at build time; do not edit.\n"
                   "set(UPDATER_FIRMWARE_IS_STAND_IN " +
                       std::string(builtIn.standIn ? "TRUE" : "FALSE") + ")\n");
    std::printf("Built-in firmware: %s, checksum 0x%s%s\n", firmwareFile.string().c_str(),
                hexDigits(checksum, 4).c_str(), builtIn.standIn ? " (the demonstration stand-in)" : "");
    if (builtIn.standIn && fs::weakly_canonical(firmwareFile) != fs::weakly_canonical(standInFile)) {
        std::printf(
            "warning: %s holds the demonstration stand-in, not a receiver's firmware: the program and its "
            "package are built as a demonstration\n",
            firmwareFile.string().c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kUsage = 2;
    std::map<std::string, std::string> options;
    std::vector<fs::path> keyFiles;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string_view(argv[i]) == "--key") {
            keyFiles.emplace_back(argv[i + 1]);
        } else {
            options[argv[i]] = argv[i + 1];
        }
    }
    for (const char* needed : {"--stand-in", "--firmware", "--header", "--blocks", "--cmake"}) {
        if (argc % 2 == 0 || !options.contains(needed)) {
            std::fprintf(stderr,
                         "usage: image-facts --stand-in FILE --firmware FILE [--checksum XXXX] [--device-ids "
                         "ID,ID...] [--key KEY.pub]... --header FILE --blocks FILE --cmake FILE\n");
            return kUsage;
        }
    }
    try {
        return run(options, keyFiles);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "image-facts: %s\n", failure.message.c_str());
        return 1;
    }
}
