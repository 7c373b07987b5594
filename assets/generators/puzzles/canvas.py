"""The surface that a scene paints on. It records each mark with its bounds and its motion, if any."""

import math
import random
from contextlib import contextmanager
from typing import NamedTuple

from sketch.paint import alpha, radial
from sketch.shapes import define

from .geometry import IDENTITY, Box, apply, compose, oval, placement, rectangle, trace

SIZE = 540
SQUARE = Box(0, 0, SIZE, SIZE)
SCATTER_TRIES = 4


class Mark(NamedTuple):
    """Some SVG, with the gradients and clips that it refers to and the box that it covers."""

    markup: str
    definitions: tuple
    box: Box
    motion: tuple = ()
    pivot: tuple = None


def merged(marks, attributes=""):
    """Several marks as one group."""
    definitions = tuple(dict.fromkeys(item for mark in marks for item in mark.definitions))
    return Mark(f"<g {attributes}>" + "\n".join(mark.markup for mark in marks) + "</g>", definitions,
                Box.covering(mark.box for mark in marks))


def document(mark, view, storage="png", min_scale=0):
    """An SVG file that shows the part of `mark` inside the box `view`, to be built as `storage`."""
    width, height = view.right - view.left, view.bottom - view.top
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'data-format="{storage}" data-min-scale="{min_scale}" '
            f'viewBox="{view.left} {view.top} {width} {height}" stroke-linecap="round" '
            f'stroke-linejoin="round">\n<defs>{"".join(mark.definitions)}</defs>\n{mark.markup}\n</svg>\n')


class Canvas:
    """Marks are painted back to front. Chance comes only from `random`, so a seed fixes the picture."""

    def __init__(self, seed=0):
        self.random = random.Random(seed)
        self.marks = []
        self._matrix = IDENTITY

    def between(self, low, high):
        return self.random.uniform(low, high)

    def scatter(self, count, left, top, right, bottom):
        """Places at random, but with few clumps: each is the loneliest of several tries."""
        places = []
        for _ in range(count):
            tries = [(self.between(left, right), self.between(top, bottom)) for _ in range(SCATTER_TRIES)]
            places.append(max(tries, key=lambda new: min((math.dist(new, old) for old in places), default=0)))
        return places

    def fill(self, path, paint, opacity=1):
        self._add(path, paint, opacity, 'fill="{}" fill-opacity="{:.3f}"', 0)

    def line(self, path, paint, width=1, opacity=1):
        style = f'fill="none" stroke-width="{width:.2f}" ' + 'stroke="{}" stroke-opacity="{:.3f}"'
        self._add(path, paint, opacity, style, width / 2)

    def disc(self, x, y, radius, paint, opacity=1):
        self.fill(oval(x, y, radius), paint, opacity)

    def ellipse(self, x, y, rx, ry, paint, opacity=1):
        self.fill(oval(x, y, rx, ry), paint, opacity)

    def rect(self, x, y, width, height, paint, radius=0, opacity=1):
        self.fill(rectangle(x, y, width, height, radius), paint, opacity)

    def glow(self, x, y, radius, colour, opacity=0.7, squash=1):
        """Soft light or mist, made of a gradient because a blur is slow to rasterise."""
        falloff = radial(*(alpha(colour, share) for share in (1, 0.68, 0.32, 0.1, 0)))
        self.ellipse(x, y, radius, radius * squash, falloff, opacity)

    @contextmanager
    def at(self, x, y, scale=1, angle=0, flip=False, squash=1):
        """Paints in local coordinates whose origin is (x, y)."""
        outer = self._matrix
        self._matrix = compose(outer, placement(x, y, -scale if flip else scale, scale * squash, angle))
        yield
        self._matrix = outer

    def both_sides(self):
        """A loop over this paints its body as given and again mirrored about x = 0."""
        for flip in (False, True):
            with self.at(0, 0, flip=flip):
                yield flip

    @contextmanager
    def inside(self, path, paint=None):
        """Fills `path`, if given a paint, and keeps what is painted next within it."""
        if paint:
            self.fill(path, paint)
        clip = define("clipPath", f'<path d="{path}"{self._transform()}/>')
        with self._gathered() as marks:
            yield
        if marks:
            group = merged(marks, f'clip-path="url(#{clip.identifier})"')
            definitions = (*group.definitions, clip.markup)
            self._keep(Mark(group.markup, definitions, group.box.within(self._measure(path))))

    @contextmanager
    def reflected(self, waterline, opacity=0.35, squash=1):
        """Also paints its content upside down below `waterline`, given in the picture's coordinates."""
        with self._gathered() as marks:
            yield
        shift = waterline * (1 + squash)
        image = merged(marks, f'opacity="{opacity}" transform="matrix(1 0 0 {-squash} 0 {shift})"')
        box = Box.around((x, shift - y * squash) for x, y in image.box.corners())
        self.marks += [image._replace(box=box), *marks]

    @contextmanager
    def moving(self, motion, pivot=None):
        """Makes its content one moving layer, which turns and scales about `pivot` or else its centre."""
        with self._gathered() as marks:
            yield
        self.marks.append(merged(marks)._replace(motion=motion, pivot=pivot and apply(self._matrix, pivot)))

    @contextmanager
    def _gathered(self):
        outer, self.marks = self.marks, []
        yield self.marks
        if any(mark.motion for mark in self.marks):
            raise ValueError("a moving layer cannot be inside a clip, a reflection or another moving layer")
        self.marks = outer

    def _transform(self):
        if self._matrix == IDENTITY:
            return ""
        return ' transform="matrix(' + " ".join(f"{value:.4f}" for value in self._matrix) + ')"'

    def _measure(self, path):
        return Box.around(apply(self._matrix, point) for point in trace(path))

    def _add(self, path, paint, opacity, style, margin):
        definitions = ()
        if isinstance(paint, str):
            style = style.format(paint, opacity)
        else:
            style, definitions = style.format(f"url(#{paint.identifier})", opacity), (paint.markup,)
        box = self._measure(path).grown(margin * math.hypot(*self._matrix[:2]))
        self._keep(Mark(f'<path d="{path}" {style}{self._transform()}/>', definitions, box))

    def _keep(self, mark):
        if not mark.box.within(SQUARE).is_empty():
            self.marks.append(mark)
