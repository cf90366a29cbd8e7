#pragma once
// The HID class library's declarations (hid.dll), for C++: mingw-w64's
// hidsdi.h declares them without C linkage.

#include <windows.h>

extern "C" {
#include <hidsdi.h>
}
