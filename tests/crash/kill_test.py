#!/usr/bin/env python3
"""Kills the headless game, played by the scripted player, with SIGKILL at random moments,
many of them while it saves, and checks after every kill that what it left is a whole save
that the next start loads.

A check after a kill passes when:
- orvane_save_check finds the preferences file opening cleanly and every stored record read
  by its own reader, with the records agreeing with one another (see tools/save_check);
- once a save existed, the next one is never a new game: the same install identifier, the
  stores present, and the stage reached never lower than at the check before;
- the killed run's own start logged nothing about a record or file it could not read;
- and every chain saw a save, past the first tutorial (which holds the game's saving), as
  the scripted player plays: a game that never saves has nothing to lose.

Several chains of kills run side by side, each over its own data folder."""

import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

# What a start says when it finds the save damaged.
DAMAGE = re.compile(r"cannot be read|kept under|kept as|is not a readable|a new board is made|moved aside")


class Chain:
    def __init__(self, args, index, folder):
        self.args = args
        self.index = index
        self.folder = folder
        self.random = random.Random(args.seed * 1000 + index)
        self.kills = 0
        self.during_saves = 0
        self.saves_seen = 0
        self.failures = []
        self.last = None

    def wal_stamp(self):
        try:
            info = os.stat(os.path.join(self.folder, "prefs.sqlite-wal"))
            return (info.st_mtime_ns, info.st_size)
        except FileNotFoundError:
            return None

    def run_once(self):
        command = [self.args.game, "--headless", "--autoplay", "--seconds", "100000", "--data-dir", self.folder,
                   "--seed", str(self.random.randrange(1 << 32))]
        log = tempfile.TemporaryFile()
        game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log)
        at_save = self.random.random() < 0.5
        started = time.monotonic()
        if at_save:
            # Waits for the write-ahead log to change, then kills within a few milliseconds:
            # in the middle of a save's commit or just after it.
            time.sleep(self.random.uniform(0.0, 0.5))
            stamp = self.wal_stamp()
            while game.poll() is None and time.monotonic() - started < self.args.max_wait:
                now = self.wal_stamp()
                if now != stamp:
                    time.sleep(self.random.uniform(0.0, 0.003))
                    self.during_saves += 1
                    break
                time.sleep(0.0005)
        else:
            time.sleep(self.random.uniform(0.0, self.args.max_wait))
        if game.poll() is not None:
            log.seek(0)
            self.failures.append(f"chain {self.index}: the game ended by itself (code {game.returncode}):\n"
                                 + log.read().decode(errors="replace")[-2000:])
            return
        game.send_signal(signal.SIGKILL)
        game.wait()
        self.kills += 1
        log.seek(0)
        for line in log.read().decode(errors="replace").splitlines():
            if DAMAGE.search(line):
                self.failures.append(f"chain {self.index}, kill {self.kills}: the start found damage: {line}")

    def check(self):
        done = subprocess.run([self.args.check, self.folder], capture_output=True, text=True)
        try:
            report = json.loads(done.stdout)
        except json.JSONDecodeError:
            self.failures.append(f"chain {self.index}, kill {self.kills}: the check gave no report: "
                                 f"{done.stdout}{done.stderr}")
            return
        where = f"chain {self.index}, kill {self.kills}"
        stored = report["records"].get("MAIN_ITEM_STORE") == "loaded"
        if stored and report["figures"].get("firstTutorial", 0) > 0:
            # The scripted player plays past it; a game held in it saves almost nothing.
            self.failures.append(f"{where}: the game is in the first tutorial")
        if self.last is None:
            # Before the first save there is nothing to lose; only damage counts.
            if report["problems"] and stored:
                self.failures.append(f"{where}: {report['problems']}")
            if stored:
                self.last = report
            return
        if not report["whole"]:
            self.failures.append(f"{where}: {report['problems']}")
        if report["installId"] != self.last["installId"]:
            self.failures.append(f"{where}: the install identifier changed")
        stage, before = report["figures"].get("stage", 0), self.last["figures"].get("stage", 0)
        if stage < before:
            self.failures.append(f"{where}: the stage went back from {before} to {stage}")
        if report["figures"] != self.last["figures"]:
            self.saves_seen += 1
        self.last = report

    def run(self, kills):
        while self.kills < kills and len(self.failures) < 5:
            self.run_once()
            self.check()
        # A game that never saves leaves nothing to damage.
        if self.last is None and not self.failures:
            self.failures.append(f"chain {self.index}: no run saved the game in {self.kills} kills, so nothing was tested")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True, help="the orvane program")
    parser.add_argument("--check", required=True, help="the orvane_save_check program")
    parser.add_argument("--kills", type=int, default=200, help="kills in all")
    parser.add_argument("--chains", type=int, default=4, help="chains of kills run side by side")
    parser.add_argument("--max-wait", type=float, default=2.5, help="longest run before a kill, in seconds")
    parser.add_argument("--seed", type=int, default=int(time.time()), help="seed of the kill moments")
    args = parser.parse_args()

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="orvane-kill-") as root:
        chains = [Chain(args, i, os.path.join(root, f"chain{i}")) for i in range(args.chains)]
        share = [args.kills // args.chains + (1 if i < args.kills % args.chains else 0) for i in range(args.chains)]
        threads = [threading.Thread(target=chain.run, args=(n,)) for chain, n in zip(chains, share)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()

    kills = sum(c.kills for c in chains)
    failures = [f for c in chains for f in c.failures]
    print(f"seed {args.seed}: {kills} kills survived of {args.kills} "
          f"({sum(c.during_saves for c in chains)} right after a save began to be written), "
          f"{sum(c.saves_seen for c in chains)} changed saves seen, {time.monotonic() - started:.0f} s")
    for failure in failures:
        print("FAILED:", failure)
    if not failures and kills < args.kills:
        print("FAILED: fewer kills than asked for")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
