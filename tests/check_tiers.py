#!/usr/bin/env python3
"""Every test of a build has one label, its tier, and a name "group.name":
reads what ctest lists (discovered GoogleTest cases included) and names each
test that breaks the rule, so that `ctest -L unit` and the quick tier miss
none. The tiers and the rule are the top CMakeLists.txt's.

    check_tiers.py --ctest CTEST --build BUILD_DIR --tiers unit,component,...
"""

import argparse
import json
import re
import subprocess
import sys

NAME = re.compile(r"^[a-z0-9]+\.[A-Za-z0-9]")


def labels_of(test):
    for prop in test.get("properties", []):
        if prop["name"] == "LABELS":
            return prop["value"]
    return []


def breaches(listing, tiers):
    """(test name, what is wrong) for each test that breaks the rule."""
    found = []
    for test in listing["tests"]:
        name = test["name"]
        labels = labels_of(test)
        if not NAME.match(name):
            found.append((name, "its name is not group.name"))
        if len(labels) != 1 or labels[0] not in tiers:
            found.append((name, f"labels {labels}, not one of the tiers {sorted(tiers)}"))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ctest", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--tiers", required=True)
    args = parser.parse_args()
    listing = subprocess.run([args.ctest, "--show-only=json-v1", "--test-dir", args.build],
                             check=True, capture_output=True, text=True).stdout
    tests = json.loads(listing)
    found = breaches(tests, set(args.tiers.split(",")))
    for name, what in found:
        print(f"{name}: {what}")
    if found:
        print("Register tests with updater_add_test or updater_discover_gtests and a TIER "
              "(the top CMakeLists.txt).")
        return 1
    print(f"{len(tests['tests'])} tests, each with one tier and a group")
    return 0


if __name__ == "__main__":
    sys.exit(main())
