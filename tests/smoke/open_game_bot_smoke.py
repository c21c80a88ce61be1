#!/usr/bin/env python3
"""File > Open Game Bot... in the real editor, driven through the accessibility bus.

Makes a small game folder in the editor's start folder (the fixture's loose
files, and its two package trees zipped into pak0.pk3 and Pak1.pk3), names
it as the base folder in zelk.ini, opens File > Open Game Bot..., types a
filter, opens the bot Beta (whose characteristic file comes from Pak1.pk3),
sees "Source read successfully" and the bot's name in the main window.

Exit status 0 when it passed, 1 when it failed, 77 (skipped) when the tools
it needs are missing.

Usage: open_game_bot_smoke.py ZELK ZELK_CLI
"""
import json
import os
import subprocess
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility_smoke as smoke  # noqa: E402

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "game")


def zip_tree(tree, archive):
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as package:
        for folder, _, files in os.walk(tree):
            for name in files:
                path = os.path.join(folder, name)
                package.write(path, os.path.relpath(path, tree))


def prepare(work):
    game = os.path.join(work, "game")
    subprocess.run(["cp", "-r", os.path.join(FIXTURE, "loose"), game], check=True)
    zip_tree(os.path.join(FIXTURE, "pak0"), os.path.join(game, "pak0.pk3"))
    zip_tree(os.path.join(FIXTURE, "Pak1"), os.path.join(game, "Pak1.pk3"))
    with open(os.path.join(work, "zelk.ini"), "w") as settings:
        settings.write("BaseDir = %s/\r\n" % game)


def drive(pyatspi, app, cli, work):
    main = smoke.poll("the main window", lambda: next(
        (w for w in smoke.children(app) if smoke.find(w, "push button", "Skill Variables")), None))
    smoke.choose_from_file_menu(pyatspi, main, app, "Open Game Bot...", "g")
    dialog = smoke.poll("Open Game Bot", lambda: smoke.window_titled(pyatspi, app, "Open Game Bot"))
    print("dialog: '%s'" % dialog.name)
    for name in ("Alpha", "Beta", "Delta"):
        smoke.poll("the bot %s in the list" % name, lambda: smoke.find_all(dialog, lambda n: n.name == name))
    print("the list offers Alpha, Beta and Delta")

    box = smoke.poll("the filter box", lambda: smoke.find(dialog, "text", "Bot:"))
    box.queryComponent().grabFocus()
    smoke.poll("the focus in the filter", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
    smoke.press_keys(pyatspi, "bet")
    smoke.poll("the typed filter", lambda: box.queryText().getText(0, -1) == "bet")
    smoke.press_key(pyatspi, 0xff0d)  # Return: the Open button
    message = smoke.shown_message(pyatspi, app, main, "OK")
    said = " ".join(n.name for n in smoke.find_all(message, lambda n: n.getRoleName() == "label" and n.name))
    if "Source read successfully" not in said:
        raise smoke.Failure("opening Beta says %r" % said)
    print("opening Beta says: %s" % said)
    smoke.do_action(smoke.find(message, "push button", "OK"), "Press")

    name = smoke.find(main, "text", "Bot Name:")
    smoke.poll("the name Beta", lambda: name.queryText().getText(0, -1) == "Beta")
    print("the main window shows the bot Beta")

    # Saved and shown: the characteristic file came from the later package.
    smoke.choose_from_file_menu(pyatspi, main, app, "Save Bot", "s")
    save = smoke.poll("the save dialog", lambda: smoke.window_titled(pyatspi, app, "Save Your Zelk Bot"))
    saved = os.path.join(work, "beta.zlk")
    smoke.file_name_box(pyatspi, save).queryEditableText().setTextContents(saved)
    smoke.do_action(smoke.find(save, "push button", "Save"), "Press")
    smoke.poll("the saved file", lambda: os.path.exists(saved))
    message = smoke.shown_message(pyatspi, app, main, "OK")
    smoke.do_action(smoke.find(message, "push button", "OK"), "Press")
    shown = subprocess.run([cli, "show", saved], capture_output=True, text=True, check=True, timeout=30)
    attack = json.loads(shown.stdout)["skills"]["1"]["attack_skill"]
    if attack != 900:
        raise smoke.Failure("Beta's attack skill is %r, not Pak1.pk3's 900" % attack)
    print("zelk-cli show: attack_skill of skill 1 is 900, from Pak1.pk3")


if __name__ == "__main__":
    sys.exit(smoke.main(drive, prepare, __doc__))
