#pragma once
// A folder of a test's own under the system's temporary folder, made empty
// and removed with all it holds when the test ends.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace updater {

class ScratchFolder {
public:
    // `prefix` names the folder for the tests that make it ("regular-file-").
    explicit ScratchFolder(const std::string& prefix)
        : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `text` byte for byte to the file `name` in the folder.
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace updater
