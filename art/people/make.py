#!/usr/bin/python3
"""Makes the people: the player, the crew, the enemy soldiers, the rider and
the narrator, all on the one humanoid rig."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

from kit import build  # noqa: E402

sys.exit(build.main(__file__))
