"""Signal building blocks for the sound scripts: noise, envelopes, filters, tones.

Everything works on float64 numpy arrays at RATE samples a second, values
roughly in -1..1. Filters work in the frequency domain: a one-shot is padded
so that nothing wraps around, a loop is filtered circularly so that it stays
seamless.
"""

import numpy as np

RATE = 44100


def seconds(n):
    return np.arange(n) / RATE


def samples(duration):
    return int(round(duration * RATE))


def rng_for(name, variant=0):
    """A random source that depends only on the sound's name and variant."""
    seed = sum((i + 1) * ord(c) for i, c in enumerate(name)) * 7919 + variant * 104729
    return np.random.default_rng(seed)


def noise(n, rng):
    return rng.uniform(-1.0, 1.0, n)


# --- envelopes (all return arrays of length n) -----------------------------

def decay(n, tau, delay=0.0):
    """Exponential decay with time constant tau seconds, starting after delay."""
    t = seconds(n) - delay
    env = np.exp(-np.maximum(t, 0.0) / tau)
    env[t < 0] = 0.0
    return env


def attack_decay(n, attack, tau, delay=0.0):
    t = seconds(n) - delay
    rise = np.clip(t / max(attack, 1e-4), 0.0, 1.0)
    fall = np.exp(-np.maximum(t - attack, 0.0) / tau)
    env = rise * fall
    env[t < 0] = 0.0
    return env


def segment(n, points):
    """Piecewise-linear envelope through (time, level) points."""
    times, levels = zip(*points)
    return np.interp(seconds(n), times, levels)


# --- filters ----------------------------------------------------------------

def _response(freqs, low=None, high=None, order=2):
    """Magnitude of a Butterworth-like band: high-pass at low, low-pass at high."""
    gain = np.ones_like(freqs)
    f = np.maximum(freqs, 1e-3)
    if low:
        gain /= np.sqrt(1.0 + (low / f) ** (2 * order))
    if high:
        gain /= np.sqrt(1.0 + (f / high) ** (2 * order))
    return gain


def band(x, low=None, high=None, order=2, circular=False):
    """Band-limit x. One-shots are padded so that their tails do not wrap."""
    n = len(x)
    size = n if circular else int(2 ** np.ceil(np.log2(n + RATE // 4)))
    spectrum = np.fft.rfft(x, size)
    spectrum *= _response(np.fft.rfftfreq(size, 1.0 / RATE), low, high, order)
    return np.fft.irfft(spectrum, size)[:n]


def resonance(x, freq, q, circular=False):
    """A single peak at freq (bandwidth freq / q), for formants and body modes."""
    n = len(x)
    size = n if circular else int(2 ** np.ceil(np.log2(n + RATE // 4)))
    f = np.fft.rfftfreq(size, 1.0 / RATE)
    width = freq / q
    gain = 1.0 / (1.0 + ((f - freq) / (width / 2)) ** 2)
    return np.fft.irfft(np.fft.rfft(x, size) * gain, size)[:n]


def convolve(x, kernel):
    size = int(2 ** np.ceil(np.log2(len(x) + len(kernel))))
    out = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(kernel, size), size)
    return out[: len(x)]


def room(x, length, rng, brightness=3000.0, mix=0.3):
    """A tail of decaying filtered noise convolved in: distance and space."""
    n = samples(length)
    kernel = band(noise(n, rng), 80.0, brightness) * decay(n, length / 5.0)
    kernel /= np.sqrt(np.sum(kernel ** 2)) + 1e-9
    wet = convolve(np.concatenate([x, np.zeros(n)]), kernel)
    dry = np.concatenate([x, np.zeros(n)])
    return dry + mix * wet


# --- tones ------------------------------------------------------------------

def sweep(n, f0, f1, tau=None):
    """Sine whose frequency glides from f0 toward f1 (exponentially if tau)."""
    t = seconds(n)
    if tau is None:
        freq = np.linspace(f0, f1, n)
    else:
        freq = f1 + (f0 - f1) * np.exp(-t / tau)
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE)


def tone(n, freq, harmonics=(1.0,), phase=0.0):
    t = seconds(n)
    out = np.zeros(n)
    for k, amp in enumerate(harmonics, start=1):
        out += amp * np.sin(2 * np.pi * freq * k * t + phase * k)
    return out


def modes(n, freqs, taus, amps, rng=None):
    """A struck body: a sum of decaying sines (bells, metal, wood)."""
    t = seconds(n)
    out = np.zeros(n)
    for f, tau, a in zip(freqs, taus, amps):
        ph = rng.uniform(0, 2 * np.pi) if rng is not None else 0.0
        out += a * np.sin(2 * np.pi * f * t + ph) * np.exp(-t / tau)
    return out


def saturate(x, drive=1.0):
    return np.tanh(x * drive) / np.tanh(drive)


def place(out, clip, at):
    """Mix clip into out starting at time at (seconds); clips beyond the end."""
    start = samples(at)
    end = min(len(out), start + len(clip))
    if end > start:
        out[start:end] += clip[: end - start]
    return out


def overlay(base, clip, at):
    """base with clip mixed in at time at, lengthened when clip runs past its end."""
    start = samples(at)
    out = np.zeros(max(len(base), start + len(clip)))
    out[: len(base)] += base
    out[start: start + len(clip)] += clip
    return out


def place_wrapped(out, clip, at):
    """Mix clip into a loop buffer, wrapping whatever runs past the end."""
    start = samples(at) % len(out)
    idx = (start + np.arange(len(clip))) % len(out)
    np.add.at(out, idx, clip)
    return out


def fade_edges(x, fade_in=0.002, fade_out=0.01):
    """Short fades so that one-shots start and end at silence."""
    x = x.copy()
    a, b = samples(fade_in), samples(fade_out)
    if a:
        x[:a] *= np.linspace(0.0, 1.0, a)
    if b:
        x[-b:] *= np.linspace(1.0, 0.0, b)
    return x


def trim_tail(x, floor_db=-70.0):
    """Drop the silent end of a one-shot (below floor_db of its peak)."""
    peak = np.max(np.abs(x)) + 1e-12
    loud = np.nonzero(np.abs(x) > peak * 10 ** (floor_db / 20))[0]
    end = loud[-1] + 1 if len(loud) else len(x)
    return fade_edges(x[: end + samples(0.01)], 0.0, 0.01)


# --- loops --------------------------------------------------------------------

def loop_noise(n, rng, low=None, high=None, order=2):
    """Band-limited noise that repeats exactly every n samples."""
    return band(noise(n, rng), low, high, order, circular=True)


def snap(freq, n):
    """The nearest frequency that fits a whole number of cycles into n samples."""
    cycles = max(1, round(freq * n / RATE))
    return cycles * RATE / n


def loop_tone(n, freq, harmonics=(1.0,)):
    return tone(n, snap(freq, n), harmonics)


def loop_lfo(n, freq, depth, phase=0.0):
    """1 +- depth, with a rate fitted to the loop."""
    f = snap(freq, n)
    return 1.0 + depth * np.sin(2 * np.pi * f * seconds(n) + phase)


def mix(*parts):
    """Sum clips of different lengths, padding the shorter ones with silence."""
    out = np.zeros(max(len(p) for p in parts))
    for p in parts:
        out[: len(p)] += p
    return out
