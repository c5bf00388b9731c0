"""The four pieces of music: drums, bass, a chord pad and a theme, looping on the bar.

A piece is written as a few bars of pattern and rendered into a stereo buffer
exactly as long as its bars; every note's tail that runs past the end is
folded back onto the start, so the loop point is musically and digitally
seamless.
"""

import numpy as np

from dsp import (RATE, attack_decay, band, decay, noise, place_wrapped, samples, saturate,
                 seconds, sweep)

A4 = 440.0
NOTE = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(name):
    """'D3', 'Bb2', 'F#4' to Hertz."""
    step = NOTE[name[0]] + {"b": -1, "#": 1}.get(name[1], 0)
    octave = int(name[-1])
    return A4 * 2 ** ((step + 12 * (octave - 4)) / 12)


def additive(n, freq, harmonics, vibrato=0.0):
    t = seconds(n)
    wobble = 1.0 + vibrato * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.3, 0, 1)
    phase = 2 * np.pi * np.cumsum(freq * wobble) / RATE
    return sum(a * np.sin(k * phase) for k, a in enumerate(harmonics, start=1)
               if freq * k < 12000)


def kick(rng):
    n = samples(0.4)
    return sweep(n, 130, 45, 0.025) * attack_decay(n, 0.001, 0.14) + band(
        noise(n, rng), 2000, 8000) * decay(n, 0.002) * 0.3


def snare(rng, level=1.0):
    n = samples(0.3)
    body = np.sin(2 * np.pi * 190 * seconds(n)) * decay(n, 0.04)
    rattle = band(noise(n, rng), 1200, 9000) * attack_decay(n, 0.001, 0.07)
    return (body * 0.5 + rattle) * level


def hat(rng, open_hat=False):
    n = samples(0.3 if open_hat else 0.08)
    return band(noise(n, rng), 6000, 14000) * decay(n, 0.09 if open_hat else 0.015) * 0.35


def bass_note(freq, length):
    n = samples(length + 0.05)
    tone = additive(n, freq, [1.0 / k for k in range(1, 9)])
    return band(saturate(tone * 0.7, 1.5), 30, 900) * attack_decay(n, 0.005, length * 0.8) * (
        seconds(n) < length + 0.04)


def lead_note(freq, length):
    n = samples(length + 0.25)
    tone = additive(n, freq, (1.0, 0.7, 0.5, 0.35, 0.22, 0.12, 0.08), vibrato=0.006)
    env = attack_decay(n, 0.025, 2.0) * np.clip((length + 0.2 - seconds(n)) / 0.2, 0, 1)
    return saturate(tone * env * 0.6, 1.3)


def pad_note(freq, length, detune):
    n = samples(length + 0.4)
    tone = additive(n, freq * detune, (1.0, 0.35, 0.15, 0.05))
    env = np.clip(seconds(n) / 0.25, 0, 1) * np.clip((length + 0.35 - seconds(n)) / 0.35, 0, 1)
    return tone * env


class Piece:
    """Accumulates parts into a looping stereo buffer; times are in beats."""

    def __init__(self, bpm, bars, rng):
        self.beat = 60.0 / bpm
        self.rng = rng
        self.n = samples(bars * 4 * self.beat)
        self.left, self.right = np.zeros(self.n), np.zeros(self.n)

    def add(self, clip, beat, level=1.0, pan=0.0):
        at = beat * self.beat
        place_wrapped(self.left, clip * level * (1.0 - max(pan, 0.0)), at)
        place_wrapped(self.right, clip * level * (1.0 + min(pan, 0.0)), at)

    def drums(self, bars, pattern, level=1.0):
        """pattern: lines of 16 steps for k(ick), s(nare), r (soft snare), h(at), o(pen hat)."""
        for bar in range(bars):
            for line in pattern:
                for step, ch in enumerate(line.replace(" ", "")):
                    beat = bar * 4 + step / 4
                    if ch == "k":
                        self.add(kick(self.rng), beat, 0.9 * level)
                    elif ch in "sr":
                        self.add(snare(self.rng, 1.0 if ch == "s" else 0.35), beat, 0.5 * level,
                                 0.05)
                    elif ch in "ho":
                        self.add(hat(self.rng, ch == "o"), beat, level, 0.25)

    def bass(self, notes, level=0.5):
        for beat, beats, name in notes:
            self.add(bass_note(pitch(name), beats * self.beat * 0.95), beat, level)

    def chords(self, chords, level=0.12):
        for bar, names in enumerate(chords):
            for name in names.split():
                f = pitch(name)
                self.add(pad_note(f, 4 * self.beat, 0.997), bar * 4, level, 0.5)
                self.add(pad_note(f, 4 * self.beat, 1.003), bar * 4, level, -0.5)

    def theme(self, notes, level=0.25):
        for beat, beats, name in notes:
            self.add(lead_note(pitch(name), beats * self.beat), beat, level, -0.15)

    def mix(self):
        return np.stack([self.left, self.right], axis=1)


def eighths(roots, per_bar=8, beats=0.5):
    """A driving bass: each bar's root in repeated eighths."""
    return [(bar * 4 + i * beats, beats, root) for bar, root in enumerate(roots)
            for i in range(per_bar)]


def phrase(text, start=0.0):
    """'D4:1 F4:0.5 ...' as (beat, beats, note); '-' rests."""
    out, beat = [], start
    for token in text.split():
        name, beats = token.split(":")
        if name != "-":
            out.append((beat, float(beats), name))
        beat += float(beats)
    return out


def map_theme(rng, v):
    """The map: a striding march in D minor."""
    p = Piece(104, 8, rng)
    p.drums(8, ["k--- ---- k-k- ----", "---- s--- ---- s--r", "h-h- h-h- h-h- h-ho"])
    p.bass(eighths(["D2", "Bb1", "F2", "C2", "D2", "Bb1", "C2", "A1"]))
    p.chords(["D3 F3 A3", "Bb2 D3 F3", "F3 A3 C4", "C3 E3 G3", "D3 F3 A3", "Bb2 D3 F3",
              "C3 E3 G3", "A2 C#3 E3"])
    p.theme(phrase("D4:1.5 A4:0.5 A4:1 G4:0.5 F4:0.5 F4:1.5 D5:0.5 D5:1 C5:1 "
                   "A4:1.5 F4:0.5 C5:1 A4:1 G4:3 -:1 "
                   "D4:1.5 A4:0.5 A4:1 Bb4:0.5 A4:0.5 F4:1.5 D5:0.5 D5:1 F5:1 "
                   "E5:1.5 D5:0.5 C5:1 E5:1 C#5:2 -:2"))
    return p.mix()


def results_complete(rng, v):
    """Victory: bright C major with a snare that struts."""
    p = Piece(122, 4, rng)
    p.drums(4, ["k--- --k- k--- ----", "---- s--- ---- s-ss", "h-hh h-hh h-hh h-ho"])
    p.bass(eighths(["C2", "F2", "G2", "C2"]))
    p.chords(["C3 E3 G3", "F3 A3 C4", "G3 B3 D4", "C3 E3 G3"])
    p.theme(phrase("G4:0.5 C5:0.5 E5:1 D5:0.5 C5:0.5 A4:1 C5:0.5 F5:1.5 "
                   "D5:0.5 B4:0.5 G4:1 D5:1 E5:0.5 D5:0.5 C5:3 -:1"))
    return p.mix()


def results_failed(rng, v):
    """Defeat: slow A minor, a lone theme over soft brushes, still with a pulse."""
    p = Piece(76, 4, rng)
    p.drums(4, ["k--- ---- ---- ----", "---- r--- ---- r---", "h--- h--- h--- h---"], 0.7)
    p.bass([(bar * 4 + b, 2, root) for bar, root in enumerate(["A1", "F1", "D2", "E2"])
            for b in (0, 2)], 0.45)
    p.chords(["A2 C3 E3", "F2 A2 C3", "D3 F3 A3", "E3 G#3 B3"], 0.14)
    p.theme(phrase("E4:1.5 C4:0.5 A3:2 F4:1.5 E4:0.5 C4:2 D4:1 F4:1 A4:1.5 G4:0.5 "
                   "G#4:2 B3:2"), 0.22)
    return p.mix()


def lootbox_opening(rng, v):
    """The crate: a tense drum roll over a pulsing E minor, climbing each bar."""
    p = Piece(132, 4, rng)
    p.drums(4, ["k--- k--- k--- k---", "rrrr srrr rrrr srrs", "h-h- h-h- h-h- h-h-"])
    p.bass(eighths(["E2", "E2", "C2", "D2"], 16, 0.25), 0.45)
    p.chords(["E3 G3 B3", "E3 G3 C4", "C3 E3 G3", "D3 F#3 A3"], 0.12)
    p.theme(phrase("B4:0.5 E5:0.5 B4:0.5 E5:0.5 B4:0.5 E5:0.5 G5:1 "
                   "C5:0.5 E5:0.5 C5:0.5 E5:0.5 C5:0.5 E5:0.5 A5:1 "
                   "G5:0.5 E5:0.5 C5:0.5 G4:0.5 E5:2 F#5:0.5 D5:0.5 A4:0.5 F#4:0.5 D5:2"), 0.2)
    return p.mix()
