#!/usr/bin/env python3
"""Closing the real window from outside: receiver-updater under Xvfb against
receiver-emulator. First, with answers slowed so that programming takes some
seconds, "Update" is pressed from the keyboard and the window is sent the
window manager's close request (WM_DELETE_WINDOW, as the close box or
Alt+F4 send it) in the middle of programming: the window must stay until
programming has ended with exactly one RunApplication over a complete
image, then close, and the program end with status 0. Then, on a fresh
start, Escape on the ready screen closes the window at once without a
single request to the receiver."""

import subprocess
import sys

from x11_session import (EMULATED_CAPTION_PATTERN, Failure, main_of, start_emulator, start_xvfb, wait_for,
                         wait_for_clean_exit)

CAPTION = EMULATED_CAPTION_PATTERN
# Each answer this much later: the built-in image's 341 requests take about 7 s.
ANSWER_LATENCY_MS = 20
# The close request goes out once this many data packets were answered.
PACKETS_BEFORE_CLOSE = 20
DATA_PACKETS = ("UpdateApplication", "ContinueData")
RUN_LIMIT = 60.0
EXIT_LIMIT = 15.0


def start(args, work, processes, display, latency_ms):
    work.mkdir()
    socket_path = work / "receiver.sock"
    emulator, reports = start_emulator(args.emulator, socket_path, processes, "--latency", str(latency_ms))
    env = dict(display.env, RECEIVER_UPDATER_EMULATOR=str(socket_path))
    log = open(work.parent / "updater.log", "a")
    updater = subprocess.Popen([args.updater], cwd=work, env=env, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT)
    processes.append(updater)
    window = display.wait_for_window(CAPTION, updater, "the updater's window")
    # The keyboard goes to the window, as a desktop gives it on a click.
    display.run("xdotool", "windowfocus", "--sync", str(window))
    return emulator, reports, updater, window


def data_packets(reports):
    return [e for e in reports.named("request") if e.get("name") in DATA_PACKETS]


def close_during_run(args, work, processes, display):
    emulator, reports, updater, window = start(args, work / "during-run", processes, display, ANSWER_LATENCY_MS)
    display.run("xdotool", "key", "--clearmodifiers", "Return")
    wait_for(lambda: len(data_packets(reports)) >= PACKETS_BEFORE_CLOSE, RUN_LIMIT, "programming to be under way")
    display.close_window(window)
    # Programming goes on; the window is there until it has ended.
    wait_for(lambda: reports.named("runApplication") or updater.poll() is not None, RUN_LIMIT,
             "programming to end")
    if updater.poll() is not None and not reports.named("runApplication"):
        raise Failure("the updater ended in the middle of programming")
    wait_for_clean_exit(updater, EXIT_LIMIT, "the deferred close did not come once programming had ended")
    reports.finish(emulator, EXIT_LIMIT)
    runs = reports.named("runApplication")
    if len(runs) != 1 or not runs[0].get("complete"):
        raise Failure(f"programming did not end with one RunApplication over a complete image: {runs}")
    print(f"closed mid-run after {PACKETS_BEFORE_CLOSE} data packets; the flash holds "
          f"{runs[0]['length']} bytes, then the window closed")


def escape_on_ready(args, work, processes, display):
    emulator, reports, updater, window = start(args, work / "escape", processes, display, 0)
    display.run("xdotool", "key", "--clearmodifiers", "Escape")
    wait_for_clean_exit(updater, EXIT_LIMIT, "Escape did not close the window")
    reports.finish(emulator, EXIT_LIMIT)
    if reports.named("request"):
        raise Failure("Escape sent requests to the receiver")


def run_both(args, work, processes):
    display = start_xvfb(processes)
    close_during_run(args, work, processes, display)
    escape_on_ready(args, work, processes, display)


def main():
    return main_of(__doc__, "updater-close-", run_both, 2)


if __name__ == "__main__":
    sys.exit(main())
