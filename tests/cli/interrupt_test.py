#!/usr/bin/env python3
"""Ctrl-C (SIGINT): outside --watch it stops the run at the next packet, no
RunApplication, status 130; once programming is verified the start of the
application is let go to its end, and nothing false is said of it; in --watch
the first lets the run under way finish (its verdict decides the status) and
takes no new receiver, a second stops it."""

import time

from cli_harness import (EXIT_FAILED, EXIT_INTERRUPTED, EXIT_UPDATED, REQUESTS_PER_RUN, STAYS_IN_BOOT_LOADER,
                         CliTestCase, main, receiver)

# Each answer this late: a run of the built-in image takes about 2 s, long
# enough to be interrupted in the middle.
SLOW_ANSWER_MS = 5
# A re-enumeration far longer than the CLI needs to notice a stop.
SLOW_REENUMERATION_MS = 5000
# From the emulator's holding the write of RunApplication to Ctrl-C: time for
# the CLI to take the checksum's answer and start that write, which then
# waits out its 1 s bound.
RUN_APPLICATION_WRITE_REACHED_S = 0.4
# The stop request comes between the second and the last requests only when
# the run goes on this far at least after it.
FAULT_AFTER_INTERRUPT = 250


def is_progress(line):
    return line["event"] == "progress"


def is_verified(line):
    return line["event"] == "verified"


class InterruptTest(CliTestCase):
    def test_ctrl_c_mid_programming(self):
        emulator = self.emulator([receiver("usb-1", latency_ms=SLOW_ANSWER_MS)])
        running = self.start(emulator, "update", "--json")
        running.wait_for_line(is_progress, "the first progress line")
        running.interrupt()
        finished = running.finish()
        self.assertStatus(finished, EXIT_INTERRUPTED)
        result = finished.events("result", "usb-1")
        self.assertEqual([(r["ok"], r["reason"]) for r in result], [(False, "interrupted")], str(finished))
        self.assertIn(STAYS_IN_BOOT_LOADER, result[0]["message"])
        self.assertEqual(finished.events("verified"), [])
        self.assertEqual(emulator.named("runApplication"), [], emulator.summary())
        self.assertLess(len(emulator.requests("usb-1")), REQUESTS_PER_RUN - 10, "the run went on to its end")

    def test_ctrl_c_while_waiting_for_the_return(self):
        emulator = self.emulator([receiver("usb-1")], reenumeration_ms=SLOW_REENUMERATION_MS)
        running = self.start(emulator, "update", "--json")
        running.wait_for_line(is_verified, "the verified line")
        running.interrupt()
        finished = running.finish()
        self.assertStatus(finished, EXIT_INTERRUPTED)
        result = finished.events("result", "usb-1")
        self.assertEqual([(r["ok"], r["reason"]) for r in result], [(False, "interrupted")], str(finished))
        self.assertIn("verified and started", result[0]["message"])
        # It ended on the request, not on the receiver's return (or the 10 s bound).
        self.assertEqual(emulator.named("plugged", "usb-1"), [], emulator.summary())

    def test_ctrl_c_while_run_application_is_on_its_way(self):
        # The emulator stops reading before RunApplication: its write stays
        # pending for the write's whole bound (1 s), and Ctrl-C comes inside it.
        emulator = self.emulator([receiver("usb-1", faults=f"WritePending:{REQUESTS_PER_RUN}")])
        running = self.start(emulator, "update", "--json")
        emulator.wait_for(lambda: emulator.named("fault", "usb-1"), "the write of RunApplication to be held")
        time.sleep(RUN_APPLICATION_WRITE_REACHED_S)
        running.interrupt()
        finished = running.finish()
        self.assertStatus(finished, EXIT_INTERRUPTED)
        self.assertEqual(len(finished.events("verified", "usb-1")), 1, str(finished))
        result = finished.events("result", "usb-1")
        self.assertEqual([(r["ok"], r["reason"]) for r in result], [(False, "interrupted")], str(finished))
        # The report may have reached the receiver: neither "not started" nor "started".
        self.assertNotIn(STAYS_IN_BOOT_LOADER, result[0]["message"])
        self.assertNotIn("not started", result[0]["message"])
        self.assertIn("may have started", result[0]["message"])


class WatchInterruptTest(CliTestCase):
    def test_first_ctrl_c_lets_the_run_finish_and_takes_no_new_receiver(self):
        cases = [
            ([], EXIT_UPDATED, "updated"),
            ([f"WritePending:{FAULT_AFTER_INTERRUPT}"], EXIT_FAILED, "programming-failed"),
        ]
        for faults, status, reason in cases:
            with self.subTest(faults=faults):
                emulator = self.emulator([receiver("usb-1", faults=faults, latency_ms=SLOW_ANSWER_MS),
                                          receiver("usb-2", state="unplugged")])
                running = self.start(emulator, "update", "--watch", "--json")
                running.wait_for_line(is_progress, "the first progress line")
                running.interrupt()
                running.wait_for_err("Taking no more receivers")
                emulator.send("plug usb-2 bootloader")
                emulator.wait_for(lambda: emulator.named("plugged", "usb-2"), "usb-2 to be plugged in")
                finished = running.finish()
                self.assertStatus(finished, status)
                self.assertEqual([r["reason"] for r in finished.events("result")], [reason], str(finished))
                self.assertEqual(emulator.requests("usb-2"), [], "a receiver was taken after Ctrl-C")
                if status == EXIT_UPDATED:
                    self.assertTrue(emulator.verified_and_back("usb-1"), emulator.summary())
                else:
                    self.assertEqual(emulator.named("runApplication"), [])

    def test_second_ctrl_c_stops_the_run(self):
        emulator = self.emulator([receiver("usb-1", latency_ms=SLOW_ANSWER_MS)])
        running = self.start(emulator, "update", "--watch", "--json")
        running.wait_for_line(is_progress, "the first progress line")
        running.interrupt()
        # Two signals sent at once would arrive as one.
        running.wait_for_err("Taking no more receivers")
        running.interrupt()
        finished = running.finish()
        self.assertStatus(finished, EXIT_INTERRUPTED)
        result = finished.events("result", "usb-1")
        self.assertEqual([(r["ok"], r["reason"]) for r in result], [(False, "interrupted")], str(finished))
        self.assertIn(STAYS_IN_BOOT_LOADER, result[0]["message"])
        self.assertEqual(emulator.named("runApplication"), [], emulator.summary())


if __name__ == "__main__":
    main()
