#pragma once
// A stand-in for the hidapi functions that the adapter calls, linked instead of
// the library: each test scripts the devices present and what they tell of
// themselves, and looks at the calls made.

#include <hidapi.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct ScriptedDevice {
    unsigned short vendorId = 0;
    unsigned short productId = 0;
    unsigned short releaseNumber = 0;
    bool infoAvailable = true;
};

// The IDs the listing gives a path, whether or not it can be opened.
struct ListedIds {
    unsigned short vendorId = 0;
    unsigned short productId = 0;
};

struct Hidapi {
    bool initFails = false;
    std::vector<std::string> present;  // the listing's order; a path may be listed twice
    std::map<std::string, ListedIds> listed;
    std::map<std::string, ScriptedDevice> openable;

    std::wstring errorText = L"Permission denied";  // what hid_error says

    std::atomic<int> initCalls = 0;
    std::atomic<int> exitCalls = 0;
    std::atomic<int> openDevices = 0;
    std::atomic<int> openCalls = 0;        // hid_open_path, successful or not
    std::vector<std::string> openedPaths;  // what hid_open_path was given, in order
};

// Where a process finds the files its descriptors hold.
inline constexpr std::string_view kOwnDescriptors = "/proc/self/fd/";

// The one stand-in library of the test process, cleared by reset().
Hidapi& hidapi();
void reset();

}  // namespace standin
