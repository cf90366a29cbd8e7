#!/usr/bin/env python3
"""The table of the build's options in docs/packaging.md names every option
the build offers, and no other: each option() and each UPDATER_ cache entry
of the CMakeLists.txt files outside tests/ and build trees. Names what is missing or left
over, so that an option added to the build is told to its packagers.

    check_build_options.py ROOT
"""

import pathlib
import re
import sys

OPTION = re.compile(r"^\s*option\((\w+)", re.M)
CACHE_ENTRY = re.compile(r"^\s*set\((UPDATER_\w+)\s[^)]*\bCACHE\b", re.M)
TABLE_ROW = re.compile(r"^\| `(\w+)` \|", re.M)
HEADING = "## The build's options"


def in_build_tree(path, root):
    """Whether a folder between root and path is a build directory (one may lie in the source tree)."""
    return any((folder / "CMakeCache.txt").exists() for folder in path.parents if root in folder.parents)


def offered(root):
    names = set()
    for cmake in root.rglob("CMakeLists.txt"):
        if "tests" in cmake.relative_to(root).parts or in_build_tree(cmake, root):
            continue
        text = cmake.read_text(encoding="utf-8")
        names |= set(OPTION.findall(text)) | set(CACHE_ENTRY.findall(text))
    return names


def documented(root):
    text = (root / "docs" / "packaging.md").read_text(encoding="utf-8")
    start = text.find("\n" + HEADING + "\n")
    if start < 0:
        return None
    chapter = text[start + len(HEADING) + 2:]
    end = re.search(r"^## ", chapter, re.M)
    return set(TABLE_ROW.findall(chapter[:end.start()] if end else chapter))


def main():
    root = pathlib.Path(sys.argv[1])
    build = offered(root)
    table = documented(root)
    if table is None:
        print(f'docs/packaging.md has no chapter "{HEADING}"')
        return 1
    for name in sorted(build - table):
        print(f"{name}: an option of the build, missing from docs/packaging.md")
    for name in sorted(table - build):
        print(f"{name}: in docs/packaging.md, but no option of the build")
    if build != table:
        return 1
    print(f"{len(build)} options of the build, each in docs/packaging.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
