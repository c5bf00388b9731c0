"""The Holdfire art kit: palette, bevelled primitives, baked shading, node
trees, the humanoid rig, clips and the .glb writer. Art scripts import what
they need from here; docs/art.md holds the conventions they all follow."""

from . import palette
from .anim import blend, grounded, make_clip, posed_positions, world_matrices
from .build import export
from .mesh import Mesh, merge
from .parts import dish, hatch, ring_of, rotor, wheel
from .model import Clip, Model, Node
from .machine import Machine
from .shading import bake, bake_creases, bake_ground
from .shapes import (along, box, capsule, cone, cylinder, dome, hexahedron, icosphere, lathe, sphere,
                     tapered_box, tube, wedge)
