#!/usr/bin/env python3
"""The real editor driven as a screen reader or a test tool drives it.

Starts a virtual X display, a private D-Bus session (which starts the
accessibility bus on demand) and the editor in a temporary folder; finds the
main window's controls by their accessible names, types a name (the title
marks the change), opens Skill Variables, types an attack skill, presses OK,
sees File > Exit ask before unsaved changes are lost and cancels, saves the
bot through the File menu (the title names the file), checks the saved file
with `zelk-cli show`, and sees File > Export Package refuse a bot without a
main file with Create source's message.

Exit status 0 when it passed, 1 when it failed, 77 (skipped) when the tools
it needs are missing. Every process it starts runs in a process group of its
own, and every group is ended on the way out, whatever happened.

Usage: accessibility_smoke.py ZELK ZELK_CLI
"""
import importlib.util
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TIMEOUT = 30.0  # seconds for any one thing to appear


class Failure(Exception):
    pass


def skip_when_tools_missing():
    missing = [tool for tool in ("Xvfb", "dbus-daemon") if shutil.which(tool) is None]
    if not os.path.exists(BUS_LAUNCHER):
        missing.append(BUS_LAUNCHER + " (at-spi2-core)")
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("the pyatspi module (python3-pyatspi) for " + sys.executable)
    if missing:
        print("SKIPPED: the accessibility smoke test needs " + ", ".join(missing)
              + "; scripts/install-deps.sh installs them")
        sys.exit(SKIPPED)


def poll(what, probe, timeout=TIMEOUT):
    """probe() until it returns something true; Failure after the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # the tree changes under the walk while windows come and go
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


class Processes:
    """Every process started here, each the leader of its own process group."""

    def __init__(self):
        self.started = []

    def start(self, args, **options):
        process = subprocess.Popen(args, start_new_session=True, **options)
        self.started.append(process)
        return process

    def end_all(self):
        for process in reversed(self.started):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                continue
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
            try:  # whatever of the group is left, the services a bus started included
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()


def start_display(processes):
    read_end, write_end = os.pipe()
    processes.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                    pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    return ":" + number


def start_session_bus(processes, env):
    bus = processes.start(["dbus-daemon", "--session", "--nofork", "--print-address"], env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        raise Failure("dbus-daemon did not start")
    return address


# --- the accessibility tree ---------------------------------------------

def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find_all(root, test, depth=0):
    found = []
    if root is None or depth > 30:
        return found
    if test(root):
        found.append(root)
    for child in children(root):
        found.extend(find_all(child, test, depth + 1))
    return found


def find(root, role_name, name):
    """The first node below root with this role and accessible name."""
    hits = find_all(root, lambda node: node.getRoleName() == role_name and node.name == name)
    return hits[0] if hits else None


def labels_of(pyatspi, node):
    """The names of the labels the node is labelled by."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names.extend(relation.getTarget(i).name for i in range(relation.getNTargets()))
    return names


def find_labelled(pyatspi, root, role_name, label):
    """The first node below root with this role that a label of this text labels
    (a drop-down list is named by its current item and labelled by its label)."""
    hits = find_all(root, lambda node: node.getRoleName() == role_name and label in labels_of(pyatspi, node))
    return hits[0] if hits else None


def window_titled(pyatspi, app, title):
    """The shown window of this title (the editor keeps its dialogs when they close)."""
    for window in children(app):
        if window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def dump(node, depth=0):
    """The tree below node, one line a node, for the failure report."""
    if node is None or depth > 30:
        return ""
    text = "%s%s '%s'\n" % ("  " * depth, node.getRoleName(), node.name)
    return text + "".join(dump(child, depth + 1) for child in children(node))


def do_action(node, action_name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == action_name:
            action.doAction(i)
            return
    raise Failure("%s '%s' has no action %s" % (node.getRoleName(), node.name, action_name))


def press_keys(pyatspi, text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


def press_key(pyatspi, keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def run(cli, work, start_editor, scenario=None):
    import pyatspi  # after the environment names the private bus

    # The accessibility bus and its registry up before the editor registers.
    desktop = pyatspi.Registry.getDesktop(0)
    poll("the accessibility registry", lambda: desktop.childCount >= 0)
    editor = start_editor()
    app = poll("the editor on the accessibility bus",
               lambda: next((a for a in children(desktop) if a is not None and a.name == "zelk"
                             and a.get_process_id() == editor.pid), None), timeout=2 * TIMEOUT)
    try:
        (scenario or drive)(pyatspi, app, cli, work)
    except Failure as failure:
        raise Failure("%s\nwhat the editor shows:\n%s" % (failure, dump(app)))


def drive(pyatspi, app, cli, work):
    main = poll("the main window", lambda: next(
        (w for w in children(app) if find(w, "push button", "Skill Variables")), None))

    if find_labelled(pyatspi, main, "combo box", "Bot Gender:") is None:
        raise Failure("the main window has no drop-down list labelled 'Bot Gender:'")
    expected = [("text", "Bot Name:"), ("text", "Fun Name:"),
                ("push button", "Main info file name (name_c.c)"),
                ("page tab list", "Skill 1, characteristic editors"),
                ("push button", "Chat Variables"), ("push button", "Item Weights"),
                ("push button", "Chat Convos")]
    for role, name in expected:
        if find(main, role, name) is None:
            raise Failure("the main window has no %s named '%s'" % (role, name))
    print("found the main window's controls by name")

    # A typed name marks the title as changed.
    name = find(main, "text", "Bot Name:")
    name.queryComponent().grabFocus()
    poll("the focus in Bot Name", lambda: name.getState().contains(pyatspi.STATE_FOCUSED))
    press_keys(pyatspi, "Zed")
    poll("the title 'untitled* - Zelk'", lambda: main.name == "untitled* - Zelk")
    print("title after typing a name: %s" % main.name)

    # Pressing a button through its action would wait for the dialog it opens
    # to close: the keyboard opens it instead.
    open_by_keyboard(pyatspi, find(main, "push button", "Skill Variables"))
    dialog = poll("Skill Settings", lambda: window_titled(pyatspi, app, "Skill Settings"))
    attack = poll("the Attack Skill box", lambda: find(dialog, "text", "Attack Skill"))
    slider = find(dialog, "slider", "Attack Skill")
    if slider is None:
        raise Failure("no slider named Attack Skill")
    box_text = attack.queryText().getText(0, -1)
    slider_value = slider.queryValue().currentValue  # the field's thousandths
    if round(float(box_text) * 1000) != round(slider_value):
        raise Failure("the Attack Skill slider tells %s while its box shows %s" % (slider_value, box_text))
    print("Attack Skill: the slider tells %s, its box shows %s" % (slider_value, box_text))

    attack.queryComponent().grabFocus()
    poll("the focus in Attack Skill", lambda: attack.getState().contains(pyatspi.STATE_FOCUSED))
    attack.queryEditableText().setTextContents("")
    press_keys(pyatspi, ".730")
    poll("the typed text", lambda: attack.queryText().getText(0, -1) == ".730")
    do_action(find(dialog, "push button", "OK"), "Press")
    poll("Skill Settings to close", lambda: window_titled(pyatspi, app, "Skill Settings") is None)
    print("typed .730 into Attack Skill and pressed OK")

    # File > Exit with unsaved changes asks first; Cancel keeps the window.
    choose_from_file_menu(pyatspi, main, app, "Exit", "x")
    question = shown_message(pyatspi, app, main, "Discard")
    asked = " ".join(n.name for n in find_all(question, lambda n: n.getRoleName() == "label" and n.name))
    if "Save changes to untitled?" not in asked:
        raise Failure("Exit with unsaved changes asks %r" % asked)
    do_action(find(question, "push button", "Cancel"), "Press")
    poll("the question to close", lambda: not question.getState().contains(pyatspi.STATE_SHOWING))
    if not main.getState().contains(pyatspi.STATE_SHOWING):
        raise Failure("Cancel closed the main window")
    print("Exit asked %r; Cancel kept the window" % asked)

    # File > Save Bot: the menu opens through its ShowMenu action; the entry is
    # chosen by the keyboard, as its action would wait for the save dialog.
    choose_from_file_menu(pyatspi, main, app, "Save Bot", "s")
    save = poll("the save dialog", lambda: window_titled(pyatspi, app, "Save Your Zelk Bot"))
    print("save dialog: '%s' (%s)" % (save.name, save.getRoleName()))

    saved = os.path.join(work, "smoke.zlk")
    file_name_box(pyatspi, save).queryEditableText().setTextContents(saved)
    do_action(find(save, "push button", "Save"), "Press")
    poll("the saved file", lambda: os.path.exists(saved))
    message = shown_message(pyatspi, app, main, "OK")
    print("saved %s; the editor says: %s" % (saved, " ".join(
        n.name for n in find_all(message, lambda n: n.getRoleName() == "label" and n.name))))
    do_action(find(message, "push button", "OK"), "Press")

    shown = subprocess.run([cli, "show", saved], capture_output=True, text=True, check=True, timeout=30)
    attack_skill = json.loads(shown.stdout)["skills"]["1"]["attack_skill"]
    if attack_skill != 730:
        raise Failure("the saved attack skill is %r, not 730" % attack_skill)
    print("zelk-cli show: attack_skill of skill 1 is 730")
    poll("the title 'smoke.zlk - Zelk'", lambda: main.name == "smoke.zlk - Zelk")
    print("title after saving: %s" % main.name)

    # File > Export Package...: Qt's save dialog, then Create source's own
    # check, which refuses this bot (it has no main file) before anything is
    # written.
    choose_from_file_menu(pyatspi, main, app, "Export Package...", "e")
    export = poll("the export dialog", lambda: window_titled(pyatspi, app, "Export Package"))
    package = os.path.join(work, "smoke.pk3")
    file_name_box(pyatspi, export).queryEditableText().setTextContents(package)
    do_action(find(export, "push button", "Save"), "Press")
    message = shown_message(pyatspi, app, main, "OK")
    said = " ".join(n.name for n in find_all(message, lambda n: n.getRoleName() == "label" and n.name))
    if "You need a main file for this Bot" not in said or os.path.exists(package):
        raise Failure("the export of a bot without a main file says %r" % said)
    print("Export Package without a main file says: %s" % said)
    do_action(find(message, "push button", "OK"), "Press")


def open_by_keyboard(pyatspi, button):
    """Focuses the button and presses Space: its action would wait for the dialog it opens."""
    button.queryComponent().grabFocus()
    poll("the focus on " + button.name, lambda: button.getState().contains(pyatspi.STATE_FOCUSED))
    press_key(pyatspi, 0x20)  # space


def choose_from_file_menu(pyatspi, main, app, entry, key):
    """Opens File through its ShowMenu action and picks an entry by its key."""
    menu_bar = poll("the menu bar", lambda: next(iter(find_all(main, lambda n: n.getRoleName() == "menu bar")), None))
    do_action(find(menu_bar, "menu item", "File"), "ShowMenu")
    item = poll("File > " + entry, lambda: find(app, "menu item", entry))
    poll("the File menu shown", lambda: item.getState().contains(pyatspi.STATE_SHOWING))
    press_key(pyatspi, ord(key))


def shown_message(pyatspi, app, main, button):
    """The message box or question shown over the main window, found by one of its buttons."""
    return poll("a message with %s" % button, lambda: next(
        (w for w in children(app) if w.getState().contains(pyatspi.STATE_SHOWING)
         and w.name != main.name and find(w, "push button", button)), None))


def file_name_box(pyatspi, dialog):
    """The "File name" box of Qt's own file dialog."""
    return poll("the file name box", lambda: next(iter(find_all(
        dialog, lambda n: n.getRoleName() == "text" and n.getState().contains(pyatspi.STATE_EDITABLE)
        and n.name.startswith("File name"))), None))


def main(scenario=None, prepare=None, usage=__doc__, arguments=None):
    """Runs scenario (this file's drive by default) on the real editor;
    prepare(work), when given, fills the editor's start folder first, and
    arguments(cli, work, env), when given, returns the editor's command-line
    arguments (it may add to its environment)."""
    if len(sys.argv) != 3:
        print(usage.strip().splitlines()[-1], file=sys.stderr)
        return 2
    zelk, cli = (os.path.abspath(path) for path in sys.argv[1:])
    skip_when_tools_missing()

    processes = Processes()
    work = tempfile.mkdtemp(prefix="zelk-a11y-")
    try:
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "WAYLAND_DISPLAY",
                     "SESSION_MANAGER", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        env["DISPLAY"] = start_display(processes)
        env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(processes, env)
        os.environ.clear()
        os.environ.update(env)

        if prepare is not None:
            prepare(work)
        log = open(os.path.join(work, "zelk.log"), "w")
        extra = arguments(cli, work, env) if arguments else []
        run(cli, work, lambda: processes.start([zelk] + extra, cwd=work, env=env, stdout=log,
                                               stderr=subprocess.STDOUT), scenario)
        print("PASSED")
        return 0
    except (Failure, subprocess.SubprocessError) as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        log_path = os.path.join(work, "zelk.log")
        if os.path.exists(log_path):
            with open(log_path) as log_text:
                print("editor output:\n" + log_text.read()[-4000:], file=sys.stderr)
        return 1
    finally:
        processes.end_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
