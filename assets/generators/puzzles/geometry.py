"""Outlines as SVG path data, and the boxes and matrices that measure them.

Paths use only the absolute commands M, L, H, V, Q, C and Z, so that any of them can be measured here.
Angles are in degrees and turn clockwise, because y points down.
"""

import math
import re
from typing import NamedTuple

IDENTITY = (1, 0, 0, 1, 0, 0)
QUARTER_CIRCLE_HANDLE = 0.5523
CURVE_SAMPLES = 6


class Box(NamedTuple):
    """An upright rectangle."""

    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def around(points):
        xs, ys = zip(*points)
        return Box(min(xs), min(ys), max(xs), max(ys))

    @staticmethod
    def covering(boxes):
        return Box.around(corner for box in boxes for corner in (box[:2], box[2:]))

    def grown(self, margin):
        return Box(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)

    def within(self, other):
        return Box(*map(max, self[:2], other[:2]), *map(min, self[2:], other[2:]))

    def is_empty(self):
        return self.right <= self.left or self.bottom <= self.top

    def corners(self):
        return [(x, y) for x in (self.left, self.right) for y in (self.top, self.bottom)]


def compose(outer, inner):
    """The matrix that applies `inner` and then `outer`."""
    a, b, c, d, _, _ = outer
    return (a * inner[0] + c * inner[1], b * inner[0] + d * inner[1],
            a * inner[2] + c * inner[3], b * inner[2] + d * inner[3], *apply(outer, inner[4:]))


def apply(matrix, point):
    a, b, c, d, e, f = matrix
    return a * point[0] + c * point[1] + e, b * point[0] + d * point[1] + f


def placement(x, y, scale_x, scale_y, angle):
    """The matrix that scales, then turns, then moves to (x, y)."""
    cos, sin = polar(1, angle)
    return cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, x, y


def polar(radius, angle, x=0, y=0):
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def spread(first, last, count):
    """`count` evenly spaced values, both ends included."""
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def trace(path, samples=CURVE_SAMPLES):
    """Points along a path: every corner, and `samples` points of every curve."""
    points = []
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", path):
        numbers = [float(number) for number in text.replace(",", " ").split()]
        pairs = list(zip(numbers[::2], numbers[1::2]))
        if command in "MLZ":
            points += pairs
        elif command == "H":
            points.append((numbers[0], points[-1][1]))
        elif command == "V":
            points.append((points[-1][0], numbers[0]))
        elif command in "QC" and len(pairs) == (2 if command == "Q" else 3):
            controls = [points[-1], *pairs]
            points += [_on_curve(controls, (i + 1) / samples) for i in range(samples)]
        else:
            raise ValueError(f"cannot measure '{command}{text}' in the path '{path}'")
    return points


def _on_curve(controls, t):
    while len(controls) > 1:
        controls = [(ax + (bx - ax) * t, ay + (by - ay) * t)
                    for (ax, ay), (bx, by) in zip(controls, controls[1:])]
    return controls[0]


def segment(command, *points):
    return command + " ".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points):
    return segment("M", *points) + "Z"


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    kx, ky = rx * QUARTER_CIRCLE_HANDLE, ry * QUARTER_CIRCLE_HANDLE
    return (segment("M", (x + rx, y))
            + segment("C", (x + rx, y + ky), (x + kx, y + ry), (x, y + ry))
            + segment("C", (x - kx, y + ry), (x - rx, y + ky), (x - rx, y))
            + segment("C", (x - rx, y - ky), (x - kx, y - ry), (x, y - ry))
            + segment("C", (x + kx, y - ry), (x + rx, y - ky), (x + rx, y)) + "Z")


def rectangle(x, y, width, height, radius=0):
    right, bottom, r = x + width, y + height, radius
    if not radius:
        return polygon([(x, y), (right, y), (right, bottom), (x, bottom)])
    return (segment("M", (x + r, y), (right - r, y)) + segment("Q", (right, y), (right, y + r))
            + segment("L", (right, bottom - r)) + segment("Q", (right, bottom), (right - r, bottom))
            + segment("L", (x + r, bottom)) + segment("Q", (x, bottom), (x, bottom - r))
            + segment("L", (x, y + r)) + segment("Q", (x, y), (x + r, y)) + "Z")


def arch(x, y, width, height):
    """A round-headed doorway whose sill is centred on (x, y)."""
    r = width / 2
    spring, crown = y - height + r, y - height - r / 3
    return (segment("M", (x - r, y), (x - r, spring))
            + segment("C", (x - r, crown), (x + r, crown), (x + r, spring)) + segment("L", (x + r, y)) + "Z")


def star_shape(x, y, radius, waist=0.5, points=5):
    return polygon([polar(radius * (waist if i % 2 else 1), 180 * i / points - 90, x, y)
                    for i in range(points * 2)])


def leaf_shape(x, y, length, angle, fullness=0.35):
    """A pointed leaf that grows from (x, y) in the direction `angle`."""
    middle = polar(length * 0.45, angle, x, y)
    left, right = (polar(length * fullness, angle + side, *middle) for side in (-90, 90))
    return (segment("M", (x, y)) + segment("Q", left, polar(length, angle, x, y))
            + segment("Q", right, (x, y)) + "Z")


def walk(path, samples):
    """Yields (share of the way, x, y, heading) along an open path."""
    points = trace(path, samples)
    last = len(points) - 1
    for i, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, last)]
        yield i / last, x, y, math.degrees(math.atan2(by - ay, bx - ax))


def tapered(path, start_width, end_width):
    """The outline of a stroke along `path` whose width changes evenly: a trunk, a tail, a stem."""
    left, right = [], []
    for t, x, y, heading in walk(path, 14):
        half = (start_width + (end_width - start_width) * t) / 2
        left.append(polar(half, heading - 90, x, y))
        right.append(polar(half, heading + 90, x, y))
    return polygon(left + right[::-1])


def skyline(heights, left=0, right=540, floor=540):
    """Land whose crest rolls smoothly through evenly spaced `heights`, closed down to `floor`."""
    xs = spread(left, right, len(heights))
    third = (xs[1] - xs[0]) / 3
    padded = [heights[0], *heights, heights[-1]]
    slopes = [(after - before) / 6 for before, after in zip(padded, padded[2:])]
    path = segment("M", (left, floor), (left, heights[0]))
    for i in range(len(heights) - 1):
        path += segment("C", (xs[i] + third, heights[i] + slopes[i]),
                        (xs[i + 1] - third, heights[i + 1] - slopes[i + 1]), (xs[i + 1], heights[i + 1]))
    return path + segment("L", (right, floor)) + "Z"
