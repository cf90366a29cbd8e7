#!/usr/bin/env python3
"""The command line in other languages: receiver-updater-cli started with the
locale of German and of Japanese against receiver-emulator says its list line,
its "no receiver" note and an error in that language, with the same exit
status as in English; its --json output is the English one, byte for byte.
Its --help and a usage error are in the language too, and no line of the help
is wider than a terminal of 80 columns, wide characters counted twice. A
failed update names the exchange's failure in the language, joined in its
punctuation, and --json keeps the English with the log's line beside it."""

import json
import os
import subprocess
import sys
import unicodedata
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
from x11_session import START_LIMIT, Failure, Reports, locale_env, main_of, wait_for  # noqa: E402

# The languages the command line is run in here.
LANGUAGES = ("en", "de", "ja")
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
# What --help and a usage error (an unknown option) say in each language.
HELP_SAYS = {
    "en": ("Exit status:", "unknown option '--devices=x' for update"),
    "de": ("Exit-Status:", "unbekannte Option „--devices=x“ für update"),
    "ja": ("終了ステータス:", "update に対する不明なオプション「--devices=x」"),
}
# An update whose connect fails (the first two answers echo another
# checksum): each language names the exchange's failure in its own words and
# joins the parts of the line with its own punctuation; --json keeps the
# English, with the log's own line beside the message.
FAILING_EMULATOR = ["--fault", "WrongEcho:1", "--fault", "WrongEcho:2"]
FAILED_SAYS = {
    "en": "the boot loader did not answer as it should (GetVersion: the answer echoed another checksum than the "
          "request's); the application was not started",
    "de": "(GetVersion: die Antwort gab eine andere Prüfsumme zurück als die der Anfrage); die Anwendung",
    "ja": "（GetVersion：応答が要求とは異なるチェックサムを返しました）。アプリケーションは起動されていません。",
}
FAILED_DETAIL = "synchronisation failed: EchoMismatch (command GetVersion"
# A boot loader whose every answer comes, but says a version of 0: named by
# what its answer held, in the language.
NO_VERSION_EMULATOR = ["--boot-loader-version", "0"]
NO_VERSION_SAYS = {
    "en": "(GetVersion: the answer holds no value this program can take)",
    "de": "(GetVersion: die Antwort enthält keinen Wert, den dieses Programm verwenden kann)",
}
HELP_COLUMNS = 79
WORDS = Path(__file__).resolve().parents[2] / "resources" / "translations" / "words.json"
# The forms of --json output in --help: the same bytes in every language.
JSON_FORM = '  {"event":"progress","path":P,"port":Q,"written":N,"total":N}'


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def check_help(args, socket_path):
    for language in json.loads(WORDS.read_text())["languages"]:
        status, out, err = run_cli(args, socket_path, language, ["--help"])
        wide = [line for line in out.splitlines()
                if columns(line) > HELP_COLUMNS and not line.startswith(("  {", "   \""))]
        if status != 0 or wide or JSON_FORM not in out.splitlines():
            raise Failure(f"--help in {language} (status {status}) lacks the JSON forms or has lines wider than "
                          f"{HELP_COLUMNS} columns: {wide}\n{out}{err}")
    for language, (heading, usage_error) in HELP_SAYS.items():
        status, out, err = run_cli(args, socket_path, language, ["--help"])
        if heading not in out:
            raise Failure(f"--help in {language} does not say {heading!r}:\n{out}{err}")
        status, out, err = run_cli(args, socket_path, language, ["update", "--devices=x"])
        if status != 2 or usage_error not in err:
            raise Failure(f"a usage error in {language} (status {status}) does not say {usage_error!r}:\n{err}")


def start_emulator(args, socket_path, processes, emulator_args):
    emulator = subprocess.Popen([args.emulator, "--socket", str(socket_path), *emulator_args],
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
    processes.append(emulator)
    reports = Reports(emulator.stdout)
    wait_for(lambda: reports.named("listening"), START_LIMIT, "the emulator to listen")
    return emulator


def stop_emulator(emulator):
    emulator.terminate()
    emulator.wait(timeout=START_LIMIT)


def check_failed_update(args, work, processes):
    # A fresh emulator for each run: its faults count the requests of its whole life.
    runs = [(FAILING_EMULATOR, language, said) for language, said in FAILED_SAYS.items()]
    runs += [(NO_VERSION_EMULATOR, language, said) for language, said in NO_VERSION_SAYS.items()]
    for number, (emulator_args, language, said) in enumerate(runs):
        socket_path = work / f"failing-{number}.sock"
        emulator = start_emulator(args, socket_path, processes, emulator_args)
        status, out, err = run_cli(args, socket_path, language, ["update"])
        stop_emulator(emulator)
        line = next((line for line in out.splitlines() if said in line), None)
        if status != 1 or line is None:
            raise Failure(f"a failed update in {language} (status {status}) does not say {said!r}:\n{out}{err}")
        message = line.split("): ", 1)[-1]  # after the receiver's label, "usb-1 (emu/receiver-1): "
        if language == "ja" and ("; " in message or " (" in message):
            raise Failure(f"a failed update in ja joins its parts with half-width punctuation: {line}")
    socket_path = work / "failing-json.sock"
    emulator = start_emulator(args, socket_path, processes, FAILING_EMULATOR)
    status, out, err = run_cli(args, socket_path, "ja", ["update", "--json"])
    stop_emulator(emulator)
    results = [json.loads(line) for line in out.splitlines() if '"event":"result"' in line]
    if (status != 1 or len(results) != 1 or FAILED_SAYS["en"] not in results[0]["message"]
            or FAILED_DETAIL not in results[0].get("detail", "")):
        raise Failure(f"a failed update with --json in ja does not keep the English message and detail:\n{out}{err}")


def run_cli(args, socket_path, language, command):
    env = {key: value for key, value in os.environ.items() if not key.startswith(("LC_", "LANG"))}
    env.update(locale_env(language), RECEIVER_UPDATER_EMULATOR=str(socket_path))
    done = subprocess.run([args.updater, *command], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=RUN_LIMIT)
    return done.returncode, done.stdout, done.stderr


def body(args, work, processes):
    for state, command, said in CASES:
        socket_path = work / f"{state}.sock"
        emulator = start_emulator(args, socket_path, processes, ["--state", state])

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
        for language in LANGUAGES:
            if run_cli(args, socket_path, language, [*command, "--json"]) != english_json:
                raise Failure(f"--json {name}: the {language} output is not the English one")
        if state == "bootloader":
            check_help(args, socket_path)
        stop_emulator(emulator)
    check_failed_update(args, work, processes)


if __name__ == "__main__":
    sys.exit(main_of(__doc__.splitlines()[0], "receiver-updater-cli-languages-", body, len(CASES) + 2))
