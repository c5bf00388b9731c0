"""Registry and driver behind art/make.

A folder of art scripts registers itself by holding a make.py that calls
`main(__file__)`. Every other .py file in that folder may define exports:

    @export("people/soldier_basic")
    def soldier_basic():
        return model

`main` remakes the folder's .glb files under content/models/ only when a
hash of its scripts and of the kit has changed since the last run (a stamp
in art/.stamps/), and with --check it rebuilds in memory, runs the checks
and compares the result with the files on disk byte for byte.
"""

import argparse
import hashlib
import importlib
import json
import multiprocessing
import os
import pathlib
import sys
import time

from . import checks, glb

ART = pathlib.Path(__file__).resolve().parent.parent
ROOT = ART.parent
MODELS = ROOT / "content" / "models"
STAMPS = ART / ".stamps"

_exports = []


def export(path):
    """Register a function returning a Model, written to models/<path>.glb."""
    def register(fn):
        _exports.append((path, fn))
        return fn
    return register


def _inputs_hash(folder):
    digest = hashlib.sha256()
    files = sorted(folder.rglob("*.py")) + sorted((ART / "kit").glob("*.py"))
    for f in files:
        digest.update(str(f.relative_to(ART)).encode())
        digest.update(f.read_bytes())
    return digest.hexdigest()


def _load(folder):
    sys.path.insert(0, str(ART))
    package = folder.name
    for f in sorted(folder.glob("*.py")):
        if f.name not in ("make.py", "__init__.py"):
            importlib.import_module(f"{package}.{f.stem}")
    return list(_exports)


JOBS = int(os.environ.get("HOLDFIRE_ART_JOBS", "3"))  # the machine is shared


def _build_one(job):
    """Build one export; write it (or, checking, compare it with the file)."""
    index, check = job
    path, fn = _exports[index]
    model = fn()
    data = glb.to_glb(model)
    target = MODELS / f"{path}.glb"
    problems = []
    if check:
        problems += checks.check_model(model)
        if not target.exists() or target.read_bytes() != data:
            problems.append(f"{path}.glb on disk differs from a fresh build (run art/make)")
    else:
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.exists() or target.read_bytes() != data:
            target.write_bytes(data)
    return f"{path}.glb", problems


def main(entry):
    parser = argparse.ArgumentParser(description="Remake this folder's models.")
    parser.add_argument("--check", action="store_true", help="check budgets, names, feet and loops")
    parser.add_argument("--force", action="store_true", help="remake even when up to date")
    parser.add_argument("--only", help="build only exports whose path contains this")
    args = parser.parse_args()
    folder = pathlib.Path(entry).resolve().parent
    stamp_file = STAMPS / f"{folder.name}.json"
    digest = _inputs_hash(folder)
    started = time.monotonic()
    if not (args.check or args.force or args.only):
        try:
            stamp = json.loads(stamp_file.read_text())
            if stamp["hash"] == digest and all((MODELS / o).exists() for o in stamp["outputs"]):
                print(f"art/{folder.name}: up to date")
                return 0
        except (OSError, ValueError, KeyError):
            pass
    jobs = [i for i, (path, _) in enumerate(_load(folder)) if not args.only or args.only in path]
    workers = min(JOBS, len(jobs)) or 1
    if workers > 1:
        with multiprocessing.get_context("fork").Pool(workers) as pool:
            results = pool.map(_build_one, [(i, args.check) for i in jobs])
    else:
        results = [_build_one((i, args.check)) for i in jobs]
    problems = [p for _, p in results for p in p]
    outputs = [o for o, _ in results]
    for p in problems:
        print(f"art/{folder.name}: {p}", file=sys.stderr)
    if not args.check and not args.only:
        STAMPS.mkdir(exist_ok=True)
        stamp_file.write_text(json.dumps({"hash": digest, "outputs": outputs}, indent=1))
    verb = "checked" if args.check else "made"
    print(f"art/{folder.name}: {verb} {len(outputs)} models in {time.monotonic() - started:.1f} s"
          + (f", {len(problems)} problems" if problems else ""))
    return 1 if problems else 0
