#!/usr/bin/env python3
"""The window as a screen reader finds it: the real receiver-updater under
Xvfb, a receiver in boot-loader mode played by receiver-emulator, and an
assistive-technology client on AT-SPI (pyatspi) inside its own D-Bus session.

On the ready screen the client reads the window's accessible tree: the
window is named by its caption, every picture on show has a name and a
description, "Update" has the keyboard focus once the window does, and the
announcer tells of the ready screen. Then "Update" is pressed from the
keyboard (Return, where the focus is) and the client follows the events
that Qt's bridge sends: the announcer shown afresh with the updating
screen, the progress bar's value, the success, and the re-plug guide after
it. The tree and the announcements heard are kept as artefacts."""

import subprocess
import sys
import time
from pathlib import Path

from x11_session import (EMULATED_CAPTION, EMULATED_CAPTION_PATTERN, START_LIMIT, Failure, main_of, start_emulator,
                         start_xvfb, wait_for, wait_for_clean_exit)

import pyatspi
from gi.repository import GLib

APPLICATION = "receiver-updater"
CAPTION = EMULATED_CAPTION  # the window, named by its caption
# What the announcer says through a good run, in order, after the ready screen.
READY = "Ready to update firmware"
RUN_ANNOUNCEMENTS = ["Updating", "Update successful", "Plug in the receiver again"]
# A run of the built-in image, the 5 s result wait, the 4 s pause and the
# re-check 4 s after the result, with room to spare.
RUN_LIMIT = 60.0
ANNOUNCE_LIMIT = 40.0
EXIT_LIMIT = 15.0
# Where Qt is told to speak AT-SPI even though no desktop asks it to.
QT_ACCESSIBILITY_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}


class Listener:
    """The AT-SPI events of the updater's objects, as they arrive."""

    EVENTS = ("object:state-changed:showing", "object:state-changed:focused", "object:property-change:accessible-name",
              "object:property-change:accessible-description", "object:property-change:accessible-value",
              "object:value-changed")

    def __init__(self):
        self.heard = []  # (event type, role, name, detail)
        self.announcements = []  # the announcer's name each time it was shown
        self.values = []  # the progress bar's values
        pyatspi.Registry.registerEventListener(self.on_event, *self.EVENTS)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.on_event, *self.EVENTS)

    def on_event(self, event):
        try:
            source = event.source
            app = source.getApplication()
            if app is None or app.name != APPLICATION:
                return
            role = source.getRole()
            name = source.name
        except Exception:  # an object gone by the time its event is read
            return
        if event.type.startswith("object:state-changed:showing") and event.detail1 == 1 and role == pyatspi.ROLE_ALERT:
            self.announcements.append(name)
            self.heard.append((event.type, "alert", name, source.description))
        elif role == pyatspi.ROLE_PROGRESS_BAR and "value" in event.type:
            try:
                self.values.append(source.queryValue().currentValue)
            except NotImplementedError:
                self.values.append(None)
        else:
            self.heard.append((event.type, source.getRoleName(), name, str(event.any_data)))


def pump_until(condition, limit, what):
    """Lets the client handle its D-Bus traffic until `condition` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise Failure(f"timed out after {limit:.0f} s waiting for {what}")


def updater_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APPLICATION:
            for window in app:
                if window is not None and window.name == CAPTION:
                    return window
    return None


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def states_of(node):
    states = node.getState()
    return {name for name, state in (("showing", pyatspi.STATE_SHOWING), ("focused", pyatspi.STATE_FOCUSED),
                                     ("focusable", pyatspi.STATE_FOCUSABLE)) if states.contains(state)}


def describe(depth, node):
    line = f"{'  ' * depth}[{node.getRoleName()}] {node.name!r}"
    if node.description:
        line += f" -- {node.description!r}"
    if node.getRole() == pyatspi.ROLE_PROGRESS_BAR:
        value = node.queryValue()
        line += f" value {value.currentValue:g} of {value.minimumValue:g}..{value.maximumValue:g}"
    flags = sorted(states_of(node))
    return line + (f" ({', '.join(flags)})" if flags else "")


def check_ready_tree(window, artifacts):
    """The ready screen as a screen reader reads it; returns the tree's lines."""
    nodes = list(walk(window))
    if window.getRole() != pyatspi.ROLE_DIALOG:
        raise Failure(f"the window reads as a {window.getRoleName()}, not a dialog")
    lines = [describe(depth, node) for depth, node in nodes]
    (artifacts / "screen-reader-ready-tree.txt").write_text("\n".join(lines) + "\n")
    showing = [node for _, node in nodes[1:] if "showing" in states_of(node)]
    images = [node for node in showing if node.getRole() == pyatspi.ROLE_IMAGE]
    if not images:
        raise Failure("no picture is on show:\n" + "\n".join(lines))
    unnamed = [describe(0, node) for node in images if not node.name or not node.description]
    if unnamed:
        raise Failure(f"pictures without a name or a description: {unnamed}")
    if READY not in [node.name for node in images]:
        raise Failure(f"no picture says {READY!r}:\n" + "\n".join(lines))
    buttons = [node for node in showing if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if [node.name for node in buttons] != ["Update"]:
        raise Failure(f"the buttons on show are {[node.name for node in buttons]}")
    alerts = [node for _, node in nodes if node.getRole() == pyatspi.ROLE_ALERT]
    if [node.name for node in alerts] != [READY]:
        raise Failure(f"the announcer says {[node.name for node in alerts]}")
    bars = [node for _, node in nodes if node.getRole() == pyatspi.ROLE_PROGRESS_BAR]
    if len(bars) != 1 or bars[0].queryValue().maximumValue <= 0:
        raise Failure("the progress bar does not tell its range")
    return lines, buttons[0]


def run(args, work, processes):
    artifacts = Path(args.artifacts)
    artifacts.mkdir(parents=True, exist_ok=True)
    display = start_xvfb(processes)
    listener = Listener()

    socket_path = work / "receiver.sock"
    emulator, reports = start_emulator(args.emulator, socket_path, processes)

    env = dict(display.env, RECEIVER_UPDATER_EMULATOR=str(socket_path), **QT_ACCESSIBILITY_ENV)
    log = open(work / "updater.log", "a")
    updater = subprocess.Popen([args.updater], cwd=work, env=env, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT)
    processes.append(updater)
    x_window = display.wait_for_window(EMULATED_CAPTION_PATTERN, updater, "the updater's window")
    window = pump_until(updater_window, START_LIMIT, "the window in the accessible tree")

    # The window gets the keyboard as a desktop gives it on a click; then
    # "Update" has the focus.
    display.run("xdotool", "windowfocus", "--sync", str(x_window))
    lines, button = pump_until(lambda: (lambda found: found if "focused" in states_of(found[1]) else None)(
        check_ready_tree(window, artifacts)), START_LIMIT, "\"Update\" to have the keyboard focus")
    print("The ready screen as the client read it:")
    print("\n".join(line for line in lines if "showing" in line))

    display.run("xdotool", "key", "--clearmodifiers", "Return")
    wait_for(lambda: reports.named("runApplication"), RUN_LIMIT, "the end of programming (RunApplication)")
    pump_until(lambda: len(listener.announcements) >= len(RUN_ANNOUNCEMENTS), ANNOUNCE_LIMIT,
               f"the announcements {RUN_ANNOUNCEMENTS} (heard so far: {listener.announcements})")
    heard = [f"{kind} [{role}] {name!r} {detail!r}" for kind, role, name, detail in listener.heard]
    values = [v for v in listener.values if v is not None]
    (artifacts / "screen-reader-announcements.txt").write_text(
        "\n".join(heard) + f"\nprogress values: {len(values)}, last {values[-1] if values else None}\n")
    print("Heard during the run:")
    print("\n".join(heard))
    print(f"progress bar: {len(values)} value events, the last at {values[-1] if values else None}")

    if listener.announcements[:len(RUN_ANNOUNCEMENTS)] != RUN_ANNOUNCEMENTS:
        raise Failure(f"announced {listener.announcements}, not {RUN_ANNOUNCEMENTS}")
    if not any(kind.endswith("accessible-name") and role == "alert" for kind, role, _, _ in listener.heard):
        raise Failure("the announcer's name changes were not heard")
    if len(values) < 2 or max(values) <= 0:
        raise Failure(f"the progress bar's value was not followed: {listener.values}")
    if len(reports.named("runApplication")) != 1:
        raise Failure("programming did not end with exactly one RunApplication")
    listener.close()

    display.close_window(x_window)
    wait_for_clean_exit(updater, EXIT_LIMIT, "the updater did not end after its window was closed")


def main():
    return main_of(__doc__, "updater-screen-reader-", run, 1)


if __name__ == "__main__":
    sys.exit(main())
