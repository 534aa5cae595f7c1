#!/usr/bin/python3
"""The calculator on a real X server, through AT-SPI, xdotool and xclip.

What a screen reader hears is checked as events: a result arrives as a
description change of the face without being asked, turning over and back
works by the one "Turn over" button, the menu opened by Shift+F10 is a named
popup its parent lists, and the application's log holds no warning of
value events the accessibility bridge could not carry.

Run by tests/ui/x11/run inside its own X server and D-Bus session:
    desktop_check.py <path to vexor>
Each check prints a line; the first failure ends the run with status 1.
"""

import subprocess
import sys
import tempfile
import time

import gi
import pyatspi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

VEXOR = sys.argv[1]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def pump_events():
    """Delivers the AT-SPI events that have arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, seconds=10.0):
    """The first true value of probe() within the time, else a failure."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump_events()
        try:
            value = probe()
        except Exception:  # the tree changes under us while the app starts
            value = None
        if value:
            return value
        time.sleep(0.1)
    fail("timed out waiting for " + what)


class Heard:
    """The AT-SPI events of some types, as (type, source name, source role, detail text)."""

    def __init__(self, *types):
        self.events = []
        self.listener = Atspi.EventListener.new(self.record)
        for event_type in types:
            self.listener.register(event_type)

    def record(self, event):
        try:
            source = event.source
            text = source.get_description() if "description" in event.type else source.get_name()
            self.events.append((event.type, source.get_name(), source.get_role(), text))
        except Exception:  # the source can be gone by now
            pass

    def texts(self, event_type, role):
        return [text for (kind, _, r, text) in self.events if kind.startswith(event_type) and r == role]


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
    return app and find(app, lambda n: n.childCount == 42 and n.getChildAtIndex(0).description == "display")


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


def check_screen_reader(calculator):
    heard = Heard("object:property-change:accessible-description", "object:state-changed:showing")
    press(calculator, "two", "enter", "three", "add")
    wait_for("the result heard", lambda: "5.0000" in heard.texts("object:property-change:accessible-description",
                                                                  pyatspi.ROLE_PANEL), 5)
    spoken = heard.texts("object:property-change:accessible-description", pyatspi.ROLE_PANEL)
    if "3" in spoken:
        fail("the digit being keyed was announced as well: %r" % spoken)
    if calculator.description != "5.0000":
        fail("the face does not describe the display: %r" % calculator.description)
    print("ok - 2 ENTER 3 + is heard as 5.0000 without being asked; the face describes the display")

    turn = key(calculator, "Turn over")
    turn.queryAction().doAction(0)
    wait_for("the back", lambda: "back to its keys" in turn.description, 5)
    if calculator.getChildAtIndex(1).getState().contains(pyatspi.STATE_SHOWING):
        fail("the keys still show on the back")
    wait_for("the turn heard", lambda: any("back of the calculator" in t for t in heard.texts(
        "object:state-changed:showing", pyatspi.ROLE_NOTIFICATION)), 5)
    turn.queryAction().doAction(0)
    wait_for("the front", lambda: "over to its back" in turn.description, 5)
    print("ok - Turn over by the badge, and back again by the same button on the back")

    press(calculator, "on")
    expect_display(calculator, "off", "ON switches the calculator off")
    press(calculator, "on")
    expect_display(calculator, "5.0000", "and on again")


def check_menu(window):
    run("xdotool", "windowfocus", "--sync", window)
    run("xdotool", "key", "--clearmodifiers", "shift+F10")
    menu = wait_for("the menu on the accessibility bus", lambda: find(
        application(), lambda n: n.getRole() == pyatspi.ROLE_POPUP_MENU and n.getState().contains(
            pyatspi.STATE_SHOWING)), 5)
    if menu.name != "Vexor menu":
        fail("the menu is named %r" % menu.name)
    index = menu.getIndexInParent()
    if index < 0 or menu.parent.getChildAtIndex(index) != menu:
        fail("the menu's parent does not list it (index %d)" % index)
    run("xdotool", "key", "Escape")
    wait_for("the menu to close", lambda: not menu.getState().contains(pyatspi.STATE_SHOWING), 5)
    print("ok - Shift+F10 opens the named menu, listed by its parent at %d" % index)


def main():
    # Listened to as a screen reader does, so that the application sends its
    # value events, and the bridge warns of those it cannot carry.
    values = Heard("object:value-changed", "object:property-change:accessible-value")
    log = tempfile.TemporaryFile(mode="w+")
    app = subprocess.Popen([VEXOR], env=None, stderr=log)
    try:
        calculator = wait_for("the calculator on the accessibility bus", face, 20)
        print("ok - the face is on the accessibility bus with the display, 39 keys and Turn over")
        if application().getChildAtIndex(0).getRole() != pyatspi.ROLE_FRAME or \
                application().getChildAtIndex(0).name != "Vexor":
            fail("the window is not a frame named Vexor")
        print("ok - the window is a frame named Vexor")
        check_screen_reader(calculator)
        press(calculator, "back arrow")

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

        check_menu(window)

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

        # Hide from the face's menu, opened by a right click, its entry found
        # by name; then a second launch brings it back.
        run("xdotool", "mousemove", "--window", window, "300", "300", "click", "3")
        hide = wait_for("the menu's Hide entry", lambda: find(application(), lambda n: (
            n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Hide Vexor"
            and n.getState().contains(pyatspi.STATE_SHOWING))), 5)
        hide.queryAction().doAction(0)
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
        log.seek(0)
        warnings = [line for line in log if "ValueInterface" in line]
        if warnings:
            fail("the accessibility bridge warned: " + warnings[0].strip())
        print("ok - no value event the accessibility bridge could not carry (%d value events heard)" %
              len(values.events))
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


main()
