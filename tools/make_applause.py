#!/usr/bin/env python3
"""Synthesises a short applause: many hand claps from a small crowd, as 16-bit mono PCM WAV.

Each clap is a burst of noise through a resonant band-pass filter with a fast decay; twenty
clappers clap at their own slightly uneven pace, and the whole swells in and dies away.
usage: make_applause.py OUTPUT.wav
"""
import math
import random
import struct
import sys
import wave

RATE = 22050
LENGTH = 1.5  # seconds


def clap(rng):
    """One clap: filtered noise, about 40 ms long."""
    centre = rng.uniform(900, 2200)
    r = 0.93
    a1 = -2 * r * math.cos(2 * math.pi * centre / RATE)
    a2 = r * r
    decay = rng.uniform(0.008, 0.016)
    y1 = y2 = 0.0
    out = []
    for n in range(int(0.04 * RATE)):
        t = n / RATE
        envelope = min(1.0, t / 0.0015) * math.exp(-t / decay)
        x = rng.uniform(-1, 1) * envelope
        y = x - a1 * y1 - a2 * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def main():
    rng = random.Random(20261215)  # fixed, so the file is the same each time it is made
    total = int(LENGTH * RATE)
    mix = [0.0] * total
    for _ in range(20):
        t = rng.uniform(0.0, 0.25)
        interval = rng.uniform(0.16, 0.24)
        while t < LENGTH - 0.05:
            sound = clap(rng)
            start = int(t * RATE)
            loudness = rng.uniform(0.5, 1.0)
            for i, v in enumerate(sound):
                if start + i < total:
                    mix[start + i] += v * loudness
            t += interval * rng.uniform(0.85, 1.15)
    for i in range(total):
        t = i / RATE
        swell = min(1.0, t / 0.12) * min(1.0, (LENGTH - t) / 0.45)
        mix[i] *= swell
    peak = max(abs(v) for v in mix)
    scale = 0.7 * 32767 / peak  # about -3 dB at the loudest point: no clipping
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in mix)
    with wave.open(sys.argv[1], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
