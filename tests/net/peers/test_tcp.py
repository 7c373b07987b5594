"""Plain sockets as the clients of our TCP server."""

import socket
import struct
import subprocess
import time
import unittest

import net_echo
import wire

FIRST_CHANNEL = 4294967294
ERR_PEER_DISCONNECT = 100208
ERR_SOCKET = 100210
CONNECTION_RESET = 10054
LARGEST_PACKET = {False: 65535, True: 1048560}


def connect(server):
    connection = socket.create_connection((wire.LOOPBACK, server.port), wire.PATIENCE_SECONDS)
    connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, True)
    return connection


class TcpTest(unittest.TestCase):
    def assert_comes_back(self, connection, sent):
        self.assertTrue(wire.receive_exactly(connection, len(sent)) == sent)

    def test_echoes_to_the_byte(self):
        for inner in (False, True):
            with self.subTest(inner=inner), net_echo.running("tcp", inner) as server:
                actor = -0x0102030405060708 if inner else None
                packets = [wire.message(wire.pattern(size), actor) for size in (0, 1, 8192, *range(300))]
                packets.append(wire.message_of_size(LARGEST_PACKET[inner], actor))
                with connect(server) as connection:
                    all_at_once = b"".join(wire.frame(packet, inner) for packet in packets)
                    connection.sendall(all_at_once)
                    self.assert_comes_back(connection, all_at_once)

                    dribbled = wire.frame(wire.message(b"slow", actor), inner)
                    for byte in dribbled:
                        connection.sendall(bytes([byte]))
                        time.sleep(0.005)
                    self.assert_comes_back(connection, dribbled)
                self.assertEqual(server.next_error(), (FIRST_CHANNEL, ERR_PEER_DISCONNECT))

    def test_keeps_what_a_slow_reader_has_not_taken(self):
        with net_echo.running("tcp") as server:
            with connect(server) as connection:
                beyond_the_kernels_buffers = wire.frame(wire.message(wire.pattern(50000)), False) * 400
                connection.sendall(beyond_the_kernels_buffers)
                self.assert_comes_back(connection, beyond_the_kernels_buffers)
            self.assertEqual(server.next_error()[1], ERR_PEER_DISCONNECT)

    def test_bad_input_fails_its_channel_only(self):
        parser_error = net_echo.ERR_PACKET_PARSER
        cases = {
            False: [
                ("length 1", b"\x01\x00", ERR_SOCKET),
                ("unknown opcode", wire.frame(wire.message(b"x", opcode=10002), False), parser_error),
                ("body cut short", wire.frame(wire.message(b"abc")[:-1], False), parser_error),
            ],
            True: [
                ("length over the limit", struct.pack("<i", LARGEST_PACKET[True] + 1), ERR_SOCKET),
                ("negative length", struct.pack("<i", -1), ERR_SOCKET),
                ("shorter than its header", wire.frame(wire.message(b"", 1)[:9], True), parser_error),
            ],
        }
        for inner, table in cases.items():
            good = wire.frame(wire.message(b"good", 7 if inner else None), inner)
            with net_echo.running("tcp", inner) as server:
                with connect(server) as bystander:
                    for number, (name, bad, code) in enumerate(table, 1):
                        with self.subTest(name), connect(server) as connection:
                            connection.sendall(good)
                            self.assert_comes_back(connection, good)
                            connection.sendall(bad + good)
                            self.assertEqual(server.next_error(), (FIRST_CHANNEL - number, code))
                            self.assertEqual(connection.recv(1), b"")
                    bystander.sendall(good)
                    self.assert_comes_back(bystander, good)
                    bystander.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", True, 0))
                self.assertEqual(server.next_error(), (FIRST_CHANNEL, CONNECTION_RESET))

    def test_a_port_in_use_is_a_failure(self):
        with socket.create_server((wire.LOOPBACK, 0)) as taken:
            port = taken.getsockname()[1]
            for transport in ("tcp", "ws"):
                with self.subTest(transport):
                    run = subprocess.run(net_echo.command(transport, port), input="", capture_output=True,
                                         text=True, timeout=wire.PATIENCE_SECONDS, check=False)
                    self.assertEqual((run.returncode, run.stdout), (1, ""))
                    self.assertIn(f"bind error: 127.0.0.1:{port}", run.stderr)
