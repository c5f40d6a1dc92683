#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Generates Tallyhop's sounds, ball pictures and PNG icons.

The help page, help/directions.html, the scalable icon, icons/tallyhop.svg, and the
desktop files are written by hand and not generated.

Standard library only, fixed seed: running it again gives the same files, so the
generated files are committed next to it. `--check` compares instead of writing.
"""

import argparse
import math
import os
import random
import struct
import sys
import tempfile
import wave
import zlib

SEED = 1606
RATE = 11025

HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------- sounds

def to_u8(samples):
    """Mono floats in [-1, 1] to 8-bit unsigned PCM, the format the game ships."""
    out = bytearray(len(samples))
    for i, v in enumerate(samples):
        out[i] = max(0, min(255, int(round(128 + 127 * v))))
    return bytes(out)


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(to_u8(samples))


def fade(samples, attack, release):
    """Short linear ramps at both ends, so no sound starts or stops with a click."""
    n = len(samples)
    a, r = int(attack * RATE), int(release * RATE)
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(r, n)):
        samples[n - 1 - i] *= i / r
    return samples


def right_answer_sound():
    # A quick rising chirp with a fast decay: short enough not to mask the next tick.
    n = round(0.077 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 1250 + 900 * min(1.0, t / 0.03)
        phase += 2 * math.pi * f / RATE
        env = math.exp(-t / 0.035)
        out.append(0.75 * env * (math.sin(phase) + 0.3 * math.sin(2 * phase)) / 1.3)
    return fade(out, 0.002, 0.006)


def wrong_answer_sound():
    # Two low square waves (odd harmonics only) a tritone apart grate into a buzzer;
    # a near-unison pair would beat and fade out within the 0.2 s.
    n = round(0.2 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for f0, weight in ((100.0, 1.0), (141.0, 0.6)):
            f = f0 * (1 - 0.1 * t)  # sags a little, like a disappointed buzzer
            for k in range(1, 24, 2):
                if k * f < RATE / 2:
                    v += weight * math.sin(2 * math.pi * k * f * t) / k
        out.append(v)
    peak = max(abs(v) for v in out)
    return fade([0.8 * v / peak for v in out], 0.004, 0.04)


def clapping_sound(rng):
    # A small crowd: every clapper claps at his own pace with jitter, joining in the
    # first quarter second and dropping out towards the end. Each clap is a
    # burst of noise through a resonator tuned per clapper (hands differ).
    n = round(2.8 * RATE)
    mix = [0.0] * n
    for _ in range(24):
        centre = rng.uniform(700, 2300)
        width = rng.uniform(600, 1400)
        loud = rng.uniform(0.45, 1.0)
        period = rng.uniform(0.17, 0.26)
        t = rng.uniform(0.0, 0.25)
        stop = rng.uniform(1.9, 2.75)
        r = math.exp(-math.pi * width / RATE)
        a1 = 2 * r * math.cos(2 * math.pi * centre / RATE)
        a2 = r * r
        gain = 1 - r
        while t < stop:
            start = int(t * RATE)
            length = int(rng.uniform(0.025, 0.045) * RATE)
            tau = rng.uniform(0.004, 0.009) * RATE
            amp = loud * rng.uniform(0.5, 1.0)
            y1 = y2 = 0.0
            for j in range(length):
                if start + j >= n:
                    break
                x = rng.uniform(-1, 1) * math.exp(-j / tau) * min(1.0, j / 8)
                y = gain * x + a1 * y1 - a2 * y2
                y2, y1 = y1, y
                mix[start + j] += amp * (y * 3 + 0.15 * x)
            t += period * rng.uniform(0.85, 1.15)
    for i in range(n):
        t = i / RATE
        rise = min(1.0, t / 0.2)
        tail = 1.0 if t < 2.1 else math.cos((t - 2.1) / 0.7 * math.pi / 2)
        mix[i] *= rise * tail
    # Claps are all peaks; a soft limiter lifts the crowd without clipping.
    peak = max(abs(v) for v in mix)
    drive = 3.0
    return fade([0.92 * math.tanh(drive * v / peak) / math.tanh(drive) for v in mix],
                0.002, 0.05)


# ---------------------------------------------------------------- pictures

def png_bytes(width, height, rgba):
    """RGBA, 8 bits per channel, no interlace; rgba is a flat list of 0..255 ints."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)  # filter: none
        raw.extend(rgba[y * stride:(y + 1) * stride])
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def over(dst, src):
    """Straight-alpha source over premultiplied destination, both (r, g, b, a) 0..1."""
    sr, sg, sb, sa = src
    dr, dg, db, da = dst
    k = 1 - sa
    return (sr * sa + dr * k, sg * sa + dg * k, sb * sa + db * k, sa + da * k)


def render(size, layers, ss):
    """Supersampled rendering of layers (functions of a point in 0..1 units that
    return an (r, g, b, a) colour or None, with a bounding box), painted in order."""
    rgba = []
    step = 1.0 / (size * ss)
    for py in range(size):
        y0, y1 = py / size, (py + 1) / size
        row = [l for l in layers if l.bbox[1] <= y1 and l.bbox[3] >= y0]
        for px in range(size):
            x0, x1 = px / size, (px + 1) / size
            here = [l for l in row if l.bbox[0] <= x1 and l.bbox[2] >= x0]
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                y = (py * ss + sy + 0.5) * step
                for sx in range(ss):
                    x = (px * ss + sx + 0.5) * step
                    c = (0.0, 0.0, 0.0, 0.0)
                    for layer in here:
                        s = layer(x, y)
                        if s is not None:
                            c = over(c, s)
                    for i in range(4):
                        acc[i] += c[i]
            a = acc[3] / (ss * ss)
            if a <= 0:
                rgba.extend((0, 0, 0, 0))
                continue
            rgba.extend(int(round(min(1.0, acc[i] / acc[3]) * 255)) for i in range(3))
            rgba.append(int(round(a * 255)))
    return rgba


MAGENTA = (0.93, 0.07, 0.84)
LIGHT = (-0.45, -0.55, 0.70)


def ball(cx, cy, radius):
    """A shaded magenta sphere lit from the upper left."""
    ln = math.sqrt(sum(c * c for c in LIGHT))
    lx, ly, lz = (c / ln for c in LIGHT)
    hx, hy, hz = lx, ly, lz + 1
    hn = math.sqrt(hx * hx + hy * hy + hz * hz)
    hx, hy, hz = hx / hn, hy / hn, hz / hn

    def layer(x, y):
        nx, ny = (x - cx) / radius, (y - cy) / radius
        d = nx * nx + ny * ny
        if d > 1:
            return None
        nz = math.sqrt(1 - d)
        diffuse = max(0.0, nx * lx + ny * ly + nz * lz)
        shine = max(0.0, nx * hx + ny * hy + nz * hz) ** 40
        k = 0.32 + 0.68 * diffuse
        return tuple(min(1.0, c * k + 0.9 * shine) for c in MAGENTA) + (1.0,)
    layer.bbox = (cx - radius, cy - radius, cx + radius, cy + radius)
    return layer


def streak(x_ball, x_tail, y, half_width):
    """A motion streak from x_ball (where it leaves the ball, strongest) fading out at
    x_tail; never fully opaque, so it stays apart from the ball itself."""
    lo, hi = min(x_ball, x_tail), max(x_ball, x_tail)

    def layer(x, yy):
        if x < lo or x > hi or abs(yy - y) > half_width:
            return None
        f = abs(x - x_tail) / (hi - lo)  # 1 at the ball, 0 at the tail
        w = half_width * (0.45 + 0.55 * f)  # tapers towards the tail
        if abs(yy - y) > w:
            return None
        edge = 1 - (abs(yy - y) / w) ** 4
        return (1.0, 0.86, 1.0, 0.85 * f ** 0.6 * edge)
    layer.bbox = (lo, y - half_width, hi, y + half_width)
    return layer


def flying_ball(direction):
    """The ball flying out: direction -1 to the left, +1 to the right. The ball sits on
    the leading side and the streaks trail on the other."""
    radius = 10.0 / 32
    cx = 0.5 + direction * (5.0 / 32)
    layers = []
    for dy, length, hw in ((-6.0, 12.5, 1.3), (0.0, 15.5, 1.5), (6.0, 11.0, 1.3)):
        start = cx - direction * (radius * 0.3)
        tail = cx - direction * (radius + length / 32)
        layers.append(streak(start, tail, 0.5 + dy / 32, hw / 32))
    layers.append(ball(cx, 0.5, radius))
    return layers


# ---------------------------------------------------------------- icon

def rounded_rect(x0, y0, x1, y1, r, colour):
    def layer(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return None
        qx = max(x0 + r - x, 0, x - (x1 - r))
        qy = max(y0 + r - y, 0, y - (y1 - r))
        if qx * qx + qy * qy > r * r:
            return None
        return colour(x, y) if callable(colour) else colour
    layer.bbox = (x0, y0, x1, y1)
    return layer


def icon_layers(size):
    px = 1.0 / size
    ink = (0.20, 0.20, 0.28, 1.0)
    edge = max(px, 0.04)
    layers = [
        rounded_rect(0.0, 0.0, 1.0, 1.0, 0.18, (0.06, 0.36, 0.13, 1.0)),
        rounded_rect(edge, edge, 1 - edge, 1 - edge, 0.18 - edge,
                     lambda x, y: (0.18, 0.62 - 0.16 * y, 0.24, 1.0)),
    ]
    # Two columns of tiles flank the field; small icons get fewer, bigger tiles, and
    # at 16 pixels an outline would only smudge them.
    rows = 3 if size <= 32 else 4 if size < 64 else 5
    if size > 16:
        top, gap = 0.13, max(px, 0.04)
        h = (0.87 - top - gap * (rows - 1)) / rows
    else:
        top, gap, h = px, px, 4 * px  # whole pixels, or the gaps blur away
    w = 0.19 if size > 16 else 3 * px
    for x0 in (0.10, 0.90 - w) if size > 16 else (2 * px, 1 - 5 * px):
        for i in range(rows):
            y0 = top + i * (h + gap)
            if size > 16:
                layers.append(rounded_rect(x0, y0, x0 + w, y0 + h, 0.03, ink))
                inset = max(0.02, px)
            else:
                inset = 0.0
            layers.append(rounded_rect(x0 + inset, y0 + inset, x0 + w - inset,
                                       y0 + h - inset, 0.02, (1.0, 0.95, 0.76, 1.0)))
            if size >= 64:
                cx, cy, arm, t = x0 + w / 2, y0 + h / 2, 0.28 * h, 0.012
                layers.append(rounded_rect(cx - arm, cy - t, cx + arm, cy + t, 0.0, ink))
                layers.append(rounded_rect(cx - t, cy - arm, cx + t, cy + arm, 0.0, ink))
    bx = 0.56
    radius = 0.16 if size > 16 else 0.19
    if size >= 48:
        for dy, length in ((-0.07, 0.13), (0.0, 0.18), (0.07, 0.11)):
            start = bx - radius * 0.3
            layers.append(streak(start, bx - radius - length, 0.5 + dy, 0.03))
    layers.append(ball(bx if size > 16 else 0.5, 0.5, radius))
    return layers


# ---------------------------------------------------------------- driver

def build(out):
    """Writes every generated file under out; returns their paths relative to it."""
    rng = random.Random(SEED)
    written = []

    def path(rel):
        full = os.path.join(out, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        written.append(rel)
        return full

    write_wav(path("sounds/right_answer_sound.wav"), right_answer_sound())
    write_wav(path("sounds/wrong_answer_sound.wav"), wrong_answer_sound())
    write_wav(path("sounds/clapping_sound.wav"), clapping_sound(rng))

    pictures = {
        "ball.png": [ball(0.5, 0.5, 13.6 / 32)],
        "ball_out_left.png": flying_ball(-1),
        "ball_out_right.png": flying_ball(+1),
    }
    for name, layers in pictures.items():
        with open(path("pictures/" + name), "wb") as f:
            f.write(png_bytes(32, 32, render(32, layers, 6)))

    for size in (16, 32, 48, 64, 128, 256):
        ss = 8 if size <= 32 else 5 if size <= 64 else 3
        with open(path("icons/tallyhop-%d.png" % size), "wb") as f:
            f.write(png_bytes(size, size, render(size, icon_layers(size), ss)))
    return written


def png_content(data):
    """Header and decompressed pixels: what a PNG shows, whatever zlib build packed it."""
    pos, parts = 8, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        parts.append((kind, zlib.decompress(body) if kind == b"IDAT" else body))
        pos += 12 + length
    return parts


def check(written, fresh, committed):
    stale = []
    for rel in written:
        a_path, b_path = os.path.join(fresh, rel), os.path.join(committed, rel)
        if not os.path.exists(b_path):
            stale.append(rel + " (missing)")
            continue
        with open(a_path, "rb") as fa, open(b_path, "rb") as fb:
            a, b = fa.read(), fb.read()
        if rel.endswith(".png"):
            a, b = png_content(a), png_content(b)
        if a != b:
            stale.append(rel)
    return stale


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=HERE, help="folder to write into (default: beside this script)")
    ap.add_argument("--check", action="store_true",
                    help="do not write; fail when the files under --out differ from fresh output")
    args = ap.parse_args()
    if not args.check:
        for rel in build(args.out):
            print(rel)
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        stale = check(build(tmp), tmp, args.out)
    for rel in stale:
        print("out of date: " + rel, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
