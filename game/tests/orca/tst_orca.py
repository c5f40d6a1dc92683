#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole game played by ear, with the real screen reader. Orca runs on a
desktop of its own; the game starts there with a fixed seed; a player who
reads only what the accessibility tree offers (as a blind child hears it)
starts the rally from the keyboard, answers every crossing from the question
the receiving box carries when it takes the focus, and misses on purpose once
the wanted number of crossings is answered. Afterwards Orca's debug log, which
records every utterance it sends to the speech server, must hold each
question in turn with the score, the names of both boxes, and the texts of the
dialog the game ends in; and nothing may come between Start and the first
question.

    tst_orca.py --program PATH [--language en] [--players 1] [--crossings 6]
                [--logs FOLDER]
"""

import argparse
import codecs
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

# What the game's seeded draws are: the same equations on every run.
SEED = "16"
NAME = "Sam"
# How long a crossing may take at the slowest pace, with a loaded machine's lag.
CROSSING_TIMEOUT = 40


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--language", default="en")
    parser.add_argument("--players", type=int, choices=(1, 2), default=1)
    parser.add_argument("--crossings", type=int, default=6)
    parser.add_argument("--logs", help="folder kept for the logs (emptied first)")
    return parser.parse_args()


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---------------------------------------------------------------------------
# What Orca said

UTTERANCE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)' ?\{'established'",
                       re.M | re.S)


class Speech:
    """The utterances of Orca's debug log, read as it grows: only what is new
    each time, for the log takes megabytes over a game."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self.pending = ""  # the line still being written
        self.unread = ""  # whole lines from the last utterance not yet ended
        self.said = []

    def utterances(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                new = log.read()
        except FileNotFoundError:
            return self.said
        self.offset += len(new)
        self.pending += self.decoder.decode(new)
        cut = self.pending.rfind("\n") + 1
        self.unread += self.pending[:cut]
        self.pending = self.pending[cut:]
        end = 0
        for match in UTTERANCE.finditer(self.unread):
            self.said.append(flat(match.group(1)))
            end = match.end()
        rest = self.unread[end:]
        # An utterance may span lines; one begun and not yet ended is kept.
        begun = rest.rfind("SPEECH OUTPUT: '")
        self.unread = rest[rest.rfind("\n", 0, begun) + 1:] if begun >= 0 else ""
        return self.said


def flat(text):
    return " ".join(text.split())


def find_in_order(utterances, start, wanted):
    """The index of the first utterance from start on that holds wanted."""
    for i in range(start, len(utterances)):
        if wanted in utterances[i]:
            return i
    return -1


# ---------------------------------------------------------------------------
# The player

class Player:
    """Plays through the accessibility tree and the keyboard alone, except
    that player 2 of a two-player game presses the on-screen keypad, which is
    all that side takes."""

    def __init__(self, pyatspi, gdk_keymap, speech, players, crossings):
        self.a = pyatspi
        self.keymap = gdk_keymap
        self.speech = speech
        self.players = players
        self.crossings = crossings
        self.app = None
        self.start_heard_at = 0
        self.log = []

    # -- the tree --------------------------------------------------------

    def find_app(self):
        desk = self.a.Registry.getDesktop(0)
        for i in range(desk.childCount):
            app = desk.getChildAtIndex(i)
            if app is not None and app.name == "tallyhop":
                return app
        return None

    def descendants(self, root, role=None):
        found = []

        def walk(node):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is None:
                    continue
                if role is None or child.getRole() == role:
                    found.append(child)
                walk(child)
        walk(root)
        return found

    def state(self, node, state):
        node.clearCache()
        return node.getState().contains(state)

    def windows(self, role):
        self.app.clearCache()
        return [w for w in (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
                if w is not None and w.getRole() == role and self.state(w, self.a.STATE_SHOWING)]

    def main_frame(self):
        frames = self.windows(self.a.ROLE_FRAME)
        return frames[0] if frames else None

    def focused(self, root):
        for node in self.descendants(root):
            if self.state(node, self.a.STATE_FOCUSED):
                return node
        return None

    # -- the keyboard ----------------------------------------------------

    def keycode(self, keyval):
        ok, keys = self.keymap.get_entries_for_keyval(keyval)
        if not ok:
            raise Failure("no key gives keyval %#x" % keyval)
        return keys[0].keycode

    def press(self, keysym):
        self.a.Registry.generateKeyboardEvent(keysym, None, self.a.KEY_SYM)
        time.sleep(0.08)

    def type_text(self, text):
        for c in text:
            self.press(ord(c))

    def with_alt(self, keysym):
        from gi.repository import Gdk
        alt = self.keycode(Gdk.KEY_Alt_L)
        self.a.Registry.generateKeyboardEvent(alt, None, self.a.KEY_PRESS)
        time.sleep(0.05)
        self.press(keysym)
        self.a.Registry.generateKeyboardEvent(alt, None, self.a.KEY_RELEASE)
        time.sleep(0.08)

    # -- waiting -----------------------------------------------------------

    def wait(self, condition, what, timeout):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure("timed out waiting for " + what)
            time.sleep(0.05)

    def heard(self, text, since=0, timeout=3):
        """Waits a moment for Orca to say text, as a child listens before
        answering; returns whether it did."""
        wanted = flat(text)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if find_in_order(self.speech.utterances(), since, wanted) >= 0:
                return True
            time.sleep(0.05)
        return False

    # -- the game ----------------------------------------------------------

    def play(self, game):
        a = self.a
        self.app = self.wait(self.find_app, "the game on the accessibility bus", 60)
        frame = self.wait(self.main_frame, "the play window", 30)
        start = self.wait(lambda: self.focused(frame), "the focus on Start", 30)
        check(start.getRole() == a.ROLE_PUSH_BUTTON, "the game opens with %s focused" % start)
        self.start_name = start.name
        self.quit_name = [b.name for b in self.descendants(frame, a.ROLE_PUSH_BUTTON)
                          if self.extent(b)[0] > self.extent(start)[0]
                          and abs(self.extent(b)[1] - self.extent(start)[1]) < 5][0]
        boxes = sorted(self.descendants(frame, a.ROLE_TEXT), key=lambda b: self.extent(b)[0])
        check(len(boxes) == 2, "two answer boxes, not %d" % len(boxes))
        self.boxes = boxes
        self.keypad = self.keypad_digits(frame)
        # Orca has to know the window before the rally starts, or it may
        # miss the first focus change.
        check(self.heard(start.name, timeout=60), "Orca never read the focused Start button")
        if self.players == 2:
            self.choose_two_players(frame)
        self.start_heard_at = len(self.speech.utterances())
        self.press(0x20)  # Space presses Start

        answered = 0
        scores = [0, 0]
        while True:
            # Every crossing turns the ball to the other side, the left first.
            side = answered % 2
            box = self.wait(lambda: self.receiving_box(side), "crossing %d" % (answered + 1),
                            CROSSING_TIMEOUT)
            crossing = {
                "side": side,
                "name": box.name,
                "description": box.description,
                "scores": list(scores),
                "at": len(self.speech.utterances()),
            }
            self.log.append(crossing)
            numbers = [int(n) for n in re.findall(r"\d+", crossing["description"])]
            check(len(numbers) >= 2, "crossing %d: no equation in %r"
                  % (len(self.log), crossing["description"]))
            if answered == self.crossings:
                break  # let the ball arrive at an empty box
            # Addition, the game's first setting: the two operands are the
            # last two numbers of the question.
            answer = str(numbers[-2] + numbers[-1])
            self.heard(crossing["description"], crossing["at"] - 5)
            player = side if self.players == 2 else 0
            if self.players == 2 and side == 1:
                for digit in answer:
                    self.keypad[int(digit)].queryAction().doAction(0)
                    time.sleep(0.08)
            else:
                self.type_text(answer)
            scores[player] += 1
            answered += 1
            crossing["answer"] = answer
            crossing["player"] = player
        self.scores = scores
        return self.end_game(game)

    def choose_two_players(self, frame):
        """Options by its access key (O in all three languages), Enter on its
        first item, Number Of Players; the arrow key moves the choice to the
        second option, Enter confirms it. Each step waits to hear what it
        did, and Orca must read each choice as the keyboard reaches it."""
        a = self.a
        self.with_alt(ord("o"))
        self.settle()
        self.press(0xff0d)
        dialog = self.wait(lambda: (self.windows(a.ROLE_DIALOG) or [None])[0],
                           "the number-of-players dialog", 20)
        self.wait(lambda: self.state(dialog, a.STATE_ACTIVE), "the dialog to be active", 10)
        options = sorted(self.descendants(dialog, a.ROLE_RADIO_BUTTON),
                         key=lambda b: self.extent(b)[1])
        check(len(options) == 2, "two options in the number-of-players dialog")
        self.wait(lambda: self.state(options[0], a.STATE_FOCUSED),
                  "the keyboard on the chosen option", 10)
        opened = len(self.speech.utterances())
        check(self.heard(options[0].name, opened - 3, timeout=10),
              "Orca never read the chosen option %r" % options[0].name)
        self.settle()
        moved = len(self.speech.utterances())
        self.press(0xff54)  # Down
        self.wait(lambda: self.state(options[1], a.STATE_CHECKED),
                  "the arrow key to choose two players", 10)
        check(self.heard(options[1].name, moved, timeout=10),
              "Orca never read the new choice %r" % options[1].name)
        self.settle()
        closed = len(self.speech.utterances())
        self.press(0xff0d)  # Enter
        self.wait(lambda: not self.windows(a.ROLE_DIALOG), "the dialog to close", 20)
        start = self.wait(lambda: self.focused(frame), "the focus back on Start", 30)
        check(start.name == self.start_name, "a new game waits on Start, not on %r" % start.name)
        check(self.heard(start.name, closed, timeout=10),
              "Orca never read Start once the dialog closed")
        self.settle()
        self.start_heard_at = len(self.speech.utterances())

    def settle(self, quiet=0.7, timeout=10):
        """Waits until Orca has said nothing new for a moment, as a child
        listens to the end before the next key."""
        deadline = time.monotonic() + timeout
        count = len(self.speech.utterances())
        since = time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < quiet:
            time.sleep(0.05)
            now = len(self.speech.utterances())
            if now != count:
                count, since = now, time.monotonic()

    def extent(self, node):
        e = node.queryComponent().getExtents(self.a.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    def keypad_digits(self, frame):
        digits = {}
        for button in self.descendants(frame, self.a.ROLE_PUSH_BUTTON):
            parent = button.parent
            if parent is not None and parent.getRole() == self.a.ROLE_PANEL:
                found = re.findall(r"\d", button.name)
                if len(found) == 1:
                    digits[int(found[0])] = button
        check(sorted(digits) == list(range(10)), "the keypad's ten digits are named")
        return digits

    def receiving_box(self, side):
        """The answer box of that side once it holds the focus and a question."""
        box = self.boxes[side]
        if self.state(box, self.a.STATE_FOCUSED) and box.description:
            return box
        return None

    def end_game(self, game):
        a = self.a
        dialog = self.wait(lambda: (self.windows(a.ROLE_DIALOG) or [None])[0],
                           "the dialog the game ends in", CROSSING_TIMEOUT)
        self.wait(lambda: self.state(dialog, a.STATE_ACTIVE), "the dialog to be active", 10)
        texts = [label.name for label in self.descendants(dialog, a.ROLE_LABEL)
                 if self.state(label, a.STATE_SHOWING) and label.name]
        self.end_texts = texts
        self.end_heard_from = len(self.speech.utterances())
        for text in texts:
            self.heard(text, self.log[-1]["at"])
        name_boxes = self.descendants(dialog, a.ROLE_TEXT)
        if name_boxes:
            # A name typed, then the window closed by its frame (Alt+F4 is
            # the window manager's), not by OK: the name is kept.
            self.wait(lambda: self.state(name_boxes[0], a.STATE_FOCUSED), "the name box", 10)
            self.type_text(NAME)
            self.wait(lambda: name_boxes[0].queryText().getText(0, -1) == NAME,
                      "the typed name", 10)
            self.with_alt(0xffc1)  # F4
            question = self.wait(lambda: (self.windows(a.ROLE_ALERT) or [None])[0],
                                 "the play-again question", 20)
            self.wait(lambda: self.state(question, a.STATE_ACTIVE), "the question", 10)
            # Tab to No, Space: the program ends.
            self.press(0xff09)
            self.press(0x20)
        else:
            # Play Again has the focus; Tab to Quit, Space.
            self.wait(lambda: self.focused(dialog), "the focus in the end dialog", 10)
            self.press(0xff09)
            self.press(0x20)
        try:
            status = game.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end after its last dialog")
        check(status == 0, "the game ended with status %d; see game.log" % status)
        return bool(name_boxes)


# ---------------------------------------------------------------------------
# What must have been said

def verify(player, speech):
    said = speech.utterances()
    # Nothing between pressing Start and the first question: no stop on Quit
    # on the way to the box.
    first = player.log[0]
    check(find_in_order(said[:first["at"] + 10], player.start_heard_at, player.quit_name) < 0,
          "Orca read %r on the way from Start to the first box" % player.quit_name)
    at = player.start_heard_at
    for n, crossing in enumerate(player.log, 1):
        description = flat(crossing["description"])
        # The focus change reads the box by its own name, then its question.
        named = find_in_order(said, at, flat(crossing["name"]))
        check(named >= 0, "crossing %d: Orca never read the box's name %r"
              % (n, crossing["name"]))
        asked = find_in_order(said, named, description)
        check(asked >= 0, "crossing %d: Orca never said %r; it said %r"
              % (n, description, said[at:at + 12]))
        # The score that has just changed comes before the question's two
        # operands; the first question comes with none.
        numbers = [int(x) for x in re.findall(r"\d+", description)]
        if n == 1:
            check(len(numbers) == 2, "the first question tells a score: %r" % description)
        else:
            previous = player.log[n - 2]
            score = previous["scores"][previous["player"]] + 1
            check(len(numbers) >= 3 and numbers[-3] == score,
                  "crossing %d: the score %d is not told in %r" % (n, score, description))
        at = asked + 1
    names = {c["name"] for c in player.log}
    check(len(names) == 2, "the two boxes are told apart: %r" % sorted(names))
    for text in player.end_texts:
        check(find_in_order(said, at, flat(text)) >= 0,
              "Orca never read the end of the game: %r" % text)
    return said


def stored_name(data_home):
    for folder, _, files in os.walk(data_home):
        if "tly.top" in files:
            with open(os.path.join(folder, "tly.top"), errors="replace") as f:
                return NAME in f.read()
    return False


def main():
    args = parse_arguments()
    missing = desktop.missing_tools()
    if missing:
        print("tst_orca: missing %s (scripts/install-deps installs them)" % ", ".join(missing))
        return 1
    folder = args.logs or tempfile.mkdtemp(prefix="tst_orca-")
    if args.logs:
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    screen = desktop.Desktop(folder)
    game = None
    try:
        screen.start()
        # The bridge reads where the accessibility bus is from the desktop's
        # environment when it loads.
        os.environ.update(screen.env)
        import gi
        gi.require_version("Atspi", "2.0")
        gi.require_version("Gdk", "3.0")
        from gi.repository import Gdk
        import pyatspi
        env = dict(screen.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LANGUAGE=args.language, TALLYHOP_RANDOM_SEED=SEED,
                   QT_LOGGING_RULES="qt.multimedia*=false")
        if "ASAN_OPTIONS" in env:
            # Orca listens to every key, and the toolkit's bridge keeps a copy
            # of each until Orca answers; when the key's window has gone by
            # then (Enter closing a dialog), the copy is never freed. A leak
            # in Qt 6.4 that LeakSanitizer can name only by its library: in a
            # sanitizer build the game is checked for every other fault.
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        game = screen.spawn([args.program, "--no-splash", "--mute"], screen.log("game.log"), env)
        speech = Speech(screen.orca_log)
        player = Player(pyatspi, Gdk.Keymap.get_for_display(Gdk.Display.get_default()), speech,
                        args.players, args.crossings)
        hall_of_fame = player.play(game)
        verify(player, speech)
        if hall_of_fame:
            check(stored_name(screen.env["XDG_DATA_HOME"]),
                  "the name typed before the window was closed was not stored")
        for n, c in enumerate(player.log, 1):
            print("crossing %d (%s): %s" % (n, "left" if c["side"] == 0 else "right",
                                              c["description"]))
        print("end: " + " | ".join(player.end_texts))
        print("PASS: Orca said every question, the scores and the end of the game")
        return 0
    except (Failure, desktop.DesktopError) as failure:
        print("FAIL: %s" % failure)
        print("logs in %s" % folder)
        tail = Speech(screen.orca_log).utterances()[-40:]
        print("Orca's last words:\n  " + "\n  ".join(tail))
        return 1
    finally:
        screen.stop()
        if not args.logs and game is not None and game.returncode == 0:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
