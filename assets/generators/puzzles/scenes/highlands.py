"""Inland, through the forest and up into the mountains."""

from sketch.paint import across, alpha, linear, mix, radial
from sketch.palette import CREAM, INK, LAMPLIGHT, WHITE

from ..brushes.land import falling_water, ground_shadow, mountain, ripples, rock, shimmer, waterfall
from ..brushes.plants import bush, fern, foliage, grass, lupin, meadow, pine, treeline
from ..brushes.sky import (
    cloud, crescent, flock, rays, shooting_star, sky, smoke, sparkle, sparkles, stars, sun,
)
from ..brushes.things import FESTIVE, WINDOW_LIGHT, blush, bulbs, column, cottage, eye, masonry, window
from ..daylight import SHADOW_TINT, shade, sunlit, tint
from ..geometry import arch, leaf_shape, oval, polar, polygon, segment, skyline, spread, tapered, walk
from ..motion import bob, drift, flutter, stretch, sway, travel, twinkle

AUTUMN = ("#e8452e", "#ff8a28", "#ffc238")
FOX_FUR = "#f5701f"
SNOW = "#e8f4ff"


def fox(c):
    """Sits on the origin, facing us; its tail is painted separately."""
    for _ in c.both_sides():
        c.ellipse(31, -27, 24, 28, sunlit("#d9541c"))
        c.ellipse(39, -3, 16, 7, "#4a2430")
    with c.inside("M-36 -6C-46 -50 -32 -84 -24 -112H24C32 -84 46 -50 36 -6Q0 2 -36 -6Z", sunlit(FOX_FUR)):
        c.fill("M-28 -112Q-32 -82 -22 -66L-19 -73Q-16 -56 -9 -48L-7 -54L0 -34L7 -54L9 -48"
               "Q16 -56 19 -73L22 -66Q32 -82 28 -112Z", linear("#e8c4b0", (0.45, CREAM)))
        c.fill("M0 -34L7 2H-7Z", "#a83c1c")
    for _ in c.both_sides():
        c.fill("M7 -44L26 -54Q24 -24 21 -6Q26 5 13 5Q2 5 5 -6Z",
               linear(alpha(FOX_FUR, 0), (0.3, "#e8601c"), (0.62, "#4a2430")))
    with c.at(0, -128, angle=-8):
        for _ in c.both_sides():
            with c.inside("M8 -30Q22 -60 46 -70Q56 -40 42 -12Z", FOX_FUR):
                c.fill("M20 -28Q28 -46 41 -54Q46 -36 39 -18Z", linear("#f5b8a0", CREAM))
                c.fill("M22 -58L60 -48L50 -76Z", "#4a2430")
        with c.inside("M0 -38C26 -38 40 -26 46 -10L60 2L52 5L58 12Q30 34 0 37Q-30 34 -58 12L-52 5"
                      "L-60 2L-46 -10C-40 -26 -26 -38 0 -38Z", linear("#ff9638", FOX_FUR)):
            c.fill("M-62 4C-34 -6 -14 4 -6 20H6C14 4 34 -6 62 4V40H-62Z", linear(WHITE, CREAM))
        for _ in c.both_sides():
            blush(c, 33, 13, 11)
            c.ellipse(19, -17, 5, 3, "#ffd8a8")
            c.line("M0 24Q3 31 10 27", "#4a2430", 1.5)
        for x in (-21, 21):
            eye(c, x, -3, 5.4)
        c.fill("M-7 17Q0 13 7 17Q6 24 0 25Q-6 24 -7 17Z", INK)


def owl(c, x, y):
    with c.at(x, y):
        with c.inside("M0 0C-32 0 -30 -36 -24 -50L-26 -68L-12 -60Q0 -64 12 -60L26 -68L24 -50"
                      "C30 -36 32 0 0 0Z",
                      sunlit("#8a5448")):
            c.ellipse(0, -12, 17, 21, "#ffe4b8")
            c.line("M-9 -21Q-6 -16 -3 -21M3 -21Q6 -16 9 -21M-3 -13Q0 -8 3 -13", "#b07850", 1.4)
        for _ in c.both_sides():
            c.fill("M23 -36Q36 -18 21 -2Q12 -18 23 -36Z", "#643a40")
            c.disc(11, -44, 12.5, "#ffe4b8")
            c.disc(11, -44, 8, "#ffb828")
            c.line("M6 -1V4M10 -1V4", "#ffb828", 2.6)
        for eye_x in (-11, 11):
            eye(c, eye_x, -44, 5)
        c.fill("M-4 -39H4L0 -30Z", "#f5801f")


def hedgehog(c, x, y):
    with c.at(x, y):
        ground_shadow(c, 0, 0, 52)
        for radius, colour in ((40, "#54303c"), (31, "#7a4844"), (20, "#9a6450")):
            c.fill(polygon([polar(radius * (0.8 if i % 2 else 1), angle, 4, -3)
                            for i, angle in enumerate(spread(175, 368, 27))]), colour)
        c.fill("M-18 -28Q-2 -18 -8 1Q-34 3 -48 -13Q-30 -16 -18 -28Z", sunlit("#ffdcb0"))
        c.disc(-47, -13, 3.4, INK)
        eye(c, -26, -14, 2.6)
        blush(c, -19, -8, 7)
        c.disc(10, -42, 11, radial("#ff8a60", "#e02a30", centre=(0.35, 0.3)))
        c.fill(leaf_shape(10, -52, 12, -40), "#6fb040")


def toadstool(c, x, y, scale, angle=0):
    with c.at(x, y, scale, angle):
        c.fill("M-7 -32Q-8 -14 -11 -2Q0 4 11 -2Q8 -14 7 -32Z", linear("#d9a890", CREAM))
        with c.inside("M-31 -30C-28 -66 28 -66 31 -30Q0 -20 -31 -30Z", sunlit("#ee3430")):
            for spot in ((-15, -44, 5), (4, -51, 4), (17, -38, 5.5), (-2, -35, 3.4), (-26, -32, 3)):
                c.disc(*spot, CREAM)


def birch(c, x, foot, width, lean):
    with c.inside(tapered(f"M{x} {foot}Q{x - lean / 2} 240 {x + lean} -5", width, width * 0.7),
                  column("#ffecd4")):
        for y in range(20, foot, 24):
            side = c.random.choice((-1, 1))
            c.fill(leaf_shape(x + side * width * 0.8, y + c.between(-8, 8), width * c.between(0.7, 1.1),
                              90 + side * 90, 0.14), "#5a3440", 0.85)


def maple_leaf(c, x, y, size):
    with c.at(x, y, size / 10, c.between(0, 360)):
        colour = c.random.choice(AUTUMN)
        c.fill("".join(leaf_shape(0, 0, 12 - abs(turn) / 22, turn, 0.45) for turn in (-92, -46, 0, 46, 92)),
               colour)
        c.line("M-5 0H8", shade(colour, 0.3), 0.7)


def fox_hollow(c):
    """A fox sits in a shaft of morning light in an autumn wood."""
    sky(c, 400, "#287c88", "#48a8a0", "#98d0a8", "#f0e098")
    for count, width, foot, colour in ((13, 10, 380, "#489c98"), (8, 17, 400, "#2c747c")):
        for x in spread(20, 520, count):
            x += c.between(-14, 14)
            side = c.random.choice((-34, 34))
            fork = c.between(170, 260)
            c.fill(tapered(f"M{x} {foot}Q{x + 6} 200 {x - 4} 0", width, width / 2)
                   + tapered(f"M{x} {fork}Q{x + side} {fork - 30} {x + side} {fork - 110}", width / 2, 1),
                   colour)
        c.glow(290, 170, 210, "#f0ffc0", 0.55)
    for x in range(0, 560, 62):
        foliage(c, x, 372 + c.between(-8, 8), 44, mix("#78ac68", "#38806c", abs(x - 270) / 270), leaf=7)
    c.fill(skyline((392, 384, 390, 386, 394)), linear("#f5b040", (0.35, "#d9742c"), "#6e2c38"))
    c.glow(270, 440, 190, "#ffe890", 0.8, 0.3)
    birch(c, 132, 416, 20, 6)
    birch(c, 418, 420, 22, -6)
    birch(c, 500, 456, 36, 8)
    for x, y, radius, colour in ((132, 414, 24, "#e8702c"), (420, 418, 26, "#d8582c"),
                                 (504, 452, 38, "#b83c30")):
        bush(c, x, y + 8, radius, colour)
    rays(c, 330, -30, 520, (78, 90, 101, 113), "#fff6b0", 0.5)
    with c.inside("M-10 480Q20 440 16 300Q14 150 0 0H70Q62 120 66 222Q110 216 168 186L170 194Q120 230 68 248"
                  "Q66 420 104 474Q70 470 56 460Q40 484 -10 480Z", across("#4a2434", "#7a4038", "#8a4c3c")):
        c.line("M30 40Q38 120 32 190M50 130Q48 190 52 260M30 250V290M34 390Q34 430 24 460M54 380"
               "Q58 430 74 458",
               "#3c1c30", 2.4, 0.5)
        c.ellipse(42, 332, 16, 27, "#a8684a")
        c.ellipse(42, 334, 11, 21, "#2c1428")
    c.fill("M0 0H540V100L380 10H160L0 100Z", "#c84828")
    for x, y, radius, tone in ((190, 20, 66, 2), (330, 4, 64, 2), (420, 52, 66, 2), (110, 50, 70, 1),
                               (510, 96, 62, 1), (262, -8, 54, 1), (14, 84, 62, 0), (474, 6, 70, 0),
                               (50, 0, 66, 0)):
        foliage(c, x, y, radius, AUTUMN[tone], leaf=13)
    for x, y in ((166, 186), (176, 196), (154, 206)):
        maple_leaf(c, x, y, 11)
    with c.moving(sway(4, 4), (112, 214)):
        owl(c, 112, 212)
    for x, y in c.scatter(70, 0, 410, 540, 540):
        maple_leaf(c, x, y, 3 + (y - 400) / 24)
    ground_shadow(c, 286, 458, 120, 0.6)
    with c.at(262, 452, 1.22):
        with c.moving(sway(6, 6), (30, -12)):
            with c.inside("M26 -6C86 16 128 -20 118 -72Q114 -100 92 -122C94 -92 70 -88 64 -62Q60 -36 28 -34Z",
                          linear("#ff9638", FOX_FUR, "#d9541c")):
                c.fill("M60 -80L78 -66L82 -80L96 -62L102 -76L124 -56V-130H60Z", CREAM)
        fox(c)
    fern(c, 22, 548, 1.25, "#6a8a30")
    fern(c, 520, 552, 1.15, "#6a8a30")
    toadstool(c, 96, 520, 1.3, -6)
    toadstool(c, 146, 526, 0.75, 12)
    hedgehog(c, 432, 514)
    grass(c, 12, (170, 528, 380, 548), 26, "#c89830")
    for phase, area in ((0, (170, 100, 370, 150)), (0.25, (370, 160, 490, 300)), (0.8, (70, 270, 180, 360)),
                        (0.55, (180, 130, 460, 220))):
        with c.moving(travel(-24, 110, 3, phase) + sway(7, 6, phase)):
            for x, y in c.scatter(4, *area):
                maple_leaf(c, x, y, c.between(8, 12))


def wheel(c, x, radius):
    c.disc(x, -radius, radius, INK)
    c.disc(x, -radius, radius * 0.78, "#e8453c")
    c.line("".join(segment("M", (x, -radius), polar(radius * 0.75, a, x, -radius))
                   for a in range(0, 360, 45)), INK, 0.8)
    c.disc(x, -radius, radius * 0.25, "#ffd060")


def carriage(c, x, colour):
    with c.at(x, 0):
        c.rect(-42, -12, 84, 3, INK)
        c.rect(-37, -43, 74, 34, sunlit(colour), 3)
        c.rect(-37, -41, 74, 17, CREAM)
        for window_x in (-31, -14.5, 2, 18.5):
            c.rect(window_x, -38, 12.5, 12, linear("#3a78b8", "#8fd0f0"), 2.5)
        c.fill("M-41 -41Q-39 -49 -28 -49H28Q39 -49 41 -41Z", sunlit("#40386a"))
        c.line("M-33 -17H33", "#ffd060", 1.2)
        for wheel_x in (-26, -13, 13, 26):
            wheel(c, wheel_x, 5.6)


def steam_engine(c):
    c.fill("M26 -40L21 -62H39L34 -40Z", column("#38305c"))
    c.rect(19, -66, 22, 5, sunlit("#ffd060"), 2)
    c.fill(arch(4, -40, 13, 13), column("#ffc840"))
    c.rect(-20, -43, 66, 27, linear("#5fd090", "#1f9060", "#125848"), 10)
    c.line("M-4 -42V-17M14 -42V-17M33 -42V-17", "#ffd060", 1.8)
    c.rect(-46, -54, 30, 40, sunlit("#1f9060"), 2)
    c.rect(-40, -48, 17, 15, WINDOW_LIGHT, 3)
    c.rect(-51, -59, 40, 6, sunlit("#e8453c"), 3)
    c.fill("M-50 -18H48L60 -2H42L40 -12H-50Z", sunlit("#e8453c"))
    c.glow(49, -33, 16, LAMPLIGHT, 0.9)
    c.disc(47, -33, 4.4, "#fff3b8")
    for x, radius in ((-32, 12), (-6, 12), (17, 7), (33, 7)):
        wheel(c, x, radius)
    c.line("M-28 -9H-2L22 -14", "#e8e4f4", 2.2)


def butterfly(c, x, y, colour, phase):
    with c.at(x, y), c.moving(flutter(0.3, 36, phase) + bob(7, 5, phase) + drift(10, 3, phase)):
        for _ in c.both_sides():
            c.fill("M0 0C4 -18 22 -16 17 -4Q14 1 8 1C18 8 6 18 0 3Z", radial(tint(colour, 0.6), colour))
            c.line("M0 7V-5L3 -11", INK, 1.3)


def alpine_express(c):
    """A steam train crosses a viaduct under snowy peaks."""
    sky(c, 280, "#2c84e8", "#74c4f8", "#e0f4fc")
    sun(c, 66, 60, 24, "#fff6c0")
    mountain(c, 30, 140, 150, 330, "#98b0e8", "#c8e4f4", WHITE)
    mountain(c, 470, 96, 190, 330, "#8ca0e0", "#c0e0f0", WHITE)
    cloud(c, 160, 140, 0.85)
    mountain(c, 262, 40, 230, 340, "#7c88d0", "#a8d8e8", WHITE)
    treeline(c, "M0 296Q270 350 540 286", 40, "#5aa8ac", 56)
    c.fill(skyline((292, 318, 326, 316, 284)), linear("#5aa8ac", "#2f8a78"))
    treeline(c, "M0 400Q270 410 540 400", 58, "#2f9078", 40)
    c.rect(0, 400, 540, 40, "#2f9078")
    treeline(c, "M0 432Q270 432 540 432", 52, "#1c7064", 34)
    c.rect(216, 316, 108, 120, linear("#485488", "#7880b0"))
    waterfall(c, 270, 316, 456, 46)
    falling_water(c, 270, 316, 456, 46)
    c.rect(0, 432, 540, 108, linear("#9fecec", "#2aa0d8"))
    c.glow(272, 434, 62, WHITE, 1, 0.4)
    arches = "".join(f"H{x + 45}L{x + 42} 372C{x + 42} 316 {x - 42} 316 {x - 42} 372L{x - 45} 446"
                     for x in range(486, 0, -108))
    with c.inside(f"M0 306H540V446{arches}H0Z", linear("#ffe4bc", "#e0ac88", "#a07c84")):
        masonry(c, 240, (0, 312, 540, 446), 12, 0.16)
        for x in range(54, 540, 108):
            c.line(f"M{x - 45} 446L{x - 42} 372C{x - 42} 316 {x + 42} 316 {x + 42} 372", "#9a6468", 9, 0.55)
            c.rect(x + 42, 372, 24, 5, "#fff0d4")
        c.rect(0, 308, 540, 7, SHADOW_TINT, opacity=0.25)
    for x in (216, 324):
        c.line(f"M{x - 14} 446Q{x} 451 {x + 14} 446", WHITE, 2.4, 0.9)
    c.rect(0, 302, 540, 8, linear("#fff6e0", "#e8bc98"))
    with c.at(352, 302, 1.24), c.moving(bob(0.6, 48)):
        for x, colour in ((-92, "#e8453c"), (-174, "#ffa828")):
            carriage(c, x, colour)
        steam_engine(c)
    smoke(c, ((386, 208, 10), (362, 194, 15), (324, 182, 20), (272, 176, 24)))
    shimmer(c, 22, (200, 448, 350, 520), length=22)
    c.fill("M0 410Q110 416 200 462Q250 486 206 540H0Z", linear("#a8dc50", "#3a9c4c"))
    c.fill("M540 416Q420 420 346 466Q300 496 350 540H540Z", linear("#a8dc50", "#3a9c4c"))
    pine(c, 22, 452, 190, "#1c7c58")
    pine(c, 520, 450, 170, "#1c7c58")
    pine(c, 478, 444, 100, "#2a9460")
    ground_shadow(c, 112, 468, 74)
    cottage(c, 108, 468, 1.15, "#fff1dc", "#b85438")
    bush(c, 162, 472, 15, "#38a048")
    for x, y, scale in ((212, 512, 0.7), (334, 504, 0.55), (356, 534, 0.9)):
        rock(c, x, y, scale, "#9098c0")
    grass(c, 26, (0, 492, 190, 545), 17, "#2f8c48")
    grass(c, 26, (380, 470, 540, 545), 17, "#2f8c48")
    for x, height, colour in ((508, 108, "#8a58e8"), (476, 84, "#f060b0"), (532, 80, "#f060b0"),
                              (18, 80, "#8a58e8")):
        lupin(c, x, 548, height, colour)
    meadow(c, 16, (30, 496, 180, 532), 8, (WHITE, "#ffd83a", "#ff7090"))
    meadow(c, 12, (380, 480, 470, 532), 8, (WHITE, "#ffd83a", "#ff7090"))
    butterfly(c, 418, 452, "#ff8a28", 0)
    with c.moving(drift(12, 2, 0.5)):
        cloud(c, 424, 62, 0.8, flip=True)
    flock(c, ((84, 182, 0.8), (112, 198, 0.6)), "#38487c")


def aurora(c, path, height, hem, crown):
    """A curtain of light that rises from a curve, fading out at both ends."""
    light = linear(alpha(crown, 0), alpha(crown, 0.16), alpha(hem, 0.3), (0.92, alpha(tint(hem, 0.5), 0.85)),
                 alpha(hem, 0.1))
    for t, x, y, _ in walk(path, 60):
        tall = height * c.between(0.6, 1.05)
        c.ellipse(x, y - tall / 2, 9, tall / 2, light, min(1, 5 * t, 5 * (1 - t)) * c.between(0.3, 0.75))


def log_cabin(c, x, y):
    with c.at(x, y):
        c.glow(0, 18, 130, "#ffc060", 0.75, 0.3)
        c.rect(30, -122, 19, 50, column("#7a6c98"))
        c.rect(27, -127, 25, 8, SNOW, 4)
        with c.inside("M-64 0V-60L0 -110L64 -60V0Z", "#5a2c34"):
            for log_y in range(-110, 0, 11):
                c.rect(-64, log_y, 128, 10, linear("#b8683c", "#843f34"), 4)
        for end_y in range(-50, 0, 11):
            for _ in c.both_sides():
                c.disc(63, end_y, 5.6, radial("#a8643c", "#e0a468"))
        c.fill(arch(0, 0, 27, 46), sunlit("#d83838"))
        c.line(oval(0, -30, 6.5), "#2a9460", 4)
        for window_x in (-37, 37):
            window(c, window_x, -18, 23, 25, "#5a2c34")
            c.rect(window_x - 15, -19, 30, 5, SNOW, 2.5)
        window(c, 0, -62, 17, 21, "#5a2c34", True)
        c.line("M-76 -50L0 -108L76 -50", "#48243c", 8)
        c.fill("M0 -128Q8 -126 82 -66Q92 -50 74 -53Q62 -56 54 -68Q38 -74 28 -88Q10 -96 0 -108Q-14 -94 -26 -90"
               "Q-40 -72 -54 -68Q-62 -56 -74 -53Q-92 -50 -82 -66Q-8 -126 0 -128Z", linear(WHITE, "#b8d0f8"))
        c.fill("M-80 4Q-60 -10 -30 0Q0 4 30 0Q60 -10 80 4Q0 12 -80 4Z", linear(SNOW, "#f5e0cc"))


def stag(c, x, y, scale):
    coat = "#b86c40"
    with c.at(x, y, scale):
        ground_shadow(c, 0, 0, 62, 0.35)
        hooves = linear(coat, (0.5, coat), (0.9, shade(coat, 0.2)), (0.91, "#48283c"))
        c.fill(tapered("M-20 -56Q-20 -38 -25 -28Q-21 -14 -19 0", 13, 4)
               + tapered("M26 -56Q30 -30 29 0", 11, 4), shade(coat, 0.45))
        c.fill(leaf_shape(-36, -68, 18, -130, 0.5), CREAM)
        with c.inside("M-42 -58C-44 -82 -14 -76 8 -78Q20 -82 23 -108L42 -104Q46 -78 37 -58Q30 -42 8 -43"
                      "Q-14 -42 -42 -58Z", linear(tint(coat, 0.2), (0.6, coat))):
            c.fill("M38 -104C26 -92 26 -70 36 -52H50V-104Z" + oval(-4, -40, 26, 7), CREAM)
        c.fill("M-42 -60Q-30 -72 -16 -56Q-20 -40 -33 -29L-34 0H-39L-41 -31Q-36 -40 -42 -60Z", hooves)
        c.fill("M8 -58H26Q21 -40 20 -28L19 0H14L13 -28Z", hooves)
        for spot in ((-26, -68), (-16, -63), (-8, -70), (1, -63), (-29, -60)):
            c.disc(*spot, 1.9, CREAM)
        with c.at(32, -120):
            for _ in c.both_sides():
                c.line("M3 0Q8 -16 22 -24Q28 -32 26 -44M9 -13Q4 -22 7 -31M17 -21Q14 -30 17 -37"
                       "M22 -24Q32 -25 36 -33",
                       "#ffe4b8", 2.8)
        c.fill(leaf_shape(26, -115, 21, -160, 0.5), shade(coat, 0.15))
        c.fill("M22 -110C22 -126 40 -126 46 -118L60 -111Q63 -103 54 -101Q26 -94 22 -110Z", tint(coat, 0.18))
        c.disc(59, -109, 3.2, INK)
        eye(c, 40, -113, 2.5)


def snowman(c, x, y):
    with c.at(x, y):
        ground_shadow(c, 0, 0, 50, 0.35)
        c.line("M-18 -44L-44 -60M-36 -55L-38 -66M18 -44L42 -54M35 -51L42 -45", "#6a3c38", 2.6)
        for ball_y, radius in ((-26, 29), (-66, 20)):
            c.disc(0, ball_y, radius, radial(WHITE, SNOW, "#94a8e8", centre=(0.35, 0.3), reach=0.8))
        c.line("M-16 -51Q0 -43 16 -51M10 -48Q16 -38 14 -28", "#e8383c", 7)
        c.fill("M-19 -76C-18 -100 18 -100 19 -76Z", sunlit("#2aa8b8"))
        c.line("M-18 -77Q0 -82 18 -77", "#ffd45e", 5.5)
        c.disc(0, -97, 5.5, "#ffd45e")
        c.fill("M-2 -67L-20 -62L-2 -61Z", "#ff7a28")
        for dot in ((-9, -69), (5, -69), (-3, -34), (-3, -22)):
            c.disc(*dot, 2.2, INK)
        c.line("M-6 -58Q0 -54 6 -59", INK, 1.2)


def northern_lights(c):
    """A stag visits a lit cabin under the aurora."""
    sky(c, 330, "#12104a", "#1c2878", "#1c5c98", "#38b0b0")
    stars(c, 170, 300)
    c.glow(270, 170, 300, "#30f0b0", 0.3, 0.5)
    with c.moving(twinkle(0.6, 3) + drift(8, 2)):
        aurora(c, "M150 120C250 170 330 70 520 150", 112, "#c070ff", "#ff60c0")
    with c.moving(twinkle(0.8, 4, 0.2) + drift(8, 3, 0.5) + stretch(0.05, 4)):
        aurora(c, "M18 150C100 250 190 190 260 172C340 152 420 240 522 206", 140, "#38ffa8", "#40a0ff")
    crescent(c, 70, 62, 26)
    shooting_star(c, 470, 56, 70, 152)
    for x, top, half_width in ((470, 214, 170), (70, 222, 160), (250, 240, 150)):
        mountain(c, x, top, half_width, 356, "#3c58a8", "#3c84b0", "#c8f0f0")
    treeline(c, "M0 350Q270 364 540 346", 32, "#1c4880", 60)
    c.fill(skyline((350, 354, 358, 354, 348)), linear("#a8d4f0", "#7898dc"))
    c.ellipse(170, 384, 150, 19, linear("#2c78b0", "#58e8c8"))
    ripples(c, 14, (70, 372, 280, 396), "#d8fff0", 0.7)
    for x, y, height in ((300, 396, 90), (506, 420, 200), (462, 400, 130), (22, 430, 190), (66, 404, 100)):
        pine(c, x, y, height, "#14586c", SNOW)
    c.fill(skyline((424, 432, 420, 408, 410, 424)), linear("#e0f0ff", "#8ca0e4"))
    log_cabin(c, 376, 424)
    smoke(c, ((417, 286, 6), (410, 270, 9), (394, 252, 12)), "#d8ecff", "#88b0e0")
    with c.moving(twinkle(0.7, 12)):
        for path in ("M306 376Q342 362 376 322", "M376 322Q410 362 446 376"):
            bulbs(c, path, 6, 2.3, FESTIVE)
    c.fill(skyline((470, 474, 496, 510, 496, 484)), linear("#f0f8ff", "#98ace8"))
    for i, (_, x, y, _) in enumerate(walk("M372 440Q330 480 250 530", 10)):
        c.ellipse(x + i % 2 * 11, y, 3 + i * 0.3, 1.6 + i * 0.15, "#7484cc", 0.6)
    stag(c, 150, 500, 1.22)
    snowman(c, 456, 518)
    pine(c, 24, 560, 100, "#14586c", SNOW)
    pine(c, 356, 540, 62, "#14586c", SNOW)
    for x, y in c.scatter(12, 40, 440, 520, 535):
        sparkle(c, x, y, 3, WHITE)
    sparkles(c, ((170, 40, 7), (300, 30, 6), (504, 110, 6)))
    for phase in (0, 0.5):
        with c.moving(travel(-16, 90, 3, phase)):
            for x, y in c.scatter(34, 20, 250, 520, 480):
                c.disc(x, y, c.between(1.2, 2.6), WHITE, 0.9)
