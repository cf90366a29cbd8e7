#pragma once
// Image files written into a folder of the test's own, and checked.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "HexRecords.h"
#include "ScratchFolder.h"
#include "image/FirmwareCheck.h"
#include "image/FirmwareFile.h"

namespace updater {

class FirmwareFileTest : public testing::Test {
protected:
    ScratchFolder scratch_{"firmware-file-"};
    const std::filesystem::path& folder_ = scratch_.path();

    std::filesystem::path write(const std::string& name, const std::string& text) { return scratch_.write(name, text); }

    // Without keys, whatever the build names: these are the checks of the text.
    FirmwareCheckResult check(const std::filesystem::path& file) {
        return checkFirmwareFile(file, std::span<const FirmwareKey>{}, *image_, pump_);
    }

    std::unique_ptr<FirmwareImage> image_ = test::makeImage();
    test::CountingPump pump_;
};

}  // namespace updater
