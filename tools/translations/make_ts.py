#!/usr/bin/env python3
"""Writes Qt's translation sources (.ts) from the table of words.

    make_ts.py              writes resources/translations/receiver-updater_<lang>.ts
    make_ts.py --out DIR    writes them into DIR
    make_ts.py --check      exits 1 if the committed .ts files differ from the table

The table (resources/translations/words.json) is where translations are
written; the .ts files are derived from it, so that Qt's lrelease can compile
them and Qt Linguist can show them. The build compiles them to .qm.
"""

import argparse
import pathlib
import sys
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import words as table  # noqa: E402

TS_NAME = "receiver-updater_{language}.ts"


def xml_text(text):
    return escape(text, {'"': "&quot;", "'": "&apos;"})


def ts_file(words, language):
    contexts = {}
    for entry in words.entries:
        contexts.setdefault(entry["context"], []).append(entry)
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           f'<TS version="2.1" language="{language}" sourcelanguage="en">']
    for context in sorted(contexts):
        out += ["<context>", f"    <name>{xml_text(context)}</name>"]
        for entry in contexts[context]:
            numerus = table.is_numerus(entry["source"])
            out.append('    <message numerus="yes">' if numerus else "    <message>")
            out.append(f"        <source>{xml_text(entry['source'])}</source>")
            if entry.get("comment"):
                out.append(f"        <extracomment>{xml_text(entry['comment'])}</extracomment>")
            text = entry["translations"][language]
            if numerus:
                out.append("        <translation>")
                out += [f"            <numerusform>{xml_text(form)}</numerusform>" for form in text]
                out.append("        </translation>")
            else:
                out.append(f"        <translation>{xml_text(text)}</translation>")
            out.append("    </message>")
        out.append("</context>")
    out.append("</TS>")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=table.TABLE.parent)
    parser.add_argument("--check", action="store_true",
                        help="compare with the files in --out instead of writing them")
    args = parser.parse_args()

    words = table.load()
    stale = []
    for language in words.languages:
        path = args.out / TS_NAME.format(language=language)
        content = ts_file(words, language)
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != content:
                stale.append(path.name)
        else:
            path.write_text(content, encoding="utf-8")
    if stale:
        print("out of date, run tools/translations/make_ts.py: " + " ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
