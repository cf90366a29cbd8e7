"""The installed window under wine on Xvfb, started from its own folder with
no path to the build's DLLs: it finds its platform plugin and draws its
window in the language asked for, a screenshot of it is kept, and the close
box ends it with status 0. For the installer's round trip
(installer-round-trip.sh), in the wine prefix it installed into."""

import argparse
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tests" / "e2e"))
import x11_session  # noqa: E402  (the window tests' Xvfb, screenshots and close box)

# wine takes Windows' language from these, as the programs do from Windows.
WINE_LOCALES = {"en": "en_US.UTF-8", "de": "de_DE.UTF-8"}
CLOSE_LIMIT = 20.0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--window", required=True, help="the installed receiver-updater.exe (its Unix path)")
    parser.add_argument("--title", required=True, help="the window's title, an extended regular expression")
    parser.add_argument("--language", required=True, choices=sorted(WINE_LOCALES))
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--firmware", help="a firmware file for the window (its Windows path)")
    args = parser.parse_args()
    artifacts = Path(args.artifacts)
    artifacts.mkdir(parents=True, exist_ok=True)
    processes = []
    try:
        display = x11_session.start_xvfb(processes)
        locale = WINE_LOCALES[args.language]
        env = dict(display.env, LANG=locale, LC_ALL=locale)
        env.pop("WINEPATH", None)
        with tempfile.TemporaryFile() as log:
            command = ["wine", args.window] + (["--firmware", args.firmware] if args.firmware else [])
            window_process = subprocess.Popen(command, cwd=os.path.dirname(args.window), env=env,
                                              stdout=log, stderr=log)
            processes.append(window_process)
            try:
                window = display.wait_for_window(args.title, window_process, "the window")
                # The first frame is drawn a moment after the window is mapped.
                time.sleep(1.0)
                shot = artifacts / f"windows-ready-{args.language}.png"
                display.screenshot(shot)
                pixels = display.window_pixels(display.window_origin(window))
                if len(set(pixels[i:i + 3] for i in range(0, len(pixels), 3))) < 3:
                    raise x11_session.Failure(f"the window drew nothing ({shot})")
                display.close_window(window)
                x11_session.wait_for_clean_exit(window_process, CLOSE_LIMIT, "the close box", "the window")
            except Exception:
                log.seek(0)
                sys.stderr.write(log.read().decode(errors="replace"))
                raise
    except (x11_session.Failure, subprocess.SubprocessError, OSError) as error:
        print(f"installed window: {error}", file=sys.stderr)
        x11_session.report_messages(processes)
        return 1
    finally:
        x11_session.stop_processes(processes)
    print(f"installed window: drawn in {args.language} ({shot}), closed with status 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
