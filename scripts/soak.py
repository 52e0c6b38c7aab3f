#!/usr/bin/env python3
"""A long headless run of the game under the sanitizers, by hand (not part of the tests):

    cmake --preset asan && cmake --build --preset asan -j4 --target orvane
    scripts/soak.py build/asan/app/orvane --game-seconds 7200

The scripted player (--autoplay) plays a new game for the given game time over a fresh data
folder: it buys, merges, equips and forges as the main-road test does. The run passes when
it ends by itself with code 0, the game logged no error, no sanitizer or leak report was
written, and its memory stayed flat once the first minutes were over: the resident size at
the end is at most --growth-mb above the highest resident size seen by the end of the warm-up.

Prints the figures: game and wall seconds, frames, resident sizes over the run."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

REPORT = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer")


def resident_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except FileNotFoundError:
        pass
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game", help="the orvane program, built with the sanitizers")
    parser.add_argument("--game-seconds", type=float, default=7200.0, help="game time to play")
    parser.add_argument("--warm-up", type=float, default=0.1, help="share of the wall time counted as the first minutes")
    parser.add_argument("--growth-mb", type=float, default=32.0, help="growth allowed after the warm-up")
    parser.add_argument("--sample", type=float, default=2.0, help="seconds between memory samples")
    args = parser.parse_args()

    data = tempfile.mkdtemp(prefix="orvane-soak-")
    env = dict(os.environ)
    # A small quarantine: the default one holds up to 256 MB of freed memory and fills over
    # the whole run, which would hide the game's own memory behind the sanitizer's.
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1:quarantine_size_mb=4:thread_local_quarantine_size_kb=64")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    log_path = os.path.join(data, "soak.log")
    started = time.monotonic()
    samples = []
    with open(log_path, "w") as log:
        game = subprocess.Popen([args.game, "--headless", "--autoplay", "--seconds", str(args.game_seconds), "--data-dir", data,
                                 "--seed", "1"], stdout=log, stderr=subprocess.STDOUT, env=env)
        while game.poll() is None:
            size = resident_mb(game.pid)
            if size is not None:
                samples.append((time.monotonic() - started, size))
            time.sleep(args.sample)
    wall = time.monotonic() - started
    text = open(log_path, errors="replace").read()
    reports = [line for line in text.splitlines() if REPORT.search(line)]
    summary = re.search(r"orvane: (\d+) frames, ([\d.]+) game seconds", text)

    warm = [size for at, size in samples if at <= wall * args.warm_up] or [samples[0][1]] if samples else []
    peak_warm = max(warm) if warm else 0.0
    tail = [size for at, size in samples if at >= wall * 0.9]
    end = max(tail) if tail else 0.0
    print(f"exit code {game.returncode}, {wall:.0f} s of wall time")
    if summary:
        print(f"{summary.group(1)} frames, {float(summary.group(2)):.0f} game seconds "
              f"({float(summary.group(2)) / 3600.0:.2f} hours)")
    print(f"resident size: {samples[0][1] if samples else 0:.0f} MB at start, {peak_warm:.0f} MB by the end of the "
          f"warm-up, {max(s for _, s in samples) if samples else 0:.0f} MB at most, {end:.0f} MB at the end")
    for fraction in (0.1, 0.25, 0.5, 0.75, 1.0):
        near = [size for at, size in samples if at <= wall * fraction]
        if near:
            print(f"  {fraction * 100:3.0f}% of the run: {near[-1]:.0f} MB")
    print(f"sanitizer reports: {len(reports)}")
    for line in reports[:20]:
        print("  " + line)
    # The scripted player's summary: what was played, and how many errors the game logged.
    played = text[text.find("stage reached"):text.rfind("orvane: ")] if "stage reached" in text else ""
    logged_errors = {}
    for line in played.splitlines():
        if line.startswith("  error: "):
            logged_errors[line] = logged_errors.get(line, 0) + 1
        else:
            print("  " + line)
    for line, count in logged_errors.items():
        print(f"  {line}" + (f" (x{count})" if count > 1 else ""))
    errors = re.search(r"errors logged\s+(\d+)", text)
    logged = int(errors.group(1)) if errors else -1
    failed = game.returncode != 0 or reports or not summary or logged != 0 or end > peak_warm + args.growth_mb
    if failed:
        print(f"FAILED; the log is kept in {log_path}")
        return 1
    shutil.rmtree(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
