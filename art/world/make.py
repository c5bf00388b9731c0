#!/usr/bin/python3
"""Makes the seven zones' ground, skylines and props, and writes each zone's
day and night settings to content/models/zones/<zone>.json."""

import importlib
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

from kit import build  # noqa: E402

ZONES = ["sand", "snow", "jungle", "urban", "airport", "beach", "battlefield"]


def zone_settings(module):
    """What a stage scene of this zone needs: the models by role and the
    Atmosphere and Light fields by time of day."""
    folder = f"models/zones/{module.__name__.split('.')[-1]}"
    models = sorted(p for p, _ in build._exports if p.startswith(folder[len("models/"):] + "/"))
    return {"zone": module.ZONE, "models": [f"models/{p}" for p in models], **module.SETTINGS}


def write_settings(check):
    status = 0
    for name in ZONES:
        module = importlib.import_module(f"world.{name}")
        text = json.dumps(zone_settings(module), indent=1) + "\n"
        target = build.MODELS / "zones" / f"{name}.json"
        if check:
            if not target.exists() or target.read_text() != text:
                print(f"art/world: {target.name} differs from a fresh build (run art/make)", file=sys.stderr)
                status = 1
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(text)
    return status


if __name__ == "__main__":
    status = build.main(__file__)
    # build.main loads the zone modules only when it rebuilds
    build._load(HERE)
    sys.exit(status | write_settings("--check" in sys.argv))
