"""Runs the real program in a real window, under Xvfb. The one argument is the build folder."""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from display import Display

BUILD = Path(sys.argv.pop(1)).resolve()
TITLE = "Orvo Blackjack"
SCREEN = (750, 1334)
DESKTOP = (1024, 768)
WIDE_WINDOW = (800, 500)
PATIENCE_SECONDS = 400
POLL_SECONDS = 0.1
HALL_IS_OPEN = "GameEntry StartAsync"

RECORD_KEY = "BlackJackUserInfo"
PLAYER = {"cash": 1_000_000, "guide_id": 116, "isRate": True, "betChips": [100],
          "collectingTask": {picture: {"id": picture} for picture in (10010, 10020, 10030)}}
# What comes back for each unit staked on a push, a win and a blackjack.
RETURNS = (1, 2, 2.5)


def store(folder):
    (folder / "prefs.json").write_text(json.dumps({RECORD_KEY: json.dumps(PLAYER)}))


def centres(*paths):
    """Where the first widget is in the hall, and the others are at the table, in pixels of the screen."""
    script = ["wait 3000", f"get {paths[0]}", f"tap {paths[0]}", "wait 3000", "tap UIGamePlay/btn_deal"]
    script += [f"get {path}" for path in paths[1:]]
    with tempfile.TemporaryDirectory() as folder:
        store(Path(folder))
        result = subprocess.run([BUILD / "playtest", "--data", folder], input="\n".join(script), text=True,
                                capture_output=True, check=True)
    rects = [answer["rect"] for answer in map(json.loads, result.stdout.splitlines()) if "rect" in answer]
    return [(x + width / 2, y + height / 2) for x, y, width, height in rects]


class DesktopTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        store(self.folder)
        self.display = Display(*DESKTOP)
        self.addCleanup(self.display.stop)

    def start(self, audio="dummy", program=BUILD / "orvo-blackjack"):
        with open(self.folder / "log", "w") as log:
            self.game = subprocess.Popen([program, "--data", self.folder], stderr=log,
                                         env=self.display.environment | {"SDL_AUDIODRIVER": audio})
        self.addCleanup(self.game.wait)
        self.addCleanup(self.game.kill)

    def run_to_end(self, environment):
        return subprocess.run([BUILD / "orvo-blackjack", "--data", self.folder], env=environment, text=True,
                              capture_output=True, timeout=PATIENCE_SECONDS)

    def log(self):
        return (self.folder / "log").read_text()

    def record(self):
        return json.loads(json.loads((self.folder / "prefs.json").read_text())[RECORD_KEY])

    def until(self, condition):
        """Polls until the condition gives something, and returns that."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := condition()):
            self.assertIsNone(self.game.poll(), f"the game has ended:\n{self.log()}")
            self.assertLess(time.monotonic(), deadline, f"waited in vain:\n{self.log()}")
            time.sleep(POLL_SECONDS)
        return result

    def assert_quits_cleanly(self):
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0, self.log())
        self.assertNotIn("error:", self.log())

    def test_plays_by_mouse_in_a_resized_window_and_keeps_the_winnings(self):
        start, *round_controls = centres("UIHall/btnHome", "UIGamePlay/btn_deal",
                                         "UIGamePlay/insuredPanel/btnCancel", "UIGamePlay/btnStand")
        self.start()
        self.until(lambda: HALL_IS_OPEN in self.log())
        window = self.until(lambda: self.display.find(TITLE))
        width, height = self.display.size(window)
        self.assertLess(height, DESKTOP[1])
        self.assertAlmostEqual(width / height, SCREEN[0] / SCREEN[1], places=2)

        self.display.resize(window, *WIDE_WINDOW)
        scale = WIDE_WINDOW[1] / SCREEN[1]
        bar = (WIDE_WINDOW[0] - SCREEN[0] * scale) / 2

        def click(x, y):
            self.display.click(window, bar + x * scale, y * scale)

        # The deal is random and a loss is not saved, so hands are played until one pays. A click that comes
        # at the wrong moment hits nothing, or a chip for the next bet.
        records = [self.record()]

        def play_on():
            for control in round_controls:
                click(*control)
            records.append(self.record())
            paid = records[-1]["cash"] - records[-2]["cash"]
            return paid in [int(sum(records[-1]["betChips"]) * factor) for factor in RETURNS]

        click(*start)
        self.until(play_on)
        self.display.close(window)
        self.assert_quits_cleanly()
        # The last click on Deal may have been still on its way, and have staked the next bet.
        paid = records[-1]["cash"]
        self.assertIn(self.record()["cash"], (paid, paid - sum(self.record()["betChips"])))

    def test_saves_and_quits_on_a_signal_and_runs_silent_without_a_sound_device(self):
        for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
            with self.subTest(number.name):
                store(self.folder)
                self.start(audio="none")
                self.until(lambda: HALL_IS_OPEN in self.log())
                self.game.send_signal(number)
                self.assert_quits_cleanly()
                self.assertIn("resetRateTime", self.record())
                self.assertEqual(self.log().count("warning: The game runs silent"), 1)

    def test_refuses_a_second_game_on_the_same_folder(self):
        self.start()
        window = self.until(lambda: self.display.find(TITLE))
        second = self.run_to_end(self.display.environment)
        self.assertEqual(second.returncode, 1)
        self.assertIn("another game is already running", second.stderr)
        self.display.close(window)
        self.assert_quits_cleanly()

    def test_says_so_when_there_is_no_display(self):
        hidden = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
        result = self.run_to_end({name: value for name, value in os.environ.items() if name not in hidden})
        self.assertEqual(result.returncode, 1)
        self.assertIn("there is no display", result.stderr)

    def test_fails_by_itself_and_keeps_the_record_when_the_content_is_missing(self):
        (self.folder / "content").mkdir()
        (self.folder / "content/Builtin").symlink_to(BUILD / "content/Builtin")
        self.start(program=shutil.copy(BUILD / "orvo-blackjack", self.folder))
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 1)
        self.assertIn("DefaultPackage/index.json", self.log())
        self.assertEqual(self.record()["cash"], PLAYER["cash"])


if __name__ == "__main__":
    suppressions = Path(__file__).resolve().with_name("leaks.supp")
    os.environ["LSAN_OPTIONS"] = f"suppressions={suppressions}:print_suppressions=0"
    unittest.main()
