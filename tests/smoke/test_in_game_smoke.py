#!/usr/bin/env python3
"""Tools > Test in Game... in the real editor, driven through the
accessibility bus: the editor opens the example bot, the menu entry starts
the trial in the game's own dedicated server, the dialog shows that the bot
passed at skills 1, 4 and 5 and the report, Close ends it, and the
temporary home the game had is gone.

Exit status 0 when it passed, 1 when it failed, 77 (skipped) when the tools
it needs or the game's server are missing.

Usage: test_in_game_smoke.py ZELK ZELK_CLI
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import accessibility_smoke as smoke  # noqa: E402

EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "ravager.json")
GAME_SERVER = "openarena-server"
TRIAL_TIMEOUT = 60.0


def skip_without_game_server():
    if shutil.which(GAME_SERVER) is None and not os.access("/usr/games/" + GAME_SERVER, os.X_OK):
        print("SKIPPED: the Test in Game smoke test needs the game server %s (Debian package %s); "
              "scripts/install-deps.sh installs it where it can" % (GAME_SERVER, GAME_SERVER))
        sys.exit(smoke.SKIPPED)


def prepare(cli, work, env):
    """The example bot as a project file for the editor to open; a private
    temporary folder, so that what the trial leaves there can be seen."""
    project = os.path.join(work, "ravager.zlk")
    subprocess.run([cli, "import", EXAMPLE, "-o", project], check=True, capture_output=True, timeout=30)
    temporary = os.path.join(work, "tmp")
    os.mkdir(temporary)
    env["TMPDIR"] = temporary
    return [project]


def drive(pyatspi, app, cli, work):
    main = smoke.poll("the main window", lambda: next(
        (w for w in smoke.children(app) if smoke.find(w, "push button", "Skill Variables")), None))
    menu_bar = smoke.poll("the menu bar", lambda: next(iter(
        smoke.find_all(main, lambda n: n.getRoleName() == "menu bar")), None))
    smoke.do_action(smoke.find(menu_bar, "menu item", "Tools"), "ShowMenu")
    item = smoke.poll("Tools > Test in Game...", lambda: smoke.find(app, "menu item", "Test in Game..."))
    smoke.poll("the Tools menu shown", lambda: item.getState().contains(pyatspi.STATE_SHOWING))
    smoke.press_key(pyatspi, ord("g"))

    dialog = smoke.poll("the Test in Game dialog", lambda: smoke.window_titled(pyatspi, app, "Test in Game"))
    print("Test in Game opened: %s" % ", ".join(
        n.name for n in smoke.find_all(dialog, lambda n: n.getRoleName() == "label" and n.name)))
    passed = "The bot passed in the game at skills 1, 4, 5."
    smoke.poll("the trial's verdict", lambda: smoke.find(dialog, "label", passed)
               or smoke.find_all(dialog, lambda n: n.getRoleName() == "label" and n.name.startswith("The bot failed")),
               timeout=TRIAL_TIMEOUT)
    verdict = smoke.find(dialog, "label", passed)
    report = smoke.find(dialog, "text", "Report")
    text = report.queryText().getText(0, -1) if report is not None else ""
    if verdict is None:
        raise smoke.Failure("the trial did not pass; the dialog shows:\n" + text)
    for line in ("Skill 1: passed", "Skill 4: passed", "Skill 5: passed",
                 "chat file bots/cptravager_t.c: loaded", "entered the game: yes"):
        if line not in text:
            raise smoke.Failure("the report lacks %r:\n%s" % (line, text))
    print("the dialog says: %s" % passed)

    smoke.do_action(smoke.find(dialog, "push button", "Close"), "Press")
    smoke.poll("the dialog to close", lambda: smoke.window_titled(pyatspi, app, "Test in Game") is None)
    left = os.listdir(os.path.join(work, "tmp"))
    if left:
        raise smoke.Failure("the trial left %s in the temporary folder" % left)
    print("Close ended the dialog; the game's temporary home is gone")


if __name__ == "__main__":
    smoke.skip_when_tools_missing()
    skip_without_game_server()
    sys.exit(smoke.main(drive, arguments=prepare))
