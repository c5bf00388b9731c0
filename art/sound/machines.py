"""Engines, rotors and the wind: the loops, and machines passing by.

A loop is built from parts that each repeat a whole number of times in the
loop's length (noise filtered circularly, tones and wobbles snapped to the
length), so its end runs into its start with no seam at all.
"""

import numpy as np

from dsp import (RATE, attack_decay, band, loop_lfo, loop_noise, loop_tone, noise, samples,
                 saturate, seconds, snap)


def pulses(n, rate, sharpness):
    """A train of soft bumps at rate a second, fitted to the loop."""
    f = snap(rate, n)
    return (0.5 + 0.5 * np.cos(2 * np.pi * f * seconds(n))) ** sharpness


def tank_engine(rng, v):
    n = samples(4.0)
    firing = loop_tone(n, 32.0, (1.0, 0.7, 0.5, 0.35, 0.25, 0.15)) * loop_lfo(n, 0.5, 0.1)
    grind = loop_noise(n, rng, 60, 500) * pulses(n, 8.0, 3) * 0.8
    treads = loop_noise(n, rng, 1200, 5000) * pulses(n, 6.0, 12) * 0.35
    return saturate(firing * 0.6 + grind + treads, 1.5)


def hummer_engine(rng, v):
    n = samples(3.0)
    firing = loop_tone(n, 48.0, (1.0, 0.6, 0.45, 0.3, 0.2)) * loop_lfo(n, 0.67, 0.08)
    rasp = loop_noise(n, rng, 150, 1500) * pulses(n, 24.0, 2) * 0.5
    road = loop_noise(n, rng, 40, 400) * 0.4
    return saturate(firing * 0.6 + rasp + road, 1.4)


def rotor(rng, n, blade_rate, whine_freq, thump_band):
    chop = loop_noise(n, rng, *thump_band) * pulses(n, blade_rate, 6) * 1.2
    body = loop_tone(n, blade_rate, (1.0, 0.5, 0.25)) * 0.3
    whine = loop_tone(n, whine_freq, (1.0, 0.3)) * loop_lfo(n, 0.25, 0.2) * 0.08
    wash = loop_noise(n, rng, 200, 3000) * 0.25
    return saturate(chop + body + whine + wash, 1.3)


def helicopter_engine(rng, v):
    return rotor(rng, samples(3.0), 17.0, 1400.0, (60, 900))


def player_helicopter_engine(rng, v):
    # Closer and faster: the player's own machine fills the cabin.
    return rotor(rng, samples(3.0), 21.0, 1900.0, (80, 1400))


def drone_engine(rng, v):
    n = samples(2.0)
    props = sum(loop_tone(n, f, (1.0, 0.5, 0.3, 0.2)) for f in (172.0, 178.0, 185.0, 190.0))
    buzz = loop_noise(n, rng, 1000, 6000) * loop_lfo(n, 6.0, 0.3) * 0.3
    return saturate(props * 0.25 * loop_lfo(n, 1.0, 0.1) + buzz, 1.5)


def plane_engine(rng, v):
    n = samples(4.0)
    roar = loop_noise(n, rng, 80, 2500) * loop_lfo(n, 0.5, 0.15)
    jet = loop_noise(n, rng, 2500, 9000) * 0.3
    whine = loop_tone(n, 2600.0, (1.0, 0.2)) * 0.06 * loop_lfo(n, 0.25, 0.3)
    return roar + jet + whine


def ambient(rng, v):
    """Wind over open ground with a far-off grumble of battle."""
    n = samples(12.0)
    gust = loop_lfo(n, 1 / 6.0, 0.45) * loop_lfo(n, 0.25, 0.2, 1.0)
    wind = loop_noise(n, rng, 150, 1200) * gust
    hiss = loop_noise(n, rng, 2000, 6000) * gust ** 2 * 0.15
    rumble = loop_noise(n, rng, 25, 120) * loop_lfo(n, 1 / 3.0, 0.5, 2.0) * 0.6
    return wind + hiss + rumble


def plane_flying(rng, v):
    """A jet passing overhead: rising roar, a doppler drop, fading away."""
    n = samples(4.0)
    t = seconds(n)
    closeness = 1.0 / (1.0 + ((t - 1.6) / 0.6) ** 2)
    roar = band(noise(n, rng), 80, 3000) * closeness
    # The whine drops in pitch as the plane goes by.
    freq = 2200 + 500 * np.tanh((1.6 - t) / 0.3)
    whine = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * closeness * 0.15
    jet = band(noise(n, rng), 3000, 10000) * closeness ** 2 * 0.5
    env = attack_decay(n, 0.05, 10.0) * np.clip((4.0 - t) / 0.5, 0, 1)
    return (roar + whine + jet) * env
