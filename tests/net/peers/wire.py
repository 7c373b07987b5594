"""The wire format, written out by hand so that it shares nothing with the code under test."""

import struct

ECHO_OPCODE = 10001
PATIENCE_SECONDS = 10
LOOPBACK = "127.0.0.1"

DATA_FIELD_TAG = b"\x0a"


def varint(number):
    """Seven bits to a byte, the lowest first."""
    low, high = number & 0x7F, number >> 7
    return bytes([low | 0x80]) + varint(high) if high else bytes([low])


def message(data, actor=None, opcode=ECHO_OPCODE):
    """An Echo: Inner when it has an actor id, else Outer."""
    header = b"" if actor is None else struct.pack("<q", actor)
    body = DATA_FIELD_TAG + varint(len(data)) + data if data else b""
    return header + struct.pack("<H", opcode) + body


def message_of_size(size, actor=None):
    """An Echo of exactly that many bytes, which must lie between 17,000 and two million."""
    overhead = len(message(bytes(size), actor)) - size
    return message(pattern(size - overhead), actor)


def pattern(size):
    """Bytes in which a shift by a power of two shows."""
    return (bytes(range(251)) * (size // 251 + 1))[:size]


def frame(packet, inner):
    """A packet behind its TCP length prefix."""
    return struct.pack("<i" if inner else "<H", len(packet)) + packet


def receive_exactly(connection, count):
    """That many bytes from a socket, or fewer if the stream ends."""
    received = bytearray()
    while len(received) < count and (piece := connection.recv(count - len(received))):
        received += piece
    return bytes(received)
