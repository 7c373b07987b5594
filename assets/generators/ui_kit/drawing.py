"""The kit's palette, and the few SVG elements that all of its families are drawn with."""

import math
import re

INK = "#160d2e"
CREAM = "#fff8e7"
GOLD_EDGE = "#8a560c"

# Top-to-bottom gradients, since the one light is above. A sprite uses one as "url(#name)".
GRADIENTS = {
    "gold": ("#fff0b8", "#ffd257", "#d99a1e"),
    "deepGold": ("#e9b23a", "#b87412"),
    "cream": ("#ffffff", "#f3e3bf"),
    "plum": ("#3d2870", "#2b1b4d", "#1d1239"),
    "violet": ("#7a4fd0", "#47288f"),
    "night": ("#120a26", "#24163f"),
    "wood": ("#b5672d", "#6e3514"),
    "sky": ("#6cc4ff", "#d5f1ff"),
    "green": ("#6be685", "#35c759", "#22a545"),
    "red": ("#ff7d78", "#e5484d", "#c42f3c"),
    "amber": ("#ffd45e", "#ffb020", "#f08f0a"),
    "blue": ("#7cc4ff", "#3b9eff", "#2379e0"),
    "purple": ("#9a72ec", "#7249cf", "#5733ab"),
    "grey": ("#8d8a9c", "#726f82", "#5f5c6f"),
}

# The four suits, each about 100 across and centred on the origin.
SUITS = {
    "spade": "M0-50C14-28 46-12 46 12C46 34 18 40 5 22Q7 42 18 50H-18Q-7 42-5 22"
    "C-18 40-46 34-46 12C-46-12-14-28 0-50Z",
    "heart": "M0 48C-14 26-48 8-48-20C-48-50-10-54 0-24C10-54 48-50 48-20C48 8 14 26 0 48Z",
    "club": "M-14-8A23 23 0 1 1 14-8A23 23 0 1 1 5 22Q7 42 18 50H-18Q-7 42-5 22A23 23 0 1 1-14-8Z",
    "diamond": "M0-52Q16-22 40 0Q16 22 0 52Q-16 22-40 0Q-16-22 0-52Z",
}


def element(tag, content="", **attributes):
    """One SVG element. An underscore in an attribute's name stands for a hyphen."""
    text = "".join(
        f' {name.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
    )
    return f"<{tag}{text}>{content}</{tag}>" if content else f"<{tag}{text}/>"


def paint(colour):
    """A colour as it stands, or the reference to the gradient of that name."""
    return colour if colour.startswith("#") or colour == "none" else f"url(#{colour})"


def rect(x, y, width, height, radius, fill, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=paint(fill), **more)


def ellipse(x, y, rx, ry, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=paint(fill), **more)


def circle(x, y, radius, fill, **more):
    return ellipse(x, y, radius, radius, fill, **more)


def path(outline, fill, **more):
    return element("path", d=outline, fill=paint(fill), **more)


def edge(colour, width):
    """The attributes of a stroke with round ends and corners."""
    return {
        "stroke": paint(colour),
        "stroke_width": width,
        "stroke_linejoin": "round",
        "stroke_linecap": "round",
    }


def line(outline, colour, width, **more):
    return path(outline, "none", **edge(colour, width), **more)


def label(x, y, text, size, fill, **more):
    """Bold text centred on x, with its baseline at y."""
    font = {"font_family": "Noto Sans CJK SC", "font_weight": "bold", "font_size": size}
    return element("text", text, x=x, y=y, fill=paint(fill), text_anchor="middle", **font, **more)


def place(x, y, *parts, scale=1, turn=0, **more):
    """Moves parts drawn about the origin to (x, y)."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn}) scale({scale})"
    return element("g", "".join(parts), transform=transform, **more)


def suit(name, x, y, size, fill, **more):
    return place(x, y, path(SUITS[name], fill), scale=size / 100, **more)


def star_outline(points, outer, inner):
    """The outline of a star about the origin, with one point straight up."""
    corners = []
    for index in range(points * 2):
        radius, angle = inner if index % 2 else outer, math.pi * index / points
        corners.append(f"{radius * math.sin(angle):.1f} {-radius * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "Z"


def sparkle(x, y, size, **more):
    return place(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", "#fffbe6"), scale=size / 10, **more)


def shadow(x, y, width, height, radius, spread=8):
    """A soft shadow round a rounded rectangle. Stacked outlines are far cheaper to render than a blur."""
    return "".join(
        rect(x - grow, y - grow, width + 2 * grow, height + 2 * grow, radius + grow, INK, opacity=0.4 / spread)
        for grow in range(spread)
    )


def _radial(name, colour):
    stops = "".join(
        element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
        for offset, opacity in ((0, 1), (0.35, 0.6), (0.7, 0.16), (1, 0))
    )
    return element("radialGradient", stops, id=name)


def _vertical(name, colours):
    stops = "".join(
        element("stop", offset=index / (len(colours) - 1), stop_color=colour)
        for index, colour in enumerate(colours)
    )
    return element("linearGradient", stops, id=name, x2=0, y2=1)


_DEFINITIONS = {name: _vertical(name, colours) for name, colours in GRADIENTS.items()} | {
    "glow": _radial("glow", "#ffd977"),
    "gloom": _radial("gloom", INK),
}


def sprite(width, height, *parts, **data):
    """A whole sprite, with the gradients that its parts use. Keywords become the root's data attributes."""
    body = "".join(parts)
    used = sorted(set(re.findall(r"url\(#(\w+)\)", body)) & _DEFINITIONS.keys())
    definitions = element("defs", "".join(_DEFINITIONS[name] for name in used))
    root = {"xmlns": "http://www.w3.org/2000/svg", "width": width, "height": height}
    root |= {"viewBox": f"0 0 {width} {height}"} | {f"data_{name}": value for name, value in data.items()}
    return element("svg", definitions + body, **root)
