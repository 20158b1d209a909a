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
MAIN_WINDOW = "Dunmarrow (Asha Medicals 01/04/"


def output_of(*command):
    return subprocess.run(command, capture_output=True, text=True, check=False).stdout.strip()


def xdotool(*arguments):
    return output_of("xdotool", *arguments)


class Program(unittest.TestCase):
    def setUp(self):
        home = tempfile.TemporaryDirectory(prefix="dunmarrow-")
        self.addCleanup(home.cleanup)
        self.home = Path(home.name)
        # Stands in for the desktop's viewer, and notes what it was asked to open.
        viewer = self.home / "xdg-open"
        viewer.write_text('#!/bin/sh\necho "$1" > "$DUNMARROW_HOME/opened"\n')
        viewer.chmod(0o700)

    def start(self):
        # Nothing of the developer's desktop comes along, such as its file dialog or its input method.
        environment = {name: os.environ[name] for name in ("DISPLAY", "XAUTHORITY") if name in os.environ}
        environment.update(dict.fromkeys(("HOME", "DUNMARROW_HOME", "XDG_RUNTIME_DIR"), str(self.home)))
        environment.update(PATH=f"{self.home}:{os.environ['PATH']}", LANG="C.UTF-8", QT_QPA_PLATFORM="xcb")
        environment.update(LSAN_OPTIONS=f"suppressions='{Path(__file__).resolve().with_name('system_leaks.txt')}'")
        program = subprocess.Popen([PROGRAM], env=environment)
        self.addCleanup(program.wait, PATIENCE)
        self.addCleanup(program.kill)
        return program

    def wait_until(self, look, wanted):
        """Waits until what `look` gives begins with `wanted`."""
        deadline = time.monotonic() + PATIENCE
        while not (seen := look()).startswith(wanted):
            self.assertLess(time.monotonic(), deadline, f"waited for '{wanted}', but there is '{seen}'")
            time.sleep(0.1)
        return seen

    def wait_for(self, title):
        """Waits until the window whose title matches has the keyboard."""
        return self.wait_until(lambda: xdotool("getwindowfocus", "getwindowname"), title)

    def stored(self, query):
        socket = self.home / "server/socket"
        return output_of("mariadb", "--no-defaults", f"--socket={socket}", "-uroot", "-Ne", query, "dunmarrow1")

    def enter(self, title, *lines):
        """Types each line and Enter into a window."""
        self.wait_for(title)
        for line in lines:
            xdotool("type", line)
            xdotool("key", "Return")

    def press(self, title, *keys):
        self.wait_for(title)
        xdotool("key", *keys)

    def choose(self, menu, *letters):
        """Waits for the menu to come and to go: while it holds the keyboard, keys for the screen are lost."""

        def windows():
            return set(xdotool("search", "--onlyvisible", "--class", "dunmarrow").split())

        def menu_state():
            return "open" if windows() - before else "closed"

        self.wait_for(MAIN_WINDOW)
        before = windows()
        xdotool("key", menu)
        self.wait_until(menu_state, "open")
        xdotool("key", *letters)
        self.wait_until(menu_state, "closed")

    def log_in(self):
        self.enter("Select Company", "")
        self.enter("Login", "owner", "wrong", "secret")

    def add_party(self, name, opening):
        self.choose("alt+m", "a")
        self.enter(MAIN_WINDOW, "", name, "", "", "", opening, "")
        xdotool("key", "alt+a")
        self.wait_until(lambda: self.stored(f"SELECT opbal FROM led_dbf WHERE ledname = '{name}'"), opening)

    def export_ledger(self, name):
        """Exports an account's ledger as PDF, and gives the text of that."""
        self.choose("alt+r", "a", "l")
        self.enter(MAIN_WINDOW, name)
        xdotool("key", "F5", "alt+x")
        self.enter("Export Criteria", "2", "")
        self.press("Print Criteria", "alt+o")
        self.enter("File Name", "ledger")
        opened = self.wait_until(lambda: output_of("cat", self.home / "opened"), "file://")
        return output_of("pdftotext", "-layout", opened.removeprefix("file://"), "-")

    def test_a_newcomer_goes_from_an_empty_home_to_a_ledger_as_pdf(self):
        program = self.start()
        self.enter("Welcome", "Asha Medicals", "", "", "")
        self.enter("Password Setting", "owner", "secret", "secret", "")
        self.log_in()
        self.enter("Please write your state", "Kerala")
        self.assertTrue(self.wait_for(MAIN_WINDOW).endswith("(user-owner)"))
        self.add_party("Veda Chemists", "1500")

        self.assertEqual(self.start().wait(PATIENCE), 1, "a second copy must refuse to run")

        # What a crash leaves behind must not keep the next start from the books.
        program.kill()
        program.wait()
        program = self.start()
        self.log_in()
        ledger = self.export_ledger("Veda")
        self.assertRegex(ledger, r"(?s)Asha Medicals.*Ledger of VEDA CHEMISTS.*Opening Balance +1,500\.00")
        self.assertRegex(ledger, r"Dr\. +Closing Balance +1,500\.00")

        self.press(MAIN_WINDOW, "Escape", "Escape", "Escape", "alt+x")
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
