"""The pair of dice: their faces, and a throw that ends on each number."""

import math
from dataclasses import dataclass

from sketch.dice import PIPS
from sketch.light import shadow
from sketch.paint import linear, radial
from sketch.palette import NIGHT, WHITE
from sketch.shapes import circle, document, slab
from sketch.templates import clip, node, playing, track

from .parts import address, sprite


@dataclass(frozen=True)
class Throw:
    """How one die travels, in units of 100 design pixels on the screen and in degrees."""

    given_rotation: tuple  # What the game sets on the die's own object.
    start: tuple
    rest: tuple
    rest_yaw: float
    bounces: tuple  # When it meets the table.
    rest_time: float


THROWS = (
    Throw((-45, 65, -40), (0.5, -5.4), (-1.08, 0.06), 13, (0.3, 0.62, 0.86, 1.03), 1.2),
    Throw((-45, 50, -50), (2.8, -4.9), (1.08, -0.06), -16, (0.37, 0.7, 0.94, 1.11), 1.28),
)
GIVEN_SCALE = 200
EDGE = 1.3
VIEW_TILT = 21  # The table is seen from the player's seat, so the near sides of a die show.
LIFT = 0.9  # How far up the screen a unit of height carries a die,
NEARNESS = 0.28  # and how much larger it makes it.
HOP_HEIGHTS = (1.0, 0.85, 0.42, 0.15)
# Where a die is at each bounce: the share of the way that it has come, and the turns still to make.
WAY = (0.72, 1.1, 1.06, 1.015)
START_SPIN = (-700, -330)
SPINS = ((-400, -170), (-190, -55), (-75, -8), (0, 0))
ROCK = 7

# The cube's faces are toward the viewer, away, right, left, top and bottom, so opposites add up to seven.
FACES = (1, 6, 3, 4, 2, 5)
TURN_TO_VIEWER = {1: [0, 0, 0], 6: [0, 180, 0], 3: [0, 90, 0], 4: [0, -90, 0], 2: [-90, 0, 0], 5: [90, 0, 0]}

FACE_SIZE = 130
PIP_SPACING = 31
BEVEL = "#e6d6b8"

FLIGHT = "upright/flight"
SHADOW = "upright/shadow"


def sprites():
    for value in FACES:
        yield f"die_{value}", _face(value)
    blot = shadow(slab(144, 144, NIGHT, 26), drop=0, softness=11, strength=0.75)
    yield "die_shadow", document(220, 220, blot, centred=True, max_scale=1)


def templates():
    # The pool of shade quietens the cards and the felt's lettering round the dice.
    pool = sprite("pool", "flash", 0, color=NIGHT, scale=[380, 230, 1],
                  animator=playing(track("", "alpha", (0, 0), (0.4, 0), (1.1, 0.5))))
    yield node("TouZi2", *(_die(f"die{number}", throw) for number, throw in enumerate(THROWS, 1)), pool)


def _face(value):
    ivory = radial(WHITE, (0.6, "#fffaf0"), "#f4e8d0", reach=0.72)
    side = FACE_SIZE - 1
    layers = [slab(side, side, BEVEL, 19)]
    layers += [slab(side - 2 * inset, side - 2 * inset, ivory, 19 - inset / 2, opacity=opacity)
               for inset, opacity in ((2, 0.45), (4, 0.6), (6.5, 1))]
    radius, ink = (21, linear("#a81622", "#f2555a")) if value == 1 else (12, linear(NIGHT, "#47346f"))
    for column, row in PIPS[value]:
        x, y = column * PIP_SPACING, row * PIP_SPACING
        layers += [circle(x, y, radius + 1.8, BEVEL, opacity=0.7), circle(x, y, radius, ink)]
    return document(FACE_SIZE, FACE_SIZE, layers, centred=True)


def _die(name, throw):
    cube = node("cube",
                cube={"faces": [address(f"die_{value}") for value in FACES], "size": EDGE, "order": 1})
    flight = node("flight", node("yaw", node("spin", cube)), rotation=[VIEW_TILT, 0, 0])
    # This undoes the game's rotation and scale, so that everything below it is in the screen's axes.
    upright = node("upright", sprite("shadow", "die_shadow", 0), flight, scale=100 / GIVEN_SCALE,
                   rotation=_inverse_rotation(*throw.given_rotation))
    motion = _motion(throw)
    clips = {f"dice_roll_{value}": clip(*motion, track(f"{FLIGHT}/yaw/spin/cube", "rotation", (0, turn)))
             for value, turn in sorted(TURN_TO_VIEWER.items())}
    return node(name, upright, animator={"clips": clips})


def _motion(throw):
    """The tracks of a throw, which are the same whichever face ends up in front."""
    moments = list(_moments(throw))
    spin = [(0, [*START_SPIN, 0])] + [(time, [*turns, 0]) for time, turns in zip(throw.bounces, SPINS)]
    spin += [((throw.bounces[-1] + throw.rest_time) / 2, [ROCK, 0, 0], "outQuad"),
             (throw.rest_time, [0, 0, 0], "inQuad")]
    yaw = [(0, [0, 0, throw.rest_yaw * 12]), (throw.rest_time, [0, 0, throw.rest_yaw], "outQuad")]
    return [
        track(FLIGHT, "position", *((time, [x, y + LIFT * height, 0]) for time, x, y, height in moments)),
        track(FLIGHT, "scale", *((time, 1 + NEARNESS * height) for time, _, _, height in moments)),
        track(FLIGHT, "alpha", (0, 0), (0.06, 1)),
        track(f"{FLIGHT}/yaw", "rotation", *yaw),
        track(f"{FLIGHT}/yaw/spin", "rotation", *spin),
        track(SHADOW, "position", *((time, [x, y - 0.3, 0]) for time, x, y, _ in moments)),
        track(SHADOW, "alpha", (0, 0), *((time, 1 - 0.5 * height) for time, _, _, height in moments[1:])),
        track(SHADOW, "rotation", *yaw),
    ]


def _moments(throw, steps=6):
    """Yields (time, x, y, height) along the hops, each of which is a parabola."""
    def moment(time, way, height):
        return time, *(start + (rest - start) * way for start, rest in zip(throw.start, throw.rest)), height

    times, ways = (0, *throw.bounces), (0, *WAY)
    for hop, top in enumerate(HOP_HEIGHTS):
        for step in range(steps):
            part = step / steps
            # The die leaves the hand at the top of its first arc.
            height = top * (1 - part ** 2 if hop == 0 else 4 * part * (1 - part))
            yield moment(times[hop] + (times[hop + 1] - times[hop]) * part,
                         ways[hop] + (ways[hop + 1] - ways[hop]) * part, height)
    yield moment(times[-1], ways[-1], 0)
    yield moment(throw.rest_time, 1, 0)


def _inverse_rotation(x, y, z):
    """The angles of the inverse of Ry · Rx · Rz, read from that matrix's transpose."""
    sx, sy, sz = (math.sin(math.radians(angle)) for angle in (x, y, z))
    cx, cy, cz = (math.cos(math.radians(angle)) for angle in (x, y, z))
    angles = (-math.asin(sy * sz + cy * sx * cz),
              math.atan2(cy * sx * sz - sy * cz, cy * cx),
              math.atan2(sy * sx * cz - cy * sz, cx * cz))
    return [round(math.degrees(angle), 3) for angle in angles]
