"""The little of the MIDI file format that making a loop needs."""

import io
import struct

from .errors import AssetError

META, TEMPO, SYSTEM_EXCLUSIVE = 0xFF, 0x51, 0xF0
ONE_BYTE_MESSAGES = (0xC0, 0xD0)
DEFAULT_BEAT_MICROSECONDS = 500_000


def duration(score):
    """Seconds from the start of a MIDI file to the end of its longest track."""
    try:
        stream = io.BytesIO(score)
        _, _, _, track_count, ticks_per_beat = struct.unpack(">4sIHHH", stream.read(14))
        events = []
        for _ in range(track_count):
            _, size = struct.unpack(">4sI", stream.read(8))
            events += _tempo_events(stream.read(size))

        seconds, now, beat = 0, 0, DEFAULT_BEAT_MICROSECONDS
        for tick, tempo in sorted(events, key=lambda event: event[0]):
            seconds += (tick - now) / ticks_per_beat * beat / 1e6
            now, beat = tick, tempo or beat
        return seconds
    except (struct.error, IndexError, ZeroDivisionError):
        raise AssetError("malformed MIDI") from None


def silence(seconds):
    """A MIDI file in which nothing is played. At the default tempo its ticks are half a second each."""
    track = bytes([seconds * 2, META, 0x2F, 0])
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 1, b"MTrk", len(track)) + track


def _tempo_events(track):
    """Yields (tick, microseconds a beat) for each change of tempo, then (last tick, None)."""
    stream = io.BytesIO(track)
    tick = status = 0
    while stream.tell() < len(track):
        tick += _variable_number(stream)
        first = stream.read(1)[0]
        if first == META:
            kind = stream.read(1)[0]
            body = stream.read(_variable_number(stream))
            if kind == TEMPO:
                yield tick, int.from_bytes(body, "big")
        elif first >= SYSTEM_EXCLUSIVE:
            stream.read(_variable_number(stream))
        else:
            # A message may leave out its status if that is the same as the last one's.
            has_status = first >= 0x80
            status = first if has_status else status
            stream.read((0 if status & 0xF0 in ONE_BYTE_MESSAGES else 1) + has_status)
    yield tick, None


def _variable_number(stream):
    number = 0
    while True:
        byte = stream.read(1)[0]
        number = number << 7 | byte & 0x7F
        if byte < 0x80:
            return number
