#pragma once
// A regular file open as a Windows handle, read as readOpenRegularFile reads
// one open on a descriptor (host/RegularFile.h); the handle stays open.

#include "host/RegularFile.h"

#include <cstdint>

namespace updater {

RegularFileText readOpenRegularHandle(void* handle, std::uintmax_t limit);

}  // namespace updater
