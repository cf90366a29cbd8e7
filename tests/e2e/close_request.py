#!/usr/bin/env python3
"""Closing the real window from outside, and a run that ends early:
receiver-updater under Xvfb against receiver-emulator. First, with answers
slowed so that programming takes some seconds, "Update" is pressed from the
keyboard and the window is sent the window manager's close request
(WM_DELETE_WINDOW, as the close box or Alt+F4 send it) in the middle of
programming: the window must stay until programming has ended with exactly
one RunApplication over a complete image and the receiver's return has been
judged, show that verdict, then close; the program ends with status 0 and
the history holds one `started` and one `result` line, `updated`. Then the
receiver is pulled in the middle of an image: a second later the failure
screen stands. Then, with its log on and standard error read by a reader
that goes away mid-image (`2>&1 | tee log`, then Ctrl-C), the window carries
on: the run is recorded `updated` and the program ends with 0. Last, on a
fresh start, Escape on the ready screen closes the window at once without a
single request to the receiver."""

import json
import subprocess
import sys
import time
from pathlib import Path

from x11_session import (EMULATED_CAPTION_PATTERN, Failure, main_of, start_emulator, start_xvfb, verdict, wait_for,
                         wait_for_clean_exit)

CAPTION = EMULATED_CAPTION_PATTERN
# Each answer this much later: the built-in image's 341 requests take about 7 s.
ANSWER_LATENCY_MS = 20
# The close request goes out once this many data packets were answered.
PACKETS_BEFORE_CLOSE = 20
DATA_PACKETS = ("UpdateApplication", "ContinueData")
RUN_LIMIT = 60.0
EXIT_LIMIT = 15.0
# The receiver's return is judged this long after RunApplication.
RESULT_DELAY = 5.0
# The failure screen stands this soon after a pull.
PULL_LIMIT = 1.0


def start(args, work, processes, display, latency_ms, commands=False):
    work.mkdir()
    socket_path = work / "receiver.sock"
    emulator, reports = start_emulator(args.emulator, socket_path, processes, "--latency", str(latency_ms),
                                       commands=commands)
    env = dict(display.env, RECEIVER_UPDATER_EMULATOR=str(socket_path))
    log = open(work.parent / "updater.log", "a")
    updater = subprocess.Popen([args.updater, "--history", str(work / "history.jsonl")], cwd=work, env=env,
                               stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    processes.append(updater)
    window = display.wait_for_window(CAPTION, updater, "the updater's window")
    # The keyboard goes to the window, as a desktop gives it on a click.
    display.run("xdotool", "windowfocus", "--sync", str(window))
    return emulator, reports, updater, window


def data_packets(reports):
    return [e for e in reports.named("request") if e.get("name") in DATA_PACKETS]


def history_of(work):
    path = work / "history.jsonl"
    if not path.exists():
        return []
    return [json.loads(line) for line in path.read_text().splitlines() if line.strip()]


def close_during_run(args, work, processes, display):
    here = work / "during-run"
    emulator, reports, updater, window = start(args, here, processes, display, ANSWER_LATENCY_MS)
    origin = display.window_origin(window)
    display.run("xdotool", "key", "--clearmodifiers", "Return")
    wait_for(lambda: len(data_packets(reports)) >= PACKETS_BEFORE_CLOSE, RUN_LIMIT, "programming to be under way")
    display.close_window(window)
    # Programming goes on; the window is there until it has ended.
    wait_for(lambda: reports.named("runApplication") or updater.poll() is not None, RUN_LIMIT,
             "programming to end")
    if updater.poll() is not None and not reports.named("runApplication"):
        raise Failure("the updater ended in the middle of programming")
    started = time.monotonic()
    # Then the return is judged, and the verdict stands as the window goes.
    shown = wait_for(lambda: updater.poll() is not None or verdict(display.window_pixels(origin)), RESULT_DELAY + 5,
                     "the verdict before the window went")
    if shown is not True and shown != "success":
        raise Failure(f"the window showed {shown!r} before it went, not the success screen")
    wait_for_clean_exit(updater, EXIT_LIMIT, "the deferred close did not come once the verdict was in")
    waited = time.monotonic() - started
    reports.finish(emulator, EXIT_LIMIT)
    runs = reports.named("runApplication")
    if len(runs) != 1 or not runs[0].get("complete"):
        raise Failure(f"programming did not end with one RunApplication over a complete image: {runs}")
    events = [(record["event"], record.get("reason")) for record in history_of(here)]
    if events != [("started", None), ("result", "updated")]:
        raise Failure(f"the history of a run closed mid-image holds {events}, not one started and one updated")
    if waited < RESULT_DELAY - 1.0:
        raise Failure(f"the window went {waited:.1f} s after RunApplication, before the return could be judged")
    print(f"closed mid-run after {PACKETS_BEFORE_CLOSE} data packets; the flash holds {runs[0]['length']} bytes; "
          f"the window went {waited:.1f} s after RunApplication, the history says {events}")


def pull_mid_image(args, work, processes, display):
    here = work / "pulled"
    emulator, reports, updater, window = start(args, here, processes, display, ANSWER_LATENCY_MS, commands=True)
    origin = display.window_origin(window)
    display.run("xdotool", "key", "--clearmodifiers", "Return")
    wait_for(lambda: len(data_packets(reports)) >= PACKETS_BEFORE_CLOSE, RUN_LIMIT, "programming to be under way")
    emulator.stdin.write("unplug\n")
    emulator.stdin.flush()
    pulled = time.monotonic()
    wait_for(lambda: reports.named("unplugged"), EXIT_LIMIT, "the emulator to pull the receiver")
    time.sleep(max(0.0, pulled + PULL_LIMIT - time.monotonic()))
    artifacts = Path(args.artifacts)
    artifacts.mkdir(parents=True, exist_ok=True)
    display.screenshot(artifacts / "pulled-after-1s.png")
    shown = verdict(display.window_pixels(origin))
    if shown != "failure":
        raise Failure(f"a second after the pull the window shows {shown!r}, not the failure screen")
    display.close_window(window)
    wait_for_clean_exit(updater, EXIT_LIMIT, "the window did not close on its failure screen")
    emulator.stdin.close()
    reports.finish(emulator, EXIT_LIMIT)
    if reports.named("runApplication"):
        raise Failure("RunApplication was sent to a receiver pulled mid-image")
    events = [(record["event"], record.get("reason")) for record in history_of(here)]
    if events != [("started", None), ("result", "unplugged")]:
        raise Failure(f"the history of a pulled run holds {events}")
    print(f"pulled mid-image: the failure screen stood {PULL_LIMIT:.0f} s later; the history says {events}")


def log_reader_gone(args, work, processes, display):
    here = work / "log-reader-gone"
    here.mkdir()
    socket_path = here / "receiver.sock"
    emulator, reports = start_emulator(args.emulator, socket_path, processes, "--latency", str(ANSWER_LATENCY_MS))
    env = dict(display.env, RECEIVER_UPDATER_EMULATOR=str(socket_path), QT_LOGGING_RULES="receiver.*.debug=true")
    updater = subprocess.Popen([args.updater, "--history", str(here / "history.jsonl")], cwd=here, env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    processes.append(updater)
    window = display.wait_for_window(CAPTION, updater, "the updater's window")
    display.run("xdotool", "windowfocus", "--sync", str(window))
    display.run("xdotool", "key", "--clearmodifiers", "Return")
    wait_for(lambda: len(data_packets(reports)) >= PACKETS_BEFORE_CLOSE, RUN_LIMIT, "programming to be under way")
    updater.stderr.close()  # the reader goes; the next log line meets a closed pipe
    wait_for(lambda: [r for r in history_of(here) if r["event"] == "result"] or updater.poll() is not None,
             RUN_LIMIT + RESULT_DELAY, "the run's verdict")
    if updater.poll() is not None:
        raise Failure(f"the updater ended with {updater.returncode} once its log reader had gone")
    display.close_window(window)
    wait_for_clean_exit(updater, EXIT_LIMIT, "the window did not close after its log reader had gone")
    reports.finish(emulator, EXIT_LIMIT)
    events = [(record["event"], record.get("reason")) for record in history_of(here)]
    if events != [("started", None), ("result", "updated")]:
        raise Failure(f"with its log reader gone, the history holds {events}")
    print(f"the log reader went mid-image; the window carried on and the history says {events}")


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
    pull_mid_image(args, work, processes, display)
    log_reader_gone(args, work, processes, display)
    escape_on_ready(args, work, processes, display)


def main():
    return main_of(__doc__, "updater-close-", run_both, 4)


if __name__ == "__main__":
    sys.exit(main())
