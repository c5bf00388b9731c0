#!/usr/bin/python3
"""Makes the machines: vehicles, aircraft and the bosses."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

from kit import build  # noqa: E402

sys.exit(build.main(__file__))
