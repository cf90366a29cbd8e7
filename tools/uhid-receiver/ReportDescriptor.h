#pragma once
// The receiver's HID report descriptor, as either transport presents it.

#include <cstdint>

namespace updater::uhid {

// A vendor-defined collection with one 64-byte input report and one 64-byte
// output report and no report IDs, as the receiver describes itself.
inline constexpr std::uint8_t kReportDescriptor[] = {
    0x06, 0x00, 0xFF,  // usage page: vendor defined
    0x09, 0x01,        // usage 1
    0xA1, 0x01,        // collection: application
    0x09, 0x02,        //   usage 2
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size 8 bits
    0x95, 0x40,        //   report count 64
    0x81, 0x02,        //   input: data, variable, absolute
    0x09, 0x03,        //   usage 3
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size 8 bits
    0x95, 0x40,        //   report count 64
    0x91, 0x02,        //   output: data, variable, absolute
    0xC0,              // end collection
};

// Bytes of one report, input or output.
inline constexpr unsigned kReportLength = 64;

}  // namespace updater::uhid
