"""Runs the game through playtest, and files the pictures that are taken of it."""

import json
import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path

from .sheets import sheet

DESIGN_SIZE = "750x1334"
SEED = 7
POLL_MS = 50
PATIENCE_MS = 30000
SETTLE_MS = 600
STRIP_COLUMNS = 6
STRIP_SCALE = 0.45


class PlaytestError(Exception):
    """The game did not do what a tour expected of it."""


class Studio:
    """Starts games at one screen size. Tours on several threads may share it."""

    def __init__(self, build, folder, size):
        self.size = size
        self.playtest = build / "playtest"
        self.package = build / "content" / "DefaultPackage"
        self.screens = folder / size
        self.strips = folder / "motion"
        self.screens.mkdir(parents=True, exist_ok=True)

    def table(self, name):
        """The rows of a configuration table, by id."""
        rows = json.loads((self.package / "Assets/Art/Configs" / f"{name}.json").read_text())
        return {row["id"]: row for row in rows}

    @contextmanager
    def game(self, record=None):
        """A game at its very start, for the player with this record or else for a new one."""
        with tempfile.TemporaryDirectory() as scratch:
            data = Path(scratch)
            if record:
                (data / "prefs.json").write_text(json.dumps({"BlackJackUserInfo": json.dumps(record)}))
            command = [self.playtest, "--data", data, "--size", self.size, "--seed", str(SEED)]
            pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "text": True}
            with open(data / "log", "w") as log, subprocess.Popen(command, stderr=log, **pipes) as process:
                game = Game(self, process, data)
                try:
                    yield game
                    if game.state()["errors"]:
                        raise PlaytestError("the game logged errors")
                except PlaytestError as error:
                    raise PlaytestError(f"{error}\n{(data / 'log').read_text()}") from error


class Game:
    """One running game."""

    def __init__(self, studio, process, scratch):
        self._studio = studio
        self._process = process
        self._scratch = scratch

    def _ask(self, *words):
        print(*words, file=self._process.stdin, flush=True)
        answer = self._process.stdout.readline()
        if not answer:
            raise PlaytestError(f"the game ended during {words}")
        return json.loads(answer)

    def do(self, *words):
        """Gives a command that must succeed, and returns its answer."""
        answer = self._ask(*words)
        if not answer["ok"]:
            raise PlaytestError(f"{words}: {answer['error']}")
        return answer

    def state(self):
        return self.do("state")

    def wait(self, milliseconds):
        self.do("wait", milliseconds)

    def is_open(self, window):
        return window in self.state()["windows"]

    def until(self, condition, what):
        """Lets time pass until the condition holds."""
        for _ in range(PATIENCE_MS // POLL_MS):
            if condition():
                return
            self.wait(POLL_MS)
        raise PlaytestError(f"waited in vain for {what}")

    def reach(self, path):
        """Lets time pass until a widget can be tapped."""
        self.until(lambda: self._ask("get", path).get("reachable"), path)

    def tap(self, path, then=SETTLE_MS):
        """Taps a widget as soon as it can be reached, and lets `then` milliseconds pass."""
        self.reach(path)
        self.do("tap", path)
        self.wait(then)

    def scroll(self, path):
        """Drags a widget's content to its end."""
        x, y, width, height = self.do("get", path)["rect"]
        for _ in range(3):
            self.do(
                "drag", *map(round, (x + width / 2, y + height * 0.85, x + width / 2, y + height * 0.1, 300))
            )
        self.wait(3 * SETTLE_MS)

    def shot(self, name):
        """Takes the picture of a screen."""
        self.do("shot", self._studio.screens / f"{name}.png")

    def strip(self, name, frames, every, crop=None):
        """Lets `frames` times `every` milliseconds pass. At the design size they are filmed."""
        if self._studio.size != DESIGN_SIZE:
            for _ in range(frames):
                self.wait(every)
            return
        pictures = [(f"{frame * every} ms", self._scratch / f"{frame}.png") for frame in range(frames)]
        for _, file in pictures:
            self.do("shot", file)
            self.wait(every)
        size = tuple(map(int, DESIGN_SIZE.split("x")))
        sheet(self._studio.strips / f"{name}.png", pictures, size, STRIP_COLUMNS, STRIP_SCALE, crop)
