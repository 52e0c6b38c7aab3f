#!/usr/bin/env python3
"""The program's start over bad files: a damaged or missing configuration table or language
file stops it with one clear line instead of a crash, and a preferences file that another
program holds locked, or that cannot be written, is reported and left as it was.

Usage: start_checks_test.py ORVANE_PROGRAM ASSETS_FOLDER"""

import contextlib
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import unittest

GAME = ""
ASSETS = ""


def run_game(data, assets=None, seconds="1", user=None):
    env = dict(os.environ, ORVANE_ASSETS=assets or ASSETS)
    return subprocess.run([GAME, "--headless", "--seconds", seconds, "--data-dir", data, "--seed", "7"],
                          capture_output=True, text=True, env=env, timeout=120,
                          preexec_fn=(lambda: os.setuid(user)) if user is not None else None)


def stored_rows(file):
    with contextlib.closing(sqlite3.connect(f"file:{file}?mode=ro", uri=True)) as db:
        return sorted(db.execute("SELECT key, kind, value FROM prefs").fetchall())


def read_text(path):
    with open(path, encoding="utf-8") as source:
        return source.read()


def write_text(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


class BadFilesStopTheStart(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="orvane-start-")
        self.assets = os.path.join(self.folder, "assets")
        os.mkdir(self.assets)
        # The folders a case may change are copied, the rest linked.
        for name in os.listdir(ASSETS):
            source = os.path.join(ASSETS, name)
            if name in ("configs", "text"):
                shutil.copytree(source, os.path.join(self.assets, name))
            else:
                os.symlink(source, os.path.join(self.assets, name))
        self.data = os.path.join(self.folder, "data")

    def tearDown(self):
        shutil.rmtree(self.folder)

    def test_a_damaged_or_missing_file_stops_the_start_naming_it(self):
        cases = [
            ("a truncated table", "configs/general.json", lambda text: text[: len(text) // 2], "general.json"),
            ("a table of the wrong shape", "configs/stages.json", lambda text: "[1, 2, 3]", "stages.json"),
            ("a table with a huge number", "configs/forge.json", lambda text: "9" * 10000, "forge.json"),
            ("a missing table", "configs/units.json", None, "units.json"),
            ("an empty language file", "text/Locale_EN.json", lambda text: "", "Locale_EN"),
            ("a truncated language file", "text/Locale_EN.json", lambda text: text[: len(text) // 3], "Locale_EN"),
            ("a missing language file", "text/Locale_EN.json", None, "Locale_EN"),
        ]
        for label, file, damage, named in cases:
            with self.subTest(label):
                path = os.path.join(self.assets, file)
                original = read_text(path)
                try:
                    if damage is None:
                        os.remove(path)
                    else:
                        write_text(path, damage(original))
                    done = run_game(self.data, self.assets)
                finally:
                    write_text(path, original)
                self.assertEqual(done.returncode, 1, f"stopped, not crashed: {done.stderr[-800:]}")
                reasons = [line for line in done.stderr.splitlines() if line.startswith("orvane: ")]
                self.assertEqual(len(reasons), 1, done.stderr[-800:])
                self.assertIn(named, reasons[0])
                self.assertFalse(os.path.exists(os.path.join(self.data, "prefs.sqlite")),
                                 "nothing was stored by a start that stopped")


class PreferencesThatCannotBeWritten(unittest.TestCase):
    def setUp(self):
        self.data = tempfile.mkdtemp(prefix="orvane-prefs-")
        self.file = os.path.join(self.data, "prefs.sqlite")
        first = run_game(self.data, seconds="30")
        self.assertEqual(first.returncode, 0, first.stderr[-800:])
        self.saved = stored_rows(self.file)
        self.assertTrue(any(key.endswith("_cr") for key, _, _ in self.saved), "the first run stored records")

    def tearDown(self):
        shutil.rmtree(self.data)

    def test_a_file_locked_by_another_program_is_reported_and_left_alone(self):
        holder = sqlite3.connect(self.file, isolation_level=None)
        holder.execute("PRAGMA locking_mode = EXCLUSIVE")
        holder.execute("BEGIN EXCLUSIVE")
        try:
            done = run_game(self.data, seconds="3")
        finally:
            holder.execute("ROLLBACK")
            holder.close()
        self.assertEqual(done.returncode, 0, done.stderr[-800:])
        self.assertIn("is locked by another program", done.stderr)
        self.assertIn("will not be saved", done.stderr)
        self.assertEqual(stored_rows(self.file), self.saved)

    def test_a_file_that_cannot_be_written_is_reported_and_left_alone(self):
        user = None
        if os.geteuid() == 0:
            user = 65534  # root writes any file: the game runs as nobody instead
            os.chmod(self.data, 0o755)
            for name in os.listdir(self.data):
                os.chmod(os.path.join(self.data, name), 0o644)
        else:
            os.chmod(self.file, 0o444)
        done = run_game(self.data, seconds="3", user=user)
        self.assertEqual(done.returncode, 0, done.stderr[-800:])
        self.assertRegex(done.stderr, r"is read-only|cannot be opened")
        self.assertIn("will not be saved", done.stderr)
        os.chmod(self.file, 0o644)
        self.assertEqual(stored_rows(self.file), self.saved)


if __name__ == "__main__":
    GAME, ASSETS = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
