"""Tests of the interface art: run with /usr/bin/python3 -m unittest discover -s art/tests"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui"))

import make  # noqa: E402


class SkinTest(unittest.TestCase):
    def test_slice_borders_leave_a_middle_to_stretch(self):
        for name, (svg, borders) in make.collect().items():
            if borders is None:
                continue
            left, top, right, bottom = borders
            with self.subTest(name):
                self.assertLess(left + right, svg.width)
                self.assertLess(top + bottom, svg.height)

    def test_every_picture_is_drawn_by_the_games_renderer(self):
        self.assertEqual(make.refused_pictures(make.collect()), [])

    def test_the_pages_find_the_pictures_they_name(self):
        names = set(make.collect())
        wanted = [f"inline/{n}" for n in ("cash", "gold", "scrap", "XP", "HEADSHOT", "ads",
                                          "ammo", "ADS_B")]
        wanted += [f"level/{n}" for n in ("NORMAL", "SNIPER", "HELICOPTER", "CONVOY", "BOSS",
                                          "AIR_FIGHT", "BASE_ASSAULT", "CAR_CHASE")]
        wanted += [f"bullet/{n}_BULLET" for n in ("FIRE", "FAST", "ICE", "ELECTRIC", "EXPLOSIVE")]
        wanted += [f"medal/{n}" for n in ("LOCKED", "GOLD", "SILVER", "BRONZE", "WOOD")]
        wanted += [f"zone/{z}_{k}" for z in ("SAND", "SNOW", "JUNGLE", "URBAN", "AIRPORT",
                                              "BEACH", "BATTLEFIELD") for k in ("map", "day",
                                                                                  "night")]
        self.assertEqual([n for n in wanted if n not in names], [])
        self.assertEqual(sum(n.startswith("rank/") for n in names), 20)


if __name__ == "__main__":
    unittest.main()
