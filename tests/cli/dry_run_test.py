#!/usr/bin/env python3
"""update --dry-run against receiver-emulator: only read-only requests, the
receiver left in boot-loader mode (ready for the update, which then goes
through), one dry-run line each, exit status 0 when the update would go
ahead and the verdict's otherwise, nothing recorded; with --all and --watch."""

import tempfile
from pathlib import Path

from cli_harness import (EXIT_UPDATED, EXIT_USAGE, READ_ONLY_REQUESTS, CliTestCase, main, receiver, run_cli)


class DryRunTest(CliTestCase):
    def test_checks_with_read_only_requests_and_leaves_the_receiver_ready_for_the_update(self):
        # Version 30: an update would tell it the flash size first.
        emulator = self.emulator([receiver("usb-1", **{"boot-loader-version": 30})])
        with tempfile.TemporaryDirectory() as folder:
            history = Path(folder) / "history.jsonl"
            for arguments in (["--json"], []):
                checked = run_cli(emulator, "update", "--dry-run", "--history", str(history), *arguments)
                self.assertStatus(checked, EXIT_UPDATED)
                if arguments:
                    self.assertEqual([(e["port"], e["ok"], e["reason"]) for e in checked.events("dry-run")],
                                     [("usb-1", True, "would-update")], str(checked))
                    self.assertEqual(checked.events("result"), [])
                    self.assertEqual(checked.events("verified"), [])
                else:
                    self.assertRegex(checked.out, r"dry run: would write the built-in image \(checksum 0xa34a\) "
                                                  r"to the receiver with device ID 0x00a31601")
            self.assertOnlyReadOnly(emulator, "usb-1")
            self.assertEqual(emulator.named("runApplication", "usb-1"), [])
            self.assertFalse(history.exists() and history.read_text().strip(), "a dry run was recorded")

            requests_before = len(emulator.requests("usb-1"))
            updated = run_cli(emulator, "update", "--json", "--history", str(history))
        self.assertStatus(updated, EXIT_UPDATED)
        self.assertEqual([e["reason"] for e in updated.events("result")], ["updated"], str(updated))
        self.assertIn("SetFlashSize", emulator.requests("usb-1")[requests_before:])
        print("dry run requests:", sorted(set(emulator.requests("usb-1")[:requests_before])))

    def test_a_receiver_the_firmware_is_not_for_is_refused_as_the_update_would_refuse_it(self):
        emulator = self.emulator([receiver("usb-1", **{"device-id": "12345678"})])
        refused = run_cli(emulator, "update", "--dry-run", "--json", "--device-id", "00a31601")
        self.assertStatus(refused, EXIT_USAGE)
        self.assertEqual([e["reason"] for e in refused.events("result")], ["wrong-device-id"], str(refused))
        self.assertEqual(refused.events("dry-run"), [])
        self.assertOnlyReadOnly(emulator, "usb-1")

    def test_all_and_watch_check_each_receiver_once(self):
        emulator = self.emulator([receiver("usb-1"), receiver("usb-2", **{"device-id": "12345678"}),
                                  receiver("usb-3", state="unplugged")])
        every = run_cli(emulator, "update", "--dry-run", "--all", "--json", "--device-id", "00a31601")
        self.assertStatus(every, EXIT_USAGE)  # the verdict of usb-2
        self.assertEqual([e["port"] for e in every.events("dry-run")], ["usb-1"], str(every))
        self.assertEqual([(e["port"], e["reason"]) for e in every.events("result")], [("usb-2", "wrong-device-id")])

        running = self.start(emulator, "update", "--dry-run", "--watch", "--json")
        running.wait_for_line(lambda line: line["event"] == "tally" and line["wouldUpdate"] == 2,
                              "the tally of the two present")
        running.wait_for_err("Waiting for receivers")
        emulator.send("plug usb-3 bootloader")
        checked = running.wait_for_line(lambda line: line["event"] == "dry-run" and line["port"] == "usb-3", "usb-3")
        self.assertEqual(checked["reason"], "would-update")
        running.wait_for_line(lambda line: line["event"] == "tally", "the tally after usb-3")
        running.interrupt()
        finished = running.finish()
        self.assertStatus(finished, EXIT_UPDATED)
        self.assertEqual(finished.events("tally")[-1], {"event": "tally", "wouldUpdate": 3, "failed": 0,
                                                        "emulator": True})
        self.assertEqual(sorted(e["port"] for e in finished.events("dry-run")), ["usb-1", "usb-2", "usb-3"])
        for port in ("usb-1", "usb-2", "usb-3"):
            self.assertOnlyReadOnly(emulator, port)
        self.assertEqual(emulator.named("runApplication"), [])


if __name__ == "__main__":
    main()
