#!/usr/bin/env python3
"""The record of every update: two lines a run in the history file, joined by
the run's ID; a run killed in between shows as no verdict recorded; a line cut
short is skipped and counted; a history that cannot be written, or whose lock
another process holds, is told once and the update goes on; two processes at once; `history` as text, --json and
--csv, with --since and --port."""

import csv
import fcntl
import io
import json
import os
import re
import shutil
import signal
import stat
import subprocess
import tempfile
from pathlib import Path

from terminal_test import run_on_terminal
from cli_harness import (EXIT_FAILED, EXIT_UPDATED, EXIT_USAGE, WAIT_LIMIT_S, CliTestCase, Emulator, Finished,
                         Programs, RunningCli, cli_environment, main, receiver)

# Each answer this late: a run takes about 2 s, long enough to be killed in
# the middle, or to overlap another.
SLOW_ANSWER_MS = 5
RECEIVERS = 8
FAILING_PORT = "usb-5"
# A run recorded long before the others, for --since to leave out.
OLD_RUN = [
    {"event": "started", "time": "2020-05-01T08:00:00.000Z", "program": "receiver-updater-cli", "version": "0.9",
     "run": "0ld", "path": "/dev/hidraw9", "port": "usb-5", "deviceId": "00a31601", "image": "old.hex",
     "checksum": "0x1234", "emulator": False},
    {"event": "result", "time": "2020-05-01T08:00:03.000Z", "program": "receiver-updater-cli", "version": "0.9",
     "run": "0ld", "path": "/dev/hidraw9", "port": "usb-5", "deviceId": "00a31601", "image": "old.hex",
     "checksum": "0x1234", "reason": "updated", "durationMs": 3000, "emulator": False},
]


def run(emulator, *arguments, environment=None):
    """The CLI run to its end with `environment` added to the tests' own."""
    env = cli_environment(emulator)
    env.update(environment or {})
    completed = subprocess.run([Programs.cli, *arguments], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                               text=True, timeout=WAIT_LIMIT_S)
    return Finished(arguments, completed.returncode, completed.stdout, completed.stderr)


def records(path):
    return [json.loads(line) for line in Path(path).read_text().splitlines()]


def table_rows(finished):
    """The text table's rows after its heading, each as its cells (apart by two spaces or more)."""
    lines = finished.out.splitlines()
    return [re.split(r"\s{2,}", line.strip()) for line in lines[1:]]


class ScratchFolder(CliTestCase):
    def folder(self):
        folder = Path(tempfile.mkdtemp(prefix="history-test-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        return folder


class EveryRunOfAnUpdateAllTest(CliTestCase):
    """One update --all over 8 receivers, one failing, recorded in the default
    place; then the history in each form."""

    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="history-all-"))
        cls.state = {"XDG_STATE_HOME": str(cls.work / "state")}
        cls.file = cls.work / "state" / "receiver-updater" / "history.jsonl"
        declared = [receiver(f"usb-{n}", **({"application": "falls-back"} if f"usb-{n}" == FAILING_PORT else {}))
                    for n in range(1, RECEIVERS + 1)]
        cls.emulator_process = Emulator(declared, work=cls.work)
        cls.update = run(cls.emulator_process, "update", "--all", environment=cls.state)
        cls.written = records(cls.file) if cls.file.exists() else []
        with cls.file.open("a") as history:
            history.writelines(json.dumps(line) + "\n" for line in OLD_RUN)

    @classmethod
    def tearDownClass(cls):
        cls.emulator_process.close()
        shutil.rmtree(cls.work, ignore_errors=True)

    def history(self, *arguments):
        return run(self.emulator_process, "history", *arguments, environment=self.state)

    def test_each_run_has_its_started_and_result_lines(self):
        self.assertStatus(self.update, EXIT_FAILED)
        self.assertEqual(len(self.written), 2 * RECEIVERS, str(self.update))
        self.assertEqual(stat.S_IMODE(self.file.stat().st_mode), 0o600)
        runs = {}
        for line in self.written:
            runs.setdefault(line["run"], []).append(line)
        self.assertEqual(len(runs), RECEIVERS)
        reasons = {}
        for lines in runs.values():
            self.assertEqual([line["event"] for line in lines], ["started", "result"])
            started, result = lines
            self.assertEqual(started["port"], result["port"])
            self.assertEqual((started["length"], started["checksum"], started["image"]), (18708, "0xa34a", "built-in"))
            self.assertRegex(started["sha256"], "^[0-9a-f]{64}$")
            self.assertEqual((result["program"], result["emulator"]), ("receiver-updater-cli", True))
            self.assertGreater(result["packetsSent"], 334)
            reasons[result["port"]] = result["reason"]
        self.assertEqual(reasons, {f"usb-{n}": "back-in-bootloader" if f"usb-{n}" == FAILING_PORT else "updated"
                                   for n in range(1, RECEIVERS + 1)})

    def test_text_newest_first_with_the_filters(self):
        shown = self.history()
        self.assertStatus(shown, EXIT_UPDATED)
        self.assertEqual(shown.out.split()[:2], ["Time", "Port"])
        rows = table_rows(shown)
        self.assertEqual(len(rows), RECEIVERS + 1, shown.out)
        # The old run last; every row: time, port, device ID, image, checksum, verdict, duration. The
        # emulator's receivers are marked as such.
        self.assertEqual(rows[-1][1:], ["usb-5", "00a31601", "old.hex", "0x1234", "updated", "3.0 s"])
        self.assertIn(["usb-5 (emulator)", "00a31601", "built-in image", "0xa34a", "back in boot-loader mode"],
                      [row[1:6] for row in rows])

        on_port = table_rows(self.history("--port", FAILING_PORT))
        self.assertEqual([row[5] for row in on_port], ["back in boot-loader mode", "updated"])
        recent = table_rows(self.history("--port", FAILING_PORT, "--since", "2021-01-01"))
        self.assertEqual([row[5] for row in recent], ["back in boot-loader mode"])
        none = self.history("--port", "usb-99")
        self.assertEqual((none.status, none.out.strip()), (EXIT_UPDATED, "No recorded update matches."))

    def test_json_gives_the_records_as_written(self):
        shown = self.history("--json", "--since", "2021-01-01Z")
        self.assertStatus(shown, EXIT_UPDATED)
        self.assertEqual(sorted(shown.out.splitlines()), sorted(json.dumps(line, separators=(",", ":"))
                                                                 for line in self.written))
        # Each run's lines together, as written.
        events = [json.loads(line)["event"] for line in shown.out.splitlines()]
        self.assertEqual(events, ["started", "result"] * RECEIVERS)

    def test_csv_for_a_spreadsheet(self):
        shown = self.history("--csv", "--port", FAILING_PORT)
        self.assertStatus(shown, EXIT_UPDATED)
        rows = list(csv.DictReader(io.StringIO(shown.out, newline="")))
        self.assertEqual([(row["port"], row["reason"], row["image"]) for row in rows],
                         [(FAILING_PORT, "back-in-bootloader", "built-in"), (FAILING_PORT, "updated", "old.hex")])
        self.assertEqual(rows[0]["config"], "0xffffff7f 0xffffffff")
        self.assertEqual((rows[0]["emulator"], rows[1]["emulator"]), ("true", "false"))


class HistoryTest(ScratchFolder):
    def test_a_run_killed_mid_image_has_no_verdict_and_the_next_is_recorded(self):
        file = self.folder() / "history.jsonl"
        emulator = self.emulator([receiver("usb-1", latency_ms=SLOW_ANSWER_MS)])
        running = self.start(emulator, "update", "--json", "--history", str(file))
        running.wait_for_line(lambda line: line["event"] == "progress" and line["written"] > 2000, "progress")
        running.process.send_signal(signal.SIGKILL)
        running.finish()
        self.assertEqual([line["event"] for line in records(file)], ["started"])

        self.assertStatus(run(emulator, "update", "--history", str(file)), EXIT_UPDATED)
        rows = table_rows(run(emulator, "history", "--history", str(file)))
        self.assertEqual(rows[1][5:], ["no verdict recorded", "-"])
        self.assertEqual(rows[0][5], "updated")
        self.assertEqual(len(records(file)), 3)

    def test_a_truncated_last_line_is_skipped_and_counted(self):
        file = self.folder() / "history.jsonl"
        file.write_text("".join(json.dumps(line) + "\n" for line in OLD_RUN) + '{"event":"result","time":"2027-0')
        emulator = self.emulator([receiver("usb-1")])
        before = run(emulator, "history", "--history", str(file))
        self.assertEqual(len(table_rows(before)), 1, str(before))
        self.assertIn("1 line(s) of the history skipped", before.err)

        self.assertStatus(run(emulator, "update", "--history", str(file)), EXIT_UPDATED)
        after = run(emulator, "history", "--history", str(file))
        self.assertEqual([row[5] for row in table_rows(after)], ["updated", "updated"], str(after))
        self.assertIn("1 line(s) of the history skipped", after.err)

    def test_a_history_that_cannot_be_written_is_told_once_and_the_update_succeeds(self):
        not_a_folder = self.folder() / "a-file"
        not_a_folder.write_text("")
        emulator = self.emulator([receiver("usb-1"), receiver("usb-2")])
        finished = run(emulator, "update", "--all", environment={"XDG_STATE_HOME": str(not_a_folder)})
        self.assertStatus(finished, EXIT_UPDATED)
        self.assertEqual(finished.out.count("the history of updates cannot be written"), 1, str(finished))
        self.assertIn(f"open {not_a_folder}/receiver-updater: Not a directory", finished.out)
        self.assertTrue(emulator.verified_and_back("usb-1") and emulator.verified_and_back("usb-2"))

    def test_a_lock_another_process_holds_costs_the_update_nothing(self):
        """The lock is waited for a bounded time, then the run goes on and says so once."""
        file = self.folder() / "history.jsonl"
        file.write_text("".join(json.dumps(line) + "\n" for line in OLD_RUN))
        before = file.read_bytes()
        emulator = self.emulator([receiver("usb-1")])
        with open(file, "rb") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            finished = run(emulator, "update", "--history", str(file))
        self.assertStatus(finished, EXIT_UPDATED)
        self.assertIn("usb-1 (emu/receiver-1): updated; back in normal mode", finished.out)
        notes = [line for line in finished.out.splitlines() if "the history of updates cannot be written" in line]
        self.assertEqual(len(notes), 1, str(finished))
        self.assertIn(f"lock {file}: another program has held it", notes[0])
        self.assertEqual(file.read_bytes(), before)
        self.assertTrue(emulator.verified_and_back("usb-1"))

    def test_no_history_records_nothing(self):
        state = self.folder()
        emulator = self.emulator([receiver("usb-1")])
        self.assertStatus(run(emulator, "update", "--no-history", environment={"XDG_STATE_HOME": str(state)}),
                          EXIT_UPDATED)
        self.assertEqual(list(state.iterdir()), [])

    def test_two_processes_at_once(self):
        file = self.folder() / "history.jsonl"
        emulator = self.emulator([receiver("usb-1", latency_ms=SLOW_ANSWER_MS),
                                  receiver("usb-2", latency_ms=SLOW_ANSWER_MS)])
        paths = [emulator.boot_loader_path(port) for port in ("usb-1", "usb-2")]
        running = [self.start(emulator, "update", "--device", path, "--history", str(file)) for path in paths]
        for one in running:
            self.assertStatus(one.finish(), EXIT_UPDATED)
        lines = records(file)
        self.assertEqual(sorted((line["port"], line["event"]) for line in lines),
                         [("usb-1", "result"), ("usb-1", "started"), ("usb-2", "result"), ("usb-2", "started")])
        self.assertEqual(len({line["run"] for line in lines}), 2)

    def test_csv_cells_a_spreadsheet_takes_as_they_are(self):
        file = self.folder() / "history.jsonl"
        tricky = dict(OLD_RUN[1], image='=HYPERLINK("x"),a.hex', path="/dev/hid\nraw0")
        file.write_text(json.dumps(tricky) + "\n")
        shown = run(self.emulator([]), "history", "--csv", "--history", str(file))
        rows = list(csv.DictReader(io.StringIO(shown.out, newline="")))
        self.assertEqual([(row["image"], row["path"]) for row in rows], [("'" + tricky["image"], tricky["path"])])

        # To a file every cell is quoted, whatever it holds.
        file.write_text("".join(json.dumps(line) + "\n" for line in OLD_RUN))
        shown = run(self.emulator([]), "history", "--csv", "--history", str(file))
        for line in shown.out.split("\r\n")[:-1]:
            self.assertRegex(line, r'^"[^"]*"(,"[^"]*")*$')

    def test_the_table_speaks_the_users_language_and_the_records_keep_their_identifiers(self):
        """Every verdict and the built-in image in the table in words of the
        language; --csv keeps the records' identifiers."""
        reasons = ["updated", "programming-failed", "connect-failed", "unplugged", "not-back", "not-matched",
                   "back-in-bootloader", "no-access", "busy", "no-receiver", "stand-in-refused", "wrong-device-id",
                   "bad-firmware", "interrupted", "cannot-start"]
        file = self.folder() / "history.jsonl"
        lines = []
        for n, reason in enumerate(reasons):
            lines.append(dict(OLD_RUN[1], run=f"r{n}", image="built-in", reason=reason,
                              time=f"2027-01-01T10:{n:02d}:00.000Z"))
        lines.append(dict(OLD_RUN[0], run="killed", image="built-in", time="2027-01-01T11:00:00.000Z"))
        file.write_text("".join(json.dumps(line) + "\n" for line in lines))
        emulator = self.emulator([])
        english = table_rows(run(emulator, "history", "--history", str(file)))
        self.assertEqual(len(english), len(reasons) + 1)
        for language in ("de", "ja"):
            with self.subTest(language=language):
                shown = table_rows(run(emulator, "history", "--history", str(file),
                                       environment={"LANGUAGE": language}))
                self.assertEqual(len(shown), len(english))
                for ours, theirs in zip(shown, english):
                    # Port, device ID and checksum are identifiers; image and verdict are words.
                    self.assertEqual((ours[1], ours[2], ours[4]), (theirs[1], theirs[2], theirs[4]))
                    self.assertNotEqual(ours[3], theirs[3])
                    self.assertNotEqual(ours[5], theirs[5])
                    self.assertNotIn(ours[5], reasons)
        rows = list(csv.DictReader(io.StringIO(run(emulator, "history", "--csv", "--history", str(file),
                                                    environment={"LANGUAGE": "de"}).out, newline="")))
        self.assertEqual(sorted(row["reason"] for row in rows if row["reason"]), sorted(reasons))
        self.assertEqual({row["image"] for row in rows}, {"built-in"})

    def test_every_field_is_shown_never_obeyed_on_a_terminal(self):
        """A history others may have written: a control in any field reaches a
        terminal as its code, in the table and in --csv."""
        controls = "\x1b]0;owned\x07\t\n\x9b2J\r"
        hostile = {key: f"{key}{controls}" for key in OLD_RUN[1]}
        hostile["config"] = [f"0x1{controls}", f"0x2{controls}"]
        file = self.folder() / "history.jsonl"
        file.write_text(json.dumps(dict(hostile, event="started")) + "\n" + json.dumps(dict(hostile, event="result")) + "\n")
        emulator = self.emulator([])
        for arguments in ([], ["--csv"]):
            with self.subTest(arguments=arguments):
                status, written = run_on_terminal(emulator, "history", "--history", str(file), *arguments)
                self.assertEqual(status, EXIT_UPDATED, written)
                self.assertIn("\\x1b]0;owned\\x07", written)
                obeyed = [c for c in written if (ord(c) < 0x20 and c not in "\r\n") or 0x7F <= ord(c) <= 0x9F]
                self.assertEqual(obeyed, [], written)
                # One row for the run, after the heading: no field broke a line.
                self.assertEqual(len(written.rstrip("\r\n").split("\r\n")), 2, written)

    def test_usage_errors(self):
        emulator = self.emulator([])
        for arguments in (["history", "--json", "--csv"], ["history", "--since", "last week"],
                          ["history", "--no-history"], ["update", "--history", "x", "--no-history"],
                          ["list", "--history", "x"]):
            with self.subTest(arguments=arguments):
                self.assertStatus(run(emulator, *arguments), EXIT_USAGE)


if __name__ == "__main__":
    main()
