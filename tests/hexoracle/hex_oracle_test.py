#!/usr/bin/env python3
"""The project's Intel HEX loader against a second reader, fwupd's
(`fwupdtool firmware-export FILE ihex`), over a corpus: the built-in image,
the test images, the fuzzers' corpus and files made here, well-formed and
malformed. Each file gives the same bytes and start address from both, or
both refuse it; where they differ on purpose the difference is in KNOWN, with
its reason, and it must still be there (a difference that went away is
reported too, so the table stays true).

    hex_oracle_test.py --readout hex-readout --fwupdtool fwupdtool --source SOURCE_DIR
"""

import argparse
import base64
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Bound of one reader's run over one file (the largest is about 50 KB).
READ_LIMIT_S = 60
FLASH_BYTES = 0x11000


def record(record_type, offset, data, checksum=None):
    body = bytes([len(data), offset >> 8 & 0xFF, offset & 0xFF, record_type]) + bytes(data)
    return ":" + (body + bytes([(-sum(body) & 0xFF) if checksum is None else checksum])).hex().upper()


EOF_RECORD = record(0x01, 0, [])


def lines(*records, end="\n"):
    return end.join(records) + end


# Files made here: name -> text. Each shows one rule of the format.
MADE = {
    # Well-formed, both must agree.
    "gap-zero-filled.hex": lines(record(0x00, 0x100, [1, 2, 3]), record(0x00, 0x110, [9]), EOF_RECORD),
    "out-of-order.hex": lines(record(0x00, 0x110, [9]), record(0x00, 0x100, [1, 2, 3]), EOF_RECORD),
    "lower-case.hex": lines(record(0x00, 0x20, [0xAB, 0xCD]).lower(), EOF_RECORD),
    "windows-line-ends.hex": lines(record(0x00, 0, [1, 2]), EOF_RECORD, end="\r\n"),
    "no-last-line-feed.hex": lines(record(0x00, 0, [1, 2]), EOF_RECORD)[:-1],
    "linear-address.hex": lines(record(0x04, 0, [0x00, 0x01]), record(0x00, 0x0010, [5, 6]), EOF_RECORD),
    "segment-address.hex": lines(record(0x02, 0, [0x10, 0x00]), record(0x00, 0x0010, [5, 6]), EOF_RECORD),
    "start-addresses.hex": lines(record(0x03, 0, [0, 0, 1, 0]), record(0x05, 0, [0, 0, 1, 0]),
                                 record(0x00, 0, [7]), EOF_RECORD),
    "across-64k.hex": lines(record(0x00, 0xFFFE, [1, 2, 3, 4]), EOF_RECORD),
    "full-flash.hex": lines(*[record(0x04, 0, [0, segment]) for segment in (0,)],
                            *[record(0x00, at, [at & 0xFF] * 16) for at in range(0, 0x10000, 0x400)],
                            record(0x04, 0, [0, 1]), record(0x00, 0x0FF0, [0xEE] * 16), EOF_RECORD),
    "overlap-later-wins.hex": lines(record(0x00, 0, [1, 1, 1, 1]), record(0x00, 2, [2, 2]), EOF_RECORD),
    "empty-data-record.hex": lines(record(0x00, 0, [1]), record(0x00, 0x8000, []), EOF_RECORD),
    # Malformed: both must refuse.
    "bad-checksum-data.hex": lines(record(0x00, 0, [1, 2], checksum=0x00), EOF_RECORD),
    "bad-digit.hex": lines(record(0x00, 0, [1, 2])[:-4] + "G0" + record(0x00, 0, [1, 2])[-2:], EOF_RECORD),
    "count-says-more.hex": lines(":03000000010203F7"[:-4] + "F7", EOF_RECORD),
    "no-colon.hex": lines(record(0x00, 0, [1])[1:], EOF_RECORD),
    "odd-digits.hex": lines(record(0x00, 0, [1, 2]) + "0", EOF_RECORD),
    # Where the two readers may differ: see KNOWN.
    "past-the-flash.hex": lines(record(0x04, 0, [0, 1]), record(0x00, 0x0FFF, [1, 2]), EOF_RECORD),
    "after-end.hex": lines(record(0x00, 0, [1, 2]), EOF_RECORD, "garbage"),
    "unknown-type.hex": lines(record(0x00, 0, [1]), record(0x06, 0, []), EOF_RECORD),
    "bad-checksum-address.hex": lines(record(0x04, 0, [0, 0], checksum=0x00), record(0x00, 0, [1]), EOF_RECORD),
    "empty-line-inside.hex": lines(record(0x00, 0, [1]), "", record(0x00, 1, [2]), EOF_RECORD),
    "address-record-too-long.hex": lines(record(0x04, 0, [0, 0, 0]), record(0x00, 0, [1]), EOF_RECORD),
    "two-ends.hex": lines(record(0x00, 0, [1]), EOF_RECORD, record(0x00, 1, [2]), EOF_RECORD),
}

# What differs between the two readers, on purpose: file name -> (what the
# project does, what fwupd does, why the project's way stays).
KNOWN = {
    "only-end.hex": ("refused: no data", "taken: 0 bytes",
                     "an image without data is nothing to write; the updater says so before any device"),
    "out-of-order.hex": ("taken", "refused: an address below the last",
                         "Intel HEX puts no order on records, and the loader places each by its own address"),
    "overlap-later-wins.hex": ("taken, the later record's bytes", "refused: an address below the last's end",
                               "the loader's rule (the later record wins); the checksum the boot loader must "
                               "report is the sum of exactly the bytes that are written"),
    "empty-data-record.hex": ("taken: it adds nothing", "refused: a record of zero size",
                              "a Data record without data is a valid record that places nothing"),
    "start-addresses.hex": ("taken at the data's address", "taken at the start address record's address",
                            "records 03 and 05 say where the application starts, not where bytes go: fwupd "
                            "reports that address as its own; the bytes are the same"),
    "odd-digits.hex": ("refused: a character after the checksum", "taken",
                       "a line longer than its count says is damaged, whatever the extra characters are"),
    "address-record-too-long.hex": ("refused: 3 data bytes", "taken",
                                    "an address record has exactly 2 data bytes; a longer one is damaged"),
    "empty-line-inside.hex": ("refused: not a record", "taken: the line passed over",
                              "a line that is no record inside the records is a damaged file"),
    "past-the-flash.hex": ("refused: beyond the 69,632 bytes of flash", "taken",
                           "fwupd knows no flash size; the boot loader is told 0x11000"),
}


def read_with_project(readout, file):
    finished = subprocess.run([readout, str(file)], capture_output=True, text=True, timeout=READ_LIMIT_S, check=True)
    words = finished.stdout.strip().split(" ", 3)
    if words[0] == "refused":
        return ("refused", " ".join(words[1:]))
    start, length = int(words[1]), int(words[2])
    data = bytes.fromhex(words[3]) if len(words) > 3 else b""
    assert len(data) == length, file
    return ("taken", start, data)


def read_with_fwupd(fwupdtool, states, file):
    # fwupd keeps its state and caches here, not in the system's folders: one
    # folder a file, as its database takes one process at a time.
    state = Path(tempfile.mkdtemp(dir=states))
    environment = dict(os.environ, FWUPD_LOCALSTATEDIR=str(state), CACHE_DIRECTORY=str(state / "cache"),
                       STATE_DIRECTORY=str(state / "state"), LANG="C.UTF-8")
    finished = subprocess.run([fwupdtool, "firmware-export", str(file), "ihex"], capture_output=True, text=True,
                              timeout=READ_LIMIT_S, env=environment)
    if finished.returncode != 0:
        said = [line for line in finished.stderr.splitlines() if not line.endswith("%")]
        return ("refused", " ".join(said).strip())
    root = ElementTree.fromstring(finished.stdout[finished.stdout.index("<firmware"):])
    address = root.findtext("addr")
    data = root.find("data")
    payload = base64.b64decode(data.text) if data is not None and data.text else b""
    return ("taken", int(address, 0) if address else 0, payload)


def same(project, fwupd):
    if project[0] == "refused" or fwupd[0] == "refused":
        return project[0] == fwupd[0]
    return project[1:] == fwupd[1:]


def same_bytes(project, fwupd):
    return project[0] == fwupd[0] == "taken" and project[2] == fwupd[2]


def shown(reading):
    if reading[0] == "refused":
        return f"refused ({reading[1]})"
    return f"taken: {len(reading[2])} bytes from 0x{reading[1]:X}"


class HexOracleTest(unittest.TestCase):
    maxDiff = None

    def corpus(self, folder):
        source = Path(Options.source)
        files = [source / "resources/firmware/application.hex"]
        files += sorted((source / "tests/fuzz/corpus/intel-hex").glob("*.hex"))
        subprocess.run([sys.executable, str(source / "tests/guest/make-image.py"), str(folder / "guest-image.hex"),
                        str(folder / "guest-image.fnv1a")], check=True)
        files.append(folder / "guest-image.hex")
        for name, text in MADE.items():
            (folder / name).write_bytes(text.encode())
            files.append(folder / name)
        return files

    def test_both_readers_give_the_same_image_or_both_refuse(self):
        with tempfile.TemporaryDirectory(prefix="hex-oracle-") as work:
            work = Path(work)
            made = work / "files"
            made.mkdir()
            state = work / "fwupd"
            state.mkdir()
            files = self.corpus(made)
            with ThreadPoolExecutor(max_workers=4) as pool:
                readings = list(pool.map(lambda f: (f, read_with_project(Options.readout, f),
                                                    read_with_fwupd(Options.fwupdtool, state, f)), files))
        unexplained = []
        gone = []
        for file, project, fwupd in readings:
            known = KNOWN.get(file.name)
            agree = same(project, fwupd)
            print(f"{file.name}: project {shown(project)}; fwupd {shown(fwupd)}"
                  + ("" if agree else f"; known: {known[2]}" if known else "; NOT EXPLAINED"))
            if not agree and not known:
                unexplained.append(file.name)
            if file.name == "start-addresses.hex" and not same_bytes(project, fwupd):
                unexplained.append(file.name + " (its bytes)")
            if agree and known:
                gone.append(file.name)
        self.assertEqual(unexplained, [], "differences not in KNOWN")
        self.assertEqual(gone, [], "KNOWN names differences that are no longer there")
        self.assertGreater(len(readings), 25)


class Options:
    readout = None
    fwupdtool = None
    source = None


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--readout", required=True)
    parser.add_argument("--fwupdtool", required=True)
    parser.add_argument("--source", required=True)
    known, rest = parser.parse_known_args()
    Options.readout, Options.fwupdtool, Options.source = known.readout, known.fwupdtool, known.source
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
