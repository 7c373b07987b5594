"""The journey leaves the ground."""

from sketch.paint import across, alpha, linear, radial
from sketch.palette import CREAM, INK, LAMPLIGHT, MARIGOLD, WHITE

from ..brushes.land import falling_water, waterfall
from ..brushes.plants import bush, meadow, pine, round_tree
from ..brushes.sky import (
    cloud, cloud_bank, crescent, flock, gold_star, shooting_star, sky, sparkle, sparkles, stars, sun,
)
from ..brushes.things import blush, column, cottage, eye, masonry, pennant
from ..daylight import SHADOW_TINT, shade, sunlit, tint
from ..geometry import arch, leaf_shape, oval, polar, segment, tapered, walk
from ..motion import bob, drift, pulse, spin, sway

RAINBOW = ("#ff88a0", "#ffb878", "#fff090", "#98f0b0", "#78d0ff", "#b8a0ff")


def floating_rock(c, x, y, scale):
    """An island 300 wide whose lawn is centred on (x, y)."""
    with c.at(x, y, scale):
        with c.inside("M-148 4L-132 48L-112 56L-96 100L-76 88L-52 134L-32 126L-4 182L26 132"
                      "L44 142L70 90L92 100L112 54L134 44L148 4Z", linear("#d8946c", "#a86878", "#6858a8")):
            c.fill("M-96 100L-84 20H-60L-76 88ZM-52 134L-40 20H-18L-32 126ZM-4 182L14 20H44"
                   "L26 132ZM44 142L66 20H150V150Z", SHADOW_TINT, 0.22)
            c.line("M-140 44Q0 76 140 42M-110 80Q0 112 110 76", "#ffd0a0", 4, 0.22)
        for vine_x, drop in ((-118, 66), (-66, 84), (-20, 56), (104, 74)):
            for i, (_, lx, ly,
                    _) in enumerate(walk(f"M{vine_x} 16Q{vine_x - 8} {drop / 2} {vine_x} {drop}", 8)):
                c.fill(leaf_shape(lx, ly, 12, 40 + i % 2 * 100, 0.5), "#48b058")
        c.fill("M-154 4C-140 -34 140 -34 154 4Q154 24 132 20Q116 38 92 27Q66 44 40 31"
               "Q10 46 -16 32Q-46 44 -68 29Q-96 38 -116 22Q-152 28 -154 4Z",
               linear("#c8f070", "#70c850", "#309858"))


def turret(c, x, y, width, height, roof):
    half, top = width / 2, y - height
    c.rect(x - half, top, width, height, column("#fff0e4"))
    masonry(c, round(height / 9), (x - half, top + 10, x + half - 8, y - 4), 7, 0.09)
    c.rect(x - half - 3, top, width + 6, 8, column("#f5d4d0"), 2)
    pennant(c, x, top - width * 1.45, 17, MARIGOLD)
    c.fill(f"M{x - half - 7} {top + 1}Q{x - half * 0.4} {top - width * 0.6} {x} {top - width * 1.55}"
           f"Q{x + half * 0.4} {top - width * 0.6} {x + half + 7} {top + 1}Z", column(roof))
    c.fill(arch(x, top + 32, width * 0.32, 17), linear("#484098", "#7898e0"))


def castle(c):
    turret(c, -30, -40, 26, 76, "#f0608c")
    turret(c, 32, -40, 24, 62, "#f0608c")
    turret(c, 2, -40, 36, 108, "#20a8b8")
    c.rect(-60, -54, 120, 54, linear("#fff6ec", "#e8c8d0"))
    c.fill("".join(f"M{x} -53V-62H{x + 9}V-53Z" for x in range(-48, 48, 15)), "#fff6ec")
    masonry(c, 26, (-56, -50, 48, -4), 9, 0.09)
    for x in (-64, 64):
        turret(c, x, 2, 28, 70, "#20a8b8")
    c.fill(arch(0, 0, 36, 42), "#d8a8b8")
    c.fill(arch(0, 0, 27, 37), sunlit("#a85840"))
    c.line("M0 -36V0M-7 -33V0M7 -33V0", "#6a3440", 1)
    for x in (-34, 34):
        c.fill(f"M{x - 6} -46H{x + 6}V-20L{x} -25L{x - 6} -20Z", sunlit("#f0608c"))


def airship(c, x, y):
    with c.at(x, y):
        c.line("M-30 18L-18 44M30 18L20 44M0 24V44", "#6a4050", 1)
        c.fill("M-40 -12L-66 -28L-62 0L-66 28L-40 12Z", sunlit("#20a0b8"))
        with c.inside(oval(0, 0, 58, 27), CREAM):
            for ry, colour in ((27, "#f0544c"), (19, CREAM), (8, "#f0544c")):
                c.ellipse(0, 0, 58, ry, colour)
            c.ellipse(0, 0, 58, 27, linear(alpha(WHITE, 0.35), alpha(WHITE, 0), alpha(SHADOW_TINT, 0.35)))
        c.disc(57, 0, 4, MARIGOLD)
        c.fill("M-26 40H30Q24 56 10 56H-14Q-26 54 -26 40Z", sunlit("#b86c40"))
        c.fill("".join(oval(port, 47, 2.6) for port in (-12, 0, 12)), "#ffe8a0")
        c.line("M-31 46H-25", "#6a4050", 1.4)
        c.fill(leaf_shape(-31, 46, 12, 90) + leaf_shape(-31, 46, 12, -90), MARIGOLD)


def windmill_tower(c, x, y):
    with c.at(x, y):
        c.fill("M-17 0L-11 -46H11L17 0Z", column("#fff0e4"))
        c.fill("M-15 -45Q0 -72 15 -45Z", column("#f0544c"))
        c.fill(arch(0, 0, 10, 16), "#a85840")


def windmill_sails(c, x, y):
    for angle in range(35, 360, 90):
        with c.at(x, y, angle=angle):
            c.rect(10, 0, 30, 11, CREAM)
            c.line("M0 0H40V11H10V0M20 0V11M30 0V11", "#a85840", 1.3)
    c.disc(x, y, 3.4, MARIGOLD)


def dragon(c, x, y):
    """A young one, flying to the right."""
    scales, hover = "#48c8a0", bob(5, 8)
    with c.at(x, y):
        with c.moving(hover):
            c.fill(leaf_shape(-70, -12, 22, -115, 0.6), "#ff8868")
            c.fill(tapered("M-14 8C-40 24 -64 16 -71 -14", 24, 3), shade(scales, 0.08))
            for spike_x, spike_y, angle in ((-44, 10, -80), (-30, 2, -115), (24, -36, -130), (38, -40, -100)):
                c.fill(leaf_shape(spike_x, spike_y, 17, angle, 0.45), "#ff8868")
            c.line("M-12 18L-18 32H-12M16 16L18 29H23", shade(scales, 0.15), 8)
            with c.inside(oval(0, 4, 31, 22), sunlit(scales)):
                c.ellipse(10, 22, 30, 14, "#fff0b0")
            c.fill(oval(34, -20, 22, 21) + oval(53, -12, 17, 13), linear(tint(scales), scales))
            eye(c, 39, -24, 4.2)
            blush(c, 31, -12, 8)
            c.disc(62, -17, 1.5, shade(scales, 0.6))
            c.line("M42 -8Q52 -2 62 -7", shade(scales, 0.6), 1.5)
        with c.moving(hover + sway(16, 24), (0, -8)):
            c.fill("M4 -8Q6 -44 -22 -60Q-22 -46 -40 -40Q-30 -30 -36 -18Q-18 -18 -8 -4Z", sunlit("#ffa068"))
            c.line("M4 -8Q6 -44 -22 -60M0 -10L-38 -39M-2 -8L-34 -18", "#e86058", 1.5)


def castle_in_the_clouds(c):
    """A castle drifts on its island under a rainbow."""
    sky(c, 470, "#3890f0", "#78c8fc", "#d0ecfc", "#ffd8e4")
    sun(c, 470, 62, 26, "#fff6c0")
    for i, colour in enumerate(RAINBOW):
        c.line(oval(270, 350, 268 - i * 10), linear(colour, (0.3, colour), (0.56, alpha(colour, 0))), 10.4)
    cloud(c, 30, 290, 1.2, WHITE, "#d0d8f8")
    cloud(c, 520, 256, 1.1, WHITE, "#d0d8f8", True)
    cloud_bank(c, 410, 34, WHITE, "#d0ccf8", dip=24)
    with c.moving(bob(5, 4, 0.5)):
        floating_rock(c, 66, 384, 0.3)
        round_tree(c, 66, 384, 70, "#ff94bc")
    floating_rock(c, 262, 296, 1.02)
    round_tree(c, 146, 296, 78, "#48b858")
    pine(c, 382, 294, 76, "#209068")
    c.fill("M248 286H276Q284 304 262 326H222Q254 304 248 286Z", linear("#ffe8b8", "#ffe8b8", "#ffe8b800"))
    with c.at(262, 288, 1.1):
        castle(c)
    c.fill("M312 304Q340 292 366 304Q352 314 350 326H322Q324 312 312 304Z", linear("#58c0f0", "#9fe6f5"))
    waterfall(c, 336, 322, 486, 34)
    for x in (176, 216, 306):
        bush(c, x, 296, 15, "#48b858")
    meadow(c, 14, (126, 300, 226, 312), 3.6, (WHITE, "#ff7090", "#ffe040"))
    falling_water(c, 336, 316, 486, 34)
    hover = bob(5, 4, 0.2)
    with c.moving(hover):
        floating_rock(c, 466, 394, 0.36)
        windmill_tower(c, 466, 394)
    with c.moving(hover + spin(3), (466, 348)):
        windmill_sails(c, 466, 348)
    cloud_bank(c, 452, 40, WHITE, "#e8d0f4", dip=22)
    cloud_bank(c, 490, 48, "#fffaf0", "#ffd4e4", dip=20)
    with c.moving(drift(10, 2) + bob(5, 5) + sway(2, 5, 0.25)):
        airship(c, 96, 78)
    dragon(c, 132, 468)
    with c.moving(drift(12, 3) + bob(4, 6)):
        flock(c, ((440, 490, 1.3), (478, 474, 0.95), (404, 476, 0.8)), "#7868c0")
    flock(c, ((372, 46, 0.9), (400, 64, 0.65)), WHITE)


def whale(c):
    """Swims to the left with a village on its back."""
    for x, y, height in ((-118, -62, 44), (54, -54, 50), (72, -40, 36)):
        pine(c, x, y, height, "#20988c")
    with c.at(-28, -74):
        turret(c, 0, 0, 22, 62, "#f0608c")
    cottage(c, -72, -72, 0.72, roof="#f07850")
    cottage(c, 10, -68, 0.68, roof="#9860e0", flip=True)
    body = ("M-186 4C-190 -60 -130 -80 -60 -76C20 -72 70 -24 120 -20C146 -20 156 -40 160 -62"
            "C136 -66 122 -84 120 -108C142 -96 160 -100 170 -82C180 -100 200 -92 218 -102"
            "C216 -78 202 -64 180 -60C184 30 90 92 -40 92C-130 92 -184 60 -186 4Z")
    with c.inside(body, linear("#78c8ff", (0.35, "#4888f0"), "#3848b8")):
        with c.inside("M-190 18Q-130 44 -84 26C-20 60 80 64 176 0L150 100H-190Z",
                      linear("#fff6f0", "#c0b4f0")):
            c.line("".join(f"M{-190 + i * 4} {28 + i * 9}Q-60 {72 + i * 14} 150 {26 + i * 12}"
                           for i in range(5)),
                   "#8878d0", 1.5, 0.55)
        for x, y in c.scatter(36, -160, -54, 150, 14):
            c.disc(x, y, c.between(0.8, 2.4), "#d8f4ff", 0.7)
        figure = ((-40, -18), (-10, -32), (16, -10), (50, -12), (76, 10))
        c.line(segment("M", *figure), "#d8f4ff", 0.9, 0.7)
        for x, y in figure:
            sparkle(c, x, y, 6)
    c.fill("M-140 -58C-100 -84 50 -100 84 -32Q66 -28 54 -40Q34 -38 20 -52Q-4 -48 -20 -61Q-44 -54 -62 -65"
           "Q-86 -54 -102 -62Q-122 -50 -140 -58Z", linear("#a0e880", "#38a878"))
    c.line("M-185 19Q-130 44 -84 26M-88 21Q-81 23 -80 30", "#283080", 2.4)
    c.disc(-100, 0, 10, WHITE)
    eye(c, -101, 0, 7.6)
    blush(c, -78, 12, 16)


def star_whale(c):
    """A whale carries a sleeping village through the night."""
    sky(c, 480, "#141050", "#302888", "#8048b8", "#ff98b0")
    c.glow(380, 130, 240, "#e060e0", 0.4, 0.55)
    c.glow(110, 220, 200, "#40c0f0", 0.32, 0.7)
    stars(c, 260, 440)
    crescent(c, 462, 70, 38)
    shooting_star(c, 300, 62, 84, 160)
    c.glow(270, 450, 260, "#ffe0b0", 0.7, 0.4)
    cloud_bank(c, 392, 34, "#ffc8d8", "#a868c8", dip=44)
    swim = bob(8, 3)
    with c.at(258, 282, 1.1, 3):
        with c.moving(swim):
            whale(c)
            for x, y, drop in ((-120, 80, 24), (40, 82, 34), (108, 54, 40)):
                c.line(f"M{x} {y}V{y + drop}", CREAM, 0.8)
                gold_star(c, x, y + drop + 8, 9, x)
        with c.moving(swim + sway(10, 6), (-36, 44)):
            c.fill("M-58 42C-52 90 -6 124 30 122C14 96 6 66 -14 42Q-36 30 -58 42Z",
                   linear("#4068d8", "#68b0f8"))
    with c.moving(swim + pulse(0.07, 8), (98, 204)):
        for tip_x, tip_y, size in ((40, 130, 9), (66, 84, 13), (112, 64, 10), (152, 94, 12), (100, 116, 6)):
            path = f"M98 204Q{96 + (tip_x - 96) * 0.1} {tip_y} {tip_x} {tip_y}"
            for t, x, y, _ in walk(path, 18):
                c.disc(x, y, 0.6 + t * 1.4, "#c8f4ff", 0.85)
            gold_star(c, tip_x, tip_y, size, tip_x)
    cloud_bank(c, 446, 40, "#ffd8dc", "#8858c0", dip=34)
    with c.moving(bob(6, 4, 0.3) + sway(4, 4)), c.at(440, 432, 0.95, -8):
        with c.inside("M-44 0C-44 -34 4 -30 24 -10Q36 -4 40 -20Q28 -26 28 -36Q40 -34 44 -28"
                      "Q50 -36 60 -34Q58 -22 48 -19C48 26 -44 40 -44 0Z", sunlit("#68b0f8")):
            c.fill("M-46 6Q-10 18 44 2V40H-46Z", "#f0e8ff")
        c.fill(leaf_shape(-8, 10, 24, 55, 0.5), "#4878e0")
        eye(c, -24, -2, 3.4)
        blush(c, -15, 4, 7)
    cloud_bank(c, 494, 46, "#d8a0e8", "#503898", dip=14)
    with c.moving(bob(3, 6) + sway(5, 6, 0.25)), c.at(104, 476):
        c.glow(0, -10, 56, LAMPLIGHT, 0.5)
        c.fill("M-20 -6L0 -40L22 -6Z", across(WHITE, "#e8c8e0"))
        c.fill("M-44 -18L0 -6L44 -18L26 12H-26Z", linear(CREAM, "#f0c0b8"))
        c.line("M-26 12L0 -6L26 12M0 -40V-6", "#c890b0", 1)
        pennant(c, 0, -39, 15, "#f0486c")
    sparkles(c, ((216, 44, 8), (376, 110, 7), (28, 330, 7), (508, 290, 8), (268, 446, 7)))


def planet(c, x, y, radius, colour, ring=None):
    with c.at(x, y, radius / 40, -18):
        c.glow(0, 0, 66, "#c098ff", 0.45)
        if ring:
            c.line(oval(0, 0, 68, 16), shade(ring, 0.2), 8)
        with c.inside(oval(0, 0, 40), colour):
            for band_y, width in ((-24, 6), (-6, 10), (18, 5)):
                c.line(f"M-42 {band_y}Q0 {band_y + 12} 42 {band_y}", tint(colour, 0.55), width, 0.8)
            c.disc(0, 0, 40,
                   radial(alpha(SHADOW_TINT, 0), (0.55, alpha(SHADOW_TINT, 0)), alpha(SHADOW_TINT, 0.55),
                                    centre=(0.35, 0.3), reach=0.8))
        if ring:
            c.line("M-68 0C-68 21 68 21 68 0", ring, 8)


def rocket(c, x, y, angle):
    with c.at(x, y, angle=angle):
        c.glow(0, 44, 28, "#ffa850", 0.8)
        c.fill(leaf_shape(0, 24, 44, 90, 0.36), linear("#fff6c0", "#ffb030", "#ff5848"))
        for _ in c.both_sides():
            c.fill("M10 4Q28 14 25 38Q18 26 8 25Z", sunlit("#f0485c"))
        with c.inside("M0 -44C22 -24 18 8 10 28H-10C-18 8 -22 -24 0 -44Z", column("#f5f0ff")):
            c.fill("M-20 -46H20V-24Q0 -19 -20 -24ZM-20 22H20V30H-20Z", column("#f0485c"))
        c.disc(0, -4, 9, MARIGOLD)
        c.disc(0, -4, 6.4, linear("#88e8ff", "#3068d0"))


def sleeping_moon(c):
    with c.inside("M-30 -150C-130 -130 -172 -40 -146 44C-116 136 0 176 92 122Q136 94 152 46"
                  "C100 96 30 92 -16 62Q-40 46 -52 22Q-30 18 -34 6Q-52 -8 -66 -28C-78 -72 -62 -120 -30 -150Z",
                  radial("#fffbe0", "#ffe898", "#ffb850", centre=(0.55, 0.4), reach=0.7)):
        for crater in ((-112, -72, 10), (-132, 18, 8), (-84, 100, 12), (-20, 124, 15), (44, 116, 9),
                       (92, 102, 6),
                       (-86, -104, 6), (-52, 122, 5)):
            c.disc(*crater, linear("#f0a848", "#ffd880"), 0.6)
    c.line("M-112 -16Q-98 -2 -82 -16M-108 -12L-113 -6M-99 -9L-101 -1M-89 -11L-87 -3", "#9a5430", 2.6)
    c.line("M-84 44Q-68 60 -46 50", "#b85438", 2.8)
    blush(c, -100, 22, 24)


def fishing_rabbit(c):
    """Sits on the origin in its pyjamas, holding a rod out to the right."""
    c.disc(-25, -10, 9, WHITE)
    with c.inside("M-22 0C-30 -24 -18 -44 -12 -52H14C24 -36 26 -20 24 0Q0 8 -22 0Z", sunlit("#58b8f0")):
        c.line("".join(f"M-30 {y}Q0 {y + 7} 30 {y}" for y in range(-42, 4, 11)), WHITE, 3.6, 0.85)
    for foot_x, tone in ((34, "#3888d0"), (16, "#48a0e8")):
        c.line(f"M{foot_x - 16} -4Q{foot_x} -4 {foot_x} 14", tone, 13)
        c.ellipse(foot_x + 5, 23, 12, 7, linear(WHITE, "#e8d8f0"))
    c.line("M14 -20Q70 -84 142 -92", "#c88048", 3)
    c.line("M-2 -38Q8 -24 22 -30", "#3888d0", 10)
    c.disc(26, -32, 6.4, WHITE)
    for x, angle in ((-8, -112), (8, -84)):
        c.fill(leaf_shape(x, -82, 66, angle, 0.36), linear(WHITE, "#f0e4f4"))
        c.fill(leaf_shape(x, -90, 48, angle, 0.22), "#ffacc4")
    c.line("M-14 -49Q2 -42 16 -49M-12 -48Q-26 -44 -38 -50", "#f0486c", 7)
    c.ellipse(3, -71, 27, 23, linear(WHITE, WHITE, "#ecdcf0"))
    for x in (-3, 18):
        eye(c, x, -73, 3.2)
        blush(c, x * 1.7 - 6, -64, 8)
    c.ellipse(8, -67, 2.8, 2, "#f0608c")
    c.line("M3 -62Q6 -59 8 -64Q10 -59 13 -62", INK, 1)


def sheep(c, x, y, scale):
    with c.at(x, y, scale):
        wool = "".join(oval(24 * dx, 14 * dy, 11) for dx, dy in (polar(1, a) for a in range(0, 360, 36)))
        c.line("M-16 18V31M-7 20V33M9 20V33M17 18V31", "#584880", 4.5)
        c.fill(wool + oval(0, 0, 26, 16), linear(WHITE, WHITE, "#d0c4f4"))
        c.fill(oval(29, 4, 13, 14) + leaf_shape(22, -3, 17, 160, 0.5) + leaf_shape(36, -3, 17, 20, 0.5),
               "#584880")
        c.fill(oval(23, -10, 6) + oval(30, -12, 7) + oval(36, -9, 5), WHITE)
        c.line("M21 4Q24 7 27 4M32 4Q35 7 38 4", CREAM, 1.3)


def moon_fisher(c):
    """A rabbit fishes for stars from the lap of the sleeping moon."""
    sky(c, 500, "#0c1048", "#182878", "#2058a8", "#50c0d0")
    c.glow(430, 170, 220, "#a050e8", 0.5, 0.8)
    c.glow(80, 330, 190, "#e060c0", 0.3)
    stars(c, 280, 470)
    figure = ((232, 40), (270, 26), (304, 46), (340, 34), (322, 76), (304, 46))
    c.line(segment("M", *figure), "#a8d0ff", 0.9, 0.6)
    for x, y in figure[:-1]:
        sparkle(c, x, y, 5)
    with c.moving(bob(5, 3, 0.3) + sway(4, 2)):
        planet(c, 444, 82, 38, "#ff8878", "#ffe0a0")
    planet(c, 44, 340, 19, "#48d0c0")
    planet(c, 506, 250, 12, "#c080f8")
    c.glow(220, 260, 250, "#88b8ff", 0.6)
    cloud_bank(c, 420, 32, "#a8d8f8", "#4870c8", dip=20)
    rock_gently = bob(5, 4)
    with c.moving(rock_gently):
        with c.at(240, 246):
            sleeping_moon(c)
        with c.at(286, 326, 1.15):
            fishing_rabbit(c)
    with c.moving(rock_gently + sway(5, 5), (449, 220)):
        c.line("M449 220V356", CREAM, 1.1)
        gold_star(c, 449, 376, 25, 8)
        for x in (443, 456):
            eye(c, x, 374, 2)
        c.line("M446 380Q449 384 453 380", "#9a5430", 1.3)
    with c.moving(drift(5, 4) + bob(5, 4, 0.5)):
        rocket(c, 80, 72, 42)
    cloud_bank(c, 458, 38, "#e0ecff", "#6878d8", dip=10)
    for i, (x, y, radius) in enumerate(((236, 478, 15), (322, 462, 10), (392, 490, 13), (484, 474, 16))):
        with c.moving(bob(4, 6, i * 0.3) + sway(10, 4, i * 0.3)):
            gold_star(c, x, y, radius, i * 20)
    cloud_bank(c, 502, 44, WHITE, "#98a0ec", dip=6)
    with c.moving(pulse(0.03, 6)):
        sheep(c, 92, 474, 1.25)
    sparkles(c, ((160, 50, 8), (30, 200, 7), (350, 150, 8), (510, 170, 6), (396, 300, 6)))
