"""The table of words (resources/translations/words.json): loading and checking it.

Shared by the picture generator, the .ts writer and the tests, so that all of
them read the table the same way and refuse the same mistakes.
"""

import json
import pathlib
import re

REPO = pathlib.Path(__file__).resolve().parents[2]
TABLE = REPO / "resources" / "translations" / "words.json"
SOURCE_LANGUAGE = "en"
# The context of the words drawn in the pictures; the others are the code's.
PICTURES_CONTEXT = "Pictures"

_PLACEHOLDER = re.compile(r"%\d+")
_TAG = re.compile(r"</?(\w+)>")
PICTURE_TAGS = ("hl", "thin")


class TableError(Exception):
    pass


class Words:
    """The table: its languages and, per (context, source), the translations."""

    def __init__(self, data):
        self.languages = list(data["languages"])
        self.reviewed = list(data.get("reviewed_by_native_speaker", []))
        self.entries = list(data["entries"])
        self._by_key = {}
        for entry in self.entries:
            key = (entry["context"], entry["source"])
            if key in self._by_key:
                raise TableError(f"listed twice: {key}")
            self._by_key[key] = entry

    def has(self, context, source):
        return (context, source) in self._by_key

    def translate(self, context, source, language):
        """The text in `language`; the source itself for English."""
        entry = self._by_key.get((context, source))
        if entry is None:
            raise TableError(f"not in {TABLE.name}: [{context}] {source!r}")
        if language == SOURCE_LANGUAGE:
            return source
        text = entry["translations"].get(language)
        if not text:
            raise TableError(f"no {language} text for [{context}] {source!r}")
        return text

    def problems(self):
        """What is wrong with the table: missing texts, lost placeholders or markup."""
        found = []
        for entry in self.entries:
            label = f"[{entry['context']}] {entry['source']!r}"
            for language in self.languages:
                text = entry["translations"].get(language, "")
                if not text.strip():
                    found.append(f"{label}: no {language} text")
                    continue
                if sorted(_PLACEHOLDER.findall(text)) != sorted(_PLACEHOLDER.findall(entry["source"])):
                    found.append(f"{label}: the {language} text has other placeholders than the source")
                if _TAG.findall(text) != _TAG.findall(entry["source"]):
                    found.append(f"{label}: the {language} text has other markup than the source")
            unknown = set(entry["translations"]) - set(self.languages)
            if unknown:
                found.append(f"{label}: languages not in the list: {sorted(unknown)}")
            if entry["context"] == PICTURES_CONTEXT:
                for tag in _TAG.findall(entry["source"]):
                    if tag not in PICTURE_TAGS:
                        found.append(f"{label}: unknown markup <{tag}>")
        return found


def load(path=TABLE):
    words = Words(json.loads(pathlib.Path(path).read_text(encoding="utf-8")))
    problems = words.problems()
    if problems:
        raise TableError(f"{path}:\n  " + "\n  ".join(problems))
    return words
