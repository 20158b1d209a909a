"""Starts the real program in an empty home and works it by key presses. Usage: program_test.py PROGRAM"""

import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
PATIENCE = 120


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, check=False).stdout.strip()


class Program(unittest.TestCase):
    def setUp(self):
        home = tempfile.TemporaryDirectory(prefix="dunmarrow-")
        self.addCleanup(home.cleanup)
        self.home = Path(home.name)

    def start(self):
        environment = {**os.environ, "DUNMARROW_HOME": str(self.home), "QT_QPA_PLATFORM": "xcb"}
        program = subprocess.Popen([PROGRAM], env=environment)
        self.addCleanup(program.wait, PATIENCE)
        self.addCleanup(program.kill)
        return program

    def wait_for(self, title):
        """Waits until the window whose title matches has the keyboard."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            focused = xdotool("getwindowfocus", "getwindowname")
            if focused.startswith(title):
                return focused
            time.sleep(0.1)
        self.fail(f"waited for '{title}', but the keyboard is in '{focused}'")

    def enter(self, title, *lines):
        """Types each line and Enter into a window."""
        self.wait_for(title)
        for line in lines:
            xdotool("type", line)
            xdotool("key", "Return")

    def press(self, title, *keys):
        self.wait_for(title)
        xdotool("key", *keys)

    def log_in(self):
        self.enter("Select Company", "")
        self.enter("Login", "owner", "wrong", "secret")

    def test_a_newcomer_makes_the_administrator_logs_in_and_exits(self):
        program = self.start()
        self.enter("Welcome", "Asha Medicals", "", "", "")
        self.enter("Password Setting", "owner", "secret", "secret", "")
        self.log_in()
        self.enter("Please write your state", "Kerala")
        self.assertTrue(self.wait_for("Dunmarrow (Asha Medicals 01/04/").endswith("(user-owner)"))

        self.assertEqual(self.start().wait(PATIENCE), 1, "a second copy must refuse to run")

        # What a crash leaves behind must not keep the next start from the books.
        program.kill()
        program.wait()
        program = self.start()
        self.log_in()
        self.press("Dunmarrow (Asha Medicals", "alt+x")
        self.assertEqual(program.wait(PATIENCE), 0)

    def test_an_unreachable_server_is_mended_with_f4(self):
        program = self.start()
        self.press("Welcome", "F4")
        self.press("Setting", "F2", *["Tab"] * 5)
        xdotool("type", "127.0.0.1")
        xdotool("key", "Tab", "Tab", "1", "alt+e")
        self.assertEqual(program.wait(PATIENCE), 0)

        program = self.start()
        self.enter("Attention", "")
        self.press("Dunmarrow  (No Company Selectd)", "F4")
        self.press("Setting", "F2", *["Tab"] * 6, "space", "alt+s")
        self.press("Dunmarrow", "alt+c", "s")
        self.press("Welcome", "Escape")
        self.press("Dunmarrow", "alt+x")
        self.assertEqual(program.wait(PATIENCE), 0)

    def test_damaged_settings_end_the_program_until_the_editor_has_saved_them(self):
        table = self.home / "SETTING.DBF"
        table.write_text("damaged")
        for button, mended in (("alt+x", False), ("alt+s", True)):
            program = self.start()
            self.enter("Attention", "")
            self.press("Setting", button)
            self.assertEqual(program.wait(PATIENCE), 1)
            self.assertEqual(b"SQL_DBNAME" in table.read_bytes(), mended)


unittest.main()
