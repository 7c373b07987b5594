"""Across the desert, from dawn in the canyon to dusk at the oasis."""

from sketch.paint import across, alpha, linear, mix, radial
from sketch.palette import CREAM, INK, LAMPLIGHT, MARIGOLD, WHITE

from ..brushes.land import ground_shadow, ripples, rock, shimmer
from ..brushes.plants import broad_leaves, bush, flower, foliage, grass, palm, palm_crown, palm_trunk
from ..brushes.sky import cloud, crescent, flock, shooting_star, sky, sparkles, stars, sun, wisp
from ..brushes.things import WINDOW_LIGHT, blush, column, eye, masonry
from ..daylight import shade, sunlit, tint
from ..geometry import arch, leaf_shape, oval, polygon, skyline, spread, tapered, trace
from ..motion import bob, drift, sway

# For a camel's far legs and its near ones: how deep in shade they are, and each leg's curve down to its foot.
CAMEL_LEGS = ((0.45, ("M-26 -66Q-18 -44 -22 -34Q-20 -18 -12 -2", "M22 -66Q22 -44 18 -34Q12 -18 8 -2")),
              (0.14, ("M-34 -72Q-34 -46 -43 -34Q-46 -18 -46 -2", "M22 -70Q30 -46 34 -35Q36 -18 40 -2")))


def mesa(c, x, top, width, base, colour, haze):
    """A flat-topped butte with banded cliffs above a skirt of scree."""
    with c.at(x, top, width / 100, squash=(base - top) / width):
        with c.inside("M-95 100L-54 62L-49 34L-44 31L-42 6L-34 1L8 0L12 6L30 5L38 10L41 38L47 42"
                      "L51 63L95 100Z",
                      linear(colour, colour, (0.85, haze), alpha(haze, 0))):
            for y, thickness in ((13, 3), (27, 6), (45, 3), (58, 5)):
                c.line(f"M-60 {y}Q0 {y + 4} 60 {y}", "#ffe0b0", thickness, 0.26)
            c.fill("M12 4L16 36L12 62L36 100H100V0ZM-24 2L-20 30L-25 62L-40 90L-30 60ZM-4 10L0 40"
                   "L-3 64L-7 40Z",
                   linear(alpha("#5a2070", 0.36), alpha("#5a2070", 0.3), alpha("#5a2070", 0)))


def balloon(c, x, y, scale, colours, band=None):
    """A hot-air balloon whose envelope is centred on (x, y)."""
    def gore(r):
        return (f"M0 -62C{r * 0.6} -62 {r} -38 {r} -8C{r} 24 {r * 0.42} 46 {r * 0.22} 66H{-r * 0.22}"
                f"C{-r * 0.42} 46 {-r} 24 {-r} -8C{-r} -38 {-r * 0.6} -62 0 -62Z")

    with c.at(x, y, scale):
        c.line("M-12 66L-9 90M12 66L9 90M-4 66L-3 90M4 66L3 90", "#6a3840", 0.9)
        with c.inside(gore(58)):
            for i, reach in enumerate((58, 51, 39, 24, 8)):
                c.fill(gore(reach), colours[i % len(colours)])
            if band:
                c.line("M-60 4Q0 26 60 4", band, 15)
                for dot_x in spread(-48, 48, 9):
                    c.fill(leaf_shape(dot_x, 10 - dot_x ** 2 / 330, 10, 90, 0.7), CREAM)
            c.fill(gore(58), radial(alpha(WHITE, 0.4), (0.4, alpha(WHITE, 0)), (0.62, alpha("#50106a", 0)),
                                    alpha("#50106a", 0.45), centre=(0.32, 0.28), reach=0.8))
        c.rect(-14, 63, 28, 6, shade(colours[0], 0.35), 2)
        c.glow(0, 74, 18, LAMPLIGHT, 0.95)
        c.fill(leaf_shape(0, 79, 12, -90, 0.5), linear("#ff8a28", "#fff6c0"))
        for head_x, hat in ((-6.5, "#e83848"), (6.5, "#2880d8")):
            c.disc(head_x, 84, 3.6, "#f0b088")
            c.fill(arch(head_x, 82.4, 8, 4), hat)
            c.fill(oval(head_x - 1.3, 84.2, 0.5) + oval(head_x + 1.3, 84.2, 0.5), INK)
        with c.inside("M-12 89H12L10 104Q0 107 -10 104Z", column("#c8864a")):
            c.line("M-12 96H12M-12 101H12M-6 89V106M0 89V106M6 89V106", "#7a4430", 0.6)
        c.rect(-13.5, 87, 27, 4.5, "#8a4c34", 2)


def saguaro(c, x, y, scale, colour, flip=False):
    limbs = (("M0 -52Q-32 -50 -32 -76V-100", 17), ("M0 -72Q31 -70 31 -96V-122", 17), ("M0 0V-150", 25))
    with c.at(x, y, scale, flip=flip):
        for path, width in limbs:
            c.line(path, shade(colour, 0.3), width)
            with c.at(-2, -1):
                c.line(path, colour, width * 0.72)
                c.line(path, shade(colour, 0.2), width * 0.36)
                c.line(path, tint(colour, 0.22), width * 0.22)
        for _ in c.both_sides():
            c.line("".join(f"M12 {spine}L16 {spine - 2}" for spine in range(-146, -5, 13)), CREAM, 0.8, 0.7)
        flower(c, 2, -162, 9, "#ff6f9c")
        flower(c, -33, -109, 7, CREAM)


def prickly_pear(c, x, y, scale):
    with c.at(x, y, scale):
        for pad_x, pad_y, angle, size in ((-12, -36, -36, 0.8), (12, -38, 28, 0.85), (0, 0, 0, 1.1),
                                          (16, 2, 58, 0.8)):
            with c.at(pad_x, pad_y, size, angle):
                c.fill("M0 2C-30 -18 -18 -44 0 -44C18 -44 30 -18 0 2Z", sunlit("#3aa868"))
                c.fill("".join(oval(*dot, 1)
                               for dot in ((-8, -30), (3, -35), (9, -24), (-2, -22), (-8, -16), (4, -12))),
                       CREAM)
                if size < 1:
                    flower(c, 0, -46, 9, "#ff5c8c")


def agave(c, x, y, size, colour):
    for i, angle in enumerate((-172, -8, -152, -28, -130, -50, -108, -72, -90)):
        c.fill(leaf_shape(x, y, size * (0.8 + i * 0.025), angle, 0.2),
               mix(shade(colour), tint(colour), i / 8))


def hare(c, x, y):
    """Sits with its back half turned, looking up at the sky."""
    fur = "#fff0dc"
    with c.at(x, y):
        ground_shadow(c, 0, 0, 40, 0.5)
        c.disc(23, -9, 8, WHITE)
        c.fill("M-16 0C-20 -24 -14 -34 -10 -44L6 -42C26 -30 28 -4 16 0Z", sunlit(fur))
        c.line("M-2 -4C-6 -22 12 -26 16 -16M-9 -16V-2", shade(fur, 0.2), 1.4)
        for angle in (-52, -78):
            c.fill(leaf_shape(-3, -54, 46, angle, 0.3), fur)
            c.fill(leaf_shape(-2, -58, 35, angle, 0.18), "#f59c9c")
        c.fill("M-27 -54C-20 -68 6 -66 6 -50C6 -34 -26 -38 -27 -54Z", tint(fur, 0.2))
        eye(c, -13, -54, 2.6)
        blush(c, -9, -46, 6)
        c.disc(-26, -55, 2, "#d8607c")


def balloon_canyon(c):
    """Balloons rise over red buttes at dawn."""
    sky(c, 360, "#38a8d8", "#8fd8dc", "#ffe8c0", "#ffb488")
    sun(c, 316, 346, 28, halo="#fff3c0")
    cloud(c, 60, 62, 0.9, "#fffaf0", "#f0d0d4")
    cloud(c, 500, 214, 0.8, "#fffaf0", "#f8c8bc", True)
    wisp(c, 110, 236, 190, WHITE)
    wisp(c, 390, 40, 170, WHITE, 0.55)
    for x, top, width in ((200, 322, 54), (372, 316, 44), (20, 310, 70)):
        mesa(c, x, top, width, 376, "#e8a0a0", "#f8bc9c")
    c.rect(0, 370, 540, 170, linear("#ffc898", "#f09458", "#d06444"))
    mesa(c, 84, 262, 116, 412, "#e8683c", "#f5a870")
    mesa(c, 166, 300, 26, 406, "#ec7c50", "#f5a870")
    mesa(c, 468, 252, 132, 422, "#e05c3c", "#f5a068")
    river = ("M296 370C250 388 350 396 312 416C270 436 190 446 210 540"
             "H340C280 470 376 450 362 412C354 388 280 388 304 370Z")
    c.line(river, "#ffdca8", 5, 0.8)
    with c.inside(river, linear("#fff0c0", (0.1, "#90f0e0"), (0.4, "#30c0d8"), "#1878c0")):
        ripples(c, 30, (220, 390, 360, 520))
    for x, y, radius in ((246, 420, 13), (184, 460, 19), (420, 436, 12), (226, 426, 9)):
        bush(c, x, y + 4, radius, "#68a850")
    c.fill("M0 456Q90 450 170 492Q260 514 340 498Q430 462 540 468V540H0Z", linear("#b84838", "#6a2448"))
    c.line("M0 456Q90 450 170 492Q260 514 340 498Q430 462 540 468", "#ffac68", 3)
    saguaro(c, 62, 510, 1.02, "#2f9c60")
    rock(c, 86, 532, 1, "#c86450")
    agave(c, 44, 532, 34, "#e89848")
    rock(c, 384, 534, 1.25, "#c86450", True)
    hare(c, 382, 497)
    prickly_pear(c, 474, 524, 1.15)
    rock(c, 484, 536, 0.8, "#c86450")
    agave(c, 246, 544, 56, "#38a898")
    grass(c, 12, (0, 520, 540, 545), 20, "#f0a850")
    for x, y, scale, colours, band, phase in (
            (376, 262, 0.24, ("#ff7090", CREAM), None, 0.2), (150, 70, 0.3, ("#48b860", CREAM), None, 0.7),
            (84, 158, 0.56, ("#8a50d8", "#ff9cc8"), MARIGOLD, 0.5),
                                              (446, 104, 0.72, ("#18a0b8", CREAM), "#f0543c", 0.3),
            (262, 150, 1.56, ("#f0403c", "#ff9828", "#ffd848"), "#2860b8", 0)):
        with c.moving(bob(4 + scale * 4, 3, phase) + drift(5, 2, phase) + sway(1.5, 4, phase)):
            balloon(c, x, y, scale, colours, band)


def pyramid(c, x, top, half_width, base):
    with c.inside(polygon([(x - half_width, base), (x, top), (x + half_width, base)]),
                  linear("#ffc070", "#f08858")):
        c.fill(polygon([(x, top), (x + half_width * 0.25, base), (x + half_width, base)]),
               linear("#b04868", "#c85c68"))
        c.line("".join(f"M{x - half_width} {y}H{x + half_width}" for y in range(top + 12, base, 9)),
               "#8a3058", 0.8, 0.3)
        masonry(c, 30, (x - half_width, top + 20, x + half_width, base), 9, 0.1)


def dune(c, crest, shadow, light, dark):
    c.fill(crest + "V540H0Z", linear(light, dark))
    c.fill(shadow, linear(alpha("#8a2860", 0.5), alpha("#8a2860", 0)))
    c.line(crest, tint(light, 0.5), 1.6, 0.8)


def camel(c, x, y, scale, cloth, robe=None):
    """Walks to the right, with a rider if `robe` is a colour."""
    coat = "#a85430"
    with c.at(x, y, scale):
        for depth, legs in CAMEL_LEGS:
            for leg in legs:
                foot_x, _ = trace(leg)[-1]
                c.fill(tapered(leg, 15, 3.5), shade(coat, depth))
                c.ellipse(foot_x + 2, -1.5, 6, 2.8, shade(coat, depth))
        c.line("M-44 -82Q-54 -74 -52 -56", shade(coat), 2.6)
        c.fill("M-46 -74C-48 -96 -30 -98 -22 -110C-12 -126 6 -124 14 -108Q22 -96 36 -92"
               "C50 -88 52 -100 53 -118Q54 -134 68 -133L86 -128Q93 -123 88 -117Q80 -114 69 -116"
               "C70 -84 60 -66 32 -66Q0 -50 -34 -60Q-44 -64 -46 -74Z",
               linear(tint(coat, 0.22), coat, shade(coat, 0.14)))
        c.fill(leaf_shape(59, -129, 11, -130, 0.5), shade(coat))
        eye(c, 70, -126, 2)
        c.line("M79 -130L78 -116M78 -117Q50 -92 12 -122M54 -104L68 -100", "#d82c48", 1.5)
        with c.inside("M-28 -104C-14 -128 8 -128 19 -102L17 -74Q-4 -68 -27 -74Z", sunlit(cloth)):
            c.line("M-28 -79Q-4 -73 18 -79M-28 -96Q-4 -90 20 -96", MARIGOLD, 2.4)
            c.fill("".join(leaf_shape(dx, -89, 9, 90, 0.7) for dx in range(-20, 16, 8)), CREAM)
        for tassel_x in range(-25, 18, 8):
            c.fill(leaf_shape(tassel_x, -73, 9, 90, 0.45), MARIGOLD)
        if robe:
            c.fill("M-18 -116Q-18 -140 -8 -148H2Q10 -136 8 -124L16 -114L12 -94H4L2 -108Q-12 -108 -18 -116Z",
                   sunlit(robe))
            c.line("M-2 -140Q2 -126 13 -124", shade(robe, 0.15), 5)
            c.line("M8 -93H15", MARIGOLD, 4.4)
            c.disc(14, -124, 3, "#b87048")
            c.disc(-1, -153, 7, "#b87048")
            c.fill("M-10 -150C-16 -172 12 -172 8 -156Q-2 -158 -4 -148Q-12 -138 -24 -140Q-14 -144 -10 -150Z",
                   sunlit(cloth))
            c.disc(3, -153.5, 0.9, INK)
        else:
            c.rect(-22, -134, 34, 16, sunlit("#8a4468"), 7)
            c.line("M-13 -134V-118M3 -134V-118", MARIGOLD, 2)


def fennec(c, x, y):
    fur = "#ffd8a0"
    with c.at(x, y):
        ground_shadow(c, 0, 0, 50, 0.5)
        with c.inside("M8 -2C40 8 56 -12 48 -36C38 -20 28 -18 12 -18Z", sunlit(fur)):
            c.disc(50, -36, 13, "#7a4038")
        c.fill("M-18 0Q-20 -24 -10 -40H10Q22 -22 20 0Z", sunlit(fur))
        c.ellipse(0, -24, 8, 13, CREAM)
        c.line("M0 -12V0", shade(fur), 1.2)
        c.fill(oval(-6, -1, 6, 3.6) + oval(6, -1, 6, 3.6), CREAM)
        for _ in c.both_sides():
            c.fill(leaf_shape(7, -50, 50, -56, 0.5), fur)
            c.fill(leaf_shape(10, -54, 38, -56, 0.38), "#f59488")
        with c.inside("M-23 -44C-18 -68 18 -68 23 -44Q10 -30 0 -30Q-10 -30 -23 -44Z", fur):
            c.fill("M-24 -46Q-8 -48 0 -38Q8 -48 24 -46V-28H-24Z", WHITE)
        for eye_x in (-8.5, 8.5):
            eye(c, eye_x, -47, 2.9)
        c.ellipse(0, -38, 2.8, 2, INK)
        c.line("M-4 -34Q0 -32 0 -37Q0 -32 4 -34", INK, 0.7)


def sunset_caravan(c):
    """Camels cross the dunes before an enormous sun."""
    sky(c, 330, "#48207c", "#a83888", "#f8605c", "#ffa848", "#ffdc80")
    stars(c, 50, 110)
    sun(c, 270, 226, 104, "#ffc048", "#ffb040")
    c.glow(270, 226, 150, "#fffbe0", 0.4)
    for x, y, width, phase in ((112, 128, 190, 0), (424, 92, 190, 0.5)):
        with c.moving(drift(12, 2, phase)):
            wisp(c, x, y, width, "#ffb498", 0.85)
            wisp(c, x + 14, y + 24, width * 0.6, "#ffc8a0", 0.7)
    pyramid(c, 512, 242, 80, 340)
    pyramid(c, 430, 204, 116, 340)
    dune(c, "M0 310Q60 286 120 304Q220 340 320 326Q440 310 540 336",
         "M70 297Q110 316 70 350H260Q170 326 120 304Z",
         "#ffa860", "#d85858")
    for x, height, lean in ((30, 96, 8), (62, 126, 16), (104, 76, 12)):
        palm(c, x, 326, height, lean, "#783060", "#7a3858")
    for x, radius in ((14, 20), (48, 15), (80, 13), (110, 11)):
        bush(c, x, 328, radius, "#883860")
    dune(c, "M0 392Q120 372 250 392Q400 418 540 376", "M540 376Q470 397 400 401Q450 430 400 470H540Z",
         "#ffc060", "#e06040")
    for x, y, scale, cloth, robe, phase in ((86, 430, 0.76, "#8a48c8", None, 0.6),
                                            (420, 420, 0.8, "#e03050", None, 0.3),
                                            (240, 446, 1.32, "#1898b0", "#4840a8", 0)):
        ground_shadow(c, x, y + 2, 84 * scale, 0.45)
        with c.moving(sway(1.3, 12, phase) + bob(1.2, 24, phase), (x, y)):
            camel(c, x, y, scale, cloth, robe)
    dune(c, "M0 474Q90 440 190 468Q330 510 540 462",
         "M110 456Q170 490 110 540H400Q280 500 190 468Q150 457 110 456Z",
         "#f58c48", "#a83850")
    for y in range(500, 540, 11):
        with c.at(c.between(190, 240), y):
            c.line("M0 0Q36 -7 70 1Q104 8 140 -2", across("#ffb87000", "#ffb870", "#ffb87000"), 1.8, 0.7)
    with c.at(74, 524, angle=-10):
        c.line("M-9 -52Q-32 -56 -20 -32M9 -52Q32 -56 20 -32", "#147888", 3.5)
        with c.inside("M-12 0C-36 -26 -22 -40 -8 -48L-11 -62H11L8 -48C22 -40 36 -26 12 0Z",
                      column("#20a8b0")):
            c.line("M-30 -24L-21 -31L-14 -22L-7 -31L0 -22L7 -31L14 -22L21 -31L30 -24M-24 -14H24M-12 -60H12",
                   MARIGOLD, 2.4)
    for x, y, scale in ((250, 530, 0.5), (276, 534, 0.3)):
        rock(c, x, y, scale, "#b85060")
    rock(c, 26, 538, 1.1, "#a84860")
    agave(c, 128, 536, 40, "#58886c")
    agave(c, 520, 542, 58, "#58886c")
    fennec(c, 424, 528)
    with c.moving(drift(10, 3) + bob(4, 5)):
        flock(c, ((250, 72, 1), (284, 56, 0.75), (300, 88, 0.6)), "#48205c")
    crescent(c, 66, 56, 22)
    shooting_star(c, 452, 46, 64, 158)
    sparkles(c, ((136, 34, 7), (376, 28, 5), (506, 140, 6)))


def onion_dome(c, x, y, radius, colour):
    def swelling(r):
        return f"M{-r * 0.78} 0C{-r * 1.5} -42 {-r * 0.3} -56 0 -78C{r * 0.3} -56 {r * 1.5} -42 {r * 0.78} 0Z"

    with c.at(x, y, radius / 40):
        c.line("M0 -74V-98", MARIGOLD, 2.4)
        c.disc(0, -84, 4.4, MARIGOLD)
        c.fill(swelling(40),
               radial(tint(colour, 0.55), colour, shade(colour, 0.4), centre=(0.32, 0.45), reach=0.75))
        c.line(swelling(26) + swelling(9), tint(colour, 0.6), 1, 0.55)
        c.rect(-35, -3, 70, 7, sunlit(MARIGOLD), 3)


def pointed_arch(c, x, y, width, height, paint=WINDOW_LIGHT):
    r, spring = width / 2, y - height + width * 0.7
    c.fill(f"M{x - r} {y}V{spring}Q{x - r} {spring - r * 0.8} {x} {y - height}"
           f"Q{x + r} {spring - r * 0.8} {x + r} {spring}V{y}Z", paint)


def palace(c):
    """Stands on the origin, 300 wide."""
    stone = "#ffd8bc"
    for _ in c.both_sides():
        c.fill("M128 0L131 -150H147L150 0Z", column(stone))
        for y in (-70, -126):
            c.fill(f"M124 {y}H154L149 {y + 9}H129Z", sunlit("#e88870"))
            pointed_arch(c, 139, y - 5, 7, 16)
        onion_dome(c, 139, -152, 15, MARIGOLD)
        c.rect(66, -84, 44, 24, column(stone))
        onion_dome(c, 88, -84, 27, "#f06890")
        c.fill("".join(polygon([(x, -61), (x + 4, -70), (x + 8, -61)]) for x in range(48, 128, 9)), stone)
        c.rect(44, -62, 86, 62, linear(stone, "#d890a0"))
        c.rect(44, -56, 86, 4, "#20a8b8")
        for x in (64, 88, 112):
            pointed_arch(c, x, -4, 19, 44, "#b05878")
            pointed_arch(c, x, -4, 13, 38)
    c.rect(-40, -124, 80, 26, column(stone))
    for x in range(-28, 29, 14):
        pointed_arch(c, x, -106, 6, 12)
    onion_dome(c, 0, -125, 52, "#20b8c0")
    c.rect(-48, -102, 96, 102, linear("#fff0d8", "#e8a4a4"))
    c.rect(-51, -105, 102, 6, sunlit(MARIGOLD), 2)
    c.rect(-36, -92, 72, 92, linear("#2090b8", "#3858a8"))
    c.fill("".join(oval(x, y, 1.5) for x in range(-30, 31, 10) for y in range(-86, -4, 10)), MARIGOLD)
    pointed_arch(c, 0, 0, 54, 82, "#fff0d8")
    pointed_arch(c, 0, 0, 43, 73)
    pointed_arch(c, 0, 0, 20, 38, "#b04858")
    c.glow(0, -30, 70, LAMPLIGHT, 0.35)


def flamingo(c, x, y, scale, flip=False):
    pink = "#ff84a8"
    with c.at(x, y, scale, flip=flip):
        c.line(oval(0, 0, 20, 3.5), WHITE, 1, 0.5)
        c.line("M0 0V-52M-4 -52L-22 -32L2 -26", "#f0587c", 2.4)
        c.fill(tapered("M16 -64C48 -76 4 -104 14 -124C18 -134 32 -134 35 -124", 12, 7), tint(pink, 0.15))
        c.fill("M-42 -54C-26 -90 20 -86 26 -68C26 -46 -10 -44 -42 -54Z", sunlit(pink))
        c.fill("M12 -70C-6 -84 -28 -70 -38 -58L-24 -60L-28 -54L-14 -57C0 -52 12 -58 12 -70Z",
               linear("#ff6090", "#e84078"))
        c.disc(32, -125, 7.5, tint(pink, 0.15))
        with c.inside("M36 -130Q52 -124 46 -106Q42 -117 33 -119Z", CREAM):
            c.disc(47, -108, 9, INK)
        eye(c, 33, -127, 1.6)


def lily(c, x, y, scale):
    with c.at(x, y, scale):
        c.fill("M0 2L26 9C-10 18 -44 8 -32 -3C-14 -12 44 -8 34 5Z", sunlit("#2fa878"))
        c.glow(0, -10, 32, "#ffc0d8", 0.5)
        for angle in (-168, -12, -142, -38, -116, -64, -90):
            c.fill(leaf_shape(0, 0, 25, angle, 0.42), linear("#fff0f4", "#ff78ac"))


def hanging_lamp(c, x, top, drop):
    with c.at(x, top + drop):
        c.line(f"M0 {-drop}V0", MARIGOLD, 1)
        c.glow(0, 22, 38, LAMPLIGHT, 0.7)
        c.fill("M-9 11H9L13 24L7 36H-7L-13 24Z", WINDOW_LIGHT)
        c.line("M-9 11L-13 24L-7 36M9 11L13 24L7 36M-3 11L-5 24L-2 36M3 11L5 24L2 36", "#a85828", 1.2)
        c.fill("M-11 12Q-8 2 0 -3Q8 2 11 12ZM-8 35H8L0 45Z", sunlit("#e09830"))


def oasis_palace(c):
    """Flamingos wade before a palace as its lamps are lit."""
    sky(c, 350, "#1c1c68", "#4038a0", "#a060c0", "#ffa8a0")
    stars(c, 130, 260)
    crescent(c, 356, 62, 30)
    wisp(c, 120, 232, 190, "#ffc0d0", 0.4)
    wisp(c, 440, 210, 170, "#ffc0d0", 0.4)
    c.fill(skyline((296, 276, 310, 320, 304, 270, 292)), linear("#c870a8", "#703c90"))
    c.rect(0, 356, 540, 184, linear("#a878c8", (0.3, "#3878c0"), "#142c78"))
    with c.reflected(358, 0.4, 0.72):
        palm(c, 70, 350, 92, 12, "#287880", "#7a4868")
        palm(c, 468, 350, 104, -12, "#287880", "#7a4868")
        with c.at(270, 346, 1.08):
            palace(c)
        for x in (10, 50, 90, 450, 490, 530):
            foliage(c, x, 334, 24, "#288878", leaf=6)
        c.rect(0, 346, 540, 12, linear("#ffd0b0", "#b07098"))
        for step in range(3):
            c.rect(236 - step * 8, 346 + step * 4, 68 + step * 16, 4, linear(CREAM, "#e0a098"))
    ripples(c, 60, (0, 364, 540, 540), "#2858a8", 0.6, 50)
    shimmer(c, 40, (130, 366, 410, 500), "#ffe8b8")
    for side_x, top_x, top_y, lamp_x, phase in ((8, 64, 84, 88, 0), (534, 482, 100, 458, 0.4)):
        palm_trunk(c, f"M{side_x} 520Q{side_x} 260 {top_x} {top_y}", 24, "#84506c")
        with c.moving(sway(3, 5, phase), (lamp_x, top_y)):
            hanging_lamp(c, lamp_x, top_y, 76)
        palm_crown(c, top_x, top_y, 1, "#1c8c7c")
    for x, y, scale, flip, phase in ((150, 500, 1.08, False, 0), (400, 492, 0.92, True, 0.4)):
        with c.moving(sway(2, 4, phase), (x, y)):
            flamingo(c, x, y, scale, flip)
    with c.moving(bob(2, 6)):
        lily(c, 262, 508, 1.1)
        lily(c, 330, 522, 0.6)
    broad_leaves(c, 6, 546, 104, (-96, -70, -44, -16), "#188878")
    broad_leaves(c, 536, 548, 100, (-166, -138, -112, -86), "#188878")
    flower(c, 40, 510, 17, "#ffb040", "#d84830")
    flower(c, 500, 514, 16, "#ff78ac")
    sparkles(c, ((222, 48, 8), (290, 28, 5), (420, 22, 6), (186, 104, 5)))
