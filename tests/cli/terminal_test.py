#!/usr/bin/env python3
"""The output on a terminal (a pseudo-terminal of a given width): one bar per
receiver that redraws in place, rows cut to the width so that a redraw goes
up exactly as far as it drew, and once the runs are over only the lasting
lines left on the screen."""

import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import termios
import time

from cli_harness import (EXIT_UPDATED, WAIT_LIMIT_S, CliTestCase, Programs, cli_environment, main, receiver)

# Narrower than a bar's row (label, bar, figures: about 80 characters).
COLUMNS = 60
ROWS = 40
CURSOR_UP = "\x1b[1A"


class Screen:
    """What a terminal shows after a stream of the few controls the CLI uses:
    characters with wrap at the last column, CR, LF, cursor up, erase line."""

    def __init__(self, columns):
        self.columns = columns
        self.lines = [[]]
        self.row = 0
        self.column = 0

    def feed(self, text):
        for token in re.findall(r"\x1b\[[0-9;]*[A-Za-z]|.", text, re.S):
            if token == "\r":
                self.column = 0
            elif token == "\n":
                self.move_to(self.row + 1)
            elif token == CURSOR_UP:
                self.row = max(0, self.row - 1)
            elif token == "\x1b[2K":
                self.lines[self.row] = []
            elif token.startswith("\x1b"):
                raise AssertionError(f"an unexpected control {token!r}")
            else:
                if self.column == self.columns:
                    self.move_to(self.row + 1)
                    self.column = 0
                line = self.lines[self.row]
                line.extend(" " * (self.column - len(line) + 1))
                line[self.column] = token
                self.column += 1

    def move_to(self, row):
        self.row = row
        while len(self.lines) <= row:
            self.lines.append([])

    def text(self):
        return [line for line in ("".join(chars).rstrip() for chars in self.lines) if line]


def run_on_terminal(emulator, *arguments):
    """Runs the CLI with a terminal of COLUMNS as its standard output; returns
    its status and everything it wrote there."""
    controller, terminal = pty.openpty()
    fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
    process = subprocess.Popen([Programs.cli, *arguments], env=cli_environment(emulator), stdin=subprocess.DEVNULL,
                               stdout=terminal, stderr=subprocess.PIPE)
    os.close(terminal)
    written = bytearray()
    deadline = time.monotonic() + WAIT_LIMIT_S
    while time.monotonic() < deadline:
        ready, _, _ = select.select([controller], [], [], 0.5)
        if ready:
            try:
                chunk = os.read(controller, 65536)
            except OSError:  # the terminal's other end closed
                break
            if not chunk:
                break
            written += chunk
    os.close(controller)
    status = process.wait(timeout=WAIT_LIMIT_S)
    process.stderr.close()
    return status, written.decode()


class TerminalTest(CliTestCase):
    def test_bars_redraw_in_place_and_leave_the_results(self):
        cases = [["usb-1"], ["usb-1", "usb-2"]]
        for ports in cases:
            with self.subTest(ports=ports):
                emulator = self.emulator([receiver(port, latency_ms=2) for port in ports])
                arguments = ["update", "--all"] if len(ports) > 1 else ["update"]
                status, written = run_on_terminal(emulator, *arguments)
                self.assertEqual(status, EXIT_UPDATED, written)
                self.assertIn(CURSOR_UP, written)
                self.assertRegex(written, r"\[#+\.+\] +\d+%")  # a bar drawn mid-image

                screen = Screen(COLUMNS)
                screen.feed(written)
                # The lasting lines say that the receivers are emulated.
                results = [f"[receiver emulator] {port} ({emulator.boot_loader_path(port)}): updated; back in normal mode"
                           for port in ports]
                shown = screen.text()
                # Lasting lines wrap like any text; nothing else is left: no bar, no row's remains.
                firmware = wrap(re.search(r"\[receiver emulator\] Firmware: [^\r\n]*", written).group(0))
                self.assertEqual(shown[:len(firmware)], firmware, written)
                self.assertEqual(sorted(shown[len(firmware):]), sorted(sum((wrap(r) for r in results), [])), written)


def wrap(line):
    return [line[i:i + COLUMNS] for i in range(0, len(line), COLUMNS)]

if __name__ == "__main__":
    main()
