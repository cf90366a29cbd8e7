#!/usr/bin/env python3
"""receiver-updater-cli of a packager's build against receiver-emulator: a
build with another image than the stand-in, the device IDs it is for
(00A31601) and a vendor's key (made at test time by
packaging/tests/check-other-image.sh). A firmware file must be signed with
that key, and it inherits the build's device IDs unless --device-id is given.

Run as SCRIPT --cli PROGRAM --emulator PROGRAM --signify PROGRAM --secret-key KEY.sec."""

import shutil
import subprocess
import tempfile
from pathlib import Path

from cli_harness import (EXIT_UPDATED, EXIT_USAGE, CliTestCase, Programs, main, receiver, run_cli, write_image)

THE_BUILDS_DEVICE_ID = "00a31601"
ANOTHER_PRODUCTS_DEVICE_ID = "12345678"


class KeyedBuildTest(CliTestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="keyed-build-"))
        self.addCleanup(shutil.rmtree, self.folder)
        self.data = bytes((11 * i + 5) % 253 for i in range(700))

    def image(self, name, signed):
        path = self.folder / name
        self.checksum = write_image(path, 0x200, self.data)
        if signed:
            subprocess.run([Programs.options.signify, "-S", "-s", Programs.options.secret_key, "-m", str(path)],
                           check=True)
        return path

    def test_an_unsigned_file_is_refused_before_anything_is_opened(self):
        emulator = self.emulator([receiver("usb-1")])
        unsigned = self.image("unsigned.hex", signed=False)
        for arguments in (["--json"], []):
            refused = run_cli(emulator, "update", "--no-history", "--firmware", str(unsigned), *arguments)
            self.assertStatus(refused, EXIT_USAGE)
            if arguments:
                self.assertEqual([event["reason"] for event in refused.events("error")], ["bad-signature"],
                                 str(refused))
            else:
                self.assertIn("unsigned.hex", refused.err)
                self.assertIn("no signature beside it (unsigned.hex.sig)", refused.err)
                self.assertIn("nothing was written", refused.err)
        self.assertUntouched(emulator)

    def test_a_file_signed_with_the_builds_key_is_written_exactly(self):
        emulator = self.emulator([receiver("usb-1")])
        signed = self.image("signed.hex", signed=True)
        updated = run_cli(emulator, "update", "--json", "--no-history", "--firmware", str(signed))
        self.assertStatus(updated, EXIT_UPDATED)
        self.assertEqual([event["reason"] for event in updated.events("result")], ["updated"], str(updated))
        emulator.finish()
        runs = emulator.named("runApplication", "usb-1")
        self.assertEqual([(run["length"], run["sum"], run["complete"]) for run in runs],
                         [(len(self.data), self.checksum, True)], emulator.summary())

    def test_a_file_is_for_the_builds_device_ids_unless_others_are_named(self):
        signed = self.image("newer.hex", signed=True)
        emulator = self.emulator([receiver("usb-1", **{"device-id": ANOTHER_PRODUCTS_DEVICE_ID})])
        refused = run_cli(emulator, "update", "--json", "--no-history", "--firmware", str(signed))
        self.assertStatus(refused, EXIT_USAGE)
        self.assertEqual([event["reason"] for event in refused.events("result")], ["wrong-device-id"], str(refused))
        self.assertOnlyReadOnly(emulator, "usb-1")

        named = run_cli(emulator, "update", "--json", "--no-history", "--firmware", str(signed),
                        "--device-id", ANOTHER_PRODUCTS_DEVICE_ID)
        self.assertStatus(named, EXIT_UPDATED)


def options(parser):
    parser.add_argument("--signify", required=True)
    parser.add_argument("--secret-key", required=True)


if __name__ == "__main__":
    main(options)
