#!/usr/bin/python3
"""Makes every sound and piece of music of the game into content/sounds/.

Each clip is synthesised, levelled to its group's loudness, written as WAV and
encoded to Ogg Vorbis; index.json lists every id with its clips, loop flag,
group and measured figures. A clip is remade only when the scripts it depends
on change (a hash of their text is kept in .cache.json).

    make.py                       make what changed
    make.py --check               also fail on a clip that clips, is silent, has a
                                  seam, misses its group's loudness, or has
                                  variants too alike
    make.py --force               remake every clip
    make.py --spectrograms DIR    draw spectrograms of guns, explosions, music
"""

import argparse
import hashlib
import inspect
import json
import os
import subprocess
import sys
import tempfile
import time
import wave
from multiprocessing import Pool

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import catalogue  # noqa: E402
import loudness  # noqa: E402
from dsp import RATE, rng_for  # noqa: E402

SHARED = ("dsp.py", "loudness.py", "make.py")
QUALITY = "4"  # oggenc quality: transparent enough for effects, small files
DECODED_CEILING_DB = -1.2


def entry_hash(entry):
    digest = hashlib.sha256()
    for name in SHARED:
        with open(os.path.join(HERE, name), "rb") as f:
            digest.update(f.read())
    digest.update(inspect.getsource(sys.modules[entry.recipe.__module__]).encode())
    digest.update(repr((entry.id, entry.variants, entry.group, entry.loop,
                        catalogue.GROUPS[entry.group])).encode())
    return digest.hexdigest()[:16]


def clip_names(entry):
    stem = entry.id.lower()
    return [f"{stem}.ogg"] if entry.variants == 1 else [
        f"{stem}_{i + 1}.ogg" for i in range(entry.variants)]


def quietest_start(x, window=0.005):
    """Turn a loop so that it starts in its quietest few milliseconds.

    The encoder blurs a clip's first and last samples a little; where the
    signal is quiet, that blur cannot be heard as a tick at the loop point.
    """
    n = int(window * RATE)
    power = np.convolve(np.concatenate([x, x[:n]]) ** 2, np.ones(n), "valid")[: len(x)]
    return np.roll(x, -int(np.argmin(power)))


def render(entry, variant):
    x = entry.recipe(rng_for(entry.id, variant), variant)
    if not entry.loop:
        x = loudness.limit(x)
    elif entry.group != "music":  # music must keep starting on its first beat
        x = quietest_start(x)
    x, limited = loudness.level(x, catalogue.GROUPS[entry.group], entry.loop)
    return x, limited


def write_wav(path, x):
    pcm = (np.clip(x, -1, 1) * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1 if x.ndim == 1 else x.shape[1])
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def read_audio(path):
    """Decodes an Ogg (or reads a WAV) into float samples."""
    if path.endswith(".ogg"):
        data = subprocess.run(["oggdec", "-Q", "-o", "-", path], check=True,
                              capture_output=True).stdout
        with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
            tmp.write(data)
            tmp.flush()
            return read_audio(tmp.name)
    with wave.open(path, "rb") as w:
        channels, frames = w.getnchannels(), w.readframes(w.getnframes())
    x = np.frombuffer(frames, dtype="<i2").astype(float) / 32768.0
    return x.reshape(-1, channels) if channels > 1 else x


def encode(x, path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
        write_wav(tmp.name, x)
        subprocess.run(["oggenc", "-Q", "-q", QUALITY, "-o", path, tmp.name], check=True)


def make_entry(args):
    entry, out_dir = args
    started = time.perf_counter()
    notes = []
    for variant, name in enumerate(clip_names(entry)):
        x, limited = render(entry, variant)
        if limited:
            notes.append(f"{name}: peak ceiling reached below the group's loudness")
        path = os.path.join(out_dir, name)
        encode(x, path)
        # The encoder can overshoot a sharp click by a dB or two: measure the
        # decoded clip and, when it went over, encode it again a little lower.
        for _ in range(3):
            overshoot = loudness.peak_db(read_audio(path)) - DECODED_CEILING_DB
            if overshoot <= 0:
                break
            x = x * 10 ** (-(overshoot + 0.3) / 20)
            encode(x, path)
    return entry.id, time.perf_counter() - started, notes


def measure(entry, out_dir):
    figures = []
    for name in clip_names(entry):
        x = read_audio(os.path.join(out_dir, name))
        f = {"file": name, "seconds": round(len(x) / RATE, 3),
             "peak_db": round(loudness.peak_db(x), 2),
             "loudness_db": round(loudness.loudness(x, entry.loop), 2)}
        if entry.loop:
            f["seam"] = round(loudness.seam_ratio(x), 2)
        figures.append(f)
    return figures


def problems(entry, figures):
    found = []
    for f in figures:
        if f["peak_db"] > -1.0:
            found.append(f"{f['file']}: peak {f['peak_db']} dBFS")
        if f["loudness_db"] < -50:
            found.append(f"{f['file']}: nearly silent ({f['loudness_db']} dB)")
        if f.get("seam", 0) > 2.0:
            found.append(f"{f['file']}: seam {f['seam']} x the largest steps inside the loop")
        target = catalogue.GROUPS[entry.group]
        if abs(f["loudness_db"] - target) > 2.0:
            found.append(f"{f['file']}: {f['loudness_db']} dB, group {entry.group} is {target}")
    return found


def variant_likeness(entry, out_dir):
    """The highest correlation between two variants of an id (0 when it has one)."""
    clips = [read_audio(os.path.join(out_dir, n)) for n in clip_names(entry)]
    n = min(len(c) for c in clips)
    return max((abs(np.corrcoef(a[:n], b[:n])[0, 1]) for i, a in enumerate(clips)
                for b in clips[i + 1:]), default=0.0)


def write_index(out_dir, figures):
    index = {"sounds": {}, "music": {}}
    for kind, entries in (("sounds", catalogue.SOUNDS), ("music", catalogue.MUSIC)):
        for entry in entries:
            index[kind][entry.id] = {
                "clips": [f"sounds/{n[:-4]}" for n in clip_names(entry)], "loop": entry.loop,
                "group": entry.group, "figures": figures.get(entry.id, [])}
    with open(os.path.join(out_dir, "index.json"), "w") as f:
        json.dump(index, f, indent=1)


def draw_spectrograms(out_dir, folder):
    import spectrogram
    os.makedirs(folder, exist_ok=True)
    sheets = {
        "guns": ["MACHINE_GUN", "GUN_SNIPER", "SHOTGUN", "BURST_GUN", "TANK_FIRE", "PLANE_FIRE"],
        "explosions": ["EXPLOSION_ROCKET", "EXPLOSION_TANK", "EXPLOSION_DRONE",
                       "EXPLOSION_BOMBER", "TOWER_FALL"],
        "music": ["MAP", "RESULTS_COMPLETE", "RESULTS_FAILED", "LOOTBOX_OPENING"],
        "loops": ["TANK_ENGINE_LOOP", "HELICOPTER_ENGINE_LOOP", "DRONE_ENGINE_LOOP",
                  "AMBIENT_DEFAULT"],
        "voices_and_hits": ["ENEMY_DEATH", "PLAYER_GRUNT", "ENEMY_HIT", "HEADSHOT",
                            "IMPACT_METAL_FX", "BULLET_FLY_BY"],
        "interface": ["BUTTON_PRESS", "BUTTON_UPGRADE", "CRATE_OPEN", "EXP_PROMOTION",
                      "RELOAD_LONG", "TITLE_GAME_START"],
    }
    by_id = {e.id: e for e in catalogue.SOUNDS + catalogue.MUSIC}
    for sheet, ids in sheets.items():
        clips = [read_audio(os.path.join(out_dir, clip_names(by_id[i])[0])) for i in ids]
        spectrogram.save_sheet(os.path.join(folder, f"{sheet}.png"), clips)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "content", "sounds"))
    parser.add_argument("--jobs", type=int, default=min(3, os.cpu_count() or 1))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--force", action="store_true", help="remake every clip")
    parser.add_argument("--spectrograms", metavar="DIR")
    args = parser.parse_args()

    out_dir = os.path.abspath(args.out)
    os.makedirs(out_dir, exist_ok=True)
    cache_path = os.path.join(out_dir, ".cache.json")
    cache = json.load(open(cache_path)) if os.path.exists(cache_path) else {}
    entries = catalogue.SOUNDS + catalogue.MUSIC
    hashes = {e.id: entry_hash(e) for e in entries}
    stale = [e for e in entries if args.force or cache.get(e.id, {}).get("hash") != hashes[e.id]
             or not all(os.path.exists(os.path.join(out_dir, n)) for n in clip_names(e))]

    started = time.perf_counter()
    notes = []
    with Pool(max(1, args.jobs)) as pool:
        for sound_id, _, entry_notes in pool.imap_unordered(
                make_entry, [(e, out_dir) for e in stale]):
            notes += [f"{sound_id}: {n}" for n in entry_notes]
    if args.check:
        for note in notes:
            print(f"sound: {note}")
    by_id = {e.id: e for e in entries}
    for e in stale:
        cache[e.id] = {"hash": hashes[e.id], "figures": measure(e, out_dir)}
    with open(cache_path, "w") as f:
        json.dump(cache, f, indent=1)
    figures = {i: c["figures"] for i, c in cache.items() if i in by_id}
    write_index(out_dir, figures)
    print(f"sound: made {len(stale)} of {len(entries)} ids in "
          f"{time.perf_counter() - started:.1f} s")

    if args.spectrograms:
        draw_spectrograms(out_dir, args.spectrograms)
    if args.check:
        found = [p for e in entries for p in problems(e, figures.get(e.id, []))]
        found += [f"{e.id}: variants too alike ({likeness:.2f})" for e in entries
                  if (likeness := variant_likeness(e, out_dir)) > 0.9]
        for p in found:
            print(f"sound: {p}", file=sys.stderr)
        return 1 if found else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
