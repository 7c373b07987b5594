"""Trees, leaves and flowers."""

import math

from sketch.paint import across, mix, radial

from ..daylight import SHADOW_TINT, shade, sunlit, tint
from ..geometry import leaf_shape, oval, polar, segment, spread, tapered, walk
from .land import ground_shadow

PINE_TIERS = ((-52, 44, 30), (-68, 39, 24), (-84, 34, 18), (-100, 29, 12))
PALM_FRONDS = ((-78, 46), (74, 52), (-96, 8), (98, 12), (-74, -34), (78, -30), (-30, -58), (32, -60))


def pine(c, x, y, height, colour, snow=None):
    """A fir that stands on (x, y), its boughs laden if `snow` is a colour."""
    with c.at(x, y, height / 100):
        c.rect(-3, -14, 6, 15, shade(colour, 0.55))
        for top, drop, reach in PINE_TIERS:
            with c.at(0, top, reach / 30, squash=drop / reach * 0.75):
                bough = "M0 0Q-12 26 -30 37Q-22 41 -15 37Q-8 44 0 39Q8 44 15 37Q22 41 30 37Q12 26 0 0Z"
                c.fill(bough, across(tint(colour, 0.14), (0.5, colour), (0.52, shade(colour, 0.2))))
                if snow:
                    c.fill("M0 -1Q-11 23 -26 33Q-18 35 -13 29Q-7 37 0 30Q7 36 12 29Q18 35 26 33Q11 23 0 -1Z",
                           across(snow, snow, mix(snow, "#6f86d0", 0.55)))


def treeline(c, path, height, colour, samples=30):
    """A far forest of plain firs along a curve."""
    for _, x, y, _ in walk(path, samples):
        with c.at(x + c.between(-3, 3), y + 4, height * c.between(0.7, 1.2) / 40):
            c.fill("M0 -40L6 -26H3L9 -14H6L12 0H-12L-6 -14H-9L-3 -26H-6Z", colour)


def foliage(c, x, y, radius, colour, squash=0.75, leaf=9):
    """A leafy mass in three tones, lit from above: a bush, or part of a tree's crown."""
    for tone, size, lift in ((shade(colour, 0.28), 1, 0), (colour, 0.82, 0.14),
                             (tint(colour, 0.22), 0.5, 0.36)):
        reach, cx, cy = radius * size, x - radius * lift * 0.4, y - radius * lift * squash
        shape = oval(cx, cy, reach * 0.8, reach * 0.8 * squash)
        for angle in range(0, 360, 33):
            dx, dy = polar(reach * 0.74, angle + c.between(-8, 8))
            shape += oval(cx + dx, cy + dy * squash, reach * c.between(0.2, 0.3))
        c.fill(shape, tone)
        dabs = ""
        for _ in range(round(reach * 3.4 / leaf)):
            angle = c.between(0, 360)
            dx, dy = polar(reach * c.between(0.8, 1.02), angle)
            dabs += leaf_shape(cx + dx, cy + dy * squash, leaf, angle + c.between(-50, 50), 0.5)
        c.fill(dabs, tone)


def bush(c, x, y, radius, colour):
    """Foliage that sits on the ground at (x, y)."""
    with c.at(x, y, radius / 30):
        ground_shadow(c, 0, 1, 50)
        with c.inside("M-50 -50H50V-3Q0 8 -50 -3Z"):
            for clump_x, clump_y, size in ((0, -14, 22), (-19, -4, 17), (18, -3, 18)):
                foliage(c, clump_x, clump_y, size, colour, 0.85, 6)


def round_tree(c, x, y, height, colour, bark="#6b4038"):
    with c.at(x, y, height / 100):
        c.fill(tapered("M0 0Q3 -25 0 -55", 10, 5) + tapered("M1 -24Q10 -32 16 -50", 5, 2), bark)
        foliage(c, 0, -66, 38, colour, 0.85, 8)


def frond(c, path, width, colour, leaflets=14):
    """A feathered leaf along a curve: a fern, or one of a palm's."""
    sides = {-48: "", 48: ""}
    for t, x, y, heading in walk(path, leaflets):
        for side in sides if t else ():
            size = width * (0.35 + 0.65 * math.sin(math.pi * t ** 0.75))
            sides[side] += leaf_shape(x, y, size, heading + side * (1.15 - 0.6 * t), 0.24)
    c.fill(sides[48], shade(colour, 0.16))
    c.fill(sides[-48], colour)
    c.line(path, tint(colour, 0.2), width / 16)


def fern(c, x, y, scale, colour):
    with c.at(x, y, scale):
        for tip_x, tip_y in ((-62, -22), (62, -26), (-40, -60), (42, -64), (4, -80)):
            frond(c, f"M0 0Q{tip_x * 0.25} {tip_y * 0.6 - 28} {tip_x} {tip_y}", 15,
                  tint(colour, -tip_y / 500), 11)


def palm_trunk(c, path, width, colour="#a56c46"):
    with c.inside(tapered(path, width, width * 0.55), across(tint(colour, 0.2), shade(colour))):
        for _, x, y, heading in walk(path, 18):
            c.line(segment("M", polar(width, heading - 80, x, y))
                   + segment("Q", polar(width * 0.4, heading + 180, x, y), polar(width, heading + 80, x, y)),
                   SHADOW_TINT, width / 10, 0.25)


def palm_crown(c, x, y, scale, colour):
    with c.at(x, y, scale):
        for i, (tip_x, tip_y) in enumerate(PALM_FRONDS):
            rib = f"M0 0Q{tip_x * 0.55} {tip_y * 0.5 - 34} {tip_x} {tip_y}"
            tone = mix(shade(colour), tint(colour, 0.15), i / 7)
            c.fill(tapered(rib, 13, 7), shade(tone, 0.08))
            frond(c, rib, 25, tone, 16)
        for nut_x, nut_y in ((-7, 6), (7, 6), (0, 11)):
            c.disc(nut_x, nut_y, 6.5, sunlit(mix("#8a5530", colour, 0.2)))


def palm(c, x, y, height, lean, colour, bark="#a56c46"):
    palm_trunk(c, f"M{x} {y}Q{x + lean * 0.1} {y - height * 0.6} {x + lean} {y - height}", height / 13, bark)
    palm_crown(c, x + lean, y - height, height / 200, colour)


def broad_leaves(c, x, y, length, angles, colour):
    """A rosette of large veined leaves."""
    for i, angle in enumerate(angles):
        tone = shade(colour, 0.25) if i % 2 else colour
        with c.at(x, y, length * c.between(0.85, 1.1) / 100, angle):
            c.fill("M0 0C20 -24 70 -26 100 0C70 26 20 24 0 0Z", across(shade(tone, 0.3), tint(tone, 0.12)))
            c.fill("M0 0H100C70 26 20 24 0 0Z", SHADOW_TINT, 0.16)
            veins = "".join(f"M{v + 14} -12L{v} 0L{v + 14} 12" for v in range(18, 70, 15))
            c.line("M0 0H92" + veins, tint(tone, 0.4), 1.1, 0.55)


def grass(c, count, area, height, colour):
    """Tufts scattered within (left, top, right, bottom)."""
    for x, y in c.scatter(count, *area):
        c.fill("".join(leaf_shape(x + lean / 12, y, height * c.between(0.6, 1.1), lean - 90, 0.13)
                       for lean in (-32, -10, 8, 30)), colour)


def flower(c, x, y, radius, colour, heart="#ffc93c", petals=5):
    with c.at(x, y, radius / 10, c.between(0, 72)):
        for i in range(petals):
            with c.at(0, 0, angle=360 * i / petals):
                c.ellipse(5.4, 0, 4.8, 19 / petals, across(shade(colour, 0.14), colour, tint(colour, 0.25)))
        c.disc(0, 0, 2.5, radial(tint(heart), heart))


def meadow(c, count, area, radius, colours, stem="#2f7d4a"):
    """Flowers on stems, scattered within (left, top, right, bottom)."""
    for x, y in sorted(c.scatter(count, *area), key=lambda place: place[1]):
        size = radius * c.between(0.7, 1.15)
        c.line(f"M{x:.1f} {y:.1f}Q{x - 2:.1f} {y + size:.1f} {x + 1:.1f} {y + size * 3:.1f}", stem, size / 5)
        c.fill(leaf_shape(x, y + size * 2.6, size * 1.5, c.random.choice((-40, -140))), stem)
        flower(c, x, y, size, c.random.choice(colours), petals=c.random.choice((5, 6, 8)))


def lupin(c, x, y, height, colour):
    with c.at(x, y, height / 100, c.between(-8, 8)):
        c.line("M0 0V-95", "#2f7d4a", 2.5)
        for level in spread(0, 1, 9):
            for _ in c.both_sides():
                c.fill(leaf_shape(0, -32 - level * 62, 15 - level * 8, -15 - level * 45, 0.6),
                       tint(colour, level * 0.5))
