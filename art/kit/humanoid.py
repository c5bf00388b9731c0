"""The one skeleton every person in the game shares.

Bind pose: standing straight, arms hanging, facing +z, feet on y=0, 3.5
units to the top of the helmet. Every joint's bind rotation is the identity,
so a pose is just rotations on top. The character's left is +x.

    Hips ─ Spine ─ Chest ─ Neck ─ Head ─ (HeadMarker)
      │               ├─ UpperArm_L ─ Forearm_L ─ Hand_L
      │               └─ UpperArm_R ─ Forearm_R ─ Hand_R ─ Weapon ─ (Muzzle)
      ├─ Thigh_L ─ Shin_L ─ Foot_L
      └─ Thigh_R ─ Shin_R ─ Foot_R
"""

from .model import Model, Node

HIPS_Y = 1.55
KNEE_Y = 0.85
ANKLE_Y = 0.25
CHEST_Y = 2.1
SHOULDER_Y = 2.5
ELBOW_DROP = 0.52
HAND_DROP = 0.98
NECK_Y = 2.62
HEAD_Y = 2.72
HEAD_CENTRE_Y = 3.0

# joint, parent, bind position in model space (x as a function of breadth)
def _joints(breadth):
    sx = 0.58 * breadth  # shoulder
    hx = 0.22 * breadth  # hip
    return [
        ("Hips", None, (0, HIPS_Y, 0)),
        ("Spine", "Hips", (0, 1.8, 0)),
        ("Chest", "Spine", (0, CHEST_Y, 0)),
        ("Neck", "Chest", (0, NECK_Y, 0)),
        ("Head", "Neck", (0, HEAD_Y, 0)),
        ("UpperArm_L", "Chest", (sx, SHOULDER_Y, 0)),
        ("Forearm_L", "UpperArm_L", (sx, SHOULDER_Y - ELBOW_DROP, 0)),
        ("Hand_L", "Forearm_L", (sx, SHOULDER_Y - HAND_DROP, 0)),
        ("UpperArm_R", "Chest", (-sx, SHOULDER_Y, 0)),
        ("Forearm_R", "UpperArm_R", (-sx, SHOULDER_Y - ELBOW_DROP, 0)),
        ("Hand_R", "Forearm_R", (-sx, SHOULDER_Y - HAND_DROP, 0)),
        ("Weapon", "Hand_R", (-sx, SHOULDER_Y - HAND_DROP - 0.05, 0.05)),
        ("Thigh_L", "Hips", (hx, 1.45, 0)),
        ("Shin_L", "Thigh_L", (hx, KNEE_Y, 0)),
        ("Foot_L", "Shin_L", (hx, ANKLE_Y, 0)),
        ("Thigh_R", "Hips", (-hx, 1.45, 0)),
        ("Shin_R", "Thigh_R", (-hx, KNEE_Y, 0)),
        ("Foot_R", "Shin_R", (-hx, ANKLE_Y, 0)),
    ]


JOINT_NAMES = [name for name, _, _ in _joints(1.0)]


class Rig:
    """The skeleton of one person: joint bind positions in model space, so
    that part builders can place meshes where the joints are."""

    def __init__(self, model, breadth):
        self.model = model
        self.breadth = breadth
        self.positions = {}
        nodes = {}
        for name, parent, pos in _joints(breadth):
            self.positions[name] = pos
            offset = pos if parent is None else tuple(a - b for a, b in zip(pos, self.positions[parent]))
            node = Node(name, translation=offset, joint=True)
            nodes[name] = node
            (model.root if parent is None else nodes[parent]).add(node)
        self.nodes = nodes

    def at(self, joint):
        return self.positions[joint]

    def marker(self, name, joint, pos):
        """An empty node (no joint) that follows `joint`: HeadMarker, Muzzle."""
        base = self.positions[joint]
        return self.nodes[joint].add(Node(name, translation=tuple(a - b for a, b in zip(pos, base))))


def new_person(name, breadth=1.0, budget=None):
    model = Model(name, "soldier", budget)
    return model, Rig(model, breadth)
