"""Writes a Model as binary glTF 2.0 (.glb), byte for byte the same on
every run.

Scripts author every model facing +z. The engine mirrors z when it loads a
file (glTF is right-handed, the engine left-handed), so the writer turns
each model half a turn about y on the way out: in the file it faces -z, and
in the game it faces the engine's +z, ahead, with its left on -x.

Layout: one buffer; per mesh node one primitive per material (Paint for the
vertex-coloured body, Glow for emissive parts); flat shading by unshared
corners; skinned bodies with JOINTS_0/WEIGHTS_0 and one skin for the whole
skeleton; one animation per clip with its events in `extras`.
"""

import json
import struct

import numpy as np

FLOAT, USHORT, UINT = 5126, 5123, 5125


def display_to_linear(colors):
    """The palette is written as it shows on screen (sRGB); glTF stores
    vertex colours linear, and loaders turn them back for display."""
    c = np.clip(np.asarray(colors, float), 0, 1)
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def _floats(values):
    return np.asarray(values, float)
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963

MATERIALS = [
    {"name": "Paint", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.0,
                                               "roughnessFactor": 0.85}},
    {"name": "Glow", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.0,
                                              "roughnessFactor": 0.5},
     "emissiveFactor": [1.0, 0.7, 0.2]},
]


class _Writer:
    def __init__(self):
        self.blob = bytearray()
        self.views = []
        self.accessors = []

    def add(self, array, component, kind, target=None, bounds=False):
        data = np.ascontiguousarray(array, dtype={FLOAT: "<f4", USHORT: "<u2", UINT: "<u4"}[component])
        while len(self.blob) % 4:
            self.blob.append(0)
        view = {"buffer": 0, "byteOffset": len(self.blob), "byteLength": data.nbytes}
        if target:
            view["target"] = target
        self.blob.extend(data.tobytes())
        self.views.append(view)
        count = data.shape[0]
        acc = {"bufferView": len(self.views) - 1, "componentType": component, "count": int(count), "type": kind}
        if bounds:
            flat = data.reshape(count, -1)
            acc["min"] = [float(v) for v in flat.min(axis=0)]
            acc["max"] = [float(v) for v in flat.max(axis=0)]
        self.accessors.append(acc)
        return len(self.accessors) - 1


def _round(values):
    # float32 first, so the JSON shows exactly what the binary holds
    return [float(np.float32(v)) for v in values]


def to_glb(model):
    w = _Writer()
    nodes = model.nodes()
    index = {id(n): i for i, n in enumerate(nodes)}
    joints = model.joints()
    joint_index = {j.name: i for i, j in enumerate(joints)}
    world = {id(n): m for n, m in model.root.walk()}
    meshes = []
    gltf_nodes = []
    for n in nodes:
        g = {"name": n.name}
        if np.any(n.translation != 0):
            g["translation"] = _round(_floats(n.translation))
        if not np.allclose(n.rotation, (0, 0, 0, 1)):
            g["rotation"] = _round(_floats(n.rotation))
        if np.any(n.scale != 1):
            g["scale"] = _round(n.scale)
        if n.children:
            g["children"] = [index[id(c)] for c in n.children]
        if n.extras:
            g["extras"] = n.extras
        if n.mesh is not None and len(n.mesh):
            g["mesh"] = len(meshes)
            meshes.append(_mesh(w, n, joint_index if n.skinned else None))
            if n.skinned:
                g["skin"] = 0
        gltf_nodes.append(g)

    doc = {"asset": {"version": "2.0", "generator": "Holdfire art kit"}, "scene": 0,
           "scenes": [{"name": model.name, "nodes": [0]}], "nodes": gltf_nodes, "materials": MATERIALS,
           "meshes": meshes}
    if model.extras:
        doc["scenes"][0]["extras"] = model.extras
    if model.body is not None:
        inverse_bind = np.stack([np.linalg.inv(world[id(j)]).T for j in joints])  # column-major
        doc["skins"] = [{"name": "Skeleton", "joints": [index[id(j)] for j in joints],
                         "skeleton": index[id(joints[0])],
                         "inverseBindMatrices": w.add(inverse_bind.reshape(len(joints), 16), FLOAT, "MAT4")}]
    if model.clips:
        doc["animations"] = [_animation(w, clip, {j.name: index[id(j)] for j in nodes}) for clip in model.clips]
    doc["accessors"] = w.accessors
    doc["bufferViews"] = w.views
    doc["buffers"] = [{"byteLength": len(w.blob)}]
    return _pack(doc, bytes(w.blob))


def _mesh(w, node, joint_index):
    mesh = node.mesh
    primitives = []
    for material, select in ((0, ~mesh.glow), (1, mesh.glow)):
        if not np.any(select):
            continue
        pos = _floats(mesh.positions[select])
        n = len(pos) * 3
        normals = np.repeat(np.cross(pos[:, 1] - pos[:, 0], pos[:, 2] - pos[:, 0]), 3, axis=0)
        normals /= np.maximum(np.linalg.norm(normals, axis=1, keepdims=True), 1e-12)
        attributes = {
            "POSITION": w.add(pos.reshape(n, 3), FLOAT, "VEC3", ARRAY_BUFFER, bounds=True),
            "NORMAL": w.add(normals, FLOAT, "VEC3", ARRAY_BUFFER),
            "COLOR_0": w.add(display_to_linear(mesh.colors[select].reshape(n, 3)), FLOAT, "VEC3", ARRAY_BUFFER),
        }
        if joint_index is not None:
            ids = np.array([joint_index[j] for j in mesh.joints[select]], np.uint16)
            joints = np.zeros((n, 4), np.uint16)
            joints[:, 0] = np.repeat(ids, 3)
            weights = np.zeros((n, 4), np.float32)
            weights[:, 0] = 1.0
            attributes["JOINTS_0"] = w.add(joints, USHORT, "VEC4", ARRAY_BUFFER)
            attributes["WEIGHTS_0"] = w.add(weights, FLOAT, "VEC4", ARRAY_BUFFER)
        indices = np.arange(n)
        kind = USHORT if n < 65536 else UINT
        primitives.append({"attributes": attributes, "indices": w.add(indices, kind, "SCALAR", ELEMENT_ARRAY_BUFFER),
                           "material": material, "mode": 4})
    return {"name": node.name, "primitives": primitives}


def _animation(w, clip, node_index):
    samplers, channels = [], []
    times_cache = {}

    def times_accessor(times):
        key = tuple(times)
        if key not in times_cache:
            times_cache[key] = w.add(np.asarray(times, float), FLOAT, "SCALAR", bounds=True)
        return times_cache[key]

    for path, table, kind in (("rotation", clip.rotations, "VEC4"), ("translation", clip.translations, "VEC3")):
        for joint in sorted(table, key=lambda j: node_index[j]):
            keys = table[joint]
            times = [t for t, _ in keys]
            values = np.array([_floats(v) if path == "rotation" else _floats(v) for _, v in keys], float)
            samplers.append({"input": times_accessor(times), "output": w.add(values, FLOAT, kind),
                             "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": node_index[joint], "path": path}})
    extras = {"loop": clip.loop}
    if clip.events:
        extras["events"] = [{"time": float(np.float32(t)), "name": n} for t, n in sorted(clip.events)]
    return {"name": clip.name, "samplers": samplers, "channels": channels, "extras": extras}


def _pack(doc, blob):
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    blob += b"\0" * (-len(blob) % 4)
    total = 12 + 8 + len(text) + 8 + len(blob)
    return (struct.pack("<III", 0x46546C67, 2, total) + struct.pack("<II", len(text), 0x4E4F534A) + text
            + struct.pack("<II", len(blob), 0x004E4942) + blob)


def read_glb(data):
    """(json document, binary chunk) of a .glb: for the checks and the sheets."""
    magic, version, total = struct.unpack_from("<III", data, 0)
    if magic != 0x46546C67 or version != 2 or total != len(data):
        raise ValueError("not a glTF 2.0 binary")
    length, kind = struct.unpack_from("<II", data, 12)
    doc = json.loads(data[20:20 + length])
    off = 20 + length
    blen, _ = struct.unpack_from("<II", data, off)
    return doc, data[off + 8:off + 8 + blen]
