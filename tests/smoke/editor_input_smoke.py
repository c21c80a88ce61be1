#!/usr/bin/env python3
"""The editors keep what the user typed or moved, in the real window.

Driven through the accessibility bus as a screen reader or a test tool drives
the editor (the harness of accessibility_smoke.py): Item Weights keeps the
typed Health, Armor and Flag across Collected Weapon Weights' OK, and Skill
Settings its typed View Factor across Weapon Specific Aim's OK; the Attack
Skill slider moved by the arrow keys and Page Up shows its value in its box;
a negative Aim Skill is refused at OK with the field's range; Chat Responses
names its situation in its title, opens on Response 1 every time and inserts
a placeholder into Response 1 after Tab passed the other nine. The bot is
then saved and `zelk-cli show` must show every one of those values.

Exit status 0 when it passed, 1 when it failed, 77 (skipped) when the tools
it needs are missing.

Usage: editor_input_smoke.py ZELK ZELK_CLI
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility_smoke as harness  # noqa: E402
from accessibility_smoke import Failure, find, find_all, poll, press_key, press_keys  # noqa: E402

KEY_TAB = 0xff09
KEY_RIGHT = 0xff53
KEY_PAGE_UP = 0xff55


def text_of(node):
    return node.queryText().getText(0, -1)


def focus(pyatspi, node):
    node.queryComponent().grabFocus()
    poll("the focus on " + node.name, lambda: node.getState().contains(pyatspi.STATE_FOCUSED))


def type_into(pyatspi, box, text):
    """Types over the box's text, key by key."""
    focus(pyatspi, box)
    box.queryEditableText().setTextContents("")
    press_keys(pyatspi, text)
    poll("%r in %s" % (text, box.name), lambda: text_of(box) == text)


def open_window(pyatspi, app, button, title):
    """Opens a dialog with the keyboard, from the active window."""
    harness.open_by_keyboard(pyatspi, button)
    return poll(title, lambda: harness.window_titled(pyatspi, app, title))


def open_window_by_click(pyatspi, app, button, title):
    """Opens a dialog with a mouse click: without a window manager a window
    is not made active again when a dialog over it closes, and the click
    makes it active."""
    x, y, width, height = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, pyatspi.MOUSE_B1C)
    return poll(title, lambda: harness.window_titled(pyatspi, app, title))


def press_ok(pyatspi, app, window):
    harness.do_action(find(window, "push button", "OK"), "Press")
    poll(window.name + " to close", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))


def message_saying(pyatspi, app, text):
    """The shown window with a label of this text."""
    return poll("the message %r" % text, lambda: next(
        (w for w in harness.children(app) if w.getState().contains(pyatspi.STATE_SHOWING)
         and find(w, "label", text)), None))


def item_weights_keep_typed_boxes(pyatspi, app, main):
    dialog = open_window(pyatspi, app, find(main, "push button", "Item Weights"), "Item Weights")
    typed = {"Health": "20", "Armor": "30", "Flag": "999"}
    for name, text in typed.items():
        type_into(pyatspi, find(dialog, "text", name), text)
    health = find(dialog, "slider", "Health")
    poll("the Health slider at 20", lambda: round(health.queryValue().currentValue) == 20)

    sub = open_window(pyatspi, app, find(dialog, "push button", "Collected Weapon Weights"),
                      "Collected Weapon Weights")
    type_into(pyatspi, find(sub, "text", "Railgun"), "321")
    press_ok(pyatspi, app, sub)
    shown = {name: text_of(find(dialog, "text", name)) for name in typed}
    if shown != typed:
        raise Failure("after Collected Weapon Weights' OK, Item Weights shows %r instead of %r" % (shown, typed))
    print("Item Weights kept %r across Collected Weapon Weights' OK" % shown)
    press_ok(pyatspi, app, dialog)


def skill_settings(pyatspi, app, main):
    dialog = open_window_by_click(pyatspi, app, find(main, "push button", "Skill Variables"), "Skill Settings")
    view_factor = find(dialog, "text", "View Factor")
    type_into(pyatspi, view_factor, ".45")

    slider = find(dialog, "slider", "Attack Skill")
    focus(pyatspi, slider)
    for _ in range(5):
        press_key(pyatspi, KEY_RIGHT)
    press_key(pyatspi, KEY_PAGE_UP)
    poll("the Attack Skill slider at 350", lambda: round(slider.queryValue().currentValue) == 350)
    attack = find(dialog, "text", "Attack Skill")
    poll("the Attack Skill box at .350", lambda: text_of(attack) == ".350")
    print("Attack Skill moved by the keyboard: the slider tells 350, its box shows %s" % text_of(attack))

    aim = find(dialog, "text", "Aim Skill")
    type_into(pyatspi, aim, "-0.5")
    harness.open_by_keyboard(pyatspi, find(dialog, "push button", "OK"))  # its message waits for an answer
    refusal = message_saying(pyatspi, app, "Aim Skill: 0 to 2147483.647")
    print("OK with Aim Skill -0.5 says: Aim Skill: 0 to 2147483.647")
    harness.do_action(find(refusal, "push button", "OK"), "Press")
    poll("the message to close", lambda: not refusal.getState().contains(pyatspi.STATE_SHOWING))
    if not dialog.getState().contains(pyatspi.STATE_SHOWING):
        raise Failure("Skill Settings closed although Aim Skill was refused")
    aim.queryEditableText().setTextContents(".5")

    sub = open_window_by_click(pyatspi, app, find(dialog, "push button", "Weapon Specific Aim/Skill"),
                               "Weapon Specific Aim Accuracy/Skill")
    type_into(pyatspi, find(sub, "text", "Railgun"), ".777")
    press_ok(pyatspi, app, sub)
    shown = {"View Factor": text_of(view_factor), "Attack Skill": text_of(attack), "Aim Skill": text_of(aim)}
    if shown != {"View Factor": ".45", "Attack Skill": ".350", "Aim Skill": ".5"}:
        raise Failure("after Weapon Specific Aim's OK, Skill Settings shows %r" % shown)
    print("Skill Settings kept %r across Weapon Specific Aim's OK" % shown)
    press_ok(pyatspi, app, dialog)


def chat_responses(pyatspi, app, main):
    convos = open_window_by_click(pyatspi, app, find(main, "push button", "Chat Convos"), "Chat Convos")
    title = "Chat Responses - Death Lava"
    for opening in (1, 2):
        responses = open_window_by_click(pyatspi, app, find(convos, "push button", "Death Lava"), title)
        first = poll("Response 1", lambda: find(responses, "text", "Response 1:"))
        poll("the focus on Response 1 (opening %d)" % opening,
             lambda: first.getState().contains(pyatspi.STATE_FOCUSED))
        if opening == 2:
            break
        press_keys(pyatspi, "hot ")
        poll("the typed text", lambda: text_of(first) == "hot ")
        for _ in range(10):  # through Responses 2 to 10 to the placeholder list
            press_key(pyatspi, KEY_TAB)
        poll("the focus on the placeholder list", lambda: any(
            n.getState().contains(pyatspi.STATE_FOCUSED) for n in find_all(
                responses, lambda n: n.getRoleName() == "combo box")))
        press_key(pyatspi, KEY_TAB)
        insert = find(responses, "push button", "Insert into chat comment")
        poll("the focus on Insert", lambda: insert.getState().contains(pyatspi.STATE_FOCUSED))
        press_key(pyatspi, 0x20)
        poll("the placeholder in Response 1", lambda: text_of(first) == "hot #RANDOM_PLAYER2#")
        tenth = find(responses, "text", "Response 10:")
        if text_of(tenth):
            raise Failure("Insert also changed Response 10: %r" % text_of(tenth))
        print("%s: typed into Response 1, Tab to the list and Insert gave %r" % (title, text_of(first)))
        press_ok(pyatspi, app, responses)
    print("reopened, %s opens on Response 1 again" % title)
    harness.do_action(find(responses, "push button", "Cancel"), "Press")
    poll(title + " to close", lambda: not responses.getState().contains(pyatspi.STATE_SHOWING))
    press_ok(pyatspi, app, convos)


def save_and_show(pyatspi, app, main, cli, work):
    harness.choose_from_file_menu(pyatspi, main, app, "Save Bot", "s")
    save = poll("the save dialog", lambda: harness.window_titled(pyatspi, app, "Save Your Zelk Bot"))
    saved = os.path.join(work, "input.zlk")
    harness.file_name_box(pyatspi, save).queryEditableText().setTextContents(saved)
    harness.do_action(find(save, "push button", "Save"), "Press")
    poll("the saved file", lambda: os.path.exists(saved))
    harness.do_action(find(harness.shown_message(pyatspi, app, main, "OK"), "push button", "OK"), "Press")

    shown = subprocess.run([cli, "show", saved], capture_output=True, text=True, check=True, timeout=30)
    skill = json.loads(shown.stdout)["skills"]["1"]
    expected = {"fs_health": 20, "fs_armor": 30, "flag_weight": 999, "gww_railgun": 321, "attack_skill": 350,
                "aim_skill": 500, "view_factor": 450, "aim_accuracy_railgun": 777}
    stored = {key: skill[key] for key in expected}
    if stored != expected:
        raise Failure("zelk-cli show gives %r, not %r" % (stored, expected))
    line = skill["chat"]["death_lava"][0]
    if line != "hot #RANDOM_PLAYER2#":
        raise Failure("the first Death Lava line is %r" % line)
    print("zelk-cli show: %r and death_lava 1 %r" % (stored, line))


def drive(pyatspi, app, cli, work):
    main = poll("the main window", lambda: next(
        (w for w in harness.children(app) if find(w, "push button", "Skill Variables")), None))
    item_weights_keep_typed_boxes(pyatspi, app, main)
    skill_settings(pyatspi, app, main)
    chat_responses(pyatspi, app, main)
    save_and_show(pyatspi, app, main, cli, work)


if __name__ == "__main__":
    sys.exit(harness.main(drive))
