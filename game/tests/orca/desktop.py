# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A desktop of its own for a screen reader to work on: an X server, a window
manager, a session bus with the accessibility bus on it, a speech server whose
synthesiser speaks into a null audio device, and Orca writing its debug log.
Nothing is shared with the user's session or with another run: the display is
the X server's own choice, the buses and the speech socket live in a private
runtime folder, and every program is ended by its own process group."""

import os
import pty
import random
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import tty

TOOLS = ["pgrep", "Xvfb", "xprop", "xwininfo", "dbus-daemon", "dbus-send", "openbox", "speech-dispatcher", "orca"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ESPEAK_MODULE = "/etc/speech-dispatcher/modules/espeak-ng.conf"


# How long a run waits for another run's Orca to finish its game.
ORCA_WAIT = 600


class DesktopError(RuntimeError):
    pass


def other_orcas():
    result = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True)
    return result.stdout.split()


def missing_tools():
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    missing += [path for path in (BUS_LAUNCHER, ESPEAK_MODULE) if not os.path.exists(path)]
    return missing


def _read_line(fd, what, process, timeout):
    """The first line a program writes to the pipe it was handed, such as the
    display Xvfb took or the address the bus listens on."""
    deadline = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while not data.endswith(b"\n"):
        if time.monotonic() > deadline or process.poll() is not None:
            raise DesktopError("%s did not start" % what)
        try:
            chunk = os.read(fd, 256)
        except BlockingIOError:
            time.sleep(0.02)
            continue
        if not chunk:
            raise DesktopError("%s closed its pipe without a word" % what)
        data += chunk
    os.close(fd)
    return data.decode().strip()


def wait_for(condition, what, timeout, step=0.05):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise DesktopError("timed out waiting for %s" % what)
        time.sleep(step)


class Desktop:
    """Starts everything in start(), ends it in stop(); the folder keeps the
    logs (Orca's debug log, the servers' output) for a failed run to show."""

    def __init__(self, folder, width=1280, height=1024):
        self.folder = folder
        self.size = (width, height)
        self.processes = []
        home = os.path.join(folder, "home")
        os.makedirs(home, exist_ok=True)
        # The sockets live here, and a socket's path holds at most 107 bytes:
        # a build folder deep in a home folder would cut theirs short.
        runtime = tempfile.mkdtemp(prefix="tallyhop-orca-")
        self._runtime = runtime
        # The sanitizers' settings reach a game built with them, as in every
        # other test.
        keep = ("PATH", "TERM", "TMPDIR", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")
        self.env = {k: v for k, v in os.environ.items() if k in keep}
        self.env.update(
            HOME=home,
            XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            LANG="C.UTF-8",
        )
        self.orca_log = os.path.join(folder, "orca-debug.log")

    def log(self, name):
        return open(os.path.join(self.folder, name), "w")

    def spawn(self, argv, log, env=None, pass_fds=()):
        process = subprocess.Popen(
            argv, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL, pass_fds=pass_fds, start_new_session=True)
        self.processes.append(process)
        return process

    def start(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        for attempt in range(5):
            if self._start_x(attempt):
                break
        else:
            raise DesktopError("no X server of its own after 5 attempts; see xvfb-*.log, "
                               "openbox-*.log")

        r, w = os.pipe()
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % w],
                         self.log("session-bus.log"), pass_fds=[w])
        os.close(w)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(r, "the session bus", bus, 30)

        # The launcher names the accessibility bus on the session bus, where
        # every toolkit's bridge asks for it.
        self.spawn([BUS_LAUNCHER, "--launch-immediately"], self.log("accessibility-bus.log"))
        wait_for(self._accessibility_bus, "the accessibility bus", 30)

        self._start_speech()
        self._start_orca()

    def _start_x(self, attempt):
        """The X server writes the number of the display it took once it
        accepts clients. Two servers starting at the same moment can still
        both take one number (the second takes over the first one's socket
        file), so the server a client meets there is checked to be this one:
        its screen has this run's own size."""
        width, height = self.size
        height -= random.randrange(1, 64)
        r, w = os.pipe()
        xvfb = self.spawn(["Xvfb", "-displayfd", str(w), "-nolisten", "tcp", "-screen", "0",
                           "%dx%dx24" % (width, height)], self.log("xvfb-%d.log" % attempt),
                          pass_fds=[w])
        os.close(w)
        display = _read_line(r, "Xvfb", xvfb, 30)
        self.env["DISPLAY"] = ":" + display
        result = subprocess.run(["xwininfo", "-root"], env=self.env, capture_output=True,
                                text=True)
        if result.returncode == 0 and re.search(r"Height: %d\b" % height, result.stdout):
            # The window manager is the first client to stay: where it cannot
            # open the display after all, the server is not to be trusted.
            wm = self.spawn(["openbox", "--sm-disable"], self.log("openbox-%d.log" % attempt))
            try:
                wait_for(lambda: self._root_property("_NET_SUPPORTING_WM_CHECK")
                         or wm.poll() is not None, "the window manager", 30)
            except DesktopError:
                pass
            if wm.poll() is None and self._root_property("_NET_SUPPORTING_WM_CHECK"):
                return True
            self._end(wm)
        self._end(xvfb)
        time.sleep(random.uniform(0.1, 1.0))
        return False

    def _end(self, process):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()
        self.processes.remove(process)

    def _accessibility_bus(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, text=True)
        return result.returncode == 0 and "unix:" in result.stdout

    def _root_property(self, name):
        result = subprocess.run(["xprop", "-root", name], env=self.env, capture_output=True,
                                text=True)
        return result.returncode == 0 and "not found" not in result.stdout \
            and "no such atom" not in result.stdout

    def _start_speech(self):
        # The espeak-ng module renders every utterance; libao's null driver
        # takes the sound, so nothing needs an audio device.
        config = os.path.join(self.folder, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        shutil.copy(ESPEAK_MODULE, os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n')
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speechd.sock")
        logs = os.path.join(self.folder, "speech-dispatcher-logs")
        os.makedirs(logs, exist_ok=True)
        self.spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                    "--communication-method", "unix_socket", "--socket-path", socket,
                    "--log-level", "3", "--log-dir", logs], self.log("speech-dispatcher.log"))
        wait_for(lambda: os.path.exists(socket), "the speech server's socket", 30)
        # Orca's speech client finds the server here rather than starting one.
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def _start_orca(self):
        prefs = os.path.join(self.folder, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        # Orca writes its debug log through a buffer it never flushes: a file
        # would hold its last words back until the next few kilobytes. Written
        # to a terminal, the buffer goes out at every line, so it gets one, and
        # a thread copies what arrives into the log file as it comes.
        master, slave = pty.openpty()
        tty.setraw(slave)
        self._terminal = slave
        threading.Thread(target=self._copy_log, args=(master,), daemon=True).start()
        # Orca runs once per user: it refuses to start beside another Orca of
        # this user, wherever that one runs (and --replace would kill it). So a
        # run waits for any other to end, and starts again if two were
        # waiting and the other one won.
        deadline = time.monotonic() + ORCA_WAIT
        while True:
            wait_for(lambda: not other_orcas(), "another run's Orca to end",
                     max(1, deadline - time.monotonic()), step=0.5)
            self.orca = self.spawn(["orca", "--user-prefs", prefs, "--debug-file",
                                    os.ttyname(slave)], self.log("orca.log"))
            wait_for(lambda: self.orca_ready() or self.orca.poll() is not None, "Orca", 60)
            if self.orca.poll() is None:
                return
            self.processes.remove(self.orca)
            if time.monotonic() > deadline:
                raise DesktopError("Orca ended at start-up; see orca.log")
            time.sleep(random.uniform(0.5, 2))

    def _copy_log(self, master):
        with open(self.orca_log, "wb") as log:
            while True:
                try:
                    chunk = os.read(master, 65536)
                except OSError:
                    break
                if not chunk:
                    break
                log.write(chunk)
                log.flush()

    def orca_ready(self):
        # Its first words ("Screen reader on.") come once its listeners are
        # registered.
        try:
            with open(self.orca_log, errors="replace") as log:
                return "SPEECH OUTPUT:" in log.read()
        except FileNotFoundError:
            return False

    def stop(self):
        # By group, so what a program started (the bus launcher's buses and
        # registry, the speech server's module) ends with it.
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        for process in reversed(self.processes):
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                pass
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
        self.processes = []
        shutil.rmtree(self._runtime, ignore_errors=True)
        if getattr(self, "_terminal", None) is not None:
            os.close(self._terminal)
            self._terminal = None
