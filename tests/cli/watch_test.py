#!/usr/bin/env python3
"""--watch: the receivers in boot-loader mode present at the start, then each
that arrives, one after another, are updated with a running tally; a receiver
that arrives in normal mode is left alone, and one plugged in again in
boot-loader mode after its update is updated again. A receiver whose
application falls back into the boot loader is reported once and not taken
again until it has been unplugged. Ctrl-C with no run under way ends it with
the verdicts' status, or with 3 when nothing was updated. Without device
notices, receivers are looked for on a timer."""

from cli_harness import EXIT_FAILED, EXIT_NO_RECEIVER, EXIT_UPDATED, CliTestCase, main, receiver


class WatchTest(CliTestCase):
    def test_receivers_arriving_one_after_another(self):
        emulator = self.emulator([receiver("usb-1"),
                                  receiver("usb-2", state="unplugged"),
                                  receiver("usb-3", state="unplugged"),
                                  receiver("usb-4", state="normal")])
        running = self.start(emulator, "update", "--watch", "--json")

        def await_update(port, count):
            """The next result line, which must be an update of `port`, then its tally."""
            result = running.wait_for_line(lambda line: line["event"] == "result", f"update {count}")
            self.assertEqual((result["port"], result["ok"]), (port, True), result)
            running.wait_for_line(lambda line: line["event"] == "tally", f"the tally after update {count}")

        await_update("usb-1", 1)  # present at the start
        running.wait_for_err("Waiting for receivers")
        emulator.send("plug usb-2 bootloader")
        await_update("usb-2", 2)
        emulator.send("plug usb-3 normal")  # no update in normal mode
        emulator.send("plug usb-1 bootloader")  # the first again, under a new path
        await_update("usb-1", 3)
        running.interrupt()
        finished = running.finish()
        self.assertStatus(finished, EXIT_UPDATED)

        self.assertEqual([(t["updated"], t["failed"]) for t in finished.events("tally")], [(1, 0), (2, 0), (3, 0)])
        results = finished.events("result")
        self.assertEqual([(r["port"], r["reason"]) for r in results],
                         [("usb-1", "updated"), ("usb-2", "updated"), ("usb-1", "updated")], str(finished))
        self.assertNotEqual(results[0]["path"], results[2]["path"])
        emulator.finish()
        self.assertEqual(results[2]["path"], emulator.boot_loader_path("usb-1"))
        self.assertEqual(len(emulator.named("runApplication", "usb-1")), 2)
        self.assertEqual(len(emulator.named("runApplication", "usb-2")), 1)
        self.assertEqual(emulator.requests("usb-3") + emulator.requests("usb-4"), [])

    def test_a_receiver_back_in_boot_loader_mode_is_reported_once_and_taken_again_after_an_unplug(self):
        emulator = self.emulator([receiver("usb-1", application="falls-back"),
                                  receiver("usb-2", state="unplugged"),
                                  receiver("usb-3", state="unplugged")])
        running = self.start(emulator, "update", "--watch", "--json")

        def next_result(what):
            result = running.wait_for_line(lambda line: line["event"] == "result", what)
            running.wait_for_line(lambda line: line["event"] == "tally", f"the tally after {what}")
            return result

        first = next_result("the first verdict")
        self.assertEqual((first["port"], first["ok"], first["reason"]), ("usb-1", False, "back-in-bootloader"), first)
        self.assertIn("came back in boot-loader mode: the application did not start", first["message"])
        self.assertIn("unplugged", first["message"])
        # Another receiver arriving makes the CLI look at every port again:
        # usb-1, still in boot-loader mode there, is passed over.
        emulator.send("plug usb-2 bootloader")
        second = next_result("usb-2's verdict")
        self.assertEqual((second["port"], second["reason"]), ("usb-2", "updated"), second)
        self.assertEqual(len(emulator.named("runApplication", "usb-1")), 1, emulator.summary())

        # Unplugged (seen so before the next arrival), then plugged in again: taken again.
        emulator.send("unplug usb-1")
        emulator.send("plug usb-3 bootloader")
        third = next_result("usb-3's verdict")
        self.assertEqual((third["port"], third["reason"]), ("usb-3", "updated"), third)
        emulator.send("plug usb-1 bootloader")
        fourth = next_result("usb-1's second verdict")
        self.assertEqual((fourth["port"], fourth["reason"]), ("usb-1", "back-in-bootloader"), fourth)
        running.interrupt()
        finished = running.finish()
        self.assertStatus(finished, EXIT_FAILED)
        self.assertEqual([(t["updated"], t["failed"]) for t in finished.events("tally")],
                         [(0, 1), (1, 1), (2, 1), (2, 2)])
        self.assertEqual(len(finished.events("found", "usb-1")), 2, str(finished))
        emulator.finish()
        self.assertEqual(len(emulator.named("runApplication", "usb-1")), 2, emulator.summary())


    def test_a_watch_that_updated_nothing_ends_with_no_receiver(self):
        emulator = self.emulator([receiver("usb-1", state="unplugged")])
        running = self.start(emulator, "update", "--watch", "--json")
        running.wait_for_err("Waiting for receivers")
        running.interrupt()
        finished = running.finish()
        self.assertStatus(finished, EXIT_NO_RECEIVER)
        self.assertEqual(finished.events("result"), [])

    def test_without_device_notices_receivers_are_looked_for_on_a_timer(self):
        emulator = self.emulator([receiver("usb-1", state="unplugged")], options=["--refuse-watch"])
        running = self.start(emulator, "update", "--watch", "--json")
        running.wait_for_err("looking for receivers every second")
        emulator.send("plug usb-1 bootloader")
        result = running.wait_for_line(lambda line: line["event"] == "result", "the update of usb-1")
        self.assertEqual((result["port"], result["ok"]), ("usb-1", True), result)
        running.interrupt()
        finished = running.finish()
        self.assertStatus(finished, EXIT_UPDATED)
        self.assertEqual(finished.err.count("looking for receivers every second"), 1, finished.err)


if __name__ == "__main__":
    main()
