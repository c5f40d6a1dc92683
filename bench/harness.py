#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the game against the bare-toolkit baseline, in one run and under
the same display, and prints one machine-readable line per figure followed by
a table for people.

The game is the program people run: installed into a scratch prefix with
`cmake --install`, started through its real main(), with its sounds on (a
private PulseAudio server with a null sink, where the machine has one), its
fonts and theme icons as a user gets them, and played to the end of a game
by bench/probe.cpp, preloaded: it answers each tile as a quick player would,
then misses one.

Whole-process figures, each the median of several interleaved runs of each
program, with its quartiles:
  startup_paint  start -> the play window's first frame drawn (ms)
  startup_ready  start -> a dealt game on the screen, the program idle (ms)
  startup_cpu    CPU of all threads from start until the program has been
                 quiet for half a second, work put off after the first
                 frame included (ms)
  peak_rss       peak resident memory over a start and a whole game (MiB)
  rss_end        resident memory at the end-of-game dialog (MiB)
  idle_cpu       CPU while waiting at Ready (% of one core)
  tick_cpu       CPU while the ball runs at 20 ms a step (% of one core)
  tick_median, tick_p99, tick_max
                 deviation of the tick interval from 20 ms (ms)
under the offscreen platform and, where xvfb-run exists, a real X server with
a window manager, at each screen size. For context, the start-up of a bare
Qt Widgets window and of a bare QRasterWindow (no target). In-process figures
come from Google Benchmark, as the median of its repetitions.

Lines, grouped by where they were measured, each group after a line
  bench-config: display=DISPLAY size=WxH scope=whole-process
(the in-process group: "bench-config: display=offscreen scope=in-process"):
  bench: NAME VALUE BASELINE RATIO
with "-" where there is no baseline or no ratio; then the tables.
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# name, unit, how a ratio to the baseline is judged, the target
FIGURES = [
    ("startup_paint", "ms", "ratio", 1.1),
    ("startup_ready", "ms", "ratio", 1.1),
    ("startup_cpu", "ms", "ratio", 1.1),
    ("peak_rss", "MiB", "ratio", 1.1),
    ("rss_end", "MiB", "ratio", 1.1),
    ("tick_cpu", "% core", "ratio", 1.1),
    ("idle_cpu", "% core", "zero", None),
    ("tick_median", "ms", "info", None),
    ("tick_p99", "ms", "plus", 1.0),
    ("tick_max", "ms", "info", None),
]
# Beside the figures, shown in the table only.
EXTRA = [
    ("startup_rss", "MiB"),
    ("idle_wakeups", "/s"),
    ("late_ticks", "ticks"),
    ("widgets", "count"),
]
# The floors beneath the baseline: start-up figures only, for context.
CONTEXT = [("bare_widgets", "a bare Qt Widgets window"),
           ("bare_raster", "a bare QRasterWindow")]
CONTEXT_FIGURES = ["startup_paint", "startup_cpu", "startup_rss"]

def log(*args):
    print(*args, file=sys.stderr, flush=True)


class RunFailed(Exception):
    pass


def run_measured(argv, env, timeout):
    """Runs a program to its end; returns (stdout, stderr, rusage, t0_ns)."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        t0 = time.monotonic_ns()
        child = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=out, stderr=err)
        deadline = time.monotonic() + timeout
        while True:
            pid, status, rusage = os.wait4(child.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                child.kill()
                os.wait4(child.pid, 0)
                child.returncode = -9
                raise RunFailed(f"{os.path.basename(argv[0])} did not finish in {timeout} s")
            time.sleep(0.01)
        child.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        stdout = out.read().decode(errors="replace")
        stderr = err.read().decode(errors="replace")
        if child.returncode != 0:
            tail = "\n".join(stderr.strip().splitlines()[-5:])
            raise RunFailed(f"{os.path.basename(argv[0])} exited with {child.returncode}: {tail}")
        return stdout, stderr, rusage, t0


class Programs:
    def __init__(self, build, prefix):
        self.build = os.path.abspath(build)
        b = self.build
        self.baseline = os.path.join(b, "bench", "bench_baseline")
        self.bare = os.path.join(b, "bench", "bench_bare")
        self.probe = os.path.join(b, "bench", "libbench_probe.so")
        self.inproc = [os.path.join(b, "bench", n)
                       for n in ("bench_controls", "bench_game", "bench_baseline_inproc")]
        for path in [self.baseline, self.bare, self.probe] + self.inproc:
            if not os.path.exists(path):
                raise SystemExit(f"harness: {path} is missing; build with -DTALLYHOP_BUILD_BENCH=ON")
        # The game as it is installed, so it finds its sound module, help
        # page and libraries where a user's copy does.
        self.game = os.path.join(prefix, "bin", "tallyhop")
        if not os.path.exists(self.game):
            subprocess.run(["cmake", "--install", b, "--prefix", prefix], check=True,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)

    def startup(self, which):
        return {"game": [self.game, "--no-splash"], "baseline": [self.baseline],
                "bare_widgets": [self.bare], "bare_raster": [self.bare, "--raster"]}[which]


class SoundServer:
    """A private PulseAudio server with a null sink, on the sandbox's runtime
    folder, where the game's client finds it as on a desktop."""

    def __init__(self, sandbox):
        self.process = None
        self.description = "no sound server (pulseaudio not found): the game ran silent"
        program = shutil.which("pulseaudio")
        if not program:
            return
        home = os.path.join(sandbox.root, "sound-home")
        os.makedirs(home, exist_ok=True)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=sandbox.runtime)
        env.pop("PULSE_SERVER", None)
        self.process = subprocess.Popen(
            [program, "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--system=no", "-L", "module-null-sink sink_name=bench",
             "-L", "module-native-protocol-unix auth-anonymous=1"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        socket = os.path.join(sandbox.runtime, "pulse", "native")
        deadline = time.monotonic() + 20
        while not os.path.exists(socket):
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.close()
                self.description = "no sound server (pulseaudio did not start): the game ran silent"
                return
            time.sleep(0.05)
        version = subprocess.run([program, "--version"], capture_output=True, text=True).stdout
        self.description = f"{version.strip()}, private, null sink: the game played its sounds"

    def close(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        self.process = None


class Sandbox:
    """Private folders so that no run reads or writes the user's own files."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="tallyhop-bench-")
        self.runtime = os.path.join(self.root, "runtime")
        self.data = os.path.join(self.root, "data")
        self.prefix = os.path.join(self.root, "prefix")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(self.data, 0o700)

    def environment(self, display, size):
        env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "LD_PRELOAD", "QT_QPA_PLATFORM", "TALLYHOP_MUTE",
                     "PULSE_SERVER", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                     "QT_AUTO_SCREEN_SCALE_FACTOR"):
            env.pop(name, None)
        env.update(XDG_RUNTIME_DIR=self.runtime, XDG_DATA_HOME=self.data, TALLYHOP_NO_SPLASH="1")
        if display == "offscreen":
            w, h = size
            config = os.path.join(self.root, f"screen-{w}x{h}.json")
            with open(config, "w") as f:
                json.dump({"screens": [{"name": "bench", "x": 0, "y": 0, "width": w, "height": h,
                                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}, f)
            env["QT_QPA_PLATFORM"] = f"offscreen:configfile={config}"
            # Without this the offscreen platform opens the X display if it finds one.
            env["QT_QPA_OFFSCREEN_NO_GLX"] = "1"
        else:
            env["QT_QPA_PLATFORM"] = "xcb"
            env["DISPLAY"] = os.environ["DISPLAY"]
        return env

    def clear_records(self):
        # Every game starts from an empty Hall of Fame, as the first does.
        shutil.rmtree(self.data, ignore_errors=True)
        os.mkdir(self.data, 0o700)

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)


def parse_probe(stderr, t0):
    marks = {}
    for line in stderr.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "benchprobe" and parts[1] in ("paint", "ready"):
            marks[parts[1]] = (int(parts[2]) - t0) / 1e6
        elif len(parts) == 4 and parts[:2] == ["benchprobe", "quiet"]:
            marks["cpu"] = int(parts[3]) / 1e6
    if not {"paint", "ready", "cpu"} <= marks.keys():
        raise RunFailed("the program never reported its first frame, Ready and quiet")
    return marks


def parse_play(stdout):
    for line in stdout.splitlines():
        if line.startswith("benchplay "):
            return json.loads(line[len("benchplay "):])
    raise RunFailed("the play run printed no result")


def summary(values):
    values = sorted(values)
    if len(values) >= 2:
        q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    else:
        q1 = median = q3 = values[0]
    return {"median": median, "q1": q1, "q3": q3, "min": values[0], "max": values[-1],
            "runs": len(values)}


def measure_block(programs, sandbox, display, size, runs, plan):
    """Every whole-process figure of both programs at one display and size."""
    env = sandbox.environment(display, size)
    probe_env = dict(env, BENCH_PROBE="1", LD_PRELOAD=programs.probe)
    startup_env = dict(probe_env, BENCH_PROBE_QUIET="1")
    plan_env = {"BENCH_IDLE_MS": str(plan["idle_ms"]), "BENCH_CROSSINGS": str(plan["crossings"])}
    game_play_env = dict(probe_env, BENCH_PROBE_PLAY="1", **plan_env)
    baseline_play_env = dict(env, **plan_env)
    # Start, idle, the measured crossings and the one that ends the game.
    play_timeout = 60 + plan["idle_ms"] / 1000 + (plan["crossings"] + 1) * 150 * 0.02 * 3
    samples = {which: {} for which in ["game", "baseline"] + [name for name, _ in CONTEXT]}

    def add(which, name, value):
        samples[which].setdefault(name, []).append(value)

    def play(which):
        sandbox.clear_records()
        if which == "game":
            return run_measured(programs.startup("game"), game_play_env, play_timeout)
        return run_measured([programs.baseline, "--play"], baseline_play_env, play_timeout)

    # A first start of each warms the disk cache and the font cache, and
    # counts the main window's widgets, which should be as many in both.
    for which in ("game", "baseline"):
        _, err, _, _ = run_measured(programs.startup(which),
                                    dict(probe_env, BENCH_PROBE_DUMP="1", BENCH_PROBE_QUIT="1"), 60)
        counts = [int(line.split()[2]) for line in err.splitlines()
                  if line.startswith("benchprobe widgets ")]
        add(which, "widgets", counts[0] if counts else 0)
    if samples["game"]["widgets"] != samples["baseline"]["widgets"]:
        log(f"harness: the play window has {samples['game']['widgets'][0]} widgets, "
            f"the baseline {samples['baseline']['widgets'][0]}: bench/baselinewindow.cpp "
            "no longer matches it")

    for r in range(runs):
        # Alternating the order keeps a drift of the machine from favouring one.
        order = ("game", "baseline") if r % 2 == 0 else ("baseline", "game")
        for which in order + tuple(name for name, _ in CONTEXT):
            _, err, rusage, t0 = run_measured(programs.startup(which), startup_env, 60)
            marks = parse_probe(err, t0)
            add(which, "startup_paint", marks["paint"])
            add(which, "startup_ready", marks["ready"])
            add(which, "startup_cpu", marks["cpu"])
            add(which, "startup_rss", rusage.ru_maxrss / 1024)
        for which in order:
            out, _, rusage, _ = play(which)
            result = parse_play(out)
            add(which, "peak_rss", rusage.ru_maxrss / 1024)
            add(which, "rss_end", result["rss_end"])
            add(which, "idle_cpu", result["idle_cpu"])
            add(which, "idle_wakeups", result["idle_wakeups"])
            add(which, "tick_cpu", result["tick_cpu"])
            add(which, "tick_median", result["dev_median"])
            add(which, "tick_p99", result["dev_p99"])
            add(which, "tick_max", result["dev_max"])
            add(which, "late_ticks", result["late_ticks"])
        log(f"harness: {display} {size[0]}x{size[1]}: run {r + 1} of {runs} done")

    return {which: {name: summary(values) for name, values in figures.items()}
            for which, figures in samples.items()}


def run_gbench(path, repetitions):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        env = dict(os.environ, TALLYHOP_MUTE="1")
        env.pop("DISPLAY", None)
        done = subprocess.run([path, f"--benchmark_repetitions={repetitions}",
                               "--benchmark_report_aggregates_only=true",
                               f"--benchmark_out={out.name}", "--benchmark_out_format=json"],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                              text=True)
        if done.returncode != 0:
            raise RunFailed(f"{os.path.basename(path)} exited with {done.returncode}: "
                            + "\n".join(done.stderr.strip().splitlines()[-5:]))
        data = json.load(open(out.name))
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    medians = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == "median":
            unit = scale[b.get("time_unit", "ns")]
            # A benchmark timed by the wall clock is named "NAME/real_time".
            name = b["run_name"].removesuffix("/real_time")
            medians[name] = {"real_us": b["real_time"] * unit,
                                      "cpu_us": b["cpu_time"] * unit}
    return medians


# In-process figures: name, benchmark, its baseline counterpart, column, unit,
# the target ratio.
INPROC = [
    ("inproc_build_window", "BuildPlayWindow", "BuildBaselineWindow", "real_us", "ms", 1.3),
    ("inproc_tick", "MovingTick", "BaselineTick", "real_us", "us", None),
    ("inproc_arrival_cpu", "Arrival", None, "cpu_us", "ms", None),
    ("inproc_crossing", "NewCrossing", None, "real_us", "us", None),
    ("inproc_randint", "RandIntDraw", None, "real_us", "us", None),
    ("inproc_randarray_5", "RandArrayWholeRange/5", None, "real_us", "us", None),
    ("inproc_randarray_21", "RandArrayWholeRange/21", None, "real_us", "us", None),
    ("inproc_factors", "FactorsOfTwenty", None, "real_us", "us", None),
    ("inproc_tile_redraw", "TileRedraw", None, "real_us", "us", None),
    ("inproc_tile_resize", "TileResize", None, "real_us", "us", None),
]


def measure_inproc(programs, repetitions):
    medians = {}
    for path in programs.inproc:
        log(f"harness: in-process {os.path.basename(path)}")
        medians.update(run_gbench(path, repetitions))
    result = []
    for name, game, base, column, unit, target in INPROC:
        if game not in medians:
            continue
        div = 1000.0 if unit == "ms" else 1.0
        value = medians[game][column] / div
        baseline = medians[base][column] / div if base and base in medians else None
        result.append((name, unit, value, baseline, target))
    return result


def fmt(value):
    if value is None:
        return "-"
    if value == int(value):
        return str(int(value))
    if abs(value) >= 100:
        return f"{value:.1f}"
    if abs(value) >= 1:
        return f"{value:.2f}"
    return f"{value:.4f}"


def ratio(value, baseline):
    if value is None or baseline is None or baseline <= 0:
        return None
    return value / baseline


def verdict(name, kind, target, game, base):
    """Whether the game meets its target; game and base map names to medians."""
    g, b = game[name], base[name]
    if kind == "ratio":
        return "ok" if g <= b * target else "MISS"
    if kind == "plus":
        return "ok" if g <= b + target else "MISS"
    if kind == "zero":
        # Judged by the wake-ups: no timer may run while waiting. The CPU left
        # over is the meter's own single wake-up at the end of the second.
        return "ok" if game["idle_wakeups"] == 0 else "MISS"
    return ""


def target_text(kind, target):
    return {"ratio": f"<= {target}x", "plus": f"<= base + {target} ms",
            "zero": "0 (no wake-ups)"}.get(kind, "")


def figure_line(name, value, baseline):
    """One machine-readable figure: exactly four fields after "bench:"."""
    return f"bench: {name} {fmt(value)} {fmt(baseline)} {fmt(ratio(value, baseline))}"


def spread(f):
    return f"{fmt(f['q1'])}..{fmt(f['q3'])}"


def report(blocks, inproc, runs, sound):
    # Machine-readable lines first, one group per display and size; a figure's
    # name is the same in every group, so a script reads NAME as it stands and
    # takes the place from the group's line.
    for (display, size), figures in blocks:
        print(f"bench-config: display={display} size={size[0]}x{size[1]} scope=whole-process")
        for name, _, _, _ in FIGURES:
            print(figure_line(name, figures["game"][name]["median"],
                              figures["baseline"][name]["median"]))
        # The floors, beside the baseline: context, not targets.
        for which, _ in CONTEXT:
            for name in CONTEXT_FIGURES:
                print(figure_line(f"{which}_{name}", figures[which][name]["median"],
                                  figures["baseline"][name]["median"]))
    if inproc:
        print("bench-config: display=offscreen scope=in-process")
        for name, _, value, baseline, _ in inproc:
            print(figure_line(name, value, baseline))

    print()
    print(f"Whole process, median of {runs} interleaved runs of each program, its quartiles")
    print("beside it (q1..q3); ratio = game / baseline. Sound: " + sound)
    for (display, size), figures in blocks:
        game, base = figures["game"], figures["baseline"]
        print()
        print(f"{display} {size[0]}x{size[1]}")
        print(f"  {'figure':<14} {'unit':<6} {'game':>8} {'':<17} {'baseline':>8} {'':<17} "
              f"{'ratio':>6}  target")
        rows = [(name, unit, kind, target) for name, unit, kind, target in FIGURES]
        rows += [(name, unit, "info", None) for name, unit in EXTRA]
        game_medians = {k: v["median"] for k, v in game.items()}
        base_medians = {k: v["median"] for k, v in base.items()}
        for name, unit, kind, target in rows:
            g, b = game_medians[name], base_medians[name]
            judged = verdict(name, kind, target, game_medians, base_medians)
            r = fmt(ratio(g, b)) if kind != "info" or name in ("tick_median", "tick_max") else ""
            print(f"  {name:<14} {unit:<6} {fmt(g):>8} {spread(game[name]):<17} "
                  f"{fmt(b):>8} {spread(base[name]):<17} {r:>6}  "
                  f"{target_text(kind, target)} {judged}".rstrip())
        for which, what in CONTEXT:
            print(f"  {what} (context):", ", ".join(
                f"{name} {fmt(figures[which][name]['median'])} [{spread(figures[which][name])}]"
                for name in CONTEXT_FIGURES))
    if inproc:
        print()
        print("In process (Google Benchmark, median of its repetitions)")
        print(f"  {'figure':<22} {'unit':<5} {'game':>10} {'baseline':>10} {'ratio':>7}  target")
        for name, unit, value, baseline, target in inproc:
            r = ratio(value, baseline)
            judged = "" if target is None or r is None else ("ok" if r <= target else "MISS")
            aim = f"<= {target}x {judged}" if target is not None else ""
            print(f"  {name:<22} {unit:<5} {fmt(value):>10} {fmt(baseline):>10} "
                  f"{fmt(r):>7}  {aim}".rstrip())


def parse_size(text):
    w, _, h = text.partition("x")
    return int(w), int(h)


def inner_x(args):
    """Under xvfb-run: start a window manager, measure, write the results."""
    programs = Programs(args.build, args.prefix)
    sandbox = Sandbox()
    sound = SoundServer(sandbox)
    wm = None
    try:
        if shutil.which("openbox"):
            started = os.path.join(sandbox.root, "wm-started")
            wm = subprocess.Popen(["openbox", "--sm-disable", "--startup", f"touch {started}"],
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, env=dict(os.environ, HOME=sandbox.root))
            deadline = time.monotonic() + 10
            while not os.path.exists(started):
                if time.monotonic() > deadline or wm.poll() is not None:
                    raise SystemExit("harness: the window manager did not start")
                time.sleep(0.02)
        else:
            log("harness: openbox not found; the X server runs without a window manager")
        size = parse_size(args.sizes)
        try:
            figures = measure_block(programs, sandbox, "x11", size, args.runs,
                                    {"idle_ms": args.idle_ms, "crossings": args.crossings})
        except RunFailed as e:
            raise SystemExit(f"harness: {e}")
        with open(args.inner_out, "w") as f:
            json.dump(figures, f)
    finally:
        if wm and wm.poll() is None:
            wm.terminate()
            wm.wait(5)
        sound.close()
        sandbox.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.environ.get("BENCH_DIR", "build-bench"))
    parser.add_argument("--runs", type=int, default=int(os.environ.get("BENCH_RUNS", "11")))
    parser.add_argument("--sizes", default=os.environ.get("BENCH_SIZES",
                                                          "800x600,1920x1080,3840x2160"))
    parser.add_argument("--displays", default=os.environ.get("BENCH_DISPLAYS", "offscreen,x11"))
    parser.add_argument("--crossings", type=int, default=int(os.environ.get("BENCH_CROSSINGS", "3")))
    parser.add_argument("--idle-ms", type=int, default=int(os.environ.get("BENCH_IDLE_MS", "1000")))
    parser.add_argument("--no-inproc", action="store_true", help="skip the Google Benchmark figures")
    parser.add_argument("--inner-out", help=argparse.SUPPRESS)
    parser.add_argument("--prefix", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.runs < 1 or args.crossings < 1:
        parser.error("--runs and --crossings must be at least 1")

    if args.inner_out:
        inner_x(args)
        return

    sandbox = Sandbox()
    try:
        programs = Programs(args.build, sandbox.prefix)
    except BaseException:
        sandbox.close()
        raise
    sizes = [parse_size(s) for s in args.sizes.split(",") if s]
    displays = [d for d in args.displays.split(",") if d]
    if "x11" in displays and not shutil.which("xvfb-run"):
        log("harness: xvfb-run not found; measuring offscreen only")
        displays.remove("x11")

    blocks = []
    sound = SoundServer(sandbox)
    log(f"harness: sound: {sound.description}")
    try:
        for display in displays:
            for size in sizes:
                if display == "offscreen":
                    figures = measure_block(programs, sandbox, "offscreen", size, args.runs,
                                            {"idle_ms": args.idle_ms, "crossings": args.crossings})
                else:
                    out = os.path.join(sandbox.root, f"x11-{size[0]}x{size[1]}.json")
                    subprocess.run(
                        ["xvfb-run", "-a", "-s", f"-screen 0 {size[0]}x{size[1]}x24 -nolisten tcp",
                         sys.executable, os.path.abspath(__file__), "--build", programs.build,
                         "--runs", str(args.runs), "--sizes", f"{size[0]}x{size[1]}",
                         "--crossings", str(args.crossings), "--idle-ms", str(args.idle_ms),
                         "--prefix", sandbox.prefix, "--inner-out", out],
                        check=True, stdin=subprocess.DEVNULL)
                    with open(out) as f:
                        figures = json.load(f)
                blocks.append(((display, size), figures))
        inproc = [] if args.no_inproc else measure_inproc(programs, max(5, args.runs))
    except RunFailed as e:
        raise SystemExit(f"harness: {e}")
    finally:
        sound.close()
        sandbox.close()
    report(blocks, inproc, args.runs, sound.description)


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    main()
