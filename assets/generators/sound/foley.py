"""The sound effects. Their peaks are chosen so that any two of them over the music cannot clip."""

from effects.dice import THROWS

from .synthesis import Take

LOUD_PEAK = 0.41
SOFT_PEAK = 0.34
CLICK_PEAK = 0.26

# The modes of each body, as (hertz, decay, gain).
CHIP = ((2350, 0.007, 0.7), (3620, 0.011, 1), (5180, 0.008, 0.7), (7350, 0.005, 0.4), (9400, 0.003, 0.2))
DIE = ((1180, 0.008, 0.8), (1930, 0.007, 1), (3050, 0.005, 0.7), (4700, 0.003, 0.4))
TABLE = ((150, 0.022, 0.8), (265, 0.018, 1), (440, 0.012, 0.7), (690, 0.008, 0.4))
BUTTON = ((520, 0.014, 0.5), (1040, 0.012, 1), (2090, 0.005, 0.35), (3400, 0.002, 0.2))


def button_click():
    take = Take(0.13)
    take.strike(0, BUTTON)
    take.strike(0.028, BUTTON, gain=0.4, tuning=1.5)
    return take.wav(CLICK_PEAK)


def card_flick():
    """The card slides out of the shoe, snaps free and pats down on the felt."""
    take = Take(0.3)
    take.rub(0, rise=0.07, decay=0.016, hertz=(1500, 4200), gain=0.7)
    take.rub(0.072, rise=0.001, decay=0.006, hertz=(3800, 2400), gain=1.5, damping=0.7)
    take.rub(0.13, rise=0.006, decay=0.02, hertz=(1100, 600), gain=1.1)
    take.strike(0.134, TABLE, gain=0.08, tuning=1.3)
    return take.wav(SOFT_PEAK)


def chips_clatter():
    """A handful of chips lands, each one chattering ever faster until it lies still."""
    take = Take(0.7)
    for landing, force in ((0.05, 0.8), (0.085, 1), (0.14, 0.9), (0.175, 0.7), (0.25, 0.85), (0.34, 0.55)):
        take.strike(landing, TABLE, gain=0.15 * force, tuning=1.2)
        tuning, gap = take.random.uniform(0.86, 1.14), take.random.uniform(0.045, 0.075)
        for _ in range(5):
            _knock(take, landing, CHIP, force, tuning)
            landing, gap, force = landing + gap, gap * 0.7, force * 0.52
    return take.wav(LOUD_PEAK)


def dice_roll():
    """The dice rattle as they leave the hand, then knock on the table whenever they are seen to."""
    take = Take(1.5)
    for shake in range(6):
        _knock(take, shake * 0.03 + take.random.uniform(0, 0.014), DIE, 0.45 - 0.05 * shake,
               take.random.uniform(1.2, 1.6))
    for throw, tuning in zip(THROWS, (1, 1.12)):
        for bounce, time in enumerate(throw.bounces):
            force = 0.76 ** bounce
            take.strike(time, TABLE, gain=0.7 * force, tuning=tuning)
            _knock(take, time, DIE, force, tuning * take.random.uniform(0.95, 1.05))
            # A cube comes down on an edge, and a corner follows.
            _knock(take, time + take.random.uniform(0.02, 0.035), DIE, 0.35 * force, tuning * 1.2)
        _knock(take, throw.rest_time, DIE, 0.18, tuning)
    return take.wav(LOUD_PEAK)


def _knock(take, time, body, force, tuning):
    take.strike(time, body, force, tuning)
    take.rub(time, rise=0.0003, decay=0.002, hertz=(4500, 3000), gain=1.2 * force)
