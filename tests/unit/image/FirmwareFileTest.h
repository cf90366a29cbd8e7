#pragma once
// Image files written into a folder of the test's own, and checked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <span>
#include <string>

#include "HexRecords.h"
#include "image/FirmwareCheck.h"
#include "image/FirmwareFile.h"

namespace updater {

class FirmwareFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("firmware-file-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto file = folder_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // Without keys, whatever the build names: these are the checks of the text.
    FirmwareCheckResult check(const std::filesystem::path& file) {
        return checkFirmwareFile(file, std::span<const FirmwareKey>{}, *image_, pump_);
    }

    std::filesystem::path folder_;
    std::unique_ptr<FirmwareImage> image_ = test::makeImage();
    test::CountingPump pump_;
};

}  // namespace updater
