#!/usr/bin/env python3
"""Synthesises the game's sounds as 16-bit mono WAV files at 22050 Hz.

    python3 tools/make_sounds.py              # writes assets/sounds/*.wav
    python3 tools/make_sounds.py --out DIR    # writes into DIR instead
    python3 tools/make_sounds.py --only win   # one sound (file name without .wav)

Standard library only; the same command writes the same files. Every note has
an attack and a release, so nothing clicks. Effects peak at about -6 dBFS, the
music at about -10 dBFS. The music is mixed on a circle (a note that rings
past the end continues at the start), then turned to begin at a rising zero
crossing, so that it loops without a seam.

The names the game plays each sound by, and their files:
    "Button" button.wav   "Win" win.wav          "Wrong" wrong.wav
    "win" race_win.wav    "lose" race_lose.wav   "Stars" stars.wav
    "FinalScore" final_score.wav   "gotCoin" got_coin.wav
    "BackGroundMusic" music.wav (loop)
"""

import argparse
import math
import os
import struct
import sys
import wave

RATE = 22050
NYQUIST = RATE / 2
EFFECT_PEAK = 10 ** (-6 / 20)
MUSIC_PEAK = 10 ** (-10 / 20)


def midi(note):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2 ** ((note - 69) / 12)


NOTE = {name: i for i, name in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A",
                                          "A#", "B"])}


def nn(name):
    """'C5' -> 72, 'F#4' -> 66."""
    return NOTE[name[:-1]] + 12 * (int(name[-1]) + 1)


# Timbres: lists of (frequency ratio, relative level, relative decay).
BELL = [(1, 1.0, 1.0), (2, 0.35, 0.6), (3, 0.12, 0.4), (4.2, 0.05, 0.25)]
MARIMBA = [(1, 1.0, 1.0), (4, 0.18, 0.25), (10, 0.03, 0.1)]
PLUCK = [(1, 1.0, 1.0), (2, 0.25, 0.5), (3, 0.08, 0.3)]
SOFT = [(1, 1.0, 1.0), (2, 0.12, 0.7)]
BRASS = [(k, 1.0 / k, 1.0) for k in range(1, 7)]


class Track:
    """A mono buffer of floats; circular ones wrap notes around the end."""

    def __init__(self, seconds, circular=False):
        self.n = int(round(seconds * RATE))
        self.buf = [0.0] * self.n
        self.circular = circular

    def add(self, start, samples):
        i0 = int(round(start * RATE))
        buf, n = self.buf, self.n
        for k, v in enumerate(samples):
            i = i0 + k
            if self.circular:
                buf[i % n] += v
            elif 0 <= i < n:
                buf[i] += v

    def note(self, start, freq, length, level=1.0, timbre=BELL, attack=0.005, decay=0.4,
             release=0.03, bend=None, vibrato=0.0):
        """A note: per partial an attack, an exponential decay and a release at the end.

        bend: (target ratio, seconds) glides the pitch; vibrato: depth in semitones.
        """
        count = int(length * RATE)
        rel_n = max(1, int(release * RATE))
        out = [0.0] * count
        for ratio, lvl, dec in timbre:
            if freq * ratio * (bend[0] if bend and bend[0] > 1 else 1) >= NYQUIST * 0.9:
                continue
            phase = 0.0
            d = decay * dec
            for k in range(count):
                t = k / RATE
                f = freq * ratio
                if bend:
                    target, secs = bend
                    f *= target ** min(1.0, t / secs)
                if vibrato:
                    f *= 2 ** (vibrato * math.sin(2 * math.pi * 5.5 * t) * min(1.0, t / 0.15) / 12)
                phase += 2 * math.pi * f / RATE
                env = math.exp(-t / d) if d > 0 else 1.0
                if t < attack:
                    env *= math.sin(0.5 * math.pi * t / attack) ** 2
                left = count - k
                if left < rel_n:
                    env *= math.sin(0.5 * math.pi * left / rel_n) ** 2
                out[k] += lvl * env * math.sin(phase)
        for k in range(count):
            out[k] *= level
        self.add(start, out)

    def normalise(self, peak):
        top = max(abs(v) for v in self.buf) or 1.0
        g = peak / top
        self.buf = [v * g for v in self.buf]

    def fade_tail(self, seconds=0.01):
        m = min(self.n, int(seconds * RATE))
        for k in range(m):
            self.buf[self.n - 1 - k] *= math.sin(0.5 * math.pi * k / m) ** 2

    def trim(self, threshold=1e-4, keep=0.02):
        """Drops silence at the end, keeping a short fade."""
        last = self.n - 1
        while last > 0 and abs(self.buf[last]) < threshold:
            last -= 1
        self.n = min(self.n, last + 1 + int(keep * RATE))
        self.buf = self.buf[:self.n]

    def pcm(self):
        return b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                        for v in self.buf)


# ---------------------------------------------------------------- effects --


def button():
    t = Track(0.16)
    t.note(0, 880, 0.15, 1.0, SOFT, attack=0.003, decay=0.045, release=0.02, bend=(0.55, 0.05))
    t.note(0.004, 1760, 0.06, 0.25, SOFT, attack=0.002, decay=0.015, release=0.01)
    return t


def win():
    t = Track(0.7)
    t.note(0.0, midi(nn("C6")), 0.35, 0.8, BELL, decay=0.22)
    t.note(0.09, midi(nn("G6")), 0.6, 1.0, BELL, decay=0.3)
    return t


def wrong():
    t = Track(0.4)
    t.note(0.0, 200, 0.38, 1.0, MARIMBA, attack=0.008, decay=0.16, release=0.05, bend=(0.7, 0.18))
    t.note(0.0, 100, 0.3, 0.35, SOFT, attack=0.01, decay=0.12, release=0.05, bend=(0.8, 0.2))
    return t


def race_win():
    t = Track(1.6)
    seq = [("G4", 0.0), ("C5", 0.12), ("E5", 0.24), ("G5", 0.36)]
    for name, at in seq:
        t.note(at, midi(nn(name)), 0.16, 0.7, BRASS, attack=0.012, decay=0.5, release=0.04)
    for name, lvl in (("C6", 0.8), ("G5", 0.45), ("E5", 0.4)):
        t.note(0.5, midi(nn(name)), 1.05, lvl, BRASS, attack=0.02, decay=0.9, release=0.3,
               vibrato=0.15)
    for name, at in (("C7", 0.52), ("G6", 0.62), ("E7", 0.72)):
        t.note(at, midi(nn(name)), 0.5, 0.25, BELL, decay=0.2)
    return t


def race_lose():
    t = Track(1.3)
    seq = [("G5", 0.0, 0.22), ("E5", 0.24, 0.22), ("C5", 0.48, 0.8)]
    for name, at, length in seq:
        last = name == "C5"
        t.note(at, midi(nn(name)), length, 0.8, SOFT, attack=0.02, decay=0.5 if last else 0.3,
               release=0.2 if last else 0.05, bend=(0.94, 0.6) if last else None,
               vibrato=0.25 if last else 0.0)
        t.note(at, midi(nn(name) - 12), length, 0.3, MARIMBA, attack=0.01, decay=0.2, release=0.05)
    return t


def stars():
    t = Track(0.5)
    for i, (name, lvl) in enumerate((("E6", 0.7), ("B6", 0.6), ("E7", 0.5))):
        t.note(i * 0.035, midi(nn(name)), 0.45 - i * 0.035, lvl, BELL, attack=0.002, decay=0.14)
    return t


def final_score():
    t = Track(1.4)
    seq = ["C5", "E5", "G5", "C6", "E6"]
    for i, name in enumerate(seq):
        t.note(i * 0.08, midi(nn(name)), 0.4, 0.6, MARIMBA, decay=0.25)
    for name, lvl in (("C6", 0.7), ("E6", 0.5), ("G6", 0.5), ("C7", 0.35)):
        t.note(0.42, midi(nn(name)), 0.95, lvl, BELL, decay=0.45, release=0.2)
    return t


def got_coin():
    t = Track(0.45)
    t.note(0.0, midi(nn("B5")), 0.08, 0.7, PLUCK, attack=0.002, decay=0.2, release=0.01)
    t.note(0.075, midi(nn("E6")), 0.37, 1.0, PLUCK, attack=0.002, decay=0.14, release=0.04)
    return t


# ------------------------------------------------------------------ music --

BPM = 96
BEAT = 60.0 / BPM
BARS = 8
CHORDS = [  # root (bass), chord tones for the harp
    ("C3", ["C4", "E4", "G4", "C5"]),
    ("A2", ["A3", "C4", "E4", "A4"]),
    ("F2", ["F3", "A3", "C4", "F4"]),
    ("G2", ["G3", "B3", "D4", "G4"]),
    ("C3", ["C4", "E4", "G4", "C5"]),
    ("A2", ["A3", "C4", "E4", "A4"]),
    ("F2", ["F3", "A3", "C4", "F4"]),
    ("G2", ["G3", "B3", "D4", "F4"]),
]
MELODY = [  # (bar, beat, length in beats, note)
    (0, 0, 1, "E5"), (0, 1, 0.5, "D5"), (0, 1.5, 0.5, "C5"), (0, 2, 1, "E5"), (0, 3, 1, "G5"),
    (1, 0, 1.5, "A5"), (1, 1.5, 0.5, "G5"), (1, 2, 2, "E5"),
    (2, 0, 1, "F5"), (2, 1, 1, "A5"), (2, 2, 1, "G5"), (2, 3, 1, "F5"),
    (3, 0, 1, "E5"), (3, 1, 1, "D5"), (3, 2, 2, "D5"),
    (4, 0, 1, "E5"), (4, 1, 1, "G5"), (4, 2, 1.5, "C6"), (4, 3.5, 0.5, "B5"),
    (5, 0, 1, "A5"), (5, 1, 1, "G5"), (5, 2, 1, "E5"), (5, 3, 1, "C5"),
    (6, 0, 1, "D5"), (6, 1, 1, "F5"), (6, 2, 1, "A5"), (6, 3, 1, "G5"),
    (7, 0, 0.5, "F5"), (7, 0.5, 0.5, "E5"), (7, 1, 1, "D5"), (7, 2, 1, "G4"),
]
HARP_PATTERN = [0, 2, 1, 2, 3, 2, 1, 2]   # chord-tone index per eighth note


def music():
    length = BARS * 4 * BEAT
    t = Track(length, circular=True)
    for bar, (root, tones) in enumerate(CHORDS):
        t0 = bar * 4 * BEAT
        for beat in (0, 2):
            t.note(t0 + beat * BEAT, midi(nn(root)), 2 * BEAT, 0.55, SOFT, attack=0.02, decay=0.9,
                   release=0.25)
        for k, idx in enumerate(HARP_PATTERN):
            t.note(t0 + k * BEAT / 2, midi(nn(tones[idx])), 1.2, 0.16, PLUCK, attack=0.008,
                   decay=0.45, release=0.3)
    for bar, beat, beats, name in MELODY:
        t.note((bar * 4 + beat) * BEAT, midi(nn(name)), max(0.5, beats * BEAT + 0.35), 0.42,
               MARIMBA if beats < 1 else BELL, attack=0.01, decay=0.28 + 0.18 * beats,
               release=0.2)
    # Turn the circle so that it starts on a rising zero crossing.
    buf = t.buf
    start = 0
    for i in range(1, min(len(buf), RATE // 20)):
        if buf[i - 1] < 0.0 <= buf[i]:
            start = i
            break
    t.buf = buf[start:] + buf[:start]
    return t


SOUNDS = {
    "button": (button, EFFECT_PEAK),
    "win": (win, EFFECT_PEAK),
    "wrong": (wrong, EFFECT_PEAK),
    "race_win": (race_win, EFFECT_PEAK),
    "race_lose": (race_lose, EFFECT_PEAK),
    "stars": (stars, EFFECT_PEAK),
    "final_score": (final_score, EFFECT_PEAK),
    "got_coin": (got_coin, EFFECT_PEAK),
    "music": (music, MUSIC_PEAK),
}


def write_wav(path, track):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(track.pcm())


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(here, "..", "assets", "sounds"))
    ap.add_argument("--only", action="append", choices=sorted(SOUNDS))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name in args.only or sorted(SOUNDS):
        make, peak = SOUNDS[name]
        track = make()
        if name != "music":
            track.trim()
            track.fade_tail()
        track.normalise(peak)
        target = os.path.normpath(os.path.join(args.out, name + ".wav"))
        write_wav(target, track)
        print("make_sounds: %-12s %6.2f s  %s" % (name, track.n / RATE, target))
    return 0


if __name__ == "__main__":
    sys.exit(main())
