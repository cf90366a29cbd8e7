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
# A text with %n is translated once for each plural form of the language:
# Qt picks the form by the number (tr(source, comment, n)). The count of forms
# is the one lrelease expects for the language (its plural rules).
NUMERUS_PLACEHOLDER = "%n"
PLURAL_FORMS = {"de": 2, "es": 2, "fr": 2, "it": 2, "ja": 1, "ko": 1, "pt_BR": 2, "ru": 3, "zh_CN": 1, "zh_TW": 1}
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
        """The text in `language`, a list of its plural forms for a text with %n;
        the source itself for English."""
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
        """What is wrong with the table: missing texts, lost placeholders or markup, wrong plural forms."""
        found = []
        for entry in self.entries:
            label = f"[{entry['context']}] {entry['source']!r}"
            for language in self.languages:
                found += [f"{label}: {problem}" for problem in self._text_problems(entry, language)]
            unknown = set(entry["translations"]) - set(self.languages)
            if unknown:
                found.append(f"{label}: languages not in the list: {sorted(unknown)}")
            if entry["context"] == PICTURES_CONTEXT:
                for tag in _TAG.findall(entry["source"]):
                    if tag not in PICTURE_TAGS:
                        found.append(f"{label}: unknown markup <{tag}>")
        return found

    @staticmethod
    def _text_problems(entry, language):
        source = entry["source"]
        text = entry["translations"].get(language, "")
        if is_numerus(source):
            expected = PLURAL_FORMS.get(language)
            if expected is None:
                return [f"no plural rule known for {language}"]
            if not isinstance(text, list) or len(text) != expected:
                return [f"the {language} text must be a list of its {expected} plural form(s)"]
            forms = text
        elif not isinstance(text, str):
            return [f"the {language} text has plural forms, but the source has no %n"]
        else:
            forms = [text]
        problems = []
        for form in forms:
            if not isinstance(form, str) or not form.strip():
                problems.append(f"no {language} text")
                continue
            if sorted(_PLACEHOLDER.findall(form)) != sorted(_PLACEHOLDER.findall(source)):
                problems.append(f"the {language} text has other placeholders than the source")
            if _TAG.findall(form) != _TAG.findall(source):
                problems.append(f"the {language} text has other markup than the source")
        return problems


def is_numerus(source):
    """Whether Qt translates `source` by the number it is given (%n)."""
    return NUMERUS_PLACEHOLDER in source


def load(path=TABLE):
    words = Words(json.loads(pathlib.Path(path).read_text(encoding="utf-8")))
    problems = words.problems()
    if problems:
        raise TableError(f"{path}:\n  " + "\n  ".join(problems))
    return words
