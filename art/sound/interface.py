"""Buttons, menus, rewards, reloads and pickups.

Interface sounds are short and soft, bright enough to cut through play but
rounded at the attack. Rewards climb in pitch; refusals fall. Reloads are
mechanical: clicks of metal parts with a touch of ring.
"""

import numpy as np

from dsp import (attack_decay, band, decay, fade_edges, loop_lfo, mix, modes, noise, overlay,
                 place, place_wrapped, samples, saturate, seconds, sweep, trim_tail)

C5 = 523.25


def semis(base, steps):
    return base * 2 ** (steps / 12)


def chime(rng, freq, length=None, tau=0.25, bright=1.0):
    """A small bell: inharmonic partials that die faster the higher they are.

    It rings for five time constants unless a length is given.
    """
    n = samples(length or 5 * tau + 0.05)
    ratios, levels = (1.0, 2.0, 2.76, 4.07), (1.0, 0.45 * bright, 0.3 * bright, 0.15 * bright)
    taus = [tau / r ** 0.7 for r in ratios]
    out = modes(n, [freq * r for r in ratios], taus, levels, rng)
    return out * attack_decay(n, 0.002, 10.0)


def blip(freq, length, tau, harmonics=(1.0, 0.3)):
    n = samples(length)
    t = seconds(n)
    out = sum(a * np.sin(2 * np.pi * freq * k * t) for k, a in enumerate(harmonics, start=1))
    return fade_edges(out * attack_decay(n, 0.003, tau), 0.0, 0.015)


def click(rng, bright=4000.0, tau=0.004, length=0.06):
    n = samples(length)
    return band(noise(n, rng), bright * 0.4, bright * 2.5) * decay(n, tau)


def arpeggio(rng, notes, gap, tau=0.25, total=None, bright=1.0):
    total = total or gap * len(notes) + 5 * tau + 0.1
    out = np.zeros(samples(total))
    for i, note in enumerate(notes):
        place(out, chime(rng, note, tau=tau, bright=bright), i * gap)
    return trim_tail(out)


def whoosh(rng, length, rising):
    n = samples(length)
    t = seconds(n) / length
    shape = np.sin(np.pi * t) ** 2
    lo = band(noise(n, rng), 300, 1500) * (t if rising else 1 - t)
    hi = band(noise(n, rng), 1500, 6000) * (1 - t if rising else t)
    return (lo + hi) * shape


def button_press(rng, v):
    return trim_tail(mix(blip(1320, 0.12, 0.025, (1.0, 0.25)) * 0.6, click(rng, 3000) * 0.3))


def button_locked(rng, v):
    # Two dull knocks: you can't.
    out = np.zeros(samples(0.35))
    for i, f in enumerate((220, 185)):
        place(out, mix(blip(f, 0.12, 0.035, (1.0, 0.6, 0.3)), click(rng, 800) * 0.3), i * 0.1)
    return trim_tail(out)


def button_upgrade(rng, v):
    return arpeggio(rng, [semis(C5, s) for s in (0, 4, 7, 12)], 0.055, tau=0.2)


def menu(rng, rising):
    out = whoosh(rng, 0.22, rising) * 0.5
    place(out, blip(semis(C5, 12 if rising else 7), 0.1, 0.03) * 0.4, 0.12 if rising else 0.0)
    return trim_tail(out)


def menu_open(rng, v):
    return menu(rng, True)


def menu_close(rng, v):
    return menu(rng, False)


def title_game_start(rng, v):
    """A bold stinger: a snare crack under a rising major chord."""
    out = np.zeros(samples(2.8))
    for i, s in enumerate((0, 4, 7, 12, 16)):
        place(out, chime(rng, semis(C5 / 2, s), tau=0.5) * 0.5, 0.03 * i)
    snare = band(noise(samples(0.3), rng), 800, 8000) * decay(samples(0.3), 0.06)
    return trim_tail(place(out, snare * 0.8, 0.0))


def pickup(rng, v):
    return arpeggio(rng, [semis(C5 * 2, s) for s in (0, 7)], 0.06, tau=0.15)


def pickup_hit(rng, v):
    out = mix(chime(rng, semis(C5 * 2, 2), length=0.4, tau=0.12), click(rng, 5000) * 0.5)
    return trim_tail(out)


def parachute_hit(rng, v):
    # Canvas snapping: a soft thwap and a short tearing rustle.
    n = samples(0.4)
    thwap = band(noise(n, rng), 150, 1500) * attack_decay(n, 0.002, 0.02)
    tear = band(noise(n, rng), 1500, 7000) * attack_decay(n, 0.01, 0.06) * np.abs(
        np.sin(2 * np.pi * 40 * seconds(n))) * 0.5
    return trim_tail(thwap + tear)


def mech(rng, at_list, out_len, tones=(2900, 4100), ring=0.35):
    """A sequence of metal clicks at the given times."""
    out = np.zeros(samples(out_len))
    for i, at in enumerate(at_list):
        n = samples(0.15)
        j = rng.uniform(0.9, 1.1)
        part = click(rng, 3500 * j, 0.003, 0.15) + modes(
            n, [f * j for f in tones], [0.03, 0.02], [ring, ring * 0.6], rng)
        part += band(noise(n, rng), 200, 1200) * decay(n, 0.008) * 0.5
        place(out, part * (1.0 if i % 2 == 0 else 0.8), at)
    return trim_tail(out)


def reload_auto(rng, v):
    return mech(rng, (0.0, 0.18, 0.32), 0.6)


def reload_long(rng, v):
    return mech(rng, (0.0, 0.25, 0.55, 0.85, 1.0), 1.4)


def reload_open(rng, v):
    return mech(rng, (0.0, 0.07), 0.35, tones=(1900, 2700))


def reload_success(rng, v):
    out = mech(rng, (0.0,), 0.6)
    return trim_tail(overlay(out, chime(rng, semis(C5, 19), tau=0.15) * 0.35, 0.04))


def reload_success_2(rng, v):
    out = mech(rng, (0.0, 0.08), 0.8)
    out = overlay(out, chime(rng, semis(C5, 19), tau=0.15) * 0.3, 0.1)
    return trim_tail(overlay(out, chime(rng, semis(C5, 24), tau=0.15) * 0.3, 0.18))


def gun_out_of_ammo(rng, v):
    return mech(rng, (0.0,), 0.2, tones=(1500, 2300), ring=0.2)


def secondary_equipped(rng, v):
    out = mech(rng, (0.0, 0.12), 0.8, tones=(1700, 2500))
    rise = sweep(samples(0.35), 300, 900) * attack_decay(samples(0.35), 0.08, 0.1) * 0.25
    return trim_tail(overlay(out, rise, 0.15))


def slow_motion(rng, v):
    """Time slowing: a falling whoosh over a deep swell."""
    n = samples(1.5)
    t = seconds(n)
    fall = band(noise(n, rng), 200, 4000) * np.exp(-((t - 0.35) / 0.2) ** 2)
    swell = sweep(n, 220, 45, 0.3) * attack_decay(n, 0.1, 0.45)
    return trim_tail(fall * 0.6 + swell)


def ammo_lottery_click(rng, v):
    return trim_tail(mix(blip(semis(C5, 14 + v), 0.08, 0.015) * 0.5, click(rng, 4500) * 0.4))


def ammo_lottery_selection(rng, v):
    return arpeggio(rng, [semis(C5, s) for s in (7, 12, 16, 19)], 0.05, tau=0.3)


def crate_drop_card(rng, v):
    out = whoosh(rng, 0.18, True) * 0.6
    slap = band(noise(samples(0.1), rng), 800, 5000) * decay(samples(0.1), 0.01)
    return trim_tail(overlay(out, slap, 0.16))


def crate_open(rng, v):
    """Latches, a wooden lid and a burst of sparkle."""
    out = np.zeros(samples(2.2))
    for at in (0.0, 0.08):
        place(out, click(rng, 2500, 0.004, 0.08), at)
    lid = band(noise(samples(0.3), rng), 150, 2000) * attack_decay(samples(0.3), 0.003, 0.05)
    place(out, lid, 0.2)
    for i, s in enumerate((12, 16, 19, 24, 28)):
        place(out, chime(rng, semis(C5, s), tau=0.3) * 0.3, 0.26 + 0.035 * i)
    return trim_tail(out)


def lootbox_bar_fill(rng, v):
    """Ticks climbing a fifth and back, looped while the bar fills."""
    n = samples(1.6)
    out = np.zeros(n)
    steps = (0, 2, 4, 5, 7, 5, 4, 2)
    for i, s in enumerate(steps):
        place_wrapped(out, blip(semis(C5 * 2, s), 0.25, 0.04) * 0.5, i * 0.2)
    shimmer = band(noise(n, rng), 5000, 10000, circular=True) * loop_lfo(n, 5.0, 0.9) * 0.05
    return out + shimmer


def lootbox_unlock(rng, v):
    out = mech(rng, (0.0, 0.09), 0.3, tones=(900, 1400), ring=0.5)
    big = np.zeros(samples(2.1))
    place(big, out, 0.0)
    for i, s in enumerate((0, 7, 12)):
        place(big, chime(rng, semis(C5, s), tau=0.35) * 0.4, 0.15 + 0.02 * i)
    return trim_tail(big)


def exp_spawn(rng, v):
    return arpeggio(rng, [semis(C5 * 2, s) for s in (0, 12)], 0.04, tau=0.1, bright=1.3)


def exp_transfer(rng, v):
    n = samples(0.3)
    top = semis(2400, 3 * v)  # variants land on different notes
    rise = sweep(n, 800, top) * attack_decay(n, 0.02, 0.08) * 0.4
    return trim_tail(overlay(rise, chime(rng, top, tau=0.08) * 0.3, 0.12))


def exp_reward_collect(rng, v):
    return arpeggio(rng, [semis(C5, s) for s in (4, 7, 12)], 0.06, tau=0.25)


def fanfare(rng, chords, gap, level=0.45):
    out = np.zeros(samples(gap * len(chords) + 2.0))
    for i, chord in enumerate(chords):
        for s in chord:
            brass = blip(semis(C5 / 2, s), 1.8 if i == len(chords) - 1 else gap + 0.1,
                         0.6 if i == len(chords) - 1 else 0.12, (1.0, 0.6, 0.45, 0.3, 0.2, 0.1))
            place(out, saturate(brass, 1.5) * level / len(chord), i * gap)
        place(out, chime(rng, semis(C5, chord[-1]), tau=0.3) * 0.2, i * gap)
    return trim_tail(out)


def exp_promotion(rng, v):
    return fanfare(rng, [(0, 4, 7), (5, 9, 12), (7, 11, 14), (12, 16, 19)], 0.16)


def scrap_spend(rng, v):
    return mech(rng, (0.0, 0.05, 0.11), 0.5, tones=(2300, 3500), ring=0.5)


def scrap_reached_target(rng, v):
    out = mech(rng, (0.0,), 0.5, tones=(1200, 1900), ring=0.5)
    return trim_tail(overlay(out, chime(rng, semis(C5, 12), tau=0.2) * 0.4, 0.02))


def diorama_item_complete(rng, v):
    thunk = sweep(samples(0.3), 160, 70, 0.03) * attack_decay(samples(0.3), 0.002, 0.06)
    return trim_tail(overlay(arpeggio(rng, [semis(C5, s) for s in (0, 7, 12)], 0.07), thunk * 0.7,
                             0.0))


def diorama_complete(rng, v):
    return fanfare(rng, [(0, 4, 7), (4, 7, 11), (5, 9, 12), (7, 11, 14), (12, 16, 19)], 0.14)


def headshots_milestone(rng, v):
    return fanfare(rng, [(7, 11, 14), (12, 16, 19)], 0.12)
