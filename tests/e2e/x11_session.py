"""What the end-to-end tests share: an Xvfb display, the emulator's reports,
screenshots of the window and what they show, and X11 client messages to the
window (the close box's WM_DELETE_WINDOW, the desktop's _NET_WM_PING) sent
through libX11, which the X tools this test needs bring along."""

import argparse
import ctypes
import functools
import json
import os
import queue
import subprocess
import sys
import tempfile
import threading
import time
import traceback
from pathlib import Path

WINDOW_SIZE = (640, 480)
START_LIMIT = 30.0
# The window's caption against the emulator, in English: it says that the
# receivers are the emulator's.
EMULATED_CAPTION = "receiver-updater (receiver emulator, no real receiver)"
# The same as a pattern for find_window and wait_for_window, which take
# extended regular expressions.
EMULATED_CAPTION_PATTERN = r"receiver-updater \(receiver emulator, no real receiver\)"


# language -> the locale variables a user of it has, for the tests that run
# the programs in other languages; English first, to compare with.
LOCALES = {
    "en": {"LANGUAGE": "en", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"},
    "de": {"LANGUAGE": "de_DE:de", "LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"},
    "ja": {"LANGUAGE": "ja_JP:ja", "LC_ALL": "ja_JP.UTF-8", "LANG": "ja_JP.UTF-8"},
    "zh_TW": {"LANGUAGE": "zh_TW:zh", "LC_ALL": "zh_TW.UTF-8", "LANG": "zh_TW.UTF-8"},
}


def locale_env(language):
    """The locale variables for `language`; one without a locale of its own
    here is asked for by LANGUAGE alone."""
    return LOCALES.get(language, {"LANGUAGE": language, "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"})


class Failure(Exception):
    pass


def wait_for(condition, limit, what, pause=0.1):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(pause)
    raise Failure(f"timed out after {limit:.0f} s waiting for {what}")


class Reports:
    """The emulator's JSON lines, read as they come."""

    def __init__(self, stream):
        self.lines = queue.Queue()
        self.events = []
        self.thread = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self.thread.start()

    def _read(self, stream):
        for line in stream:
            line = line.strip()
            if line:
                self.lines.put(json.loads(line))

    def collect(self):
        while True:
            try:
                self.events.append(self.lines.get_nowait())
            except queue.Empty:
                return self.events

    def named(self, name):
        return [e for e in self.collect() if e.get("event") == name]

    def finish(self, emulator, limit):
        """Ends `emulator` and reads its report to the end. A judgement of a
        run that has ended calls this first: the report comes through a pipe,
        a little after what it reports, and on a busy machine its last lines
        may not have been read yet."""
        if emulator.poll() is None:
            emulator.terminate()
        try:
            emulator.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            raise Failure(f"the emulator did not end within {limit:.0f} s of SIGTERM") from None
        self.thread.join(timeout=limit)
        if self.thread.is_alive():
            raise Failure(f"the emulator's report did not end within {limit:.0f} s of its exit")


def parse_ppm(ppm):
    """Width, height and the RGB bytes of a binary PPM (P6) picture of depth 8."""
    # Header: magic, width, height, maximum, each followed by one white-space byte.
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        end = at
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[at:end])
        at = end
    return int(fields[1]), int(fields[2]), ppm[at + 1:]


class Display:
    def __init__(self, number):
        self.name = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("WAYLAND_DISPLAY", None)

    def run(self, *command, limit=20):
        return subprocess.run(command, env=self.env, capture_output=True, timeout=limit, check=True)

    def find_window(self, title):
        try:
            found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").stdout.split()
        except subprocess.CalledProcessError:
            return None
        return int(found[0]) if found else None

    def window_origin(self, window):
        out = self.run("xdotool", "getwindowgeometry", "--shell", str(window)).stdout.decode()
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def screenshot(self, path):
        self.run("import", "-window", "root", str(path))

    def window_ppm(self, origin):
        """The window's client area as a binary PPM picture."""
        x, y = origin
        width, height = WINDOW_SIZE
        return self.run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                        "-depth", "8", "ppm:-").stdout

    def window_pixels(self, origin):
        """Every fourth pixel of every fourth row of the window's client area, as RGB bytes."""
        return sample_pixels(self.window_ppm(origin))

    def wait_for_window(self, title, process, what):
        """The window of `process` named `title`; fails at once if the process ends first."""
        def shown():
            if process.poll() is not None:
                raise Failure(f"the updater ended with status {process.returncode} while the test waited for {what}")
            return self.find_window(title)
        return wait_for(shown, START_LIMIT, what)

    def close_window(self, window):
        """Asks the window to close as the close box does (WM_DELETE_WINDOW)."""
        with XConnection(self.name) as connection:
            connection.send_protocol(window, connection.atom("WM_DELETE_WINDOW"), 0)


def sample_pixels(ppm):
    """Every fourth pixel of every fourth row of a PPM picture, as RGB bytes."""
    columns, rows, pixels = parse_ppm(ppm)
    sampled = bytearray()
    for row in range(0, rows, 4):
        line = pixels[row * columns * 3:(row + 1) * columns * 3]
        for column in range(0, columns, 4):
            sampled += line[column * 3:column * 3 + 3]
    return bytes(sampled)


def colour_shares(pixels):
    """Shares of clearly green and clearly red pixels: the success screen has a
    large green check mark, the failure screen a large red cross."""
    green = red = 0
    count = len(pixels) // 3
    for i in range(0, count * 3, 3):
        r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
        if g > r + 50 and g > b + 25:
            green += 1
        elif r > g + 75 and r > b + 75:
            red += 1
    return green / count, red / count


def verdict(pixels):
    green, red = colour_shares(pixels)
    if green > 0.02:
        return "success"
    if red > 0.02:
        return "failure"
    return None


def wait_for_clean_exit(process, limit, late, name="the updater"):
    """Waits up to `limit` for `process` to end with status 0; fails saying
    `late` when it does not end in time."""
    try:
        code = process.wait(timeout=limit)
    except subprocess.TimeoutExpired:
        raise Failure(late) from None
    if code != 0:
        raise Failure(f"{name} ended with {code}")


def start_emulator(program, socket_path, processes, *options, commands=False):
    """receiver-emulator on `socket_path` with a receiver in boot-loader mode
    (and `options`), listening; returns the process and its reports. With
    `commands`, its standard input takes "unplug", "plug normal" and the
    like, written to emulator.stdin."""
    emulator = subprocess.Popen([program, "--socket", str(socket_path), "--state", "bootloader", *options],
                                stdin=subprocess.PIPE if commands else subprocess.DEVNULL, stdout=subprocess.PIPE,
                                text=True)
    processes.append(emulator)
    reports = Reports(emulator.stdout)
    wait_for(lambda: reports.named("listening"), START_LIMIT, "the emulator to listen")
    return emulator, reports


def start_xvfb(processes):
    """An Xvfb on a free display; its messages are kept for a failure's report."""
    read_end, write_end = os.pipe()
    log = tempfile.TemporaryFile()
    # Without -noreset the server resets each time its last client leaves
    # (xdotool ends after each search), and a client that connects during the
    # reset, such as the updater starting, is turned away.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "640x480x24", "-nolisten", "tcp",
                             "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log)
    xvfb.messages = log
    processes.append(xvfb)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + START_LIMIT
    try:
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise Failure("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb did not report its display")
            number += chunk
    finally:
        os.close(read_end)
    return Display(int(number))


def stop_processes(processes):
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def report_messages(processes):
    """What each Xvfb said, for a failure's report."""
    for process in processes:
        if hasattr(process, "messages"):
            process.messages.seek(0)
            said = process.messages.read().decode(errors="replace").strip()
            state = "running" if process.poll() is None else f"ended with status {process.returncode}"
            print(f"Xvfb ({state}) said: {said or '(nothing)'}", file=sys.stderr)


def main_of(description, work_prefix, body, checks):
    """The command line the window tests share: --updater, --emulator and
    --artifacts, a scratch folder, `body(args, work, processes)`, every process
    stopped afterwards, and CTest's closing line for `checks` checks."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--updater", required=True)
    parser.add_argument("--emulator", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    args.updater = os.path.abspath(args.updater)
    args.emulator = os.path.abspath(args.emulator)

    processes = []
    with tempfile.TemporaryDirectory(prefix=work_prefix) as work:
        try:
            body(args, Path(work), processes)
        except Exception as error:  # every failure, expected or not, with the logs that tell why
            if isinstance(error, (Failure, subprocess.SubprocessError, OSError)):
                print(f"FAILED: {error}", file=sys.stderr)
                if isinstance(error, subprocess.CalledProcessError) and error.stderr:
                    sys.stderr.write(error.stderr.decode(errors="replace"))
            else:
                traceback.print_exc()
            log = Path(work) / "updater.log"
            if log.exists():
                sys.stderr.write(log.read_text())
            report_messages(processes)
            return 1
        finally:
            stop_processes(processes)
    print(f"{checks} passed, 0 failed")
    return 0

# ---- X11 client messages through libX11 ----

CLIENT_MESSAGE = 33  # the ClientMessage event type
STRUCTURE_NOTIFY_MASK = 1 << 17


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    # Xlib's XEvent is a union padded to 24 longs.
    _fields_ = [("type", ctypes.c_int), ("client_message", ClientMessageEvent), ("pad", ctypes.c_long * 24)]


@functools.cache
def x11_library():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XInitThreads.restype = ctypes.c_int
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x11.XGetWMProtocols.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                    ctypes.POINTER(ctypes.c_int)]
    x11.XFree.argtypes = [ctypes.c_void_p]
    # Each thread here uses a connection of its own; Xlib's own state is
    # shared, so it must know of threads before anything else.
    x11.XInitThreads()
    return x11


class XConnection:
    """One connection to the X server, used by one thread."""

    def __init__(self, display_name):
        self.x11 = x11_library()
        self.handle = self.x11.XOpenDisplay(display_name.encode())
        if not self.handle:
            raise Failure(f"cannot open the display {display_name}")
        self.root = self.x11.XDefaultRootWindow(self.handle)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self.handle:
            self.x11.XCloseDisplay(self.handle)
            self.handle = None

    def fileno(self):
        return self.x11.XConnectionNumber(self.handle)

    def atom(self, name):
        return self.x11.XInternAtom(self.handle, name.encode(), 0)

    def protocols(self, window):
        """The atoms in the window's WM_PROTOCOLS property."""
        atoms = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_int(0)
        if not self.x11.XGetWMProtocols(self.handle, window, ctypes.byref(atoms), ctypes.byref(count)):
            return []
        found = [atoms[i] for i in range(count.value)]
        self.x11.XFree(atoms)
        return found

    def send_protocol(self, window, protocol, timestamp, *more):
        """A WM_PROTOCOLS client message to the window's owner, as a window manager sends it."""
        event = ClientMessageEvent()
        event.type = CLIENT_MESSAGE
        event.window = window
        event.message_type = self.atom("WM_PROTOCOLS")
        event.format = 32
        for i, value in enumerate((protocol, timestamp) + more):
            event.data[i] = value
        self.x11.XSendEvent(self.handle, window, 0, 0, ctypes.byref(event))
        self.x11.XFlush(self.handle)

    def watch_root_structure(self):
        """Client messages sent to the root window for its structure (replies to pings) reach this connection."""
        self.x11.XSelectInput(self.handle, self.root, STRUCTURE_NOTIFY_MASK)
        self.x11.XFlush(self.handle)

    def client_messages(self):
        """The client messages that have arrived, without waiting."""
        messages = []
        event = XEvent()
        while self.x11.XPending(self.handle) > 0:
            self.x11.XNextEvent(self.handle, ctypes.byref(event))
            if event.type == CLIENT_MESSAGE:
                message = event.client_message
                messages.append((message.window, message.message_type, list(message.data)))
        return messages
