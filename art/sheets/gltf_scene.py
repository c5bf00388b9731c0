"""Reads a .glb that art/make wrote and poses it, independently of the kit's
own in-memory models, so the pictures show what the game will load.

Files face +z, the way the scripts author (see kit/glb.py), so
`triangles` can be compared with the kit's own posing."""

import struct

import numpy as np

from kit.glb import read_glb
from kit.mathx import quat_slerp, trs_matrix


def linear_to_display(c):
    """Vertex colours are stored linear; the sheets show them as the game does."""
    c = np.clip(c, 0, 1)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)

_TYPES = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
_DTYPES = {5126: "<f4", 5123: "<u2", 5125: "<u4", 5121: "u1"}


class Scene:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.doc, self.blob = read_glb(f.read())
        self.nodes = self.doc["nodes"]
        self.parent = {}
        for i, n in enumerate(self.nodes):
            for c in n.get("children", []):
                self.parent[c] = i
        self.clips = {a["name"]: a for a in self.doc.get("animations", [])}

    def accessor(self, index):
        acc = self.doc["accessors"][index]
        view = self.doc["bufferViews"][acc["bufferView"]]
        width = _TYPES[acc["type"]]
        data = np.frombuffer(self.blob, _DTYPES[acc["componentType"]], acc["count"] * width,
                             view["byteOffset"] + acc.get("byteOffset", 0))
        return data.reshape(acc["count"], width) if width > 1 else data

    def duration(self, clip):
        a = self.clips[clip]
        return max(float(self.accessor(s["input"]).max()) for s in a["samplers"])

    def _local(self, clip, time):
        local = []
        for n in self.nodes:
            local.append([np.array(n.get("translation", [0, 0, 0]), float),
                          np.array(n.get("rotation", [0, 0, 0, 1]), float),
                          np.array(n.get("scale", [1, 1, 1]), float)])
        if clip is not None:
            a = self.clips[clip]
            for ch in a["channels"]:
                s = a["samplers"][ch["sampler"]]
                times = self.accessor(s["input"])
                values = self.accessor(s["output"]).astype(float)
                i = int(np.clip(np.searchsorted(times, time, side="right") - 1, 0, len(times) - 1))
                j = min(i + 1, len(times) - 1)
                u = 0.0 if j == i else float(np.clip((time - times[i]) / (times[j] - times[i]), 0, 1))
                path = ch["target"]["path"]
                slot = {"translation": 0, "rotation": 1, "scale": 2}[path]
                v = quat_slerp(values[i], values[j], u) if path == "rotation" else values[i] + (values[j] - values[i]) * u
                local[ch["target"]["node"]][slot] = v
        return local

    def world(self, clip=None, time=0.0):
        local = self._local(clip, time)
        out = [None] * len(self.nodes)

        def get(i):
            if out[i] is None:
                m = trs_matrix(*local[i])
                out[i] = m if i not in self.parent else get(self.parent[i]) @ m
            return out[i]

        return [get(i) for i in range(len(self.nodes))]

    def triangles(self, clip=None, time=0.0, wrecks=False):
        """(positions (n,3,3), colours (n,3), glow (n,)) in model space; the
        pieces a machine throws off when it dies only if `wrecks`."""
        world = self.world(clip, time)
        pos_all, col_all, glow_all = [], [], []
        for i, n in enumerate(self.nodes):
            if not wrecks and self._under_wreck(i):
                continue
            if "mesh" not in n:
                continue
            for prim in self.doc["meshes"][n["mesh"]]["primitives"]:
                at = prim["attributes"]
                pos = self.accessor(at["POSITION"]).astype(float)
                col = linear_to_display(self.accessor(at["COLOR_0"]).astype(float)[:, :3])
                idx = self.accessor(prim["indices"]).astype(int)
                if "skin" in n:
                    skin = self.doc["skins"][n["skin"]]
                    ibm = self.accessor(skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
                    mats = np.stack([world[j] @ ibm[k] for k, j in enumerate(skin["joints"])])
                    joint = self.accessor(at["JOINTS_0"])[:, 0].astype(int)
                    m = mats[joint]
                    pos = np.einsum("nij,nj->ni", m[:, :3, :3], pos) + m[:, :3, 3]
                else:
                    pos = pos @ world[i][:3, :3].T + world[i][:3, 3]
                tris = pos[idx].reshape(-1, 3, 3)
                pos_all.append(tris)
                col_all.append(col[idx].reshape(-1, 3, 3).mean(axis=1))
                glow_all.append(np.full(len(tris), prim.get("material", 0) == 1))
        return np.concatenate(pos_all), np.concatenate(col_all), np.concatenate(glow_all)

    def _under_wreck(self, i):
        while i is not None:
            if self.nodes[i].get("extras", {}).get("hidden_until_death"):
                return True
            i = self.parent.get(i)
        return False

    def node_position(self, name, clip=None, time=0.0):
        """Where a node is, in the file's own frame (facing +z)."""
        world = self.world(clip, time)
        for i, n in enumerate(self.nodes):
            if n["name"] == name:
                return world[i][:3, 3]
        return None
