"""Turns a painted picture into its animated form: a stack of sprites, and a clip that moves some of them."""

import math

from .canvas import SQUARE, document, merged
from .geometry import Box, apply, placement
from .motion import LOOP_SECONDS, pose

PIXELS_PER_UNIT = 100
# Transparent pixels round a sprite, so that its edge stays smooth when it moves.
PADDING = 2
# A palette shows as rings in a glow, so only the layers that weigh much are stored with one.
LARGEST_TRUE_COLOUR_AREA = 150 * 150
# The animated form is always shown at its own size.
SMALLEST_SCALE = 1
KEYS_PER_CYCLE = 16
# A wheel and what rides on it must agree closely, and they turn only once in the loop.
FEWEST_KEYS = 96
SWEEP_SAMPLES = 193
# The time in which a sawtooth returns to its start; too short for a frame to show.
JUMP_SECONDS = 0.0001
# For each property of a track, the channels that it is made of and its value in a pose.
TRACKS = {
    "position": ({"x", "y"}, lambda p: [p["x"] / PIXELS_PER_UNIT, -p["y"] / PIXELS_PER_UNIT, 0]),
    "rotation": ({"angle"}, lambda p: [0, 0, -p["angle"]]),
    "scale": ({"scale_x", "scale_y"}, lambda p: [p["scale_x"], p["scale_y"], 1]),
    "alpha": ({"alpha"}, lambda p: p["alpha"]),
}


def centre(box):
    return (box.left + box.right) / 2, (box.top + box.bottom) / 2


def scene_position(point, origin=centre(SQUARE)):
    """Where a point of the picture lies in the scene's units, relative to `origin`."""
    return [round((point[0] - origin[0]) / PIXELS_PER_UNIT, 4),
            round((origin[1] - point[1]) / PIXELS_PER_UNIT, 4), 0]


def _crop(mark):
    box = mark.box.grown(PADDING).within(SQUARE)
    return Box(math.floor(box.left), math.floor(box.top), math.ceil(box.right), math.ceil(box.bottom))


def _pivot(mark):
    return mark.pivot or centre(_crop(mark))


def swept_box(mark):
    """Everything that the mark's box covers in the course of the loop."""
    if not mark.motion:
        return mark.box
    x, y = _pivot(mark)
    corners = [(cx - x, cy - y) for cx, cy in mark.box.within(SQUARE).corners()]
    points = []
    for i in range(SWEEP_SAMPLES):
        p = pose(mark.motion, i / SWEEP_SAMPLES)
        matrix = placement(x + p["x"], y + p["y"], p["scale_x"], p["scale_y"], p["angle"])
        points += [apply(matrix, corner) for corner in corners]
    return Box.around(points)


def layers(marks):
    """Groups marks into layers, back to front. A still mark sinks into the lowest still layer that it can
    reach without passing under something that it overlaps, which keeps the layers few and small."""
    stack = []
    for mark in marks:
        box, home = swept_box(mark), None
        for layer in () if mark.motion else reversed(stack):
            if not layer[0][0].motion:
                home = layer
            if any(not box.within(other).is_empty() for _, other in layer):
                break
        if home is None:
            stack.append(home := [])
        home.append((mark, box))
    return [layer[0][0] if layer[0][0].motion else merged([mark for mark, _ in layer]) for layer in stack]


def _rounded(value):
    return [round(part, 4) + 0 for part in value] if isinstance(value, list) else round(value, 3)


def _key_times(channels):
    count = max(FEWEST_KEYS, KEYS_PER_CYCLE * max(channel.beats for channel in channels))
    times = {LOOP_SECONDS * i / count for i in range(count + 1)}
    for channel in channels:
        if not math.isclose(channel.curve(0), channel.curve(1), abs_tol=1e-9):
            for beat in range(channel.beats + 1):
                wrap = LOOP_SECONDS * (beat - channel.phase % 1) / channel.beats
                times = {time for time in times if abs(time - wrap) > 2 * JUMP_SECONDS}
                times |= {wrap - JUMP_SECONDS, wrap + JUMP_SECONDS}
    return sorted({round(time, 4) for time in times if 0 < time < LOOP_SECONDS} | {0, LOOP_SECONDS})


def _tracks(target, motion):
    for name, (parts, value) in TRACKS.items():
        channels = [channel for channel in motion if channel.name in parts]
        if channels:
            keys = [[time, _rounded(value(pose(channels, time / LOOP_SECONDS)))]
                    for time in _key_times(channels)]
            yield {"target": target, "property": name, "keys": keys}


def _storage(index, box):
    if index == 0:
        return "jpg"
    return "png8" if (box.right - box.left) * (box.bottom - box.top) > LARGEST_TRUE_COLOUR_AREA else "png"


def sources(name, marks):
    """Yields the template `Art/PuzzleAnim/<name>` and the sprites of its layers."""
    children, tracks = [], []
    for index, layer in enumerate(layers(marks)):
        layer_name, box = f"layer{index}", _crop(layer)
        path = f"Art/PuzzleAnim/{name}/{layer_name}"
        yield f"{path}.svg", document(layer, box, _storage(index, box), SMALLEST_SCALE)
        sprite = {"image": f"Assets/{path}", "order": index}
        child = {"name": layer_name, "position": scene_position(_pivot(layer))}
        if layer.motion:
            image = {"name": "image", "position": scene_position(centre(box), _pivot(layer)),
                     "sprite": sprite}
            child["children"] = [{"name": "mover", "children": [image]}]
            tracks += _tracks(f"{layer_name}/mover", layer.motion)
        else:
            child["sprite"] = sprite
        children.append(child)
    yield f"Art/PuzzleAnim/{name}.prefab.json", {
        "name": name, "scale": PIXELS_PER_UNIT, "children": children,
        "animator": {"default": "idle", "clips": {"idle": {"loop": True, "tracks": tracks}}},
    }
