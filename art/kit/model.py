"""Node hierarchy, skins and clips: what one .glb file holds.

A Model is a tree of Nodes. A node may carry a rigid Mesh (props, guns,
machines: turning parts are their own nodes) or the skinned body of a rigged
character, whose triangles name the joint they follow. Joints are ordinary
nodes marked `joint=True`.
"""

import numpy as np

from .mathx import quat_from_euler, trs_matrix


class Node:
    def __init__(self, name, translation=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), mesh=None,
                 joint=False, extras=None):
        self.name = name
        self.translation = np.asarray(translation, float)
        # rotation as Euler degrees (x, y, z) or a quaternion (x, y, z, w)
        self.rotation = np.asarray(quat_from_euler(*rotation) if len(rotation) == 3 else rotation, float)
        self.scale = np.asarray(scale, float)
        self.mesh = mesh
        self.joint = joint
        self.extras = extras
        self.children = []
        self.skinned = False  # set by Model.skin_body

    def add(self, child):
        self.children.append(child)
        return child

    def local_matrix(self):
        return trs_matrix(self.translation, self.rotation, self.scale)

    def walk(self, parent_matrix=None):
        """Yield (node, world matrix) in depth-first order."""
        m = self.local_matrix() if parent_matrix is None else parent_matrix @ self.local_matrix()
        yield self, m
        for c in self.children:
            yield from c.walk(m)

    def find(self, name):
        for node, _ in self.walk():
            if node.name == name:
                return node
        return None


class Clip:
    """Keyframed joint rotations (and translations), sampled LINEAR.

    `rotations[joint]` and `translations[joint]` are lists of (time, value);
    values are quaternions and vectors in the joint's parent space. Events are
    (time, name) pairs that the game hears when playback passes them.
    """

    def __init__(self, name, duration, loop):
        self.name = name
        self.duration = float(duration)
        self.loop = loop
        self.rotations = {}
        self.translations = {}
        self.events = []
        # what the checks expect of the feet: "ground" (one stays down),
        # "air" (hanging, falling, riding), "lying" (ends on the ground)
        self.stance = "ground"

    def event(self, time, name):
        self.events.append((float(time), name))
        return self


class Model:
    def __init__(self, name, kind, budget):
        self.name = name
        self.kind = kind  # "soldier", "vehicle", "boss", "prop", "gun": picks the budget check
        self.budget = budget
        self.root = Node(name)
        self.clips = []
        self.body = None  # skinned mesh node, when rigged
        self.required_nodes = []
        self.extras = {}

    def nodes(self):
        """Every node, depth first (the order of the written file)."""
        out, stack = [], [self.root]
        while stack:
            node = stack.pop()
            out.append(node)
            stack.extend(reversed(node.children))
        return out

    def joints(self):
        return [n for n in self.nodes() if n.joint]

    def world_matrices(self):
        return {n.name: m for n, m in self.root.walk()}

    def skin_body(self, mesh, name="Body"):
        """Attach the skinned mesh; every triangle must name a joint."""
        names = {j.name for j in self.joints()}
        missing = set(mesh.joints) - names
        if missing:
            raise ValueError(f"{self.name}: triangles bound to unknown joints {sorted(missing)}")
        self.body = self.root.add(Node(name, mesh=mesh))
        self.body.skinned = True
        return self.body

    def part(self, name, mesh, pivot=(0, 0, 0), parent=None, **node_args):
        """Add a rigid node whose pivot sits at `pivot` (model space), holding
        `mesh` authored in model space: turrets, wheels, rotors, magazines."""
        parent = parent or self.root
        world = dict((n.name, m) for n, m in self.root.walk())[parent.name]
        local_pivot = np.linalg.inv(world) @ np.append(np.asarray(pivot, float), 1.0)
        node = Node(name, translation=local_pivot[:3], **node_args)
        if mesh is not None:
            node.mesh = mesh.moved(*(-np.asarray(pivot, float)))
        return parent.add(node)

    def triangle_count(self):
        return sum(len(n.mesh) for n in self.nodes() if n.mesh is not None)

    def require(self, *names):
        """Node names the game looks up; `make --check` fails without them."""
        self.required_nodes.extend(names)
