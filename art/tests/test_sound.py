"""Checks of the measuring and levelling code and of the sound list.

Run with: /usr/bin/python3 -m unittest discover -s art/tests
"""

import os
import sys
import unittest

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sound"))

import catalogue  # noqa: E402
import loudness  # noqa: E402
from dsp import RATE, loop_noise, loop_tone, rng_for, samples  # noqa: E402


class SeamTest(unittest.TestCase):
    def test_built_loops_read_seamless_and_a_cut_reads_as_a_click(self):
        n = samples(1.0)
        seamless = loop_tone(n, 97.0, (1.0, 0.5, 0.25)) + 0.3 * loop_noise(n, rng_for("t"), 100,
                                                                          2000)
        self.assertLess(loudness.seam_ratio(seamless), 2.0)
        # A tone that does not fit the length jumps at the loop point.
        t = np.arange(n) / RATE
        cut = np.sin(2 * np.pi * 97.3 * t + 1.0)
        self.assertGreater(loudness.seam_ratio(cut), 4.0)


class LevelTest(unittest.TestCase):
    def test_levelled_clips_meet_the_target_and_stay_under_the_ceiling(self):
        rng = rng_for("level")
        n = samples(0.5)
        cases = [rng.uniform(-1, 1, n) * np.exp(-np.arange(n) / 2000.0),  # a burst
                 np.sin(np.arange(n) * 0.05) * 0.01]  # a quiet tone
        for x in cases:
            y, limited = loudness.level(x, -20.0)
            self.assertLessEqual(loudness.peak_db(y), loudness.PEAK_CEILING_DB + 1e-6)
            if not limited:
                self.assertAlmostEqual(loudness.loudness(y), -20.0, places=1)

    def test_limiter_holds_every_sample_under_its_ceiling(self):
        rng = rng_for("limit")
        x = rng.uniform(-0.2, 0.2, samples(0.3))
        x[1000] = 1.0  # a spike far above the rest
        y = loudness.limit(x, -6.0)
        self.assertLessEqual(loudness.peak_db(y), -6.0 + 1e-6)
        # Away from the spike the signal passes untouched.
        np.testing.assert_allclose(y[5000:], x[5000:] / np.max(np.abs(x)))


class CatalogueTest(unittest.TestCase):
    def test_every_sound_id_is_listed_once_and_only_the_known_loops_loop(self):
        ids = [e.id for e in catalogue.SOUNDS]
        self.assertEqual(len(ids), 76)  # 77 ids, of which one is never played
        self.assertEqual(len(set(ids)), len(ids))
        loops = {e.id for e in catalogue.SOUNDS if e.loop}
        self.assertEqual(loops, {
            "TANK_ENGINE_LOOP", "HELICOPTER_ENGINE_LOOP", "HUMMER_ENGINE_LOOP",
            "DRONE_ENGINE_LOOP", "PLANE_ENGINE_LOOP", "PLAYER_HELICOPTER_ENGINE_LOOP",
            "AMBIENT_DEFAULT", "PLAYER_BREATHING", "LOOTBOX_BAR_FILL"})
        self.assertEqual([e.id for e in catalogue.MUSIC],
                         ["MAP", "RESULTS_COMPLETE", "RESULTS_FAILED", "LOOTBOX_OPENING"])
        for e in catalogue.SOUNDS + catalogue.MUSIC:
            self.assertIn(e.group, catalogue.GROUPS)


if __name__ == "__main__":
    unittest.main()
