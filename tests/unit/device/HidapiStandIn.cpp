#include "HidapiStandIn.h"

#include <filesystem>
#include <memory>

// Completes the type that hidapi's header leaves opaque. `script` is borrowed from the map of
// openable devices. `info` lies in the handle, so what hid_get_device_info returns is good until
// hid_close.
struct hid_device_ {
    std::string path;
    standin::ScriptedDevice* script;
    hid_device_info info{};
};

namespace standin {

namespace {
std::unique_ptr<Hidapi> current = std::make_unique<Hidapi>();
}

Hidapi& hidapi() { return *current; }
// Replaces the object whole, which also renews the mutex and the counters. References taken from
// hidapi() before this call dangle.
void reset() { current = std::make_unique<Hidapi>(); }

}  // namespace standin

extern "C" {

int hid_init(void) {
    ++standin::hidapi().initCalls;
    return standin::hidapi().initFails ? -1 : 0;
}

int hid_exit(void) {
    ++standin::hidapi().exitCalls;
    return 0;
}

hid_device* hid_open_path(const char* givenPath) {
    standin::Hidapi& h = standin::hidapi();
    ++h.openCalls;
    // The adapter hands over a descriptor of its own as /proc/self/fd/N: the
    // device scripted is the one under the name that descriptor was opened by.
    std::string path = givenPath;
    // Reading the link gives the name the descriptor was opened by. If that fails the path is
    // empty and matches no script, so the open fails without an exception crossing the C
    // interface.
    if (path.starts_with(standin::kOwnDescriptors)) {
        std::error_code error;
        path = std::filesystem::read_symlink(path, error).string();
    }
    h.openedPaths.push_back(givenPath);
    const auto found = h.openable.find(path);
    if (found == h.openable.end()) {
        return nullptr;
    }
    ++h.openDevices;
    return new hid_device_{path, &found->second};
}

void hid_close(hid_device* device) {
    if (device != nullptr) {
        --standin::hidapi().openDevices;
        delete device;
    }
}

const wchar_t* hid_error(hid_device*) { return standin::hidapi().errorText.c_str(); }

hid_device_info* hid_get_device_info(hid_device* device) {
    if (!device->script->infoAvailable) {
        return nullptr;
    }
    device->info.vendor_id = device->script->vendorId;
    device->info.product_id = device->script->productId;
    device->info.release_number = device->script->releaseNumber;
    return &device->info;
}

}  // extern "C"
