"""What `art/make --check` holds every model to. Each check returns a list
of problems (empty when the model is fine)."""

import numpy as np

from .anim import posed_positions

BUDGETS = {"soldier": 900, "vehicle": 2500, "boss": 6000, "prop": 400, "gun": 2500, "cover": 2000,
           "ground": 3000, "skyline": 5000}
SOLDIER_HEIGHT = 3.5
HEIGHT_TOLERANCE = 0.2
GROUND_TOLERANCE = 0.02  # units a foot may sink or float in the bind pose
SAMPLES = 12  # moments checked per clip


def check_model(model):
    problems = []
    problems += _budget(model)
    problems += _names(model)
    if model.body is not None:
        problems += _feet(model)
        problems += _clips(model)
    return [f"{model.name}: {p}" for p in problems]


def _budget(model):
    limit = model.budget if model.budget else BUDGETS[model.kind]
    n = model.triangle_count()
    return [f"{n} triangles, over the {model.kind} budget of {limit}"] if n > limit else []


def _names(model):
    names = [n.name for n in model.nodes()]
    problems = [f"node name {n!r} used twice" for n in sorted(set(names)) if names.count(n) > 1]
    problems += [f"no node {n!r}" for n in model.required_nodes if n not in names]
    return problems


def _feet(model):
    pos = posed_positions(model)
    low, high = pos[:, :, 1].min(), pos[:, :, 1].max()
    problems = []
    if abs(low) > GROUND_TOLERANCE:
        problems.append(f"bind pose stands at y={low:.3f}, not on the ground")
    if model.kind == "soldier" and abs(high - SOLDIER_HEIGHT) > HEIGHT_TOLERANCE:
        problems.append(f"{high:.2f} units tall, not {SOLDIER_HEIGHT}")
    return problems


def _clips(model):
    problems = []
    for clip in model.clips:
        for t, name in clip.events:
            if not 0 <= t <= clip.duration:
                problems.append(f"clip {clip.name}: event {name} at {t} outside 0..{clip.duration}")
        if clip.loop:
            problems += _seam(clip)
        times = np.linspace(0, clip.duration, SAMPLES)
        lows = [posed_positions(model, clip, t)[:, :, 1].min() for t in times]
        stance = getattr(clip, "stance", "ground")
        if min(lows) < -0.08:
            problems.append(f"clip {clip.name}: sinks {-min(lows):.2f} below the ground")
        if stance == "ground" and max(lows) > 0.5:
            problems.append(f"clip {clip.name}: both feet leave the ground by {max(lows):.2f}")
        if stance == "lying" and abs(lows[-1]) > 0.05:
            problems.append(f"clip {clip.name}: ends {lows[-1]:.2f} off the ground")
    return problems


def _seam(clip):
    problems = []
    for joint, keys in clip.rotations.items():
        a, b = np.asarray(keys[0][1]), np.asarray(keys[-1][1])
        if abs(abs(float(np.dot(a, b))) - 1) > 1e-6 or abs(keys[-1][0] - clip.duration) > 1e-6:
            problems.append(f"clip {clip.name}: {joint} does not loop")
    for joint, keys in clip.translations.items():
        if np.abs(np.asarray(keys[0][1]) - np.asarray(keys[-1][1])).max() > 1e-6:
            problems.append(f"clip {clip.name}: {joint} position does not loop")
    return problems
