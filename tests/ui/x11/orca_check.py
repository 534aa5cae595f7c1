#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The calculator with the screen reader itself, headless: what it speaks.

Run by tests/ui/x11/run inside its own X server and D-Bus session, after the
other desktop checks, when the screen reader is installed:
    orca_check.py <path to vexor>
The screen reader runs without a speech server and writes every utterance to
its debug log ("SPEECH OUTPUT: '...'"); each check waits for a line there:
the focused face and its display at the start, 5.0000 unasked after
2 ENTER 3 +, the face and the display on "where am I", what Ctrl+Z undid,
and the menu's first entry on Shift+F10.
The log goes to a pseudo-terminal, which the screen reader writes a line at
a time (to a file it would hold lines back until its buffer fills), and a
thread here drains it.
Each check prints a line; the first failure ends the run with status 1.
"""

import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

VEXOR = sys.argv[1]
SPOKEN = re.compile(r"SPEECH OUTPUT: '([^']*)'")


class Log:
    """The screen reader's debug log, read from a pseudo-terminal."""

    def __init__(self):
        self.master, slave = pty.openpty()
        self.path = os.ttyname(slave)
        self.slave = slave  # kept open, so the terminal lives until we are done
        self.text = ""
        self.lock = threading.Lock()
        threading.Thread(target=self.drain, daemon=True).start()

    def drain(self):
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            with self.lock:
                self.text += data.decode("utf-8", errors="replace")

    def spoken(self):
        with self.lock:
            return [m.group(1).strip() for m in SPOKEN.finditer(self.text)]

    def tail(self):
        with self.lock:
            return "".join(self.text.splitlines(keepends=True)[-15:])


def fail(message, log=None):
    print("FAIL: " + message)
    if log is not None:
        print("spoken so far: %r" % log.spoken())
        print("the end of its log:\n" + log.tail())
    sys.exit(1)


def spoken(log):
    return log.spoken()


def wait_for_speech(log, what, probe, seconds=20.0):
    """Waits until probe(utterances) holds, polling the screen reader's log."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if probe(spoken(log)):
            return
        time.sleep(0.2)
    fail("timed out waiting for the screen reader to say " + what, log)


def wait_for_window(seconds=20.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vexor$"], capture_output=True,
                               text=True, check=False).stdout.split()
        if found:
            return found[0]
        time.sleep(0.2)
    fail("the calculator window did not appear")


def key(log, *names):
    """Types each key once the screen reader has echoed the one before."""
    for name in names:
        before = len(spoken(log))
        subprocess.run(["xdotool", "key", name], check=True)
        wait_for_speech(log, "the echo of " + name, lambda said: len(said) > before, 5)


def main():
    log = Log()
    # A new calculator and the screen reader's own settings, apart from the
    # other checks' calculator.
    home = tempfile.mkdtemp()
    env = dict(os.environ, GSETTINGS_BACKEND="memory", HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"))
    reader = subprocess.Popen(["orca", "--debug-file=" + log.path], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = None
    try:
        wait_for_speech(log, "that it is on", lambda said: "Screen reader on." in said)
        app = subprocess.Popen([VEXOR], env=env, stderr=subprocess.DEVNULL)
        # Without a window manager the keyboard goes where it is sent.
        window = wait_for_window()
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
        wait_for_speech(log, "the focused face and its display",
                        lambda said: "Vexor calculator panel." in said and "0.0000." in said)
        print("ok - the screen reader speaks the focused face: %r" % spoken(log)[-3:])

        key(log, "2", "Return", "3", "plus")
        wait_for_speech(log, "5.0000 after 2 ENTER 3 +",
                        lambda said: "notification 5.0000." in said)
        print("ok - after 2 ENTER 3 + it speaks the result unasked: %r" %
              [s for s in spoken(log) if "5.0000" in s])

        before = len(spoken(log))
        subprocess.run(["xdotool", "key", "KP_Enter"], check=True)  # "where am I" in the desktop layout
        wait_for_speech(log, "the display when asked where it is",
                        lambda said: "5.0000." in said[before:] and "Vexor calculator panel." in said[before:])
        print("ok - where am I speaks the face and the display: %r" % spoken(log)[before:])

        before = len(spoken(log))
        subprocess.run(["xdotool", "key", "ctrl+z"], check=True)
        wait_for_speech(log, "what Undo did", lambda said: "notification undid +" in said[before:])
        print("ok - Ctrl+Z says what it undid: %r" % spoken(log)[before:])

        # The menu from the keyboard starts on its first entry that can be
        # chosen, Undo 3 now, and the screen reader says it.
        before = len(spoken(log))
        subprocess.run(["xdotool", "key", "shift+F10"], check=True)
        wait_for_speech(log, "the menu's first entry", lambda said: "Undo 3." in said[before:])
        print("ok - Shift+F10 opens the menu on its first entry: %r" % spoken(log)[before:])
        subprocess.run(["xdotool", "key", "Escape"], check=True)
    finally:
        for process in (app, reader):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(home, ignore_errors=True)


main()
