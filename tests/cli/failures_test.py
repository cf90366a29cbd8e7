#!/usr/bin/env python3
"""Updates that fail mid-image: no RunApplication for the receiver that
failed, the message says it stays in boot-loader mode, status 1; with --all,
the others are verified and back, each verdict under its own receiver."""

from cli_harness import (EXIT_FAILED, EXIT_UPDATED, STAYS_IN_BOOT_LOADER, CliTestCase, main, receiver, run_cli)

# Mid-image: well past the connect (7 requests), well before the end (342).
MID_IMAGE_REQUEST = 100
# Each answer this late: a run of the built-in image takes about 2 s, long
# enough to pull the receiver in the middle.
SLOW_ANSWER_MS = 5


class OneReceiverFailureTest(CliTestCase):
    def test_no_answer_mid_image(self):
        emulator = self.emulator([receiver("usb-1", faults=f"NoAnswer:{MID_IMAGE_REQUEST}")])
        failed = run_cli(emulator, "update", "--json")
        self.assertStatus(failed, EXIT_FAILED)
        results = failed.events("result")
        self.assertEqual([(r["port"], r["ok"], r["reason"]) for r in results],
                         [("usb-1", False, "programming-failed")], str(failed))
        self.assertIn(STAYS_IN_BOOT_LOADER, results[0]["message"])
        # Where it stopped: the bytes the boot loader had taken, of the image's.
        self.assertRegex(results[0]["message"], r"^programming failed after [1-9][\d,]* of 18,?708 bytes ")
        self.assertEqual(failed.events("verified"), [])
        # While its answer was awaited it said so once, with the time left until the time-out.
        waiting = failed.events("waiting", "usb-1")
        self.assertEqual(len(waiting), 1, str(failed))
        self.assertGreaterEqual(waiting[0]["waitedMs"], 2000)
        self.assertEqual(waiting[0]["waitedMs"] + waiting[0]["timeoutInMs"], 20000)
        # Not one request after the one that went unanswered: the run gave up, it did not go on blind.
        emulator.finish()
        self.assertEqual(len(emulator.requests("usb-1")), MID_IMAGE_REQUEST, emulator.summary())
        self.assertEqual(emulator.named("runApplication"), [])

    def test_a_receiver_pulled_mid_image_is_told_as_unplugged_not_as_silent(self):
        emulator = self.emulator([receiver("usb-1", latency_ms=SLOW_ANSWER_MS)])
        running = self.start(emulator, "update", "--json")
        running.wait_for_line(lambda line: line["event"] == "progress", "the first progress line")
        emulator.send("unplug usb-1")
        failed = running.finish()
        self.assertStatus(failed, EXIT_FAILED)
        results = failed.events("result")
        self.assertEqual([(r["port"], r["ok"], r["reason"]) for r in results],
                         [("usb-1", False, "unplugged")], str(failed))
        self.assertIn("unplugged", results[0]["message"])
        # Told by the closed channel, not by an answer awaited until its time-out.
        self.assertEqual(failed.events("waiting"), [], str(failed))
        self.assertEqual(emulator.named("runApplication"), [])


class AllWithOneFailingTest(CliTestCase):
    def test_one_failure_among_several(self):
        # Different latencies, so that the receivers' requests interleave unevenly.
        emulator = self.emulator([receiver("usb-1", latency_ms=1),
                                  receiver("usb-2", faults=f"NoAnswer:{MID_IMAGE_REQUEST}"),
                                  receiver("usb-3", latency_ms=2),
                                  receiver("usb-4", state="normal")])
        paths = {port: emulator.boot_loader_path(port) for port in ("usb-1", "usb-2", "usb-3")}
        finished = run_cli(emulator, "update", "--all", "--json")
        self.assertStatus(finished, EXIT_FAILED)
        verdicts = {r["port"]: r for r in finished.events("result")}
        self.assertEqual(len(finished.events("result")), 3, str(finished))
        self.assertEqual(sorted(verdicts), ["usb-1", "usb-2", "usb-3"])
        for port, verdict in verdicts.items():
            self.assertEqual(verdict["path"], paths[port], verdict)
        # Every line of the run carries the path and port of one receiver, never a mix.
        for line in finished.json():
            if "port" in line:
                self.assertEqual(line["path"], paths[line["port"]], line)

        self.assertEqual((verdicts["usb-2"]["ok"], verdicts["usb-2"]["reason"]), (False, "programming-failed"))
        emulator.finish()
        self.assertIn(STAYS_IN_BOOT_LOADER, verdicts["usb-2"]["message"])
        self.assertEqual(emulator.named("runApplication", "usb-2"), [])
        self.assertEqual(finished.events("verified", "usb-2"), [])
        for port in ("usb-1", "usb-3"):
            self.assertEqual((verdicts[port]["ok"], verdicts[port]["reason"]), (True, "updated"), str(finished))
            self.assertTrue(emulator.verified_and_back(port), emulator.summary())
        self.assertEqual(emulator.requests("usb-4"), [])


class AllAtMostSoManyAtOnceTest(CliTestCase):
    # As --help says (kMostUpdatesAtOnce): more receivers than that are
    # updated in turns, never all at once.
    MOST_AT_ONCE = 16

    def test_the_receivers_past_the_bound_wait_their_turn(self):
        ports = [f"usb-{n}" for n in range(1, self.MOST_AT_ONCE + 5)]
        emulator = self.emulator([receiver(port, latency_ms=1) for port in ports])
        finished = run_cli(emulator, "update", "--all", "--json")
        self.assertStatus(finished, EXIT_UPDATED)
        self.assertEqual(sorted(r["port"] for r in finished.events("result") if r["ok"]), sorted(ports), str(finished))
        emulator.finish()
        # Each run from its first request to its RunApplication, in the
        # order the emulator saw them all.
        first, last = {}, {}
        for index, event in enumerate(emulator.events()):
            if event.get("event") in ("request", "runApplication"):
                first.setdefault(event["port"], index)
                last[event["port"]] = index
        at_once = max(sum(1 for port in ports if first[port] <= index <= last[port]) for index in first.values())
        self.assertLessEqual(at_once, self.MOST_AT_ONCE)
        self.assertGreater(at_once, 1, "the runs went one at a time")


if __name__ == "__main__":
    main()
