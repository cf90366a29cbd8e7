#!/usr/bin/env python3
"""Every text the code translates is in the table of words, in every language.

    check_words_complete.py --lupdate PATH --sources DIR [DIR ...]

Extracts each tr(), QCoreApplication::translate() and UPDATER_WORDING() text of the sources with
Qt's lupdate (so with the contexts Qt will look them up under) and looks each
(context, text) up in resources/translations/words.json, whose loading also
refuses an entry that lacks a language or has lost a placeholder. Folders
that do not exist yet are skipped.
"""

import argparse
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "translations"))
import words as word_table  # noqa: E402


def code_texts(lupdate, sources):
    """[(context, source text)] of every translated text in the source folders."""
    with tempfile.TemporaryDirectory() as work:
        ts = pathlib.Path(work) / "extracted.ts"
        subprocess.run([lupdate, "-silent", "-extensions", "cpp,h", "-locations", "none",
                        # The words the plain C++ layers mark for the front ends (image/Wording.h).
                        "-tr-function-alias", "QT_TRANSLATE_NOOP+=UPDATER_WORDING",
                        *[str(s) for s in sources], "-ts", str(ts)], check=True)
        root = ElementTree.parse(ts).getroot()
    return [(context.findtext("name"), message.findtext("source"))
            for context in root.iter("context") for message in context.iter("message")]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", type=pathlib.Path, nargs="+", required=True)
    args = parser.parse_args()

    try:
        words = word_table.load()
    except word_table.TableError as error:
        print(error, file=sys.stderr)
        return 1
    sources = [s for s in args.sources if s.is_dir()]
    texts = code_texts(args.lupdate, sources) if sources else []
    missing = [(context, text) for context, text in texts if not words.has(context, text)]
    for context, text in missing:
        print(f"not in the table: [{context}] {text!r}", file=sys.stderr)
    if missing:
        print(f"\n{len(missing)} of {len(texts)} texts have no entry. Add each to "
              f"resources/translations/words.json with its context and all of {', '.join(words.languages)}, "
              "then run tools/translations/make_ts.py (and tools/pictures/make_pictures.py for words in the "
              "pictures).", file=sys.stderr)
        return 1
    print(f"{len(texts)} texts of {' '.join(str(s) for s in sources)} are in the table in "
          f"{len(words.languages)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
