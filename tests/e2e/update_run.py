#!/usr/bin/env python3
"""The whole tool end to end: the real receiver-updater under Xvfb, a receiver
in boot-loader mode played by receiver-emulator, "Update" pressed with a real
pointer click. Saves screenshots of the ready, updating, success and re-plug
screens, and checks from the emulator's report that the flash holds exactly
the built-in image and that RunApplication came exactly once. Then the same
with a generated image given with --firmware: its confirmation box is shown,
the flash holds exactly that file's bytes, and the file, named like the
leftover, survives the close."""

import subprocess
import sys
from pathlib import Path

from x11_session import (EMULATED_CAPTION_PATTERN, START_LIMIT, Failure, main_of, start_emulator, start_xvfb, verdict,
                         wait_for, wait_for_clean_exit)

IMAGE_LENGTH = 18708
IMAGE_SUM = 0xA34A
UPDATE_BUTTON_CENTRE = (8 + 75 // 2, 424 + 25 // 2)
LEFTOVER_FILE = "HXD3W517_V10_20150203_A34A.hex"
# What an older tool left under that name: exactly the built-in image (the
# updater removes nothing else).
BUILT_IN_TEXT = Path(__file__).resolve().parents[2] / "resources" / "firmware" / "application.hex"
PROMPT_TITLE = "receiver-updater: firmware"
# The image given with --firmware: this many bytes from this address.
GIVEN_LENGTH = 1000
GIVEN_START = 0x100
# How long each step may take at most; a run of the built-in image takes
# well under a second here, the result comes 5 s after the run and stands 4 s.
RUN_LIMIT = 60.0
RESULT_LIMIT = 20.0
REPLUG_LIMIT = 20.0
EXIT_LIMIT = 15.0


def peak_memory_kib(pid):
    """The peak resident set of a running process, or None where /proc does not tell."""
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    except OSError:
        pass
    return None


def hex_record(record_type, offset, data):
    body = bytes([len(data), offset >> 8 & 0xFF, offset & 0xFF, record_type]) + bytes(data)
    return ":" + (body + bytes([-sum(body) & 0xFF])).hex().upper()


def write_given_image(path, checksum):
    """GIVEN_LENGTH bytes from GIVEN_START in 16-byte records, whose 16-bit sum is
    `checksum` (the leftover's name declares one); returns the sum."""
    data = [(7 * i + 3) % 84 for i in range(GIVEN_LENGTH)]
    missing = checksum - sum(data)
    for i in reversed(range(GIVEN_LENGTH)):
        change = max(-data[i], min(255 - data[i], missing))
        data[i] += change
        missing -= change
    if missing:
        raise Failure(f"no {GIVEN_LENGTH}-byte image sums to 0x{checksum:04X}")
    lines = [hex_record(0x04, 0, [0, 0])]
    for at in range(0, GIVEN_LENGTH, 16):
        lines.append(hex_record(0x00, GIVEN_START + at, data[at:at + 16]))
    lines.append(hex_record(0x01, 0, []))
    path.write_text("\n".join(lines) + "\n")
    return sum(data) & 0xFFFF


def run(args, work, processes, display, given):
    """One whole run; with `given`, the image is a generated file passed with --firmware."""
    artifacts = Path(args.artifacts)
    artifacts.mkdir(parents=True, exist_ok=True)
    prefix = "e2e-firmware-" if given else "e2e-"

    work.mkdir()
    socket_path = work / "receiver.sock"
    emulator, reports = start_emulator(args.emulator, socket_path, processes)

    # The updater moves this file from its start-up directory to the trash when it closes.
    start_dir = work / "start"
    start_dir.mkdir()
    command = [args.updater]
    image_length, image_sum = IMAGE_LENGTH, IMAGE_SUM
    if given:
        # The leftover's very name and place, and the checksum its name
        # declares: a file the user gives is never deleted all the same.
        given_file = start_dir / LEFTOVER_FILE
        image_length, image_sum = GIVEN_LENGTH, write_given_image(given_file, IMAGE_SUM)
        command += ["--firmware", LEFTOVER_FILE]  # relative to the start-up directory
    else:
        (start_dir / LEFTOVER_FILE).write_bytes(BUILT_IN_TEXT.read_bytes())

    # The leftover goes to the trash: this test's own, under a home of its own.
    home = work / "home"
    trash = home / "data" / "Trash"
    (home / "data").mkdir(parents=True)
    env = dict(display.env, RECEIVER_UPDATER_EMULATOR=str(socket_path), HOME=str(home),
               XDG_DATA_HOME=str(home / "data"))
    log = open(work.parent / "updater.log", "a")
    updater = subprocess.Popen(command, cwd=start_dir, env=env, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT)
    processes.append(updater)

    window = display.wait_for_window(EMULATED_CAPTION_PATTERN, updater, "the updater's window")
    if given:
        # The file is confirmed in a box beside the window; it is closed before the run.
        box = wait_for(lambda: display.find_window(PROMPT_TITLE), START_LIMIT, "the firmware file's confirmation")
        display.screenshot(artifacts / f"{prefix}0-confirmation.png")
        display.close_window(box)
        wait_for(lambda: display.find_window(PROMPT_TITLE) is None, START_LIMIT, "the confirmation to close")
    origin = display.window_origin(window)
    # The ready screen stands still once it is painted.
    ready = wait_for(lambda: (lambda a, b: a if a == b else None)(display.window_pixels(origin),
                                                                   display.window_pixels(origin)),
                     START_LIMIT, "the ready screen")
    if verdict(ready) is not None:
        raise Failure("the first screen is a result screen")
    display.screenshot(artifacts / f"{prefix}1-ready.png")

    x, y = UPDATE_BUTTON_CENTRE
    display.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")
    wait_for(lambda: reports.named("runApplication"), RUN_LIMIT, "the end of programming (RunApplication)")
    # The result wait: updating animation, overlay and progress bar.
    display.screenshot(artifacts / f"{prefix}2-updating.png")
    updating = display.window_pixels(origin)
    if updating == ready:
        raise Failure("the window did not change after Update was clicked")

    result = wait_for(lambda: verdict(display.window_pixels(origin)), RESULT_LIMIT, "the result screen", pause=0.2)
    display.screenshot(artifacts / f"{prefix}3-result.png")
    if result != "success":
        raise Failure(f"the window shows {result}")
    shown = display.window_pixels(origin)

    def replug_guide():
        first = display.window_pixels(origin)
        if verdict(first) is not None or first == shown:
            return None
        return first == display.window_pixels(origin)  # the guide's two frames are the same picture

    wait_for(replug_guide, REPLUG_LIMIT, "the re-plug guide", pause=0.2)
    display.screenshot(artifacts / f"{prefix}4-replug.png")

    peak = peak_memory_kib(updater.pid)
    display.close_window(window)
    wait_for_clean_exit(updater, EXIT_LIMIT, "the updater did not end after its window was closed")
    if given and not given_file.exists():
        raise Failure("the file given with --firmware was deleted")
    if not given and (start_dir / LEFTOVER_FILE).exists():
        raise Failure("the leftover firmware file was not moved away on close")
    if not given and not (trash / "files" / LEFTOVER_FILE).exists():
        raise Failure("the leftover firmware file is not in the trash")

    reports.finish(emulator, EXIT_LIMIT)
    runs = reports.named("runApplication")
    if len(runs) != 1:
        raise Failure(f"{len(runs)} RunApplication requests instead of one")
    run_report = runs[0]
    if run_report.get("length") != image_length or run_report.get("sum") != image_sum or not run_report.get("complete"):
        raise Failure(f"the flash does not hold the image ({image_length} bytes, sum 0x{image_sum:04X}): {run_report}")
    writes = [e for e in reports.named("request") if e.get("name") == "UpdateApplication"]
    if len(writes) != 1:
        raise Failure(f"{len(writes)} UpdateApplication requests instead of one")
    print(f"flash: {run_report['length']} bytes, sum 0x{run_report['sum']:04X}; screenshots in {artifacts}")
    if peak is not None:
        print(f"updater peak memory (VmHWM): {peak / 1024:.1f} MiB")


def run_both(args, work, processes):
    display = start_xvfb(processes)
    run(args, work / "built-in", processes, display, given=False)
    run(args, work / "given", processes, display, given=True)


def main():
    return main_of(__doc__, "updater-e2e-", run_both, 2)

if __name__ == "__main__":
    sys.exit(main())
