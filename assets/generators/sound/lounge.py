"""The lounge music: thirty-two bars in F for vibraphone, piano, double bass and brushes."""

import itertools

from .sequencer import DRUM_CHANNEL, Sequence, pitch

TEMPO = 112
BEATS_PER_BAR = 4

# A line is a bar: its chords, the tune in quavers ("-" holds, "." rests) and the bass in crotchets.
OPENING = """
    Fmaj7       | A4  C5  E5  G5  -   -   F5  E5  | F2  A2  C3  E2
    Dm7         | F5  -   .   D5  -   -   .   .   | D2  F2  A2  Ab2
    Gm7         | Bb4 D5  F5  A5  -   -   G5  F5  | G2  Bb2 D3  B2
    C7          | G5  -   .   E5  -   -   .   .   | C3  G2  E2  Bb2
"""
QUESTION = """
    Am7 D7      | C6  -   A5  G5  F#5 -   A5  -   | A2  E2  D2  F#2
    Gm7 Bbm6    | Bb5 -   A5  G5  F5  -   Db5 -   | G2  A2  Bb2 G2
    Am7 D7      | C5  -   .   E5  F#5 D5  C5  A4  | A2  C3  D3  F#2
    Gm7 C7      | D5  -   -   C5  -   -   .   .   | G2  D2  C2  E2
"""
ANSWER = """
    Cm7 F7      | Bb5 -   G5  Bb5 A5  -   C6  -   | C3  G2  F2  A2
    Bbmaj7 Bbm6 | D6  -   -   A5  Db6 -   Bb5 G5  | Bb2 F2  Bb1 Db2
    Gm7 C7      | A5  -   F5  D5  E5  -   G5  F5  | G2  D2  C2  E2
"""
INTO_BRIDGE = """
    F6          | -   -   -   -   .   .   .   .   | F2  A2  D3  Db3
"""
BRIDGE = """
    Cm7         | .   .   G5  -   Eb5 -   C5  D5  | C3  G2  Eb2 E2
    F7          | -   -   -   -   .   C5  D5  Eb5 | F2  C2  F2  A2
    Bbmaj7      | F5  -   -   D5  -   -   A4  -   | Bb2 A2  G2  F2
    Bbmaj7      | C5  -   -   -   .   .   .   .   | Bb1 D2  F2  Eb2
    Dm7         | .   .   A5  -   F5  -   D5  E5  | D2  F2  A2  Ab2
    G7          | -   -   -   -   .   D5  E5  F5  | G2  D2  B1  D2
    Gm7         | A5  -   -   F5  -   -   D5  -   | G2  A2  Bb2 B2
    C7          | E5  -   G5  -   D5  C5  -   .   | C3  Bb2 G2  E2
"""
TURNAROUND = """
    F6 C7       | -   -   -   -   .   .   .   .   | F2  D2  C2  E2
"""
SCORE = OPENING + QUESTION + OPENING + ANSWER + INTO_BRIDGE + BRIDGE + OPENING + ANSWER + TURNAROUND

# The pianist leaves the roots to the bass.
VOICINGS = {
    "Fmaj7": "A3 C4 E4 G4", "F6": "A3 C4 D4 G4", "F7": "Eb3 A3 D4 G4",
    "Dm7": "F3 A3 C4 E4", "D7": "F#3 A3 C4 E4", "Gm7": "F3 Bb3 D4 A4", "G7": "F3 A3 B3 E4",
    "C7": "E3 Bb3 D4 A4", "Cm7": "Eb3 Bb3 D4 G4", "Am7": "G3 C4 E4 A4",
    "Bbmaj7": "F3 A3 C4 D4", "Bbm6": "F3 G3 Db4 F4",
}
# The piano's rhythms as (beat, length), taken in turn, by the number of chords in the bar.
COMPING = {
    1: [[(0, 1), (1.5, 1.5)], [(0.5, 1), (2, 0.5), (3, 0.5)], [(0, 1.5), (2.5, 1)], [(1, 0.5), (2.5, 1.5)]],
    2: [[(0, 1), (2, 0.5), (3.5, 0.4)], [(0, 1.5), (2.5, 1)], [(0.5, 1), (2, 1.5)]],
}

SWIRL, TAP, KICK, HI_HAT, RIDE = 40, 38, 36, 44, 51
# A stroke is (drum, beat, velocity).
GROOVE = [(SWIRL, 0, 58), (SWIRL, 2, 54), (TAP, 1, 60), (TAP, 3, 62), (TAP, 1.5, 34), (TAP, 3.5, 38),
          (HI_HAT, 1, 52), (HI_HAT, 3, 52), (KICK, 0, 40), (KICK, 2, 32),
          (RIDE, 0, 44), (RIDE, 1, 50), (RIDE, 1.5, 36), (RIDE, 2, 44), (RIDE, 3, 50), (RIDE, 3.5, 36)]
FILL = [(TAP, 2, 50), (TAP, 2.5, 58), (KICK, 3.5, 48)]
BARS_PER_SECTION = 8

VIBRAPHONE, PIANO, BASS = 0, 1, 2


def perform():
    """The piece as a MIDI file, exactly as long as its bars so that it loops."""
    bars = [[column.split() for column in line.split("|")] for line in SCORE.splitlines() if line.strip()]
    chords, tune, bass = zip(*bars)
    sequence = Sequence(TEMPO, len(bars) * BEATS_PER_BAR)
    _play_tune(sequence, [quaver for bar in tune for quaver in bar])
    _comp(sequence, chords)
    _walk(sequence, [note for bar in bass for note in bar])
    _brush(sequence, len(bars))
    return sequence.midi()


def _play_tune(sequence, quavers):
    sequence.seat(VIBRAPHONE, program=11, volume=96, pan=78, reverb=70)
    for index, quaver in enumerate(quavers):
        if quaver not in ("-", "."):
            held = len(list(itertools.takewhile("-".__eq__, quavers[index + 1:])))
            # Long notes and high ones are leant on, which gives each phrase its arch.
            velocity = 70 + 4 * min(held, 3) + (pitch(quaver) - pitch("F5")) // 2
            sequence.play(VIBRAPHONE, pitch(quaver), index / 2, (held + 1) / 2, velocity)


def _comp(sequence, bars):
    sequence.seat(PIANO, program=0, volume=118, pan=44, reverb=50)
    rhythms = {count: itertools.cycle(choices) for count, choices in COMPING.items()}
    for bar, chords in enumerate(bars):
        for beat, length in next(rhythms[len(chords)]):
            chord = chords[int(beat * len(chords) / BEATS_PER_BAR)]
            for note in VOICINGS[chord].split():
                sequence.play(PIANO, pitch(note), bar * BEATS_PER_BAR + beat, length, 54)


def _walk(sequence, notes):
    sequence.seat(BASS, program=32, volume=92, pan=64, reverb=12)
    for beat, note in enumerate(notes):
        sequence.play(BASS, pitch(note), beat, 0.92, 84 if beat % 2 else 78)


def _brush(sequence, bar_count):
    sequence.seat(DRUM_CHANNEL, program=40, volume=127, pan=64, reverb=35)
    for bar in range(bar_count):
        ends_section = (bar + 1) % BARS_PER_SECTION == 0
        for drum, beat, velocity in GROOVE + (FILL if ends_section else []):
            sequence.play(DRUM_CHANNEL, drum, bar * BEATS_PER_BAR + beat, 1 if drum == SWIRL else 0.4,
                          velocity)
