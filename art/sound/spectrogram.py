"""Spectrogram pictures of clips, for looking at what the ear hears.

Frequency runs up on a log scale from 30 Hz to 16 kHz, time to the right,
level from black through violet and orange to white over 80 dB.
"""

import struct
import zlib

import numpy as np

from dsp import RATE


def write_png(path, rgb):
    """A minimal PNG writer: 8-bit RGB, no filtering."""
    h, w, _ = rgb.shape
    raw = b"".join(b"\x00" + rgb[y].astype(np.uint8).tobytes() for y in range(h))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def _palette(v):
    """v in 0..1 to RGB."""
    stops = np.array([[0, 0, 0], [60, 20, 110], [200, 60, 90], [250, 160, 40], [255, 255, 230]],
                     dtype=float)
    x = np.clip(v, 0, 1) * (len(stops) - 1)
    i = np.minimum(x.astype(int), len(stops) - 2)
    t = (x - i)[..., None]
    return stops[i] * (1 - t) + stops[i + 1] * t


def spectrogram(x, width=600, height=240, size=2048):
    mono = x.mean(axis=1) if x.ndim == 2 else x
    mono = np.concatenate([mono, np.zeros(size)])
    hops = np.linspace(0, len(mono) - size, width).astype(int)
    window = np.hanning(size)
    frames = np.stack([mono[h: h + size] * window for h in hops])
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    freqs = np.fft.rfftfreq(size, 1.0 / RATE)
    rows = np.geomspace(30.0, 16000.0, height)
    bins = np.searchsorted(freqs, rows).clip(1, len(freqs) - 1)
    db = 10 * np.log10(power[:, bins] + 1e-12)
    level = (db - (db.max() - 80.0)) / 80.0
    return _palette(level.T[::-1])


def save_sheet(path, clips):
    """Stack several spectrograms with a thin gap between them."""
    images = [spectrogram(c) for c in clips]
    gap = np.full((4, images[0].shape[1], 3), 255.0)
    parts = []
    for img in images:
        parts += [img, gap]
    write_png(path, np.concatenate(parts[:-1]))
