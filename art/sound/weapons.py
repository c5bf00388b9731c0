"""Guns, explosions, impacts and things that fly: the sounds of combat.

A shot is four layers: a click (the hammer and the first edge of the blast),
a noise body, a low thump and a room tail. Each gun sets the balance of the
layers; the variant number moves pitch and timing a little so that a burst
never repeats one sample.
"""

import numpy as np

from dsp import (RATE, attack_decay, band, decay, modes, noise, place, resonance,
                 room, samples, saturate, sweep, trim_tail)


def shot(rng, *, length=0.5, click=0.5, body=1.0, body_band=(400, 6000), body_tau=0.03,
         thump=0.8, thump_from=160.0, thump_to=50.0, thump_tau=0.06, tail=0.35,
         tail_len=0.6, brightness=3500.0, drive=2.0):
    n = samples(length)
    jitter = rng.uniform(0.92, 1.08)
    c = band(noise(n, rng), 2000, 12000) * decay(n, 0.0015) * click
    b = band(noise(n, rng), body_band[0] * jitter, body_band[1] * jitter) * attack_decay(
        n, 0.001, body_tau * jitter) * body
    t = sweep(n, thump_from * jitter, thump_to, 0.02) * attack_decay(n, 0.002, thump_tau) * thump
    dry = saturate(c + b + t, drive)
    wet = room(dry, tail_len, rng, brightness, tail)
    return trim_tail(wet)


def machine_gun(rng, v):
    return shot(rng, body_band=(300, 5000), body_tau=0.035, thump=1.0, tail=0.3)


def helper_gun(rng, v):
    return shot(rng, body_band=(500, 7000), body_tau=0.025, thump=0.5, thump_from=200, tail=0.25,
                click=0.7)


def infantry_rifle(rng, v):
    # Heard from the other end of the field: duller, more room.
    return shot(rng, body_band=(250, 3000), body_tau=0.03, thump=0.6, tail=0.55, tail_len=0.9,
                brightness=2000)


def burst_gun(rng, v):
    return shot(rng, body_band=(450, 8000), body_tau=0.022, click=0.9, thump=0.7, tail=0.3)


def sniper(rng, v):
    crack = shot(rng, length=1.4, body_band=(300, 9000), body_tau=0.05, thump=1.2, thump_from=120,
                 thump_to=40, thump_tau=0.12, tail=0.6, tail_len=1.4, brightness=2500, drive=3.0)
    return crack


def shotgun(rng, v):
    return shot(rng, length=0.9, body_band=(150, 4000), body_tau=0.07, thump=1.3, thump_from=120,
                thump_to=45, thump_tau=0.1, tail=0.45, tail_len=0.9, drive=3.0)


def cannon(rng, v):
    """The tank's main gun: a shot with an explosion's weight."""
    return shot(rng, length=2.0, body_band=(60, 2500), body_tau=0.12, thump=1.6, thump_from=90,
                thump_to=30, thump_tau=0.25, tail=0.7, tail_len=2.0, brightness=1200, drive=3.0)


def plane_gun(rng, v):
    # A short roll of rounds, as an aircraft cannon fires in bursts.
    n = samples(0.7)
    out = np.zeros(n)
    gap = rng.uniform(0.055, 0.065)
    for i in range(5):
        place(out, shot(rng, length=0.3, body_band=(300, 5000), body_tau=0.02, tail=0.1) * (
            1.0 - 0.08 * i), i * gap)
    return trim_tail(out)


def drone_gun(rng, v):
    return shot(rng, body_band=(700, 9000), body_tau=0.018, thump=0.35, thump_from=260, tail=0.2,
                click=0.8)


def flare_gun(rng, v):
    n = samples(1.2)
    pop = shot(rng, length=0.4, body_band=(200, 2500), body_tau=0.02, thump=0.9, tail=0.2)
    hiss = band(noise(n, rng), 2000, 9000) * attack_decay(n, 0.05, 0.35, delay=0.03) * 0.35
    return trim_tail(place(hiss, pop, 0.0))


def launcher_thunk(rng, length, hiss_level):
    n = samples(length)
    thunk = sweep(n, 110, 45, 0.03) * attack_decay(n, 0.003, 0.08)
    body = band(noise(n, rng), 100, 1500) * attack_decay(n, 0.002, 0.05) * 0.6
    hiss = band(noise(n, rng), 1500, 8000) * attack_decay(n, 0.04, length / 3, delay=0.02)
    return trim_tail(room(saturate(thunk + body + hiss * hiss_level, 2.0), 0.6, rng, 2500, 0.3))


def grenade_launcher(rng, v):
    return launcher_thunk(rng, 0.6, 0.15)


def rocket_launched(rng, v):
    return launcher_thunk(rng, 1.6, 0.6)


def explosion(rng, *, length=3.0, crack=1.0, roar=1.0, roar_top=1800.0, roar_tau=0.45,
              rumble=1.0, rumble_tau=0.9, debris=0.4, size=1.0):
    """A crack, a roar and a rumbling tail; size stretches it all."""
    n = samples(length * size)
    c = band(noise(n, rng), 800, 12000) * decay(n, 0.008) * crack
    r = band(noise(n, rng), 40, roar_top / size) * attack_decay(n, 0.012, roar_tau * size) * roar
    boom = sweep(n, 90 / size, 28, 0.08) * attack_decay(n, 0.004, 0.25 * size) * 1.2 * rumble
    tail = band(noise(n, rng), 20, 180) * attack_decay(n, 0.05, rumble_tau * size) * rumble
    grit = np.zeros(n)
    for _ in range(int(30 * size)):
        at = rng.exponential(0.25 * size) + 0.05
        if at < length * size - 0.1:
            k = samples(0.02)
            bit = band(noise(k, rng), 1500, 7000) * decay(k, 0.003)
            place(grit, bit * rng.uniform(0.2, 1.0) * np.exp(-at / size), at)
    mix = saturate(c + r + boom + tail + grit * debris, 2.5)
    return trim_tail(room(mix, 1.2 * size, rng, 1500, 0.35))


def explosion_rocket(rng, v):
    return explosion(rng, size=0.9)


def explosion_tank(rng, v):
    return explosion(rng, size=1.3, debris=0.8, roar_top=1400)


def explosion_plane(rng, v):
    return explosion(rng, size=1.5, roar_top=1600, debris=0.6)


def explosion_drone(rng, v):
    return explosion(rng, size=0.6, roar_top=2600, debris=0.7, rumble=0.6)


def explosion_bomber(rng, v):
    # A stick of bombs: three blasts walking away.
    out = np.zeros(samples(4.5))
    for i in range(3):
        place(out, explosion(rng, size=1.0 + 0.1 * i, length=2.8) * (1.0 - 0.2 * i), i * 0.32)
    return trim_tail(out)


def explosion_vase(rng, v):
    """A clay pot bursting: a pop and a scatter of bright shards."""
    n = samples(1.0)
    out = band(noise(n, rng), 200, 3000) * attack_decay(n, 0.001, 0.03)
    for _ in range(40):
        at = rng.exponential(0.08)
        k = samples(0.12)
        f = rng.uniform(1800, 6000)
        shard = modes(k, [f, f * 1.47, f * 2.3], [0.02, 0.012, 0.008], [1, 0.5, 0.3], rng)
        place(out, shard * rng.uniform(0.1, 0.5), at)
    return trim_tail(out)


def impact(rng, *, body_band, body_tau, mode_freqs=(), mode_taus=(), mode_level=0.0,
           grit=0.0, length=0.4, thud=0.0):
    n = samples(length)
    j = rng.uniform(0.9, 1.1)
    out = band(noise(n, rng), body_band[0] * j, body_band[1] * j) * attack_decay(n, 0.0008,
                                                                               body_tau)
    if mode_freqs:
        out += modes(n, [f * j for f in mode_freqs], mode_taus,
                     [1.0 / (i + 1) for i in range(len(mode_freqs))], rng) * mode_level
    if thud:
        out += sweep(n, 140 * j, 60, 0.02) * attack_decay(n, 0.002, 0.04) * thud
    if grit:
        bits = np.zeros(n)
        for _ in range(12):
            k = samples(0.01)
            place(bits, band(noise(k, rng), 2500, 9000) * decay(k, 0.002) * rng.uniform(0.3, 1),
                  rng.exponential(0.04) + 0.005)
        out += bits * grit
    return trim_tail(out)


def impact_metal(rng, v):
    return impact(rng, body_band=(1500, 9000), body_tau=0.006,
                  mode_freqs=(1850, 2960, 4310, 5470), mode_taus=(0.18, 0.12, 0.08, 0.05),
                  mode_level=0.6)


def impact_wire(rng, v):
    # A wire fence singing: a thin ringing that bends down in pitch.
    n = samples(0.7)
    j = rng.uniform(0.9, 1.1)
    ring = sweep(n, 2400 * j, 1900 * j, 0.15) * decay(n, 0.2)
    ring += sweep(n, 3900 * j, 3300 * j, 0.15) * decay(n, 0.12) * 0.5
    tick = band(noise(n, rng), 3000, 10000) * decay(n, 0.003)
    return trim_tail(ring * 0.5 + tick)


def impact_wood(rng, v):
    return impact(rng, body_band=(300, 3000), body_tau=0.01, mode_freqs=(420, 910, 1570),
                  mode_taus=(0.03, 0.02, 0.012), mode_level=0.8, thud=0.4)


def impact_concrete(rng, v):
    return impact(rng, body_band=(500, 7000), body_tau=0.012, grit=0.6, thud=0.3)


def impact_rock(rng, v):
    return impact(rng, body_band=(700, 8000), body_tau=0.008, grit=0.9,
                  mode_freqs=(2100, 3400), mode_taus=(0.015, 0.01), mode_level=0.3)


def impact_ground(rng, v):
    return impact(rng, body_band=(150, 2500), body_tau=0.02, grit=0.5, thud=0.8)


def impact_grass(rng, v):
    return impact(rng, body_band=(300, 5000), body_tau=0.03, thud=0.3, length=0.35)


def bullet_fly_by(rng, v):
    """A round passing the ear: a swelling whizz that drops in pitch."""
    n = samples(0.45)
    t = np.arange(n) / RATE
    centre = rng.uniform(0.15, 0.2)
    swell = 1.0 / (1.0 + ((t - centre) / 0.035) ** 2)
    hi = band(noise(n, rng), 2500, 9000) * swell
    low = band(noise(n, rng), 600, 2500) * swell * (t > centre)
    crack = band(noise(n, rng), 3000, 12000) * decay(n, 0.002, delay=centre) * 0.8
    whistle = sweep(n, 3600, 2200, None) * swell * 0.15
    return trim_tail(hi + low * 0.6 + crack + whistle)


def tower_fall(rng, v):
    """Timber creaking, then the crash and its rumble."""
    n = samples(3.5)
    creak = np.zeros(n)
    for i in range(6):
        k = samples(0.25)
        f = rng.uniform(180, 320)
        c = resonance(band(noise(k, rng), 100, 2000), f, 6) * attack_decay(k, 0.05, 0.08)
        place(creak, c * 3.0, 0.1 + i * 0.16)
    crash = explosion(rng, length=2.2, crack=0.6, roar=0.8, roar_top=2500, debris=1.5, size=1.0)
    return trim_tail(place(creak, crash * 0.9, 1.05))
