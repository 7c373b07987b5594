"""Runs the asset builder on small trees of sources."""

import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from array import array
from pathlib import Path

BUILDER = Path(__file__).resolve().parents[2] / "tools" / "assets" / "build.py"


def svg(attributes='width="33" height="21"', colour="red"):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}><circle r="9" fill="{colour}"/></svg>'


class Tree:
    """A source folder with an output folder and a cache of its own."""

    def __init__(self, test, sources):
        self.root = Path(test.enterContext(tempfile.TemporaryDirectory()))
        self.package = self.root / "output" / "DefaultPackage"
        self.write(sources)

    def write(self, sources):
        for name, content in sources.items():
            if isinstance(content, (dict, list)):
                content = json.dumps(content)
            path = self.root / "source" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content.encode() if isinstance(content, str) else content)

    def build(self, check=True):
        folders = [f"--{name}={self.root / name}" for name in ("source", "output", "cache")]
        result = subprocess.run([sys.executable, BUILDER, *folders], capture_output=True, text=True,
                                env={"PATH": os.environ["PATH"]})
        assert not check or result.returncode == 0, result.stderr
        return result

    def index(self):
        return json.loads((self.package / "index.json").read_bytes())

    def files(self):
        """Each built file's inode and time, which change whenever it is written."""
        return {path.name: (path.stat().st_ino, path.stat().st_mtime_ns)
                for path in self.package.rglob("*") if path.is_file()}


class BuilderTest(unittest.TestCase):
    def test_gives_each_source_its_address_and_files(self):
        tree = Tree(self, {
            "Art/card.svg": svg('width="33" height="21" data-border="1 2 3 4"'),
            "Art/felt.svg": svg('width="8" height="8" data-format="jpg" data-max-scale="1"'),
            "Art/Card.prefab.json": {"sprite": {"image": "Assets/Art/card"}},
            "Art/table.json": [],
            "UI/kit/star.svg": svg('width="33" height="21" data-format="png8" data-min-scale="1"'),
            "generators/windows.py": "def generate():\n yield 'UI/Hall.ui.json', {'image': 'star'}",
        })
        tree.build()

        index = tree.index()
        self.assertEqual({address.removeprefix("Assets/Art/"): entry["type"]
                          for address, entry in index.items()},
                         {"card": "sprite", "felt": "sprite", "Card": "prefab", "table.json": "text",
                          "UIResource/star.png": "sprite", "UIPackage/UIMainPackage.bytes": "text"})
        card, felt = index["Assets/Art/card"], index["Assets/Art/felt"]
        self.assertEqual((card["size"], card["border"], card["opaque"]), ([33, 21], [1, 2, 3, 4], False))
        self.assertEqual({level["scale"]: struct.unpack_from(">II",
                                                             (tree.package / level["file"]).read_bytes(), 16)
                          for level in card["levels"]}, {2: (66, 42), 1: (33, 21), 0.5: (17, 11)})
        self.assertTrue(felt["opaque"])
        self.assertEqual({level["scale"]: (tree.package / level["file"]).read_bytes()[6:10]
                          for level in felt["levels"]}, {1: b"JFIF", 0.5: b"JFIF"})
        self.assertEqual({level["scale"]: b"PLTE" in (tree.package / level["file"]).read_bytes()
                          for level in index["Assets/Art/UIResource/star.png"]["levels"]}, {2: True, 1: True})
        self.assertEqual(json.loads((tree.package / "Assets/Art/UIPackage/UIMainPackage.bytes").read_bytes()),
                         {"components": {"Hall": {"image": "star"}}, "images": ["star"], "sounds": []})

    def test_makes_only_what_has_changed(self):
        counter = "with open(__file__.replace('source/generators/count.py', 'runs'), 'a') as f: f.write('x')"
        tree = Tree(self, {"Art/a.svg": svg(), "Art/b.svg": svg(), "Art/c.txt": "c",
                           "generators/count.py": counter})
        tree.build()
        first = tree.files()

        tree.write({"Art/a.svg": svg()})
        tree.build()
        self.assertEqual(tree.files(), first)
        self.assertEqual((tree.root / "runs").read_text(), "x")

        (tree.package / "Assets/Art/a@1.png").unlink()
        tree.build()
        tree.write({"Art/b.svg": svg(colour="blue")})
        (tree.root / "source/Art/c.txt").unlink()
        tree.build()
        second = tree.files()
        self.assertEqual(first.keys() - second.keys(), {"c.txt"})
        self.assertEqual({name for name in second if second[name] != first[name]},
                         {"a@1.png", "b@2.png", "b@1.png", "b@0.5.png", "index.json"})
        output = tree.root / "output"
        self.assertEqual(json.loads((output / "checksums.json").read_bytes()),
                         {str(path.relative_to(output)): zlib.crc32(path.read_bytes())
                          for path in output.glob("*/**/*") if path.is_file()})

    def test_a_failed_build_leaves_nothing_that_passes_for_current(self):
        tree = Tree(self, {"Art/a.txt": "old"})
        tree.build()
        tree.write({"Art/a.txt": "new",
                    "Art/z.font.json": {"family": "None", "style": "Bold", "unicodes": []}})
        for _ in range(2):
            self.assertIn("Art/z.font.json: family", tree.build(check=False).stderr)

        tree.write({"Art/a.txt": "old"})
        (tree.root / "source/Art/z.font.json").unlink()
        tree.build()
        self.assertEqual((tree.package / "Assets/Art/a.txt").read_text(), "old")

    def test_names_the_file_and_member_at_fault(self):
        cases = [
            ("Art/A.prefab.json", {"children": [{"sprite": {"image": "Assets/Art/no"}}]},
             "children[0].sprite.image"),
            ("Art/A.prefab.json", {"cube": {"faces": ["Assets/Art/ok", "no"]}}, "cube.faces[1]"),
            ("Art/A.prefab.json", {"audio": {"clip": "Assets/Art/ok"}}, "audio.clip: there is no audio"),
            ("Builtin/A.scene.json", {"objects": [{"particles": {"image": "Assets/Art/ok"}}]},
             "particles.image"),
            ("Art/A.data.json", {"images": [{"face": "Assets/Art/no"}]}, "images[0].face"),
            ("Art/Configs/tbmapnode.json", [{"map_bg": "star", "map_flag": "", "map_icon": "no"}],
             "[0].map_icon"),
            ("UI/A.ui.json", {"children": [{"image": "star"}, {"icon": "no"}]}, "children[1].icon"),
            ("UI/A.ui.json", {"item": "star"}, "item: there is no component"),
            ("UI/A.ui.json", {"sound": "no"}, "sound: there is no sound"),
            ("Art/A.prefab.json", '{"name": }', "line 1 column 10"),
            ("Art/A.prefab.json", '{"name": "a", "name": "b"}', '"name" appears twice'),
            ("Art/a.svg", "<svg", "malformed SVG"),
            ("Art/a.svg", svg('width="100%" height="5"'), "width"),
            ("Art/a.svg", svg('width="9" height="9" data-border="5 0 5 0"'), "data-border"),
            ("Art/a.mid", "MThd", "malformed MIDI"),
            ("Art/a.png", "", "must end in"),
            ("Art/ok.txt", "", "is taken by Art/ok.svg"),
            ("UI/other/star.ui.json", {}, "UI/star.svg"),
            ("generators/a/__init__.py", "def generate():\n yield 'Art/../../a.txt', ''", "is not below"),
        ]
        for name, content, expected in cases:
            with self.subTest(name=name, expected=expected):
                result = Tree(self,
                              {"Art/ok.svg": svg(), "UI/star.svg": svg(), name: content}).build(check=False)
                self.assertEqual(result.returncode, 1)
                self.assertIn(name.removesuffix("/__init__.py"), result.stderr)
                self.assertIn(expected, result.stderr)

    def test_music_rings_on_into_its_own_beginning(self):
        # A second at the default tempo, silent but for a piano note in its last quarter.
        track = bytes([3, 0x90, 60, 100, 1, 60, 0, 0, 0xFF, 0x2F, 0])
        score = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 2, b"MTrk", len(track)) + track
        tree = Tree(self, {"Art/tune.mid": score})
        tree.build()

        ogg = tree.package / tree.index()["Assets/Art/tune"]["file"]
        samples = array("f", subprocess.check_output(["sox", ogg, "-t", "f32", "-c", "1", "-"]))
        self.assertEqual(len(samples), 44100)
        self.assertGreater(max(samples[:400]), 0.5 * max(samples[-400:]))
        self.assertGreater(max(samples[-400:]), 0.01)


if __name__ == "__main__":
    unittest.main()
