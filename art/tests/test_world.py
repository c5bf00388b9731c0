"""Tests of the zones' ground and settings, and of the machine builder:
run with /usr/bin/python3 -m unittest discover -s art/tests"""

import importlib
import pathlib
import sys
import tempfile
import unittest

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

import kit  # noqa: E402
from kit import glb  # noqa: E402
from kit import palette as P  # noqa: E402
from sheets.gltf_scene import Scene  # noqa: E402
from world import terrain  # noqa: E402

ZONES = ["sand", "snow", "jungle", "urban", "airport", "beach", "battlefield"]
ATMOSPHERE = {"m_AmbientSky", "m_AmbientGround", "m_Fog", "m_FogColor", "m_FogStart", "m_FogEnd", "m_SkyTop",
              "m_SkyHorizon", "m_SkyBottom", "m_ShadowDistance"}


def zone(name):
    return importlib.import_module(f"world.{name}")


def corners(model, node):
    return model.root.find(node).mesh.positions.reshape(-1, 3) + model.root.find(node).translation


def luminance(hex_text):
    r, g, b = P.hex_color(hex_text)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


class GroundTest(unittest.TestCase):
    def test_tiles_meet_end_to_end_and_side_by_side_without_a_crack(self):
        for name in ZONES:
            with self.subTest(zone=name):
                z = zone(name)
                ground, edge = z.ground(), z.edge()
                for model, node in ((ground, "Ground"), (edge, "Edge")):
                    p = corners(model, node)
                    start = {(round(x, 3), round(y, 3)) for x, y, zz in p if abs(zz) < 1e-6}
                    end = {(round(x, 3), round(y, 3)) for x, y, zz in p if abs(zz - terrain.TILE) < 1e-6}
                    self.assertEqual(start, end, f"{node}: the far end differs from the near one")
                seam = lambda p: {(round(y, 3), round(zz, 3)) for x, y, zz in p if abs(abs(x) - terrain.STRIP) < 1e-6}
                self.assertEqual(seam(corners(ground, "Ground")), seam(corners(edge, "Edge")))

    def test_the_lane_is_flat_at_ground_level(self):
        for name in ZONES:
            with self.subTest(zone=name):
                p = corners(zone(name).ground(), "Ground")
                lane = p[np.abs(p[:, 0]) <= terrain.LANE]
                self.assertTrue(len(lane) > 0)
                np.testing.assert_allclose(lane[:, 1], 0.0, atol=1e-9)

    def test_no_edge_of_the_world_within_the_fog(self):
        # the apron reaches past where the fog has swallowed everything
        for name in ZONES:
            with self.subTest(zone=name):
                z = zone(name)
                apron = corners(z.skyline(), "Apron")
                reach = np.hypot(apron[:, 0], apron[:, 2] - terrain.TILE / 2).max()
                for time in ("day", "night"):
                    self.assertLess(z.SETTINGS[time]["Atmosphere"]["m_FogEnd"], reach * 0.9)


class SettingsTest(unittest.TestCase):
    def test_day_and_night_use_the_engines_fields_and_night_stays_readable(self):
        for name in ZONES:
            settings = zone(name).SETTINGS
            for time in ("day", "night"):
                with self.subTest(zone=name, time=time):
                    air = settings[time]["Atmosphere"]
                    self.assertLessEqual(set(air), ATMOSPHERE)
                    self.assertLess(air["m_FogStart"], air["m_FogEnd"])
                    self.assertEqual(air["m_FogColor"], air["m_SkyHorizon"])  # the fog melts into the sky
                    light = settings[time]["Light"]
                    self.assertEqual(len(light["rotation"]), 3)
                    self.assertGreater(light["m_Intensity"], 0.4)
            self.assertGreater(luminance(settings["night"]["Atmosphere"]["m_AmbientSky"]), 0.12)
            self.assertLess(luminance(settings["night"]["Atmosphere"]["m_SkyTop"]),
                            luminance(settings["day"]["Atmosphere"]["m_SkyTop"]))


class MachineTest(unittest.TestCase):
    def build(self):
        m = kit.Machine("Cart", "vehicle", 2.0)
        m.body([kit.box((2, 1, 3), P.CHARCOAL, center=(0, 1, 0))])
        m.wheel((1, 0.5, 1), 0.5, 0.3)
        m.marker("Muzzle", (0, 1.5, 2))
        m.wreck([kit.box((2, 1, 3), P.CHARCOAL, center=(0, 1, 0))], (0, 1, 0))
        return m.done()

    def test_moving_parts_sit_on_their_axes_and_wrecks_wait_hidden(self):
        model = self.build()
        self.assertEqual(set(model.required_nodes), {"Wheel_0", "Muzzle", "Wreck_0"})
        wheel = model.root.find("Wheel_0")
        np.testing.assert_allclose(wheel.translation, (1, 0.5, 1))
        lo, hi = wheel.mesh.bounds()
        np.testing.assert_allclose((lo + hi) / 2, 0.0, atol=1e-6)  # turns in place about its own x
        with tempfile.NamedTemporaryFile(suffix=".glb") as f:
            f.write(glb.to_glb(model))
            f.flush()
            scene = Scene(f.name)
            whole, _, _ = scene.triangles(wrecks=True)
            intact, _, _ = scene.triangles()
            self.assertEqual(len(whole) - len(intact), len(model.root.find("Wreck_0").mesh))
            wreck = next(n for n in scene.nodes if n["name"] == "Wreck_0")
            self.assertTrue(wreck["extras"]["hidden_until_death"])


if __name__ == "__main__":
    unittest.main()
