"""The journey begins by the sea."""

from sketch.paint import across, alpha, linear, radial
from sketch.palette import CREAM, INK, LAMPLIGHT, WHITE

from ..brushes.land import ground_shadow, ripples, rock, shimmer, swell
from ..brushes.plants import broad_leaves, bush, flower, foliage, grass, meadow, palm, palm_crown, palm_trunk
from ..brushes.sky import cloud, flock, rays, sky, sun, wisp
from ..brushes.things import WINDOW_LIGHT, blush, column, cottage, eye, pennant, window
from ..daylight import SHADOW_TINT, shade, sunlit, tint
from ..geometry import arch, leaf_shape, oval, polar, segment, skyline, spread, star_shape, tapered, walk
from ..motion import bob, drift, pulse, stretch, sway, travel, twinkle


def sailing_boat(c, x, y, scale, stripe="#f0564a"):
    with c.at(x, y, scale):
        ground_shadow(c, 0, 10, 62)
        c.line("M0 -6V-104", "#5a3448", 2.5)
        with c.inside("M-3 -98Q-34 -62 -46 -16Q-22 -20 -3 -14Z", across("#fffaf0", "#f5cfc0")):
            c.fill("M-50 -50L0 -54V-42L-50 -37ZM-50 -30L0 -35V-30L-50 -25Z", stripe)
        c.fill("M3 -92Q36 -56 46 -14Q24 -22 5 -15Q14 -54 3 -92Z", across("#ffe2c4", "#fffaf0"))
        pennant(c, 0, -100, 14, stripe)
        with c.inside("M-48 -9Q0 -4 54 -12Q44 6 30 10H-34Q-44 4 -48 -9Z", sunlit("#27386e")):
            c.line("M-48 -7Q0 -2 54 -10", CREAM, 4)
        c.line("M-46 10Q-30 6 -16 11Q0 6 16 11Q32 6 48 10", WHITE, 2.2, 0.85)


def gull(c, x, y, scale, angle):
    with c.at(x, y, scale, angle):
        with c.inside("M2 0Q4 -22 20 -24L42 -20Q22 -14 14 3Z", "#e2d8ee"):
            c.disc(44, -20, 12, "#463a66")
        c.fill("M-22 0Q-18 -8 -10 -4Q6 -4 28 4L24 9Q0 14 -14 4Z", linear(WHITE, "#ecd8e0"))
        with c.inside("M-6 0Q-4 -18 -14 -24L-36 -32Q-6 -36 2 -24Q10 -12 10 3Z", WHITE):
            c.disc(-36, -32, 13, "#463a66")
        c.fill("M-21 -2L-30 1L-20 2Z", "#ffb030")
        c.disc(-16, -2, 1.1, INK)


def puffin(c, x, y, scale, flip=False):
    with c.at(x, y, scale, flip=flip):
        c.line("M-5 -10V-1H3M6 -10V-1H14", "#ff8a30", 3.5)
        with c.inside("M-28 -10Q-18 -28 -14 -50C-16 -76 20 -78 19 -52C26 -30 22 -7 0 -7Q-14 -6 -28 -10Z",
                      sunlit("#2c2548")):
            c.ellipse(14, -24, 17, 21, linear(WHITE, "#ecd0cc"))
            c.ellipse(8, -56, 12, 10, "#fff8f0")
        c.fill("M-6 -44Q6 -26 -22 -13Q-16 -34 -6 -44Z", "#463c6c")
        with c.inside("M16 -64Q30 -62 33 -52Q26 -46 16 -47Z", "#f2542e"):
            c.rect(14, -66, 7, 22, "#ffc94a")
        eye(c, 8, -58, 2.3)


def dolphin(c, x, y):
    with c.at(x, y, angle=-12):
        c.fill("M-14 -30Q-16 -46 -28 -52Q-4 -52 8 -34Z", "#4878c8")
        with c.inside("M-56 30C-56 -40 26 -52 46 -16L60 -9Q61 -2 52 -2C10 4 -28 -14 -46 32Z",
                      sunlit("#78b4f0")):
            c.fill("M-50 34C-36 -28 10 -10 62 -8V10Z", "#fff0f0")
        c.fill(leaf_shape(8, -10, 26, 125, 0.4), "#4878c8")
        eye(c, 33, -18, 2.5)
        c.line("M36 -9Q44 -4 57 -6", "#4878c8", 1.1)


def lighthouse(c):
    """Stands on the origin; its lamp is 178 above."""
    with c.inside("M-35 0L-21 -152H21L35 0Q0 8 -35 0Z", column("#fff1e0")):
        for y in (-126, -76, -26):
            c.fill(f"M-36 {y}Q0 {y + 6} 36 {y - 8}V{y + 18}Q0 {y + 32} -36 {y + 26}Z", column("#e8483f"))
        c.rect(-30, -152, 60, 12, SHADOW_TINT, opacity=0.25)
    c.fill(arch(-4, 4, 17, 27), "#4a2a50")
    for y in (-52, -102):
        window(c, -3, y, 9, 15, "#6a3448", True)
    c.rect(-16, -194, 32, 38, WINDOW_LIGHT)
    c.line("M-16 -194V-156M16 -194V-156M-6 -194V-156M6 -194V-156", "#4a2a50", 1.8)
    c.fill("M-31 -157H31L24 -147H-24Z", "#40305e")
    c.line("M-30 -170H30" + "".join(f"M{x} -170V-157" for x in range(-30, 31, 10)), "#40305e", 1.8)
    c.fill("M-23 -193Q-16 -213 0 -216Q16 -213 23 -193Z", column("#e8483f"))
    c.line("M0 -216V-228", "#40305e", 2)
    c.disc(0, -219, 3.5, "#ffd060")


def lighthouse_point(c):
    """A lighthouse on its headland at sunset, with a boat coming home."""
    sky(c, 320, "#3d3f97", "#8a5bb5", "#f0808e", "#ffb578", "#ffe3a0")
    sun(c, 112, 288, 44, "#fff0b0", "#ffd878")
    for x, y, width in ((70, 226, 190), (250, 262, 150), (480, 200, 170), (250, 40, 200)):
        wisp(c, x, y, width, "#ffe0c8" if y > 100 else "#f098d0", 0.7)
    with c.moving(drift(12)):
        cloud(c, 92, 82, 1.05, "#ffd2c4", "#b070b4")
    cloud(c, 500, 66, 0.85, "#f5b8c4", "#8a5fb4", True)
    c.fill(skyline((320, 300, 304, 286, 296, 290), 190, 420, 322), "#b070a4")
    c.rect(0, 316, 540, 224, linear("#f5a58c", (0.2, "#8a78b8"), (0.55, "#3670ac"), "#1c4488"))
    c.glow(112, 330, 130, "#ffe0a0", 0.8, 0.4)
    ripples(c, 60, (0, 322, 540, 440), "#ffc8c0", 0.45)
    shimmer(c, 44, (72, 320, 152, 400), "#fff3c0", 1, 40)
    with c.inside("M250 452L266 400L262 376L284 338L292 306Q400 270 540 292V470Z",
                  linear("#c47c78", "#54407c")):
        c.fill("M292 306L326 312L308 360L314 384L290 452H250Z", "#ffb890", 0.4)
        c.fill("M340 310L372 310L362 350L370 392L350 460H322L338 396L330 362ZM414 320L430 320L436 372L420 410"
               "L424 460H398L406 396L400 362ZM470 310L512 310L500 346L516 400L504 460H476L484 392L464 356Z",
               SHADOW_TINT, 0.22)
        c.fill("M372 366L400 360L404 368L374 376ZM436 384L478 378L482 388L432 394ZM272 392"
               "L312 380L314 388L268 402Z",
               "#ffc0a0", 0.3)
    c.fill("M284 312Q296 288 350 280Q450 262 540 276V322Q520 336 500 322Q470 338 444 324Q410 342 384 324"
           "Q356 334 336 318Q310 326 284 312Z", linear("#b4cf5e", "#3f8a58"))
    for x, y, radius in ((388, 366, 13), (456, 384, 17)):
        bush(c, x, y, radius, "#4f9458")
    foliage(c, 524, 270, 34, "#3f8a58")
    cottage(c, 458, 298, 1.05)
    c.line("M304 292Q318 302 340 304M304 287V298M315 293V304M327 297V308M339 299V310", CREAM, 2)
    with c.moving(sway(9, 3) + twinkle(0.55, 6), (372, 122)):
        c.fill("M372 118L96 84V168L372 126Z", across(alpha("#fff3b8", 0), alpha("#fff3b8", 0.85)))
        c.fill("M372 118L520 100V146L372 126Z", across(alpha("#fff3b8", 0.75), alpha("#fff3b8", 0)))
    with c.at(372, 300):
        lighthouse(c)
    bush(c, 410, 310, 17, "#4f9c50")
    with c.moving(pulse(0.2)):
        c.glow(372, 122, 52, "#fff6c8", 0.95)
    swell(c, 432, 54, "#3a84bc", "#1c4488", 10)
    for x, y, scale in ((280, 462, 1), (330, 460, 0.7)):
        rock(c, x, y, scale, "#7a5888")
        c.line(f"M{x - 34 * scale} {y}Q{x} {y + 8} {x + 34 * scale} {y}", WHITE, 3.5, 0.85)
    with c.moving(bob(3) + sway(3, 6, 0.25), (196, 424)):
        sailing_boat(c, 196, 420, 1.08)
    with c.moving(sway(7, 5) + bob(4, 5, 0.25), (90, 500)):
        dolphin(c, 74, 456)
    swell(c, 468, 76, "#2f9ac0", "#1c4a90", 40)
    swell(c, 502, 100, "#2578b0", "#173a7c", 0)
    rock(c, 322, 546, 1.7, "#5a4678")
    c.fill("M330 540Q350 486 420 478Q490 462 540 470V540Z", linear("#5fa050", "#1f5a4c"))
    puffin(c, 478, 490, 1.3, True)
    puffin(c, 400, 500, 0.95)
    grass(c, 26, (350, 512, 540, 546), 22, "#7fbc5c")
    meadow(c, 14, (356, 508, 536, 532), 7, ("#ff9ac0", CREAM))
    with c.moving(bob(6, 5) + drift(8, 3)):
        gull(c, 232, 196, 1.05, -6)
    with c.moving(bob(5, 5, 0.4) + drift(6, 3, 0.2)):
        gull(c, 150, 166, 0.65, 8)
    flock(c, ((468, 168, 0.7), (496, 152, 0.55), (44, 258, 0.5)), "#5a3a7c")


def branching_coral(c, x, y, length, angle, colour, depth=4):
    tip = polar(length, angle, x, y)
    c.line(segment("M", (x, y)) + segment("Q", polar(length / 2, angle + c.between(-24, 24), x, y), tip),
           tint(colour, (4 - depth) * 0.1), length * 0.16 + depth * 1.1 + 2)
    for turn in (-27, 25) if depth else ():
        branching_coral(c, *tip, length * c.between(0.66, 0.86), angle + turn + c.between(-9, 9), colour,
                        depth - 1)


def sponges(c, x, y, scale, colour):
    for lean, height in ((-22, 46), (20, 54), (-4, 72), (8, 34)):
        with c.at(x + lean * scale * 0.4, y, scale, lean * 0.7):
            c.fill(f"M-5 0Q-13 {-height * 0.6} -10 {-height}H10Q13 {-height * 0.6} 5 0Z", column(colour))
            c.ellipse(0, -height, 10.4, 4.6, tint(colour, 0.45))
            c.ellipse(0, -height, 7, 2.6, shade(colour, 0.55))


def kelp(c, x, y, height, colour):
    stem = f"M{x} {y}C{x - 24} {y - height * 0.35} {x + 24} {y - height * 0.65} {x} {y - height}"
    c.line(stem, colour, 3)
    for i, (t, lx, ly, heading) in enumerate(walk(stem, round(height / 15))):
        c.fill(leaf_shape(lx, ly, 42 - t * 14, heading + (34 if i % 2 else -34), 0.26),
               tint(colour, t * 0.22))


def fish(c, x, y, scale, colour, stripe, flip=False):
    with c.at(x, y, scale, flip=flip):
        c.fill("M-16 0L-34 -13Q-29 0 -34 13ZM-12 -9Q-4 -26 10 -13ZM-8 10Q-4 22 6 12Z", shade(colour, 0.12))
        with c.inside("M-22 0C-10 -19 18 -20 26 1C18 18 -10 18 -22 0Z", sunlit(colour)):
            c.line("M9 -18Q3 0 9 18M-8 -18Q-13 0 -8 18", stripe, 5.5)
        c.fill(leaf_shape(3, 3, 11, 150, 0.5), shade(colour, 0.2))
        eye(c, 17, -3, 2.6)


def jellyfish(c, x, y, scale):
    with c.at(x, y, scale):
        c.glow(0, 0, 50, "#ffc8f0", 0.4)
        for tx in spread(-16, 16, 5):
            c.fill(tapered(f"M{tx} 2C{tx - 12} 24 {tx + 12} 38 {tx - 3} {66 - abs(tx)}", 4, 0.6), "#ffd6f4",
                   0.85)
        c.fill("M-27 4C-30 -34 30 -34 27 4Q20 11 13 5Q7 12 0 5Q-7 12 -13 5Q-20 11 -27 4Z",
               linear("#fff0fa", "#ff8fd0"))
        c.line("M-18 -10Q-14 -18 -6 -20", WHITE, 2.5, 0.8)
        c.line("M-10 -4Q-7 -1 -4 -4M4 -4Q7 -1 10 -4", "#a03880", 1.4)


def turtle(c):
    """Swims to the right; the near front flipper is painted separately so that it can paddle."""
    skin = "#8fd47a"
    c.fill("M34 6Q74 30 70 74Q40 56 20 20ZM-60 8Q-92 2 -112 16Q-88 30 -54 22Z", "#48a878")
    with c.inside("M50 -16Q70 -20 80 -34C98 -54 136 -42 138 -16C138 4 108 8 92 6Q72 16 46 20Z", sunlit(skin)):
        c.fill("M46 12Q80 2 94 -4Q120 2 140 -12V24H46Z", "#f2f0b0", 0.85)
        for x, y, radius in ((92, -35, 4), (102, -40, 3), (83, -25, 3.4), (72, -13, 3), (93, -25, 2.2)):
            c.disc(x, y, radius, "#4fa468", 0.7)
    c.disc(114, -25, 8, WHITE)
    eye(c, 115.5, -25, 5.8)
    c.line("M112 -9Q124 -4 135 -12", "#2f6a50", 1.8)
    blush(c, 104, -11, 9)
    c.fill("M-76 8Q-10 58 66 8Z", linear("#fff0b8", "#d9b870"))
    with c.inside("M-82 10C-70 -72 44 -82 70 2Q0 26 -82 10Z", linear("#f5c878", "#b8763c")):
        for plate in ("M-22 -40L6 -43L20 -22L6 -2L-22 -1L-34 -20Z", "M12 -46L26 -60L66 -26L26 -25Z",
                      "M26 -19L66 -20L70 -4L13 0Z", "M-27 -44L-40 -24L-76 -24L-44 -60Z",
                      "M-40 -17L-29 1L-80 2L-76 -17Z", "M-21 -46L-32 -62H18L6 -49Z"):
            c.fill(plate, radial("#d98a40", "#9a522e", centre=(0.5, 0.35), reach=0.7))
        c.line("M-52 -32Q-30 -54 4 -52", WHITE, 4, 0.35)
    c.line("M-82 10Q0 26 70 3", "#f5d48a", 9)
    c.line("".join(segment("M", (x, y - 3.5), (x, y + 3.5)) for _, x, y, _ in
                   walk("M-72 12Q0 25 60 6", 8)), "#b8763c", 1.4)
    c.fill("M-48 24Q-64 52 -96 54Q-88 28 -64 20Z", sunlit(skin))


def treasure_chest(c, x, y):
    with c.at(x, y, 1, -5):
        c.fill("M-40 -36L-44 -62Q0 -88 44 -62L40 -36Z", sunlit("#6e3a34"))
        c.line("M-40 -36L-44 -62Q0 -88 44 -62L40 -36", "#e8b040", 4)
        c.glow(0, -42, 75, LAMPLIGHT, 0.85)
        c.ellipse(0, -36, 38, 15, "#f0a828")
        for coin_x, coin_y in c.scatter(26, -30, -48, 30, -36) + c.scatter(7, -64, 2, 66, 10):
            c.ellipse(coin_x, coin_y, 5.5, 3.4, linear("#fff6b8", "#f5b428"))
        c.rect(-42, -36, 84, 38, sunlit("#a85c38"), 3)
        c.line("M-42 -22H42M-42 -10H42", "#6e3a34", 1.2)
        c.line("M-41 -34H41M-29 -34V0M29 -34V0", "#f5c450", 5)
        c.rect(-7, -35, 14, 17, sunlit("#ffd460"), 4)
        c.disc(0, -26, 2.4, INK)


def starfish(c, x, y, radius, colour):
    with c.at(x, y, radius / 10, 14, squash=0.8):
        c.line(star_shape(0, 0, 9, 0.38), colour, 3)
        c.fill(star_shape(0, 0, 9, 0.38), colour)
        c.fill("".join(oval(*polar(r, a), 0.6) for r in (3, 6) for a in range(-90, 270, 72)), CREAM)


def coral_garden(c):
    """A turtle glides over a reef and a forgotten chest."""
    sky(c, 540, "#6fe6e0", "#22b0d4", "#1678bc", "#174a9c")
    c.glow(230, -10, 260, "#f0ffe8", 0.85, 0.6)
    ripples(c, 40, (0, 2, 540, 44), WHITE, 0.55, 70)
    rays(c, 220, -90, 560, (56, 70, 83, 96, 110, 122), "#f0fff0", 0.36)
    with c.moving(twinkle(0.1, 4)):
        rays(c, 220, -90, 380, (77, 102), "#f0fff0", 0.3, 2)
    c.fill(skyline((300, 330, 400, 410, 390, 400, 340, 290)), linear("#1a7cb8", "#1858a4"))
    for x, height in ((10, 170), (160, 80), (226, 60), (350, 70), (386, 90), (532, 190)):
        kelp(c, x, 450, height, "#1050a8")
    c.fill(skyline((400, 420, 446, 436, 440, 420, 380)), linear("#1c5ca8", "#1c4890"))
    with c.moving(drift(14, 3) + bob(4, 4)):
        for x, y in ((0, 0), (34, -16), (38, 18), (70, 0), (74, -32), (106, -16), (104, 20), (138, 0)):
            fish(c, 56 + x, 92 + y, 0.46, "#ffe04a", "#fff8c0")
    c.fill(skyline((470, 474, 462, 466, 474, 464)), linear("#e8dca8", "#7fa8b0"))
    ripples(c, 22, (120, 480, 420, 540), "#5f8ca8", 0.4, 44)
    for x, height, phase in ((44, 270, 0), (496, 230, 0.4)):
        with c.moving(sway(2.5, 4, phase), (x, 470)):
            kelp(c, x, 470, height, "#1fa884")
    branching_coral(c, 96, 470, 32, -86, "#ff5f86")
    branching_coral(c, 452, 470, 31, -96, "#ff9440")
    for x, y, scale in ((40, 520, 2.4), (128, 512, 1.4), (500, 520, 2.3), (418, 508, 1.2)):
        rock(c, x, y, scale, "#5658a8", x > 270)
    sponges(c, 36, 480, 1.05, "#ffc040")
    sponges(c, 496, 500, 1.15, "#b070e8")
    ground_shadow(c, 286, 506, 84, 0.6)
    treasure_chest(c, 286, 502)
    for x, y, colour in ((92, 540, "#ff8ac0"), (430, 544, "#4fe0c0"), (10, 548, "#9a7cf5")):
        for angle in spread(-170, -10, 15):
            tip = polar(c.between(34, 48), angle, x, y)
            c.line(segment("M", (x, y)) + segment("Q", polar(30, angle * 1.2 + 18, x, y), tip), colour, 6)
            c.disc(*tip, 3.8, tint(colour, 0.65))
    starfish(c, 186, 512, 19, "#f5603c")
    grass(c, 7, (340, 490, 400, 530), 30, "#2fb890")
    glide = bob(7, 4)
    with c.at(252, 240, 1.22, -12):
        with c.moving(glide):
            turtle(c)
        with c.moving(glide + sway(13, 6), (34, 20)):
            with c.inside("M46 14C60 50 16 92 -34 98Q-2 66 16 22Q30 8 46 14Z", sunlit("#8fd47a")):
                for x, y, radius in ((34, 32, 6), (26, 50, 5.4), (12, 66, 4.6), (-4, 80, 3.4), (40, 46, 3)):
                    c.disc(x, y, radius, "#4fa468", 0.7)
    for x, y, scale, phase in ((462, 76, 1.05, 0), (384, 62, 0.6, 0.4)):
        with c.moving(bob(8, 4, phase) + stretch(0.06, 8, phase)):
            jellyfish(c, x, y, scale)
    with c.moving(drift(10, 4)):
        fish(c, 112, 342, 1.05, "#ff7a2a", WHITE)
        fish(c, 196, 392, 0.65, "#ff7a2a", WHITE)
    with c.moving(drift(9, 3, 0.5)):
        fish(c, 416, 306, 1.1, "#ffd83a", "#3a48b0", True)
    for phase, area in ((0, (420, 130, 450, 210)), (0.3, (320, 340, 360, 430)), (0.8, (84, 180, 120, 290))):
        with c.moving(travel(6, -70, 4, phase)):
            for x, y in c.scatter(6, *area):
                radius = c.between(2.5, 7)
                c.disc(x, y, radius, radial(alpha(WHITE, 0.05), (0.7, alpha(WHITE, 0.2)), alpha(WHITE, 0.8)))
                c.disc(x - radius / 3, y - radius / 3, radius / 4, WHITE)


def stilt_hut(c, x, y):
    with c.at(x, y):
        c.line("M-40 -20V0M-14 -20V0M14 -20V0M40 -20V0M70 -20V0M100 -20V0M130 -20V0", "#7a4a38", 4.5)
        with c.inside("M-36 -68H36V-22H-36Z", linear("#a8683c", "#f0c080")):
            c.line("".join(f"M{plank} -68V-22" for plank in range(-30, 36, 7)), "#a8683c", 1, 0.6)
        c.fill(arch(12, -22, 18, 32), "#5a3038")
        window(c, -17, -36, 15, 14, "#2a9aa8")
        c.rect(-50, -24, 200, 6, sunlit("#c48850"), 2)
        c.line("M40 -38Q55 -31 70 -38Q85 -31 100 -38Q115 -31 130 -38M70 -40V-24M100 -40V-24M130 -40V-24",
               "#8a5638", 2)
        for reach, top, hem in ((58, -104, -62), (38, -114, -80), (19, -120, -98)):
            fringe = [(fx, hem + i % 2 * 5) for i, fx in enumerate(spread(-reach, reach, reach // 2))]
            c.fill(segment("M", (0, top), *fringe) + "Z", across("#ffe090", "#e8b050", "#b87838"))


def toucan(c, x, y, scale):
    with c.at(x, y, scale):
        c.fill("M-16 -14L-30 40Q-20 46 -10 42L0 -8Z", "#2c2548")
        c.ellipse(-5, -5, 11, 9, "#f0453c")
        with c.inside("M-22 -8C-30 -40 -18 -50 -14 -66C-8 -88 24 -86 24 -62C32 -30 18 0 -22 -8Z",
                      sunlit("#2c2548")):
            c.ellipse(16, -54, 19, 27, linear("#fffbe0", "#ffd84a"))
        c.fill("M-10 -50Q10 -24 -24 0Q-30 -30 -10 -50Z", linear("#4a4480", "#2c2548"))
        with c.inside("M20 -78C44 -88 76 -76 80 -52Q52 -56 22 -55Z", across("#ffe04a", "#ff9a28", "#f5602e")):
            c.disc(82, -58, 13, "#2c2548")
            c.line("M21 -80V-54M22 -63Q50 -68 78 -55", "#8a3020", 1.6)
        c.disc(9, -68, 6.5, "#4fc8f0")
        eye(c, 9.5, -68, 3.6)
        c.line("M0 -7V3M8 -9V2", "#5fa8e0", 3.5)


def crab(c, x, y):
    with c.at(x, y):
        ground_shadow(c, 0, 16, 48)
        for _ in c.both_sides():
            c.line("M18 2Q32 0 36 12M16 6Q27 6 29 16M12 9Q20 10 21 18M18 -6Q30 -10 32 -20M7 -12L9 -23",
                   "#d93c30", 3.4)
            c.fill("M32 -16C18 -22 22 -38 30 -40L33 -28L41 -37C48 -28 44 -16 32 -16Z", sunlit("#f5543c"))
            c.disc(9, -25, 5.6, WHITE)
            eye(c, 8.5, -25, 3.1)
        c.ellipse(0, -1, 24, 15, sunlit("#f5543c"))
        c.line("M-7 -1Q0 6 7 -1", "#7a1c28", 1.8)


def palm_lagoon(c):
    """A toucan watches over a turquoise lagoon at noon."""
    sky(c, 290, "#2a9cf0", "#6fd0f8", "#e0f8ec")
    sun(c, 462, 70, 30, "#fff0a0")
    cloud(c, 470, 262, 1.5)
    cloud(c, 150, 272, 1.3, flip=True)
    with c.moving(drift(14)):
        cloud(c, 420, 148, 0.85)
    with c.inside("M130 292Q230 250 272 150L286 138L300 146L316 136Q346 214 384 228L404 212Q440 270 520 292Z",
                  linear("#7f8cb8", "#46ac94", "#3aa474")):
        c.fill("M316 136L300 146L312 190L298 214L330 292H400L384 228ZM404 212L410 292H520Z", "#24508c", 0.3)
        c.fill("M280 156L258 226L226 270L268 232ZM292 200L280 250L262 286L290 252Z", "#d0f5a8", 0.35)
    for x in range(160, 510, 26):
        foliage(c, x, 288 - c.between(0, 7), c.between(15, 23), "#3cb068", leaf=4)
    c.rect(0, 292, 540, 248, linear("#1498cc", (0.25, "#1fc4d4"), (0.6, "#8ff0dc"), "#d8fce4"))
    c.fill("M120 294Q320 284 540 292V296Q320 304 120 294Z", "#fff3c8")
    ripples(c, 50, (0, 302, 540, 430), "#0f8cc0", 0.35, 40)
    shimmer(c, 40, (40, 305, 500, 420))
    with c.reflected(372, 0.22, 0.55):
        stilt_hut(c, 410, 372)
    with c.moving(bob(2) + sway(3, 6, 0.3), (296, 358)):
        sailing_boat(c, 296, 354, 0.64, "#ffa028")
    with c.moving(bob(5, 4)), c.inside("M0 400H540V490H0Z"):
        c.fill(skyline((412, 408, 426, 420, 442, 438, 456, 450)), WHITE, 0.85)
    c.fill(skyline((420, 420, 436, 438, 454, 456, 466, 468)), "#ecd098")
    c.fill(skyline((430, 434, 446, 452, 464, 472, 478, 484)), linear("#fff3c8", "#f8d490"))
    for x, y in c.scatter(70, 0, 470, 540, 540):
        c.disc(x, y, c.between(0.6, 1.4), "#d9a868", 0.7)
    palm(c, 36, 440, 170, -4, "#1f9c64")
    ground_shadow(c, 130, 484, 110, 0.25)
    palm_trunk(c, "M84 486Q70 270 146 104", 30)
    with c.moving(sway(2.5, 6), (184, 120)):
        c.line("M146 120V300M222 120V300", "#f5dca0", 2.6)
        c.line("M140 300H228", "#a8683c", 8)
        toucan(c, 178, 295, 1.2)
        flower(c, 222, 296, 10, "#ff6fa8")
    with c.moving(sway(2, 4), (146, 104)):
        palm_crown(c, 146, 104, 1.22, "#2fb04c")
    broad_leaves(c, 30, 540, 135, (-108, -84, -60, -38, -14), "#1f9c5c")
    broad_leaves(c, 540, 548, 112, (-172, -146, -120, -96), "#1f9c5c")
    for x, y, radius, colour in ((50, 484, 31, "#ff4f7c"), (108, 516, 23, "#ff9a38"),
                                 (502, 504, 24, "#ff6fa8")):
        flower(c, x, y, radius, colour, "#b81850")
        c.line(f"M{x} {y}L{x + radius * 0.4} {y - radius * 0.5}", "#ffe060", 2.5)
        c.disc(x + radius * 0.4, y - radius * 0.5, 3.2, "#ffe060")
    starfish(c, 388, 510, 17, "#b070e8")
    with c.moving(drift(16, 4) + bob(1, 48)):
        crab(c, 264, 496)
    flock(c, ((330, 70, 0.9), (362, 52, 0.65), (352, 96, 0.5)), WHITE)
