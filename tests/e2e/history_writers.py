#!/usr/bin/env python3
"""The window and two command lines recording into one history at once: the
window under Xvfb updates one of three emulated receivers ("Update" clicked)
while two receiver-updater-cli processes update the other two, all with the
same --history file. Every line is whole, each run has its started and result
lines, and the window's run is recorded as its own."""

import json
import os
import subprocess
import sys
from pathlib import Path

from x11_session import EMULATED_CAPTION_PATTERN, START_LIMIT, Failure, main_of, start_emulator, start_xvfb, verdict, \
    wait_for, wait_for_clean_exit

UPDATE_BUTTON_CENTRE = (8 + 75 // 2, 424 + 25 // 2)
# Each answer this late: a run takes a second or two, so that the three overlap.
ANSWER_LATENCY_MS = "3"
REENUMERATION_MS = "300"
RUN_LIMIT = 60.0
RESULT_LIMIT = 20.0
EXIT_LIMIT = 15.0


def run_at_once(args, work, processes):
    cli = os.environ["RECEIVER_UPDATER_CLI_PROGRAM"]  # set by the test's registration
    socket_path = work / "receivers.sock"
    history = work / "history.jsonl"
    receivers = []
    for port in ("usb-2", "usb-3"):
        receivers += ["--receiver", f"port={port},latency={ANSWER_LATENCY_MS},reenumeration-delay={REENUMERATION_MS}"]
    emulator, reports = start_emulator(args.emulator, socket_path, processes, "--port", "usb-1", "--latency",
                                       ANSWER_LATENCY_MS, "--reenumeration-delay", REENUMERATION_MS, *receivers)
    listening = reports.named("listening")[0]
    paths = dict(zip(listening["ports"], listening["paths"]))

    display = start_xvfb(processes)
    home = work / "home"
    home.mkdir()
    env = dict(display.env, RECEIVER_UPDATER_EMULATOR=str(socket_path), HOME=str(home), LC_ALL="C.UTF-8",
               LANGUAGE="")
    log = open(work / "updater.log", "a")
    updater = subprocess.Popen([args.updater, "--history", str(history)], cwd=work, env=env,
                               stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    processes.append(updater)
    window = display.wait_for_window(EMULATED_CAPTION_PATTERN, updater, "the updater's window")
    origin = display.window_origin(window)
    wait_for(lambda: (lambda a, b: a == b and verdict(a) is None)(display.window_pixels(origin),
                                                                  display.window_pixels(origin)),
             START_LIMIT, "the ready screen")

    # The window's receiver is the first one (usb-1); the command lines take the others by path.
    clis = [subprocess.Popen([cli, "update", "--device", paths[port], "--history", str(history)], env=env,
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            for port in ("usb-2", "usb-3")]
    processes.extend(clis)
    x, y = UPDATE_BUTTON_CENTRE
    display.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")
    for one in clis:
        out, _ = one.communicate(timeout=RUN_LIMIT)
        if one.returncode != 0:
            raise Failure(f"a command line ended with {one.returncode}:\n{out}")
    result = wait_for(lambda: verdict(display.window_pixels(origin)), RUN_LIMIT + RESULT_LIMIT, "the result screen",
                      pause=0.2)
    if result != "success":
        raise Failure(f"the window shows {result}")
    display.close_window(window)
    wait_for_clean_exit(updater, EXIT_LIMIT, "the updater did not end after its window was closed")

    lines = history.read_text().splitlines()
    records = [json.loads(line) for line in lines]  # a torn line fails here
    runs = {}
    for record in records:
        runs.setdefault(record["run"], []).append(record)
    seen = sorted((lines_of[0]["program"], lines_of[0]["port"], [r["event"] for r in lines_of] == ["started", "result"],
                   lines_of[-1].get("reason")) for lines_of in runs.values())
    expected = [("receiver-updater", "usb-1", True, "updated"), ("receiver-updater-cli", "usb-2", True, "updated"),
                ("receiver-updater-cli", "usb-3", True, "updated")]
    if seen != expected:
        raise Failure(f"the history holds {seen}, not {expected}:\n" + "\n".join(lines))
    print(f"{len(lines)} lines, {len(runs)} runs: " + ", ".join(f"{p} on {port}" for p, port, _, _ in seen))


def main():
    return main_of(__doc__, "updater-history-", run_at_once, 1)


if __name__ == "__main__":
    sys.exit(main())
