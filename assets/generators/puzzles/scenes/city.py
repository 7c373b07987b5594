"""Three nights in town."""

from sketch.paint import across, alpha, linear, mix, radial
from sketch.palette import CREAM, INK, LAMPLIGHT, MARIGOLD, WHITE

from ..brushes.land import ground_shadow, mountain, ripples, shimmer
from ..brushes.plants import flower, foliage, meadow, treeline
from ..brushes.sky import cloud, full_moon, sky, smoke, sparkles, stars
from ..brushes.things import (
    FESTIVE, WINDOW_LIGHT, blush, bulbs, column, eye, masonry, paper_lantern, pennant, window,
)
from ..daylight import SHADOW_TINT, shade, sunlit, tint
from ..geometry import arch, leaf_shape, oval, polar, rectangle, segment, skyline, spread, tapered, walk
from ..motion import bob, burst, drift, orbit, spin, sway, travel, twinkle

TOWER_CROWNS = ("M0 0H1V1H0Z", "M0 1V0.4H0.2V-0.2H0.8V0.4H1V1Z", "M0 1L0.46 -0.4L0.5 -1.6L0.54 -0.4L1 1Z",
                "M0 1C0 -0.4 1 -0.4 1 1Z", "M0 1V0.6L1 -0.2V1Z")


def towers(c, base, heights, width, colour, haze, lights):
    """A row of tall buildings across the picture; `lights` is the share of windows that are lit."""
    x = -8
    while x < 540:
        span, top = width * c.between(0.75, 1.25), base - c.between(*heights)
        with c.at(x, top - 15, span, squash=16 / span):
            c.fill(c.random.choice(TOWER_CROWNS), colour)
        c.rect(x, top, span, base - top, linear(colour, haze))
        c.rect(x + span * 0.78, top, span * 0.22, base - top, SHADOW_TINT, opacity=0.16)
        panes = [rectangle(x + span * share, y, span * 0.13, width * 0.17) for share in (0.12, 0.35, 0.58)
                 for y in range(round(top) + 6, base - 6, round(width * 0.3)) if c.random.random() < lights]
        if panes:
            c.fill("".join(panes), LAMPLIGHT, 0.9)
        x += span + c.between(-2, 3)


def clock_tower(c, x, y):
    with c.at(x, y):
        c.rect(-23, 0, 46, 220, column("#7a58a8"))
        c.rect(-29, -30, 58, 60, column("#9068b8"), 3)
        c.fill("M-33 -30Q-12 -52 0 -98Q12 -52 33 -30Z", column("#28889c"))
        pennant(c, 0, -96, 16, "#ff6b6b")
        for ledge in (-33, 28, 84):
            c.rect(-32, ledge, 64, 5, "#c098d8", 2)
        c.glow(0, 0, 52, LAMPLIGHT, 0.6)
        c.disc(0, 0, 21, radial("#fffbe0", "#ffd470"))
        c.line(oval(0, 0, 21) + "M0 -14V0L9 5", "#48306c", 2.4)
        c.line("".join(segment("M", polar(16, a), polar(18, a)) for a in range(0, 360, 30)), "#48306c", 1.2)
        for window_x in (-9, 9):
            window(c, window_x, 70, 9, 24, "#48306c", True)


def cat(c, x, y, scale, fur, bib, phase, flip=False):
    """Sits facing us, swinging its tail."""
    with c.at(x, y, scale, flip=flip):
        with c.moving(sway(10, 6, phase), (18, -8)):
            c.line("M18 -8C56 4 66 -20 54 -40Q46 -56 58 -64", shade(fur, 0.1), 10)
            c.line("M52 -56Q53 -61 58 -64", bib, 10)
        with c.inside("M-26 0C-46 -10 -30 -50 -16 -72H16C30 -50 46 -10 26 0Z", sunlit(fur)):
            c.fill("M-15 -70Q-20 -40 0 -22Q20 -40 15 -70Z", bib)
            for _ in c.both_sides():
                c.fill(leaf_shape(36, -36, 16, 170, 0.3) + leaf_shape(38, -24, 16, 175, 0.3), shade(fur, 0.3))
                c.line("M16 -28L14 -2M0 -20V0", shade(fur, 0.35), 1.3)
        for _ in c.both_sides():
            c.ellipse(8, -2, 8, 5.5, bib)
        c.line("M-17 -61Q0 -51 17 -61", "#e8384c", 5)
        c.disc(0, -50, 4.4, sunlit(MARIGOLD))
        with c.at(0, -84, angle=7):
            for _ in c.both_sides():
                c.fill("M6 -20Q16 -36 27 -39Q32 -24 28 -6Z", fur)
                c.fill("M14 -20Q19 -29 24 -31Q27 -22 25 -13Z", "#ff9cb0")
            with c.inside(oval(0, 0, 32, 25), linear(tint(fur, 0.15), fur)):
                c.ellipse(0, 17, 16, 13, bib)
                c.fill("".join(leaf_shape(stripe, -27, 15, 90, 0.25) for stripe in (-8, 0, 8)),
                       shade(fur, 0.3))
            for _ in c.both_sides():
                c.ellipse(14, -1, 7, 7.4, "#d8f070")
                c.line("M0 9Q2 16 7 13", INK, 1.1)
                c.line("M20 9L42 5M20 12L41 15", CREAM, 0.8)
            for eye_x in (-13.5, 13.5):
                eye(c, eye_x, -1, 5)
            c.fill("M-3.5 6H3.5L0 10.5Z", "#f0608c")


def mouse(c, x, y):
    """Makes off with the cheese behind the cats' backs."""
    fur = "#d8d0f0"
    with c.at(x, y):
        ground_shadow(c, -14, 0, 70, 0.7)
        c.line("M16 -6C44 0 30 -30 52 -28", "#ffb0c0", 2.4)
        c.fill("M-62 0V-18L-38 -34L-16 -18V0Z", linear("#ffe878", (0.45, "#ffe060"), (0.48, "#ffb828")))
        c.fill(oval(-52, -8, 3.6) + oval(-36, -11, 2.6) + oval(-26, -5, 3) + oval(-40, -24, 4, 2), "#e08818")
        c.fill("M-12 0C-18 -34 20 -42 22 -8Q22 0 12 0Z", sunlit(fur))
        c.line("M-2 -18L-18 -14", shade(fur, 0.2), 4)
        for ear_x, ear_y in ((-10, -50), (11, -46)):
            c.disc(ear_x, ear_y, 10, fur)
            c.disc(ear_x, ear_y, 6.5, "#ffa8c0")
        c.fill("M-23 -32C-10 -50 14 -46 11 -31C8 -20 -14 -22 -23 -32Z", tint(fur))
        c.disc(-23, -32, 2.4, "#f0608c")
        eye(c, -8, -35, 2.3)


def rooftop_cats(c):
    """Two cats keep the full moon company above the town."""
    sky(c, 400, "#14145c", "#302c90", "#7c48b0", "#f888a0")
    stars(c, 150, 280)
    full_moon(c, 282, 190, 122)
    with c.moving(drift(14)):
        cloud(c, 440, 112, 1.05, "#b898e8", "#5844a8", True)
    with c.moving(drift(10, 2, 0.4)):
        cloud(c, 166, 78, 0.7, "#b898e8", "#5844a8")
    towers(c, 400, (80, 130), 28, "#8860c0", "#f890b0", 0.3)
    towers(c, 410, (50, 90), 36, "#403490", "#8850a8", 0.65)
    clock_tower(c, 76, 204)
    with c.inside("M430 290H490V430H430Z", column("#b05860")):
        masonry(c, 50, (424, 292, 490, 430), 15, 0.2)
    for x, height in ((437, 30), (464, 40)):
        c.rect(x, 286 - height, 19, height, column("#e08858"))
        c.rect(x - 2, 283 - height, 23, 6, "#f0a870", 2)
    c.rect(423, 282, 74, 12, sunlit("#d8a0a8"), 3)
    smoke(c, ((475, 230, 7), (484, 212, 10), (500, 190, 14)), "#e0c8f8", "#9870d0")
    c.rect(0, 392, 540, 148, "#48204c")
    for row, y in reversed(list(enumerate(range(392, 540, 21)))):
        for x in range(-(row % 2) * 15, 540, 30):
            tone = shade(tint("#d0545c", c.between(0, 0.14)), row * 0.075)
            c.fill(f"M{x} {y}H{x + 29}V{y + 14}C{x + 29} {y + 32} {x} {y + 32} {x} {y + 14}Z",
                   linear(shade(tone, 0.5), tone, tint(tone, 0.1)))
    for x in range(-10, 540, 40):
        c.rect(x, 383, 41, 16, linear("#ffc0a0", "#d86060", "#8a3458"), 6)
    with c.at(104, 520):
        c.glow(0, -20, 120, LAMPLIGHT, 0.4)
        c.fill("M-48 0V-72L0 -110L48 -72V0Z", linear("#a888c0", "#f0d0c0"))
        c.line("M-60 -66L0 -114L60 -66", "#38286c", 11)
        window(c, 0, -14, 50, 66, "#6a3c50", True)
        foliage(c, -24, -12, 20, "#2f9c68", leaf=6)
        foliage(c, 22, -12, 20, "#2f9c68", leaf=6)
        for x in range(-36, 40, 14):
            flower(c, x, c.between(-22, -12), 7, c.random.choice(("#ff6088", CREAM)))
        c.rect(-44, -6, 88, 16, sunlit("#288898"), 3)
    cat(c, 322, 388, 1.42, "#383058", CREAM, 0)
    cat(c, 226, 388, 0.95, "#f59038", CREAM, 0.4, True)
    mouse(c, 452, 522)
    wire = "M164 452Q340 490 524 420"
    c.line(wire + "L540 413", INK, 1.8)
    bulbs(c, wire, 10, 5.5, FESTIVE)
    with c.moving(twinkle(0, 10)):
        for _, x, y, _ in list(walk(wire, 10))[1:-1:2]:
            c.glow(x, y + 5, 24, CREAM, 0.75)
    sparkles(c, ((40, 44, 9), (400, 36, 7), (500, 44, 9), (250, 30, 5)))


def pagoda(c, x, y):
    with c.at(x, y):
        for storey in range(4):
            with c.at(0, -storey * (50 - storey * 2), 1 - storey * 0.15):
                c.rect(-40, -40, 80, 40, linear("#8a2040", "#e8483c"))
                for window_x in (-24, 0, 24):
                    window(c, window_x, -7, 14, 20, "#8a2040")
                c.fill("M-70 -46Q-44 -44 -26 -62H26Q44 -44 70 -46Q60 -32 42 -33H-42Q-60 -32 -70 -46Z",
                       sunlit("#206880"))
                c.line("M-70 -46Q-60 -32 -42 -33H42Q60 -32 70 -46", MARIGOLD, 2)
                for _ in c.both_sides():
                    paper_lantern(c, 60, -38, 0.3, "#ffa030")
        c.fill("M-15 -165L0 -178L15 -165Z", "#288098")
        c.line("M0 -176V-208M-6 -184H6M-5 -190H5M-3 -196H3", MARIGOLD, 2.4)


def blossom(c, x, y, radius):
    foliage(c, x, y, radius, "#ff94bc", leaf=8)
    for fx, fy in c.scatter(round(radius / 5), x - radius * 0.8, y - radius * 0.55, x + radius * 0.8,
                            y + radius * 0.6):
        flower(c, fx, fy, c.between(4, 7), "#ffe8f0", "#f0508c")


def moon_bridge(c):
    """Spans the water on either side of the origin."""
    with c.inside("M-200 0V-22C-110 -30 -90 -88 0 -88C90 -88 110 -30 200 -22V0H74C70 -88 -70 -88 -74 0Z",
                  linear("#e8c8d8", "#8868a8")):
        masonry(c, 130, (-200, -90, 200, 0), 14, 0.17)
        c.line("M74 0C70 -88 -70 -88 -74 0", "#fff0e0", 15, 0.55)
    deck = "M-200 -22C-110 -30 -90 -88 0 -88C90 -88 110 -30 200 -22"
    for lift, width in ((0, 7), (-12, 2.5), (-22, 4.5)):
        with c.at(0, lift):
            c.line(deck, "#e8403c", width)
    for _, x, y, _ in walk(deck, 6):
        c.rect(x - 2.5, y - 28, 5, 30, column("#e8403c"))
        c.glow(x, y - 31, 14, LAMPLIGHT, 0.8)
        c.disc(x, y - 30, 3.6, "#ffe8a0")


def sky_lantern(c, x, y, scale):
    with c.at(x, y, scale, c.between(-10, 10)):
        c.glow(0, 0, 32, "#ffa850", 0.6)
        c.fill("M-7 13L-12 -8Q0 -20 12 -8L7 13Z", linear("#ff8840", "#ffc860", "#fff6c8"))
        c.ellipse(0, 13, 7, 2, WHITE)


def panda_boat(c, x, y):
    with c.at(x, y):
        c.glow(0, 14, 100, "#0c0c40", 0.6, 0.16)
        c.line("M-38 -84L-54 26", "#d8a860", 2.6)
        c.ellipse(-16, -22, 22, 24, sunlit(CREAM))
        c.line("M-2 -36Q-18 -28 -44 -40M-2 -36Q6 -28 8 -22", "#2c2548", 12)
        for ear_x in (-31, 1):
            c.disc(ear_x, -72, 7.5, "#2c2548")
        c.ellipse(-15, -57, 22, 18, linear(WHITE, "#f5e0d8"))
        for side in (-1, 1):
            with c.at(-14 + side * 9, -57, angle=-side * 28):
                c.ellipse(0, 0, 5, 6.6, "#2c2548")
                c.disc(0, -1, 1.7, WHITE)
        for cheek_x in (-30, 1):
            blush(c, cheek_x, -49, 6)
        c.ellipse(-14, -50, 3, 2, INK)
        c.line("M-18 -46Q-14 -43 -10 -46", INK, 1)
        c.fill(arch(36, -6, 44, 36), column("#d8a050"))
        c.fill(arch(32, -6, 27, 28), WINDOW_LIGHT)
        with c.inside("M-84 -24Q0 4 88 -28Q70 14 40 14H-40Q-70 12 -84 -24Z", sunlit("#96503c")):
            c.line("M-84 -22Q0 6 88 -26", "#f0b060", 5)
            c.line("M-80 -8Q0 16 84 -12", "#5a2c38", 1.2)
        c.line("M-70 13Q-50 19 -30 14Q-8 20 14 14Q38 19 62 12", "#b8b0ff", 1.8, 0.8)
        c.line("M78 -24Q78 -66 98 -66", "#d8a860", 2)
        paper_lantern(c, 98, -66, 0.55)


def lantern_river(c):
    """A panda poles home under the blossom on the night of the lantern festival."""
    sky(c, 340, "#101858", "#24388c", "#6858b8", "#f898b0")
    stars(c, 100, 240)
    full_moon(c, 268, 132, 40)
    mountain(c, 150, 186, 190, 340, "#5858b4", "#c080c0", "#f0d8f4")
    c.fill(skyline((300, 290, 312, 300, 268, 262, 276)), linear("#384890", "#584898"))
    c.rect(0, 336, 540, 204, linear("#d888b8", (0.3, "#4848a8"), "#101c60"))
    treeline(c, "M170 333Q262 333 350 333", 16, "#283478", 22)
    c.glow(262, 346, 70, "#ffe8c0", 0.8, 0.3)
    ripples(c, 22, (226, 340, 300, 384), CREAM, 0.9, 22)
    c.rect(376, 290, 96, 50, linear("#b898c8", "#584898"))
    pagoda(c, 424, 292)
    for x, y, radius in ((350, 298, 30), (500, 290, 42), (440, 330, 36)):
        blossom(c, x, y, radius)
    with c.reflected(378, 0.36, 0.85):
        with c.at(262, 378):
            moon_bridge(c)
        for x, y, radius in ((16, 350, 50), (70, 364, 30), (524, 350, 44), (466, 366, 26)):
            foliage(c, x, y, radius, "#208078", 0.6)
    ripples(c, 50, (0, 384, 540, 540), "#20287c", 0.7, 50)
    shimmer(c, 36, (70, 384, 470, 520), "#ffd8a8", 0.6)
    c.fill(tapered("M-4 360C40 250 0 170 60 96Q100 56 190 44", 44, 5)
           + tapered("M26 170Q80 160 140 128", 14, 3),
           across("#381c48", "#6a3858"))
    foliage(c, 12, 354, 40, "#208078", 0.6)
    for x, y, radius in ((110, 22, 58), (14, 50, 62), (196, 26, 38), (76, 86, 40), (140, 118, 27),
                         (8, 130, 32)):
        blossom(c, x, y, radius)
    for x, y, scale, phase in ((78, 160, 1.15, 0), (182, 50, 0.85, 0.4)):
        with c.moving(sway(6, 6, phase), (x, y)):
            paper_lantern(c, x, y, scale)
    for phase, lanterns in ((0, ((346, 76, 1), (492, 120, 0.8), (318, 196, 0.55))),
                            (0.5, ((470, 50, 1.15), (392, 44, 0.55), (228, 214, 0.5), (506, 186, 0.5)))):
        with c.moving(bob(8, 3, phase) + drift(4, 2, phase)):
            for lantern in lanterns:
                sky_lantern(c, *lantern)
    with c.moving(bob(2.5) + sway(1.5, 6, 0.25) + drift(8)):
        with c.at(262, 488, 1.15):
            panda_boat(c, 0, 0)
    for x, y, scale, phase in ((62, 490, 1.2, 0), (120, 440, 0.7, 0.3), (470, 500, 1.25, 0.6),
                               (432, 436, 0.7, 0.8)):
        with c.moving(bob(2.5, 6, phase)), c.at(x, y, scale):
            c.glow(0, 6, 44, "#ffb060", 0.6, 0.45)
            c.glow(0, -14, 34, LAMPLIGHT, 0.7)
            c.rect(-11, -28, 22, 26, WINDOW_LIGHT, 3)
            for angle in (-172, -8, -146, -34, -118, -62):
                c.fill(leaf_shape(0, 4, 30 - abs(abs(angle + 90) - 82) / 5, angle, 0.4),
                       linear("#ffe0e8", "#ff68a0"))
    with c.moving(travel(50, 70, 4)):
        for x, y in c.scatter(12, 60, 150, 240, 300):
            c.fill(leaf_shape(x, y, 8, c.between(0, 180), 0.6), "#ffc8dc")


def firework(c, x, y, radius, colour, phase):
    with c.moving(burst(8, phase)):
        c.glow(x, y, radius, mix(colour, "#ff60e0", 0.4), 0.5)
        for reach, offset, tone in ((1, 0, colour), (0.62, 10, tint(colour, 0.7))):
            for angle in range(offset, 360, 20):
                tip = polar(radius * reach * c.between(0.82, 0.95), angle, x, y)
                c.fill(tapered(segment("M", polar(radius * reach * 0.3, angle, x, y), tip), 0.2, radius / 22),
                       tone)
                c.disc(*tip, radius / 30, CREAM)


def ferris_wheel(c, x, y, radius):
    angles = range(0, 360, 36)
    c.glow(x, y, radius * 1.4, "#ff78c8", 0.4)
    with c.moving(spin(), (x, y)):
        for angle in range(0, 360, 18):
            c.line(segment("M", (x, y), polar(radius, angle, x, y)), "#ffd8ec", 1 if angle % 36 else 2.6)
        for share, width, colour in ((1, 5, "#ff70a8"), (0.88, 2, "#ffd8ec"), (0.45, 3.5, "#58e0e0")):
            c.line(oval(x, y, radius * share), colour, width)
            bulbs(c, oval(x, y - 2, radius * share), round(10 * share), 2.2)
    c.line(f"M{x - 66} 436L{x} {y}L{x + 66} 436", "#f0e0ff", 9)
    c.rect(x - 84, 428, 168, 16, sunlit("#e85890"), 4)
    bulbs(c, f"M{x - 76} 434Q{x} 434 {x + 76} 434", 10, 2)
    c.disc(x, y, 21, sunlit(MARIGOLD))
    flower(c, x, y, 17, "#f0487c", CREAM, 8)
    for i, angle in enumerate(angles):
        colour = FESTIVE[i % 4]
        with c.moving(orbit(radius, angle)), c.at(*polar(radius, angle, x, y)):
            c.rect(-13, 10, 26, 14, WINDOW_LIGHT)
            c.line("M0 0V6M-13 10V24M13 10V24M0 10V24", shade(colour), 1.8)
            c.fill("M-18 12Q0 -5 18 12ZM-17 22H17Q17 38 4 38H-4Q-17 38 -17 22Z", sunlit(colour))
            c.line("M-15 27H15", CREAM, 1.6)


def striped_roof(c, half_width, height, colour):
    """A tent's roof whose scalloped eave is centred on the origin."""
    edges = spread(-half_width, half_width, 10)
    for i, (left, right) in enumerate(zip(edges, edges[1:])):
        c.fill(f"M0 {-height}Q{left * 0.3} {-height * 0.4} {left} 0C{left} 15 {right} 15 {right} 0"
               f"Q{right * 0.3} {-height * 0.4} 0 {-height}Z", sunlit(CREAM if i % 2 else colour))
    bulbs(c, f"M{-half_width} -2Q0 -2 {half_width} -2", 9, 2.2)
    pennant(c, 0, -height + 2, 24, MARIGOLD)


def big_top(c, x, y):
    with c.at(x, y):
        with c.inside("M-76 0L-70 -62H70L76 0Z", CREAM):
            c.line("".join(f"M{stripe} -62L{stripe * 1.1} 0" for stripe in range(-64, 70, 32)), "#e8384c", 16)
            c.rect(-80, -62, 160, 62, linear(alpha(SHADOW_TINT, 0.5), alpha(SHADOW_TINT, 0)))
        c.glow(0, 4, 70, LAMPLIGHT, 0.8, 0.35)
        c.fill("M-28 0Q-6 -20 0 -52Q6 -20 28 0Z", WINDOW_LIGHT)
        with c.at(0, -62):
            striped_roof(c, 82, 72, "#e8384c")


def carousel_horse(c, x, y, saddle):
    with c.at(x, y):
        c.line("M-11 3L-19 10L-24 9M-8 4L-11 15M9 3L18 5L17 12M7 4L11 14", WHITE, 3)
        c.line("M-13 -3Q-22 -7 -22 3M13 -20Q5 -16 5 -6", "#f0609c", 4)
        c.fill(oval(0, 0, 15, 7.5) + "M5 -4L11 -19L14 -23L16 -19L25 -12L22 -8L16 -10L14 2Z", WHITE)
        c.fill("M-6 -7H5V0Q0 5 -6 0Z", saddle)
        c.disc(17, -15, 1, INK)


def carousel(c, x, y):
    with c.at(x, y):
        c.glow(0, -30, 110, LAMPLIGHT, 0.5)
        c.rect(-68, -76, 136, 68, linear("#a83870", "#ffb058"))
        c.rect(-14, -76, 28, 68, column("#9858c8"))
        c.line("M-68 -76V-8M68 -76V-8M-42 -76V-8M0 -76V-8M42 -76V-8", MARIGOLD, 2.6)
        for i, horse_x in enumerate((-42, 0, 42)):
            with c.moving(bob(6, 10, i * 0.4)):
                carousel_horse(c, horse_x, -34, FESTIVE[i])
        c.rect(-78, -10, 156, 13, sunlit("#20a0b8"), 5)
        bulbs(c, "M-70 -6Q0 -6 70 -6", 9, 1.8)
        with c.at(0, -78):
            striped_roof(c, 80, 48, "#20a0b8")


def visitor(c, x, y, scale, coat):
    """Seen from behind, looking up at the wheel."""
    with c.at(x, y, scale):
        ground_shadow(c, 0, 0, 24, 0.6)
        for _ in c.both_sides():
            c.line("M4 -20V-4", "#281c50", 5.5)
            c.ellipse(5, -2, 4.6, 2.8, MARIGOLD)
            c.line("M7 -43Q12 -36 16 -33", shade(coat, 0.15), 5.5)
            c.disc(18, -31.5, 3, CREAM)
        c.fill("M-14 -19Q-11 -50 0 -50Q11 -50 14 -19Q0 -14 -14 -19Z", sunlit(coat))
        c.disc(0, -55, 10, sunlit("#78403c"))
        c.fill("M-11 -57C-11 -74 11 -74 11 -57Z", sunlit(coat))
        c.disc(0, -72, 3.6, CREAM)
        c.line("M-10 -57Q0 -55 10 -57M-7 -46Q0 -43 7 -46M3 -44Q7 -38 5 -32", CREAM, 3.6)


def midnight_fair(c):
    """The big wheel turns under the fireworks."""
    sky(c, 420, "#140c48", "#34187c", "#842c98", "#f86890")
    stars(c, 120, 320)
    firework(c, 80, 84, 68, "#ffc040", 0)
    firework(c, 462, 76, 62, "#50e8f0", 0.5)
    firework(c, 482, 212, 42, "#ff70b8", 0.85)
    firework(c, 52, 222, 34, "#90f080", 0.35)
    firework(c, 342, 34, 24, "#ffc040", 0.7)
    firework(c, 196, 36, 26, "#ff70b8", 0.2)
    towers(c, 424, (36, 96), 28, "#5c2c90", "#b04898", 0.25)
    for x in range(0, 560, 45):
        foliage(c, x, 416, 30, "#38388c", leaf=6)
    c.rect(0, 426, 540, 114, linear("#8a4090", "#2c1860"))
    c.fill("M236 436H304Q330 490 420 540H120Q210 490 236 436Z", linear("#ffc080", "#b85888"))
    with c.inside("M236 436H304Q330 490 420 540H120Q210 490 236 436Z"):
        masonry(c, 80, (130, 430, 410, 540), 15, 0.13)
    ferris_wheel(c, 270, 212, 150)
    big_top(c, 92, 478)
    carousel(c, 448, 482)
    for x in (0, 56, 104, 440, 492, 540):
        foliage(c, x, 540, 36, "#206878")
    meadow(c, 7, (10, 514, 120, 530), 6, FESTIVE)
    meadow(c, 7, (420, 514, 530, 530), 6, FESTIVE)
    visitor(c, 246, 526, 1.08, "#20a0b8")
    visitor(c, 280, 524, 0.84, "#f0485c")
    with c.moving(sway(6, 5), (295, 497)):
        for x, y, colour in ((304, 440, "#ff6b6b"), (326, 448, "#5fd8d0"), (318, 426, "#ffd45e")):
            c.line(f"M295 497Q{x} 476 {x} {y}", CREAM, 0.7)
            c.ellipse(x, y, 11, 13,
                      radial(tint(colour, 0.7), colour, shade(colour), centre=(0.35, 0.3), reach=0.8))
