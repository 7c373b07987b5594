"""Checks what a look at the still pictures cannot: how their pieces fit and how their layers move."""

import sys
import unittest
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets" / "generators"))

import puzzles  # noqa: E402
from puzzles import animation, geometry, jigsaw  # noqa: E402
from puzzles.canvas import SIZE, SQUARE  # noqa: E402

# How far a layer may stray from the square and still be hidden by the frame round it.
FRAME_COVER = 14


class PuzzleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = {scene.__name__: puzzles.painted(scene) for scene in puzzles.SCENES}

    def test_pieces_interlock_and_fit_their_sprites(self):
        owners = Counter()
        for index in range(jigsaw.PIECE_COUNT):
            points = geometry.trace(jigsaw.outline(index))
            box = geometry.Box.around(points)
            self.assertEqual(box.within(jigsaw.view(index)), box)
            owners.update({(round(x, 3), round(y, 3)) for x, y in points})
        unshared = [point for point, count in owners.items() if count == 1 and not {0, SIZE} & set(point)]
        self.assertEqual(unshared, [])

    def test_at_least_two_layers_move_and_none_leaves_the_frame(self):
        for name, marks in self.pictures.items():
            with self.subTest(name):
                swept = [animation.swept_box(layer) for layer in animation.layers(marks) if layer.motion]
                self.assertGreaterEqual(len(swept), 2)
                self.assertEqual([box for box in swept if box.within(SQUARE.grown(FRAME_COVER)) != box], [])

    def test_every_track_ends_as_it_starts(self):
        for name, marks in self.pictures.items():
            template = dict(animation.sources(name, marks))[f"Art/PuzzleAnim/{name}.prefab.json"]
            tracks = template["animator"]["clips"]["idle"]["tracks"]
            self.assertEqual(len({track["keys"][-1][0] for track in tracks}), 1, name)
            for track in tracks:
                with self.subTest(name, target=track["target"], property=track["property"]):
                    times, values = zip(*track["keys"])
                    self.assertEqual(list(times), sorted(set(times)))
                    self.assertEqual(values[0], values[-1])
