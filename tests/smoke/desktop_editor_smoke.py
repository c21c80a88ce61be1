#!/usr/bin/env python3
"""The real editor used as a desktop editor: save, undo, recent files.

Under the harness of accessibility_smoke.py (a virtual display, a private
accessibility bus, the editor in a temporary folder): types a name and saves
the untitled bot with Ctrl+S through the save dialog, changes the attack
skill in Skill Variables and saves again with Ctrl+S, which now writes the
same file without a dialog (checked with `zelk-cli show`); changes it once
more, undoes that editor's OK with Ctrl+Z (the title loses its mark) and saves
(the file keeps the first value); starts a new bot and reopens the saved one
from File > Recent Bots; saves it as another file after a change, undoes and
redoes the change (the bot stays with the new file, and Ctrl+S writes that
one); opens the help with F1, which keeps the keyboard; and loads the first
file again through File > Load Bot and the editor's own open dialog.

Exit status 0 when it passed, 1 when it failed, 77 (skipped) when the tools
it needs are missing.

Usage: desktop_editor_smoke.py ZELK ZELK_CLI
"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_smoke import (Failure, choose_from_file_menu, do_action, file_name_box, find, find_all,  # noqa: E402
                                 main, open_by_keyboard, poll, press_key, press_keys, shown_message, window_titled)

CONTROL_MASK = 1 << 2  # X11's ControlMask
SHIFT_MASK = 1 << 0  # X11's ShiftMask
F1 = 0xffbe  # the F1 keysym


def press_ctrl(pyatspi, key):
    """Ctrl and a letter, as one press of the keyboard."""
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    try:
        press_key(pyatspi, ord(key))
    finally:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)


def press_ctrl_shift(pyatspi, key):
    """Ctrl, Shift and a letter, as one press of the keyboard."""
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK | SHIFT_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    try:
        press_key(pyatspi, ord(key))
    finally:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK | SHIFT_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)


def said(message):
    return " ".join(n.name for n in find_all(message, lambda n: n.getRoleName() == "label" and n.name))


def focus_in(pyatspi, node):
    node.queryComponent().grabFocus()
    poll("the focus in " + node.name, lambda: node.getState().contains(pyatspi.STATE_FOCUSED))


def acknowledge(pyatspi, app, main_window, expected):
    """The message over the main window says `expected`; OK closes it."""
    message = shown_message(pyatspi, app, main_window, "OK")
    text = said(message)
    if expected not in text:
        raise Failure("the editor says %r, not %r" % (text, expected))
    do_action(find(message, "push button", "OK"), "Press")
    poll("the message to close", lambda: not message.getState().contains(pyatspi.STATE_SHOWING))
    return text


def set_attack_skill(pyatspi, app, main_window, text):
    """Skill Variables: the Attack Skill box takes `text`, then OK."""
    open_by_keyboard(pyatspi, find(main_window, "push button", "Skill Variables"))
    dialog = poll("Skill Settings", lambda: window_titled(pyatspi, app, "Skill Settings"))
    attack = poll("the Attack Skill box", lambda: find(dialog, "text", "Attack Skill"))
    focus_in(pyatspi, attack)
    attack.queryEditableText().setTextContents("")
    press_keys(pyatspi, text)
    poll("the typed text", lambda: attack.queryText().getText(0, -1) == text)
    do_action(find(dialog, "push button", "OK"), "Press")
    poll("Skill Settings to close", lambda: window_titled(pyatspi, app, "Skill Settings") is None)


def saved_attack_skill(cli, path):
    shown = subprocess.run([cli, "show", path], capture_output=True, text=True, check=True, timeout=30)
    return json.loads(shown.stdout)["skills"]["1"]["attack_skill"]


def expect_title(main_window, title):
    poll("the title %r (it is %r)" % (title, main_window.name), lambda: main_window.name == title)
    print("title: %s" % main_window.name)


def drive(pyatspi, app, cli, work):
    main_window = poll("the main window", lambda: next(
        (w for w in children_of(app) if find(w, "push button", "Skill Variables")), None))
    name = find(main_window, "text", "Bot Name:")
    focus_in(pyatspi, name)
    press_keys(pyatspi, "Smoke")
    expect_title(main_window, "untitled* - Zelk")

    # Ctrl+S on an untitled bot asks for the file.
    press_ctrl(pyatspi, "s")
    save = poll("the save dialog", lambda: window_titled(pyatspi, app, "Save Your Zelk Bot"))
    saved = os.path.join(work, "smoke.zlk")
    file_name_box(pyatspi, save).queryEditableText().setTextContents(saved)
    do_action(find(save, "push button", "Save"), "Press")
    acknowledge(pyatspi, app, main_window, "File saved")
    expect_title(main_window, "smoke.zlk - Zelk")

    # An editor's OK, then Ctrl+S: the same file, without a dialog.
    set_attack_skill(pyatspi, app, main_window, ".730")
    expect_title(main_window, "smoke.zlk* - Zelk")
    focus_in(pyatspi, name)
    press_ctrl(pyatspi, "s")
    text = acknowledge(pyatspi, app, main_window, "File saved")
    if window_titled(pyatspi, app, "Save Your Zelk Bot") is not None:
        raise Failure("Ctrl+S on a bot with a project file opened the save dialog")
    expect_title(main_window, "smoke.zlk - Zelk")
    if saved_attack_skill(cli, saved) != 730:
        raise Failure("after Ctrl+S the saved attack skill is %r, not 730" % saved_attack_skill(cli, saved))
    print("Ctrl+S wrote %s without a dialog (%s); zelk-cli show: attack_skill 730" % (saved, text))

    # Another OK, undone with Ctrl+Z: the title and the saved file agree again.
    set_attack_skill(pyatspi, app, main_window, ".500")
    expect_title(main_window, "smoke.zlk* - Zelk")
    # Not from the name box, whose own Ctrl+Z takes back its typing.
    focus_in(pyatspi, find(main_window, "push button", "Skill Variables"))
    press_ctrl(pyatspi, "z")
    expect_title(main_window, "smoke.zlk - Zelk")
    press_ctrl(pyatspi, "s")
    acknowledge(pyatspi, app, main_window, "File saved")
    if saved_attack_skill(cli, saved) != 730:
        raise Failure("the undone attack skill reached the file: %r" % saved_attack_skill(cli, saved))
    print("Ctrl+Z took back the editor's OK; saved again, zelk-cli show: attack_skill 730")

    # A new bot, then File > Recent Bots > 1 smoke.zlk.
    choose_from_file_menu(pyatspi, main_window, app, "New Bot", "n")
    question = shown_message(pyatspi, app, main_window, "Yes")
    do_action(find(question, "push button", "Yes"), "Press")
    expect_title(main_window, "untitled - Zelk")
    choose_from_file_menu(pyatspi, main_window, app, "Recent Bots", "b")
    entry = poll("Recent Bots > 1 smoke.zlk", lambda: find(app, "menu item", "1 smoke.zlk"))
    poll("the recent bots shown", lambda: entry.getState().contains(pyatspi.STATE_SHOWING))
    press_key(pyatspi, ord("1"))
    acknowledge(pyatspi, app, main_window, "File loaded")
    expect_title(main_window, "smoke.zlk - Zelk")
    shown_name = name.queryText().getText(0, -1)
    if shown_name != "Smoke":
        raise Failure("the reopened bot's name box shows %r" % shown_name)
    print("reopened from Recent Bots: the name box shows %s" % shown_name)

    # An OK, Save As other.zlk, then Ctrl+Z and Ctrl+Y: the bot stays with
    # other.zlk, and Ctrl+S writes other.zlk, not smoke.zlk.
    set_attack_skill(pyatspi, app, main_window, ".600")
    press_ctrl_shift(pyatspi, "s")
    save = poll("the save dialog", lambda: window_titled(pyatspi, app, "Save Your Zelk Bot"))
    other = os.path.join(work, "other.zlk")
    file_name_box(pyatspi, save).queryEditableText().setTextContents(other)
    do_action(find(save, "push button", "Save"), "Press")
    acknowledge(pyatspi, app, main_window, "File saved")
    expect_title(main_window, "other.zlk - Zelk")
    focus_in(pyatspi, find(main_window, "push button", "Skill Variables"))
    press_ctrl(pyatspi, "z")
    expect_title(main_window, "other.zlk* - Zelk")
    press_ctrl(pyatspi, "y")
    expect_title(main_window, "other.zlk - Zelk")
    press_ctrl(pyatspi, "s")
    acknowledge(pyatspi, app, main_window, "File saved")
    if saved_attack_skill(cli, saved) != 730 or saved_attack_skill(cli, other) != 600:
        raise Failure("after Save As, undo, redo and save: smoke.zlk %r, other.zlk %r"
                      % (saved_attack_skill(cli, saved), saved_attack_skill(cli, other)))
    print("Save As, Ctrl+Z, Ctrl+Y, Ctrl+S: other.zlk holds 600, smoke.zlk still 730")

    # F1 opens the help, which keeps the keyboard.
    press_key(pyatspi, F1)
    help_window = poll("the help window", lambda: window_titled(pyatspi, app, "Zelk Help"))
    poll("the help window active", lambda: help_window.getState().contains(pyatspi.STATE_ACTIVE))
    time.sleep(0.5)  # the main window must not take the keyboard back afterwards
    if not help_window.getState().contains(pyatspi.STATE_ACTIVE):
        raise Failure("the main window took the keyboard back from the help window")
    print("F1: the help window is open and active")

    # File > Load Bot through the editor's own open dialog: the first file back.
    choose_from_file_menu(pyatspi, main_window, app, "Load Bot", "l")
    load = poll("the open dialog", lambda: window_titled(pyatspi, app, "Load Your Zelk Bot"))
    file_name_box(pyatspi, load).queryEditableText().setTextContents(saved)
    do_action(find(load, "push button", "Open"), "Press")
    acknowledge(pyatspi, app, main_window, "File loaded")
    expect_title(main_window, "smoke.zlk - Zelk")
    print("Load Bot through the open dialog: smoke.zlk is back")


def children_of(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


if __name__ == "__main__":
    sys.exit(main(drive))
