#!/usr/bin/env python3
"""receiver-updater-cli's commands against receiver-emulator: list, the
update of one receiver, and every way a command ends before anything is
written (usage errors, bad firmware files, no receiver in boot-loader mode)."""

import json
import os
import subprocess
import tempfile
import urllib.parse
from pathlib import Path

from cli_harness import (EXIT_NO_RECEIVER, EXIT_UPDATED, EXIT_USAGE, IMAGE_CHECKSUM, IMAGE_LENGTH, CliTestCase,
                         Emulator, Programs, cli_environment, main, receiver, run_cli, write_image)


class ListTest(CliTestCase):
    def test_lists_every_receiver_reading_boot_loaders_only(self):
        emulator = self.emulator([receiver("usb-1.1", **{"boot-loader-version": 37, "device-id": "00a31699"}),
                                  receiver("usb-1.2", state="normal"),
                                  receiver("usb-1.3")])
        listed = run_cli(emulator, "list", "--json")
        self.assertStatus(listed, EXIT_UPDATED)
        lines = listed.events("receiver")
        self.assertEqual([(line["port"], line["path"], line["mode"], line["access"]) for line in lines],
                         [("usb-1.1", emulator.boot_loader_path("usb-1.1"), "bootloader", "ok"),
                          ("usb-1.2", "emu/receiver-2", "normal", "ok"),
                          ("usb-1.3", emulator.boot_loader_path("usb-1.3"), "bootloader", "ok")], str(listed))
        first, normal, third = lines
        self.assertEqual((first["bootLoaderVersion"], first["deviceId"]), (37, "00a31699"))
        self.assertEqual((third["bootLoaderVersion"], third["deviceId"]), (38, "00a31601"))
        for line in (first, third):
            self.assertRegex(" ".join(line["config"]), r"^0x[0-9a-f]{8} 0x[0-9a-f]{8}$")
        self.assertNotIn("bootLoaderVersion", normal)

        text = run_cli(emulator, "list")
        self.assertStatus(text, EXIT_UPDATED)
        rows = text.out.splitlines()
        self.assertEqual(len(rows), 3, str(text))
        self.assertIn("usb-1.1", rows[0])
        self.assertIn("version 37, device ID 00a31699", rows[0])
        self.assertIn("normal", rows[1])
        self.assertIn("emu/receiver-2", rows[1])
        self.assertIn(emulator.boot_loader_path("usb-1.3"), rows[2])

        # Identification changes nothing: no flash request, no application started.
        for port in ("usb-1.1", "usb-1.3"):
            self.assertIn("ReadConfig", emulator.requests(port))
            self.assertOnlyReadOnly(emulator, port)
        self.assertEqual(emulator.requests("usb-1.2"), [])

    def test_says_that_the_receivers_are_the_emulators(self):
        # A stale export of RECEIVER_UPDATER_EMULATOR must not pass an emulated
        # update off as a real one: one line on standard error, and a field in
        # every JSON line.
        emulator = self.emulator([receiver("usb-1"), receiver("usb-2", state="normal")])
        for arguments in (["list"], ["list", "--json"], ["update", "--json"]):
            with self.subTest(arguments=arguments):
                finished = run_cli(emulator, *arguments)
                self.assertStatus(finished, EXIT_UPDATED)
                notes = [line for line in finished.err.splitlines() if "receiver emulator" in line]
                self.assertEqual(len(notes), 1, str(finished))
                self.assertIn(str(emulator.socket), notes[0])
                if "--json" in arguments:
                    lines = finished.json()
                    self.assertTrue(lines, str(finished))
                    self.assertEqual({line.get("emulator") for line in lines}, {True}, str(finished))

    def test_nothing_plugged_in_is_no_error(self):
        emulator = self.emulator([])
        for arguments in (["list"], ["list", "--json"]):
            with self.subTest(arguments=arguments):
                listed = run_cli(emulator, *arguments)
                self.assertStatus(listed, EXIT_UPDATED)
                self.assertEqual([line for line in listed.out.splitlines() if line.startswith("{")], [])
        self.assertIn("No receiver is plugged in", run_cli(emulator, "list").out)


class UpdateTest(CliTestCase):
    def assertUpdateEvents(self, finished, emulator, port, length, checksum):
        """The JSON lines of one receiver's successful update, in order."""
        path = emulator.boot_loader_path(port)
        lines = [line for line in finished.json() if line["event"] not in ("firmware",)]
        for line in lines:
            self.assertEqual((line.get("path"), line.get("port")), (path, port), line)
        kinds = [line["event"] for line in lines]
        self.assertEqual(kinds[:2], ["found", "connected"], str(finished))
        self.assertEqual(kinds[-2:], ["verified", "result"], str(finished))
        self.assertEqual(set(kinds[2:-2]), {"progress"}, str(finished))
        progress = [(line["written"], line["total"]) for line in lines[2:-2]]
        written = [done for done, _ in progress]
        self.assertEqual(written, sorted(written), "progress went back")
        self.assertEqual({total for _, total in progress}, {length})
        self.assertEqual(written[-1], length)
        self.assertEqual(lines[-2]["checksum"], f"0x{checksum:04x}")
        self.assertEqual((lines[-1]["ok"], lines[-1]["reason"]), (True, "updated"))
        return lines

    def test_updates_the_one_receiver_and_waits_for_its_return(self):
        emulator = self.emulator([receiver("usb-2", **{"boot-loader-version": 37, "device-id": "00a316ff"}),
                                  receiver("usb-3", state="normal")])
        updated = run_cli(emulator, "update", "--json")
        self.assertStatus(updated, EXIT_UPDATED)
        lines = self.assertUpdateEvents(updated, emulator, "usb-2", IMAGE_LENGTH, IMAGE_CHECKSUM)
        self.assertEqual((lines[1]["bootLoaderVersion"], lines[1]["deviceId"]), (37, "00a316ff"))
        self.assertEqual(updated.events("firmware")[0]["length"], IMAGE_LENGTH)
        self.assertTrue(emulator.verified_and_back("usb-2"), emulator.summary())
        self.assertEqual(emulator.requests("usb-3"), [])

    def test_writes_a_firmware_file_given(self):
        emulator = self.emulator([receiver("usb-1")])
        data = bytes((7 * i + 3) % 251 for i in range(1000))
        with tempfile.TemporaryDirectory() as folder:
            image = Path(folder) / "given.hex"
            checksum = write_image(image, 0x100, data)
            updated = run_cli(emulator, "update", "--json", "--firmware", str(image))
        self.assertStatus(updated, EXIT_UPDATED)
        firmware = updated.events("firmware")[0]
        self.assertEqual((firmware["file"], firmware["length"], firmware["start"]), ("given.hex", 1000, "0x100"))
        self.assertUpdateEvents(updated, emulator, "usb-1", len(data), checksum)
        emulator.finish()
        runs = emulator.named("runApplication", "usb-1")
        self.assertEqual([(run["length"], run["sum"], run["complete"]) for run in runs], [(1000, checksum, True)])

    def test_device_picks_one_receiver_among_several(self):
        ports = ["usb-1", "usb-2", "usb-3"]
        emulator = self.emulator([receiver(port) for port in ports])
        chosen = emulator.boot_loader_path("usb-2")
        updated = run_cli(emulator, "update", "--json", "--device", chosen)
        self.assertStatus(updated, EXIT_UPDATED)
        self.assertUpdateEvents(updated, emulator, "usb-2", IMAGE_LENGTH, IMAGE_CHECKSUM)
        self.assertTrue(emulator.verified_and_back("usb-2"), emulator.summary())
        self.assertEqual((emulator.requests("usb-1"), emulator.requests("usb-3")), ([], []))

    def test_device_ids_keep_another_product_unwritten(self):
        # Another product on the same chip, in its boot loader with the
        # receiver's USB IDs: refused once identified, before anything changes
        # it; the receiver beside it is updated. An old boot loader (34) would
        # be sent the flash size first.
        emulator = self.emulator([receiver("usb-1"),
                                  receiver("usb-2", **{"device-id": "00b21234", "boot-loader-version": 34})])
        finished = run_cli(emulator, "update", "--all", "--device-id", "0x00A31601,00a31602", "--json")
        self.assertStatus(finished, EXIT_USAGE)
        verdicts = {r["port"]: r for r in finished.events("result")}
        self.assertEqual({port: (v["ok"], v["reason"]) for port, v in verdicts.items()},
                         {"usb-1": (True, "updated"), "usb-2": (False, "wrong-device-id")}, str(finished))
        self.assertIn("not the receiver this firmware is for: device ID 00b21234, expected 00a31601, 00a31602",
                      verdicts["usb-2"]["message"])
        self.assertTrue(emulator.verified_and_back("usb-1"), emulator.summary())
        emulator.finish()
        self.assertOnlyReadOnly(emulator, "usb-2")
        self.assertIn("ReadConfig", emulator.requests("usb-2"))
        self.assertEqual(emulator.named("runApplication", "usb-2"), [])

    def test_plain_text_output_when_not_a_terminal(self):
        emulator = self.emulator([receiver("usb-1")])
        updated = run_cli(emulator, "update")
        self.assertStatus(updated, EXIT_UPDATED)
        self.assertNotIn("\x1b", updated.out)
        label = f"usb-1 ({emulator.boot_loader_path('usb-1')}): "
        # The lines a script reads for what was updated say that the
        # receivers are emulated, even with standard error thrown away.
        emulated = "[receiver emulator] "
        lines = updated.out.splitlines()
        self.assertTrue(lines[0].startswith(emulated + "Firmware: the built-in image: 18,708 bytes"), lines[0])
        self.assertEqual([line for line in lines if line.startswith(emulated)], [lines[0], lines[-1]], str(updated))
        lines = [line.removeprefix(emulated) for line in lines]
        receiver_lines = [line[len(label):] for line in lines if line.startswith(label)]
        self.assertEqual(receiver_lines[0], "found in boot-loader mode", str(updated))
        self.assertEqual(receiver_lines[1], "connected: boot loader version 38, device ID 00a31601, "
                                            "configuration 0xffffff7f 0xffffffff", str(updated))
        # A line at a tenth of the image passed, at most one a tenth (the
        # progress reaches the output at most every 50 ms), in order, the
        # whole image last.
        percents = [int(line.split("%")[0]) for line in receiver_lines if "% written" in line]
        self.assertEqual(percents, sorted(set(percents)), str(updated))
        self.assertTrue(set(percents) <= set(range(10, 101, 10)), str(updated))
        self.assertEqual(percents[-1], 100, str(updated))
        self.assertIn(f"({IMAGE_LENGTH:,} of {IMAGE_LENGTH:,} bytes)", receiver_lines[-3])
        self.assertTrue(receiver_lines[-2].startswith("verified (checksum 0xa34a)"), str(updated))
        self.assertTrue(receiver_lines[-1].startswith("updated"), str(updated))


class NothingWrittenTest(CliTestCase):
    """Every way an update ends before the first request: the receivers are
    not even opened."""

    def test_usage_errors(self):
        emulator = self.emulator([receiver("usb-1"), receiver("usb-2")])
        first = emulator.boot_loader_path("usb-1")
        cases = [
            ([], "a command is needed"),
            (["flash"], "unknown command 'flash'"),
            (["update", "--force"], "unknown option '--force'"),
            (["list", "--all"], "unknown option '--all'"),
            (["update", "--device", first, "--all"], "cannot go with --all"),
            (["update", "--watch", f"--device={first}"], "cannot go with --all or --watch"),
            (["update", "--firmware"], "--firmware needs a file"),
            (["update", "--device"], "--device needs a device path"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                refused = run_cli(emulator, *arguments)
                self.assertStatus(refused, EXIT_USAGE)
                self.assertIn(message, refused.err)
                self.assertEqual(refused.out, "")
        self.assertUntouched(emulator)

    def test_several_receivers_without_device_or_all_are_listed(self):
        emulator = self.emulator([receiver("usb-1"), receiver("usb-2"), receiver("usb-3", state="normal")])
        first, second = emulator.boot_loader_path("usb-1"), emulator.boot_loader_path("usb-2")
        text = run_cli(emulator, "update")
        self.assertStatus(text, EXIT_USAGE)
        self.assertIn("--device", text.err)
        self.assertIn(f"{first}  (usb-1)", text.err)
        self.assertIn(f"{second}  (usb-2)", text.err)
        self.assertNotIn("emu/receiver-3", text.err)  # in normal mode: no candidate
        as_json = run_cli(emulator, "update", "--json")
        self.assertStatus(as_json, EXIT_USAGE)
        errors = as_json.events("error")
        self.assertEqual(len(errors), 1, str(as_json))
        self.assertIn(first, errors[0]["message"])
        self.assertIn(second, errors[0]["message"])
        self.assertUntouched(emulator)

    def test_bad_firmware_files(self):
        emulator = self.emulator([receiver("usb-1")])
        data = bytes(range(256)) * 4
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            good_sum = write_image(folder / "good.hex", 0, data)
            good_text = (folder / "good.hex").read_text()
            # A data record's checksum damaged: the second line's last digit.
            damaged = good_text.splitlines()
            damaged[1] = damaged[1][:-1] + ("0" if damaged[1][-1] != "0" else "1")
            (folder / "damaged.hex").write_text("\n".join(damaged) + "\n")
            (folder / "empty.hex").write_text("")
            (folder / "text.hex").write_text("this is not Intel HEX\n")
            wrong_sum = (good_sum + 1) & 0xFFFF
            (folder / f"named_{wrong_sum:04X}.hex").write_text(good_text)
            # Ends past the flash the boot loader may write (0x11000).
            write_image(folder / "too-far.hex", 0x11000 - 16 * 8, data)
            (folder / "a-folder.hex").mkdir()
            # Input with no bound: a FIFO (no writer: opening it must not wait)
            # and a regular file of size 0 that streams without end.
            os.mkfifo(folder / "a-fifo.hex")
            cases = ["missing.hex", "damaged.hex", "empty.hex", "text.hex", f"named_{wrong_sum:04X}.hex",
                     "too-far.hex", "a-folder.hex", "a-fifo.hex", "/proc/self/pagemap"]
            for name in cases:
                with self.subTest(file=name):
                    refused = run_cli(emulator, "update", "--firmware", str(folder / name))
                    self.assertStatus(refused, EXIT_USAGE)
                    self.assertIn(name, refused.err)
                    self.assertIn("nothing was written", refused.err)
                    as_json = run_cli(emulator, "update", "--json", "--firmware", str(folder / name))
                    self.assertStatus(as_json, EXIT_USAGE)
                    self.assertEqual([e["reason"] for e in as_json.json()], ["bad-firmware"], str(as_json))
            # The same bytes under their own name pass: the cases above fail for their fault alone.
            (folder / f"named_{good_sum:04X}.hex").write_text(good_text)
            self.assertStatus(run_cli(emulator, "update", "--firmware", str(folder / f"named_{good_sum:04X}.hex"),
                                      "--device", "emu/none"), EXIT_NO_RECEIVER)
        self.assertUntouched(emulator)

    def test_no_receiver_in_boot_loader_mode(self):
        cases = [
            ([], ["update"], "hold the receiver's reset button"),
            ([], ["update", "--all"], "no receiver in boot-loader mode"),
            ([receiver("usb-1", state="normal")], ["update"], "the receivers present are in normal mode"),
            ([receiver("usb-1", state="normal")], ["update", "--device", "emu/receiver-1"], "is in normal mode"),
            ([receiver("usb-1")], ["update", "--device", "emu/receiver-9"], "no receiver in boot-loader mode at"),
        ]
        for receivers, arguments, message in cases:
            with self.subTest(receivers=receivers, arguments=arguments):
                with Emulator(receivers) as emulator:
                    refused = run_cli(emulator, *arguments)
                    self.assertStatus(refused, EXIT_NO_RECEIVER)
                    self.assertIn(message, refused.err)
                    as_json = run_cli(emulator, *arguments, "--json")
                    self.assertStatus(as_json, EXIT_NO_RECEIVER)
                    self.assertEqual([e["event"] for e in as_json.json()], ["firmware", "error"], str(as_json))
                    self.assertEqual(as_json.events("error")[0]["reason"], "no-receiver")
                    self.assertUntouched(emulator)


class NamesAsBytesTest(CliTestCase):
    """--json lines are strict JSON in UTF-8 whatever the bytes of a file name
    or device path: one that is not UTF-8 has U+FFFD for each bad byte and a
    "...Bytes" field with every byte percent-encoded."""

    def run_json(self, emulator, *arguments):
        """The lines of a --json run, each read by strict readers: UTF-8, then JSON."""
        ran = subprocess.run([Programs.cli, *arguments, "--json"], env=cli_environment(emulator),
                             stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
        self.assertEqual(ran.returncode, EXIT_NO_RECEIVER, ran.stderr)
        lines = [json.loads(line.decode("utf-8", "strict")) for line in ran.stdout.splitlines()]
        self.assertEqual([line["event"] for line in lines], ["firmware", "error"], lines)
        return lines

    def test_file_names_of_every_kind(self):
        emulator = self.emulator([])
        names = [
            b"plain.hex",
            b'say "hi" \\ back.hex',
            b"tab\there\x01\x1f.hex",
            "Gerät прошивка ブート 固件 펌웨어.hex".encode(),
            b"caf\xe9.hex",  # Latin-1
            b"cut\xe3\x83.hex",  # a UTF-8 sequence cut short
            b"100%\xff.hex",
        ]
        with tempfile.TemporaryDirectory() as folder:
            for name in names:
                with self.subTest(name=name):
                    path = os.path.join(os.fsencode(folder), name)
                    write_image(Path(os.fsdecode(path)), 0, bytes(range(32)))
                    firmware = self.run_json(emulator, "update", "--firmware", path)[0]
                    try:
                        self.assertEqual(firmware["file"], name.decode("utf-8"))
                        self.assertNotIn("fileBytes", firmware)
                    except UnicodeDecodeError:
                        self.assertEqual(firmware["file"], name.decode("utf-8", "replace"))
                        self.assertEqual(urllib.parse.unquote_to_bytes(firmware["fileBytes"]), name)

    def test_a_device_path_that_is_not_utf8(self):
        emulator = self.emulator([])
        error = self.run_json(emulator, "update", "--device", b"emu/receiver-\xff")[1]
        self.assertEqual(error["reason"], "no-receiver")
        self.assertIn("emu/receiver-\ufffd", error["message"])


class HelpTest(CliTestCase):
    def test_help_documents_the_events_and_every_exit_status(self):
        emulator = self.emulator([receiver("usb-1")])
        for arguments in (["--help"], ["update", "--help"]):
            shown = run_cli(emulator, *arguments)
            self.assertStatus(shown, EXIT_UPDATED)
            for word in ('"event":"found"', '"event":"connected"', '"event":"progress"', '"event":"verified"',
                         '"event":"result"', '"event":"tally"', "RECEIVER_UPDATER_EMULATOR"):
                self.assertIn(word, shown.out)
            for status in (0, 1, 2, 3, 4, 130):
                self.assertRegex(shown.out, rf"(?m)^  {status} +\w")
        version = run_cli(emulator, "--version")
        self.assertStatus(version, EXIT_UPDATED)
        self.assertRegex(version.out, r"^receiver-updater-cli \d+\.\d+")
        self.assertUntouched(emulator)


if __name__ == "__main__":
    main()
