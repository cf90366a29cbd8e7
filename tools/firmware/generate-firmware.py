#!/usr/bin/env python3
"""Writes resources/firmware/application.hex, the application image the updater
carries: a stand-in for the receiver's firmware with the shape of the real one.

The image is 18,708 bytes from address 0: a Cortex-M style vector table (initial
stack pointer, then handler addresses with the Thumb bit set), then
pseudo-random code bytes from a fixed seed. A run of filler bytes near the end
is tuned so that the 16-bit additive sum of the whole image is 0xA34A, the
checksum the boot loader reports after writing it.

The output is the same on every run. `--check` compares it with the committed
file instead of writing it.
"""

import argparse
import pathlib
import sys

IMAGE_LENGTH = 18708            # 1169 records of 16 bytes and one of 4
RECORD_BYTES = 16
TARGET_SUM = 0xA34A
INITIAL_STACK_POINTER = 0x20001000  # top of 4 KiB of RAM
VECTOR_COUNT = 48               # 16 system exceptions and 32 interrupts
CODE_START = VECTOR_COUNT * 4
RESET_HANDLER = CODE_START
DEFAULT_HANDLER = 0x0400        # a "b ." loop every unused vector points at
FILLER_START = IMAGE_LENGTH - 1024  # bytes tuned for the image sum

HEX_PATH = pathlib.Path(__file__).resolve().parents[2] / "resources" / "firmware" / "application.hex"


def code_bytes(count, seed=0x2A5F1C37):
    """Deterministic xorshift32 stream, as even-aligned 16-bit little-endian words."""
    state = seed
    out = bytearray()
    while len(out) < count:
        state ^= (state << 13) & 0xFFFFFFFF
        state ^= state >> 17
        state ^= (state << 5) & 0xFFFFFFFF
        out += (state & 0xFFFF).to_bytes(2, "little")
    return out[:count]


def build_image():
    image = bytearray(IMAGE_LENGTH)
    vectors = [0] * VECTOR_COUNT
    vectors[0] = INITIAL_STACK_POINTER
    vectors[1] = RESET_HANDLER | 1
    for index in (2, 3, 11, 14, 15):  # NMI, HardFault, SVCall, PendSV, SysTick
        vectors[index] = DEFAULT_HANDLER | 1
    for index in range(16, VECTOR_COUNT):
        vectors[index] = (DEFAULT_HANDLER + 4 * (index - 15)) | 1
    for index, value in enumerate(vectors):
        image[4 * index:4 * index + 4] = value.to_bytes(4, "little")

    image[CODE_START:] = code_bytes(IMAGE_LENGTH - CODE_START)
    # The default handler and one loop per interrupt: "b ." then "nop".
    for index in range(VECTOR_COUNT - 15):
        address = DEFAULT_HANDLER + 4 * index
        image[address:address + 4] = bytes([0xFE, 0xE7, 0x00, 0xBF])

    tune_sum(image)
    assert sum(image) & 0xFFFF == TARGET_SUM
    return bytes(image)


def tune_sum(image):
    """Moves filler bytes up or down until the 16-bit sum is TARGET_SUM."""
    delta = (TARGET_SUM - sum(image)) & 0xFFFF
    if delta >= 0x8000:
        delta -= 0x10000
    position = FILLER_START
    while delta != 0:
        if position >= IMAGE_LENGTH:
            raise SystemExit("not enough filler bytes to reach the target sum")
        value = image[position]
        step = min(delta, 0xFF - value) if delta > 0 else max(delta, -value)
        image[position] = value + step
        delta -= step
        position += 1


def record(record_type, offset, data):
    body = bytes([len(data), offset >> 8, offset & 0xFF, record_type]) + data
    checksum = (-sum(body)) & 0xFF
    return ":" + (body + bytes([checksum])).hex().upper()


def hex_text(image):
    lines = [record(0x04, 0, bytes(2))]
    for offset in range(0, len(image), RECORD_BYTES):
        lines.append(record(0x00, offset, image[offset:offset + RECORD_BYTES]))
    lines.append(record(0x05, 0, (RESET_HANDLER | 1).to_bytes(4, "big")))
    lines.append(record(0x01, 0, b""))
    lines.append("")  # the text ends with an empty line
    return "".join(line + "\n" for line in lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="fail unless the committed file equals the generated text")
    parser.add_argument("--output", type=pathlib.Path, default=HEX_PATH)
    arguments = parser.parse_args()

    text = hex_text(build_image())
    if arguments.check:
        if arguments.output.read_text() != text:
            print(f"{arguments.output} differs from the generated text", file=sys.stderr)
            return 1
        return 0
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
