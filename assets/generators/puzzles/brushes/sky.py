"""Skies, and what hangs in them."""

from sketch.paint import across, alpha, linear, mix, radial
from sketch.palette import WHITE

from ..canvas import SIZE
from ..daylight import tint
from ..geometry import oval, polar, polygon, rectangle, spread, star_shape
from ..motion import drift, glint, pulse

# The centre and radius of each billow of a cloud 130 wide that rests on y = 0.
BILLOWS = ((-46, -9, 13), (-26, -17, 19), (2, -27, 25), (28, -16, 18), (48, -8, 12))
CRATERS = ((-0.4, -0.3, 0.2), (0.35, 0.25, 0.25), (-0.25, 0.5, 0.13), (0.3, -0.5, 0.11), (-0.68, 0.15, 0.08),
           (0.68, -0.2, 0.08))


def sky(c, horizon, *colours):
    """Covers the whole square, running through `colours` from the top down to `horizon`."""
    c.rect(0, 0, SIZE, SIZE, linear(*zip(spread(0, horizon / SIZE, len(colours)), colours)))


def sun(c, x, y, radius, colour="#ffe9a0", halo="#f0fcff"):
    """The halo suits a blue sky unless given, because a yellow one over blue turns grey."""
    c.glow(x, y, radius * 2 + 70, halo, 0.75)
    for ring in (radius * 1.3 + 14, radius * 1.14 + 6):
        c.disc(x, y, ring, tint(halo, 0.5), 0.2)
    c.disc(x, y, radius, linear("#fffdf0", colour))


def full_moon(c, x, y, radius):
    c.glow(x, y, radius * 2.5, "#e8b8ff", 0.65)
    c.disc(x, y, radius * 1.16, "#fff3d0", 0.12)
    c.disc(x, y, radius, radial("#fffdf0", "#fff3c8", "#ffd99c", centre=(0.4, 0.35), reach=0.75))
    for dx, dy, size in CRATERS:
        c.disc(x + dx * radius, y + dy * radius, size * radius, "#eec488", 0.3)


def crescent(c, x, y, radius, angle=-25):
    c.glow(x, y, radius * 2.8, "#a898ff", 0.55)
    with c.at(x, y, radius / 50, angle):
        c.fill("M14 -48C-20 -58 -50 -32 -50 0C-50 32 -20 58 14 48C-42 40 -42 -40 14 -48Z",
               linear("#fffdf0", "#ffdf8e"))


def sparkle(c, x, y, radius, colour="#fff8dc"):
    c.glow(x, y, radius * 1.5, colour, 0.5)
    with c.at(x, y, radius / 10):
        c.fill("M0 -10Q1.2 -1.2 10 0Q1.2 1.2 0 10Q-1.2 1.2 -10 0Q-1.2 -1.2 0 -10Z", colour)


def sparkles(c, places, colour="#fff8dc"):
    """Bright points at each (x, y, radius) that twinkle out of step."""
    for i, (x, y, radius) in enumerate(places):
        with c.moving(glint(7 + i % 4, i * 0.37)):
            sparkle(c, x, y, radius, colour)


def stars(c, count, bottom):
    """A field of stars that fades towards `bottom`."""
    for x, y in c.scatter(count, 0, 0, SIZE, bottom):
        c.disc(x, y, c.between(0.5, 1.5), "#fff6e0", c.between(0.5, 1) * (1 - 0.7 * y / bottom))


def gold_star(c, x, y, radius, angle=0):
    c.glow(x, y, radius * 2.6, "#ffd977", 0.6)
    with c.at(x, y, radius / 10, angle):
        c.line(star_shape(0, 0, 9), "#ffc850", 2.6)
        c.fill(star_shape(0, 0, 9), linear("#fffbe0", "#ffd75e"))


def cloud(c, x, y, scale, light=WHITE, dark="#cfe0f5", flip=False):
    """A heaped cloud with a flat base."""
    with c.at(x, y, scale, flip=flip):
        outline = "".join(oval(*billow) for billow in BILLOWS) + rectangle(-68, -9, 136, 13, 7)
        with c.inside(outline, linear(light, light, dark)):
            for bx, by, radius in ((-30, 6, 17), (-4, 2, 20), (24, 7, 16), (48, 10, 12)):
                c.disc(bx, by, radius, linear(alpha(dark, 0.55), alpha(dark, 0)))


def cloud_bank(c, y, size, light, dark, left=-20, right=SIZE + 20, dip=0):
    """A row of billows that fills the picture below `y`, lower by `dip` in the middle."""
    xs = spread(left, right, round((right - left) / size / 1.15) + 1)
    billows = [(x, y + size + dip * (1 - (x / 270 - 1) ** 2) + c.between(-0.2, 0.2) * size,
                size * c.between(0.8, 1.25)) for x in xs]
    c.fill(polygon([billow[:2] for billow in billows] + [(right, SIZE + 99), (left, SIZE + 99)]), dark)
    for billow in billows[::2] + billows[1::2]:
        c.disc(*billow, linear(light, (0.3, mix(light, dark, 0.45)), (0.65, dark)))


def wisp(c, x, y, width, colour, opacity=0.7):
    """A long thin cloud of dawn or dusk."""
    with c.at(x, y, width / 100):
        c.fill("M-50 2Q-38 -2 -27 -2Q-20 -8 -8 -6Q2 -12 14 -6Q24 -7 30 -2Q42 -2 50 2Q0 6 -50 2Z",
               linear(colour, alpha(colour, 0.45)), opacity)


def smoke(c, puffs, light=WHITE, dark="#d4dcf8"):
    """A billow at each (x, y, radius), with a swelling that passes from one to the next."""
    for i, (x, y, radius) in enumerate(puffs):
        with c.moving(pulse(0.13, 12, -i * 0.2) + drift(radius / 5, 12, -i * 0.2)), c.at(x, y, radius / 20):
            c.fill(oval(0, -4, 17) + oval(-17, 4, 12) + oval(16, 5, 12) + oval(0, 9, 12),
                   linear(light, light, dark))


def rays(c, x, y, length, angles, colour, opacity=0.3, width=4):
    """Shafts of light that fan out from (x, y)."""
    for angle in angles:
        half = width * c.between(0.5, 1.2)
        with c.at(x, y, angle=angle):
            c.fill(polygon([(0, 0), polar(length, -half), polar(length, half)]),
                   across(colour, alpha(colour, 0)), opacity)


def flock(c, birds, colour):
    """Distant birds at each (x, y, scale)."""
    for x, y, scale in birds:
        with c.at(x, y, scale, c.between(-14, 14)):
            c.fill("M-14 -3Q-6 -9 0 -1Q6 -9 14 -3Q6 -4 0 3Q-6 -4 -14 -3Z", colour)


def shooting_star(c, x, y, length, angle):
    with c.at(x, y, angle=angle):
        c.fill(f"M0 -2L{-length} 0L0 2Z", across(alpha(WHITE, 0), WHITE))
    sparkle(c, x, y, 7)
