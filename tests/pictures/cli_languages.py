#!/usr/bin/env python3
"""The command line in other languages: receiver-updater-cli started with the
locale of German and of Japanese against receiver-emulator says its list line,
its "no receiver" note and an error in that language, with the same exit
status as in English; its --json output is the English one, byte for byte."""

import json
import os
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from x11_session import START_LIMIT, Failure, Reports, main_of, wait_for  # noqa: E402

# language -> the locale variables a user of it has.
LOCALES = {
    "en": {"LANGUAGE": "en", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"},
    "de": {"LANGUAGE": "de_DE:de", "LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"},
    "ja": {"LANGUAGE": "ja_JP:ja", "LC_ALL": "ja_JP.UTF-8", "LANG": "ja_JP.UTF-8"},
}
# (emulated receiver, command, what each language says in it), from the table
# of words; 38 is the emulated boot loader's version.
CASES = [
    ("bootloader", ["list"], {
        "en": ["boot loader", "version 38, device ID"],
        "de": ["Bootloader", "Version 38, Geräte-ID"],
        "ja": ["ブートローダー", "バージョン 38、デバイス ID"],
    }),
    ("unplugged", ["list"], {
        "en": ["No receiver is plugged in."],
        "de": ["Es ist kein Empfänger eingesteckt."],
        "ja": ["レシーバーが接続されていません。"],
    }),
    ("normal", ["update"], {
        "en": ["no receiver in boot-loader mode; the receivers present are in normal mode"],
        "de": ["kein Empfänger im Bootloader-Modus; die vorhandenen Empfänger sind im Normalmodus"],
        "ja": ["ブートローダーモードのレシーバーがありません。"],
    }),
]
RUN_LIMIT = 30.0


def run_cli(args, socket_path, language, command):
    env = {key: value for key, value in os.environ.items() if not key.startswith(("LC_", "LANG"))}
    env.update(LOCALES[language], RECEIVER_UPDATER_EMULATOR=str(socket_path))
    done = subprocess.run([args.updater, *command], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=RUN_LIMIT)
    return done.returncode, done.stdout, done.stderr


def body(args, work, processes):
    for state, command, said in CASES:
        socket_path = work / f"{state}.sock"
        emulator = subprocess.Popen([args.emulator, "--socket", str(socket_path), "--state", state],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
        processes.append(emulator)
        reports = Reports(emulator.stdout)
        wait_for(lambda: reports.named("listening"), START_LIMIT, "the emulator to listen")

        name = f"{' '.join(command)} with a receiver {state}"
        english_status = None
        for language, texts in said.items():
            status, out, err = run_cli(args, socket_path, language, command)
            if english_status is None:
                english_status = status
            elif status != english_status:
                raise Failure(f"{name}: exit status {status} in {language}, {english_status} in English")
            for text in texts:
                if text not in out + err:
                    raise Failure(f"{name} in {language} does not say {text!r}:\n{out}{err}")

        english_json = run_cli(args, socket_path, "en", [*command, "--json"])
        if english_json[0] != english_status or not all(line.startswith("{") and json.loads(line)
                                                         for line in english_json[1].splitlines()):
            raise Failure(f"--json {name} did not write JSON lines:\n{english_json[1]}{english_json[2]}")
        for language in LOCALES:
            if run_cli(args, socket_path, language, [*command, "--json"]) != english_json:
                raise Failure(f"--json {name}: the {language} output is not the English one")
        emulator.terminate()
        emulator.wait(timeout=START_LIMIT)


if __name__ == "__main__":
    sys.exit(main_of(__doc__.splitlines()[0], "receiver-updater-cli-languages-", body, len(CASES)))
