"""Tests of the art kit: run with /usr/bin/python3 -m unittest discover -s art/tests"""

import io
import pathlib
import sys
import tempfile
import unittest

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

import kit  # noqa: E402
from kit import checks, glb, humanoid, shapes  # noqa: E402
from kit import palette as P  # noqa: E402
from kit.model import Clip  # noqa: E402
from sheets.gltf_scene import Scene  # noqa: E402


def signed_volume(mesh):
    p = mesh.positions
    return float(np.einsum("ij,ij->i", p[:, 0], np.cross(p[:, 1], p[:, 2])).sum() / 6)


def little_person():
    model, rig = humanoid.new_person("Little")
    parts = [kit.box((0.5, 0.5, 0.5), P.ENEMY_RED, 0.05, center=(0, 3.25, 0)).bound_to("Head"),
             kit.box((0.3, 0.25, 0.3), P.BOOT, center=(0.22, 0.125, 0)).bound_to("Foot_L"),
             kit.box((0.3, 0.25, 0.3), P.BOOT, center=(-0.22, 0.125, 0)).bound_to("Foot_R"),
             kit.box((0.3, 0.5, 0.3), P.OLIVE, center=(0.58, 2.2, 0)).bound_to("UpperArm_L")]
    model.skin_body(kit.bake(parts, 2.0))
    rig.marker("HeadMarker", "Head", (0, 3.0, 0))
    model.require("HeadMarker")
    kit.make_clip(model, "wave", 1.0, [(0, {"UpperArm_L": (0, 0, 20)}), (0.5, {"UpperArm_L": (0, 0, 150),
                                                                              "Hips.t": (0, 0.1, 0)})],
                  loop=True)
    return model


class ShapesTest(unittest.TestCase):
    def test_every_primitive_is_closed_and_faces_out(self):
        cases = {
            "box": shapes.box((1, 2, 3), P.WHITE),
            "bevelled box": shapes.box((1, 2, 3), P.WHITE, bevel=0.2),
            "cylinder": shapes.cylinder(0.5, 2, P.WHITE, bevel=0.1),
            "cone": shapes.cone(0.5, 1, P.WHITE),
            "sphere": shapes.sphere(1, P.WHITE),
            "dome": shapes.dome(1, P.WHITE),
            "capsule": shapes.capsule(0.4, 2, P.WHITE),
            "wedge": shapes.wedge((1, 1, 2), P.WHITE),
            "icosphere": shapes.icosphere(1, P.WHITE, 1),
            "tube": shapes.tube(1, 0.6, 1, P.WHITE),
        }
        for name, mesh in cases.items():
            with self.subTest(name):
                # a closed surface has no open edge: each edge is used twice, once each way
                edges = {}
                for tri in np.round(mesh.positions, 6):
                    for a, b in ((0, 1), (1, 2), (2, 0)):
                        key = (tuple(tri[a]), tuple(tri[b]))
                        edges[key] = edges.get(key, 0) + 1
                for (a, b), n in edges.items():
                    self.assertEqual(edges.get((b, a), 0), n, f"open or doubled edge in {name}")
                self.assertGreater(signed_volume(mesh), 0, f"{name} is inside out")

    def test_mirroring_keeps_faces_outward(self):
        m = shapes.wedge((1, 1, 2), P.WHITE).moved(2, 0, 0)
        self.assertAlmostEqual(signed_volume(m.mirrored_x()), signed_volume(m))

    def test_bake_darkens_toward_the_ground_and_in_creases(self):
        low = shapes.box((1, 1, 1), P.WHITE, center=(0, 0.5, 0))
        high = shapes.box((1, 1, 1), P.WHITE, center=(0, 1.5, 0))
        alone = kit.bake([high], height=2.0)
        stacked = kit.bake([low, high], height=2.0)
        y = stacked.positions[:, :, 1].ravel()
        c = stacked.colors[:, :, 0].ravel()
        self.assertLess(c[y < 0.01].max(), c[y > 1.99].min())  # ground
        self.assertAlmostEqual(c[y > 1.99].min(), P.WHITE[0])  # full colour at the top
        seam = alone.positions[:, :, 1].ravel() < 1.01
        on_seam = stacked.colors[len(low):, :, 0].ravel()[seam]
        self.assertTrue(np.all(on_seam < alone.colors[:, :, 0].ravel()[seam]))  # crease


class GlbTest(unittest.TestCase):
    def test_written_file_poses_like_the_model(self):
        model = little_person()
        data = glb.to_glb(model)
        with tempfile.NamedTemporaryFile(suffix=".glb") as f:
            f.write(data)
            f.flush()
            scene = Scene(f.name)
            clip = model.clips[0]
            for t in (0.0, 0.25, 0.5, 0.9):
                tris, _, _ = scene.triangles("wave", t)
                expected = kit.posed_positions(model, clip, t)
                self.assertEqual(len(tris), len(expected))
                np.testing.assert_allclose(np.sort(tris.reshape(-1, 3), axis=0),
                                           np.sort(expected.reshape(-1, 3), axis=0), atol=1e-4)
            self.assertEqual(scene.doc["animations"][0]["extras"]["loop"], True)

    def test_files_face_plus_z_with_the_left_hand_on_plus_x(self):
        # as glTF models do; the engine mirrors x at load, so the left lands on its -x
        model, rig = humanoid.new_person("Facing")
        model.skin_body(kit.box((0.3, 0.3, 0.3), P.BOOT, center=(0.22, 0.15, 0)).bound_to("Foot_L"))
        rig.marker("Muzzle", "Hand_R", (-0.58, 1.5, 1.2))
        with tempfile.NamedTemporaryFile(suffix=".glb") as f:
            f.write(glb.to_glb(model))
            f.flush()
            scene = Scene(f.name)
            self.assertGreater(scene.node_position("Muzzle")[2], 1.0)
            self.assertGreater(scene.node_position("Hand_L")[0], 0.0)

    def test_colours_are_stored_linear_and_shown_as_the_palette(self):
        # glTF vertex colours are linear; the game turns them back into the
        # palette's screen values, and so must the sheets
        model = kit.Model("Swatch", "prop", None)
        model.part("Body", kit.box((1, 1, 1), P.ENEMY_RED))
        with tempfile.NamedTemporaryFile(suffix=".glb") as f:
            f.write(glb.to_glb(model))
            f.flush()
            scene = Scene(f.name)
            stored = scene.accessor(scene.doc["meshes"][0]["primitives"][0]["attributes"]["COLOR_0"])
            self.assertAlmostEqual(float(stored[0][0]), 0.672, places=2)  # 0xD6 in linear light
            self.assertAlmostEqual(float(stored[0][1]), 0.021, places=2)
            _, colors, _ = scene.triangles()
            np.testing.assert_allclose(colors.reshape(-1, 3)[0], P.ENEMY_RED, atol=1e-4)

    def test_events_are_written_sorted_in_extras(self):
        model = little_person()
        model.clips[0].event(0.7, "Late").event(0.2, "Early")
        doc, _ = glb.read_glb(glb.to_glb(model))
        self.assertEqual(doc["animations"][0]["extras"]["events"],
                         [{"time": float(np.float32(0.2)), "name": "Early"},
                          {"time": float(np.float32(0.7)), "name": "Late"}])

    def test_the_same_model_gives_the_same_bytes(self):
        self.assertEqual(glb.to_glb(little_person()), glb.to_glb(little_person()))

    def test_a_broken_file_is_refused(self):
        data = bytearray(glb.to_glb(little_person()))
        data[0] = 0
        with self.assertRaises(ValueError):
            glb.read_glb(bytes(data))


class ChecksTest(unittest.TestCase):
    def problems(self, model):
        return " | ".join(checks.check_model(model))

    def test_a_sound_model_passes_but_for_its_height(self):
        # the little person is 3.5 units only by accident of its head: check what is said
        text = self.problems(little_person())
        self.assertNotIn("loop", text)
        self.assertNotIn("ground", text)
        self.assertNotIn("no node", text)

    def test_faults_are_caught(self):
        cases = []
        m = little_person()
        m.require("Muzzle")
        cases.append((m, "no node 'Muzzle'"))
        m = little_person()
        m.clips[0].rotations["UpperArm_L"][-1] = (1.0, kit.mathx.quat_from_euler(0, 0, 90))
        cases.append((m, "does not loop"))
        m = little_person()
        m.body.mesh = m.body.mesh.moved(0, 0.5, 0)
        cases.append((m, "not on the ground"))
        m = little_person()
        m.budget = 10
        cases.append((m, "over the soldier budget"))
        m = little_person()
        sink = Clip("sink", 1.0, False)
        sink.translations["Hips"] = [(0.0, (0, 1.55, 0)), (1.0, (0, 1.0, 0))]
        m.clips.append(sink)
        cases.append((m, "sinks"))
        for model, expected in cases:
            with self.subTest(expected):
                self.assertIn(expected, self.problems(model))


class DocumentedExampleTest(unittest.TestCase):
    def test_the_example_in_the_docs_builds_and_passes(self):
        text = (pathlib.Path(__file__).resolve().parents[2] / "docs" / "art.md").read_text()
        code = text.split("```python\n", 1)[1].split("```", 1)[0]
        scope = {}
        exec(compile(code, "docs/art.md", "exec"), scope)
        model = scope["wind_pump"]()
        self.assertEqual(checks.check_model(model), [])
        rotor = model.root.find("Rotor")
        np.testing.assert_allclose(rotor.translation, (0, 6.3, 0.4))
        centre = rotor.mesh.positions.reshape(-1, 3).mean(axis=0)
        self.assertLess(abs(centre[0]) + abs(centre[1]), 0.05)  # turns in place
        doc, _ = glb.read_glb(glb.to_glb(model))
        self.assertEqual([n["name"] for n in doc["nodes"]], ["WindPump", "Body", "Rotor"])


if __name__ == "__main__":
    unittest.main()
