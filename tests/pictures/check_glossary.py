#!/usr/bin/env python3
"""Checks the table of words against the glossary: one term per concept in each
language, and the typography each language expects.

    check_glossary.py [--words WORDS.json] [--glossary GLOSSARY.json]

For every language of the table: no text uses a variant the glossary refuses
for that language (matched exactly as written; a variant refused in a group of
texts, such as the history's, only in the texts of that group, which the
glossary names by their English source), and no text breaks one of the
glossary's typography rules for it. Prints what breaks them as a table
(language, rule, the entries that break it) and exits 1, or exits 0.
The glossary itself must be whole: every concept in every language, and no
chosen term that is one of its own refused variants.
"""

import argparse
import json
import pathlib
import re
import sys

sys.dont_write_bytecode = True
REPO = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "tools" / "translations"))
import words as word_table  # noqa: E402

GLOSSARY = REPO / "resources" / "translations" / "glossary.json"


def texts(entry, language):
    """The text of `entry` in `language`: its plural forms, or the one text."""
    text = entry["translations"][language]
    return text if isinstance(text, list) else [text]


def label(entry):
    return f"[{entry['context']}] {entry['source'][:60]!r}"


def glossary_problems(glossary, languages):
    """What is missing or contradictory in the glossary itself."""
    problems = []
    concepts = list(glossary["concepts"])
    for language in languages:
        terms = glossary["languages"].get(language)
        if terms is None:
            problems.append(f"{language}: not in the glossary")
            continue
        for concept in concepts:
            row = terms.get(concept)
            if row is None or not row.get("term"):
                problems.append(f"{language}: no term for {concept!r}")
            elif any(variant in row["term"] for variant in row.get("refused", [])):
                problems.append(f"{language}: the term for {concept!r} is one of its refused variants")
            for scoped in (row or {}).get("refused_in", []):
                if scoped["texts"] not in glossary.get("texts", {}):
                    problems.append(f"{language}: {concept!r} refuses variants in {scoped['texts']!r}, no group of texts")
                elif any(variant in row["term"] for variant in scoped["variants"]):
                    problems.append(f"{language}: the term for {concept!r} is one of its refused variants")
        for concept in set(terms) - set(concepts):
            problems.append(f"{language}: {concept!r} is not a concept of the glossary")
    return problems


def in_group(entry, group):
    """Whether `entry` is one of the texts of `group` (a glossary's "texts" row)."""
    if entry["context"] in group.get("contexts_except", []):
        return False
    return re.search(group["sources"], entry["source"]) is not None


def breaches(words, glossary):
    """(language, rule) -> the labels of the entries that break it."""
    found = {}
    groups = glossary.get("texts", {})

    def note(language, rule, entry):
        labels = found.setdefault((language, rule), [])
        if label(entry) not in labels:
            labels.append(label(entry))

    for language in words.languages:
        for concept, row in glossary["languages"].get(language, {}).items():
            for variant in row.get("refused", []):
                rule = f"{concept}: {row['term']!r}, not {variant!r}"
                for entry in words.entries:
                    if any(variant in text for text in texts(entry, language)):
                        note(language, rule, entry)
            for scoped in row.get("refused_in", []):
                members = [entry for entry in words.entries if in_group(entry, groups[scoped["texts"]])]
                for variant in scoped["variants"]:
                    rule = f"{concept}: {row['term']!r}, not {variant!r} in the {scoped['texts']} texts"
                    for entry in members:
                        if any(variant in text for text in texts(entry, language)):
                            note(language, rule, entry)
        for typography in glossary["typography"]:
            if language not in typography["languages"]:
                continue
            pattern = re.compile(typography["pattern"])
            for entry in words.entries:
                if entry["context"] in typography.get("contexts_except", []):
                    continue
                if "contexts" in typography and entry["context"] not in typography["contexts"]:
                    continue
                if any(pattern.search(text) for text in texts(entry, language)):
                    note(language, typography["rule"], entry)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--words", type=pathlib.Path, default=word_table.TABLE)
    parser.add_argument("--glossary", type=pathlib.Path, default=GLOSSARY)
    args = parser.parse_args()

    words = word_table.load(args.words)
    glossary = json.loads(args.glossary.read_text(encoding="utf-8"))
    problems = glossary_problems(glossary, words.languages)
    if problems:
        print(f"{args.glossary.name} is not whole:\n  " + "\n  ".join(problems))
        return 1
    found = breaches(words, glossary)
    if not found:
        return 0
    print(f"{args.words.name} breaks {args.glossary.name}:")
    print(f"{'language':<8}  {'rule':<60}  entries that break it")
    for (language, rule), labels in sorted(found.items()):
        print(f"{language:<8}  {rule:<60}  {labels[0]}")
        for more in labels[1:]:
            print(f"{'':<8}  {'':<60}  {more}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
