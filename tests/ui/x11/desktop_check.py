#!/usr/bin/python3
"""The calculator on a real X server, through AT-SPI, xdotool and xclip.

Run by tests/ui/x11/run inside its own X server and D-Bus session:
    desktop_check.py <path to vexor>
Each check prints a line; the first failure ends the run with status 1.
"""

import subprocess
import sys
import time

import pyatspi

VEXOR = sys.argv[1]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(what, probe, seconds=10.0):
    """The first true value of probe() within the time, else a failure."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            value = probe()
        except Exception:  # the tree changes under us while the app starts
            value = None
        if value:
            return value
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def run(*command, stdin=None):
    return subprocess.run(command, input=stdin, capture_output=True, text=True, check=False)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "vexor":
            return app
    return None


def find(root, predicate):
    """The first accessible below root (depth first) that satisfies predicate."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if predicate(node):
            return node
        stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))
    return None


def face():
    app = application()
    return app and find(app, lambda n: n.childCount == 40 and n.getChildAtIndex(0).description == "display")


def display(calculator):
    return calculator.getChildAtIndex(0).name


def key(calculator, name):
    found = find(calculator, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name)
    if found is None:
        fail("no key named " + name)
    return found


def press(calculator, *names):
    for name in names:
        action = key(calculator, name).queryAction()
        action.doAction(0)
        time.sleep(0.05)


def expect_display(calculator, expected, what):
    reading = wait_for("display " + expected, lambda: display(calculator) == expected and expected, 5)
    print("ok - %s: %s" % (what, reading))


def window_id(visible_only=True):
    args = ["xdotool", "search"] + (["--onlyvisible"] if visible_only else []) + ["--name", "^Vexor$"]
    out = run(*args).stdout.split()
    return out[0] if out else None


def main():
    app = subprocess.Popen([VEXOR], env=None)
    try:
        calculator = wait_for("the calculator on the accessibility bus", face, 20)
        print("ok - the face is on the accessibility bus with the display and 39 keys")

        press(calculator, "two", "enter", "three", "y to the x")
        expect_display(calculator, "8.0000", "keys pressed by name through AT-SPI")
        if "gold:" not in key(calculator, "square root").description:
            fail("the square root key does not describe its shifted functions")
        print("ok - keys describe their shifted functions")

        window = wait_for("the calculator window", window_id)
        geometry = run("xdotool", "getwindowgeometry", window).stdout
        if "802x562" not in geometry:
            fail("without a compositor the window should be the face alone (802x562): " + geometry)
        print("ok - no compositor: an opaque window the size of the face")

        run("xdotool", "windowfocus", "--sync", window)
        run("xdotool", "key", "--clearmodifiers", "ctrl+c")
        copied = wait_for("the copied number", lambda: run("xclip", "-selection", "clipboard", "-o").stdout)
        if copied != "8":
            fail("Ctrl+C put %r on the clipboard" % copied)
        print("ok - Ctrl+C: another program reads 8")

        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input="\u22121 234.5", text=True, check=True)
        run("xdotool", "key", "--clearmodifiers", "ctrl+v")
        expect_display(calculator, "minus 1,234.5000", "Ctrl+V of another program's text")

        run("xdotool", "keydown", "5")
        time.sleep(1.5)
        run("xdotool", "keyup", "5")
        expect_display(calculator, "5", "the 5 key held 1.5 s strokes once")

        # Hide from the face's menu (Undo of the 5 just keyed, the disabled
        # Redo, About, the disabled update check, then Hide: three steps
        # down), then a second launch brings it back.
        run("xdotool", "mousemove", "--window", window, "300", "300", "click", "3")
        wait_for("the menu", lambda: len(run("xdotool", "search", "--onlyvisible", "--name", ".*").stdout.split()) > 2)
        run("xdotool", "key", "Down", "Down", "Down", "Return")
        wait_for("the window to hide", lambda: window_id() is None)
        print("ok - Hide Vexor hides the window")
        second = subprocess.run([VEXOR], timeout=20, check=False)
        if second.returncode != 0:
            fail("the second launch ended with status %d" % second.returncode)
        wait_for("the window to come back", window_id)
        if app.poll() is not None:
            fail("the first calculator ended")
        if display(calculator) != "5":
            fail("the calculator that came back shows " + display(calculator))
        print("ok - a second launch hands over: the running calculator shows itself again")

        run("xdotool", "windowfocus", "--sync", window_id())
        run("xdotool", "key", "--clearmodifiers", "ctrl+w")
        if app.wait(timeout=10) != 0:
            fail("Ctrl+W ended the calculator with a failure")
        print("ok - Ctrl+W quits")
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


main()
