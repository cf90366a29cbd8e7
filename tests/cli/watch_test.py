#!/usr/bin/env python3
"""--watch: the receivers in boot-loader mode present at the start, then each
that arrives, one after another, are updated with a running tally; a receiver
that arrives in normal mode is left alone, and one plugged in again in
boot-loader mode after its update is updated again. Ctrl-C with no run under
way ends it with the verdicts' status."""

from cli_harness import EXIT_UPDATED, CliTestCase, main, receiver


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
        self.assertEqual(results[2]["path"], emulator.boot_loader_path("usb-1"))
        self.assertEqual(len(emulator.named("runApplication", "usb-1")), 2)
        self.assertEqual(len(emulator.named("runApplication", "usb-2")), 1)
        self.assertEqual(emulator.requests("usb-3") + emulator.requests("usb-4"), [])


if __name__ == "__main__":
    main()
