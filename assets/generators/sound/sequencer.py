"""Writes the notes that a band plays as a MIDI file."""

import random
import struct

TICKS_PER_BEAT = 480
SWING = 0.64  # How far into its beat an off-beat quaver falls.
LOOSENESS_TICKS = 8
LOOSENESS_VELOCITY = 5
DRUM_CHANNEL = 9

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
SET_TEMPO, END_OF_TRACK = b"\xff\x51\x03", b"\xff\x2f\x00"
VOLUME, PAN, REVERB = 7, 10, 91
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """The key number of a note such as "Bb3". Middle C is "C4"."""
    return SEMITONES[name[0]] + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


class Sequence:
    """A piece in swing time. Times are in beats, and the playing is a little loose, as people's is."""

    def __init__(self, tempo, beats):
        self._end = beats * TICKS_PER_BEAT
        self._random = random.Random(1)
        self._events = [(0, SET_TEMPO + round(60e6 / tempo).to_bytes(3, "big"))]

    def seat(self, channel, program, volume, pan, reverb):
        """Gives a channel its General MIDI instrument and its place in the room."""
        self._events.append((0, bytes([PROGRAM | channel, program])))
        for control, value in ((VOLUME, volume), (PAN, pan), (REVERB, reverb)):
            self._events.append((0, bytes([CONTROL | channel, control, value])))

    def play(self, channel, key, beat, length, velocity):
        start = _ticks(beat) + self._random.randint(1, LOOSENESS_TICKS)
        velocity += self._random.randint(-LOOSENESS_VELOCITY, LOOSENESS_VELOCITY)
        self._events.append((start, bytes([NOTE_ON | channel, key, velocity])))
        self._events.append((min(_ticks(beat + length), self._end), bytes([NOTE_OFF | channel, key, 0])))

    def midi(self):
        track, now = bytearray(), 0
        for tick, message in sorted(self._events, key=lambda event: event[0]) + [(self._end, END_OF_TRACK)]:
            track += _variable_number(tick - now) + message
            now = tick
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def _ticks(beat):
    whole, part = divmod(beat, 1)
    swung = part * 2 * SWING if part <= 0.5 else 1 - (1 - part) * 2 * (1 - SWING)
    return round((whole + swung) * TICKS_PER_BEAT)


def _variable_number(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)
