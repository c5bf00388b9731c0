"""Voices and bodies: grunts, breathing, hits on soldiers and their falls.

Voices are a buzz at the pitch of the voice shaped by three formants, the
resonances that make a vowel; the pitch contour carries the feeling. Hits
stay cartoonish, a thud and a pop, never wet.
"""

import numpy as np

from dsp import (RATE, attack_decay, band, decay, loop_lfo, loop_noise, noise, place,
                 resonance, samples, saturate, seconds, snap, sweep, trim_tail)

VOWELS = {"uh": (640, 1190, 2390), "ah": (800, 1150, 2800), "oh": (450, 800, 2830),
          "eh": (550, 1770, 2490)}


def voice(rng, length, pitch, vowel, *, breath=0.2, attack=0.02, tau=0.12):
    n = samples(length)
    f = np.asarray(pitch(seconds(n)), dtype=float)
    phase = np.cumsum(f) / RATE
    buzz = 2.0 * (phase % 1.0) - 1.0  # sawtooth: all the harmonics of the voice
    source = buzz + noise(n, rng) * breath
    out = sum(resonance(source, fr, 8.0) * g for fr, g in zip(VOWELS[vowel], (1.0, 0.7, 0.35)))
    out = band(out, 90, 5000)
    return trim_tail(saturate(out * attack_decay(n, attack, tau), 1.5))


def player_grunt(rng, v):
    j = rng.uniform(0.95, 1.05)
    return voice(rng, 0.35, lambda t: 150 * j - 60 * t, "uh", tau=0.08)


def player_death(rng, v):
    return voice(rng, 1.1, lambda t: 170 - 70 * t, "ah", attack=0.03, tau=0.35, breath=0.35)


def enemy_death(rng, v):
    j = rng.uniform(0.9, 1.1)
    cry = voice(rng, 0.7, lambda t: (210 - 110 * t) * j, ("oh", "ah", "uh")[v % 3], tau=0.2)
    n = samples(0.9)
    fall = band(noise(n, rng), 100, 1500) * attack_decay(n, 0.003, 0.05, delay=0.45)
    fall += sweep(n, 110, 50, 0.03) * attack_decay(n, 0.003, 0.06, delay=0.45) * 0.8
    return trim_tail(place(fall * 0.7, cry, 0.0))


def enemy_attack(rng, v):
    # A shout as the soldier lunges, over the swish of the swing.
    n = samples(0.5)
    swish = band(noise(n, rng), 800, 5000) * np.exp(-((seconds(n) - 0.2) / 0.06) ** 2)
    shout = voice(rng, 0.45, lambda t: 190 + 40 * np.sin(t * 8), "eh", tau=0.15)
    return trim_tail(place(swish * 0.6, shout, 0.0))


def body_hit(rng, heavy, v):
    n = samples(0.35)
    j = (0.86 + 0.09 * v) * rng.uniform(0.97, 1.03)  # each variant its own pitch
    thud = sweep(n, (120 if heavy else 180) * j, 55, 0.02) * attack_decay(n, 0.001, 0.05)
    slap = band(noise(n, rng), 500, 4000) * decay(n, 0.01)
    pop = band(noise(n, rng), 2000, 8000) * decay(n, 0.003) * 0.6
    out = thud + slap * 0.6 + pop
    if heavy:  # armour answers with a dull clank
        t = seconds(n)
        out += sum(np.sin(2 * np.pi * f * j * t) * np.exp(-t / 0.06) / k
                   for k, f in enumerate((620, 1130, 1710), start=1)) * 0.4
    return trim_tail(saturate(out, 1.5))


def enemy_hit(rng, v):
    return body_hit(rng, False, v)


def enemy_hit_large(rng, v):
    return body_hit(rng, True, v)


def headshot(rng, v):
    """Unmistakable: a helmet's bright ping over a sharp crack."""
    n = samples(0.8)
    t = seconds(n)
    j = (1.0, 1.07, 0.94)[v % 3]
    ping = sum(np.sin(2 * np.pi * f * j * t) * np.exp(-t / tau) * a
               for f, tau, a in ((2350, 0.25, 1.0), (3720, 0.15, 0.5), (5210, 0.08, 0.3)))
    crack = band(noise(n, rng), 1500, 10000) * decay(n, 0.004)
    thud = sweep(n, 160, 60, 0.02) * attack_decay(n, 0.001, 0.05)
    return trim_tail(ping * 0.5 + crack + thud * 0.6)


def drone_hit(rng, v):
    n = samples(0.4)
    t = seconds(n)
    clank = sum(np.sin(2 * np.pi * f * t) * np.exp(-t / 0.05) / k
                for k, f in enumerate((1420, 2270, 3560), start=1))
    spark = band(noise(n, rng), 4000, 12000) * attack_decay(n, 0.001, 0.04)
    return trim_tail(clank * 0.5 + spark * 0.7 + band(noise(n, rng), 300, 3000) * decay(n, 0.01))


def breathing(rng, v):
    """Slow breaths behind the scope, looped: in, pause, out, pause."""
    n = samples(3.6)
    cycle = snap(1 / 3.6, n)
    phase = (seconds(n) * cycle) % 1.0
    inhale = np.sin(np.pi * np.clip(phase / 0.35, 0, 1)) ** 2
    exhale = np.sin(np.pi * np.clip((phase - 0.45) / 0.4, 0, 1)) ** 2
    air_in = resonance(loop_noise(n, rng, 400, 4000), 1400, 2.0, circular=True)
    air_out = resonance(loop_noise(n, rng, 200, 2500), 700, 2.0, circular=True)
    return air_in * inhale * 0.8 + air_out * exhale * loop_lfo(n, 1 / 3.6, 0.0)
