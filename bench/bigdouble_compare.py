#!/usr/bin/env python3
"""BigDouble against break_infinity.js, side by side.

Installs the npm package break_infinity.js into a temporary folder, runs bigdouble_bench.js
in Node.js and bigdouble_bench (Google Benchmark, release build) on the same inputs, and
prints both throughputs (the median of several rounds) and their ratio. Our target is five
times the library's throughput on every operation; the exit status is 1 when a ratio falls
short, 2 on a setup failure.

    bench/bigdouble_compare.py [--bench PATH] [--seconds S] [--rounds N] [--cpu C] [--version V]

On a busy machine, --cpu pins both sides to one processor (with taskset), which steadies the
ratio.

Needs node and npm, and network access to the npm registry.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TARGET_RATIO = 5.0
# Google Benchmark names and the script's names of the same operations.
OPERATIONS = [
    ("add", "BM_BigDoubleAdd"),
    ("multiply", "BM_BigDoubleMultiply"),
    ("divide", "BM_BigDoubleDivide"),
    ("pow", "BM_BigDoublePow"),
    ("compare", "BM_BigDoubleCompare"),
]


def fail(message):
    print(f"bigdouble_compare: {message}", file=sys.stderr)
    sys.exit(2)


def run(command, **kwargs):
    try:
        return subprocess.run(command, check=True, text=True, capture_output=True, **kwargs)
    except FileNotFoundError:
        fail(f"{command[0]} is not installed")
    except subprocess.CalledProcessError as error:
        fail(f"{' '.join(map(str, command))} failed:\n{error.stdout}{error.stderr}")


def build_bench():
    """Builds the release benchmark program and returns its path."""
    run(["cmake", "--preset", "release"], cwd=ROOT)
    run(["cmake", "--build", "--preset", "release", "--target", "bigdouble_bench", "-j6"], cwd=ROOT)
    return ROOT / "build" / "release" / "bench" / "bigdouble_bench"


def pinned(command, cpu):
    return command if cpu is None else ["taskset", "-c", str(cpu)] + command


def ours(bench, seconds, rounds, cpu):
    """Operations per second of each BigDouble operation (median of the rounds), and the input checksum."""
    output = run(pinned([str(bench), "--benchmark_format=json", f"--benchmark_min_time={seconds}",
                         f"--benchmark_repetitions={rounds}", "--benchmark_report_aggregates_only=true"], cpu)).stdout
    report = json.loads(output)
    rates = {}
    checksum = None
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            rates[entry["run_name"]] = entry["items_per_second"]
            checksum = entry["input_checksum"]
    missing = [bench_name for _, bench_name in OPERATIONS if bench_name not in rates]
    if missing:
        fail(f"{bench} did not report {', '.join(missing)}")
    return {name: rates[bench_name] for name, bench_name in OPERATIONS}, checksum


def theirs(version, seconds, rounds, cpu):
    """Operations per second of each break_infinity.js operation (median of the rounds), and the input checksum."""
    folder = Path(tempfile.mkdtemp(prefix="bigdouble_compare_"))
    try:
        run(["npm", "install", "--prefix", str(folder), "--no-audit", "--no-fund", "--no-save",
             f"break_infinity.js@{version}"])
        environment = dict(os.environ, NODE_PATH=str(folder / "node_modules"), BENCH_MIN_SECONDS=str(seconds),
                           BENCH_ROUNDS=str(rounds))
        output = run(pinned(["node", str(ROOT / "bench" / "bigdouble_bench.js")], cpu), env=environment).stdout
        report = json.loads(output)
        return report["results"], report["checksum"]
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", type=Path, help="bigdouble_bench program (default: build the release preset)")
    parser.add_argument("--seconds", type=float, default=0.5, help="length of one measuring round (default 0.5)")
    parser.add_argument("--rounds", type=int, default=5, help="rounds per operation, the median counts (default 5)")
    parser.add_argument("--cpu", type=int, help="run both sides on this processor only")
    parser.add_argument("--version", default="2.2.0", help="break_infinity.js version (default 2.2.0)")
    arguments = parser.parse_args()

    bench = arguments.bench or build_bench()
    if not bench.is_file():
        fail(f"no benchmark program at {bench}")
    our_rates, our_checksum = ours(bench, arguments.seconds, arguments.rounds, arguments.cpu)
    their_rates, their_checksum = theirs(arguments.version, arguments.seconds, arguments.rounds, arguments.cpu)
    # Both generators must have made the same numbers, or the comparison means nothing.
    if abs(our_checksum - their_checksum) > 1e-6 * abs(their_checksum):
        fail(f"the two sides used different inputs (checksums {our_checksum!r} and {their_checksum!r})")

    print(f"BigDouble against break_infinity.js {arguments.version}, million operations per second")
    print(f"{'operation':<10} {'BigDouble':>10} {'break_inf':>10} {'ratio':>7}")
    short = []
    for name, _ in OPERATIONS:
        ratio = our_rates[name] / their_rates[name]
        if ratio < TARGET_RATIO:
            short.append(name)
        print(f"{name:<10} {our_rates[name] / 1e6:>10.1f} {their_rates[name] / 1e6:>10.1f} {ratio:>6.1f}x")
    if short:
        print(f"below the {TARGET_RATIO:g}x target: {', '.join(short)}")
        return 1
    print(f"every operation meets the {TARGET_RATIO:g}x target")
    return 0


if __name__ == "__main__":
    sys.exit(main())
