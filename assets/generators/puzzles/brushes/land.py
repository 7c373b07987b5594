"""Mountains, rocks and water."""

from sketch.paint import alpha, linear
from sketch.palette import WHITE

from ..canvas import SIZE
from ..daylight import SHADOW_TINT, shade, tint
from ..geometry import leaf_shape, polygon, spread
from ..motion import drift, travel, twinkle

MOUNTAIN_SHADOW = "#2840b8"


def mountain(c, x, top, half_width, base, colour, haze, snow=None):
    """A craggy peak lit from the left, which melts into `haze` at its foot."""
    height = base - top

    def ridge(reach, roughness):
        return [(x + reach * t + (-1) ** i * roughness * c.between(0.4, 1) * (0.4 + t), top + height * t)
                for i, t in enumerate(spread(0.12, 1, 8))]

    left, right, spine = ridge(-half_width, 7), ridge(half_width, 7), ridge(half_width * 0.16, 15)
    with c.inside(polygon([*left[::-1], (x, top), *right]), linear(colour, colour, haze)):
        if snow:
            hem = [(hx, top + height * (0.33 + (-1) ** i * c.between(0.02, 0.08)))
                   for i, hx in enumerate(spread(x - half_width / 2, x + half_width / 2, 13))]
            c.fill(polygon([(x - half_width, top), *hem, (x + half_width, top)]), snow)
        shadow = linear(alpha(MOUNTAIN_SHADOW, 0.36), alpha(MOUNTAIN_SHADOW, 0.3), alpha(MOUNTAIN_SHADOW, 0))
        c.fill(polygon([(x, top), *spine, (x + half_width + 20, base), (x + half_width, top)]), shadow)
        for gx, gy in left[1:6:2]:
            c.fill(polygon([(gx, gy), (gx + 13, gy + height * 0.1), (gx - 6, gy + height * 0.32),
                            (gx + 1, gy + height * 0.12)]), MOUNTAIN_SHADOW, 0.16)


def rock(c, x, y, scale, colour, flip=False):
    """A faceted boulder 60 wide that rests on (x, y)."""
    with c.at(x, y, scale, flip=flip):
        with c.inside("M-30 0L-26 -16Q-24 -21 -19 -24L-8 -31Q-4 -33 2 -32L16 -28Q20 -26 22 -21"
                      "L30 0Q0 6 -30 0Z",
                      linear(colour, shade(colour, 0.3))):
            c.fill("M-28 -17L-8 -34L18 -30L6 -20L-10 -18L-22 -8Z", tint(colour, 0.25))
            c.fill("M18 -30L6 -20L11 6H34Z", SHADOW_TINT, 0.25)


def ground_shadow(c, x, y, radius, opacity=0.4):
    c.glow(x, y, radius, SHADOW_TINT, opacity, 0.2)


def ripples(c, count, area, colour=WHITE, opacity=0.5, length=30):
    """Slivers of light on water within (left, top, right, bottom), longer the nearer they are."""
    top, bottom = area[1], area[3]
    for x, y in c.scatter(count, *area):
        size = length * c.between(0.5, 1.2) * (0.5 + (y - top) / (bottom - top))
        c.fill(leaf_shape(x - size / 2, y, size, 0, 0.06), colour, opacity * c.between(0.5, 1))


def shimmer(c, count, area, colour=WHITE, opacity=0.7, length=30):
    """Two sets of ripples that slide past one another."""
    for phase in (0, 0.5):
        with c.moving(drift(5, 4, phase) + twinkle(0.35, 6, phase)):
            ripples(c, count // 2, area, colour, opacity, length)


def swell(c, y, width, light, dark, offset=0):
    """A row of scalloped waves with a foamy crest, filling the picture below `y`."""
    crest = f"M{offset - width} {y}"
    for x in range(offset - width, SIZE, width):
        crest += f"C{x + width * 0.2} {y + width * 0.2} {x + width * 0.7} {y + width * 0.2} {x + width} {y}"
    c.fill(crest + f"V{SIZE}H{-width}Z", linear(light, dark))
    c.line(crest, tint(light, 0.6), width / 32, 0.75)


def waterfall(c, x, top, bottom, width, colour="#9fe6f5"):
    c.fill(f"M{x - width * 0.4} {top}H{x + width * 0.4}Q{x + width / 2} {top + 20} {x + width * 0.6} {bottom}"
           f"H{x - width * 0.6}Q{x - width / 2} {top + 20} {x - width * 0.4} {top}Z",
           linear(colour, (0.75, tint(colour, 0.6)), alpha(WHITE, 0)))


def falling_water(c, x, top, bottom, width):
    """The streaks that run down a waterfall."""
    for phase in (0, 0.5):
        with c.moving(travel(0, 30, 24, phase)):
            for sx, sy in c.scatter(10, x - width * 0.36, top + 20, x + width * 0.36, bottom - 46):
                c.line(f"M{sx:.1f} {sy:.1f}V{sy + c.between(10, 26):.1f}", WHITE, 1.8, 0.85)
