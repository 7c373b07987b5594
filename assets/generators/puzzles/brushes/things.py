"""Buildings, lights and the features of creatures."""

from sketch.paint import across, linear, radial
from sketch.palette import INK, LAMPLIGHT, WHITE

from ..daylight import SHADOW_TINT, shade, sunlit, tint
from ..geometry import arch, rectangle, walk

FESTIVE = ("#ff6b6b", "#ffd45e", "#5fd8d0", "#ff9ad0", "#fff3d6")
WINDOW_LIGHT = linear("#fff3b8", "#ffb648")


def window(c, x, y, width, height, frame, is_arched=False):
    """A lit window of four panes whose sill is centred on (x, y)."""
    c.glow(x, y - height / 2, height * 1.3, LAMPLIGHT, 0.4)
    shape = arch(x, y, width, height) if is_arched else rectangle(x - width / 2, y - height, width, height)
    c.fill(shape, WINDOW_LIGHT)
    c.line(shape + f"M{x} {y}V{y - height}M{x - width / 2} {y - height / 2}H{x + width / 2}", frame,
           width / 9)


def cottage(c, x, y, scale, wall="#fff1dc", roof="#d9534a", flip=False):
    """A gabled house about 90 wide, seen from its corner."""
    with c.at(x, y, scale, flip=flip):
        c.rect(0, -30, 44, 30, linear(shade(wall, 0.4), shade(wall, 0.18)))
        c.fill("M-40 0V-30L-20 -52L0 -30V0Z", linear(wall, shade(wall, 0.08)))
        c.rect(14, -64, 9, 16, shade(wall, 0.25))
        c.rect(12.5, -66, 12, 3.5, shade(roof, 0.4))
        with c.inside("M-20 -55H29L50 -27H3Z", sunlit(roof)):
            c.line("M-20 -48H50M-20 -41H50M-20 -34H50", shade(roof), 1, 0.6)
        c.line("M-43 -28L-20 -54L3 -28", shade(roof, 0.3), 3.5)
        c.fill(arch(-20, 0, 13, 21), shade(roof, 0.35))
        c.disc(-16.5, -9, 1, LAMPLIGHT)
        c.rect(-29, -1.5, 18, 3, shade(wall, 0.3), 1)
        c.disc(-20, -34, 4, WINDOW_LIGHT)
        for window_x in (13, 32):
            window(c, window_x, -9, 10, 12, shade(wall, 0.6))


def pennant(c, x, y, size, colour):
    """A flag on a pole that stands on (x, y)."""
    with c.at(x, y, size / 20):
        c.line("M0 0V-20", "#6b4a5a", 1.3)
        c.fill("M0 -20Q6 -22 10 -18Q14 -15 20 -17Q14 -10 8 -12Q4 -13 0 -11Z", colour)


def bulbs(c, path, count, radius, colours=(LAMPLIGHT,)):
    for i, (_, x, y, _) in enumerate(walk(path, count)):
        colour = colours[i % len(colours)]
        c.glow(x, y + radius, radius * 4, colour, 0.65)
        c.disc(x, y + radius, radius, radial(WHITE, tint(colour), colour))


def paper_lantern(c, x, y, scale, colour="#f0453c"):
    """A round lantern that hangs from (x, y)."""
    with c.at(x, y, scale):
        c.glow(0, 28, 42, "#ffb060", 0.55)
        c.line("M0 0V12M0 44V52", "#d9a040", 1.3)
        c.ellipse(0, 28, 19, 16.5, radial("#fff0a8", tint(colour, 0.15), shade(colour, 0.1), reach=0.6))
        c.line("M-4 12Q-24 28 -4 44M4 12Q24 28 4 44M-2 12Q-9 28 -2 44M2 12Q9 28 2 44", shade(colour), 0.7,
               0.5)
        for cap in (10, 42.5):
            c.rect(-7, cap, 14, 4, sunlit("#f0b640"), 1.5)
        c.fill("M-1.5 50H1.5L3.5 63H-3.5Z", colour)


def column(colour):
    """The colour as an upright cylinder shows it, lit from the left."""
    return across(colour, (0.25, tint(colour, 0.2)), (0.6, colour), shade(colour, 0.35))


def masonry(c, count, area, size, opacity=0.14):
    """Odd stones picked out on a wall within (left, top, right, bottom)."""
    for x, y in c.scatter(count, *area):
        c.rect(x, y - y % (size / 2), size, size * 0.42, c.random.choice((SHADOW_TINT, WHITE)), 1, opacity)


def eye(c, x, y, radius):
    c.ellipse(x, y, radius, radius * 1.12, INK)
    c.disc(x - radius * 0.28, y - radius * 0.4, radius * 0.38, WHITE)


def blush(c, x, y, radius):
    c.glow(x, y, radius, "#ff6f8e", 0.75, 0.75)
