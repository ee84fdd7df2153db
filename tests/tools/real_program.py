"""Checks the real program from outside: its command line, and its window through the accessibility bus and the
keyboard. Needs a display and a session bus. With --figures, measures its start and its rest instead.

usage: real_program.py PROGRAM [--figures]"""
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
from contextlib import contextmanager, suppress

import pyatspi

PROGRAM = sys.argv[1]
KEYS = "xdotool search --onlyvisible --name ^Kinetra$ windowfocus --sync key".split()
# What a machine without a sound card or a group service may say, and what the link handed over in check_window brings.
ORDINARY_LINES = ("sound", "speech service", "no group-data service is set", "deeplink opened kinetra://transfer", "transfer link code")


def environment(home, **changes):
    # A speech service that nobody serves, unless a check brings its own: the program would otherwise start the
    # desktop's, which outlives the display's runtime folder that it was started in.
    return {**os.environ, "XDG_DATA_HOME": home, "XDG_CONFIG_HOME": home, "ASAN_OPTIONS": "detect_leaks=0",
            "SPEECHD_ADDRESS": f"unix_socket:{home}/no-speech-service.sock", **changes}


def wait_for(what, find, seconds=60):
    end = time.monotonic() + seconds
    while not (found := find()):
        if time.monotonic() > end:
            sys.exit(f"Waited in vain for {what}. On screen: {[element.name for element in elements()]}")
        time.sleep(0.02)
    return found


def program_windows():
    return [window for app in pyatspi.Registry.getDesktop(0) if app and app.name == "Kinetra" for window in app]


def elements():
    """The labels and controls, within the popup in front or the screen's pane that holds them."""
    def within(node):
        for child in node:
            if child and child.getRoleName() in ("dialog", "panel"):
                yield from within(child)
            elif child:
                yield child
    try:
        windows = program_windows()
        for window in windows:
            window.clearCache()
        return [element for window in windows for element in within(window)]
    except Exception:  # The tree changed while it was being read.
        return []


def role(element):
    try:
        return element.getRoleName()
    except Exception:  # It went while it was being read.
        return ""


def is_focused(element):
    try:
        return element.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def focused():
    return next((element.name for element in elements() if is_focused(element)), None)


@contextmanager
def running(home, **changes):
    with tempfile.TemporaryFile("w+") as log:
        app = subprocess.Popen([PROGRAM], env=environment(home, **changes), stderr=log)
        try:
            yield app
            assert app.poll() is None, "the program has stopped"
        finally:
            app.terminate()
            app.wait()
            log.seek(0)
            lines = [line for line in log if not any(word in line.lower() for word in ORDINARY_LINES)]
            assert not lines, "".join(lines)


def check_refusals(home):
    for arguments, changes, message in [
        (["--nonsense"], {}, "--help"),
        (["--size", "12"], {}, "--size takes"),
        ([], {"DISPLAY": "", "WAYLAND_DISPLAY": ""}, "no display"),
        ([], {"XDG_DATA_HOME": "/dev/null"}, "cannot be written"),
    ]:
        result = subprocess.run([PROGRAM, *arguments], env=environment(home, **changes), capture_output=True, text=True)
        assert result.returncode == 1 and message in result.stderr and result.stderr.count("\n") == 1, result


def check_window(home):
    with running(home):
        first = wait_for("the first screen", lambda: any(role(e) == "push button" for e in elements()) and elements())
        before = [element.name for element in first]
        subprocess.run([*KEYS, "Tab"], check=True)
        wait_for("the keyboard's focus", focused)
        second = subprocess.run([PROGRAM, "kinetra://transfer?7E"], env=environment(home), timeout=30)
        assert second.returncode == 0, "a second start hands over and leaves"
        next(e for e in elements() if role(e) == "push button").queryAction().doAction(0)
        wait_for("the press to show", lambda: [element.name for element in elements()] != before)


def check_mute_speech_service(home):
    """A speech service that takes the connection and never answers holds nothing up."""
    with tempfile.TemporaryDirectory() as folder, socket.socket(socket.AF_UNIX) as service:
        service.bind(f"{folder}/speechd.sock")
        service.listen()
        changes = {"KINETRA_SCREEN_READER": "1", "SPEECHD_ADDRESS": f"unix_socket:{folder}/speechd.sock"}
        with running(home, **changes):
            wait_for("the first screen with a mute speech service",
                     lambda: any(role(e) == "push button" for e in elements()), seconds=30)
            subprocess.run([*KEYS, "Tab"], check=True, timeout=10)
            wait_for("the focus to move with a mute speech service", focused, seconds=10)


def broken_places(node):
    """Where a child does not name its parent, or stands elsewhere among its siblings: a screen reader then takes it
    for gone, or for an application of its own."""
    broken = []
    for index, child in enumerate(node):
        if child and (child.parent != node or child.getIndexInParent() != index):
            broken.append(f"{child.getRoleName()} {child.name!r} at {index} of {node.name!r}")
        elif child:
            broken += broken_places(child)
    return broken


def focus_within():
    """The control with the focus, and the dialog or screen that holds it, as a screen reader reads them."""
    def find():
        try:
            for element in elements():
                if is_focused(element) and element.parent:
                    holder = element.parent
                    return element.name, holder.getRoleName(), holder.name, holder.getApplication().name
        except Exception:  # The tree changed while it was being read.
            pass
        return None
    return wait_for("the focus", find)


@contextmanager
def speech_service(folder):
    """A stand-in for the desktop's speech service that answers as the real one does and keeps what it is asked to
    say."""
    said = []
    with socket.socket(socket.AF_UNIX) as service:
        service.bind(f"{folder}/speech.sock")
        service.listen()

        def serve():
            client, _ = service.accept()
            lines, text, messages = b"", None, 0
            with client, suppress(OSError):  # The program may leave at any moment.
                while chunk := client.recv(4096):
                    lines += chunk
                    while b"\r\n" in lines:
                        line, lines = lines.split(b"\r\n", 1)
                        if text is not None and line != b".":
                            text.append(line.decode()[1:] if line.startswith(b"..") else line.decode())
                        elif text is not None:
                            said.append("\n".join(text))
                            text, messages = None, messages + 1
                            client.sendall(f"225-{messages}\r\n225 OK MESSAGE QUEUED\r\n".encode())
                        elif line.upper() == b"SPEAK":
                            text = []
                            client.sendall(b"230 OK RECEIVING DATA\r\n")
                        else:
                            client.sendall(b"200 OK\r\n")

        threading.Thread(target=serve, daemon=True).start()
        yield f"unix_socket:{folder}/speech.sock", said


@contextmanager
def screen_reader_started_by_hand(home):
    """A process that runs as the screen reader runs, a script of that name in an interpreter; it leaves the desktop's
    switch off."""
    reader_path = f"{home}/orca"
    with open(reader_path, "w") as script:
        script.write("import time\ntime.sleep(600)\n")
    reader = subprocess.Popen([sys.executable, reader_path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        yield
    finally:
        reader.kill()
        reader.wait()


def press(name):
    """Presses a control through the accessibility bus, as a screen reader's command does. As a screen changes, the
    program hands a screen reader every control anew, so one found just before is looked up again."""
    for _ in range(10):
        control = wait_for(f"the control {name!r}",
                           lambda: next((e for e in elements() if e.name == name and is_control(e)), None))
        with suppress(NotImplementedError):
            control.queryAction().doAction(0)
            return
        time.sleep(0.1)
    sys.exit(f"The control {name!r} went each time as it was pressed")


def is_control(element):
    return role(element) in ("push button", "radio button", "check box")


def check_screen_reader_tree(home):
    """The first start beside a screen reader started by hand: the program finds it and speaks, keeps the coach's tour
    within it as a dialog that does not repeat what the program said, then names the player selection, and every part of the tree stands where its parent
    says."""
    with screen_reader_started_by_hand(home), speech_service(home) as (address, said), \
            running(home, SPEECHD_ADDRESS=address):
        wait_for("the first screen's words", lambda: "Choose a player profile or create a new one" in said, 30)
        wait_for("the tour", lambda: any(role(e) == "push button" for e in elements()))
        # The dialog does not read again the line that the app says.
        wait_for("the coach's line", lambda: "Hey! I'm your coach, let's create your character!" in said, 10)
        tour = ("Continue", "dialog", "", "Kinetra")
        assert focus_within() == tour, focus_within()
        window = program_windows()[0]
        assert wait_for("the tour's tree to hold together", lambda: not broken_places(window) or None, 10)
        subprocess.run([*KEYS, "Return"], check=True, timeout=10)
        wait_for("the player selection", lambda: focus_within()[1] == "panel")
        assert focus_within()[1:] == ("panel", "Player selection", "Kinetra"), focus_within()
        assert wait_for("the screen's tree to hold together", lambda: not broken_places(window) or None, 10)


def check_one_escape_pauses(home):
    """Beside a screen reader, which the desktop cannot pause, one Escape pauses a game and says so."""
    with_sample_players(home)
    with screen_reader_started_by_hand(home), speech_service(home) as (address, said), \
            running(home, SPEECHD_ADDRESS=address):
        press("Continue as player 1, Zoë")
        press("Okay")  # The home screen's word on the assessment that the sample parent has not done.
        press("Tag Game")
        press("Play")
        wait_for("the game", lambda: "Go" in said, 30)
        subprocess.run([*KEYS, "Escape"], check=True, timeout=10)
        wait_for("the pause", lambda: "Game Paused" in said and any(e.name == "Quit Game" for e in elements()), 10)
        press("Quit Game")


def with_sample_players(home):
    os.makedirs(f"{home}/kinetra", exist_ok=True)
    shutil.copy(f"{os.path.dirname(__file__)}/../../fuzz/seeds/store/full.json", f"{home}/kinetra/store.json")


def check_field_tells_of_its_caret(home):
    """The passcode field with the focus holds its own text and caret, which a screen reader reads as they move."""
    with_sample_players(home)
    with screen_reader_started_by_hand(home), running(home):
        press("Settings")
        press("Parent Dashboard")
        wait_for("the passcode field", lambda: focus_within()[0] == "Passcode")
        field = next(e for e in elements() if is_focused(e))
        subprocess.run([*KEYS[:-1], "type", "24"], check=True, timeout=10)
        wait_for("the typed digits", lambda: field.queryText().characterCount == 2 or None, 10)
        assert field.queryText().caretOffset == 2 and role(field) == "password text"
        subprocess.run([*KEYS, "Left"], check=True, timeout=10)
        wait_for("the caret to move back", lambda: field.queryText().caretOffset == 1 or None, 10)


def sound_of_first_player(home):
    with open(f"{home}/kinetra/store.json") as store:
        return next(user["Sound"] for user in json.load(store)["Users"]["value"] if user["Index"] == 0)


def home_or_question():
    """What shows once the player selection has gone and a control is there: the home screen, or a question over it."""
    shown = elements()
    if any(e.name.startswith("Continue as player") for e in shown) or not any(is_control(e) for e in shown):
        return None
    return shown


def check_stop_signals(home):
    """A change saved just before the program is told to stop, by a signal or by losing its display, is kept, and the
    program ends as when its window is closed."""
    with_sample_players(home)
    ways = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP, "display"]
    for way in ways:
        before = sound_of_first_player(home)
        display = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) if way == "display" else None
        changes = {"DISPLAY": f":{display.stdout.readline().decode().strip()}"} if display else {}
        try:
            with tempfile.TemporaryFile("w+") as log:
                app = subprocess.Popen([PROGRAM], env=environment(home, **changes), stderr=log)
                press("Continue as player 1, Zoë")
                # The home screen's word on the assessment comes on the first start only.
                if way == ways[0]:
                    press("Okay")
                # A press while the coach greets the child may go to the greeting instead, and a question that the
                # coach may ask keeps the rest of the screen shut until it is answered.
                for _ in range(5):
                    wait_for("the home screen or a question", home_or_question)
                    if not any(e.name == "Settings" and is_control(e) for e in elements()):
                        if answer := next((e for e in elements() if is_control(e)), None):
                            answer.queryAction().doAction(0)
                        time.sleep(1)
                        continue
                    press("Settings")
                    with suppress(SystemExit):
                        wait_for("the settings", lambda: any(e.name == "Sound Effects" for e in elements()), 3)
                        break
                switch = next(e for e in elements() if e.name == "Sound Effects")
                was_on = switch.getState().contains(pyatspi.STATE_CHECKED)
                press("Sound Effects")
                # The switch shows the change once it is saved; the program is told to stop at once.
                wait_for("the switch to turn",
                         lambda: switch.getState().contains(pyatspi.STATE_CHECKED) != was_on or None, 10)
                if display:
                    display.kill()
                else:
                    app.send_signal(way)
                status = app.wait(timeout=30)
                log.seek(0)
                told = log.read()
        finally:
            if display:
                display.kill()
                display.wait()
        assert sound_of_first_player(home) != before, f"{way} lost the change"
        assert not [name for name in os.listdir(f"{home}/kinetra") if ".new" in name], os.listdir(f"{home}/kinetra")
        if way != "display":
            assert status == 0, f"{way} ended the program with {status}: {told}"


def figure(what, value, target, unit):
    print(f"{what:<66} {value:>9.2f} {unit:<9} {'under':>8} {target:<6g} {'met' if value < target else 'MISSED'}")


def cpu_seconds(process):
    with open(f"/proc/{process.pid}/stat") as stat:
        return sum(map(int, stat.read().split()[13:15])) / os.sysconf("SC_CLK_TCK")


def measure(home):
    with running(home):  # Fills the caches, as any start but the very first finds them.
        wait_for("the first screen", lambda: any(role(e) == "push button" for e in elements()))
    start = time.monotonic()
    with running(home) as app:
        wait_for("the splash", elements)
        figure("Engine: from launch until the splash is on the accessibility bus", time.monotonic() - start, 0.7, "s")
        wait_for("the first screen", lambda: any(role(e) == "push button" for e in elements()))
        figure("Frame: from launch until player selection is usable", time.monotonic() - start, 2.5, "s")
        time.sleep(4)
        before = cpu_seconds(app)
        time.sleep(10)
        figure("Engine: a still screen", (cpu_seconds(app) - before) * 10, 2, "% of core")


with tempfile.TemporaryDirectory() as folder:
    if "--figures" in sys.argv:
        measure(folder)
    else:
        check_refusals(folder)
        check_mute_speech_service(folder)
        check_window(folder)
        with tempfile.TemporaryDirectory() as first:
            check_screen_reader_tree(first)
        with tempfile.TemporaryDirectory() as sample:
            check_one_escape_pauses(sample)
        with tempfile.TemporaryDirectory() as sample:
            check_field_tells_of_its_caret(sample)
        with tempfile.TemporaryDirectory() as sample:
            check_stop_signals(sample)
        print("The real program starts, and answers the keyboard and the accessibility bus.")
