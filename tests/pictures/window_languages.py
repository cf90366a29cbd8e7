#!/usr/bin/env python3
"""The real window in other languages: receiver-updater under Xvfb, started
with the locale of each language against receiver-emulator, shows that
language's pictures on the ready and result screens, not the English ones.
Keeps a screenshot of each as a test artefact (<lang>-ready.png,
<lang>-result.png), for a reviewer to look at."""

import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from x11_session import (LOCALES, START_LIMIT, Failure, main_of, start_emulator, start_xvfb, verdict,  # noqa: E402
                         wait_for, wait_for_clean_exit)

UPDATE_BUTTON_CENTRE = (8 + 75 // 2, 424 + 25 // 2)
RUN_LIMIT = 60.0
RESULT_LIMIT = 20.0
EXIT_LIMIT = 15.0


def screens_in(args, work, processes, display, language):
    """(ready, result) window pixels of one whole run in `language`."""
    artifacts = Path(args.artifacts)
    work.mkdir()
    socket_path = work / "receiver.sock"
    emulator, reports = start_emulator(args.emulator, socket_path, processes)

    env = {key: value for key, value in display.env.items() if not key.startswith("LC_")}
    env.update(LOCALES[language], RECEIVER_UPDATER_EMULATOR=str(socket_path))
    log = open(work.parent / "updater.log", "a")
    updater = subprocess.Popen([args.updater], cwd=work, env=env, stdin=subprocess.DEVNULL,
                               stdout=log, stderr=subprocess.STDOUT)
    processes.append(updater)
    # The caption goes on with the language's words for "receiver emulator".
    window = display.wait_for_window("receiver-updater.+", updater, f"the {language} window")
    origin = display.window_origin(window)
    ready = wait_for(lambda: (lambda a, b: a if a == b else None)(display.window_pixels(origin),
                                                                   display.window_pixels(origin)),
                     START_LIMIT, f"the {language} ready screen")
    display.screenshot(artifacts / f"{language}-ready.png")

    x, y = UPDATE_BUTTON_CENTRE
    display.run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")
    wait_for(lambda: reports.named("runApplication"), RUN_LIMIT, f"the end of the {language} run")
    result = wait_for(lambda: (lambda p: p if verdict(p) else None)(display.window_pixels(origin)),
                      RESULT_LIMIT, f"the {language} result screen", pause=0.2)
    display.screenshot(artifacts / f"{language}-result.png")
    if verdict(result) != "success":
        raise Failure(f"the {language} window shows {verdict(result)}")

    display.close_window(window)
    wait_for_clean_exit(updater, EXIT_LIMIT, f"the {language} updater did not end after its window was closed",
                        name=f"the {language} updater")
    emulator.terminate()
    emulator.wait(timeout=EXIT_LIMIT)
    return ready, result


def body(args, work, processes):
    Path(args.artifacts).mkdir(parents=True, exist_ok=True)
    display = start_xvfb(processes)
    english = None
    for language in LOCALES:
        screens = screens_in(args, work / language, processes, display, language)
        if english is None:
            english = screens
            continue
        for name, shown, in_english in zip(("ready", "result"), screens, english):
            if shown == in_english:
                raise Failure(f"the {language} {name} screen is the English one")


if __name__ == "__main__":
    sys.exit(main_of(__doc__.splitlines()[0], "receiver-updater-languages-", body, 2 * (len(LOCALES) - 1)))
