"""What the command-line tests share: receiver-emulator playing several
receivers, its JSON report read as it comes, and receiver-updater-cli run
against it with its output parsed.

Each test script runs as `SCRIPT --cli PROGRAM --emulator PROGRAM [unittest
arguments]`."""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

# The built-in image: what the flash holds after a complete run.
IMAGE_LENGTH = 18708
IMAGE_CHECKSUM = 0xA34A
# Requests of a whole run of the built-in image, RunApplication included: a
# fault armed past this index is never played.
REQUESTS_PER_RUN = 342
# The requests that identify a boot loader without changing anything on it.
READ_ONLY_REQUESTS = {"SyncPacketNumber", "GetVersion", "GetDeviceId", "ReadConfig"}

# Time from RunApplication until a receiver leaves boot-loader mode; the
# emulator's default (1 s) would only make every test wait.
SHORT_REENUMERATION_MS = 150
# The bound of any wait for a process or a report. A run that fails on the
# protocol's own answer time-out (20 s while programming) stays well within it.
WAIT_LIMIT_S = 60.0

EXIT_UPDATED, EXIT_FAILED, EXIT_USAGE, EXIT_NO_RECEIVER, EXIT_NO_ACCESS, EXIT_INTERRUPTED = 0, 1, 2, 3, 4, 130

# Words the CLI's messages must carry, whatever their wording around them.
STAYS_IN_BOOT_LOADER = "stays in boot-loader mode"


class Programs:
    """The programs under test, as given on the command line."""
    cli = None
    emulator = None
    options = None  # the script's own options, when it has any


def receiver(port, state="bootloader", faults=(), latency_ms=0, **keys):
    """One --receiver declaration of the emulator, as its keys."""
    declaration = {"port": port, "state": state, "latency": latency_ms}
    declaration.update(keys)
    if isinstance(faults, str):
        faults = [faults]
    declaration["fault"] = list(faults)
    return declaration


class Emulator:
    """receiver-emulator with the receivers declared, in a temporary folder.
    Its first receiver (a plain option of its own) is kept unplugged on a
    port no test uses, so the receivers present are exactly those declared."""

    def __init__(self, receivers, reenumeration_ms=SHORT_REENUMERATION_MS, work=None, options=()):
        self.work = Path(work or tempfile.mkdtemp(prefix="cli-test-"))
        self.owns_work = work is None
        self.socket = self.work / "receivers.sock"
        self.ports = [declaration["port"] for declaration in receivers]
        arguments = [Programs.emulator, "--socket", str(self.socket), "--state", "unplugged", "--port", "spare"]
        for declaration in receivers:
            pairs = [f"reenumeration-delay={reenumeration_ms}"]
            for key, value in declaration.items():
                values = value if isinstance(value, list) else [value]
                pairs += [f"{key}={one}" for one in values]
            arguments += ["--receiver", ",".join(pairs)]
        arguments += list(options)
        self.arguments = arguments
        self._events = []
        self._changed = threading.Condition()
        self.process = subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True, bufsize=1)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.wait_for(lambda: self.named("listening"), "the emulator to listen")

    def _read(self):
        for line in self.process.stdout:
            try:
                event = json.loads(line)
            except ValueError:
                event = {"event": "unparsed", "text": line}
            with self._changed:
                self._events.append(event)
                self._changed.notify_all()
        with self._changed:
            self._events.append({"event": "ended"})
            self._changed.notify_all()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def close(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write("quit\n")
                self.process.stdin.flush()
                self.process.wait(timeout=10)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()
        self._reader.join(timeout=10)
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            stream.close()
        if self.owns_work:
            shutil.rmtree(self.work, ignore_errors=True)

    def finish(self, timeout=WAIT_LIMIT_S):
        """Ends the emulator and reads its report to the end. A judgement of a
        run that has ended calls this first: the report reaches this process
        through a pipe, a little after what it reports happened, and on a busy
        machine its last lines may not have been read yet."""
        if self.process.poll() is None:
            try:
                self.send("quit")
            except OSError:
                pass  # it is ending already
        try:
            self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise AssertionError(f"the emulator did not end within {timeout} s of quit:\n{self.summary()}") from None
        self._reader.join(timeout=timeout)
        if self._reader.is_alive():
            raise AssertionError(f"the emulator's report did not end within {timeout} s of its exit")

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def events(self):
        with self._changed:
            return list(self._events)

    def named(self, name, port=None):
        return [e for e in self.events() if e.get("event") == name and (port is None or e.get("port") == port)]

    def wait_for(self, condition, what, timeout=WAIT_LIMIT_S):
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                result = condition()
                if result:
                    return result
                left = deadline - time.monotonic()
                if left <= 0 or self._events[-1:] == [{"event": "ended"}]:
                    ended = self._events[-1:] == [{"event": "ended"}]
                    said = self.process.stderr.read() if ended else ""
                    raise AssertionError(f"{'ended' if ended else 'timed out'} waiting for {what}; emulator saw:\n"
                                         f"{self.summary()}\n{' '.join(self.arguments)}\n{said}")
                self._changed.wait(left)

    def requests(self, port):
        return [e["name"] for e in self.named("request", port)]

    def boot_loader_path(self, port):
        """The path under which the receiver on `port` was last plugged in in boot-loader mode."""
        path = None
        for event in self.events():
            if event.get("event") == "listening":
                for present_path, present_port in zip(event["paths"], event["ports"]):
                    if present_port == port:
                        path = present_path
            elif event.get("event") == "plugged" and event.get("port") == port and event.get("mode") == "bootloader":
                path = event["path"]
        return path

    def verified_and_back(self, port, report_lag_s=WAIT_LIMIT_S):
        """Whether the emulator saw the receiver on `port` given the whole built-in
        image and RunApplication once, then re-enumerate in normal mode on its port.
        The emulator's report reaches this process through a pipe, a little after
        what it reports is seen on its socket: the return is waited for, within
        a bound (at once when the emulator has ended)."""
        try:
            self.wait_for(lambda: any(e.get("event") == "plugged" and e.get("port") == port and
                                      e.get("mode") == "normal" for e in self.events()),
                          f"the return of {port}", timeout=report_lag_s)
        except AssertionError:
            pass  # judged below on what came
        events = self.events()
        runs = [i for i, e in enumerate(events) if e.get("event") == "runApplication" and e.get("port") == port]
        if len(runs) != 1:
            return False
        run = events[runs[0]]
        if not run["complete"] or run["length"] != IMAGE_LENGTH or run["sum"] != IMAGE_CHECKSUM:
            return False
        return any(e.get("event") == "plugged" and e.get("port") == port and e.get("mode") == "normal"
                   for e in events[runs[0]:])

    def summary(self, limit=40):
        """The emulator's report without the stream of requests, for a failure message."""
        shown = [e for e in self.events() if e.get("event") != "request"]
        counts = {}
        for event in self.named("request"):
            counts[event["port"]] = counts.get(event["port"], 0) + 1
        lines = [json.dumps(e) for e in shown[-limit:]]
        return "\n".join(lines + [f"requests per port: {counts}"])


def cli_environment(emulator):
    environment = dict(os.environ)
    environment["RECEIVER_UPDATER_EMULATOR"] = str(emulator.socket)
    # The messages in English, whatever the machine's language.
    environment["LC_ALL"] = "C.UTF-8"
    environment["LANGUAGE"] = ""
    return environment


class Finished:
    """A CLI run that has ended: its status, standard output and error."""

    def __init__(self, arguments, status, out, err):
        self.arguments, self.status, self.out, self.err = arguments, status, out, err

    def json(self):
        return json_lines(self.out)

    def events(self, name, port=None):
        return [e for e in self.json() if e.get("event") == name and (port is None or e.get("port") == port)]

    def __str__(self):
        return (f"receiver-updater-cli {' '.join(self.arguments)} -> {self.status}\n--- stdout\n{self.out[-4000:]}"
                f"\n--- stderr\n{self.err[-4000:]}")


def json_lines(text):
    """Every line of `text` as a JSON object; a line that is none fails the test."""
    lines = []
    for line in text.splitlines():
        try:
            value = json.loads(line)
        except ValueError as error:
            raise AssertionError(f"not a JSON line: {line!r} ({error})") from None
        if not isinstance(value, dict) or "event" not in value:
            raise AssertionError(f"not an event: {line!r}")
        lines.append(value)
    return lines


def run_cli(emulator, *arguments, timeout=WAIT_LIMIT_S):
    completed = subprocess.run([Programs.cli, *arguments], env=cli_environment(emulator), stdin=subprocess.DEVNULL,
                               capture_output=True, text=True, timeout=timeout)
    return Finished(arguments, completed.returncode, completed.stdout, completed.stderr)


class RunningCli:
    """The CLI running in the background, its output lines collected as they
    come, so that a test can act (a signal, a plug-in) at a given point."""

    def __init__(self, emulator, *arguments):
        self.arguments = arguments
        self.process = subprocess.Popen([Programs.cli, *arguments], env=cli_environment(emulator),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True, bufsize=1)
        self._out, self._err = [], []
        self._cursor = 0  # the next line wait_for_line looks at
        self._changed = threading.Condition()
        self._readers = [threading.Thread(target=self._read, args=(stream, lines), daemon=True)
                         for stream, lines in ((self.process.stdout, self._out), (self.process.stderr, self._err))]
        for reader in self._readers:
            reader.start()

    def _read(self, stream, lines):
        for line in stream:
            with self._changed:
                lines.append(line)
                self._changed.notify_all()

    def out_lines(self):
        with self._changed:
            return list(self._out)

    def err_text(self):
        with self._changed:
            return "".join(self._err)

    def wait_for_line(self, condition, what, parse=True, timeout=WAIT_LIMIT_S):
        """The next standard output line for which `condition` holds, given the
        line parsed as JSON (or as text when not `parse`); the lines up to it
        are not looked at again."""
        deadline = time.monotonic() + timeout
        with self._changed:
            while True:
                while self._cursor < len(self._out):
                    line = self._out[self._cursor]
                    self._cursor += 1
                    if condition(json.loads(line) if parse else line):
                        return json.loads(line) if parse else line
                left = deadline - time.monotonic()
                if left <= 0 or (self.process.poll() is not None and all(not r.is_alive() for r in self._readers)):
                    raise AssertionError(f"no line for {what} came:\n{''.join(self._out[-20:])}\n{self.err_text()}")
                self._changed.wait(min(left, 0.2))

    def wait_for_err(self, text, timeout=WAIT_LIMIT_S):
        deadline = time.monotonic() + timeout
        with self._changed:
            while text not in "".join(self._err):
                left = deadline - time.monotonic()
                if left <= 0:
                    raise AssertionError(f"{text!r} never came on standard error:\n{''.join(self._err)}")
                self._changed.wait(left)

    def interrupt(self):
        self.process.send_signal(signal.SIGINT)

    def stop(self):
        """Ends it if it still runs (a test that failed half-way), and closes its pipes."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        for reader in self._readers:
            reader.join(timeout=10)
        self.process.stdout.close()
        self.process.stderr.close()

    def finish(self, timeout=WAIT_LIMIT_S):
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise AssertionError(f"receiver-updater-cli {' '.join(self.arguments)} did not end") from None
        self.stop()
        return Finished(self.arguments, status, "".join(self._out), self.err_text())


def hex_record(record_type, offset, data):
    body = bytes([len(data), offset >> 8 & 0xFF, offset & 0xFF, record_type]) + bytes(data)
    return ":" + (body + bytes([-sum(body) & 0xFF])).hex().upper()


def write_image(path, start, data):
    """An Intel HEX file of `data` from `start` in 16-byte records, with an
    extended linear address record at each 64 KiB; returns its 16-bit sum."""
    lines = []
    segment = None
    for at in range(0, len(data), 16):
        address = start + at
        if address >> 16 != segment:
            segment = address >> 16
            lines.append(hex_record(0x04, 0, [segment >> 8, segment & 0xFF]))
        lines.append(hex_record(0x00, address & 0xFFFF, data[at:at + 16]))
    lines.append(hex_record(0x01, 0, []))
    Path(path).write_text("\n".join(lines) + "\n")
    return sum(data) & 0xFFFF


class CliTestCase(unittest.TestCase):
    """Each test gets an emulator of its own through self.emulator(...),
    closed at its end."""

    maxDiff = None

    def emulator(self, receivers, **options):
        emulator = Emulator(receivers, **options)
        self.addCleanup(emulator.close)
        return emulator

    def start(self, emulator, *arguments):
        """The CLI started in the background, ended at the test's end if it still runs."""
        running = RunningCli(emulator, *arguments)
        self.addCleanup(running.stop)
        return running

    def assertStatus(self, finished, status):
        self.assertEqual(finished.status, status, str(finished))

    def assertOnlyReadOnly(self, emulator, port):
        requests = emulator.requests(port)
        self.assertTrue(set(requests) <= READ_ONLY_REQUESTS, f"{port} was sent {sorted(set(requests))}")

    def assertUntouched(self, emulator):
        self.assertEqual(emulator.named("request"), [], "the emulator saw requests:\n" + emulator.summary())


def main(add_options=None):
    """Runs the script's tests; `add_options(parser)` adds options of its own."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--emulator", required=True)
    if add_options:
        add_options(parser)
    known, rest = parser.parse_known_args()
    Programs.cli = known.cli
    Programs.emulator = known.emulator
    Programs.options = known
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
