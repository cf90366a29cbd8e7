#!/usr/bin/env python3
"""Writes the application image the guest checks write to USB receivers: not the
built-in stand-in (a real receiver takes only such an image), but bytes of a
fixed pseudo-random stream, as an Intel HEX file from address 0, and beside it
the 64-bit FNV-1a hash of those bytes (as "0x" and 16 upper-case digits), which
uhid-receiver reports of the flash it wrote.

    make-image.py IMAGE.hex HASH.txt
"""

import pathlib
import sys

IMAGE_LENGTH = 8000  # about 140 data packets: short runs under emulation
SEED = 0x5EED1234
RECORD_BYTES = 16


def image_bytes():
    state = SEED
    out = bytearray()
    while len(out) < IMAGE_LENGTH:
        state ^= (state << 13) & 0xFFFFFFFF
        state ^= state >> 17
        state ^= (state << 5) & 0xFFFFFFFF
        out.append(state & 0xFF)
    return bytes(out)


def record(record_type, offset, data):
    body = bytes([len(data), offset >> 8 & 0xFF, offset & 0xFF, record_type]) + data
    return ":" + (body + bytes([-sum(body) & 0xFF])).hex().upper()


def fnv1a(data):
    value = 0xCBF29CE484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return value


def main():
    hex_path, hash_path = map(pathlib.Path, sys.argv[1:3])
    data = image_bytes()
    lines = [record(0x00, at, data[at:at + RECORD_BYTES]) for at in range(0, len(data), RECORD_BYTES)]
    lines.append(record(0x01, 0, b""))
    hex_path.write_text("\n".join(lines) + "\n")
    hash_path.write_text(f"0x{fnv1a(data):016X}\n")


if __name__ == "__main__":
    main()
