#!/usr/bin/env python3
"""The fault campaign over the command line: for each seed, 2 to 5 emulated
receivers with random faults at random requests (or none) and random
latencies, all updated at once with `update --all --json`. Whatever the
faults:
  - a receiver is reported updated only when the emulator saw its own flash
    hold the whole image, RunApplication, and its return in normal mode on
    its port (verdicts are matched by port, never given to another);
  - a receiver on which no fault was played is updated: a fault on one never
    fails another;
  - after a failed programming or connect no RunApplication is sent;
  - the status is 1 when any update failed, else 0.

Run with `--seeds 1,2,3`; the seeds run side by side, each against its own
emulator, and a failure names its seed and the receivers it built."""

import json
import random
import subprocess
from concurrent.futures import ThreadPoolExecutor

from cli_harness import (EXIT_FAILED, EXIT_UPDATED, IMAGE_CHECKSUM, REQUESTS_PER_RUN, WAIT_LIMIT_S, CliTestCase,
                         Emulator, Programs, main, receiver, run_cli)

# The faults receiver-emulator plays (its --help lists them).
FAULTS = ["NoAnswer", "ShortAnswer", "WrongEcho", "LateAnswer", "ZeroByteRead", "WritePending", "ReadFails"]
# Where a fault is armed: the connect (the first 7 requests), the image, or
# its last requests up to RunApplication and a little past the run's end.
FAULT_REGIONS = [(1, 7), (8, REQUESTS_PER_RUN - 10), (REQUESTS_PER_RUN - 10, REQUESTS_PER_RUN + 5)]
LATENCIES_MS = [0, 0, 1, 2, 3]
# Verdicts after which the application must not have been started.
NOT_STARTED = {"programming-failed", "connect-failed"}
# A run that waits out the protocol's answer time-out twice stays within this.
CAMPAIGN_RUN_LIMIT_S = 2 * WAIT_LIMIT_S


def build_receivers(seed):
    generator = random.Random(seed)
    receivers = []
    for number in range(1, generator.randint(2, 5) + 1):
        faults = []
        for _ in range(generator.choice([0, 0, 1, 1, 2])):
            first, last = generator.choice(FAULT_REGIONS)
            faults.append(f"{generator.choice(FAULTS)}:{generator.randint(first, last)}")
        receivers.append(receiver(f"usb-{number}", faults=faults, latency_ms=generator.choice(LATENCIES_MS)))
    return receivers


def fault_played(emulator, declaration):
    """Whether any fault armed on this receiver was played: the emulator says
    so, or the run reached the request it was armed at."""
    port = declaration["port"]
    if emulator.named("fault", port):
        return True
    reached = len(emulator.requests(port))
    return any(int(fault.split(":")[1]) <= reached for fault in declaration["fault"])


def play(seed):
    """One seed's run: the list of what went wrong, with what is needed to see
    why, and a line of the verdicts."""
    receivers = build_receivers(seed)
    problems = []
    with Emulator(receivers) as emulator:
        paths = {r["port"]: emulator.boot_loader_path(r["port"]) for r in receivers}
        try:
            finished = run_cli(emulator, "update", "--all", "--json", timeout=CAMPAIGN_RUN_LIMIT_S)
        except subprocess.TimeoutExpired:
            return [f"seed {seed}: the CLI did not end; receivers {receivers}"], ""
        # The judgement reads the emulator's whole report: a fault played at
        # the very end of a run is among its last lines.
        try:
            emulator.finish()
        except AssertionError as error:
            return [f"seed {seed}: {error}"], ""
        try:
            results = finished.events("result")
        except AssertionError as error:
            return [f"seed {seed}: {error}"], ""
        verdicts = {}
        for result in results:
            port = result["port"]
            if port in verdicts:
                problems.append(f"two verdicts for {port}")
            verdicts[port] = result
            if paths.get(port) != result["path"]:
                problems.append(f"the verdict for {port} names {result['path']}, its path is {paths.get(port)}")
        for declaration in receivers:
            port = declaration["port"]
            verdict = verdicts.get(port)
            if verdict is None:
                problems.append(f"no verdict for {port}")
                continue
            if verdict["ok"]:
                verified = finished.events("verified", port)
                if not emulator.verified_and_back(port):
                    problems.append(f"{port} reported updated, but the emulator did not see its image complete "
                                    f"and its return")
                if [v["checksum"] for v in verified] != [f"0x{IMAGE_CHECKSUM:04x}"]:
                    problems.append(f"{port} reported updated with verified lines {verified}")
            elif not fault_played(emulator, declaration):
                problems.append(f"{port} failed ({verdict['reason']}: {verdict['message']}) though no fault "
                                f"was played on it")
            if verdict["reason"] in NOT_STARTED and emulator.named("runApplication", port):
                problems.append(f"{port}: {verdict['reason']}, yet RunApplication was sent")
        expected = EXIT_UPDATED if verdicts and all(v["ok"] for v in verdicts.values()) else EXIT_FAILED
        if finished.status != expected:
            problems.append(f"status {finished.status}, expected {expected}")
        if problems:
            lines = [json.dumps(line) for line in finished.json() if line["event"] != "progress"]
            problems = [f"seed {seed}: receivers {receivers}"] + problems + \
                ["CLI lines (progress left out):"] + lines + ["emulator:", emulator.summary(), finished.err]
    played = ", ".join(f"{r['port']} {r['fault'] or 'no fault'}: {verdicts[r['port']]['reason']}"
                       for r in receivers if r["port"] in verdicts)
    return problems, f"seed {seed} (status {finished.status}): {played}"


class CampaignTest(CliTestCase):
    def test_faults_on_random_receivers(self):
        seeds = [int(seed) for seed in Programs.options.seeds.split(",")]
        with ThreadPoolExecutor(max_workers=len(seeds)) as pool:
            outcomes = list(pool.map(play, seeds))
        print()
        for seed, (problems, played) in zip(seeds, outcomes):
            print(played)
            with self.subTest(seed=seed):
                self.assertEqual(problems, [], "\n".join(problems))


def add_options(parser):
    parser.add_argument("--seeds", required=True, help="comma-separated seeds, e.g. 1,2,3")


if __name__ == "__main__":
    main(add_options)
