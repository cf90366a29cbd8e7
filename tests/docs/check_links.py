#!/usr/bin/env python3
"""Every link between the project's documents (the README, CONTRIBUTING.md and
docs/) leads to a file that is there and, when it names one, to a heading of
that file, as the forge makes a heading's anchor. Names each link that does
not, so that a heading renamed or a document moved breaks no reader's way.

    check_links.py ROOT [--expect-broken LINK...]

With --expect-broken, succeeds only when the broken links are exactly those
(the check's own fixture).
"""

import argparse
import pathlib
import re
import sys

FENCE = re.compile(r"^```.*?^```", re.S | re.M)
LINK = re.compile(r"\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6} (.*)$", re.M)


def anchor_of(heading):
    """The anchor the forge gives a heading: lower case, punctuation but
    hyphens dropped, each space a hyphen."""
    return re.sub(r"[^\w\- ]", "", heading.strip().lower()).replace(" ", "-")


def prose(path):
    return FENCE.sub("", path.read_text(encoding="utf-8"))


def documents(root):
    return [p for p in [root / "README.md", root / "CONTRIBUTING.md"] if p.exists()] + \
        sorted((root / "docs").glob("*.md"))


def broken_links(root):
    """(document, link, what is wrong) for each link that leads nowhere."""
    anchors = {}
    found = []
    for document in documents(root):
        for link in LINK.findall(prose(document)):
            if re.match(r"^[a-z]+:", link):
                continue  # a web address or mail
            path, _, anchor = link.partition("#")
            target = (document.parent / path).resolve() if path else document.resolve()
            if not target.exists():
                found.append((document, link, "no such file"))
                continue
            if anchor and target.suffix == ".md":
                if target not in anchors:
                    anchors[target] = {anchor_of(h) for h in HEADING.findall(prose(target))}
                if anchor not in anchors[target]:
                    found.append((document, link, "no such heading"))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", type=pathlib.Path)
    parser.add_argument("--expect-broken", nargs="+")
    args = parser.parse_args()
    found = broken_links(args.root)
    for document, link, what in found:
        print(f"{document.relative_to(args.root)}: {link}: {what}")
    if args.expect_broken is not None:
        return 0 if sorted(link for _, link, _ in found) == sorted(args.expect_broken) else 1
    if found:
        print("Mend the link, or the heading it leads to.")
        return 1
    print(f"{len(documents(args.root))} documents, every link leads somewhere")
    return 0


if __name__ == "__main__":
    sys.exit(main())
