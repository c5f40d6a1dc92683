#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the game against the bare-toolkit baseline, in one run and under
the same display, and prints one machine-readable line per figure followed by
a table for people.

Whole-process figures, each the median of several runs of each program:
  startup_paint  start -> the play window's first frame drawn (ms)
  startup_ready  start -> a dealt game on the screen, the program idle (ms)
  peak_rss       peak resident memory over a start and a game (MiB)
  idle_cpu       CPU while waiting at Ready (% of one core)
  tick_cpu       CPU while the ball runs at 20 ms a step (% of one core)
  tick_median, tick_p99, tick_max
                 deviation of the tick interval from 20 ms (ms)
under the offscreen platform and, where xvfb-run exists, a real X server with
a window manager, at each screen size. In-process figures come from Google
Benchmark, as the median of its repetitions.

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
    ("startup_paint", "ms", "ratio", 1.3),
    ("startup_ready", "ms", "ratio", 1.3),
    ("peak_rss", "MiB", "ratio", 1.3),
    ("tick_cpu", "% core", "ratio", 1.2),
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
    def __init__(self, build):
        self.build = os.path.abspath(build)
        b = self.build
        self.game = os.path.join(b, "game", "tallyhop")
        self.baseline = os.path.join(b, "bench", "bench_baseline")
        self.play_game = os.path.join(b, "bench", "bench_play_game")
        self.probe = os.path.join(b, "bench", "libbench_probe.so")
        self.inproc = [os.path.join(b, "bench", n)
                       for n in ("bench_controls", "bench_game", "bench_baseline_inproc")]
        for path in [self.game, self.baseline, self.play_game, self.probe] + self.inproc:
            if not os.path.exists(path):
                raise SystemExit(f"harness: {path} is missing; build with -DTALLYHOP_BUILD_BENCH=ON")

    def startup(self, which):
        return [self.game, "--no-splash"] if which == "game" else [self.baseline]

    def play(self, which):
        return [self.play_game] if which == "game" else [self.baseline, "--play"]


class Sandbox:
    """Private folders so that no run reads or writes the user's own files."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="tallyhop-bench-")
        self.runtime = os.path.join(self.root, "runtime")
        self.data = os.path.join(self.root, "data")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(self.data, 0o700)

    def environment(self, display, size):
        env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "LD_PRELOAD", "QT_QPA_PLATFORM",
                     "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"):
            env.pop(name, None)
        env.update(XDG_RUNTIME_DIR=self.runtime, XDG_DATA_HOME=self.data,
                   TALLYHOP_NO_SPLASH="1", TALLYHOP_MUTE="1")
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

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)


def parse_probe(stderr, t0):
    marks = {}
    for line in stderr.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0] == "benchprobe" and parts[1] in ("paint", "ready"):
            marks[parts[1]] = (int(parts[2]) - t0) / 1e6
    if "paint" not in marks or "ready" not in marks:
        raise RunFailed("the program never reported its first frame and Ready")
    return marks


def parse_play(stdout):
    for line in stdout.splitlines():
        if line.startswith("benchplay "):
            return json.loads(line[len("benchplay "):])
    raise RunFailed("the play driver printed no result")


def measure_block(programs, sandbox, display, size, runs, plan):
    """Every whole-process figure of both programs at one display and size."""
    env = sandbox.environment(display, size)
    startup_env = dict(env, BENCH_PROBE="1", BENCH_PROBE_QUIT="1", LD_PRELOAD=programs.probe)
    play_env = dict(env, BENCH_IDLE_MS=str(plan["idle_ms"]), BENCH_CROSSINGS=str(plan["crossings"]))
    play_timeout = 30 + plan["idle_ms"] / 1000 + plan["crossings"] * 150 * 0.02 * 2
    samples = {"game": {}, "baseline": {}}

    def add(which, name, value):
        samples[which].setdefault(name, []).append(value)

    # A first start of each warms the disk cache and the font cache, and
    # counts the main window's widgets, which should be as many in both.
    for which in ("game", "baseline"):
        _, err, _, _ = run_measured(programs.startup(which),
                                    dict(startup_env, BENCH_PROBE_DUMP="1"), 60)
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
        for which in order:
            _, err, rusage, t0 = run_measured(programs.startup(which), startup_env, 60)
            marks = parse_probe(err, t0)
            add(which, "startup_paint", marks["paint"])
            add(which, "startup_ready", marks["ready"])
            add(which, "startup_rss", rusage.ru_maxrss / 1024)
        for which in order:
            out, _, rusage, _ = run_measured(programs.play(which), play_env, play_timeout)
            play = parse_play(out)
            add(which, "peak_rss", rusage.ru_maxrss / 1024)
            add(which, "idle_cpu", play["idle_cpu"])
            add(which, "idle_wakeups", play["idle_wakeups"])
            add(which, "tick_cpu", play["tick_cpu"])
            add(which, "tick_median", play["dev_median"])
            add(which, "tick_p99", play["dev_p99"])
            add(which, "tick_max", play["dev_max"])
            add(which, "late_ticks", play["late_ticks"])
        log(f"harness: {display} {size[0]}x{size[1]}: run {r + 1} of {runs} done")

    return {which: {name: {"median": statistics.median(values), "min": min(values),
                           "max": max(values)} for name, values in figures.items()}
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


# In-process figures: name, benchmark, its baseline counterpart, column, unit.
INPROC = [
    ("inproc_build_window", "BuildPlayWindow", "BuildBaselineWindow", "real_us", "ms"),
    ("inproc_tick", "MovingTick", "BaselineTick", "real_us", "us"),
    ("inproc_arrival_cpu", "Arrival", None, "cpu_us", "ms"),
    ("inproc_crossing", "NewCrossing", None, "real_us", "us"),
    ("inproc_randint", "RandIntDraw", None, "real_us", "us"),
    ("inproc_randarray_5", "RandArrayWholeRange/5", None, "real_us", "us"),
    ("inproc_randarray_21", "RandArrayWholeRange/21", None, "real_us", "us"),
    ("inproc_factors", "FactorsOfTwenty", None, "real_us", "us"),
    ("inproc_tile_redraw", "TileRedraw", None, "real_us", "us"),
    ("inproc_tile_resize", "TileResize", None, "real_us", "us"),
]


def measure_inproc(programs, repetitions):
    medians = {}
    for path in programs.inproc:
        log(f"harness: in-process {os.path.basename(path)}")
        medians.update(run_gbench(path, repetitions))
    result = []
    for name, game, base, column, unit in INPROC:
        if game not in medians:
            continue
        div = 1000.0 if unit == "ms" else 1.0
        value = medians[game][column] / div
        baseline = medians[base][column] / div if base and base in medians else None
        result.append((name, unit, value, baseline))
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


def report(blocks, inproc, runs):
    # Machine-readable lines first, one group per display and size; a figure's
    # name is the same in every group, so a script reads NAME as it stands and
    # takes the place from the group's line.
    for (display, size), figures in blocks:
        print(f"bench-config: display={display} size={size[0]}x{size[1]} scope=whole-process")
        for name, _, _, _ in FIGURES:
            print(figure_line(name, figures["game"][name]["median"],
                              figures["baseline"][name]["median"]))
    if inproc:
        print("bench-config: display=offscreen scope=in-process")
        for name, _, value, baseline in inproc:
            print(figure_line(name, value, baseline))

    def spread(f):
        return f"{fmt(f['min'])}..{fmt(f['max'])}"

    print()
    print(f"Whole process, median of {runs} runs of each program (lowest..highest beside it);")
    print("ratio = game / baseline")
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
    if inproc:
        print()
        print("In process (Google Benchmark, median of its repetitions)")
        print(f"  {'figure':<22} {'unit':<5} {'game':>10} {'baseline':>10} {'ratio':>7}")
        for name, unit, value, baseline in inproc:
            print(f"  {name:<22} {unit:<5} {fmt(value):>10} {fmt(baseline):>10} "
                  f"{fmt(ratio(value, baseline)):>7}")


def parse_size(text):
    w, _, h = text.partition("x")
    return int(w), int(h)


def inner_x(args):
    """Under xvfb-run: start a window manager, measure, write the results."""
    programs = Programs(args.build)
    sandbox = Sandbox()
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
        sandbox.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.environ.get("BENCH_DIR", "build-bench"))
    parser.add_argument("--runs", type=int, default=int(os.environ.get("BENCH_RUNS", "5")))
    parser.add_argument("--sizes", default=os.environ.get("BENCH_SIZES",
                                                          "800x600,1920x1080,3840x2160"))
    parser.add_argument("--displays", default=os.environ.get("BENCH_DISPLAYS", "offscreen,x11"))
    parser.add_argument("--crossings", type=int, default=int(os.environ.get("BENCH_CROSSINGS", "3")))
    parser.add_argument("--idle-ms", type=int, default=int(os.environ.get("BENCH_IDLE_MS", "1000")))
    parser.add_argument("--no-inproc", action="store_true", help="skip the Google Benchmark figures")
    parser.add_argument("--inner-out", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.runs < 1 or args.crossings < 1:
        parser.error("--runs and --crossings must be at least 1")

    if args.inner_out:
        inner_x(args)
        return

    programs = Programs(args.build)
    sizes = [parse_size(s) for s in args.sizes.split(",") if s]
    displays = [d for d in args.displays.split(",") if d]
    if "x11" in displays and not shutil.which("xvfb-run"):
        log("harness: xvfb-run not found; measuring offscreen only")
        displays.remove("x11")

    blocks = []
    sandbox = Sandbox()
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
                         "--inner-out", out],
                        check=True, stdin=subprocess.DEVNULL)
                    with open(out) as f:
                        figures = json.load(f)
                blocks.append(((display, size), figures))
        inproc = [] if args.no_inproc else measure_inproc(programs, max(5, args.runs))
    except RunFailed as e:
        raise SystemExit(f"harness: {e}")
    finally:
        sandbox.close()
    report(blocks, inproc, args.runs)


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    main()
