#!/usr/bin/env python3
"""Receivers that cannot be had: one held by another process is "busy", one
this user may not open is "no access"; both give status 4, and never a
request from the second process in the middle of the first one's image.
With several receivers: 1 if any update failed, else 4 if any could not be
opened, else 0."""

import fcntl

from cli_harness import (EXIT_FAILED, EXIT_NO_ACCESS, EXIT_UPDATED, REQUESTS_PER_RUN, CliTestCase, main,
                         receiver, run_cli)

# The holder's run lasts about 2 s: long enough for the others to try.
SLOW_ANSWER_MS = 5
# Fails in about a second, without waiting out an answer time-out.
QUICK_FAILURE = "WritePending:50"


def is_progress(line):
    return line["event"] == "progress"


class BusyTest(CliTestCase):
    def test_a_receiver_being_updated_is_busy_for_another_process(self):
        emulator = self.emulator([receiver("usb-1", latency_ms=SLOW_ANSWER_MS)])
        path = emulator.boot_loader_path("usb-1")
        holder = self.start(emulator, "update", "--json")
        holder.wait_for_line(is_progress, "the holder's first progress line")

        listed = run_cli(emulator, "list", "--json")
        self.assertStatus(listed, EXIT_NO_ACCESS)
        self.assertEqual([(line["path"], line["access"]) for line in listed.events("receiver")], [(path, "busy")])
        self.assertIn("busy", run_cli(emulator, "list").out)
        for arguments in (["update"], ["update", "--device", path], ["update", "--all"]):
            with self.subTest(arguments=arguments):
                refused = run_cli(emulator, *arguments, "--json")
                self.assertStatus(refused, EXIT_NO_ACCESS)
                self.assertEqual([(r["path"], r["ok"], r["reason"]) for r in refused.events("result")],
                                 [(path, False, "busy")], str(refused))

        finished = holder.finish()
        self.assertStatus(finished, EXIT_UPDATED)
        emulator.finish()
        self.assertTrue(emulator.verified_and_back("usb-1"), emulator.summary())
        # Nothing of the others reached the receiver: exactly the holder's own run.
        self.assertEqual(len(emulator.requests("usb-1")), REQUESTS_PER_RUN, emulator.summary())

    def test_a_lock_held_by_any_process_is_respected(self):
        emulator = self.emulator([receiver("usb-1")])
        path = emulator.boot_loader_path("usb-1")
        # Where the emulator bus keeps a receiver's lock (receiver-emulator --help).
        lock_file = f"{emulator.socket}.lock.{path.replace('/', '_')}"
        with open(lock_file, "a") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            listed = run_cli(emulator, "list", "--json")
            self.assertStatus(listed, EXIT_NO_ACCESS)
            self.assertEqual([line["access"] for line in listed.events("receiver")], ["busy"])
            refused = run_cli(emulator, "update")
            self.assertStatus(refused, EXIT_NO_ACCESS)
            self.assertIn("another program", refused.out + refused.err)
            self.assertEqual(emulator.requests("usb-1"), [])
        self.assertStatus(run_cli(emulator, "update", "--json"), EXIT_UPDATED)

    def test_the_hold_ends_with_the_process(self):
        emulator = self.emulator([receiver("usb-1", latency_ms=SLOW_ANSWER_MS)])
        holder = self.start(emulator, "update", "--json")
        holder.wait_for_line(is_progress, "the holder's first progress line")
        holder.interrupt()
        self.assertStatus(holder.finish(), 130)
        listed = run_cli(emulator, "list", "--json")
        self.assertStatus(listed, EXIT_UPDATED)
        self.assertEqual([line["access"] for line in listed.events("receiver")], ["ok"])
        self.assertStatus(run_cli(emulator, "update", "--json"), EXIT_UPDATED)

    def test_all_with_a_busy_receiver(self):
        cases = [
            ([receiver("usb-2")], EXIT_NO_ACCESS),
            ([receiver("usb-2"), receiver("usb-3", faults=QUICK_FAILURE)], EXIT_FAILED),
        ]
        for others, status in cases:
            with self.subTest(others=[r["port"] for r in others], status=status):
                emulator = self.emulator([receiver("usb-1", latency_ms=SLOW_ANSWER_MS)] + others)
                holder = self.start(emulator, "update", "--json", "--device", emulator.boot_loader_path("usb-1"))
                holder.wait_for_line(is_progress, "the holder's first progress line")
                finished = run_cli(emulator, "update", "--all", "--json")
                self.assertStatus(finished, status)
                verdicts = {r["port"]: r["reason"] for r in finished.events("result")}
                self.assertEqual(verdicts["usb-1"], "busy")
                self.assertEqual(verdicts["usb-2"], "updated")
                self.assertTrue(emulator.verified_and_back("usb-2"), emulator.summary())
                self.assertStatus(holder.finish(), EXIT_UPDATED)


class NoAccessTest(CliTestCase):
    def assertNamesNodeAndRule(self, message, path):
        self.assertIn(path, message)
        self.assertIn("udevadm", message)

    def test_list_shows_no_access(self):
        emulator = self.emulator([receiver("usb-1", access="denied"),
                                  receiver("usb-2", state="normal", access="denied"),
                                  receiver("usb-3")])
        denied = emulator.boot_loader_path("usb-1")
        listed = run_cli(emulator, "list", "--json")
        self.assertStatus(listed, EXIT_NO_ACCESS)
        # A receiver in normal mode is never opened: what its node allows does not matter.
        self.assertEqual([(line["port"], line["access"]) for line in listed.events("receiver")],
                         [("usb-1", "no-access"), ("usb-2", "ok"), ("usb-3", "ok")], str(listed))
        text = run_cli(emulator, "list")
        self.assertStatus(text, EXIT_NO_ACCESS)
        self.assertIn("no access", text.out.splitlines()[0])
        self.assertNamesNodeAndRule(text.out + text.err, denied)
        self.assertEqual(emulator.requests("usb-1"), [])

    def test_update_of_a_receiver_that_cannot_be_opened(self):
        emulator = self.emulator([receiver("usb-1", access="denied")])
        path = emulator.boot_loader_path("usb-1")
        text = run_cli(emulator, "update")
        self.assertStatus(text, EXIT_NO_ACCESS)
        self.assertNamesNodeAndRule(text.out + text.err, path)
        as_json = run_cli(emulator, "update", "--json")
        self.assertStatus(as_json, EXIT_NO_ACCESS)
        results = as_json.events("result")
        self.assertEqual([(r["path"], r["ok"], r["reason"]) for r in results], [(path, False, "no-access")])
        self.assertNamesNodeAndRule(results[0]["message"], path)
        self.assertEqual(emulator.requests("usb-1"), [])

    def test_all_with_a_receiver_that_cannot_be_opened(self):
        cases = [
            ([receiver("usb-2")], EXIT_NO_ACCESS),
            ([receiver("usb-2"), receiver("usb-3", faults=QUICK_FAILURE)], EXIT_FAILED),
        ]
        for others, status in cases:
            with self.subTest(others=[r["port"] for r in others], status=status):
                emulator = self.emulator([receiver("usb-1", access="denied")] + others)
                finished = run_cli(emulator, "update", "--all", "--json")
                self.assertStatus(finished, status)
                verdicts = {r["port"]: r["reason"] for r in finished.events("result")}
                self.assertEqual((verdicts["usb-1"], verdicts["usb-2"]), ("no-access", "updated"), str(finished))
                self.assertTrue(emulator.verified_and_back("usb-2"), emulator.summary())


if __name__ == "__main__":
    main()
