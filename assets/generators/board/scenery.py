"""The road and the land behind it: one panorama that joins up with itself, cut into a picture for each node.

Places along the road are counted in nodes: node n's middle is at n, and larger places lie to the left.
"""

import math
import random
from typing import NamedTuple

from sketch.light import glow, sparkle
from sketch.paint import darker, lighter, linear, lit, mix
from sketch.palette import BLACK, CREAM, INK, WHITE
from sketch.shapes import circle, define, document, ellipse, group, line, outlined, path, place, polygon, rect

from . import props
from .nodes import EMPTY, HEIGHT, NODES, START, WIDTH

# Neighbours overlap by this much on each side, so that no seam opens when the board is scaled.
BLEED = 2
NODES_PER_REGION = 10
BLEND_NODES = 2
HORIZON_Y, GROUND_Y, VERGE_Y, ROAD_TOP, ROAD_BOTTOM, STONE_Y = 218, 256, 278, 286, 342, 312


class Region(NamedTuple):
    """The colours of a stretch of country, and how far its hills rise."""

    zenith: str
    horizon: str
    far: str
    middle: str
    ground: str
    road: str
    tuft: str
    relief: float


REGIONS = (
    Region("#59b4f2", "#dcf5f2", "#93d3a4", "#6cc463", "#86d154", "#ecd09a", "#4aa63f", 1),
    Region("#2f9ff0", "#c9f3ff", "#1f93d6", "#3cc6e0", "#fbe5a6", "#cf9a62", "#e2bd72", 0),
    Region("#d8588c", "#ffd585", "#e88f62", "#f0a75e", "#f7c474", "#c9804f", "#cf9048", 0.8),
    Region("#4649b0", "#f3c3e2", "#b9c0ee", "#d6e0fa", "#f2f7ff", "#9fb0dc", "#c3d1f2", 1.1),
    Region("#150f3c", "#8a3f9e", "#3b2678", "#2f2068", "#44358a", "#70629f", "#5d4bb0", 0.2),
)

# Props as (place, drawing, scale). The landmarks stand at the empty nodes, where no icon hides them.
DISTANT = (
    (7.5, props.windmill, 0.7),
    (21.6, props.mesa, 0.9), (23.05, props.pyramid, 1.15), (23.6, props.pyramid, 0.7),
    (25.5, props.mesa, 1.1),
    (27.3, props.mesa, 1.25), (28.6, props.pyramid, 0.8), (31.3, props.mountain, 0.8),
    (32.2, props.mountain, 1.15), (33.5, props.mountain, 0.95), (34.6, props.mountain, 1.1),
    (35.6, props.mountain, 0.8), (36.9, props.mountain, 1.2), (38.4, props.mountain, 1),
    (39.5, props.mountain, 0.75), (41.3, props.hotel, 0.7), (41.6, props.tower, 0.8),
    (42.1, props.hotel, 0.8),
    (42.45, props.tower, 1), (43.6, props.hotel, 1), (44.1, props.tower, 0.6), (44.5, props.tower, 1.05),
    (45, props.hotel, 0.7), (45.45, props.tower, 0.85), (46.55, props.tower, 1), (47.1, props.hotel, 0.7),
    (47.5, props.tower, 0.75), (48, props.hotel, 0.6), (48.45, props.tower, 1.05), (48.8, props.hotel, 0.8),
)
AFLOAT = (
    (12.4, props.sailboat, 0.6), (13.3, props.sailboat, 0.4), (15.45, props.sailboat, 0.8),
    (17.5, props.sailboat, 0.5), (18.4, props.sailboat, 0.55),
)
ROADSIDE = (
    (1.5, props.blossom, 1), (2.45, props.fence, 1), (3.5, props.tree, 1.1), (4.5, props.cottage, 0.95),
    (5.05, props.windmill, 1.25), (5.55, props.tree, 0.8), (6.5, props.blossom, 1.1), (7.45, props.fence, 1),
    (8.5, props.cottage, 1), (9.55, props.tree, 1.1), (10.45, props.palm, 0.8), (11.5, props.palm, 1.1),
    (12.55, props.parasol, 0.9), (13.6, props.palm, 1.25), (14.5, props.parasol, 1),
    (16, props.lighthouse, 1.3), (16.55, props.palm, 0.95), (17.5, props.parasol, 0.85),
    (19.5, props.palm, 1.25), (20.5, props.palm, 0.9), (21.45, props.cactus, 0.8), (22.45, props.cactus, 1.1),
    (24.5, props.tent, 1), (25.55, props.cactus, 0.7), (26.55, props.palm, 1.15), (27, props.tent, 1.3),
    (27.55, props.cactus, 1), (29.45, props.cactus, 0.8), (30.6, props.pine, 0.7), (31.5, props.pine, 1.15),
    (32, props.cabin, 1.15), (32.55, props.pine, 0.9), (33.5, props.snowman, 0.85), (34.45, props.pine, 1.2),
    (34.62, props.pine, 0.75), (35.5, props.cabin, 0.85), (36.5, props.pine, 1.1), (37, props.snowman, 1.25),
    (37.5, props.pine, 1.25), (38.5, props.pine, 0.8), (39.5, props.pine, 1.1), (40.5, props.street_lamp, 1),
    (43, props.big_wheel, 1.2), (46, props.casino, 1.2), (50.5, props.tree, 0.9),
    *((spot + 0.5, props.street_lamp, 1) for spot in (41, 42, 43, 44, 46, 47, 48, 49)),
)
# Things in the sky, as (place, height, shapes).
SUN = [glow(0, 0, 100, 100, "#fff3c0", 0.9), circle(0, 0, 32, "#fff8d8")]
MOON = [glow(0, 0, 70, 70, "#b9a4ff", 0.6), path("M6-25A26 26 0 1 0 25 9A21 21 0 0 1 6-25Z", "#fff3c0")]
ALOFT = (
    (2.5, 112, props.balloon()), (13.4, 56, SUN), (26.5, 118, SUN), (43.55, 50, MOON),
    (19.45, 104, props.balloon()),
    *((spot + 0.45, 52 + spot * 37 % 44, props.cloud()) for spot in (1, 3, 4, 6, 8, 9, 11, 12, 15, 17, 18)),
    *((spot + 0.5, 48 + spot * 37 % 44, props.cloud("#ffd9c2")) for spot in (21, 22, 24, 27, 29)),
)
SEA_NODES = range(11, 19)
STARRY_NODES = range(31, 50)


def _blended(spot, member):
    """A member of Region at a place, eased into the next region's over the last nodes of its own."""
    travelled = (spot - 0.5) / NODES_PER_REGION
    index = math.floor(travelled)
    amount = max(0, 1 - (index + 1 - travelled) * NODES_PER_REGION / BLEND_NODES)
    here, onward = (getattr(REGIONS[(index + step) % len(REGIONS)], member) for step in (0, 1))
    return mix(here, onward, amount) if isinstance(here, str) else here + (onward - here) * amount


def _wash(node, member, shade=0):
    """A region's colour as it changes across a node."""
    edges = (darker(_blended(node.id + side, member), shade) for side in (0.5, -0.5))
    return linear(*edges, towards=(1, 0))


def _band(top, bottom, fill, **style):
    return rect(-BLEED, top, WIDTH + 2 * BLEED, bottom - top, fill, **style)


def _ridge(node, member, base, rise, waves):
    """A line of hills. Both of `waves` are whole numbers to a lap, so the line meets itself."""
    points = [(WIDTH + BLEED, HEIGHT), (-BLEED, HEIGHT)]
    for x in range(-BLEED, WIDTH + BLEED + 1, 4):
        spot = node.id + 0.5 - x / WIDTH
        long, short = (math.sin(2 * math.pi * count * spot / len(NODES)) for count in waves)
        points.append((x, base - rise * _blended(spot, "relief") * (0.5 + 0.35 * long + 0.15 * short)))
    return polygon(points, _wash(node, member))


def _near(node, things):
    """The things that may reach into a node, each with its x there in place of its place."""
    for spot, *rest in things:
        nodes_away = (node.id - spot + len(NODES) / 2) % len(NODES) - len(NODES) / 2
        if abs(nodes_away) < 1.5:
            yield WIDTH * (0.5 + nodes_away), *rest


def _standing(node, things, y):
    return [place(x, y, draw(), scale=scale) for x, draw, scale in _near(node, things)]


def _scatter(chance, count, top, bottom):
    """Points that keep clear of the node's edges."""
    return [(chance.uniform(16, WIDTH - 16), chance.uniform(top, bottom)) for _ in range(count)]


def _sky(node, chance):
    fade = define("mask", _band(0, HORIZON_Y, linear(WHITE, WHITE + "00")))
    stars = _scatter(chance, 9 if node.id in STARRY_NODES else 0, 14, 130)
    return [
        _band(0, HEIGHT, _wash(node, "horizon")), _band(0, HORIZON_Y, _wash(node, "zenith"), mask=fade),
        (sparkle(x, y, chance.uniform(2, 5.5), opacity=0.85) for x, y in stars),
        (place(x, y, shapes) for x, y, shapes in _near(node, ALOFT)),
    ]


def _land(node, chance):
    ripples = _scatter(chance, 6 if node.id in SEA_NODES else 0, HORIZON_Y - 10, GROUND_Y - 6)
    tufts = _scatter(chance, 5, GROUND_Y + 6, VERGE_Y)
    return [
        _ridge(node, "far", HORIZON_Y - 16, 56, (19, 47)), _standing(node, DISTANT, 238),
        _ridge(node, "middle", 236, 26, (29, 61)),
        (line(f"M{x - 10:.1f} {y:.1f}q5 3 10 0q5 3 10 0", WHITE, 1.6, opacity=0.7) for x, y in ripples),
        _standing(node, AFLOAT, 232), _ridge(node, "ground", GROUND_Y, 10, (37, 83)),
        (ellipse(x, y, 11, 2.2, _blended(node.id, "tuft")) for x, y in tufts),
        (glow(x, VERGE_Y, 44 * scale, 7, INK, 0.3) for x, _, scale in _near(node, ROADSIDE)),
        _standing(node, ROADSIDE, VERGE_Y),
    ]


def _road(node, chance):
    surface = _blended(node.id, "road")
    return [
        _band(ROAD_TOP - 3, ROAD_BOTTOM + 6, _wash(node, "road", 0.25)),
        _band(ROAD_TOP, ROAD_BOTTOM, _wash(node, "road")),
        _band(ROAD_TOP, ROAD_TOP + 14, linear(BLACK + "18", BLACK + "00")),
        (ellipse(x, y, 7, 2.4, darker(surface, 0.12)) for x, y in _scatter(chance, 9, 294, 336)),
        (ellipse(x, STONE_Y + 3, 6.5, 3.5, CREAM, opacity=0.85) for x in (-22, 0, 22, 194, 216, 238)),
    ]


def _stone(landing):
    colour = landing.colour
    beam = path("M-56 0L-44-130H44L56 0Z", linear(lighter(colour) + "00", lighter(colour) + "90"))
    return place(
        WIDTH / 2, STONE_Y, glow(0, 10, 86, 26, INK, 0.5),
        group(
            path("M-68 0V8A68 20 0 0 0 68 8V0Z", darker(colour, 0.3)), ellipse(0, 0, 68, 20, lit(colour)),
            **outlined(darker(colour, 0.5), 1.5),
        ),
        ellipse(0, 0, 55, 14.5, lighter(colour, 0.2), **outlined(WHITE, 2)),
        "" if landing in (EMPTY, START) else beam,
    )


def background(node):
    """A node's picture."""
    chance = random.Random(node.id)
    layers = [_sky(node, chance), _land(node, chance), _road(node, chance), _stone(node.landing)]
    return document(WIDTH + 2 * BLEED, HEIGHT, place(BLEED, 0, layers), format="jpg")
