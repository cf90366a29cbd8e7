#include "WindowsHidBus.h"

#include "DeviceErrors.h"
#include "DeviceNames.h"
#include "SystemErrorText.h"
#include "UniqueHandle.h"
#include "WideText.h"
#include "WindowsHidHandle.h"

#include <cfgmgr32.h>
#include <setupapi.h>
#include "HidLibrary.h"

#include <algorithm>
#include <cstdio>

namespace updater {

namespace {

// How far up from a HID device the search for its USB device goes: the HID
// device, the interface of a composite device, the USB device, a hub or two.
constexpr int kMostAncestors = 8;

struct DeviceSetCloser {
    void operator()(HDEVINFO set) const {
        if (set != INVALID_HANDLE_VALUE) {
            ::SetupDiDestroyDeviceInfoList(set);
        }
    }
};
using DeviceSet = std::unique_ptr<void, DeviceSetCloser>;

GUID hidInterfaceClass() {
    GUID guid{};
    ::HidD_GetHidGuid(&guid);
    return guid;
}

// A REG_MULTI_SZ or REG_SZ of wide characters, `bytes` long, as UTF-8.
std::vector<std::string> stringsOf(const std::vector<wchar_t>& value, ULONG bytes) {
    const std::size_t characters = std::min<std::size_t>(bytes / sizeof(wchar_t), value.size());
    return multiStrings(utf8FromWide(std::wstring_view(value.data(), characters)));
}

std::string deviceInstanceId(DEVINST node) {
    std::vector<wchar_t> id(MAX_DEVICE_ID_LEN + 1, L'\0');
    if (::CM_Get_Device_IDW(node, id.data(), MAX_DEVICE_ID_LEN, 0) != CR_SUCCESS) {
        return {};
    }
    return utf8FromWide(id.data());
}

std::string nodeProperty(DEVINST node, ULONG property) {
    std::vector<wchar_t> value(1024, L'\0');
    ULONG bytes = static_cast<ULONG>(value.size() * sizeof(wchar_t));
    ULONG type = 0;
    if (::CM_Get_DevNode_Registry_PropertyW(node, property, &type, value.data(), &bytes, 0) != CR_SUCCESS ||
        (type != REG_SZ && type != REG_MULTI_SZ)) {
        return {};
    }
    const std::vector<std::string> strings = stringsOf(value, bytes);
    return strings.empty() ? std::string() : strings.front();
}

// Where the USB device that carries the HID device `node` is plugged in: its
// location path ("PCIROOT(0)#PCI(1400)#USBROOT(0)#USB(2)#USB(1)"), else its
// location ("Port_#0001.Hub_#0002"), the same for the receiver in boot-loader
// and in normal mode on one port. Empty when no USB device is above it (as
// under wine, whose HID devices hang from its own bus).
std::string usbPortOf(DEVINST node) {
    DEVINST current = node;
    for (int level = 0; level < kMostAncestors; ++level) {
        DEVINST parent = 0;
        if (::CM_Get_Parent(&parent, current, 0) != CR_SUCCESS) {
            return {};
        }
        current = parent;
        if (!isUsbDeviceInstance(deviceInstanceId(current))) {
            continue;
        }
        std::string port = nodeProperty(current, CM_DRP_LOCATION_PATHS);
        return port.empty() ? nodeProperty(current, CM_DRP_LOCATION_INFORMATION) : port;
    }
    return {};
}

// The USB IDs of the device behind `info`, from its hardware IDs; from the
// interface path only when the device has none to read.
std::optional<UsbIds> usbIdsOf(HDEVINFO set, SP_DEVINFO_DATA& info, const std::string& path) {
    std::vector<wchar_t> value(2048, L'\0');
    DWORD type = 0;
    DWORD bytes = 0;
    if (!::SetupDiGetDeviceRegistryPropertyW(set, &info, SPDRP_HARDWAREID, &type, reinterpret_cast<BYTE*>(value.data()),
                                             static_cast<DWORD>(value.size() * sizeof(wchar_t)), &bytes) ||
        type != REG_MULTI_SZ) {
        return usbIdsOfInterfacePath(path);
    }
    for (const std::string& hardwareId : stringsOf(value, bytes)) {
        if (const std::optional<UsbIds> ids = usbIdsOfHardwareId(hardwareId)) {
            return ids;
        }
    }
    return std::nullopt;  // a HID device, but not on USB
}

class NamedObjectClaim final : public ReceiverClaim {
public:
    explicit NamedObjectClaim(UniqueHandle object) : object_(std::move(object)) {}

private:
    UniqueHandle object_;  // the claim stands while this handle is open
};

std::string idsText(std::uint16_t vendorId, std::uint16_t productId) {
    char text[10];
    std::snprintf(text, sizeof text, "%04X:%04X", vendorId, productId);
    return text;
}

}  // namespace

struct WindowsHidBus::Opened {
    ClaimStatus status = ClaimStatus::Gone;
    std::unique_ptr<HidHandle> handle;
    std::string detail;
};

std::optional<std::vector<HidInterfaceInfo>> WindowsHidBus::describe() {
    GUID hidClass = hidInterfaceClass();
    const DeviceSet set(::SetupDiGetClassDevsW(&hidClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE));
    if (set.get() == INVALID_HANDLE_VALUE) {
        log_.write(LogArea::Device, "the HID interfaces cannot be listed: " + systemErrorText(::GetLastError()));
        return std::nullopt;
    }
    std::vector<HidInterfaceInfo> present;
    for (DWORD index = 0; index < kMostInterfacesListed; ++index) {
        SP_DEVICE_INTERFACE_DATA interfaceData{};
        interfaceData.cbSize = sizeof interfaceData;
        if (!::SetupDiEnumDeviceInterfaces(set.get(), nullptr, &hidClass, index, &interfaceData)) {
            break;  // ERROR_NO_MORE_ITEMS; any other failure ends the listing as well
        }
        DWORD required = 0;
        ::SetupDiGetDeviceInterfaceDetailW(set.get(), &interfaceData, nullptr, 0, &required, nullptr);
        if (required < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) {
            continue;  // removed meanwhile
        }
        // Words of 8 bytes, so that the record is aligned as its type needs.
        std::vector<std::uint64_t> storage((required + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t) + 1, 0);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(storage.data());
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        SP_DEVINFO_DATA info{};
        info.cbSize = sizeof info;
        if (!::SetupDiGetDeviceInterfaceDetailW(set.get(), &interfaceData, detail, required, nullptr, &info)) {
            continue;
        }
        const std::string path = utf8FromWide(detail->DevicePath);
        const std::optional<UsbIds> ids = usbIdsOf(set.get(), info, path);
        if (!ids) {
            continue;
        }
        const bool listed = std::any_of(present.begin(), present.end(), [&](const HidInterfaceInfo& known) {
            return sameDevicePath(known.path, path);
        });
        if (!listed) {
            present.emplace_back(path, ids->vendorId, ids->productId, usbPortOf(info.DevInst));
        }
    }
    return present;
}

WindowsHidBus::Opened WindowsHidBus::openDevice(const std::string& path, DWORD shareMode) {
    UniqueHandle device(::CreateFileW(wideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, shareMode, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    if (!device) {
        const DWORD error = ::GetLastError();
        const ClaimStatus status = claimStatusOfOpenError(error);
        return {status, nullptr,
                status == ClaimStatus::Busy ? path + " is in use by another process"
                                            : path + ": " + systemErrorText(error)};
    }
    // What was opened is checked before anything is written to it: its IDs,
    // and reports of the receiver's size.
    HIDD_ATTRIBUTES attributes{};
    attributes.Size = sizeof attributes;
    if (!::HidD_GetAttributes(device.get(), &attributes)) {
        return {ClaimStatus::NoAccess, nullptr,
                path + ": its HID attributes cannot be read: " + systemErrorText(::GetLastError())};
    }
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    HIDP_CAPS caps{};
    const bool described =
        ::HidD_GetPreparsedData(device.get(), &preparsed) && ::HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS;
    if (preparsed != nullptr) {
        ::HidD_FreePreparsedData(preparsed);
    }
    if (!described) {
        return {ClaimStatus::NoAccess, nullptr, path + ": its HID reports cannot be described"};
    }
    if (caps.InputReportByteLength != kReportSize || caps.OutputReportByteLength != kReportSize) {
        return {ClaimStatus::NoAccess, nullptr,
                path + " (" + idsText(attributes.VendorID, attributes.ProductID) + ") has input reports of " +
                    std::to_string(caps.InputReportByteLength) + " bytes and output reports of " +
                    std::to_string(caps.OutputReportByteLength) + ", not a receiver's " + std::to_string(kReportSize) +
                    "; nothing was sent to it"};
    }
    std::string port;
    if (const std::optional<std::vector<HidInterfaceInfo>> present = describe()) {
        const auto listed = std::find_if(present->begin(), present->end(),
                                         [&](const HidInterfaceInfo& info) { return sameDevicePath(info.path, path); });
        if (listed != present->end()) {
            port = listed->port;
        }
    }
    const HidAttributes told{attributes.VendorID, attributes.ProductID, attributes.VersionNumber};
    return {ClaimStatus::Claimed,
            std::make_unique<WindowsHidHandle>(std::move(device), told, std::move(port), path, log_),
            {}};
}

std::unique_ptr<HidHandle> WindowsHidBus::open(const std::string& path) {
    Opened opened = openDevice(path, FILE_SHARE_READ | FILE_SHARE_WRITE);
    if (!opened.handle) {
        log_.write(LogArea::Device, "cannot open " + opened.detail);
    }
    return std::move(opened.handle);
}

ClaimAttempt WindowsHidBus::claim(const std::string& path) {
    const std::wstring name = wideFromUtf8(claimObjectName(path));
    UniqueHandle object(::CreateMutexW(nullptr, FALSE, name.c_str()));
    const DWORD error = ::GetLastError();
    if (!object) {
        // Another user's process made it, with rights that keep us out.
        if (error == ERROR_ACCESS_DENIED) {
            return {ClaimStatus::Busy, nullptr, path + " is in use by another process"};
        }
        return {ClaimStatus::NoAccess, nullptr, path + ": its claim cannot be made: " + systemErrorText(error)};
    }
    if (error == ERROR_ALREADY_EXISTS) {
        return {ClaimStatus::Busy, nullptr, path + " is in use by another process"};
    }
    return {ClaimStatus::Claimed, std::make_unique<NamedObjectClaim>(std::move(object)), {}};
}

NodeOpening WindowsHidBus::openClaimed(const std::string& path) {
    ClaimAttempt attempt = claim(path);
    if (attempt.status != ClaimStatus::Claimed) {
        return {attempt.status, nullptr, nullptr, std::move(attempt.detail)};
    }
    Opened opened = openDevice(path, 0);
    if (!opened.handle) {
        return {opened.status == ClaimStatus::Claimed ? ClaimStatus::NoAccess : opened.status, nullptr, nullptr,
                std::move(opened.detail)};
    }
    return {ClaimStatus::Claimed, std::move(attempt.claim), std::move(opened.handle), {}};
}

}  // namespace updater
