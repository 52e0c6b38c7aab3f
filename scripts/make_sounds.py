#!/usr/bin/env python3
"""Writes the game's sound clips (mono 16-bit WAV) into assets/sounds/.

Every clip is synthesised here from sine tones, noise and envelopes, so the output is
the same on every run (the noise uses a fixed seed). Clip names follow the game's rule:
"S_" + sound id, optionally "_" + variant; the music is named "Music_" + scene.

    python3 scripts/make_sounds.py [output folder]
"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, volume=1.0, attack=0.005, decay=None, shape="sine", bend=0.0):
    """A tone with a short attack and an exponential decay (decay = seconds to fall to 1/e)."""
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq * (1.0 + bend * t / max(seconds, 1e-6))
        phase += 2.0 * math.pi * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "square":
            v = 1.0 if math.sin(phase) >= 0.0 else -1.0
        elif shape == "triangle":
            v = 2.0 / math.pi * math.asin(math.sin(phase))
        else:
            raise ValueError(shape)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        # A short fade at the very end keeps clips from clicking.
        tail = min(1.0, (count - i) / (0.004 * RATE))
        out.append(v * env * tail * volume)
    return out


def noise(seconds, volume=1.0, decay=0.05, seed=1, smooth=0.0):
    rng = random.Random(seed)
    out = []
    last = 0.0
    count = int(seconds * RATE)
    for i in range(count):
        t = i / RATE
        v = rng.uniform(-1.0, 1.0)
        last = last * smooth + v * (1.0 - smooth)
        tail = min(1.0, (count - i) / (0.004 * RATE))
        out.append(last * math.exp(-t / decay) * volume * tail)
    return out


def mix(*parts, offsets=None):
    offsets = offsets or [0.0] * len(parts)
    length = max(int(o * RATE) + len(p) for p, o in zip(parts, offsets))
    out = [0.0] * length
    for part, offset in zip(parts, offsets):
        start = int(offset * RATE)
        for i, v in enumerate(part):
            out[start + i] += v
    return out


def normalise(samples, peak=0.8):
    top = max((abs(v) for v in samples), default=0.0)
    if top <= 0.0:
        return samples
    return [v * peak / top for v in samples]


def write(folder, name, samples):
    path = folder / (name + ".wav")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples)
        out.writeframes(frames)
    return path


def merge(root):
    return normalise(mix(tone(root, 0.22, decay=0.12), tone(root * 1.5, 0.3, decay=0.15), tone(root * 2, 0.35, 0.5, decay=0.2),
                         offsets=[0.0, 0.06, 0.12]))


def currency_add():
    return normalise(mix(tone(1760, 0.12, decay=0.05), tone(2637, 0.2, 0.7, decay=0.07), tone(5274, 0.1, 0.2, decay=0.03),
                         offsets=[0.0, 0.05, 0.05]))


def click():
    return normalise(mix(tone(1200, 0.04, decay=0.01, shape="triangle"), noise(0.03, 0.4, decay=0.006, seed=2)), 0.6)


def upgrade():
    notes = [523.25, 659.25, 783.99, 1046.5]
    return normalise(mix(*[tone(f, 0.25, decay=0.12, shape="triangle") for f in notes], offsets=[0.0, 0.07, 0.14, 0.21]))


def step():
    return normalise(mix(tone(90, 0.12, decay=0.04, bend=-0.4), noise(0.08, 0.3, decay=0.02, seed=3, smooth=0.85)), 0.6)


def forge_hit():
    # A hammer on an anvil: a bright noise crack over inharmonic ringing partials.
    partials = [tone(f, 0.45, v, attack=0.001, decay=d) for f, v, d in [(523, 1.0, 0.18), (1397, 0.6, 0.12), (2289, 0.4, 0.08), (3517, 0.25, 0.05)]]
    return normalise(mix(noise(0.05, 1.2, decay=0.01, seed=4), *partials))


def shot(pitch, seed):
    return normalise(mix(noise(0.18, 1.0, decay=0.035, seed=seed, smooth=0.3), tone(pitch, 0.12, 0.8, attack=0.001, decay=0.03, bend=-0.6)))


def music_main():
    # Eight bars of a calm loop at 100 beats a minute: bass, chords and a small melody.
    beat = 60.0 / 100.0
    bars = [(110.0, [220.0, 261.63, 329.63]), (87.31, [174.61, 220.0, 261.63]),
            (130.81, [261.63, 329.63, 392.0]), (98.0, [196.0, 246.94, 293.66])] * 2
    melody = [659.25, 587.33, 523.25, 587.33, 659.25, 783.99, 659.25, 587.33,
              523.25, 440.0, 523.25, 587.33, 659.25, 587.33, 523.25, 493.88]
    parts, offsets = [], []
    for bar, (bass, chord) in enumerate(bars):
        start = bar * 4 * beat
        for b in range(4):
            parts.append(tone(bass, beat * 0.9, 0.5, decay=0.4, shape="triangle"))
            offsets.append(start + b * beat)
        for f in chord:
            parts.append(tone(f, 4 * beat, 0.12, attack=0.05, decay=1.5))
            offsets.append(start)
    for i, f in enumerate(melody * 2):
        parts.append(tone(f, beat * 0.9, 0.25, attack=0.01, decay=0.3, shape="square" if i % 4 == 0 else "triangle"))
        offsets.append(i * beat)
    samples = mix(*parts, offsets=offsets)
    loop = int(len(bars) * 4 * beat * RATE)
    # Fold the tail that rings past the loop point back onto its start, so the loop is seamless.
    for i in range(loop, len(samples)):
        samples[i - loop] += samples[i]
    return normalise(samples[:loop], 0.6)


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    clips = {
        "S_Merge": merge(523.25),
        "S_Merge_2": merge(587.33),
        "S_CurrencyAdd": currency_add(),
        "S_Click": click(),
        "S_Upgrade": upgrade(),
        "S_Step": step(),
        "S_ForgeHit": forge_hit(),
        "S_Shot": shot(220, 10),
        "S_Shot_2": shot(180, 11),
        "S_Shot_3": shot(260, 12),
        "Music_Main": music_main(),
    }
    for name, samples in clips.items():
        path = write(folder, name, samples)
        print(f"{path} {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
