"""One hand-made exchange with net-echo over KCP. The protocol itself is tested in ../kcp."""

import socket
import struct
import unittest

import net_echo
import wire

SYN, ACK, FIN, MSG = 1, 2, 3, 4
PUSH = 81
OUR_CONN = 7
FIRST_CHANNEL = 4294967294
RECEIVE_WINDOW = 128
LARGEST_DATAGRAM = 2048


class KcpTest(unittest.TestCase):
    def test_echoes_and_says_goodbye_when_it_exits(self):
        for inner in (False, True):
            with self.subTest(inner=inner), socket.socket(type=socket.SOCK_DGRAM) as peer:
                peer.settimeout(wire.PATIENCE_SECONDS)
                with net_echo.running("kcp", inner) as server:
                    peer.connect((wire.LOOPBACK, server.port))
                    peer.send(struct.pack("<BII", SYN, OUR_CONN, 0))
                    granted = struct.pack("<BII", ACK, FIRST_CHANNEL, OUR_CONN)
                    self.assertEqual(peer.recv(LARGEST_DATAGRAM), granted)

                    hello = wire.message(b"hello", 99 if inner else None)
                    payload = struct.pack("<I", len(hello)) + hello
                    header = struct.pack("<IBBHIII", FIRST_CHANNEL, PUSH, 0, RECEIVE_WINDOW, 0, 0, 0)
                    peer.send(struct.pack("<BI", MSG, OUR_CONN) + header + payload)
                    while not peer.recv(LARGEST_DATAGRAM).endswith(payload):
                        pass

                while (datagram := peer.recv(LARGEST_DATAGRAM))[0] == MSG:
                    pass
                self.assertEqual(datagram, struct.pack("<BIIi", FIN, FIRST_CHANNEL, OUR_CONN, 0))
