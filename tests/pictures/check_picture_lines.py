#!/usr/bin/env python3
"""No line of words in a picture leaves a negation apart from its verb.

    check_picture_lines.py [--glossary GLOSSARY.json] [--replace REPLACEMENTS.json]

Draws every language's pictures with tools/pictures/make_pictures.py, as the
build does, reads each block of words back line by line as the generator
broke it, and checks every line against the glossary's "picture_lines"
rules: a line must not end (or start) with what the rule names for its
language, a negation that would otherwise stand on one line while its verb
stands on the next ("Не" / "извлекайте приёмник." reads "remove the
receiver"). Prints each line that breaks a rule and exits 1, or exits 0.

--replace names a JSON object {language: {source: text}} of texts drawn in
place of the table's: what a line break would make of a text before it is
written into the table.
"""

import argparse
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "pictures"))
sys.path.insert(0, str(REPO / "tools" / "translations"))
import make_pictures  # noqa: E402
import words as word_table  # noqa: E402

GLOSSARY = REPO / "resources" / "translations" / "glossary.json"
SVG = "{http://www.w3.org/2000/svg}"


class ReplacedLettering(make_pictures.Lettering):
    """The table's words of a language, some of them replaced."""

    def __init__(self, words, language, replacements):
        super().__init__(words, language)
        self.replacements = replacements

    def __call__(self, source):
        return self.replacements.get(source) or super().__call__(source)


def drawn_lines(svg_text):
    """[(block id, [line, ...])] of each block of words in an SVG picture, as drawn."""
    root = ElementTree.fromstring(svg_text)
    blocks = []
    for element in root.iter(f"{SVG}text"):
        lines = ["".join(line.itertext()) for line in element.findall(f"{SVG}tspan")]
        blocks.append((element.get("id"), lines))
    return blocks


def line_problems(picture, block, lines, rules):
    problems = []
    for number, line in enumerate(lines, start=1):
        for rule in rules:
            end, start = rule.get("line_end"), rule.get("line_start")
            if (end and re.search(end + r"\s*$", line)) or (start and re.match(r"\s*" + start, line)):
                problems.append(f"{picture:<24}  {block:<18}  line {number} {line!r}: {rule['rule']}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glossary", type=pathlib.Path, default=GLOSSARY)
    parser.add_argument("--replace", type=pathlib.Path)
    args = parser.parse_args()

    words = word_table.load()
    rules = json.loads(args.glossary.read_text(encoding="utf-8"))["picture_lines"]
    replacements = json.loads(args.replace.read_text(encoding="utf-8")) if args.replace else {}
    found = []
    for language in [word_table.SOURCE_LANGUAGE, *words.languages]:
        own_rules = [rule for rule in rules if language in rule["languages"]]
        lettering = ReplacedLettering(words, language, replacements.get(language, {}))
        for name, content in make_pictures.pictures_of_language(lettering).items():
            for block, lines in drawn_lines(content):
                found += [f"{language:<6}  {problem}" for problem in line_problems(name, block, lines, own_rules)]
    if found:
        print("lines of the pictures that leave a negation apart from its verb:")
        print("\n".join(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
