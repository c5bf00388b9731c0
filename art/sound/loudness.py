"""Measuring clips: peak, loudness and loop seams, and levelling a clip to its group.

Loudness is a close cousin of LUFS: the signal is K-weighted (a high-pass at
60 Hz and a +4 dB shelf above 1.5 kHz, done in the frequency domain) and the
mean square is taken over 400 ms windows. One-shots are judged by their
loudest window, which is what the ear compares between two gunshots; loops
and music by the mean over all windows.
"""

import numpy as np

from dsp import RATE, band

PEAK_CEILING_DB = -1.5  # leaves room for the encoder's overshoot under -1 dBFS


def _k_weight(x):
    size = int(2 ** np.ceil(np.log2(len(x) + 1)))
    f = np.maximum(np.fft.rfftfreq(size, 1.0 / RATE), 1e-3)
    highpass = 1.0 / np.sqrt(1.0 + (60.0 / f) ** 4)
    shelf = 1.0 + (10 ** (4 / 20) - 1.0) / (1.0 + (1500.0 / f) ** 2)
    return np.fft.irfft(np.fft.rfft(x, size) * highpass * shelf, size)[: len(x)]


def _mono(x):
    return x.mean(axis=1) if x.ndim == 2 else x


def window_powers(x, window=0.4, hop=0.1):
    w = _k_weight(_mono(x))
    n, step = int(window * RATE), int(hop * RATE)
    if len(w) <= n:
        return np.array([np.mean(w ** 2)])
    csum = np.concatenate([[0.0], np.cumsum(w ** 2)])
    starts = np.arange(0, len(w) - n + 1, step)
    return (csum[starts + n] - csum[starts]) / n


def loudness(x, loop=False):
    """Loudness in dB (LUFS-like): loudest window, or the mean for loops."""
    p = window_powers(x)
    value = np.mean(p) if loop else np.max(p)
    return 10 * np.log10(value + 1e-12) - 0.691


def peak_db(x):
    return 20 * np.log10(np.max(np.abs(x)) + 1e-12)


def seam_ratio(x):
    """How far the loop's first sample is from where its last two point.

    The error of that straight-line guess is measured against the 99th
    percentile of the same error everywhere inside the clip: a seamless loop
    reads about 1 or less, a click across the loop point reads many times that.
    """
    m = _mono(x)
    curvature = np.abs(np.diff(m, 2))
    guess_error = abs(m[0] - (2 * m[-1] - m[-2]))
    return guess_error / (np.percentile(curvature, 99) + 1e-9)


def level(x, target_db, loop=False):
    """Scale x to the target loudness, then pull it under the peak ceiling.

    Returns the scaled clip and whether the ceiling cost loudness.
    """
    gain = 10 ** ((target_db - loudness(x, loop)) / 20)
    y = x * gain
    limit = 10 ** (PEAK_CEILING_DB / 20)
    peak = np.max(np.abs(y))
    if peak > limit:
        y *= limit / peak
        return y, True
    return y, False


def limit(x, ceiling_db=-6.0, window=0.003):
    """A look-ahead peak limiter: the clip, scaled to a peak of 1, is held
    under the ceiling by a gain that dips smoothly around each spike.

    The gain at each sample is the ceiling over the largest peak within
    window either side, averaged over half that span, so no sample can pass
    the ceiling and the dips are too short to hear as pumping.
    """
    from numpy.lib.stride_tricks import sliding_window_view

    c = 10 ** (ceiling_db / 20)
    y = x / (np.max(np.abs(x)) + 1e-12)
    half = int(window * RATE)
    padded = np.pad(np.abs(y), half, mode="edge")
    envelope = sliding_window_view(padded, 2 * half + 1).max(axis=1)
    gain = np.minimum(1.0, c / np.maximum(envelope, 1e-9))
    span = half | 1
    smooth = np.convolve(np.pad(gain, span // 2, mode="edge"), np.ones(span) / span, "valid")
    return y * smooth
