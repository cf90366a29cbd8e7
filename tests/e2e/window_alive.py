#!/usr/bin/env python3
"""The real window stays alive while it waits: the real receiver-updater under
Xvfb, a receiver played by receiver-emulator that stops answering in the
middle of the image, "Update" pressed with a real pointer click. During the
silent receiver's answer time-out, and again during the failure screen's
pause, the test pings the window as a desktop does (_NET_WM_PING every
250 ms) and takes a screenshot every 500 ms.

Fails only when a ping goes unanswered for more than 1 s, or when the
window's picture stands still for more than 1.5 s during the silent wait (the
updating animation stopped). Prints, without judging them, the median and
worst ping reply times of each wait and the updater's CPU time over the
silent wait as a share of the wall time. The screenshots are kept."""

import os
import select
import statistics
import subprocess
import sys
import threading
import time
from pathlib import Path

from x11_session import (EMULATED_CAPTION_PATTERN, START_LIMIT, Failure, XConnection, main_of, start_emulator,
                         start_xvfb, verdict, wait_for)

UPDATE_BUTTON_CENTRE = (8 + 75 // 2, 424 + 25 // 2)
# The built-in image takes 341 requests; the one that gets no answer is a
# data packet in the middle of it.
SILENT_REQUEST = 170
DATA_PACKETS = ("UpdateApplication", "ContinueData")
# The answer time-out of a data packet, and how long the result stands.
SILENT_WAIT = 20.0
RESULT_PAUSE = 4.0
# Each wait is watched a little less than its length, so that no ping or
# screenshot of it falls after its end.
WATCH_MARGIN = 0.5
PING_INTERVAL = 0.25
SCREENSHOT_INTERVAL = 0.5
# What makes the test fail.
PING_LIMIT = 1.0
STILL_LIMIT = 1.5
# How long after a watch its late replies are still awaited: a window that
# blocks answers in a burst when it wakes up, which shows how long it slept.
LATE_REPLY_GRACE = 3.0
RUN_LIMIT = 60.0
RESULT_LIMIT = 20.0


class Pings(threading.Thread):
    """Pings the window as a desktop does, on a connection of its own, and
    times each reply (the window sends the ping back to the root window)."""

    def __init__(self, display, window):
        super().__init__(daemon=True)
        self.connection = XConnection(display.name)
        self.window = window
        self.sent = {}  # stamp -> when
        self.replies = {}  # stamp -> reply time in seconds
        self.sending = threading.Event()
        self.sending.set()
        self.deadline = None
        self.error = None
        self.connection.watch_root_structure()
        self.ping_atom = self.connection.atom("_NET_WM_PING")
        self.protocols_atom = self.connection.atom("WM_PROTOCOLS")
        if self.ping_atom not in self.connection.protocols(window):
            self.connection.close()
            raise Failure("the window does not take _NET_WM_PING (not in its WM_PROTOCOLS)")

    def run(self):
        try:
            self._run()
        except Exception as error:  # reported by finish()
            self.error = error
        finally:
            self.connection.close()

    def _run(self):
        next_ping = time.monotonic()
        while True:
            now = time.monotonic()
            if self.sending.is_set():
                if now >= next_ping:
                    stamp = len(self.sent) + 1
                    self.sent[stamp] = now
                    self.connection.send_protocol(self.window, self.ping_atom, stamp, self.window)
                    next_ping += PING_INTERVAL
                    if next_ping < now:  # the test itself fell behind: no burst to catch up
                        next_ping = now + PING_INTERVAL
                wait = max(0.0, next_ping - time.monotonic())
            else:
                if len(self.replies) == len(self.sent) or now >= self.deadline:
                    return
                wait = self.deadline - now
            # Xlib may already have read a reply off the socket while it
            # sent a ping: the socket is then quiet although a reply waits.
            if not self._take_replies():
                select.select([self.connection.fileno()], [], [], min(wait, PING_INTERVAL))
                self._take_replies()

    def _take_replies(self):
        arrived = time.monotonic()
        messages = self.connection.client_messages()
        for window, message_type, data in messages:
            stamp = data[1]
            if (window == self.connection.root and message_type == self.protocols_atom and
                    data[0] == self.ping_atom and stamp in self.sent and stamp not in self.replies):
                self.replies[stamp] = arrived - self.sent[stamp]
        return bool(messages)

    def finish(self):
        """Stops pinging, awaits late replies, and gives the reply time of
        every ping in order (None: no reply)."""
        self.deadline = time.monotonic() + LATE_REPLY_GRACE
        self.sending.clear()
        self.join()
        if self.error is not None:
            raise Failure(f"pinging failed: {self.error}")
        return [self.replies.get(stamp) for stamp in sorted(self.sent)]


class Screenshots(threading.Thread):
    """The window's picture every SCREENSHOT_INTERVAL, on a fixed grid so that
    the 200 ms animation never shows the same frame twice in a row."""

    def __init__(self, display, origin):
        super().__init__(daemon=True)
        self.display = display
        self.origin = origin
        self.frames = []  # (when, PPM bytes)
        self.stopping = threading.Event()
        self.error = None

    def run(self):
        try:
            next_shot = time.monotonic()
            while not self.stopping.is_set():
                self.frames.append((time.monotonic(), self.display.window_ppm(self.origin)))
                next_shot += SCREENSHOT_INTERVAL
                while next_shot < time.monotonic():
                    next_shot += SCREENSHOT_INTERVAL
                self.stopping.wait(next_shot - time.monotonic())
        except Exception as error:  # reported by finish()
            self.error = error

    def finish(self):
        self.stopping.set()
        self.join()
        if self.error is not None:
            raise Failure(f"a screenshot failed: {self.error}")
        return self.frames


def cpu_seconds(pid):
    """User and system CPU time of a process so far (utime + stime in /proc/<pid>/stat)."""
    stat = Path(f"/proc/{pid}/stat").read_text()
    fields = stat[stat.rindex(")") + 2:].split()  # after the command name, which may hold spaces
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) / os.sysconf("SC_CLK_TCK")


def longest_still(frames):
    """The longest time over which the screenshots show the same picture: from
    the first to the last of a run of identical screenshots in a row (a slow
    screenshot between two different pictures is not a still picture)."""
    longest = 0.0
    first = 0
    for i in range(1, len(frames)):
        if frames[i][1] != frames[first][1]:
            first = i
        longest = max(longest, frames[i][0] - frames[first][0])
    return longest


class Watch:
    """A wait watched: pings and screenshots from start to finish."""

    def __init__(self, name, display, window, origin, updater_pid):
        self.name = name
        self.pid = updater_pid
        self.pings = Pings(display, window)
        self.screenshots = Screenshots(display, origin)
        self.start = time.monotonic()
        self.cpu_at_start = cpu_seconds(updater_pid)
        self.pings.start()
        self.screenshots.start()

    def finish(self):
        self.frames = self.screenshots.finish()
        self.end = time.monotonic()
        self.cpu_share = (cpu_seconds(self.pid) - self.cpu_at_start) / (self.end - self.start)
        self.replies = self.pings.finish()
        self.still = longest_still(self.frames)

    def save_screenshots(self, artifacts):
        for number, (_, ppm) in enumerate(self.frames, start=1):
            path = artifacts / f"{self.name}-{number:02d}.png"
            subprocess.run(["convert", "ppm:-", str(path)], input=ppm, check=True, timeout=20)

    def unanswered(self):
        """Pings whose reply took longer than PING_LIMIT or never came."""
        return [r for r in self.replies if r is None or r > PING_LIMIT]

    def summary(self):
        answered = [r for r in self.replies if r is not None]
        missing = len(self.replies) - len(answered)
        text = f"{self.name}: {len(self.replies)} pings over {self.end - self.start:.1f} s"
        if answered:
            text += (f", reply median {statistics.median(answered) * 1000:.1f} ms,"
                     f" worst {max(answered) * 1000:.1f} ms")
        if missing:
            text += f", {missing} never answered (within {LATE_REPLY_GRACE:.0f} s after the watch)"
        distinct = len({ppm for _, ppm in self.frames})
        text += (f"; {len(self.frames)} screenshots, {distinct} different,"
                 f" picture still for at most {self.still:.1f} s")
        return text


def run(args, work, processes):
    artifacts = Path(args.artifacts)
    artifacts.mkdir(parents=True, exist_ok=True)
    for old in artifacts.glob("*.png"):
        old.unlink()
    display = start_xvfb(processes)

    socket_path = work / "receiver.sock"
    emulator, reports = start_emulator(args.emulator, socket_path, processes, "--fault", f"NoAnswer:{SILENT_REQUEST}")

    env = dict(display.env, RECEIVER_UPDATER_EMULATOR=str(socket_path))
    log = open(work / "updater.log", "w")
    updater = subprocess.Popen([args.updater], cwd=work, env=env, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT)
    processes.append(updater)

    window = display.wait_for_window(EMULATED_CAPTION_PATTERN, updater, "the updater's window")
    origin = display.window_origin(window)
    # The ready screen stands still once it is painted.
    wait_for(lambda: display.window_pixels(origin) == display.window_pixels(origin), START_LIMIT, "the ready screen")
    display.screenshot(artifacts / "ready.png")

    x, y = UPDATE_BUTTON_CENTRE
    display.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")
    def silent_request():
        return [e for e in reports.named("request") if e.get("index") == SILENT_REQUEST]

    request = wait_for(silent_request, RUN_LIMIT, "the request that gets no answer", pause=0.02)[0]
    silent_start = time.monotonic()
    if request["name"] not in DATA_PACKETS:
        raise Failure(f"the request that gets no answer is not a data packet: {request}")

    silent = Watch("silent-wait", display, window, origin, updater.pid)
    time.sleep(max(0.0, silent_start + SILENT_WAIT - WATCH_MARGIN - time.monotonic()))
    silent.finish()

    wait_for(lambda: verdict(display.window_pixels(origin)) == "failure", RESULT_LIMIT, "the failure screen",
             pause=0.05)
    result_start = time.monotonic()
    result = Watch("result-pause", display, window, origin, updater.pid)
    time.sleep(max(0.0, result_start + RESULT_PAUSE - WATCH_MARGIN - time.monotonic()))
    result.finish()

    for watch in (silent, result):
        watch.save_screenshots(artifacts)
    print(silent.summary())
    print(f"silent-wait: updater CPU time {silent.cpu_share * 100:.1f} % of the wall time")
    print(result.summary())
    print(f"screenshots in {artifacts}")

    problems = []
    for watch in (silent, result):
        late = watch.unanswered()
        if late:
            problems.append(f"{watch.name}: {len(late)} of {len(watch.replies)} pings unanswered for more than"
                            f" {PING_LIMIT:.0f} s")
    if silent.still > STILL_LIMIT:
        problems.append(f"silent-wait: the picture stood still for {silent.still:.1f} s (the animation stopped)")
    if problems:
        raise Failure("; ".join(problems))


def main():
    return main_of(__doc__, "updater-alive-", run, 1)

if __name__ == "__main__":
    sys.exit(main())
