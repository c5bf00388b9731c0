"""A builder over Model for things with moving and breaking parts
(machines, structures, obstacles): it names the nodes as the game looks
them up (Wheel_<n>, Rotor, TailRotor, Propeller_<n>, Turret, Barrel,
Muzzle_<n>, Seat_<n>, GunnerMount, Engine_<n>, Spawn_<n>, Wreck_<n>)."""

from .model import Model
from .parts import wheel
from .shading import bake


class Machine:
    """A Model with one call per kind of part; `done()` checks that the
    parts the game turns, fires from and throws off are there."""

    def __init__(self, name, kind, height, budget=None):
        self.model = Model(name, kind, budget)
        self.height = height
        self._wheels = 0
        self._wrecks = 0
        self._muzzles = []
        self.nodes = {}

    def body(self, parts, name="Body", parent=None, pivot=(0, 0, 0)):
        node = self.model.part(name, bake(parts, height=self.height), pivot=pivot, parent=self.nodes.get(parent))
        self.nodes[name] = node
        return node

    def wheel(self, at, radius, width, parent=None, **style):
        """A wheel on its own node, turning about its x."""
        name = f"Wheel_{self._wheels}"
        self._wheels += 1
        mesh = wheel(radius, width, **style).moved(*at)
        self.nodes[name] = self.model.part(name, mesh, pivot=at, parent=self.nodes.get(parent))
        return name

    def spinner(self, name, mesh, at, parent=None):
        """A rotor or propeller on its own node at its hub."""
        self.nodes[name] = self.model.part(name, mesh.moved(*at), pivot=at, parent=self.nodes.get(parent))
        return name

    def marker(self, name, at, parent=None, rotation=(0, 0, 0)):
        """An empty node: a muzzle (its +z the way it fires), a seat, a mount."""
        node = self.model.part(name, None, pivot=at, parent=self.nodes.get(parent), rotation=rotation)
        self.nodes[name] = node
        if name.startswith("Muzzle"):
            self._muzzles.append(name)
        return node

    def wreck(self, parts, at):
        """A blackened piece thrown off on death (hidden until then), its
        node at the piece's centre so that it tumbles about it."""
        name = f"Wreck_{self._wrecks}"
        self._wrecks += 1
        mesh = bake([p.tinted(0.45) for p in parts], height=self.height)
        self.nodes[name] = self.model.part(name, mesh, pivot=at, extras={"hidden_until_death": True})
        return name

    def done(self, *required):
        names = [n for n in self.nodes if n.startswith(("Wheel_", "Wreck_", "Muzzle", "Rotor", "TailRotor",
                                                         "Propeller_", "Turret", "Barrel", "Seat_", "GunnerMount",
                                                         "Engine_", "Spawn_"))]
        self.model.require(*names, *required)
        return self.model
